#pragma once

#include "engine/render/NineSliceSprite.h"
#include "framework/nodes/QXSprite.h"

namespace mirel {

/// A sprite whose picture fills whatever content size it is given: scaled as a whole, or stretched between cap insets.
/// It always loads at once, and a missing file only leaves it blank.
class QXSpriteImageView : public QXSprite {
public:
    static QXSpriteImageView* create() { return make<QXSpriteImageView>(); }
    static QXSpriteImageView* create(std::string_view file, bool premultipliedAlpha = true)
    {
        return createAs<QXSpriteImageView>(file, premultipliedAlpha);
    }
    QXSpriteImageView() { initScale9Sprite(); }

    bool initWithFile(std::string_view file, bool premultipliedAlpha = true) override;
    bool initWithFile(std::string_view file, const Rect& rect, bool premultipliedAlpha = true) override;
    void loadLazySpriteTexture() override;

    bool isScale9Enabled() const { return scale9_; }
    void setScale9Enabled(bool enabled);
    Rect getCapInsets() const { return capInsets_; }
    void setCapInsets(const Rect& insets);
    /// While on, the first size given sticks, through later sizes and later pictures.
    void keepContentSize(bool keep) { keepsSize_ = keep; }
    void setContentSize(Size size) override;
    void setBlendFunc(Blend blend) override;

    /// What draws the picture, in the protected node.
    NineSliceSprite* getScale9Sprite() const { return picture_; }
    /// Replaces it with a blank one.
    void initScale9Sprite();
    /// Fits it to the content size.
    void refreshScale9Sprite();

    QXBase* clone(bool withTouch = false, bool cloneOthers = false) override;

protected:
    void loadPicture(bool async, bool premultipliedAlpha) override;
    virtual bool loadTextureAfter(std::string_view file);
    void drawGray(bool on) override;

private:
    bool hasKeptSize() const { return keepsSize_ && keptSize_ != Size{}; }

    Ref<NineSliceSprite> picture_;
    std::optional<Blend> chosenBlend_;
    Rect capInsets_;
    Size keptSize_;
    bool scale9_ = false;
    bool keepsSize_ = false;
};

} // namespace mirel
