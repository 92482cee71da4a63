/*
 * Runs the photo album as a book whose pages are read on background threads while an animation
 * plays. Once the scene has entered, an introduction, if still due, leads to openBook, and from
 * there showImg and fillPage put up the pages. page_ picks the slots, and each place's future
 * carries its picture from readPage to showPhoto, so reading has to start before a page is filled.
 * Files are read and shrunk in the background; textures are made later, when the picture is
 * mounted.
 */
#include "flow/album/Album.h"

#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/View.h"
#include "engine/storage/Files.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/util/Particles.h"

#include <fmt/format.h>
#include <glm/gtc/type_precision.hpp>

#include <algorithm>
#include <future>

namespace mirel {
namespace {

// A named array, since a string literal cannot itself be a template argument.
constexpr char kLayout[] = "game/json/p003_album.json";
const PLoader kLoader = sceneLoader<P003, kLayout>(GameNumber::Album);

// Pages count from 0, so 18 slots at six a page would give 2. The division rounds down: slots that
// do not fill a whole page would be out of reach.
constexpr int kLastPage = GameSaveData::kAlbumSlots / P003::kPhotosPerPage - 1;
// The first slots fall back on a picture that comes with the game while they hold no photo of
// their own.
constexpr int kBuiltInPhotos = 2;
/// Before its placeholder's scale.
constexpr float kPhotoHeight = 419.f;

/// Each pixel is the mean of a square of `factor` x `factor`.
Image shrunk(const Image& image, int factor)
{
    // Rounded down, so leftover pixels at the far edges are dropped: a width of 1000 with factor 3
    // gives 333 and loses one column.
    Image small(std::max(1, image.getWidth() / factor), image.getHeight() / factor);
    for (int y = 0; y < small.getHeight(); ++y) {
        for (int x = 0; x < small.getWidth(); ++x) {
            // Summed as int, because a byte per channel would overflow at the second bright pixel.
            glm::ivec4 sum{};
            for (int part = 0; part < factor * factor; ++part) {
                // `part` walks the square row by row: with factor 3, part 5 is the pixel 2 across
                // and 1 down.
                const Rgba pixel = image.getPixel(x * factor + part % factor, y * factor + part / factor);
                sum += glm::ivec4{pixel.r, pixel.g, pixel.b, pixel.a};
            }
            const glm::u8vec4 mean{sum / (factor * factor)};
            small.setPixel(x, y, {mean.r, mean.g, mean.b, mean.a});
        }
    }
    return small;
}

/// The first of the files that holds a sound picture, shrunk to about the height in pixels at which the page shows it.
/// A whole screen, drawn this small, would be all grain; and six of them would take a lot of memory.
P003::Thumbnail readThumbnail(const std::vector<std::string>& candidates, float pixelsTall)
{
    for (const std::string& file : candidates) {
        const auto photo = files::exists(file) ? Image::load(file) : std::nullopt;
        if (!photo || photo->isEmpty())
            continue;
        // Rounded down, so the result is not smaller than the page needs: 1080 pixels for a target
        // of 200 give factor 5 and a height of 216. The inner max prevents a division by zero, the
        // outer one leaves small pictures at their own size.
        const int factor = std::max(1, photo->getHeight() / std::max(1, static_cast<int>(pixelsTall)));
        return {file, factor > 1 ? shrunk(*photo, factor) : *photo};
    }
    return {};
}

/// Shows the picture in the sprite's place on the page. False when there is none.
bool mount(QXSprite& sprite, const P003::Thumbnail& picture)
{
    // A new photo may have taken the slot since it was last opened large.
    textures().remove(picture.file);
    const Ref<Texture> thumbnail = picture.image.isEmpty() ? nullptr : Texture::create(picture.image);
    if (!thumbnail)
        return false;

    sprite.initWithTexture(thumbnail);
    // The tap handler reads this name back to open the full picture, not the thumbnail.
    sprite.setSpriteFileName(picture.file);
    // Undoes the shrinking: a thumbnail 216 high is scaled by about 1.94 to reach 419. The saved
    // scale is the base, so that fits from earlier pages do not multiply up.
    const float fit = kPhotoHeight / sprite.getContentSize().height;
    sprite.setScale(sprite.getSavedScaleX() * fit, sprite.getSavedScaleY() * fit);
    return true;
}

void offer(QXSprite& sprite, bool offered)
{
    sprite.setVisible(offered);
    sprite.setEnabled(offered);
}

} // namespace

// Set-up

bool P003::init()
{
    if (!PBase::init())
        return false;
    initSceneJson(kLayout);
    if (!sceneJson_ || !findParts())
        return false;

    openingBook_->setSkin("book001");
    bookLayer_->setVisible(false);
    if (QXLayer* tutor = sceneJson_->getSubLayer("Panel_3")) {
        tutor->setVisible(false);
        // When the introduction has been seen, tutorial_ stays null and showGameTech goes straight
        // on to the book.
        if (!GameSaveData::getInstance()->getIsP003ShowGameTech())
            tutorial_ = GameTech::create(tutor, "mirel", "mirelAir", "mirelIcon");
        addChild(tutorial_);
    }
    // Reached only with all parts found. Until then page_ is negative, which keeps
    // onEnterTransitionDidFinish from opening a book.
    initPhoto();
    return true;
}

bool P003::findParts()
{
    // Names in the layout count from 001, while slots and pages count from 0.
    for (int number = 1; Place & place : places_) {
        place.panel = sceneJson_->getSubLayer(fmt::format("Panel{:03}", number));
        place.photo = sceneJson_->getSubSprite(fmt::format("save{:03}", number));
        place.ornament = sceneJson_->getSubSprite(fmt::format("{:03}", number));
        if (!place.panel || !place.photo || !place.ornament)
            return false;
        ++number;
    }
    openingBook_ = sceneJson_->getSubSkeleton("spine_open");
    bookLayer_ = sceneJson_->getSubLayer("layer_book");
    pageBook_ = sceneJson_->getSubSkeleton("fanshu");
    nextArrow_ = sceneJson_->getSubSprite("arrowup");
    previousArrow_ = sceneJson_->getSubSprite("arrowdown");
    return openingBook_ && bookLayer_ && pageBook_ && nextArrow_ && previousArrow_;
}

void P003::initPhoto()
{
    page_ = 0;
    initArrow(*nextArrow_, true);
    initArrow(*previousArrow_, false);
    for (const Place& place : places_) {
        place.photo->setVisible(false);
        // The handler belongs to the sprite, so it takes a bare pointer; a Ref would make the
        // sprite keep itself alive.
        place.photo->setOnClick([this, photo = place.photo.get()](Node*, QXTouchEvent*) {
            if (!Common::sound.isPlaying("Common:popup"))
                Common::sound.play("Common:popup");
            showP003Photo(photo->getSpriteFileName());
        });
    }
}

void P003::initArrow(QXSprite& arrow, bool forward)
{
    arrow.setVisible(false);
    arrow.setOnClick([this, forward](Node*, QXTouchEvent*) {
        if (!Common::isCanClickObj())
            return;
        Common::sound.play("P003:005");
        // No range check here: fillPage offers an arrow only if there is a page that way, and
        // showImg disables both during the turn.
        page_ += forward ? 1 : -1;
        showImg(false, forward);
    });
}

// Opening

void P003::onEnterTransitionDidFinish()
{
    PBase::onEnterTransitionDidFinish();
    if (page_ >= 0)
        runActionDelay(1.5f, [this] { showGameTech([this] { openBook(); }); });
}

void P003::showGameTech(const Callback& then)
{
    if (!tutorial_)
        return then();
    tutorial_->showBubble(GameNumber::Album, then);
    // Noted as seen when the bubble starts, not when it ends.
    GameSaveData::getInstance()->setIsP003ShowGameTech(true);
}

void P003::openBook()
{
    if (tutorial_) {
        tutorial_->setVisible(false);
        tutorial_->FadeOut();
    }
    Common::sound.play("P003:006");
    // Started before the animation to use its running time. showImg(true, ...) then fills the page
    // without reading again.
    readPage();
    openingBook_->playAnimation("aniOpen");
    runActionDelay(openingBook_->getAnimationDuration("aniOpen"), [this] {
        openingBook_->setVisible(false);
        bookLayer_->setVisible(true);
        showImg(true, false);
    });
}

// Pages

void P003::showImg(bool atOnce, bool forward)
{
    nextArrow_->setEnabled(false);
    previousArrow_->setEnabled(false);
    for (const Place& place : places_) {
        // A fade-in from the previous page may still be running and would bring the panel back
        // into view.
        place.panel->stopAllActions();
        place.panel->setOpacity(0);
        place.photo->setEnabled(false);
        place.ornament->setVisible(false);
    }
    if (atOnce)
        return fillPage();
    readPage();

    const std::string_view turn = forward ? "aniIdle" : "aniIdle02";
    pageBook_->setVisible(true);
    pageBook_->playAnimation(turn);
    runActionDelay(pageBook_->getAnimationDuration(turn), [this] { fillPage(); });
}

void P003::fillPage()
{
    pageBook_->setVisible(false);
    offer(*nextArrow_, page_ < kLastPage);
    offer(*previousArrow_, page_ > 0);

    int number = page_ * kPhotosPerPage;
    for (Place& place : places_) {
        place.panel->setVisible(true);
        place.panel->runAction(fadeIn(0.3f));
        place.ornament->setVisible(true);
        showPhoto(place, number++);
    }
}

void P003::readPage()
{
    for (int number = page_ * kPhotosPerPage; Place & place : places_) {
        std::vector<std::string> candidates{getAlbumPhotoPath(number)};
        if (number < kBuiltInPhotos)
            candidates.push_back(fmt::format("game/03_minigames/p003/{:03}.png", number + 1));
        // Worked out here, so that the background thread needs neither the sprite nor the view.
        const float pixelsTall = kPhotoHeight * place.photo->getSavedScaleY() * view().getScale();
        // Assigning over a std::async future that was not collected waits for its thread to end;
        // showPhoto normally has emptied it by then.
        place.thumbnail = std::async(std::launch::async, readThumbnail, std::move(candidates), pixelsTall);
        ++number;
    }
}

void P003::showPhoto(Place& place, int number)
{
    QXSprite& sprite = *place.photo;
    sprite.setTag(number);
    // get() empties the future, so a page filled again without a new reading would have nothing to
    // collect.
    if (!place.thumbnail.valid())
        readPage();
    // Waits here if the reading takes longer than the animation. The lambda limits the
    // BackgroundWait to that moment.
    const Thumbnail thumbnail = [&place] {
        const clock::BackgroundWait wait;
        return place.thumbnail.get();
    }();
    // An empty slot hides its sprite and takes no taps; its panel and ornament still show.
    offer(sprite, mount(sprite, thumbnail));

    if (isNewGetImgage(number)) {
        // The mark goes as the effect plays, so that a photo is greeted as new once.
        GameSaveData::getInstance()->delNewImageFromFile(number);
        GameUtils::playParticle(&sprite, "particles/deco004.plist");
        Common::sound.play("Common:042");
    }
}

bool P003::isNewGetImgage(int number)
{
    return std::ranges::count(GameSaveData::getInstance()->getNewImageListFromFile(), number) > 0;
}

} // namespace mirel
