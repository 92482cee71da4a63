/*
 * Answers questions about painted pixels by reading alpha values from images. For a node,
 * createImageFromNode first draws it into a texture and reads that back, and isOpacityPoint and
 * initBubble then test points with isTransparentPoint. Points count upwards from the bottom while
 * image rows count downwards from the top, so the row is flipped before a lookup.
 */
#include "services/util/Pixels.h"

#include "engine/render/RenderTexture.h"
#include "engine/storage/Numbers.h"
#include "framework/bridge/Folders.h"
#include "framework/bridge/Screenshot.h"

namespace mirel::JTUtils {

bool isPointTransparentInImage(Vec2 point, const Image& image)
{
    constexpr int kFaintestVisible = 5;
    const int row = saturate<int>(static_cast<float>(image.getHeight()) - point.y);
    return image.getPixel(saturate<int>(point.x), row).a < kFaintestVisible;
}

bool saveRenderPhotoToAlbum(const RenderTexture* picture)
{
    // The name is fixed, so each save replaces the picture before it.
    const std::string path = QXUtils::getTemporaryFolderPath() + "temp_photo.png";
    if (!picture || !picture->save(path))
        return false;
    QXUtils::addToSystemAlbum(path);
    return true;
}

} // namespace mirel::JTUtils

namespace mirel::GameUtils {

Image createImageFromNode(Node* node, Size scale)
{
    // The size is taken before the node is changed below, so it reflects the node's own scale and
    // not the scale asked for.
    RenderTexture* picture = node ? RenderTexture::create(node->getBoundingBox().size()) : nullptr;
    if (!picture)
        return {};

    const Vec2 ownScale = node->getScaleXY();
    const Vec2 position = node->getPosition();
    const Vec2 anchor = node->getAnchorPoint();
    node->setScale(scale.toVec2());
    // With position and anchor at zero, the node's lower left corner falls on the texture's
    // corner. The old values are put back once it is painted.
    node->setPosition({});
    node->setAnchorPoint({});
    picture->paint(node);
    node->setScale(ownScale);
    node->setPosition(position);
    node->setAnchorPoint(anchor);
    return picture->readImage();
}

bool isTransparentPoint(const Image& image, Vec2 point, int threshold)
{
    const Size size = image.getSize();
    // Checked before the casts, because a cast would turn -0.5 into 0 and so bring an outside
    // point in.
    const bool inside = point.x >= 0.f && point.y >= 0.f && point.x < size.width && point.y < size.height;
    if (!inside)
        return true;
    // In an image 100 high, y = 0 reads row 99 and y = 99 reads row 0.
    return image.getPixel(static_cast<int>(point.x), image.getHeight() - static_cast<int>(point.y) - 1).a <= threshold;
}

bool isOpacityPoint(Node* node, Vec2 point, Size scale, bool visibleAfter)
{
    if (!node)
        return false;
    // Shown for the drawing, since a hidden node would leave the image blank. Afterwards it takes
    // visibleAfter, not the state it had before.
    node->setVisible(true);
    const Image image = createImageFromNode(node, scale);
    node->setVisible(visibleAfter);
    // The image is drawn at scale, so at scale 2 the point (10, 20) is looked up at (20, 40).
    return !isTransparentPoint(image, point * scale.toVec2());
}

float getImgBlankspace(const Image& image)
{
    constexpr int kStride = 4;
    constexpr int kBlankAlpha = 30;
    int samples = 0;
    int blank = 0;
    for (int y = 0; y < image.getHeight(); y += kStride) {
        for (int x = 0; x < image.getWidth(); x += kStride) {
            ++samples;
            blank += image.getPixel(x, y).a <= kBlankAlpha ? 1 : 0;
        }
    }
    // A 10 by 10 image is sampled at 0, 4 and 8 on both axes, giving 9 samples. An empty image has
    // none and counts as wholly blank.
    return samples > 0 ? static_cast<float>(blank) / static_cast<float>(samples) : 1.f;
}

std::vector<int> initBubble(Node* node, int columns, int rows, bool visibleAfter)
{
    if (!node)
        return {};
    node->setVisible(true);
    // The alpha test needs full opacity, which the node keeps afterwards.
    node->setOpacity(kOpaque);
    const Image image = createImageFromNode(node, {node->getScaleX(), node->getScaleY()});
    node->setVisible(visibleAfter);

    std::vector<int> cells;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With 4 columns over 200 pixels, column 1 is tested at 50 * 1.5 = 75.
            const Vec2 middle = image.getSize().toVec2() / Vec2(columns, rows) * (Vec2(column, row) + 0.5f);
            cells.push_back(isTransparentPoint(image, middle) ? -1 : 0);
        }
    }
    return cells;
}

PaintedRun getCollideWidth(const RenderTexture* picture, const Node* sprite)
{
    if (!picture || !sprite)
        return {};
    const Image image = picture->readImage();
    const Rect box = sprite->getWorldBoundingBox();
    // World x is used directly as a pixel column, so the picture has to match world space one to
    // one from its left edge.
    const int left = saturate<int>(box.x);
    const int width = saturate<int>(box.width);

    const auto isPainted = [&](int x) { return image.getPixel(left + x, image.getHeight() / 2).a > kPaintedAlpha; };
    const auto lengthOfRun = [&](int from, int step, bool painted) {
        int length = 0;
        for (int x = from; x >= 0 && x < width && isPainted(x) == painted; x += step)
            ++length;
        return length;
    };

    if (!isPainted(0) && isPainted(width - 1)) {
        // With a width of 100 and the last 30 columns painted, this gives {70, -30}.
        const int length = lengthOfRun(width - 1, -1, true);
        return {width - length, -length};
    }
    // Paint at columns 20 to 59 of 100 gives {20, 40}. Paint at the left edge gives a start of 0,
    // and no paint at all gives {100, 0}.
    const int start = lengthOfRun(0, 1, false);
    return {start, lengthOfRun(start, 1, true)};
}

} // namespace mirel::GameUtils
