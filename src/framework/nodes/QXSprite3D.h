#pragma once

#include "engine/model/ModelSprite.h"
#include "framework/nodes/DrawNode3D.h"
#include "framework/nodes/QXNode.h"

namespace mirel {

/// A touchable 3D model. A finger hits it when the camera's ray through that point meets the model's box.
class QXSprite3D : public QXNode<ModelSprite> {
public:
    /// Both give null when the model cannot be loaded. A null camera is the default one.
    static QXSprite3D* create(std::string_view modelFile, Camera* camera = nullptr);
    static QXSprite3D* create(std::string_view modelFile, std::string_view textureFile, Camera* camera = nullptr);
    virtual bool initWithFile(std::string_view modelFile, Camera* camera);

    const std::string& getModelFileName() const { return modelFile_; }
    const std::string& getModelTextureFileName() const { return textureFile_; }
    virtual Camera* getCamera3d() const { return getCamera(); }
    virtual void setCamera3d(Camera* camera) { setCamera(camera); }

    /// Plays `duration` seconds of the model's first animation, starting `from` seconds into it, `times` times; for
    /// ever when that is below 1. Gives the running action, or null when there is no such animation.
    virtual Action* playAnimation(float from, float duration, int times, bool stopOthers);
    /// An empty file is the model's own, and an empty name its first animation.
    virtual Action* playAnimation(std::string_view file, std::string_view name, float from, float duration, int times,
                                  bool stopOthers);

    /// In the model's space: around its visible meshes, unless a custom one is set.
    Box3 getTouchAABB() const { return customBox_ ? *customBox_ : getModelBox(); }
    void setCustomizeTouchAABB(const Box3& box) { customBox_ = box; }
    void cancelCustomizeTouchAABB() { customBox_.reset(); }
    bool containsTouchLocation(const Touch& touch) override;

    /// Shows the touch box in green.
    void setDebugDrawEnabled(bool enabled);
    bool isDebugDrawEnabled() const { return debugLines_ != nullptr; }
    void update(float dt) override;

    Size getContentScaleSize() override { return getBoundingBox().size(); }
    Rect getContentRectInWorld() override;
    Rect getContentRectInNode() override { return getWorldToNode().apply(getContentRectInWorld()); }

    /// The clone uses the default camera.
    QXBase* clone(bool withTouch = false, bool cloneOthers = false) override;
    QXInstanceType getQXInstanceType() const final { return QXInstanceType::Sprite3D; }

    // A model keeps the pictures that it came with.

    void loadSpriteTexture(bool /*async*/) override {}
    void unloadSpriteTexture() override {}
    void loadSpriteTextureAddSuffix(std::string_view /*suffix*/, std::string_view /*extra*/, bool /*async*/) override {}
    void loadSpriteTextureRemoveSuffix(std::string_view /*suffix*/, bool /*async*/) override {}

private:
    std::string modelFile_;
    std::string textureFile_;
    std::optional<Box3> customBox_;
    Ref<DrawNode3D> debugLines_;
};

} // namespace mirel
