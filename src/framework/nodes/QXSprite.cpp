/*
 * Puts pictures on sprites from files, textures or frames, and lets them be dropped and brought
 * back by name. Three fields carry the state: the name, whether its picture counts as loaded, and
 * whether the name means a frame or a file. Loading, suffix swaps and enabling all end in
 * `loadPicture`, which picks the source and, for files, passes the texture to `asyncLoadCallback`.
 * Unloading puts the placeholder on show but keeps the name, so that a later load can find the
 * picture again.
 */
#include "framework/nodes/QXSprite.h"

#include "engine/render/TextureCache.h"
#include "framework/util/FileNames.h"

namespace mirel {

QXSprite* QXSprite::spriteWithoutLoad(std::string_view file)
{
    QXSprite* sprite = create();
    // A new sprite counts as loaded. Showing the placeholder clears that flag, without which
    // `loadSpriteTexture(bool)` would do nothing.
    sprite->loadLazySpriteTexture();
    sprite->fileName_ = file;
    return sprite;
}

QXSprite* QXSprite::createWithTexture(Texture* texture, std::string_view name)
{
    return makeWith<QXSprite>([&](QXSprite& sprite) {
        sprite.fileName_ = name;
        return sprite.initWithTexture(texture);
    });
}

QXSprite* QXSprite::createWithSpriteFrame(const SpriteFrame* frame)
{
    return makeWith<QXSprite>([frame](QXSprite& sprite) { return sprite.initWithSpriteFrame(frame); });
}

QXSprite* QXSprite::createWithSpriteFrameName(std::string_view name)
{
    return makeWith<QXSprite>([name](QXSprite& sprite) { return sprite.initWithSpriteFrameName(name); });
}

QXSprite* QXSprite::createWithSpriteFrame()
{
    QXSprite* sprite = create();
    sprite->fromSpriteFrame_ = true;
    return sprite;
}

bool QXSprite::initWithFile(std::string_view file, bool premultipliedAlpha)
{
    loaded_ = true;
    fileName_ = file;
    return Sprite::initWithFile(fileName_, premultipliedAlpha);
}

bool QXSprite::initWithFile(std::string_view file, const Rect& rect, bool premultipliedAlpha)
{
    loaded_ = true;
    fileName_ = file;
    return Sprite::initWithFile(fileName_, rect, premultipliedAlpha);
}

bool QXSprite::initWithSpriteFrame(const SpriteFrame* frame)
{
    if (!Sprite::initWithSpriteFrame(frame))
        return false;
    // Set only on success. From here on `loadPicture` takes the name for that of a frame.
    loaded_ = fromSpriteFrame_ = true;
    return true;
}

bool QXSprite::initWithSpriteFrameName(std::string_view name)
{
    if (!initWithSpriteFrame(spriteFrames().get(name)))
        return false;
    fileName_ = name;
    return true;
}

// Loading and unloading

void QXSprite::loadSpriteTexture(bool async)
{
    // The flag is raised before the load starts, so a second call during a background load does
    // not start another.
    if (!std::exchange(loaded_, true))
        loadPicture(async, true);
}

void QXSprite::loadSpriteTexture(std::string_view file, bool async, bool premultipliedAlpha)
{
    fileName_ = file;
    loaded_ = true;
    loadPicture(async, premultipliedAlpha);
}

void QXSprite::loadPicture(bool async, bool premultipliedAlpha)
{
    // Frames are fetched at once, whatever `async` says. For files, the callback's reference keeps
    // the sprite alive until the texture comes. If a.png is requested and then b.png, the late
    // a.png no longer matches the name and is ignored.
    if (fromSpriteFrame_)
        initWithSpriteFrame(spriteFrames().get(fileName_));
    else if (async)
        textures().loadAsync(fileName_, [self = Ref(this), wanted = fileName_](Texture* texture) {
            // A sprite that has since been given another picture, or let go of this one, keeps what it shows.
            if (self->loaded_ && self->fileName_ == wanted)
                self->asyncLoadCallback(texture);
        });
    else
        asyncLoadCallback(textures().load(fileName_, premultipliedAlpha));
}

void QXSprite::asyncLoadCallback(Texture* texture)
{
    // On failure the old picture stays, and so does the loaded flag.
    if (texture)
        initWithTexture(texture);
}

void QXSprite::unloadSpriteTexture()
{
    if (loaded_)
        loadLazySpriteTexture();
}

void QXSprite::loadLazySpriteTexture()
{
    initWithTexture(textures().load(kPlaceholderFile));
    // Clearing the flag also makes a background load still under way drop its result.
    loaded_ = false;
}

// Sister files

void QXSprite::loadSpriteTextureAddSuffix(std::string_view suffix, std::string_view extra, bool async)
{
    // With the whole-file marker, `extra` is itself the file to show, not a part of a name.
    if (suffix.starts_with(kWholeFileSuffix))
        loadSpriteTexture(extra, async);
    else
        swapPicture(QXUtils::addFileSuffix(fileName_, suffix, extra), async);
}

void QXSprite::loadSpriteTextureRemoveSuffix(std::string_view suffix, bool async)
{
    // A file swapped in whole holds no suffix to take off, so the way back is the normal file
    // name, if one is set.
    if (!suffix.starts_with(kWholeFileSuffix))
        swapPicture(QXUtils::removeFileSuffix(fileName_, suffix), async);
    else if (!getNormalFileName().empty())
        loadSpriteTexture(getNormalFileName(), async);
}

void QXSprite::swapPicture(const std::string& file, bool async)
{
    // An unchanged name loads nothing, so repeated calls for the same state cost no reload.
    if (file != fileName_)
        loadSpriteTexture(file, async);
}

void QXSprite::setEnabled(bool enabled, bool recursive)
{
    QXBase::setEnabled(enabled, recursive);
    const PictureSuffix& disabled = getDisabledSuffix();
    if (disabled.suffix.empty())
        return;
    if (enabled)
        loadSpriteTextureRemoveSuffix(disabled.suffix);
    else
        loadSpriteTextureAddSuffix(disabled.suffix, disabled.extra);
}

// Cloning

QXBase* QXSprite::clone(bool withTouch, bool cloneOthers)
{
    QXSprite* copy = create();
    // Taking over the frame marks the copy as loaded and frame-based. `copyTo` must come later, as
    // it puts this sprite's own flags and name in their place; otherwise the clone of a file
    // sprite would look its file up among the frames.
    if (getTexture())
        copy->initWithSpriteFrame(&getSpriteFrame());
    copy->setBlendFunc(getBlendFunc());
    if (hasProtectedNode())
        cloneSubNodes(getProtectedNode(), copy->getProtectedNode(), withTouch, cloneOthers);
    copyTo(*copy, withTouch, cloneOthers);
    return copy;
}

void QXSprite::copyTo(QXSprite& copy, bool withTouch, bool cloneOthers) const
{
    copy.fileName_ = fileName_;
    copy.fromSpriteFrame_ = fromSpriteFrame_;
    copy.loaded_ = loaded_;
    copyProperties(this, &copy, withTouch);
    copy.setOpacity(getOpacity());
    copy.setColor(getColor());
    copy.setFlippedX(isFlippedX());
    copy.setFlippedY(isFlippedY());
    cloneSubNodes(this, &copy, withTouch, cloneOthers);
}

} // namespace mirel
