// The first step: the towel wipes the dirt off the pet's face.

#include "activities/spa/Spa.h"

#include "engine/actions/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Renderer.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/animation/Interaction.h"
#include "services/animation/JTActionHelper.h"
#include "services/util/Collision.h"
#include "services/util/Particles.h"

namespace mirel {
namespace {

constexpr std::string_view kDirtSlot = "dirty_h";
constexpr std::string_view kRubSound = "P007:016";
constexpr Vec2 kPuffPosition{0.f, 350.f};
constexpr int kWashAreaZ = 9999;
constexpr Rgba kWashAreaColor{0, 0, 255, 255};

constexpr int kWipesZ = 100;
constexpr std::uint8_t kWipeOpacity = 40;
constexpr int kWipeStep = 10;
/// Keeps what is drawn only where the target is still transparent.
constexpr Blend kWhereUnwiped{BlendFactor::OneMinusDstAlpha, BlendFactor::Zero};

constexpr std::string_view kDirtTimer = "update_dirty";
constexpr float kDirtInterval = 0.1f;
constexpr int kSampleStep = 4;
// A pixel with alpha up to 30 of 255 counts as clear, so faint remains do not hold the child back.
constexpr int kClearAlpha = 30;
constexpr float kCleanEnough = 0.9f;

} // namespace

// Looks at every fourth pixel in both directions, about one in sixteen. A 200 by 200 image gives
// 2500 samples, and 500 clear ones make 0.2. An empty image counts as fully clear.
float P005::getClearShare(const Image& image)
{
    int samples = 0;
    int clear = 0;
    for (int y = 0; y < image.getHeight(); y += kSampleStep) {
        for (int x = 0; x < image.getWidth(); x += kSampleStep) {
            ++samples;
            clear += image.getPixel(x, y).a <= kClearAlpha ? 1 : 0;
        }
    }
    return samples == 0 ? 1.f : static_cast<float>(clear) / static_cast<float>(samples);
}

void P005::initParticle01()
{
    towelSparkle_ = ParticleSystem::create("particles/clean.plist");
    // The sparkle is optional, and the towel's handlers test for it before use.
    if (!towelSparkle_)
        return;
    towelSparkle_->setPosition(towel_->getContentSize().center());
    towel_->addChild(towelSparkle_);
}

void P005::initTouch01()
{
    setDragHandlers(*towel_, std::bind_front(&P005::onTowelBegan, this), std::bind_front(&P005::onTowelMoved, this),
                    std::bind_front(&P005::onTowelEnded, this));
}

void P005::create01DirtyRectLayer()
{
    // Hidden, and used as the area over which a moving towel makes the rubbing sound.
    dirt_.washArea = ColorLayer::create(kWashAreaColor, dirtSprite_->getContentSize());
    dirt_.washArea->setAnchorIgnored(false);
    dirt_.washArea->setAnchorPoint({0.5f, 0.5f});
    dirt_.washArea->setVisible(false);
    sceneJson_->addChild(dirt_.washArea, kWashAreaZ);
    attachToBone(dirt_.washArea, kWashBone);
}

void P005::showDirtyPet()
{
    if (!createRednerAndCanvas())
        return;
    step_ = Step::Wiping;
    runAction(after(1.f, [this] {
        Common::sound.play("P006:008");
        // Transparent before it becomes visible, so the pet fades in without flashing up first.
        skeleton_->setOpacity(0);
        skeleton_->setVisible(true);
        if (ParticleSystem* puff = JTUtils::playParticle("pets", skeleton_))
            puff->setPosition(kPuffPosition);
        skeleton_->runAction(sequence(fadeIn(0.5f), call([this] { showTowel(); })));
    }));
}

bool P005::createRednerAndCanvas()
{
    dirt_.stamp = QXSprite::create(getPetFile("pattern/pet{:03}/dirty_h.png"));
    if (!dirt_.stamp)
        return false;
    const Size size = dirt_.stamp->getBoundingBox().size();
    dirt_.render = RenderTexture::create(size);
    dirt_.wipes = QXCanvas::create(size);
    QXPen* pen = QXPen::create("pen/wipe_brush.png");
    if (!dirt_.render || !dirt_.wipes || !pen)
        return false;
    // The slot shows the plain picture until the first update_dirty swaps in the render texture.
    skeleton_->setSlotTexture(kDirtSlot, dirt_.stamp->getTexture());

    // The slot will show the render texture the other way up, so the dirt and the wipes go in upside down.
    dirt_.stamp->setFlippedY(true);
    dirt_.stamp->setPosition(size.center());
    dirt_.render->paint(dirt_.stamp);
    // The picture has clear parts of its own. They are measured before the first wipe, so that
    // isFreckleClear does not count them as the child's work.
    dirt_.clearAtStart = getClearShare(dirt_.render->readImage());
    // From here the dirt is drawn on top of the wipes: under a wipe that is a quarter opaque,
    // three quarters of the dirt remain, and under a solid one none.
    dirt_.stamp->setBlendFunc(kWhereUnwiped);

    // 40 of 255 is about 16 percent, so the dirt fades over repeated rubbing and does not vanish
    // at one touch.
    pen->setPenOpacity(kWipeOpacity);
    pen->setDrawStep(kWipeStep);
    QXCanvas& wipes = *dirt_.wipes;
    wipes.setPen(pen);
    wipes.setAnchorIgnored(false);
    wipes.setAnchorPoint({0.5f, 0.5f});
    wipes.setTouchDrawOffset(-size.center());
    wipes.setTouchDrawFlipY(true);
    // The canvas is not shown itself. update_dirty draws its render texture into the dirt's.
    wipes.setVisible(false);
    sceneJson_->addChild(&wipes, kWipesZ);
    attachToBone(&wipes, kWashBone, -size.center());
    return true;
}

void P005::showTowel()
{
    JTActionHelper::playEaseMoveInScreenAction(towel_, _eDirection::Right, towel_->getSavedPosition(), 1.f,
                                               [this] { offerTowel(); });
}

// Runs when the towel first arrives and after each unfinished wipe. It enables the towel, which
// onTowelBegan disables.
void P005::offerTowel()
{
    JTActionHelper::playSuspenAction(towel_);
    showTowelDragTip();
    towel_->setEnabled(true);
}

void P005::showTowelDragTip()
{
    playDragTip(towel_->getPosition(), dirtSprite_->getPosition());
}

void P005::onTowelBegan(const QXTouchEvent& event)
{
    if (towelSparkle_)
        towelSparkle_->resetSystem();
    towel_->setEnabled(false);
    towel_->stopAllActions();
    stopDragTip();
    // The canvas is not cleared here, so wipes from earlier drags add up.
    dirt_.wipes->doTouchBegan(event.touch);
    jumpToTouch(towel_, event);
    Common::sound.play(kPickUpSound);
    // The dirt is redrawn and measured ten times a second during a drag, rather than on each move,
    // because reading the image back is slow.
    schedule(kDirtTimer, kDirtInterval, [this](float) { update_dirty(); });
}

bool P005::onTowelMoved(const QXTouchEvent& event)
{
    if (GameUtils::isTouchInsideNode(event.touch, dirt_.washArea) && !Common::sound.isPlaying(kRubSound))
        Common::sound.play(kRubSound);
    // The timer sets this flag while the finger is still down. The next move then ends the touch
    // without waiting for the finger to lift.
    if (dirt_.cleared) {
        towel_->endThisTouch(event.touch);
        return false;
    }
    dirt_.wipes->doTouchMoved(event.touch);
    return true;
}

void P005::onTowelEnded(const QXTouchEvent& event)
{
    if (towelSparkle_)
        towelSparkle_->stopSystem();
    unschedule(kDirtTimer);
    dirt_.wipes->doTouchEnded(event.touch);
    towel_->stopAllActions();
    // If dirt is left, the towel goes home and is offered again. Otherwise the step ends and the
    // towel leaves.
    if (!dirt_.cleared) {
        Interaction::moveWithEndFunc(towel_, NVAniTypeMove::Slow, towel_->getSavedPosition(), [this] { offerTowel(); });
        return;
    }

    disableModelAutoAnim();
    modelPlayAnim();
    endWipe();
    Common::sound.play(kPraiseSound, 0.f, 0.5f);
    JTActionHelper::playEaseMoveOutScreenAction(towel_, _eDirection::Bottom, 0.5f);
    JTUtils::playParticle("yellowstar", sceneJson_);
}

void P005::update_dirty()
{
    // The wipes must go in before the dirt, because the dirt's blend reads the alpha that they
    // leave in the target.
    dirt_.render->beginWithClear();
    dirt_.wipes->getRender()->visit(renderer());
    dirt_.stamp->visit(renderer());
    dirt_.render->end();
    skeleton_->setSlotTexture(kDirtSlot, dirt_.render->getTexture());

    if (isFreckleClear()) {
        dirt_.cleared = true;
        unschedule(kDirtTimer);
    }
}

bool P005::isFreckleClear() const
{
    const float wiped = getClearShare(dirt_.render->readImage()) - dirt_.clearAtStart;
    // Nine tenths of the original dirt must go. If 0.4 of the picture was clear at the start, 0.54
    // more is needed, so the clear share has to reach 0.94.
    return wiped >= kCleanEnough * (1.f - dirt_.clearAtStart);
}

void P005::disableModelAutoAnim()
{
    pet_->setAutoAnimationEnable(false);
    pet_->setClickAnimationEnable(false);
}

void P005::endWipe()
{
    starBar_->lightToStar(1);
    GameSaveData::getInstance()->setp005HeartNum(1);
    dirt_.stamp->setVisible(false);
    // Takes away the dirt texture with whatever tenth was left on it.
    skeleton_->clearSlotTexture(kDirtSlot);
    runAction(after(1.5f, [this] { gotoStep2(); }));
}

} // namespace mirel
