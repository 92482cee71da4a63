#pragma once

namespace mirel {

/// What becomes of the viewport's origin when a position is turned into pixels.
enum class QXAlignment { AsIs = 0, MinusOrigin = 1, PlusOrigin = 2 };

/// The game works in design points and the host in device pixels.
namespace QXUtils {

int design2RuntimeX(int x, QXAlignment alignment = QXAlignment::AsIs);
int design2RuntimeY(int y, QXAlignment alignment = QXAlignment::AsIs);
int design2RuntimeW(int width);
int design2RuntimeH(int height);
float runtime2DesignW(int width);
float runtime2DesignH(int height);

} // namespace QXUtils
} // namespace mirel
