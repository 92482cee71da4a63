/*
 * Takes a picture of a node, a render texture or a file, keeps it as the last screenshot and saves
 * it on request. The capture functions replace what `last` holds, and the texture, image and save
 * functions all read from there. A capture from a node or render texture is held as pixels, one
 * from a file only as its name, which is why saving takes two different paths. Saving to the album
 * also asks the host for a folder and reports the finished file.
 */
#include "framework/bridge/Screenshot.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/View.h"
#include "engine/storage/Files.h"
#include "framework/bridge/Channel.h"
#include "framework/bridge/Folders.h"
#include "framework/draw/QXGraphics.h"

#include <optional>

namespace mirel::QXUtils {
namespace {

constexpr std::string_view kTextureKey = "_K_QX_SC";

/// At most one of the two is in use.
struct LastScreenshot {
    std::optional<Image> image;
    std::string file;
};

LastScreenshot& last()
{
    return immortal<LastScreenshot>();
}

const char* extensionFor(bool jpg)
{
    return jpg ? ".jpg" : ".png";
}

// Takes the image by value, so the stored screenshot stays premultiplied for its texture and for
// later saves.
bool saveUnblended(Image image, const std::string& path, bool keepAlpha)
{
    QXGraphics::unblendAlpha(image);
    image.markPremultiplied(false);
    // Left translucent, it would be laid on black, which darkens it again.
    if (!keepAlpha) {
        for (Rgba& pixel : image.getPixels())
            pixel.a = kOpaque;
    }
    return image.save(path, keepAlpha);
}

} // namespace

Texture* captureScreen(Node* node, Rect rect, bool frameSize)
{
    // Only the width decides; a rectangle with a width but no height is used as given.
    if (rect.width == 0.f)
        rect = view().getVisibleRect();
    const float zoom = frameSize ? view().getScale() : 1.f;
    // The visible area in pixels is a whole number, which rounding must not bring just below itself.
    constexpr float kSlack = 0.01f;
    RenderTexture* picture = RenderTexture::create(Size(rect.width * zoom + kSlack, rect.height * zoom + kSlack));
    // Leaves before anything is released, so a failure here keeps the previous screenshot.
    if (!node || !picture)
        return nullptr;

    const Vec2 anchor = node->getAnchorPoint();
    const Vec2 position = node->getPosition();
    const Vec2 scale = node->getScaleXY();
    // With the anchor at the corner, the position places the node's lower left directly. A `rect`
    // starting at (100, 50) with zoom 2 moves the node to (-200, -100), which brings that part to
    // the picture's origin.
    node->setAnchorPoint({});
    node->setPosition(-rect.origin() * zoom);
    node->setScale(scale * zoom);
    picture->paint(node);
    // The node is the caller's own and not a copy, so all three values must be put back after
    // painting.
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    node->setScale(scale);

    return captureScreenFromRender(picture);
}

Texture* captureScreen(Node* node, bool frameSize)
{
    return captureScreen(node, Rect(), frameSize);
}

Texture* captureScreenFromRender(const RenderTexture* picture)
{
    releaseLastScreenShot();
    if (picture)
        last().image = picture->readImage();
    return getLastScreenShotTexture();
}

Texture* captureScreenFromFile(std::string_view file)
{
    // Copied first, because the view may point into the stored file name, which the release
    // clears.
    std::string name(file);
    releaseLastScreenShot();
    last().file = std::move(name);
    return getLastScreenShotTexture();
}

Texture* getLastScreenShotTexture()
{
    if (!last().image)
        return last().file.empty() ? nullptr : textures().load(last().file);

    // The cache drops it whenever nobody shows it.
    Texture* cached = textures().find(kTextureKey);
    return cached ? cached : textures().add(kTextureKey, *last().image);
}

const Image* getLastScreenShotImage()
{
    return last().image ? &*last().image : nullptr;
}

void releaseLastScreenShot()
{
    // The textures go before the record is cleared, since the file name is needed to find its
    // texture.
    textures().remove(kTextureKey);
    if (!last().file.empty())
        textures().remove(last().file);
    last() = {};
}

bool saveLastScreenShot(std::string_view file, bool jpg, bool unpremultiply)
{
    const std::string path(file);
    if (const Image* image = getLastScreenShotImage())
        return unpremultiply ? saveUnblended(*image, path, !jpg) : image->save(path, !jpg);

    // A PNG file wanted as JPEG has to be loaded and saved anew without alpha. Any other file is
    // copied unchanged, and `unpremultiply` has no effect on either.
    if (jpg && last().file.ends_with(".png")) {
        const auto image = Image::load(last().file);
        return image && image->save(path, false);
    }
    return !last().file.empty() && copyFile(last().file, path);
}

std::string saveLastScreenShot(bool jpg, bool unpremultiply)
{
    const std::string folder = getTemporaryFolderPath();
    const std::string path = folder + "screenshot" + extensionFor(jpg);
    // Without the folder check, an empty folder would leave a bare file name as the path. The name
    // is fixed for each format, so successive saves aim at the same file.
    return !folder.empty() && saveLastScreenShot(path, jpg, unpremultiply) ? path : "";
}

bool saveLastScreenShotToSystemAlbum(std::string_view album, bool jpg, bool unpremultiply)
{
    const std::string folder = callaction_retstr(HostAction::AlbumFolder, album);
    std::string name(album);
    // A slash in the album's name would be read as a folder: "My/Pets" gives a file like
    // "MyPets20260314090000.png". The host was asked with the name unchanged.
    std::erase(name, '/');

    const std::string path = files::withSlash(folder) + name + getSystemYMDHMS() + extensionFor(jpg);
    if (folder.empty() || !saveLastScreenShot(path, jpg, unpremultiply))
        return false;
    addToSystemAlbum(path);
    return true;
}

void addToSystemAlbum(std::string_view path)
{
    callaction_void(HostAction::AddToAlbum, path);
    callaction_void(HostAction::AlbumSaveEnded);
}

} // namespace mirel::QXUtils
