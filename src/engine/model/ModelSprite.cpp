/*
 * Poses a model on the processor and draws it as triangles sorted from far to near. Loading splits
 * the model into joints, which `pose` changes, meshes, which stay as read, and one look for each
 * mesh. For drawing and for measuring, the joints are first placed in the model's space and the
 * points then follow their bindings. animateModel reads an animation from a file of its own choice
 * and applies it to the ModelSprite that runs the action.
 */
#include "engine/model/ModelSprite.h"

#include "engine/actions/Actions.h"
#include "engine/core/Missing.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace mirel {
namespace {

struct Face {
    std::array<Vertex, 3> corners;
    Texture* texture = nullptr;
    // The sum of the corners' depths. It serves only for sorting, so it need not be divided by
    // three.
    float depth = 0.f;
};

// Each point is the weighted sum of the places its joints carry it to: meshToJoint brings it into
// a joint's space, and the joint's matrix brings it to where that joint now stands.
std::vector<Vec3> posePoints(const ModelMesh& mesh, const std::vector<glm::mat4>& jointsToModel)
{
    std::vector<glm::mat4> toModel;
    for (const ModelMesh::Binding& binding : mesh.bindings)
        toModel.push_back(jointsToModel[binding.joint] * binding.meshToJoint);

    std::vector<Vec3> posed;
    posed.reserve(mesh.points.size());
    for (const ModelMesh::Point& point : mesh.points) {
        Vec3& sum = posed.emplace_back(0.f);
        for (int i = 0; i < 4; ++i) {
            if (point.weights[i] != 0.f)
                sum += point.weights[i] * transformPoint(toModel[point.bound[i]], point.position);
        }
    }
    return posed;
}

// The colour is multiplied by its own alpha as well as by the tint: red 1 with alpha 0.5 and a
// tint of 200 makes 100. Alpha passes a share of 1, so that it is not applied twice.
Rgba tinted(glm::vec4 color, Rgba tint)
{
    const auto channel = [&](float share, float full) { return toChannel(share * color.a * full); };
    return {channel(color.r, tint.r), channel(color.g, tint.g), channel(color.b, tint.b), channel(1.f, tint.a)};
}

} // namespace

ModelSprite* ModelSprite::create(std::string_view file)
{
    return makeWith<ModelSprite>([&](ModelSprite& sprite) { return sprite.initWithModel(file); });
}

bool ModelSprite::initWithModel(std::string_view file)
{
    auto model = ModelData::load(file);
    // Leaving before anything is assigned keeps the sprite's present model when a load fails.
    if (!model)
        return false;
    std::vector<Ref<Texture>> pictures;
    for (const Image& image : model->images)
        pictures.push_back(Texture::create(image));

    joints_ = std::move(model->joints);
    meshes_ = std::move(model->meshes);
    // Looks and meshes share their numbering, so the two lists must always be replaced together.
    looks_.clear();
    for (const ModelMesh& mesh : meshes_)
        looks_.push_back({mesh.image < 0 ? nullptr : pictures[mesh.image]});
    return true;
}

bool ModelSprite::setTexture(std::string_view file)
{
    Texture* texture = textures().load(file);
    if (!texture)
        return false;
    // One picture replaces those of all the meshes, including meshes that had none.
    for (MeshLook& look : looks_)
        look.texture = texture;
    return true;
}

void ModelSprite::setMeshVisible(int mesh, bool visible)
{
    if (mesh >= 0 && mesh < getMeshCount())
        looks_[mesh].visible = visible;
}

Box3 ModelSprite::getModelBox() const
{
    const auto jointsToModel = placeJoints();
    Box3 box;
    for (std::size_t i = 0; i < meshes_.size(); ++i) {
        if (!looks_[i].visible)
            continue;
        for (const Vec3 point : posePoints(meshes_[i], jointsToModel))
            box.merge(point);
    }
    return box;
}

Rect ModelSprite::getBoundingBox() const
{
    const Box3 box = getModelBox();
    // With every mesh hidden the box stays empty, and a zero rectangle is used in its place.
    return getNodeToParent().apply(box.isEmpty() ? Rect{} : Rect::between(box.low, box.high));
}

// Changes only the joints that the animation moves; the others keep what an earlier pose gave
// them.
void ModelSprite::pose(const ModelAnimation& animation, float time)
{
    for (const ModelAnimation::Channel& channel : animation.channels) {
        // Names may be empty or shared, so the joint of the same number has the first claim.
        const bool sameNumber = channel.joint < std::ssize(joints_) && joints_[channel.joint].name == channel.jointName;
        const auto joint = sameNumber ? joints_.begin() + channel.joint
                                      : std::ranges::find(joints_, channel.jointName, &ModelJoint::name);
        // A channel for a joint that this model lacks is passed over.
        if (joint != joints_.end())
            channel.pose(*joint, time);
    }
}

std::vector<glm::mat4> ModelSprite::placeJoints() const
{
    std::vector<glm::mat4> toModel;
    for (const ModelJoint& joint : joints_) {
        // Scale comes first, then rotation, then position. The form a joint does not use is left
        // at identity, so one product serves both.
        const glm::mat4 toParent =
            glm::scale(glm::translate(joint.fixed, joint.position) * glm::mat4_cast(joint.rotation), joint.scale);
        // Parents come before their children in the list, so the parent's matrix is already there.
        toModel.push_back(joint.parent < 0 ? toParent : toModel[joint.parent] * toParent);
    }
    return toModel;
}

void ModelSprite::draw(Renderer& renderer, const Affine& toTarget)
{
    const Ref<Camera> camera = getCameraInUse();
    if (!camera)
        return;
    const auto jointsToModel = placeJoints();
    const glm::mat4 toSpace = lift(toTarget);
    const Rgba tint = vertexColorOf(*this);

    std::vector<Face> faces;
    for (std::size_t m = 0; m < meshes_.size(); ++m) {
        if (!looks_[m].visible)
            continue;
        const ModelMesh& mesh = meshes_[m];
        std::vector<std::optional<Vec3>> shown;
        for (const Vec3 point : posePoints(mesh, jointsToModel))
            shown.push_back(camera->project(transformPoint(toSpace, point)));

        for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
            const auto triangle = std::span(mesh.indices).subspan(first, 3);
            // A triangle with even one corner outside the camera's depths is left out whole;
            // nothing is cut at the near plane.
            if (!std::ranges::all_of(triangle, [&](std::uint32_t i) { return shown[i].has_value(); }))
                continue;
            Face& face = faces.emplace_back();
            face.texture = looks_[m].texture;
            for (std::size_t corner = 0; corner < 3; ++corner) {
                const std::uint32_t i = triangle[corner];
                face.corners[corner] = {*shown[i], mesh.points[i].uv, tinted(mesh.points[i].color, tint)};
                face.depth += shown[i]->z;
            }
        }
    }

    constexpr std::array<std::uint16_t, 3> kOneTriangle{0, 1, 2};
    // Farthest first, so that nearer triangles cover those behind them, across all meshes. The
    // stable sort keeps triangles of equal depth in the model's order.
    std::ranges::stable_sort(faces, std::greater{}, &Face::depth);
    for (const Face& face : faces)
        renderer.drawTriangles(getPaint(*this, face.texture), face.corners, kOneTriangle);
}

Action* animateModel(std::string_view file, std::string_view name, float from, float seconds)
{
    auto model = ModelData::load(file);
    if (!model)
        return nullptr;
    auto& all = model->animations;
    // An empty name takes the first animation. In a file without any, that is also the end, so the
    // test below covers both cases.
    const auto found = name.empty() ? all.begin() : std::ranges::find(all, name, &ModelAnimation::name);
    if (found == all.end()) {
        missing::note("animation", name.empty() ? file : name);
        return nullptr;
    }
    // The animation is moved into the action because the model ends with this function. From 2
    // over 3 seconds, a progress of 0.5 poses the sprite at 3.5; a node of another kind is left
    // alone.
    return tween(seconds, [animation = std::move(*found), from, seconds](Node& node, float progress) {
        if (auto* sprite = dynamic_cast<ModelSprite*>(&node))
            sprite->pose(animation, from + progress * seconds);
    });
}

} // namespace mirel
