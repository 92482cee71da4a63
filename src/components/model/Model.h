#pragma once

#include "config/ModelConfig.h"
#include "engine/storage/Plist.h"
#include "framework/nodes/QXLayer.h"
#include "framework/nodes/QXSkeletonAnimation.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mirel {

/// Mirel or one of the seven pets: a dressable skeleton that stands on its position, idles, fidgets and answers taps.
///
///     Model* pet = Model::create(layout->getSubSkeleton("pet"), "sheep");
///     pet->setClickAnimationFromConfig();
///     pet->setClickAnimationEnable(true);
class Model final : public QXLayer {
public:
    using Names = std::vector<std::string>;
    static constexpr int kDefaultAutoInterval = 13;

    /// Joins the placeholder's parent one z below it, with its position, scale and rotation; the caller hides the
    /// placeholder, which may be null. `loadSaved` puts on the stored dress and paintings instead of the default
    /// outfit. Null for an unknown name.
    static Model* create(Node* placeholder, std::string_view name, bool loadSaved = false);
    bool init(Node* placeholder, std::string_view name, bool loadSaved);

    /// "mirel", "sheep"... As a node it is named "sheep_model", so that it is not taken for its placeholder.
    const std::string& getModelName() const { return config_.key; }
    bool isAnimal() const { return config_.isAnimal; }
    QXSkeletonAnimation* getSkeleton() const { return skeleton_; }

    // What a scene may set

    /// The animation that the model rests in and comes back to.
    std::string idleName;
    /// Bursts from the mouth at a tap: "love.plist".
    std::string clickParticleName;
    /// Mirel's voices. A pet has its own.
    std::string autoVoiceKey;
    std::string clickVoiceKey;
    bool isPlayAutoVoice = false;
    bool isPlayClickVoice = false;
    /// A pet's footsteps are heard while it walks.
    bool isPlayWalkSound = false;
    /// Mirel's mouth moves while she is heard.
    bool isTalkWithVoice = false;
    /// After a tap that the model answered.
    std::function<void()> onModelClicked;
    /// Puts a picture into the idea bubble each time that it pops up.
    std::function<void(QXSkeletonAnimation* bubble)> onFillIdeaBubble;
    /// Which fingers may start a pinch.
    TouchFilter touchBeganFilter;

    // Animations

    TrackEntry* playAnimation(std::string_view name, bool loop, int track = 0);
    /// Once, and then "aniIdle".
    TrackEntry* playAnimation(std::string_view name);
    TrackEntry* addAnimation(std::string_view name, bool loop, int track = 0, float wait = 0.f);
    /// Once, and then the idle. Unless forced, a model that is busy ignores it.
    void playSpecialAnimation(std::string_view name, bool force = false);
    /// The present tap animation. With `keepIdle` the idle follows and `done` is not called; without, the model holds
    /// the last pose. A model that is busy or has no tap animations calls `done` at once.
    void playAnimationOnceFromConfig(bool keepIdle, Callback done = {});
    void playFunnyAnimation(int index);
    bool isIdle() const;
    /// Mirel's mouth moves, on a track of its own, or rests.
    void setTalking(bool talking);

    /// What the model does by itself, at random, at least `interval` seconds after whatever it did last.
    void setAutoAnimationNames(Names names);
    void setAutoAnimationFromConfig();
    /// Asking for the present state keeps the interval, and only calls off a switch that is still waiting.
    void setAutoAnimationEnable(bool enable, float wait = 0.f, int interval = kDefaultAutoInterval);

    /// What it does when tapped: each in turn, starting with the second.
    void setClickAnimationNames(Names names) { clickAnimationNames_ = std::move(names); }
    void setClickAnimationFromConfig();
    void setClickAnimationEnable(bool enable, float wait = 0.f);
    void playClickParticle();

    // The idea bubble. Its first child is the picture in it.

    /// Made, hidden, on first use.
    QXSkeletonAnimation* getIdealBubble();
    void startPopIdeaBubble(float wait = 0.f, bool withSound = false);
    void endPopIdeaBubble();
    bool isPopIdeaVisible() const;
    void setIdeaBubbleSpriteIsVisible(bool visible);
    static void breathNodeChildren(Node* node);

    // Dressing. A category is a key of DressConfig, and item 0 is none.

    /// A dress cannot be taken off.
    void changeDressUp(std::string_view category, int index, bool save = false);
    /// Shows the item's pictures, without noting it as worn.
    void changeDressItem(std::string_view category, int index);
    int getCategorySelectedIndex(std::string_view category);
    /// The category that was changed last.
    const std::string& getLastCategory() const { return lastCategory_; }
    void refreshWithDataMap(const Plist::Dict& outfit);
    /// Mirel's is never saved.
    void showWithDefaultConfig(bool save = false);
    /// False when the file could not be written.
    bool saveDataToFile() const;
    /// Puts on the wings and the face that the player painted.
    void initCustomerData();

    /// Where the model of that name keeps what it wears.
    static std::string getDressFile(std::string_view name);
    /// The empty picture when the item has none for the slot.
    std::string getSlotFile(std::string_view category, std::string_view slot, int index, bool withFolder) const;
    std::string getSlotEmputyFile(std::string_view category, std::string_view slot, bool withFolder) const;
    std::string getSlotAttchmentName(std::string_view slot) const;

    bool containsTouchLocation(const Touch& touch) override;
    void touchesBegan(std::span<const Touch> touches) override;
    void update(float dt) override;

private:
    bool loadSkeleton();
    void standInFor(Node& placeholder);
    void initClickAnimation();
    void onTapped(const QXTouchEvent* event);
    void onAnimationComplete(int track);
    void speakFor(std::string_view animation, const std::string& girlVoice) const;
    void switchLater(bool& flag, bool value, float wait, int tag);

    Node* getIdeaPicture() const;
    void popIdeaBubble(bool withSound);

    void forgetPaintings() const;
    void restoreDress(bool loadSaved);
    void changeSkin(std::string_view category, const std::string& skin);
    std::string getClothesFolder(std::string_view category, std::string_view slot, bool withFolder) const;

    ModelConfig config_;
    Ref<QXSkeletonAnimation> skeleton_;
    Ref<QXSkeletonAnimation> ideaBubble_;

    Names autoAnimationNames_;
    Names clickAnimationNames_;
    bool autoAnimationEnabled_ = false;
    bool clickAnimationEnabled_ = false;
    bool watchesAnimations_ = false;
    bool talking_ = false;
    int autoInterval_ = kDefaultAutoInterval;
    std::optional<std::int64_t> lastActionTime_;
    std::size_t clickIndex_ = 0;

    Plist::Dict dressMap_;
    std::map<std::string, std::string, std::less<>> slotFiles_;
    std::string lastCategory_;
};

} // namespace mirel
