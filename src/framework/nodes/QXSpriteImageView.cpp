/*
 * Shows a picture through a nine-slice child, while this node holds the content size and the
 * settings. Each load from a file puts in a fresh child, gives it the stored settings again, and
 * then settles the size in loadTextureAfter. Either the node takes the picture's size, or a kept
 * size stays and refreshScale9Sprite fits the picture to it.
 */
#include "framework/nodes/QXSpriteImageView.h"

namespace mirel {

void QXSpriteImageView::initScale9Sprite()
{
    if (picture_)
        picture_->removeFromParent();
    picture_ = NineSliceSprite::create();
    picture_->setAnchorPoint({});
    picture_->setScale9Enabled(scale9_);
    picture_->setCapInsets(capInsets_);
    picture_->setCascadeEnabled(true);
    picture_->setMaterial(getMaterial());
    if (chosenBlend_)
        picture_->setBlendFunc(*chosenBlend_);
    getProtectedNode()->addChild(picture_);
}

// Loading

bool QXSpriteImageView::initWithFile(std::string_view file, bool premultipliedAlpha)
{
    initScale9Sprite();
    picture_->initWithFile(file, premultipliedAlpha);
    return loadTextureAfter(file);
}

bool QXSpriteImageView::initWithFile(std::string_view file, const Rect& rect, bool premultipliedAlpha)
{
    initScale9Sprite();
    picture_->initWithFile(file, rect, premultipliedAlpha);
    return loadTextureAfter(file);
}

void QXSpriteImageView::loadPicture(bool /*async*/, bool premultipliedAlpha)
{
    // The name is copied because loadTextureAfter sets the stored file name, which the view may
    // point into.
    QXSpriteImageView::initWithFile(std::string(getSpriteFileName()), premultipliedAlpha);
}

bool QXSpriteImageView::loadTextureAfter(std::string_view file)
{
    setSpriteLoaded(true);
    setSpriteFileName(file);
    // Both branches call the base setContentSize, since the override would record a picture's own
    // size as the kept one.
    if (hasKeptSize()) {
        QXSprite::setContentSize(keptSize_);
        refreshScale9Sprite();
    } else {
        QXSprite::setContentSize(picture_->getContentSize());
    }
    picture_->setColor(kWhite);
    picture_->setOpacity(kOpaque);
    return true;
}

void QXSpriteImageView::loadLazySpriteTexture()
{
    picture_->initWithFile(kPlaceholderFile);
    QXSprite::setContentSize(picture_->getContentSize());
    setSpriteLoaded(false);
}

// Sizing

void QXSpriteImageView::setContentSize(Size size)
{
    // The size is recorded even while keeping is off. After 100x50, turning keeping on makes a
    // later 200x80 have no effect. A zero size never sticks.
    if (!hasKeptSize()) {
        keptSize_ = size;
        QXSprite::setContentSize(size);
    }
    refreshScale9Sprite();
}

void QXSpriteImageView::refreshScale9Sprite()
{
    if (picture_->isScale9Enabled()) {
        picture_->setScale(1.f);
        picture_->setContentSize(getContentSize());
        return;
    }
    // Without slices the picture keeps its original size and is scaled: 100x100 shown in 200x50
    // gets scales 2 and 0.5. A blank picture has no size to divide by, so its scale is left alone.
    const Size original = picture_->getOriginalSize();
    picture_->setContentSize(original);
    if (original.width > 0.f && original.height > 0.f)
        picture_->setScale(getContentSize().toVec2() / original.toVec2());
}

void QXSpriteImageView::setScale9Enabled(bool enabled)
{
    scale9_ = enabled;
    picture_->setScale9Enabled(enabled);
    refreshScale9Sprite();
}

void QXSpriteImageView::setCapInsets(const Rect& insets)
{
    capInsets_ = insets;
    picture_->setCapInsets(insets);
}

// Look

void QXSpriteImageView::setBlendFunc(Blend blend)
{
    QXSprite::setBlendFunc(blend);
    chosenBlend_ = blend;
    picture_->setBlendFunc(blend);
}

void QXSpriteImageView::drawGray(bool on)
{
    QXSprite::drawGray(on);
    // The base call has to come first, as it settles which material getMaterial gives.
    picture_->setMaterial(getMaterial());
}

QXBase* QXSpriteImageView::clone(bool withTouch, bool cloneOthers)
{
    QXSpriteImageView* copy = create();
    if (picture_->getTexture())
        copy->picture_->initWithSpriteFrame(&picture_->getSpriteFrame());
    if (chosenBlend_)
        copy->setBlendFunc(*chosenBlend_);
    copy->setCapInsets(capInsets_);
    copy->setScale9Enabled(scale9_);
    copy->setContentSize(getContentSize());
    // The setContentSize call above also wrote the copy's kept size, so the original's value goes
    // in after it.
    copy->keptSize_ = keptSize_;
    copy->keepsSize_ = keepsSize_;
    copyTo(*copy, withTouch, cloneOthers);
    return copy;
}

} // namespace mirel
