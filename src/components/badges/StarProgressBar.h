#pragma once

#include "framework/nodes/QXLayer.h"
#include "services/Direction.h"

#include <array>

namespace mirel {

/// The strip of three stars at the edge of the screen, which an activity lights as it goes on.
class StarProgressBar final : public QXLayer {
public:
    static constexpr int kStars = 3;

    /// Joins `parent`, just off the screen.
    static StarProgressBar* create(Node* parent, _eDirection direction = _eDirection::Left)
    {
        return make<StarProgressBar>(parent, direction);
    }
    bool init(Node* parent, _eDirection direction);

    void show(bool animated = true, float wait = 0.f, bool playSound = true);
    void hide(bool animated = true);

    int getStarCount() const { return starCount_; }
    /// From 1 to 3. Stars spin in only when both flags are set, and those above a lowered count stay lit.
    void lightToStar(int count, bool animated = true, bool playSound = true);
    /// One more.
    void lightStar(bool animated = true, bool playSound = true);
    void clearStars();
    /// Brings the stars after the first `from` into line with the count.
    void updateStarLight(int from, bool animated);

private:
    int starCount_ = 0;
    std::array<Ref<Node>, kStars> stars_;
    _eDirection direction_ = _eDirection::Left;
};

} // namespace mirel
