#pragma once

#include "engine/render/Sprite.h"
#include "framework/nodes/QXNode.h"

namespace mirel {

/// A touchable picture that knows its file, so that it can load it late, drop it, or swap it for a sister file.
/// Colour and opacity cascade.
class QXSprite : public QXNode<Sprite> {
public:
    /// Stands in while the real picture is not loaded.
    static constexpr std::string_view kPlaceholderFile = "base/none.png";

    static QXSprite* create() { return make<QXSprite>(); }
    /// Null when the file cannot be loaded.
    static QXSprite* create(std::string_view file, bool premultipliedAlpha = true)
    {
        return createAs<QXSprite>(file, premultipliedAlpha);
    }
    /// The same for any kind of sprite.
    template <class T> static T* createAs(std::string_view file, bool premultipliedAlpha = true)
    {
        return makeWith<T>([&](T& sprite) { return sprite.initWithFile(file, premultipliedAlpha); });
    }
    static QXSprite* spriteWithFile(std::string_view file) { return create(file); }
    /// Shows the placeholder until `loadSpriteTexture`.
    static QXSprite* spriteWithoutLoad(std::string_view file);
    static QXSprite* createWithTexture(Texture* texture, std::string_view name = {});
    static QXSprite* createWithSpriteFrame(const SpriteFrame* frame);
    static QXSprite* createWithSpriteFrameName(std::string_view name);
    /// Empty; the names that it is given later are those of frames.
    static QXSprite* createWithSpriteFrame();
    QXSprite() { setCascadeEnabled(true); }

    bool initWithFile(std::string_view file, bool premultipliedAlpha = true) override;
    bool initWithFile(std::string_view file, const Rect& rect, bool premultipliedAlpha = true) override;
    bool initWithSpriteFrame(const SpriteFrame* frame) override;
    bool initWithSpriteFrameName(std::string_view name);

    const std::string& getSpriteFileName() const { return fileName_; }
    void setSpriteFileName(std::string_view name) { fileName_ = name; }
    /// Already true while a load is under way in the background.
    bool isSpriteLoaded() const { return loaded_; }

    /// Loads the sprite's own file, unless it is loaded.
    void loadSpriteTexture(bool async) override;
    /// Shows another file. One that cannot be loaded leaves the picture as it is.
    virtual void loadSpriteTexture(std::string_view file, bool async = false, bool premultipliedAlpha = true);
    /// Keeps a literal from being taken for the flag.
    void loadSpriteTexture(const char* file) { loadSpriteTexture(std::string_view(file)); }
    void loadSpriteTextureAddSuffix(std::string_view suffix, std::string_view extra, bool async = false) override;
    void loadSpriteTextureRemoveSuffix(std::string_view suffix, bool async = false) override;
    void unloadSpriteTexture() override;
    /// Shows the placeholder.
    virtual void loadLazySpriteTexture();

    Size getContentScaleSize() override { return getContentSize() * getScale(); }
    Rect getContentRectInNode() override { return {Vec2{}, getContentSize()}; }
    Rect getContentRectInWorld() override { return getNodeToWorld().apply(getContentRectInNode()); }

    /// Also swaps to the disabled picture and back, where there is one.
    void setEnabled(bool enabled, bool recursive = false) override;
    QXBase* clone(bool withTouch = false, bool cloneOthers = false) override;
    QXInstanceType getQXInstanceType() const final { return QXInstanceType::Sprite; }

protected:
    /// Puts the file named by `getSpriteFileName` on show.
    virtual void loadPicture(bool async, bool premultipliedAlpha);
    /// The end of a load; the texture is null when it failed.
    virtual void asyncLoadCallback(Texture* texture);
    void setSpriteLoaded(bool loaded) { loaded_ = loaded; }
    /// Gives a clone all that this sprite has but its picture and its protected node.
    void copyTo(QXSprite& copy, bool withTouch, bool cloneOthers) const;

private:
    void swapPicture(const std::string& file, bool async);

    std::string fileName_;
    bool loaded_ = true;
    bool fromSpriteFrame_ = false;
};

} // namespace mirel
