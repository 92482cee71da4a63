// The model's skeleton, its animations, its answers to taps and its idea bubble. ModelDress.cpp dresses it.

#include "components/model/Model.h"

#include "components/model/ModelPages.h"
#include "config/SoundTemplate.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Missing.h"
#include "engine/render/TextureCache.h"
#include "framework/nodes/QXSkeletonDataCache.h"
#include "framework/util/Chance.h"
#include "framework/util/Text.h"
#include "services/Common.h"
#include "services/animation/JTActionHelper.h"
#include "services/util/Pacing.h"
#include "services/util/Particles.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace mirel {
namespace {

// Separate tags, so that changing one switch leaves a pending change of the other alone.
constexpr int kAutoSwitchTag = 333;
constexpr int kClickSwitchTag = 334;
constexpr float kNoticeableWait = 0.01f;
// Talking runs beside the body's animation on track 0, and onAnimationComplete ignores it.
constexpr int kTalkTrack = 1;

constexpr std::string_view kFootsteps = "Common:043";
constexpr std::array kLipSyncedVoices{"Common:103", "Common:048", "Common:036"};
constexpr std::array kFunnyPetAnimations{"aniClick", "aniHappy", "aniHungry", "aniWalk"};

// Shorter names count as no particle at all.
constexpr std::size_t kShortestParticleName = 6;
constexpr Vec2 kGirlParticleOffset{80.f, 0.f};
constexpr Vec2 kPetParticleOffset{240.f, 30.f};

/// A bubble time from which the bubble stays until it is ended.
constexpr float kLastingBubble = 100.f;

// The last two of four numbers are the size: 0, 0, 280 and 560 give 280 by 560. A list of any
// other length gives 300 by 600.
Size sizeOf(const ModelConfig& config)
{
    const std::vector<int> rect = QXUtils::parseIntString(config.contentRect);
    return rect.size() == 4 ? Size{rect[2], rect[3]} : Size{300, 600};
}

// "aniClick#aniHappy" gives two names.
Model::Names namesIn(std::string_view list)
{
    return list.empty() ? Model::Names{} : QXUtils::split(list, "#");
}

} // namespace

Model* Model::create(Node* placeholder, std::string_view name, bool loadSaved)
{
    return make<Model>(placeholder, name, loadSaved);
}

// Fails for an unknown name or a skeleton that does not load. The skeleton has to come first,
// since the placing, the dress and the tap listener build on it.
bool Model::init(Node* placeholder, std::string_view name, bool loadSaved)
{
    const auto* config = ConfigDataTemplate<ModelConfig>::Tem(name);
    if (!config) {
        missing::note("model", name);
        return false;
    }
    config_ = *config;
    idleName = config_.idleAnimation;
    setName(config_.key + "_model");

    forgetPaintings();
    if (!loadSkeleton()) {
        // The pages were renewed before the skeleton failed, so the renewal is settled on this way
        // out too.
        textures().settleRenewed();
        return false;
    }

    setContentSize(sizeOf(config_));
    setAnchorIgnored(false);
    setAnchorPoint({0.5f, 0.f});
    // The skeleton's origin falls on the anchor: in a box 300 wide it stands at (150, 0), the
    // middle of the lower edge.
    skeleton_->setPosition(getContentSize().width / 2.f, 0.f);
    if (placeholder)
        standInFor(*placeholder);

    restoreDress(loadSaved);
    // Dressed like a model that lives already, its pages share that one's pixels rather than be read again.
    textures().settleRenewed();
    // Saved after the placeholder's place, scale and rotation were taken over, so these are what
    // is kept.
    saveCurrentProperties();
    initClickAnimation();
    if (loadSaved)
        initCustomerData();
    scheduleUpdate();
    return true;
}

bool Model::loadSkeleton()
{
    // Clothes are painted into the atlas pages, so a model must not start from those of an earlier one.
    const std::string& path = config_.skeletonPath;
    QXSkeletonDataCache::getInstance()->removeSkeletonData(path + ".json");
    for (const std::string& page : modelPagesOf(config_.key))
        textures().renew(page);

    skeleton_ = QXSkeletonAnimation::createWithFile(path);
    if (!skeleton_)
        return false;
    addChild(skeleton_);
    if (config_.startAnimation.size() > 2)
        playAnimation(config_.startAnimation, true);
    if (!config_.skinName.empty())
        skeleton_->setSkin(config_.skinName);
    return true;
}

// Takes the placeholder's place once and does not follow it later. The model is drawn one step
// below it: order 5 becomes 4. A placeholder without a parent leaves the model without one too.
void Model::standInFor(Node& placeholder)
{
    if (Node* parent = placeholder.getParent())
        parent->addChild(this, placeholder.getLocalZOrder() - 1);
    setPosition(placeholder.getPosition());
    setScale(placeholder.getScaleXY());
    setRotation(placeholder.getRotation());
    // Layouts keep their placeholders, and each would keep a whole atlas that is never shown.
    if (const auto* skeleton = dynamic_cast<SkeletonNode*>(&placeholder))
        skeleton->unloadUnseenPages();
}

// Footsteps are started again whenever they have run out during the walk. For the others the mouth
// moves as long as one of the listed voices is heard.
void Model::update(float /*dt*/)
{
    if (isAnimal()) {
        if (isPlayWalkSound && skeleton_->getPlayingAnimationName() == "aniWalk" &&
            !Common::sound.isPlaying(kFootsteps))
            Common::sound.play(kFootsteps);
    } else if (isTalkWithVoice) {
        setTalking(std::ranges::any_of(kLipSyncedVoices, [](const char* key) { return Common::sound.isPlaying(key); }));
    }
}

// Animations

TrackEntry* Model::playAnimation(std::string_view name, bool loop, int track)
{
    return skeleton_->playAnimation(name, loop, track);
}

// Queues "aniIdle" by name, whereas playSpecialAnimation queues idleName, which is the one isIdle
// compares with.
TrackEntry* Model::playAnimation(std::string_view name)
{
    TrackEntry* entry = playAnimation(name, false);
    addAnimation("aniIdle", true);
    return entry;
}

TrackEntry* Model::addAnimation(std::string_view name, bool loop, int track, float wait)
{
    return skeleton_->addAnimation(name, loop, track, wait);
}

// Without force an action under way is not interrupted. The idle animation is queued only if the
// wanted one started.
void Model::playSpecialAnimation(std::string_view name, bool force)
{
    if ((force || isIdle()) && playAnimation(name, false))
        addAnimation(idleName, true);
}

// Plays the click animation that is current, without moving on to the next. When there is none, or
// the model is busy, done is called at once, so a caller waiting for it is not held up.
void Model::playAnimationOnceFromConfig(bool keepIdle, Callback done)
{
    if (clickAnimationNames_.empty() || !isIdle()) {
        if (done)
            done();
        return;
    }

    // An index beyond the list starts over: 4 becomes 0 when there are three names.
    if (clickIndex_ >= clickAnimationNames_.size())
        clickIndex_ = 0;
    const std::string& name = clickAnimationNames_[clickIndex_];
    if (keepIdle) {
        playSpecialAnimation(name);
    } else {
        playAnimation(name, false);
        runAction(after(skeleton_->getAnimationDuration(name), std::move(done)));
    }
}

// Index 7 plays "aniFunnyface007" for a girl. Pets know 0 to 3, and any other index does nothing.
void Model::playFunnyAnimation(int index)
{
    if (!isAnimal())
        playAnimation(fmt::format("aniFunnyface{:03}", index), true);
    else if (index >= 0 && index < std::ssize(kFunnyPetAnimations))
        playAnimation(kFunnyPetAnimations.at(index), true);
}

// Taps, automatic animations and unforced special ones all wait for this to be true.
bool Model::isIdle() const
{
    return skeleton_->getPlayingAnimationName() == idleName;
}

void Model::setTalking(bool talking)
{
    // update asks every frame, and without this check the mouth would start from its first frame
    // each time.
    if (talking == talking_)
        return;
    talking_ = talking;
    // At its start the animation leaves the mouth closed.
    TrackEntry* talk = playAnimation("aniTalk", talking, kTalkTrack);
    if (!talking)
        QXSkeletonAnimation::pauseAnimation(talk);
}

// A new call with the same tag replaces the change still pending. The delayed action keeps a
// reference to the flag, so the flag has to live as long as the skeleton's actions; both callers
// pass members of the model.
void Model::switchLater(bool& flag, bool value, float wait, int tag)
{
    skeleton_->stopActionByTag(tag);
    if (wait < kNoticeableWait)
        flag = value;
    else
        skeleton_->runAction(after(wait, [&flag, value] { flag = value; }), tag);
}

// Pets have a call for "aniHappy" and another for "aniClick", and are silent for the rest. The
// voice given is used only for girls.
void Model::speakFor(std::string_view animation, const std::string& girlVoice) const
{
    if (!isAnimal())
        JTUtils::playVoice(girlVoice);
    else if (animation == "aniHappy")
        Common::sound.play(petCallKey(getModelName(), 1));
    else if (animation == "aniClick")
        Common::sound.play(petCallKey(getModelName(), 2));
}

// Left alone

void Model::setAutoAnimationNames(Names names)
{
    autoAnimationNames_ = std::move(names);
    // Once only: a scene may have put its own listener there since.
    if (!std::exchange(watchesAnimations_, true))
        skeleton_->setCompleteListener([this](int track) { onAnimationComplete(track); });
}

void Model::setAutoAnimationFromConfig()
{
    setAutoAnimationNames(namesIn(config_.autoAnimations));
}

void Model::setAutoAnimationEnable(bool enable, float wait, int interval)
{
    // Asking for the state that holds already cancels a pending change to the other one: enabled,
    // then disabled with a wait, then enabled again stays enabled. The interval passed in that
    // call is not taken over.
    if (enable == autoAnimationEnabled_) {
        skeleton_->stopActionByTag(kAutoSwitchTag);
        return;
    }
    autoInterval_ = interval;
    switchLater(autoAnimationEnabled_, enable, wait, kAutoSwitchTag);
}

// There is no timer: each end of the idle loop is a chance to act. With an interval of 5 and an
// action that ended at 10000 ms, idle loops ending at 12000 and 14000 pass, and one at 16000 plays
// something.
void Model::onAnimationComplete(int track)
{
    if (track != 0)
        return;
    if (!isIdle()) {
        lastActionTime_ = clock::steadyMs();
        return;
    }

    // A model that has not acted yet counts as rested. The product is taken in 64 bits, so that a
    // long interval in seconds does not overflow as milliseconds.
    const bool rested = !lastActionTime_ || clock::steadyMs() - *lastActionTime_ >= autoInterval_ * std::int64_t{1000};
    if (!autoAnimationEnabled_ || autoAnimationNames_.empty() || !rested)
        return;
    const std::string& name = autoAnimationNames_[QXUtils::randomInt(static_cast<int>(autoAnimationNames_.size()))];
    playSpecialAnimation(name);
    if (isPlayAutoVoice)
        speakFor(name, autoVoiceKey);
}

// Touch

void Model::setClickAnimationFromConfig()
{
    setClickAnimationNames(namesIn(config_.clickAnimations));
}

void Model::setClickAnimationEnable(bool enable, float wait)
{
    // An unchanged state is written without a wait, which also cancels the change still pending.
    switchLater(clickAnimationEnabled_, enable, enable == clickAnimationEnabled_ ? 0.f : wait, kClickSwitchTag);
}

void Model::initClickAnimation()
{
    skeleton_->setTouchSwallowsTouches(false);
    skeleton_->noClickMoveEffect();
    // The listener does not keep the model alive by itself, but holds it during the tap, in case
    // the answer removes it from the scene.
    skeleton_->setOnClick([model = Weak(this)](Node*, QXTouchEvent* event) {
        if (const Ref<Model> held = model.get())
            held->onTapped(event);
    });
}

void Model::onTapped(const QXTouchEvent* event)
{
    // A tap during another action is ignored and does not move on to the next animation.
    if (!clickAnimationEnabled_ || clickAnimationNames_.empty() || !isIdle())
        return;
    // Without an event there is no place to test, and the tap counts.
    if (event && !containsTouchLocation(event->touch))
        return;

    // The picture's breathing would fight with the bounce, so it is stopped and taken up again
    // after 0.6 s.
    if (Node* picture = getIdeaPicture()) {
        picture->stopAllActions();
        JTActionHelper::playBounceAction(picture);
        JTUtils::delayExecuteWithNode(picture, 0.6f, [picture] { JTActionHelper::playBreathAction(picture); });
    }

    // Advances before playing: from index 0, three names come in the order 1, 2, 0.
    if (++clickIndex_ >= clickAnimationNames_.size())
        clickIndex_ = 0;
    const std::string& name = clickAnimationNames_[clickIndex_];
    playSpecialAnimation(name);
    if (isPlayClickVoice)
        speakFor(name, clickVoiceKey);
    playClickParticle();
    // Called last, and from a copy, so the listener may replace itself.
    if (const auto notify = onModelClicked)
        notify();
}

void Model::playClickParticle()
{
    if (clickParticleName.size() < kShortestParticleName)
        return;
    ParticleSystem* particle = JTUtils::playParticle(clickParticleName, this);
    if (!particle)
        return;

    // The bone's position is in the skeleton's space and is brought into the model's, where the
    // particle lives. Without that bone the middle of the model serves.
    const Bone* mouth = skeleton_->findBone("zui");
    const Vec2 source = mouth ? skeleton_->getNodeToParent().apply(mouth->getPosition()) : getContentSize().center();
    particle->setScale(isAnimal() ? 2.f : 1.f);
    particle->setPosition(source + (isAnimal() ? kPetParticleOffset : kGirlParticleOffset));
}

bool Model::containsTouchLocation(const Touch& touch)
{
    return getSelfRectInNode().contains(toLocal(touch.location));
}

void Model::touchesBegan(std::span<const Touch> touches)
{
    // Each touch is judged alone: if one of three is refused, the base class gets the other two,
    // and if all are refused it is not called.
    std::vector<Touch> accepted;
    for (const Touch& touch : touches) {
        QXTouchEvent event = touchBeganFilter ? newTouchEvent(touch) : QXTouchEvent{};
        if (!touchBeganFilter || touchBeganFilter(this, &event))
            accepted.push_back(touch);
    }
    if (!accepted.empty())
        QXLayer::touchesBegan(accepted);
}

// The idea bubble

QXSkeletonAnimation* Model::getIdealBubble()
{
    // Made at the first request and kept. If loading fails, the next request tries again.
    if (ideaBubble_)
        return ideaBubble_;

    ideaBubble_ = QXSkeletonAnimation::createWithFile("game/skeleton/common/air/air");
    if (ideaBubble_) {
        ideaBubble_->setPosition(QXUtils::parsePositionString(config_.bubblePosition).value_or(Vec2{}));
        ideaBubble_->setScale(QXUtils::parsePositionString(config_.bubbleScale).value_or(Vec2{1.f, 1.f}));
        ideaBubble_->setVisible(false);
        skeleton_->addChild(ideaBubble_);
        ideaBubble_->saveCurrentProperties();
    }
    return ideaBubble_;
}

void Model::startPopIdeaBubble(float wait, bool withSound)
{
    QXSkeletonAnimation* bubble = getIdealBubble();
    if (!bubble)
        return;
    bubble->setVisible(true);
    // Ends an earlier round, so that two calls do not run two loops on one bubble.
    bubble->stopAllActions();
    setIdeaBubbleSpriteIsVisible(false);
    // In its set-up pose the bubble is open, so it waits for its turn at the end of its closing.
    QXSkeletonAnimation::seekAnimation(bubble->playAnimation("aniEnd"), bubble->getAnimationDuration("aniEnd"));

    // The picture appears only when the opening animation has run its length, as it would
    // otherwise hang in the air before the bubble is there.
    Action* showing =
        sequence(call([this, withSound] { popIdeaBubble(withSound); }),
                 after(bubble->getAnimationDuration("aniStart"), [this] { setIdeaBubbleSpriteIsVisible(true); }));
    // With a wait of 1, an opening of 0.5, a show time of 3.8 and an interval of 2, the bubble
    // opens at 1 s, shows its picture at 1.5, closes at 4.5 and opens again at 6.5. The show time
    // is cut to whole seconds.
    if (config_.bubbleShowTime < kLastingBubble) {
        Action* closing = after(std::floor(config_.bubbleShowTime), [this] {
            ideaBubble_->playAnimation("aniEnd");
            setIdeaBubbleSpriteIsVisible(false);
        });
        showing = forever(sequence(showing, closing, delay(config_.bubbleInterval)));
    }
    // Run on the bubble itself, so that stopping the bubble's actions ends the wait and the loop
    // alike.
    bubble->runAction(sequence(after(wait, [bubble] { bubble->setToSetupPose(); }), showing));
}

void Model::popIdeaBubble(bool withSound)
{
    if (withSound)
        Common::sound.play("Common:010", 0.f, 0.2f);
    ideaBubble_->playAnimation("aniStart");
    ideaBubble_->addAnimation("aniIdle", true);
    // The hook is asked at every opening, so the picture can change from round to round. It is
    // hidden again right after, until the bubble is open.
    if (onFillIdeaBubble) {
        onFillIdeaBubble(ideaBubble_);
        setIdeaBubbleSpriteIsVisible(false);
        breathNodeChildren(ideaBubble_);
    }
}

void Model::endPopIdeaBubble()
{
    if (!ideaBubble_)
        return;
    // Stopped first, or a repeating bubble would open again after its interval.
    ideaBubble_->stopAllActions();
    ideaBubble_->setToSetupPose();
    ideaBubble_->playAnimation("aniEnd");
    setIdeaBubbleSpriteIsVisible(false);
}

// A bubble that is closing counts as gone, though its animation still plays.
bool Model::isPopIdeaVisible() const
{
    const std::string playing = ideaBubble_ ? ideaBubble_->getPlayingAnimationName() : "";
    return playing == "aniStart" || playing == "aniIdle";
}

Node* Model::getIdeaPicture() const
{
    // Only the first child counts as the picture; others are neither hidden nor bounced.
    return ideaBubble_ && ideaBubble_->getChildrenCount() > 0 ? ideaBubble_->getChildren().front().get() : nullptr;
}

void Model::setIdeaBubbleSpriteIsVisible(bool visible)
{
    if (Node* picture = getIdeaPicture())
        picture->setVisible(visible);
}

void Model::breathNodeChildren(Node* node)
{
    for (Node* child : node->getChildren()) {
        // One that breathes already is left alone, since this runs again at every opening.
        if (!child->getActionByTag(JTActionHelper::kBreathTag))
            JTActionHelper::playBreathAction(child, true);
    }
}

} // namespace mirel
