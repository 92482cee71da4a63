/*
 * Runs the stock animations of a node: changes, idles, shows, hides, tips, moves and floating
 * scores. A call checks the node, picks the effect for its type from a table or a switch, and
 * builds one sequence. Apart from scores, which live on labels of their own, that sequence runs
 * under a tag, by which the queries and stops find it later. Idles and tips wait in a separate
 * action through startAfter(); shows, hides, changes and moves carry the wait inside the sequence.
 * A type that the code does not know starts nothing.
 */
#include "services/animation/Interaction.h"

#include "engine/core/Missing.h"
#include "engine/scene/View.h"
#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "framework/nodes/QXSprite.h"
#include "services/Common.h"
#include "services/animation/Preset.h"

#include <fmt/format.h>

#include <algorithm>

namespace mirel::Interaction {

using namespace preset;

namespace {

using ScaleKeys = std::span<const ScaleKey>;

// Each key is a time and a share of the base scale. A press swings for 0.37 seconds and stays at
// 0.9, and a release takes as long to end at 1.
constexpr ScaleKey kPress[] = {{0.15f, 0.85f}, {0.1f, 0.95f}, {0.07f, 0.87f}, {0.05f, 0.9f}};
constexpr ScaleKey kRelease[] = {{0.15f, 1.05f}, {0.1f, 0.95f}, {0.07f, 1.03f}, {0.05f, 1.f}};
// An endless cycle need not end at 1, as the next pass goes on from wherever this one stopped.
constexpr ScaleKey kBreathe[] = {{1.5f, 1.05f}, {1.5f, 0.95f}};
constexpr ScaleKey kThrob[] = {{0.8f, 1.1f}, {0.8f, 1.f}};
// Two shares in a key are for x and y, so the node is stretched one way while it is squeezed the
// other.
constexpr ScaleKey kJelly[] = {{0.5f, 1.f, 1.04f}, {0.5f, 1.04f, 0.99f}, {0.5f, 1.05f, 0.95f},
                               {0.5f, 1.f, 0.96f}, {0.5f, 0.96f, 1.01f}, {0.5f, 0.95f, 1.05f}};
constexpr ScaleKey kPop[] = {{0.15f, 1.1f}, {0.15f, 1.f}};
constexpr ScaleKey kElasticPop[] = {{0.25f, 1.2f, 1.1f}, {0.1f, 0.9f, 1.2f}, {0.12f, 1.1f, 0.9f}, {0.1f, 1.f}};

struct TipKind {
    int tag;
    // Used when the caller asks for fewer than one beat.
    int usualCount;
};

struct ScoreStyle {
    float fontSize;
    int z;
    /// Seconds from one label to the next.
    float gap;
};

// Each of these tables is in the order of its enum.
constexpr ScaleKeys kChanges[] = {kPress, kRelease};
constexpr ScaleKeys kIdles[] = {kBreathe, kThrob, kJelly};
// The two turning tips share a tag because stopTip() undoes both in the same way.
constexpr TipKind kTips[] = {{kPulseTag, 3}, {kGlowTag, 3}, {kFlashTag, 3},      {kDimTag, 3},
                             {kTurnTag, 4},  {kTurnTag, 4}, {kShowAndFadeTag, 3}};
constexpr float kMoveSeconds[] = {0.2f, 0.5f, 0.1f, 0.3f, 1.f};
constexpr ScoreStyle kScoreStyles[] = {{30.f, 99999999, 0.35f}, {36.f, 10000, 1.5f}};

// The two ends of a blink.
constexpr std::uint8_t kFaint = 76;
constexpr std::uint8_t kBright = 204;

/// Null for a number that the enum does not name.
template <class Row, std::size_t size> const Row* rowOf(const Row (&table)[size], auto type)
{
    // A negative number becomes a huge index here and fails the same test as one past the end.
    const auto index = static_cast<std::size_t>(type);
    return index < size ? &table[index] : nullptr;
}

bool runs(const Node* node, int tag)
{
    return node && node->getActionByTag(tag);
}

/// False when there was nothing to stop.
bool stop(Node* node, int tag)
{
    if (!runs(node, tag))
        return false;
    node->stopAllActionsByTag(tag);
    return true;
}

float play(Node* node, int tag, Action* action)
{
    // The duration covers the whole sequence, so what change(), show(), hide() and move() return
    // includes the wait.
    return restart(node, tag, action)->getDuration();
}

/// The wait has a tag of its own, since stopping it leaves nothing to undo.
Action* startAfter(Node* node, float wait, int waitTag, Action* action, int tag)
{
    action->setTag(tag);
    // The lambda holds a reference, since nothing else keeps the action alive until the wait is
    // over. The caller gets the effect itself, not the wait.
    if (wait > 0.f)
        node->runAction(after(wait, [node, held = Ref(action)] { node->runAction(held); }), waitTag);
    else
        node->runAction(action);
    return action;
}

Action* hideEffect(Node* node, NVAniTypeHide type, float pace, Vec2 target)
{
    const float seconds = 0.5f * pace;
    switch (type) {
    case NVAniTypeHide::ShrinkToPoint:
        // kInPlace stands for no target: the node shrinks where it is.
        return together(scaleTo(seconds, 0.f), moveTo(seconds, target == kInPlace ? node->getPosition() : target));
    case NVAniTypeHide::FadeOut: return fadeOut(seconds);
    case NVAniTypeHide::Puff: {
        const Vec2 puffed = 1.5f * restPoseOf(node).scale;
        return together(scaleTo(seconds, puffed.x, puffed.y), fadeOut(seconds));
    }
    // Here `pace` is a scale and not a speed: 0.8 takes the node to 0.88 and then to 0.8 before it
    // is hidden.
    case NVAniTypeHide::PopAndHide: return scaleThrough(kPop, Vec2(pace));
    }
    return nullptr;
}

Action* setOpacityTo(std::uint8_t opacity)
{
    return callWithNode([opacity](Node& node) { node.setOpacity(opacity); });
}

void showPlainPicture(QXBase* sprite)
{
    sprite->loadSpriteTextureRemoveSuffix("_");
}

/// One pass of a tip; null when the node cannot show it.
Action* tipEffect(Node* node, NVAniTypeTip type, unsigned count, float pace)
{
    const float half = 0.5f * pace;
    // The steps in order, as one beat, `count` times over.
    const auto beats = [count](auto*... steps) { return repeat(sequence(steps...), count); };
    const auto swingBy = [](float seconds, float degrees) {
        return eased(Ease::SineInOut, rotateBy(seconds, degrees));
    };

    switch (type) {
    case NVAniTypeTip::Pulse: {
        const Vec2 rest = restPoseOf(node).scale;
        return beats(scaleTo(0.15f * pace, 1.1f * rest.x), scaleTo(0.15f * pace, rest.y));
    }
    case NVAniTypeTip::GlowBlink:
        // Begins and ends fully transparent. With a pace of 1 and three beats it lasts 7 seconds:
        // 0.5 in, three times 2, and 0.5 out.
        return sequence(setOpacityTo(0), showSelf(), fadeTo(half, kFaint),
                        beats(fadeTo(pace, kBright), fadeTo(pace, kFaint)), fadeOut(half));
    case NVAniTypeTip::PictureFlash:
        // Only a sprite has a picture to swap; for another node the null makes the whole tip start
        // nothing.
        if (auto* sprite = dynamic_cast<QXSprite*>(node))
            return beats(after(half, [sprite] { sprite->loadSpriteTextureAddSuffix("_", "blink"); }),
                         after(half, [sprite] { showPlainPicture(sprite); }));
        return nullptr;
    case NVAniTypeTip::DimBlink:
        // Begins and ends opaque, so that an endless tip joins its passes without a jump.
        return sequence(setOpacityTo(kOpaque), fadeTo(half, kBright),
                        beats(fadeTo(pace, kFaint), fadeTo(pace, kBright)), fadeIn(half));
    case NVAniTypeTip::Shake:
        // The angle goes to 8, swings between -8 and 8, and returns to 0. The steps are relative,
        // so they must add up to nothing, or each pass would leave the node turned further.
        return sequence(rotateBy(0.06f * pace, 8.f), beats(rotateBy(0.11f * pace, -16.f), rotateBy(0.11f * pace, 16.f)),
                        rotateBy(0.06f * pace, -8.f));
    case NVAniTypeTip::Swing:
        // The same balance as the shake, with 15 degrees to each side and eased turns.
        return sequence(swingBy(half, 15.f), beats(swingBy(pace, -30.f), swingBy(pace, 30.f)), swingBy(half, -15.f));
    case NVAniTypeTip::ShowAndFade: return beats(showSelf(), fadeIn(half), fadeTo(half, 127));
    }
    return nullptr;
}

Action* startTip(Node* node, NVAniTypeTip type, float wait, int count, bool repeatForever, float interval, float pace,
                 Callback start, Callback end)
{
    // Must be a type that the table has: tip() checks it beforehand and tip2() passes a fixed one.
    const TipKind& kind = *rowOf(kTips, type);
    Action* effect = tipEffect(node, type, count < 1 ? kind.usualCount : count, pace);
    if (!effect)
        return nullptr;
    // ShowAndFade ends at half opacity, so an endless one is hidden for the interval. In other
    // cases the null adds no step.
    Action* hideBetween = repeatForever && type == NVAniTypeTip::ShowAndFade ? hideSelf() : nullptr;
    // Both callbacks belong to the pass, so an endless tip calls them every time round.
    Action* pass = sequence(call(std::move(start)), effect, hideBetween, call(std::move(end)));
    return startAfter(node, wait, kTipWaitTag, repeatForever ? forever(sequence(pass, delay(interval))) : pass,
                      kind.tag);
}

Action* dropIn(Node* node, Vec2 goal, float seconds)
{
    // Starts just above the top of the design area, by half the node's height and 10 more.
    node->setPosition(goal.x, view().getDesignSize().height + node->getContentSize().height / 2.f + 10.f);
    // Falls 20 below the goal, rises to 10 above it and settles. The steps take 0.24, 0.18 and
    // 0.13 of the time, so 1 second asked for gives 0.55 of movement.
    return sequence(moveTo(0.24f * seconds, goal + Vec2{0.f, -20.f}), moveBy(0.18f * seconds, {0.f, 30.f}),
                    moveBy(0.13f * seconds, {0.f, -10.f}));
}

Label* makeScoreLabel(std::string_view text, std::string_view font, float fontSize)
{
    // A bitmap font is told by its ending and is not looked up first; other fonts must exist as
    // files, or the miss is noted.
    if (font.ends_with(".fnt"))
        return Label::createWithBitmapFont(text, font);
    if (files::exists(font))
        return Label::create(text, font, fontSize);
    missing::note("file", font);
    return nullptr;
}

Action* floatAway(NVAniTypeScore type)
{
    constexpr std::uint8_t kFaded = 30;
    if (type == NVAniTypeScore::Quick)
        return together(moveBy(0.5f, {0.f, 50.f}), fadeTo(0.5f, kFaded));
    // Rises 60 in 2 seconds and fades only during the second half, whereas the quick one does both
    // at once in 0.5.
    return sequence(moveBy(1.f, {0.f, 30.f}), together(moveBy(1.f, {0.f, 30.f}), fadeTo(1.f, kFaded)));
}

} // namespace

float change(Node* node, NVAniTypeChange type, float wait, float pace, Callback end)
{
    QXBase* base = QXBase::convertToQXBase(node);
    const ScaleKeys* keys = rowOf(kChanges, type);
    if (!base || !keys)
        return 0.f;
    // The keys multiply the scale read below. Without going back to the saved one, a second press
    // on a node at 0.9 would end at 0.81.
    base->restoreSavedScale();
    return play(node, kChangeTag,
                sequence(delay(wait), scaleThrough(*keys, node->getScaleXY(), pace), call(std::move(end))));
}

bool isChange(const Node* node)
{
    return runs(node, kChangeTag);
}

Action* idle(Node* node, NVAniTypeIdle type, float wait, float pace, Callback eachCycle)
{
    QXBase* base = QXBase::convertToQXBase(node);
    const ScaleKeys* keys = rowOf(kIdles, type);
    if (!base || !keys)
        return nullptr;
    // Stopping comes before saving, as it brings a running idle back to its resting scale.
    // Otherwise a scale from mid-breath, such as 1.04, would be saved as the node's own.
    stopIdle(node);
    base->saveCurrentScale();
    Action* cycle = sequence(scaleThrough(*keys, node->getScaleXY(), pace), call(std::move(eachCycle)));
    return startAfter(node, wait, kIdleWaitTag, forever(cycle), kIdleTag);
}

void stopIdle(Node* node)
{
    if (QXBase* base = QXBase::convertToQXBase(node))
        for (const int tag : {kIdleTag, kIdleWaitTag})
            if (stop(node, tag))
                base->restoreSavedScale();
}

bool isIdle(const Node* node)
{
    return runs(node, kIdleTag) || runs(node, kIdleWaitTag);
}

float show(Node* node, NVAniTypeShow type, float wait, float pace, float fadeSeconds, Callback start, Callback end)
{
    if (!QXBase::convertToQXBase(node))
        return 0.f;
    // Taken before the effects below change the node's scale.
    const Vec2 rest = restPoseOf(node).scale;
    const auto appear = [&](Action* effect) {
        Action* started = call(std::move(start));
        // ShrinkIn calls `start` ahead of the wait, the other types after it.
        Action* lead =
            type == NVAniTypeShow::ShrinkIn ? sequence(started, delay(wait)) : sequence(delay(wait), started);
        return play(node, kShowTag, sequence(lead, showSelf(), effect, call(std::move(end))));
    };
    const auto grow = [&](Action* effect) {
        node->setScale(0.f);
        node->setOpacity(kOpaque);
        return appear(effect);
    };

    switch (type) {
    case NVAniTypeShow::Pop: return grow(scaleThrough(kPop, rest, pace));
    case NVAniTypeShow::ElasticPop: return grow(scaleThrough(kElasticPop, rest, pace, Ease::SineOut));
    // As in PopAndHide, `pace` is the scale to end at, and the resting scale is ignored.
    case NVAniTypeShow::PopToScale: return grow(scaleThrough(kPop, Vec2(pace)));
    case NVAniTypeShow::FadeIn: node->setOpacity(0); return appear(fadeIn(fadeSeconds * pace));
    case NVAniTypeShow::ShrinkIn:
        node->setScale(1.5f * rest);
        node->setOpacity(0);
        return appear(together(scaleTo(0.2f * pace, rest.x, rest.y), fadeIn(0.2f * pace)));
    }
    return 0.f;
}

bool isShow(const Node* node)
{
    return runs(node, kShowTag);
}

float hide(Node* node, NVAniTypeHide type, float wait, float pace, Vec2 target, bool removeAfter, Callback start,
           Callback end)
{
    // A node that is no QXBase and an unknown type both end up as a null effect.
    Action* effect = QXBase::convertToQXBase(node) ? hideEffect(node, type, pace, target) : nullptr;
    if (!effect)
        return 0.f;
    // `end` is called while the node is still visible and in its parent; hiding and removal follow
    // it.
    return play(node, kHideTag,
                sequence(delay(wait), call(std::move(start)), effect, call(std::move(end)), hideSelf(),
                         removeAfter ? removeSelf() : nullptr));
}

bool isHide(const Node* node)
{
    return runs(node, kHideTag);
}

Action* tip(Node* node, NVAniTypeTip type, float wait, int count, bool repeatForever, float interval, float pace,
            Callback start, Callback end)
{
    if (!QXBase::convertToQXBase(node) || !rowOf(kTips, type))
        return nullptr;
    // Undoes the earlier tip before the new one reads the node's pose, and keeps to one tip at a
    // time.
    stopTip(node);
    return startTip(node, type, wait, count, repeatForever, interval, pace, std::move(start), std::move(end));
}

void stopTip(Node* node)
{
    QXBase* base = QXBase::convertToQXBase(node);
    if (!base)
        return;
    // A tip that is still waiting has not touched the node, so there is nothing to restore for it.
    stop(node, kTipWaitTag);
    // tip() leaves at most one effect running, so the first tag found decides what is undone.
    if (stop(node, kPulseTag))
        base->restoreSavedScale();
    else if (stop(node, kGlowTag))
        base->setOpacityAndChildren(0);
    else if (stop(node, kFlashTag))
        showPlainPicture(base);
    else if (stop(node, kDimTag))
        base->setOpacityAndChildren(kOpaque);
    else if (stop(node, kTurnTag) || stop(node, kShowAndFadeTag))
        base->restoreSavedRotation();
}

bool isTip(const Node* node)
{
    // Counts a tip that is still waiting, and also one started by tip2(), which uses the same
    // tags.
    return runs(node, kTipWaitTag) ||
           std::ranges::any_of(kTips, [node](const TipKind& kind) { return runs(node, kind.tag); });
}

Action* tip2(Node* node, float wait, int count, bool repeatForever, float interval, float pace, Callback start,
             Callback end)
{
    // Needs no QXBase, unlike tip(), because a glow changes only opacity and visibility.
    if (!node)
        return nullptr;
    stopTip2(node);
    return startTip(node, NVAniTypeTip::GlowBlink, wait, count, repeatForever, interval, pace, std::move(start),
                    std::move(end));
}

void stopTip2(Node* node)
{
    if (!node)
        return;
    stop(node, kTipWaitTag);
    stop(node, kGlowTag);
    // Done even when no glow was running, so after tip2() the node is also transparent during the
    // wait.
    node->setOpacity(0);
}

float move(Node* node, NVAniTypeMove type, Vec2 target, float wait, float seconds, Vec2 offset, float pace,
           Callback start, Callback end)
{
    const float* usualSeconds = rowOf(kMoveSeconds, type);
    if (!node || !usualSeconds)
        return 0.f;
    const Vec2 goal = target + offset;
    // Zero or less picks the type's usual time. The pace scales either: 0.4 seconds at a pace of 2
    // take 0.8.
    const float time = (seconds > 0.f ? seconds : *usualSeconds) * pace;

    // Only a delayed linear move is heard, and the sound comes when the wait is over.
    Action* sound = wait > 0.f && type == NVAniTypeMove::Linear ? Common::soundAction("Common:sfx_02") : nullptr;
    Action* travel = type == NVAniTypeMove::DropIn ? dropIn(node, goal, time) : moveTo(time, goal);
    return play(node, kMoveTag, sequence(delay(wait), sound, call(std::move(start)), travel, call(std::move(end))));
}

bool isMove(const Node* node)
{
    return runs(node, kMoveTag);
}

void score(Node* node, NVAniTypeScore type, Vec2 offset, std::string_view font, int value, int count,
           const Callback& start)
{
    const ScoreStyle* style = rowOf(kScoreStyles, type);
    if (!node || !node->getParent() || !style)
        return;

    // A negative number brings its own sign and zero has none: 5 gives "+5", -3 gives "-3" and 0
    // gives "0".
    const std::string text = fmt::format("{}{}", value > 0 ? "+" : "", value);
    for (int i = 0; i < count; ++i) {
        Label* label = makeScoreLabel(text, font, style->fontSize);
        if (!label)
            return;
        if (type == NVAniTypeScore::Quick) {
            label->setTextColor({255, 255, 0, 255});
            label->enableOutline({255, 125, 74, 255}, 2.f);
        }
        label->setScale(0.8f);
        label->setVisible(false);
        label->setPosition(node->getPosition() + offset);
        // The label joins the node's parent, so it does not follow the node's own scale or
        // movement.
        node->getParent()->addChild(label, style->z);
        // With a gap of 0.35 three labels appear at 0, 0.35 and 0.7 seconds. Each calls its own
        // copy of `start` and removes itself at the end.
        label->runAction(sequence(delay(style->gap * static_cast<float>(i)), showSelf(), call(start), floatAway(type),
                                  removeSelf()));
    }
}

} // namespace mirel::Interaction
