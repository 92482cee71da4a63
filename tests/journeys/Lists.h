#pragma once

#include "drive/Player.h"
#include "framework/ui/QXScrollLayer.h"

#include <cmath>

namespace mirel::steps {

/// Waits until the list has shown off its scrolling, and pulls it until the node is well inside.
inline void scrollIntoView(Player& player, const QXScrollLayer& list, Node& node)
{
    constexpr float kMargin = 40.f;
    constexpr float kPull = 150.f;
    player.waitUntil("the list to lie still", [&] { return !list.isScrollPaused(); });
    const Rect window = list.getParent()->getNodeToWorld().apply(list.getScrollRect());
    const auto offset = [&] { return window.midY() - Player::areaOf(node).midY(); };
    const auto pull = [&] {
        player.down(window.center());
        player.slide(window.center() + Vec2{0.f, std::copysign(kPull, offset())}, 0.4f);
        player.wait(0.2f);
        player.up();
        player.wait(0.6f);
    };
    player.repeatUntil("the list to scroll", pull, [&] { return std::abs(offset()) < window.height / 2.f - kMargin; });
}

} // namespace mirel::steps
