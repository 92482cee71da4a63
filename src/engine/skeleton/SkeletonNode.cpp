#include "engine/skeleton/SkeletonNode.h"

#include "engine/core/Missing.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace mirel {
namespace {

/// In pixels for each of the skeleton's units: below it, the pages are drawn from their halves.
constexpr float kSmallScale = 0.45f;

template <class T> T* noteIfMissing(T* found, std::string_view kind, std::string_view name)
{
    if (!found && !name.empty())
        missing::note(kind, name);
    return found;
}

/// Where the region lies on its page, or on a smaller copy of that.
Rect texelsOn(const Texture& texture, const AtlasRegion& region)
{
    const Vec2 ratio = texture.getSize().toVec2() / region.page->getSize().toVec2();
    const Rect texels = region.getTexels();
    return {texels.x * ratio.x, texels.y * ratio.y, texels.width * ratio.x, texels.height * ratio.y};
}

/// Whether a skeleton in the tree under the node, other than the one left out, shows the page.
bool showsPage(const Node& node, const Texture* page, const SkeletonNode* leftOut)
{
    if (const auto* skeleton = dynamic_cast<const SkeletonNode*>(&node); skeleton && skeleton != leftOut) {
        const auto& slots = skeleton->getSkeleton().getSlots();
        if (std::ranges::any_of(
                slots, [page](const Slot& slot) { return slot.attachment && slot.attachment->region.page == page; }))
            return true;
    }
    return std::ranges::any_of(node.getChildren(),
                               [&](const Ref<Node>& child) { return showsPage(*child, page, leftOut); });
}

} // namespace

const Animation* SkeletonNode::getAnimation(std::string_view name) const
{
    return noteIfMissing(findAnimation(name), "animation", name);
}

const Bone* SkeletonNode::getBone(std::string_view name) const
{
    return noteIfMissing(findBone(name), "bone", name);
}

Slot* SkeletonNode::getSlot(std::string_view name)
{
    return noteIfMissing(findSlot(name), "slot", name);
}

bool SkeletonNode::setSkin(std::string_view name)
{
    const Skin* skin = noteIfMissing(getSkeletonData().findSkin(name), "skin", name);
    if (!skin && !name.empty())
        return false;
    skeleton_.setSkin(skin);
    return true;
}

void SkeletonNode::setToSetupPose()
{
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

std::vector<Vec2> SkeletonNode::getBoundingPolygon(std::string_view slotName)
{
    std::vector<Vec2> corners;
    if (const Slot* slot = getSlot(slotName); slot && slot->attachment && !slot->attachment->isPicture())
        skeleton_.computePoints(*slot, corners);
    return corners;
}

bool SkeletonNode::isInBoundingPolygon(std::string_view slotName, Vec2 local)
{
    // A ray from inside crosses the outline an odd number of times.
    const std::vector<Vec2> corners = getBoundingPolygon(slotName);
    bool inside = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % corners.size()];
        if ((a.y > local.y) != (b.y > local.y) && local.x < glm::mix(a.x, b.x, (local.y - a.y) / (b.y - a.y)))
            inside = !inside;
    }
    return inside;
}

void SkeletonNode::setCompleteListener(std::function<void(int)> listener)
{
    player_.listeners.complete = std::move(listener);
}

void SkeletonNode::setEventListener(std::function<void(int, const AnimationEvent&)> listener)
{
    player_.listeners.event = std::move(listener);
}

void SkeletonNode::unloadUnseenPages() const
{
    // A layout may pose a placeholder on a file that it also shows, and that page would be read again at once.
    const Node* root = this;
    while (const Node* parent = root->getParent())
        root = parent;
    std::vector<Texture*> pages;
    for (const Slot& slot : skeleton_.getSlots()) {
        if (Texture* page = slot.attachment ? slot.attachment->region.page.get() : nullptr;
            page && std::ranges::find(pages, page) == pages.end())
            pages.push_back(page);
    }
    for (Texture* page : pages) {
        if (!showsPage(*root, page, this))
            page->unloadIfUnseen();
    }
}

void SkeletonNode::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonNode::update(float dt)
{
    const Ref<Node> self = this;
    player_.update(dt * timeScale_);
}

Rgba SkeletonNode::getVertexColor(const Slot& slot) const
{
    const Texture* page = slot.attachment->region.page;
    const Rgba own = vertexColorOf(*this, page);
    Tint tint = glm::clamp(slot.tint, 0.f, 1.f);
    if (page->isPremultiplied()) {
        // Light that covers nothing is added by the ordinary blend, so an additive slot costs no draw call of its own.
        tint *= Tint{tint.a, tint.a, tint.a, slot.data->additive ? 0.f : 1.f};
    }
    tint *= Tint{own.r, own.g, own.b, own.a};
    return {toChannel(tint.r), toChannel(tint.g), toChannel(tint.b), toChannel(tint.a)};
}

void SkeletonNode::draw(Renderer& renderer, const Affine& toTarget)
{
    // An animation started after this frame's update must not let the pose before it show.
    if (player_.isPoseStale())
        player_.pose();

    const float scale = std::max(glm::length(toTarget.xAxis), glm::length(toTarget.yAxis));
    const bool isSmall = scale * renderer.getPixelsPerUnit() < kSmallScale;
    for (const Slot& slot : skeleton_.getSlots()) {
        const Attachment* attachment = slot.attachment;
        if (!attachment || !attachment->region.page)
            continue;
        const Rgba color = getVertexColor(slot);
        if (color == Rgba{})
            continue;

        const AtlasRegion& region = attachment->region;
        Paint paint = getPaint(*this, isSmall ? region.page->getHalved() : region.page.get());
        if (!region.page->isPremultiplied())
            paint.blend = kStraightBlend;

        if (attachment->kind == Attachment::Kind::Region) {
            renderer.drawRect(paint, attachment->getArea(), texelsOn(*paint.texture, region), color,
                              toTarget * slot.bone->world * attachment->placement.toAffine());
            continue;
        }
        skeleton_.computePoints(slot, points_);
        vertices_.clear();
        for (std::size_t i = 0; i < points_.size(); ++i)
            vertices_.push_back({points_[i], region.toPageUv(attachment->uvs[i]), color});
        renderer.drawTriangles(paint, vertices_, attachment->triangles, toTarget);
    }
}

} // namespace mirel
