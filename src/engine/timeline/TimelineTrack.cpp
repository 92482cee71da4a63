/*
 * Finds the value of a track at a frame and writes it to the track's node. The last keyframe
 * passed supplies the value; it is blended towards the next one if its type can glide, and
 * otherwise written as it stands. The write overloads carry each type to its setter. shown_ holds
 * the number of keyframes passed at the last show, so a standing value is written again only when
 * that number changes or after a rewind.
 */
#include "engine/timeline/TimelineTrack.h"

#include "engine/actions/Easing.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace mirel {
namespace {

void write(Node& node, const keyed::Visibility& key)
{
    node.setVisible(key.value);
}
void write(Node& node, const keyed::Position& key)
{
    node.setPosition(key.value);
}
void write(Node& node, const keyed::Scale& key)
{
    node.setScale(key.value);
}
void write(Node& node, const keyed::RotationSkew& key)
{
    node.setRotationXY(key.value);
}
void write(Node& node, const keyed::Anchor& key)
{
    node.setAnchorPoint(key.value);
}
void write(Node& node, const keyed::Color& key)
{
    node.setColor(key.value);
}
void write(Node& node, const keyed::Alpha& key)
{
    node.setOpacity(key.value);
}

void write(Node& node, const keyed::ZOrder& key)
{
    // Setting the same order again would move the node in front of its equals.
    if (node.getLocalZOrder() != key.value)
        node.setLocalZOrder(key.value);
}

void write(Node& node, const keyed::Picture& key)
{
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (!sprite || key.value.empty())
        return;
    // A known sprite frame wins over a file of the same name.
    if (spriteFrames().has(key.value))
        sprite->initWithSpriteFrame(spriteFrames().get(key.value));
    else
        sprite->initWithFile(key.value);
}

// These two are moments rather than states: the timeline sets them off as it passes.
void write(Node&, const keyed::Event&) {}
void write(Node&, const std::shared_ptr<const keyed::Trigger>&) {}

Vec2 blend(Vec2 from, Vec2 to, float t)
{
    return glm::mix(from, to, t);
}
Rgb blend(Rgb from, Rgb to, float t)
{
    return mixColor(from, to, t);
}
std::uint8_t blend(std::uint8_t from, std::uint8_t to, float t)
{
    return mixChannel(from, to, t);
}

// Demands that the blend has the field's own type. A bool or an int could convert to the
// std::uint8_t overload, and the comparison keeps visibility and z-order from gliding that way.
template <class Key>
concept Glides = std::same_as<decltype(Key::value), decltype(blend(Key::value, Key::value, 0.f))>;

float easedShare(const Keyframe& from, const Keyframe& to, float frame)
{
    const auto start = static_cast<float>(from.index);
    // Between keyframes at 10 and 20, frame 15 gives 0.5. The divisor is at least 1, so two
    // keyframes on one index do not divide by zero.
    const float share = std::clamp((frame - start) / std::max(static_cast<float>(to.index) - start, 1.f), 0.f, 1.f);
    if (from.easing == Keyframe::kCustomEasing && from.easingPoints.size() == 4)
        return bezierEase(from.easingPoints[1], from.easingPoints[2], share);
    return applyEase(static_cast<Ease>(from.easing), share);
}

} // namespace

TimelineTrack::TimelineTrack(int key, std::vector<Keyframe> frames) : key_(key), frames_(std::move(frames))
{
    // show searches by bisection and needs this order. Keyframes that share an index keep the
    // order they came in, and the last of them counts.
    std::ranges::stable_sort(frames_, {}, &Keyframe::index);
}

void TimelineTrack::setNode(Node* node)
{
    node_ = node;
    // The new node has not received any value yet, so the next show must write one.
    rewind();
}

void TimelineTrack::show(float frame)
{
    Node* node = node_;
    if (!node || frames_.empty())
        return;

    // With keyframes at 0, 10 and 20, frame 10 finds the one at 20, so two are passed and the one
    // at 10 applies. Before the first keyframe none is passed, and the first one's value holds.
    const auto next =
        std::ranges::upper_bound(frames_, frame, {}, [](const Keyframe& key) { return static_cast<float>(key.index); });
    const auto passed = static_cast<std::size_t>(next - frames_.begin());
    const Keyframe& from = passed > 0 ? frames_[passed - 1] : frames_.front();
    const bool isBetweenKeys = passed > 0 && next != frames_.end();
    const bool isNew = std::exchange(shown_, passed) != passed;

    std::visit(
        [&]<class Key>(const Key& key) {
            if constexpr (Glides<Key>) {
                const Key* goal = isBetweenKeys && from.tweens ? std::get_if<Key>(&next->value) : nullptr;
                // Equal neighbours count as standing still and fall through to the single write.
                // After a glide, the next keyframe's exact value is written once it is passed.
                if (goal && goal->value != key.value)
                    return write(*node, Key{blend(key.value, goal->value, easedShare(from, *next, frame))});
            }
            if (isNew)
                write(*node, key);
        },
        from.value);
}

} // namespace mirel
