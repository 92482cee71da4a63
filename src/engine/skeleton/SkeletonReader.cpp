/*
 * Turns the JSON text of a skeleton into a SkeletonData, resolving bone, slot and region names on
 * the way. `load` fetches the text and hands it to `parse`, which lets a SkeletonReader fill a new
 * object in one pass. Bone and slot names are looked up in what has been read so far, so bones
 * must come before slots, and both before skins and animations. A failed lookup records a problem
 * and reading goes on; `parse` then drops the whole object, so half-read data never reaches the
 * caller.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

#include <fmt/format.h>

#include <limits>

namespace mirel {
namespace {

Vec2 readPair(const Json& json, float fallback = 0.f, std::size_t first = 0)
{
    return {json[first].asFloat(fallback), json[first + 1].asFloat(fallback)};
}

// With 1 as the fallback, an absent tint changes no colour, and one of three numbers keeps its
// full alpha.
Tint readTint(const Json& json, std::size_t first = 0)
{
    return {readPair(json, 1.f, first), readPair(json, 1.f, first + 2)};
}

KeyCurve readCurve(const Json& json)
{
    // The four numbers are the curve's two control points; those left out fall back to (0, 0) and
    // (1, 1).
    if (json.isArray())
        return {KeyCurve::Kind::Bezier, readPair(json), readPair(json, 1.f, 2)};
    return {json.asString() == "step" ? KeyCurve::Kind::Step : KeyCurve::Kind::Straight};
}

/// Fills a SkeletonData from its file. It reads on after a fault, and keeps the first for the caller.
class SkeletonReader final {
public:
    SkeletonReader(SkeletonData& data, const Atlas& atlas, float scale) : data_(data), atlas_(atlas), scale_(scale) {}

    /// Empty when all went well.
    std::string read(const Json& json)
    {
        for (const Json& bone : json["bones"])
            readBone(bone);
        if (data_.bones.empty())
            fail("there are no bones");
        for (const Json& slot : json["slots"])
            readSlot(slot);
        for (const Json& skin : json["skins"])
            readSkin(skin);
        // A second animation of the same name is still read, and its faults count, but `emplace`
        // keeps the first.
        for (const Json& animation : json["animations"])
            data_.animations.emplace(animation.getName(), readAnimation(animation));
        return problem_;
    }

private:
    void fail(std::string_view what, std::string_view name = {})
    {
        // Later faults may be mere echoes: a misspelt bone also fails the slots and keys that name
        // it.
        if (problem_.empty())
            problem_ = name.empty() ? std::string(what) : fmt::format("{} \"{}\"", what, name);
    }

    std::size_t boneNamed(std::string_view name)
    {
        const auto index = data_.findBone(name);
        if (!index)
            fail("unknown bone", name);
        // Index 0 only lets the reading go on; with a problem recorded, no data is given out.
        return index.value_or(0);
    }

    std::size_t slotNamed(std::string_view name)
    {
        const auto index = data_.findSlot(name);
        if (!index)
            fail("unknown slot", name);
        return index.value_or(0);
    }

    Vec2 readPoint(const Json& json, std::size_t first = 0) const { return readPair(json, 0.f, first) * scale_; }

    Placement readPlacement(const Json& json) const
    {
        // Only the position is a length. The angle and the scale factors are the same whatever
        // `scale_` is.
        return {readPoint(json["at"]), json["angle"].asFloat(), readPair(json["scale"], 1.f)};
    }

    void readBone(const Json& json)
    {
        BoneData bone{json["name"].asString(), std::nullopt, readPlacement(json)};
        // Looked up before the bone itself is added, so a parent that first appears later in the
        // file is unknown. This keeps a parent's index below its child's.
        if (json["parent"].isString())
            bone.parent = boneNamed(json["parent"].asString());
        data_.bones.push_back(std::move(bone));
    }

    void readSlot(const Json& json)
    {
        // The list's size before the push is the new slot's own index, the one that skins use as
        // their key.
        data_.slots.push_back({json["name"].asString(), data_.slots.size(), boneNamed(json["bone"].asString()),
                               json["shows"].asString(), readTint(json["tint"]), json["additive"].asBool()});
    }

    void readSkin(const Json& json)
    {
        // A skin that occurs twice is merged into one. Within a slot, the first attachment of a
        // name is kept.
        Skin& skin = data_.skins[json.getName()];
        for (const Json& slot : json)
            for (const Json& attachment : slot)
                skin[slotNamed(slot.getName())].emplace(attachment.getName(), readAttachment(attachment));
    }

    Attachment readAttachment(const Json& json)
    {
        Attachment attachment{json.getName(), readKind(json)};
        readPoints(json["points"], attachment);
        if (!attachment.isPicture())
            return attachment;

        // The region goes by the attachment's own name unless the file gives another.
        const std::string regionName = json["region"].asString(attachment.name);
        const AtlasRegion* region = atlas_.findRegion(regionName);
        if (!region) {
            fail("the atlas lacks the region", regionName);
            return attachment;
        }
        if (attachment.kind == Attachment::Kind::Region) {
            // Without a size in the file, the region's original one is scaled: 200 by 100 at a
            // scale of 0.5 becomes 100 by 50.
            const Vec2 size = json.has("size") ? readPoint(json["size"]) : region->original.toVec2() * scale_;
            attachment.size = {size.x, size.y};
            attachment.placement = readPlacement(json);
        } else {
            readMesh(json, attachment);
        }
        attachment.setRegion(*region);
        return attachment;
    }

    Attachment::Kind readKind(const Json& json)
    {
        const std::string kind = json["kind"].asString("region");
        if (kind == "mesh")
            return Attachment::Kind::Mesh;
        if (kind == "weightedMesh")
            return Attachment::Kind::WeightedMesh;
        if (kind == "polygon")
            return Attachment::Kind::Polygon;
        if (kind != "region")
            fail("unknown kind of attachment", kind);
        return Attachment::Kind::Region;
    }

    void readPoints(const Json& json, Attachment& attachment)
    {
        for (const Json& point : json) {
            if (attachment.kind != Attachment::Kind::WeightedMesh) {
                attachment.points.push_back(readPoint(point));
                continue;
            }
            // Each weight is a bone's name, x, y and the weight itself, so the position starts at
            // element 1. A point has one entry for each bone that it lists.
            auto& weights = attachment.weights.emplace_back();
            for (const Json& weight : point)
                weights.push_back({boneNamed(weight[0].asString()), readPoint(weight, 1), weight[3].asFloat()});
        }
    }

    void readMesh(const Json& json, Attachment& mesh)
    {
        // Counted in the JSON, because a weighted mesh fills `weights` and leaves `points` empty.
        const std::size_t count = json["points"].size();
        for (const Json& uv : json["uvs"])
            mesh.uvs.push_back(readPair(uv));
        // Triangles keep their corners in 16 bits. With at most 65535 points the highest index is
        // 65534, which fits.
        if (mesh.uvs.size() != count || count > std::numeric_limits<std::uint16_t>::max())
            fail("wrong number of points or uvs in", mesh.name);

        for (const Json& triangle : json["triangles"]) {
            for (std::size_t corner = 0; corner < 3; ++corner) {
                // A missing corner reads as -1 and fails the check. The cast below then wraps it,
                // but the mesh is dropped with everything else.
                const int index = triangle[corner].asInt(-1);
                if (index < 0 || std::cmp_greater_equal(index, count))
                    fail("a triangle's corner is no point of", mesh.name);
                mesh.triangles.push_back(static_cast<std::uint16_t>(index));
            }
        }
    }

    /// `width` is how many numbers a value takes.
    template <class T, class Read> static Channel<T> readChannel(const Json& json, std::size_t width, Read readValue)
    {
        Channel<T> channel;
        // The curve comes right after the value: a width of 2 means time, x, y, curve, so the
        // curve is element 3.
        for (const Json& key : json)
            channel.keys.push_back({key[0].asFloat(), readValue(key), readCurve(key[1 + width])});
        // The sort is stable, so keys with equal times stay in the order of the file.
        std::ranges::stable_sort(channel.keys, {}, &Channel<T>::Key::time);
        return channel;
    }

    Animation::BoneKeys readBoneKeys(const Json& json)
    {
        return {boneNamed(json.getName()),
                readChannel<Vec2>(json["move"], 2, [this](const Json& key) { return readPoint(key, 1); }),
                readChannel<float>(json["turn"], 1, [](const Json& key) { return key[1].asFloat(); }),
                readChannel<Vec2>(json["scale"], 2, [](const Json& key) { return readPair(key, 1.f, 1); })};
    }

    Animation::SlotKeys readSlotKeys(const Json& json)
    {
        Animation::SlotKeys keys{slotNamed(json.getName()),
                                 readChannel<Tint>(json["tint"], 4, [](const Json& key) { return readTint(key, 1); })};
        // A name cannot be blended into the next, so these keys carry no curve.
        for (const Json& key : json["shows"])
            keys.shows.push_back({key[0].asFloat(), key[1].asString()});
        std::ranges::stable_sort(keys.shows, {}, &Animation::SlotKeys::Show::time);
        return keys;
    }

    Animation readAnimation(const Json& json)
    {
        Animation animation{json.getName()};
        for (const Json& bone : json["bones"])
            animation.bones.push_back(readBoneKeys(bone));
        for (const Json& slot : json["slots"])
            animation.slots.push_back(readSlotKeys(slot));
        for (const Json& event : json["events"]) {
            // An event without a text stays distinct from one whose text is empty.
            const Json& text = event["text"];
            animation.events.push_back({event["time"].asFloat(), event["name"].asString(),
                                        text.isString() ? std::optional(text.asString()) : std::nullopt});
        }
        std::ranges::stable_sort(animation.events, {}, &AnimationEvent::time);
        // A duration in the file wins even if it is shorter than the last key, and a negative one
        // becomes 0. The events must be sorted by now, as `lastKeyTime` relies on it.
        animation.duration = std::max(0.f, json["duration"].asFloat(lastKeyTime(animation)));
        return animation;
    }

    static float lastKeyTime(const Animation& animation)
    {
        // Each list is sorted by time, so its last key is its latest. An empty list counts as 0.
        const auto last = [](const auto& keys) { return keys.empty() ? 0.f : keys.back().time; };
        float time = last(animation.events);
        for (const auto& bone : animation.bones)
            time = std::max({time, last(bone.move.keys), last(bone.turn.keys), last(bone.scale.keys)});
        for (const auto& slot : animation.slots)
            time = std::max({time, last(slot.tint.keys), last(slot.shows)});
        return time;
    }

    SkeletonData& data_;
    const Atlas& atlas_;
    float scale_;
    std::string problem_;
};

} // namespace

Ref<SkeletonData> SkeletonData::parse(std::string_view json, const Atlas& atlas, float scale, std::string& problem)
{
    const Json document = Json::parse(json);
    const auto data = Ref<SkeletonData>::construct();
    // The reader fills `data` in place. Its empty answer means success, and also clears whatever
    // `problem` held before.
    problem = document ? SkeletonReader(*data, atlas, scale).read(document) : "the text is not JSON";
    return problem.empty() ? data : nullptr;
}

Ref<SkeletonData> SkeletonData::load(std::string_view file, const Atlas& atlas, float scale, std::string& problem)
{
    if (const auto text = files::read(file))
        return parse(*text, atlas, scale, problem);
    problem = "the file cannot be read";
    return nullptr;
}

} // namespace mirel
