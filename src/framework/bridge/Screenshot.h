#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <string_view>

namespace mirel {

class Image;
class Node;
class RenderTexture;
class Texture;

/// The last screenshot is kept until the next one, or until it is released.
namespace QXUtils {

/// Draws the node, with its lower left corner at the origin, and keeps what lies in `rect`: the visible area when
/// that has no width. A pixel is a point, or with `frameSize` a pixel of the device. Null when that cannot be done.
Texture* captureScreen(Node* node, Rect rect, bool frameSize = false);
Texture* captureScreen(Node* node, bool frameSize = false);
Texture* captureScreenFromRender(const RenderTexture* picture);
Texture* captureScreenFromFile(std::string_view file);

Texture* getLastScreenShotTexture();
/// Null when there is none, or when it came from a file.
const Image* getLastScreenShotImage();
void releaseLastScreenShot();

/// The format follows the file's extension; `jpg` drops the alpha.
bool saveLastScreenShot(std::string_view file, bool jpg, bool unpremultiply);
/// Into the temporary folder. The path, or "" when that failed.
std::string saveLastScreenShot(bool jpg, bool unpremultiply);
/// The file name would be taken for `jpg`.
std::string saveLastScreenShot(const char* file, bool jpg) = delete;
/// The host hears of the picture only when it has been saved.
bool saveLastScreenShotToSystemAlbum(std::string_view album, bool jpg, bool unpremultiply);

/// Tells the host of a saved picture that belongs in the device's album.
void addToSystemAlbum(std::string_view path);

} // namespace QXUtils
} // namespace mirel
