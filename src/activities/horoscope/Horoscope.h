#pragma once

#include "activities/horoscope/Fortune.h"
#include "activities/horoscope/Visits.h"
#include "activities/horoscope/Zodiac.h"
#include "components/model/Model.h"
#include "components/widgets/BlickTextField.h"
#include "engine/render/ProgressBar.h"
#include "flow/Activity.h"
#include "services/GameSaveData.h"

#include <array>

namespace mirel {

/// The daily horoscope. The player gives a birthday once; after that a tap on the crystal ball turns the wheel to the
/// sign and opens the day's reading, and the days of visits fill a bar with three gifts.
///
/// The ball and the reset button are the only two ways to start anything, and both are off from then until it has
/// ended, so no two steps ever overlap.
class P009 final : public Activity {
public:
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    GameNumber getGameNumber() const override { return GameNumber::Horoscope; }

    /// The scene has no window but its own pop-ups, and takes no date as one text.
    static void PopupWindow() {}
    static bool DetermineDate(std::string_view /*text*/) { return false; }

private:
    static constexpr float kPopSeconds = 0.5f;
    /// Set once the reset button has been introduced.
    static constexpr std::string_view kResetKnownKey = "mask";

    // The nodes below belong to the layout, and none is ever removed from it.

    /// The month or the day: a small box on the card, and a large frame that opens for typing.
    struct DateBox {
        QXLayer* tapArea = nullptr;
        QXSprite* frame = nullptr;
        QXLayer* frameHolder = nullptr;
        QXSprite* okButton = nullptr;
        DialogInputField* field = nullptr;
        DialogInputField* largeField = nullptr;
    };

    struct HeartRow {
        std::array<QXSprite*, fortune::kRowHearts> hearts{};
        Node* sparkle = nullptr;
        bool heartsPop = false;
        int lit = 0;
    };

    struct Present {
        QXSprite* closed = nullptr;
        ParticleSystem* glitter = nullptr;
        /// Takes its place on the bar afterwards.
        QXSprite* emptied = nullptr;
        /// Flies from the bar to the large one, which then opens.
        QXSprite* marker = nullptr;
        QXSprite* large = nullptr;
    };

    // Horoscope.cpp: set-up, and what the steps share

    bool initStart();
    void showStart();
    static void setisNewDayData();
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;

    /// Makes a button of the node, without a pressed look: `sound` plays as a finger lands, `action` as it lifts.
    static void onRelease(QXBase* button, std::string_view sound, Callback action);
    static void onRelease(QXBase* button, Callback action) { onRelease(button, {}, std::move(action)); }
    static void setText(Label* label, std::string_view message);
    static void pop(Node* node);
    static void growIn(QXBase* node);
    static void shrinkAway(Node* node);
    void showCover(bool shown);
    /// The crystal ball and the reset button.
    void setChoicesEnabled(bool enabled);

    void LoopSound();
    void restartHint();
    void stopHint();
    void onBoxTwoTouchEnd();

    // HoroscopeBirthday.cpp

    void findBirthdayNodes();
    void initBirthday();
    void initDateBox(DateBox& box);
    void RandomPet();
    void GeneratePet(int type);
    void openBirthdayCard();
    void closeBirthdayCard();
    void KeyBoardOnClick(bool enabled);
    void beginTyping(DateBox& box);
    void onKeyboardClosed(DateBox& box);
    void closeKeyboard();
    zodiac::Birthday CharacterConversion() const;
    static bool JudgmentIn(zodiac::Birthday typed) { return zodiac::exists(typed); }
    void showError(bool shown);
    void onIndeedTouchEnd(DateBox& box);
    void onDetermineTouchEnd();
    void onPromptBoxTouchEnd();
    void onCloseTouchEnd();
    void onResetTouchEnd();

    // HoroscopeReading.cpp

    void findReadingNodes();
    void initPanl();
    void initReading();
    /// Takes the birthday's sign for the wheel and the reading, and gives it; -1 for a day that does not exist.
    int TxtBoxInt(int month, int day);
    /// Sets the wheel for the stored birthday. True while its sign has had no reading today, or there is none.
    bool DivinationHad();
    void showInvitation(bool isFirstReading);
    void systemPartic(bool on);
    void onTxtBoxTouchEnd();
    void openReading();
    fortune::Reading drawReading();
    void showVisiFalse();
    void initLightUpStars();
    void LightUpStarsHeart(int hearts) { lightUp(rows_[0], hearts); }
    void LightUpStarsLove(int hearts) { lightUp(rows_[1], hearts); }
    void LightUpStarsStudy(int hearts) { lightUp(rows_[2], hearts); }
    void LightUpStarsHealth(int hearts) { lightUp(rows_[3], hearts); }
    void lightUp(HeartRow& row, int hearts);
    void finishReading();
    void onInformationTouchEnd();

    // HoroscopeGifts.cpp

    void findGiftNodes();
    void initGetGift();
    void putGiftBarUnderCover();
    void setProgress();
    void GetThegiftReset();
    void showPresents();
    void GetThegift();
    /// Fills the bar, and opens the next gift that is due or else gives the scene back to the player.
    void initGetThegift();
    /// `type` counts the gifts from 1.
    void GiftAnimation(int type);
    void unwrap(const Present& present);
    void RotatingPicture();
    void onBoxTouchEnd();
    /// Collects the gift on show. After the very first, the reset button is introduced `introWait` seconds later.
    void InputOnClick(float introWait);
    void payGift();
    void initMask();

    bool isReady_ = false;
    QXLayer* cover_ = nullptr;
    QXLayer* textPanel_ = nullptr;
    Label* invitation_ = nullptr;
    QXSprite* reset_ = nullptr;

    QXSprite* card_ = nullptr;
    Node* petPlace_ = nullptr;
    Ref<Model> petModel_;
    QXSprite* confirmButton_ = nullptr;
    QXSprite* closeButton_ = nullptr;
    DateBox month_;
    DateBox day_;
    QXLayer* typingMask_ = nullptr;
    QXLayer* errorCover_ = nullptr;
    QXSprite* errorBox_ = nullptr;
    QXSprite* errorButton_ = nullptr;

    QXSprite* wheel_ = nullptr;
    std::array<ParticleSystem*, 4> wheelSparkles_{};
    QXLayer* reading_ = nullptr;
    QXSprite* readingGlow_ = nullptr;
    std::array<ParticleSystem*, 3> readingSparkles_{};
    Ribbons confetti_;
    Label* signName_ = nullptr;
    Label* signDates_ = nullptr;
    QXSprite* signPicture_ = nullptr;
    Node* signOrnament_ = nullptr;
    Label* message_ = nullptr;
    QXSprite* okButton_ = nullptr;
    /// General, love, study and health.
    std::array<HeartRow, 4> rows_;
    int signIndex_ = GameSaveData::kNone;

    QXSprite* bar_ = nullptr;
    QXSprite* barFill_ = nullptr;
    QXSprite* barFront_ = nullptr;
    ProgressBar* giftBar_ = nullptr;
    std::array<Present, visits::kGifts> presents_;
    QXSprite* prize_ = nullptr;
    QXSprite* prizeLight_ = nullptr;
    ParticleSystem* prizeGlow_ = nullptr;
    std::array<ParticleSystem*, 2> prizeSparkles_{};
    /// The gift on show, from 0; it is stored as opened when it is paid.
    int openingGift_ = 0;
    int giftHearts_ = 0;
    bool isGiftCollected_ = true;
    bool isGiftTappable_ = false;
};

} // namespace mirel
