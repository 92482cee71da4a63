// The tree and the animations. QXLayerJson2xOptions.cpp reads what each kind of node has of its own.

#include "framework/layout/QXLayerJson2x.h"

#include "framework/layout/LayoutValues.h"
#include "framework/util/Text.h"

namespace mirel {
namespace {

using layoutValues::parseJsonFilePath;

// Each kept child gets the next multiple of this as its local z: 10, 20, 30. The gaps leave nine
// values between neighbours for nodes that are added by hand.
constexpr int kZStep = 10;
// Compared with the length of the enclosing list, which already counts the outermost layout. A
// list of seven passes and one of eight does not, so a chain holds at most eight layouts, the
// outermost included.
constexpr std::size_t kDeepestNesting = 8;

// Several ctypes may share a kind, as both sprite types do. To support another ctype of a known
// kind, a row here is enough. A new kind also needs its case in readJsonNodeOptions, in
// createJsonNodeByType here or in the base class, and in parseJsonPreloadNode if it names files.
constexpr std::pair<std::string_view, JsonNodeType> kKinds[] = {
    {"SpriteObjectData", JsonNodeType::Sprite},
    {"NVSpriteObjectData", JsonNodeType::Sprite},
    {"ImageViewObjectData", JsonNodeType::ImageView},
    {"PanelObjectData", JsonNodeType::Layer},
    {"LayerObjectData", JsonNodeType::Layer},
    {"SingleNodeObjectData", JsonNodeType::Layer},
    {"NVSpineObjectData", JsonNodeType::Skeleton},
    {"ButtonObjectData", JsonNodeType::Button},
    {"TextObjectData", JsonNodeType::Label},
    {"TextBMFontObjectData", JsonNodeType::BitmapLabel},
    {"ListViewObjectData", JsonNodeType::ListView},
    {"ScrollViewObjectData", JsonNodeType::ScrollView},
    {"PageViewObjectData", JsonNodeType::PageView},
    {"ParticleObjectData", JsonNodeType::Particle},
    {"ProjectNodeObjectData", JsonNodeType::NestedLayout},
    {"GameMapObjectData", JsonNodeType::TileMap},
};

// The format wraps its payload in two objects of the same name. Building and preloading both enter
// through here, so they look at the same tree. The result is a reference and must not outlive the
// document.
const Json& contentOf(const Json& document)
{
    return document["Content"]["Content"];
}

} // namespace

QXLayerJson2x* QXLayerJson2x::create(std::string_view fileName)
{
    return makeWith<QXLayerJson2x>([&](QXLayerJson2x& layout) { return layout.initFromJsonFile(fileName); });
}

// The order matters: the base class goes first and can refuse the document, then the tree is
// built, and the timeline comes last because it is applied to nodes that must already exist.
bool QXLayerJson2x::initFromJson(const Json& document, std::string_view fileName)
{
    if (!QXLayerJson::initFromJson(document, fileName))
        return false;
    // Clones started before this call belong to the timeline that is about to be replaced.
    stopAllAnimation();

    const Json& root = contentOf(document)["ObjectData"];
    // A root of kind Layer is not made into a node of its own: its options are applied to this
    // layout. A root of another kind loses its own options, but its children are still read.
    if (getJsonNodeType(root) == JsonNodeType::Layer) {
        readJsonNodeOptionsLayer(root, this);
        setName(root["Name"].asString());
        readJsonNodeOptionsGeneral(root, this, JsonNodeType::Layer);
    }
    readChildren(root, *this);

    timeline_ = QXActionTimeline::createActionTimeline(contentOf(document));
    if (timeline_) {
        timeline_->setTag(QXActionTimeline::kTag);
        // Puts the layout in the state of frame 0 without playing, so that it looks right before
        // the first play call.
        timeline_->gotoFrame(this, 0);
    }
    return true;
}

// A missing or unlisted ctype gives None, for which readJsonNodeOptions makes no node.
JsonNodeType QXLayerJson2x::getJsonNodeType(const Json& item)
{
    const std::string type = item["ctype"].asString();
    for (const auto& [name, kind] : kKinds)
        if (name == type)
            return kind;
    return JsonNodeType::None;
}

// Paths are compared as written. If A holds B and B holds A again, the inner A is checked against
// the list [A, B], found there and refused.
bool QXLayerJson2x::mayNest(std::string_view file, std::span<const std::string> enclosingLayouts)
{
    return enclosingLayouts.size() < kDeepestNesting &&
           std::ranges::find(enclosingLayouts, file) == enclosingLayouts.end();
}

// The atlas is expected beside the skeleton under the same name: "hero.json" gives "hero.atlas".
// The preload list and the builder both use this, so they ask for the same file.
std::string QXLayerJson2x::atlasOf(std::string_view skeletonFile)
{
    return QXUtils::replace(skeletonFile, ".json", ".atlas");
}

// Handles the kinds that the 2.x format makes in its own way and leaves the rest to the base
// class. Particles and tile maps cannot exist without a file, so an empty path gives null and the
// item is skipped. A nested layout is made empty here and filled by readJsonNodeOptionsLayerJson.
Node* QXLayerJson2x::createJsonNodeByType(std::string_view name, JsonNodeType kind, std::string_view file1,
                                          std::string_view file2, bool horizontal)
{
    switch (kind) {
    case JsonNodeType::ImageView: return cascading(QXSpriteImageView::create());
    case JsonNodeType::Particle: return file1.empty() ? nullptr : cascading(ParticleSystem::create(file1));
    case JsonNodeType::NestedLayout: return cascading(make<QXLayerJson2x>());
    case JsonNodeType::TileMap: return file1.empty() ? nullptr : cascading(TileMap::create(file1));
    default: return QXLayerJson::createJsonNodeByType(name, kind, file1, file2, horizontal);
    }
}

// Builds one item with all below it. The node is not attached here: readChildren adds it to the
// parent once its whole subtree is ready. When the kind's reader gives null, the children are
// never looked at.
Node* QXLayerJson2x::createAndReadJsonNode(const Json& item)
{
    const JsonNodeType kind = getJsonNodeType(item);
    Node* node = readJsonNodeOptions(item, kind);
    if (!node)
        return nullptr;

    const std::string name = item["Name"].asString();
    node->setName(name);
    // Has to follow the kind's own options, because those may replace the node and because the
    // touch area set here is taken from the content size they gave.
    readJsonNodeOptionsGeneral(item, node, kind);
    addSubNode(name, node);

    readChildren(item, *node);
    // Aligning needs the entries, so it waits until the children are in.
    if (kind == JsonNodeType::ListView)
        alignListToTop(*node);
    readJsonNodeCompleted(name, node);
    return node;
}

// The first group of kinds gets a blank node to fill. The second makes its own, since a file or a
// direction must be known at creation. The blank is made inside a lambda so that the second group
// does not create one for nothing.
Node* QXLayerJson2x::readJsonNodeOptions(const Json& item, JsonNodeType kind)
{
    const std::string name = item["Name"].asString();
    const auto blank = [&] { return createJsonNodeByType(name, kind); };
    switch (kind) {
    case JsonNodeType::Layer: return readJsonNodeOptionsLayer(item, blank());
    case JsonNodeType::Sprite: return readJsonNodeOptionsSprite(item, blank());
    case JsonNodeType::ImageView: return readJsonNodeOptionsImageView(item, blank());
    case JsonNodeType::Button: return readJsonNodeOptionsButton(item, blank());
    case JsonNodeType::Label: return readJsonNodeOptionsLabel(item, blank());
    case JsonNodeType::BitmapLabel: return readJsonNodeOptionsBMFont(item, blank());
    case JsonNodeType::NestedLayout: return readJsonNodeOptionsLayerJson(item, blank());
    case JsonNodeType::Skeleton: return readJsonNodeOptionsSpine(item, name);
    case JsonNodeType::Particle: return readJsonNodeOptionsParticle(item, name);
    case JsonNodeType::TileMap: return readJsonNodeOptionsTMXTiledMap(item, name);
    case JsonNodeType::ScrollView:
    case JsonNodeType::ListView:
    case JsonNodeType::PageView: return readJsonNodeOptionsScrollLayer(item, name, kind);
    case JsonNodeType::None: break;
    }
    return nullptr;
}

// Recursion runs through createAndReadJsonNode, so a child comes back with its descendants already
// attached.
void QXLayerJson2x::readChildren(const Json& item, Node& parent)
{
    int z = 0;
    for (const Json& childItem : item["Children"]) {
        Node* child = createAndReadJsonNode(childItem);
        if (!child)
            continue;
        // The step is taken only for a child that is kept: of three items with the middle one
        // skipped, the others get 10 and 20.
        parent.addChild(child, z += kZStep);
        // Taken after all options are applied, so the saved state is the one the layout file
        // describes.
        if (QXBase* base = convertToQXBase(child))
            base->saveCurrentProperties();
        // The list's entries were read inside createAndReadJsonNode, so it can now take them over.
        // Passing its own clip flag back keeps the setting as it was.
        if (auto* list = dynamic_cast<QXScrollLayer*>(child))
            list->initWithSubNodes(list->isClipAreaEnabled());
    }
}

// The stored timeline is never run itself. Each play gets a clone, so several can run at once and
// a clone can be trimmed without harm to the next play. The clone is returned idle: the caller
// starts it and then picks the frames.
QXActionTimeline* QXLayerJson2x::cloneTimeline(std::string_view name, bool stopOthers)
{
    if (!timeline_) {
        if (!name.empty())
            noteMissing("animation", name);
        return nullptr;
    }
    if (stopOthers) {
        // This reaches only tagged actions that run on this layout. A clone that was given a
        // target runs on that target instead.
        stopAllAnimation();
        timeline_->stopAllNodeAction(this);
    }
    return timeline_->clone();
}

// Callers choose the frames after this returns, so the callback sees a clone that is attached but
// not yet playing and can still set it up.
void QXLayerJson2x::start(QXActionTimeline& clone, Node* target, const TimelineCallback& callback)
{
    clone.setAnimationTarget(target);
    (target ? target : this)->runAction(&clone, QXActionTimeline::kTag);
    if (callback)
        callback(&clone);
}

QXActionTimeline* QXLayerJson2x::playAllAnimation(bool stopOthers, bool loop, Node* target,
                                                  const TimelineCallback& callback)
{
    QXActionTimeline* clone = cloneTimeline({}, stopOthers);
    if (clone) {
        start(*clone, target, callback);
        clone->gotoFrameAndPlay(0, loop);
    }
    return clone;
}

QXActionTimeline* QXLayerJson2x::playAnimation(std::string_view name, bool stopOthers, bool loop, Node* target,
                                               const TimelineCallback& callback)
{
    if (name.empty())
        return playAllAnimation(stopOthers, loop, target);

    QXActionTimeline* clone = cloneTimeline(name, stopOthers);
    if (clone) {
        start(*clone, target, callback);
        clone->play(name, loop);
    }
    return clone;
}

QXActionTimeline* QXLayerJson2x::playAnimationOnly(std::string_view name, bool stopOthers, bool loop, Node* target,
                                                   const TimelineCallback& callback)
{
    return playAnimationFramesOnly(name, stopOthers, loop, target, callback, false);
}

QXActionTimeline* QXLayerJson2x::playAnimationFramesOnly(std::string_view name, bool stopOthers, bool loop,
                                                         Node* target, const TimelineCallback& callback)
{
    return playAnimationFramesOnly(name, stopOthers, loop, target, callback, true);
}

// Shared by playAnimationOnly, which passes false for trimFrames, and the shorter overload, which
// passes true. The other animations are removed from the clone alone, so the stored timeline keeps
// them all.
QXActionTimeline* QXLayerJson2x::playAnimationFramesOnly(std::string_view name, bool stopOthers, bool loop,
                                                         Node* target, const TimelineCallback& callback,
                                                         bool trimFrames)
{
    QXActionTimeline* clone = cloneTimeline(name, stopOthers);
    if (clone) {
        clone->removeOtherAnimationTimeline(name, trimFrames);
        start(*clone, target, callback);
        clone->play(name, loop);
    }
    return clone;
}

QXActionTimeline* QXLayerJson2x::playAnimationRelative(Node* target, std::string_view name, bool stopTargetActions,
                                                       bool loop, const TimelineCallback& callback)
{
    // Without a target there is nothing to be relative to, so the result is null. The layout's own
    // animations are left running.
    QXActionTimeline* clone = target ? cloneTimeline(name, false) : nullptr;
    if (!clone)
        return nullptr;

    // Comes after the clone is known to exist, so a layout with no timeline leaves the target's
    // actions alone, and before start, or the new clone would be stopped too.
    if (stopTargetActions)
        target->stopAllActions();
    if (!name.empty())
        clone->removeOtherAnimationTimeline(name, true);
    clone->setPositionFrameRelative(target);
    start(*clone, target, callback);
    if (name.empty())
        clone->gotoFrameAndPlay(0, loop);
    else
        clone->play(name, loop);
    return clone;
}

// Without a timeline the duration is 0, and only a request for a named animation is noted as
// missing.
float QXLayerJson2x::getAnimationDuration(std::string_view name) const
{
    if (!timeline_ && !name.empty())
        noteMissing("animation", name);
    return timeline_ ? timeline_->getAnimationDuration(name) : 0.f;
}

QXActionTimeline* QXLayerJson2x::startInnerAction()
{
    // Or each pass of a looping outer timeline would leave one more loop running here.
    stopAction(innerAction_);
    innerAction_ = cloneTimeline({}, false);
    runAction(innerAction_);
    return innerAction_;
}

// Pictures come from two places: the node tree, and the timeline, whose frames may swap in
// pictures that no node names.
void QXLayerJson2x::parseJsonPreloadRoot(PreloadJsonResourceInfo& info, const Json& document)
{
    parseJsonPreloadNode(contentOf(document)["ObjectData"], info);
    parseJsonPreloadNodeAnimations(contentOf(document)["Animation"]["Timelines"], info);
}

void QXLayerJson2x::parseJsonPreloadNode(const Json& item, PreloadJsonResourceInfo& info)
{
    const auto file = [&](std::string_view key) { return parseJsonFilePath(item[key]); };
    const JsonNodeType kind = getJsonNodeType(item);
    if ((kind == JsonNodeType::Sprite || kind == JsonNodeType::Skeleton) &&
        (item["EditorOnly"].asBool() || item["LayoutOnly"].asBool()))
        return;

    switch (kind) {
    case JsonNodeType::Layer:
    case JsonNodeType::Sprite:
    case JsonNodeType::ImageView: info.addImage(file("FileData")); break;
    case JsonNodeType::Button:
        for (const auto* key : {"NormalFileData", "PressedFileData", "DisabledFileData"})
            info.addImage(file(key));
        break;
    case JsonNodeType::Skeleton:
        if (const std::string skeleton = file("JsonFile"); !skeleton.empty())
            info.addSkeleton(skeleton, atlasOf(skeleton));
        break;
    // Assumes that the font's picture lies beside it under the same name: "num.fnt" gives
    // "num.png".
    case JsonNodeType::BitmapLabel: info.addImage(QXUtils::replace(file("LabelBMFontFile_CNB"), ".fnt", ".png")); break;
    case JsonNodeType::NestedLayout:
        // Only the path is recorded. The nested document is not opened here, so its own resources
        // have to be listed by a separate pass.
        if (const std::string layout = file("FileData"); !layout.empty())
            info.nestedLayouts.insert(layout);
        break;
    default: break;
    }
    for (const Json& child : item["Children"])
        parseJsonPreloadNode(child, info);
}

void QXLayerJson2x::parseJsonPreloadNodeAnimations(const Json& timelines, PreloadJsonResourceInfo& info)
{
    // Only tracks that animate "FileData" change a node's picture, so the frames of other tracks
    // are passed over.
    for (const Json& track : timelines)
        if (track["Property"].asString() == "FileData")
            for (const Json& frame : track["Frames"])
                info.addImage(parseJsonFilePath(frame["TextureFile"]));
}

} // namespace mirel
