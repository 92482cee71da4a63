#include "framework/layout/QXJsonAnimation.h"

#include "engine/actions/Actions.h"

#include <algorithm>
#include <array>

namespace mirel {
namespace {

constexpr float kDefaultUnitTime = 0.1f;

/// The format numbers its easings as Ease does up to ElasticIn, and then has only these.
constexpr std::array kLaterEasings{Ease::BackOut, Ease::BackInOut, Ease::BounceIn, Ease::BounceOut, Ease::BounceInOut};

Ease easeOf(int tweenType)
{
    constexpr int kLastShared = static_cast<int>(Ease::ElasticIn);
    if (tweenType <= kLastShared)
        return static_cast<Ease>(std::max(tweenType, 0));
    const auto later = static_cast<std::size_t>(tweenType - kLastShared - 1);
    return later < kLaterEasings.size() ? kLaterEasings[later] : Ease::Linear;
}

Action* readJsonNodeAnimationFrame(const Node& node, const Json& keyframe, float seconds)
{
    Vec2 position{keyframe["positionx"].asFloat(), keyframe["positiony"].asFloat()};
    if (const Node* parent = node.getParent())
        position += parent->getAnchorPoint() * parent->getContentSize().toVec2();

    Action* step = together(moveTo(seconds, position), rotateTo(seconds, keyframe["rotation"].asFloat()),
                            scaleTo(seconds, keyframe["scalex"].asFloat(1.f), keyframe["scaley"].asFloat(1.f)),
                            fadeTo(seconds, static_cast<std::uint8_t>(keyframe["opacity"].asInt(kOpaque))));
    const Ease ease = easeOf(keyframe["tweenType"].asInt());
    return ease == Ease::Linear ? step : eased(ease, step);
}

} // namespace

QXJsonAnimation::QXJsonAnimation(const Json& item, const std::function<Node*(std::string_view)>& nodeNamed)
    : loops_(item["loop"].asBool())
{
    const float unitTime = item["unittime"].asFloat(kDefaultUnitTime);
    for (const Json& actionNode : item["actionnodelist"]) {
        Node* node = actionNode["name"].isString() ? nodeNamed(actionNode["name"].asString()) : nullptr;
        if (node && !actionNode["actionframelist"].empty())
            parts_.push_back({node, readJsonNodeAnimation(*node, actionNode, unitTime)});
    }
}

Action* QXJsonAnimation::readJsonNodeAnimation(const Node& node, const Json& actionNode, float unitTime)
{
    std::vector<Action*> steps;
    float previous = 0.f;
    for (const Json& keyframe : actionNode["actionframelist"]) {
        const auto frame = static_cast<float>(keyframe["frameid"].asInt());
        steps.push_back(readJsonNodeAnimationFrame(node, keyframe, (frame - previous) * unitTime));
        previous = frame;
    }
    duration_ = std::max(duration_, previous * unitTime);

    Action* action = loops_ ? forever(sequence(steps)) : sequence(steps);
    action->setTag(actionNode["ActionTag"].asInt());
    return action;
}

void QXJsonAnimation::playAnimation(bool stopAll)
{
    for (const auto& [node, action] : parts_) {
        if (!node)
            continue;
        if (stopAll)
            node->stopAllActions();
        else
            node->stopActionByTag(action->getTag());
        // One action cannot run twice at once, and another with the same tag may have been stopped in its place.
        node->stopAction(action);
        node->runAction(action);
    }
}

void QXJsonAnimation::stopAnimation()
{
    for (const auto& [node, action] : parts_)
        if (node)
            node->stopActionByTag(action->getTag());
}

bool QXJsonAnimation::isAnimationPlaying() const
{
    return std::ranges::any_of(
        parts_, [](const Part& part) { return part.node && part.node->getActionByTag(part.action->getTag()); });
}

} // namespace mirel
