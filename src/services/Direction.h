#pragma once

namespace mirel {

/// A side of the screen.
enum class _eDirection { Left = 0, Right = 1, Top = 2, Bottom = 3 };

} // namespace mirel
