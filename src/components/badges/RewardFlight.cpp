/*
 * Animates won pieces on their way to a badge. Each piece runs one sequence as a child of the
 * badge: it waits for its turn, hops and hovers if it was launched, flies to the origin, reports,
 * sparkles, fades and removes itself. The callbacks hang on these sequences, so a launch with a
 * count below 1 calls neither.
 */
#include "components/badges/RewardFlight.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "framework/nodes/QXSprite.h"
#include "services/util/Particles.h"

namespace mirel::RewardFlight {

namespace {

constexpr float kStagger = 0.1f;
constexpr float kPieceScale = 0.6f;
constexpr float kHopSeconds = 0.3f;
constexpr float kHoverStep = 0.02f;
constexpr float kFlightSeconds = 0.35f;
constexpr float kFadeSeconds = 0.2f;

Action* awaitTurn(int turn)
{
    return delay(static_cast<float>(turn) * kStagger);
}

Action* hopAndHover(Vec2 start)
{
    const int side = rng::below(2) != 0 ? -1 : 1;
    const int across = side * rng::below(100);
    const int up = 50 + rng::below(50);
    return sequence(together(eased(Ease::SineOut, moveTo(kHopSeconds, start + Vec2(across, up))), fadeIn(kHopSeconds)),
                    delay(kHoverStep * static_cast<float>(1 + rng::below(10))));
}

Action* flyIn(const Callback& onArrival, const Callback& done)
{
    return sequence(moveTo(kFlightSeconds, {}), call(onArrival),
                    callWithNode([](Node& piece) { GameUtils::playParticle(&piece, "particles/starEnd001.plist"); }),
                    fadeOut(kFadeSeconds), call(done), removeSelf());
}

} // namespace

void launch(Node& badge, std::string_view file, Vec2 start, int count, const Callback& onArrival, const Callback& done)
{
    for (int turn = 0; turn < count; ++turn) {
        // Even unseen it must fly, since the caller waits for it.
        QXSprite* piece = QXSprite::create();
        piece->loadSpriteTexture(file);
        piece->setPosition(start);
        piece->setScale(kPieceScale);
        piece->setOpacity(0);
        badge.addChild(piece, kZOrder);
        // Counted from the start of the piece before it, the last one calls done after at least
        // 0.97 seconds, while that piece arrives within 0.85, so done follows its arrival even
        // when it was overtaken.
        piece->runAction(
            sequence(awaitTurn(turn), hopAndHover(start), flyIn(onArrival, turn + 1 == count ? done : Callback{})));
    }
}

void send(Node& piece, int turn, const Callback& onArrival, const Callback& done)
{
    piece.setLocalZOrder(kZOrder);
    piece.runAction(sequence(awaitTurn(turn), flyIn(onArrival, done)));
}

} // namespace mirel::RewardFlight
