// What QXSkeletonAnimation does with single bones and slots: measuring, fading, binding and texturing.

#include "framework/nodes/QXSkeletonAnimation.h"

#include "engine/core/Missing.h"
#include "engine/skeleton/NamedTextures.h"
#include "framework/util/Nodes.h"

#include <fmt/format.h>

namespace mirel {
namespace {

// Written into the atlas text by `oneRegionAtlas` and looked up again in `showInSlot`, so both
// must use this one name.
constexpr std::string_view kSlotRegionName = "qxattachment";

const Attachment* regionShownBy(const Slot* slot)
{
    return slot && slot->attachment && slot->attachment->kind == Attachment::Kind::Region ? slot->attachment : nullptr;
}

float toAlpha(std::uint8_t opacity)
{
    return static_cast<float>(opacity) / kOpaque;
}

// Rounds down, so a slot just short of full alpha reads as less than `kOpaque`.
std::uint8_t opacityOf(const Slot& slot)
{
    return toChannel(std::floor(slot.tint.a * kOpaque));
}

/// An atlas whose only region is that part of one picture, in texels from its top left.
std::string oneRegionAtlas(std::string_view page, std::string_view formatName, const Rect& part, bool flipY)
{
    // Flipping negates the original height and shifts by the same amount. A part of 32 by 64 gets
    // orig 32, 64 and offset 0, 0 when upright, but orig 32, -64 and offset 0, -64 when flipped;
    // its size stays 32, 64.
    const std::string offsetY = flipY ? fmt::format("{:f}", -part.height) : "0";
    return fmt::format("\n{}\nformat: {}\nfilter: Linear,Linear\nrepeat: none\n{}\n  rotate: false\n  xy: {:f}, {:f}\n"
                       "  size: {:f}, {:f}\n  orig: {:f}, {:f}\n  offset: 0, {}\n  index: -1\n",
                       page, formatName, kSlotRegionName, part.x, part.y, part.width, part.height, part.width,
                       flipY ? -part.height : part.height, offsetY);
}

/// As much of `image` as fits in `size`, from the top left, and clear for the rest.
Image fitted(const Image* image, Size size, bool premultiplied)
{
    // The patch starts in the alpha form of `image`, so that rows can be copied unchanged and
    // converted once at the end. An image of 100 by 40 in a patch of 64 by 64 gives 64 pixels from
    // each of its 40 rows, and the 24 rows below stay clear.
    Image patch(static_cast<int>(size.width), static_cast<int>(size.height), {}, !image || image->isPremultiplied());
    if (image) {
        const int width = std::min(patch.getWidth(), image->getWidth());
        for (int y = 0; y < std::min(patch.getHeight(), image->getHeight()); ++y)
            std::ranges::copy(image->getRow(y).first(width), patch.getRow(y).begin());
    }
    if (premultiplied)
        patch.premultiply();
    else
        patch.unpremultiply();
    return patch;
}

} // namespace

// The inverse placement gives the bone's origin as seen from the picture's centre; dividing by the
// size and adding a half turns that into an anchor. A picture of 100 by 50 placed at (20, 0),
// neither turned nor scaled, gives -20 / 100 + 0.5 = 0.3 across and 0.5 up. An empty picture is
// turned away first, as it would divide by zero.
Vec2 QXSkeletonAnimation::getSlotAnchorPoint(const Slot* slot)
{
    const Attachment* picture = regionShownBy(slot);
    if (!picture || picture->size.width == 0.f || picture->size.height == 0.f)
        return {};
    return picture->placement.toAffine().inverse().origin / picture->size.toVec2() + 0.5f;
}

// The angle is the bone's local one, so turns of its parent bones are not in it. Without a region
// attachment the size is zero.
QXSkeletonAnimation::SlotInfo QXSkeletonAnimation::getSlotInfo(const Slot* slot) const
{
    const Attachment* picture = regionShownBy(slot);
    return {getSlotAnchorPoint(slot), getPosition() + getSlotPosition(slot), picture ? picture->size : Size{},
            slot ? slot->bone->local.angle : 0.f};
}

std::uint8_t QXSkeletonAnimation::getSlotOpacity(std::string_view name)
{
    const Slot* slot = getSlot(name);
    return slot ? opacityOf(*slot) : kOpaque;
}

void QXSkeletonAnimation::setSlotOpacity(std::string_view name, std::uint8_t opacity)
{
    if (Slot* slot = getSlot(name))
        slot->tint.a = toAlpha(opacity);
}

// Stores a constant speed in alpha per second: from 1 to 0 in 2 seconds is -0.5. The old fade is
// stopped before the checks, so a slot has at most one, and even a call that starts nothing ends
// the one under way. The check on `seconds` also keeps the division from a zero.
void QXSkeletonAnimation::slotFadeTo(std::string_view name, float seconds, std::uint8_t opacity)
{
    Slot* slot = getSlot(name);
    stopSlotFadeTo(slot);
    if (slot && seconds > 0.f && opacityOf(*slot) != opacity)
        fades_.push_back({slot, (toAlpha(opacity) - slot->tint.a) / seconds, toAlpha(opacity)});
}

// The slot keeps the alpha that the fade had reached.
void QXSkeletonAnimation::stopSlotFadeTo(const Slot* slot)
{
    std::erase_if(fades_, [slot](const SlotFade& fade) { return fade.slot == slot; });
}

void QXSkeletonAnimation::stepFades(float dt)
{
    // What is left after a fade's time is only the rounding of its steps.
    constexpr float kHair = 1e-5f;
    // The test does the stepping as well, which works because `erase_if` asks it once for each
    // fade. The sign of the speed tells on which side of the target the fade arrives, and setting
    // the target exactly removes any overshoot of a long frame.
    std::erase_if(fades_, [dt](const SlotFade& fade) {
        float& alpha = fade.slot->tint.a;
        alpha += fade.speed * dt;
        const bool arrived = fade.speed > 0.f ? alpha >= fade.target - kHair : alpha <= fade.target + kHair;
        if (arrived)
            alpha = fade.target;
        return arrived;
    });
}

// The empty placement makes the node follow the bone itself, where `bindNodeToSlotAttachment`
// passes that of a picture on the bone. An existing binding of the node is not replaced;
// `moveBoundNodes` applies them in order, so the later one wins.
bool QXSkeletonAnimation::bindNodeToBone(Node* node, std::string_view boneName, Vec2 offset, bool followRotation,
                                         float rotationOffset, bool followScale, float scaleFactor)
{
    const Bone* bone = getBone(boneName);
    if (bone)
        bindings_.push_back({node, bone, {}, offset, followRotation, rotationOffset, followScale, scaleFactor});
    return bone != nullptr;
}

bool QXSkeletonAnimation::bindNodeToSlotAttachment(Node* node, std::string_view slotName,
                                                   std::string_view attachmentName, bool followRotation,
                                                   bool followScale, Vec2 offset, float rotationOffset,
                                                   float scaleFactor)
{
    const Slot* slot = getSlot(slotName);
    const Attachment* attachment = slot ? chooseAttachment(*slot, attachmentName) : nullptr;
    if (!attachment || attachment->kind != Attachment::Kind::Region)
        return false;
    bindings_.push_back(
        {node, slot->bone, attachment->placement, offset, followRotation, rotationOffset, followScale, scaleFactor});
    return true;
}

// Takes out one binding per call, the oldest; a node bound twice goes on following the other.
void QXSkeletonAnimation::removeBindNode(const Node* node)
{
    const auto first = std::ranges::find_if(bindings_, [node](const Binding& b) { return b.node.get() == node; });
    if (first != bindings_.end())
        bindings_.erase(first);
}

void QXSkeletonAnimation::moveBoundNodes()
{
    // Must come first, because the loop below dereferences each node.
    std::erase_if(bindings_, [](const Binding& binding) { return !binding.node; });
    if (bindings_.empty())
        return;

    const Affine toWorld = getNodeToWorld();
    const float worldRotation = QXUtils::getNodeToWorldRotation(this);
    const Vec2 worldScale = QXUtils::getNodeToWorldScale(this);
    for (const Binding& binding : bindings_) {
        Node& node = *binding.node.get();
        const Node* parent = node.getParent();
        // The binding is kept, so the node follows again once it has a parent.
        if (!parent)
            continue;

        const Bone& bone = *binding.bone;
        // The placement goes through the bone into the skeleton's space, and only there is the
        // offset added, so the offset does not turn with the bone. The result then goes through
        // the world into the space of the node's parent.
        node.setPosition(parent->toLocal(toWorld.apply(bone.world.apply(binding.placement.at) + binding.offset)));
        if (binding.followsRotation) {
            // Bone angles count against the node's direction of rotation, hence the minus signs.
            // With an offset of 90, a bone at 30 and a placement at 15 this is 45; a skeleton node
            // turned by 10 under the world and a parent turned by 5 make it 50.
            const float clockwise = binding.rotationOffset - bone.worldAngle - binding.placement.angle;
            node.setRotation(clockwise + worldRotation - QXUtils::getNodeToWorldRotation(parent));
        }
        if (binding.followsScale) {
            const Vec2 parentScale = QXUtils::getNodeToWorldScale(parent);
            // A parent scaled to zero would divide by zero, so the node keeps its last scale.
            if (parentScale.x != 0.f && parentScale.y != 0.f)
                node.setScale(bone.worldScale * binding.placement.scale * worldScale / parentScale *
                              binding.scaleFactor);
        }
    }
}

// A name that is not found is noted but does not fail the call: the choice falls to what the slot
// shows now, then to what its setup names. The result is null only when these give nothing either.
const Attachment* QXSkeletonAnimation::chooseAttachment(const Slot& slot, std::string_view name) const
{
    if (!name.empty()) {
        if (const Attachment* named = getSkeleton().findAttachment(slot, name))
            return named;
        missing::note("attachment", name);
    }
    return slot.attachment ? slot.attachment : getSkeleton().findAttachment(slot, slot.data->shows);
}

void QXSkeletonAnimation::setSlotTexture(std::string_view slotName, std::string_view file, std::string_view formatName,
                                         bool flipY)
{
    const Ref<Texture> page = Atlas::loadPage(std::string(file));
    showInSlot(slotName, file, formatName, Rect({}, page ? page->getSize() : Size{}), flipY);
}

void QXSkeletonAnimation::setSlotTexture(std::string_view slotName, Texture* texture, bool flipY)
{
    // The null check is needed here as well as in the next overload, because the texture is asked
    // for its rectangle first.
    if (texture)
        setSlotTexture(slotName, texture, texture->getRect(), flipY);
    else
        clearSlotTexture(slotName);
}

void QXSkeletonAnimation::setSlotTexture(std::string_view slotName, Texture* texture, const Rect& part, bool flipY)
{
    if (!texture) {
        clearSlotTexture(slotName);
        return;
    }
    // `showInSlot` finds its page by name, so the texture is lent one for the length of that call.
    // The key is shared by all slots and must be free again afterwards.
    namedTextures::add(kSlotTextureKey, texture);
    showInSlot(slotName, kSlotTextureKey, kSlotTextureFormat, part, flipY);
    namedTextures::remove(kSlotTextureKey);
}

void QXSkeletonAnimation::showInSlot(std::string_view slotName, std::string_view file, std::string_view formatName,
                                     const Rect& part, bool flipY)
{
    Slot* slot = getSlot(slotName);
    if (!slot)
        return;

    // Copying the attachment keeps its place and size, and lets a mesh go on bending.
    const Attachment* setup = getSkeleton().findAttachment(*slot, slot->data->shows);
    // The setup attachment goes first, so a second texture is modelled on it and not on the first
    // replacement. When it is the current attachment that serves, it may be the very entry
    // overwritten below, which is why the replacement is built as a separate copy.
    const Attachment* model = setup ? setup : slot->attachment;
    const Ref<Texture> page = Atlas::loadPage(std::string(file));
    Attachment replacement = model && model->isPicture() ? *model : Attachment{.size = part.size()};
    replacement.name = kSlotRegionName;

    const auto atlas =
        Atlas::parse(oneRegionAtlas(file, formatName, part, flipY), {}, [&](const std::string&) { return page; });
    const AtlasRegion* region = atlas ? atlas->findRegion(kSlotRegionName) : nullptr;
    replacement.setRegion(region ? *region : AtlasRegion{});
    // The map owns the replacement and the slot holds just its address, so the entry must stay
    // until the slot has let go of it.
    slot->setAttachment(&(slotTextures_[slot] = std::move(replacement)));
}

void QXSkeletonAnimation::clearSlotTexture(std::string_view slotName)
{
    if (Slot* slot = getSlot(slotName)) {
        // The slot lets go before the entry is erased, or it would point at a destroyed
        // attachment. This clears whatever the slot shows, not just a replacement.
        slot->setAttachment(nullptr);
        slotTextures_.erase(slot);
    }
}

// Unlike `clearSlotTexture`, this acts only while the slot still shows its own replacement;
// another attachment set since then is left in place.
void QXSkeletonAnimation::disposeSlotAttachment(Slot* slot)
{
    const auto found = slotTextures_.find(slot);
    if (found != slotTextures_.end() && slot->attachment == &found->second) {
        slot->setAttachment(nullptr);
        slotTextures_.erase(found);
    }
}

bool QXSkeletonAnimation::setSlotAttachmentTexture(std::string_view slotName, std::string_view attachmentName,
                                                   const Image* image)
{
    const Slot* slot = getSlot(slotName);
    const Attachment* attachment = slot ? chooseAttachment(*slot, attachmentName) : nullptr;
    if (!attachment || !attachment->region.page)
        return false;

    // Writes into the atlas page itself, so anything else drawn from that part of the page changes
    // too. Fitting the image to the region keeps it off the neighbouring regions.
    Texture* page = attachment->region.page;
    const Rect& pixels = attachment->region.pixels;
    return page->update(static_cast<int>(pixels.x), static_cast<int>(pixels.y),
                        fitted(image, pixels.size(), page->isPremultiplied()));
}

bool QXSkeletonAnimation::setSlotAttachmentTexture(std::string_view slotName, std::string_view attachmentName,
                                                   std::string_view imagePath)
{
    const auto image = Image::load(imagePath);
    // An unreadable file returns false and leaves the page alone, whereas a null image passed to
    // the other overload clears the region.
    return image && setSlotAttachmentTexture(slotName, attachmentName, &*image);
}

} // namespace mirel
