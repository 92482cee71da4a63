#pragma once

#include "engine/model/Camera.h"
#include "engine/model/ModelData.h"
#include "engine/render/Paint.h"
#include "engine/scene/Node.h"

namespace mirel {

/// A node that shows a small 3D model, unlit, with the model's origin at its own.
///
/// There is no depth buffer: the triangles are posed and projected here and drawn from back to front, so the model
/// takes its place among flat nodes like any other. Triangles that pierce one another overlap whole.
class ModelSprite : public Node, public Painted {
public:
    /// Null when the file is missing or damaged.
    static ModelSprite* create(std::string_view file);
    bool initWithModel(std::string_view file);

    /// Covers every mesh with the picture, in place of its own. False, and no change, when it cannot be loaded.
    bool setTexture(std::string_view file);

    /// Null stands for the default camera.
    Camera* getCamera() const { return camera_; }
    void setCamera(Camera* camera) { camera_ = camera; }
    Ref<Camera> getCameraInUse() const { return camera_ ? camera_ : Camera::getDefault(); }

    int getMeshCount() const { return static_cast<int>(looks_.size()); }
    void setMeshVisible(int mesh, bool visible);
    /// Around the visible meshes as they are posed now, in the model's space.
    Box3 getModelBox() const;
    /// That box seen straight from the front, in the parent's space.
    Rect getBoundingBox() const override;

    /// Shows the animation at `time` seconds. It may be of another model, whose joints have the same names.
    void pose(const ModelAnimation& animation, float time);

    void draw(Renderer& renderer, const Affine& toTarget) override;

private:
    struct MeshLook {
        Ref<Texture> texture;
        bool visible = true;
    };

    std::vector<glm::mat4> placeJoints() const;

    std::vector<ModelJoint> joints_;
    std::vector<ModelMesh> meshes_;
    std::vector<MeshLook> looks_;
    Ref<Camera> camera_;
};

/// An action for a ModelSprite: plays `seconds` of the file's animation, starting `from` seconds into it. An empty name
/// is the file's first animation. Null when there is no such animation.
Action* animateModel(std::string_view file, std::string_view name, float from, float seconds);

} // namespace mirel
