#pragma once

#include "engine/scene/Node.h"
#include "services/GameNumber.h"

#include <string>
#include <string_view>
#include <vector>

namespace mirel {

/// A gift that was won and that the hub has yet to show.
struct _DailybonusST {
    enum class Type { Hearts = 0, Item = 1 };

    Type type = Type::Hearts;
    /// The number of hearts in decimal, or the item's key.
    std::string value;
    /// Of those hearts, how many were stored when they were won; they only fly in when the hub shows them.
    int storedHearts = 0;
};

/// The half of GameSaveData that lasts for one run: what scenes tell each other.
class RunState {
public:
    static constexpr int kNone = -1;
    static constexpr int kPetCount = 7;

    // Where the player has been

    GameNumber getLastGame() const { return lastGame_; }
    void setLastGame(GameNumber game) { lastGame_ = game; }
    /// The star game number of the scene that was left last.
    GameNumber getLastGameNumber() const { return lastGameNumber_; }
    void setLastGameNumber(GameNumber game) { lastGameNumber_ = game; }
    GameNumber getClickMiniGameNumber() const { return clickMiniGameNumber_; }
    void setClickMiniGameNumber(GameNumber game) { clickMiniGameNumber_ = game; }
    /// Earned by the last activity's stars, for the hub to pay out.
    int getMiniGameHeartCount() const { return miniGameHeartCount_; }
    void setMiniGameHeartCount(int value) { miniGameHeartCount_ = value; }
    int getChartBoostCount() const { return chartBoostCount_; }
    void setChartBoostCount(int value) { chartBoostCount_ = value; }
    bool getIsShowCharboost() const { return isShowCharboost_; }
    void setIsShowCharboost(bool on) { isShowCharboost_ = on; }

    // What has yet to happen in this run

    /// The hub has not been entered yet.
    bool getIsFirstRunGame() const { return isFirstRunGame_; }
    void setIsFirstRunGame(bool on) { isFirstRunGame_ = on; }
    bool getIsFirstClickDecoBtn() const { return isFirstClickDecoBtn_; }
    void setIsFirstClickDecoBtn(bool on) { isFirstClickDecoBtn_ = on; }
    bool getIsFirstGameInP001() const { return isFirstGameInP001_; }
    void setIsFirstGameInP001(bool on) { isFirstGameInP001_ = on; }
    bool getIsFirstGameInP008() const { return isFirstGameInP008_; }
    void setIsFirstGameInP008(bool on) { isFirstGameInP008_ = on; }
    /// The album's tutorial has been shown.
    bool getIsP003ShowGameTech() const { return isP003ShowGameTech_; }
    void setIsP003ShowGameTech(bool on) { isP003ShowGameTech_ = on; }
    /// Mirel shows her bubble on the next entry to the hub.
    bool getIsShowMirelBubble() const { return isShowMirelBubble_; }
    void setIsShowMirelBubble(bool on) { isShowMirelBubble_ = on; }

    // The visiting pet's wish

    /// The visiting pet, below kPetCount, or kNone.
    int getSavePetsIndex() const { return savePetsIndex_; }
    void setSavePetsIndex(int value) { savePetsIndex_ = value; }
    /// The number of the game that it wishes for, or kNone.
    int getSavePetsGameNo() const { return savePetsGameNo_; }
    void setSavePetsGameNo(int value) { savePetsGameNo_ = value; }
    /// The number of a game that the hub leaves out of the next wish.
    int getLastPetRandomGameIndex() const { return lastPetRandomGameIndex_; }
    void setLastPetRandomGameIndex(int value) { lastPetRandomGameIndex_ = value; }
    /// The running activity was started from the wish.
    bool getIsGameInFromGuest() const { return isGameInFromGuest_; }
    void setIsGameInFromGuest(bool on) { isGameInFromGuest_ = on; }
    /// The wished activity was played to its end.
    bool getIsCompleteGame() const { return isCompleteGame_; }
    void setIsCompleteGame(bool on) { isCompleteGame_ = on; }
    /// The pet dress-up is entered with its pet already chosen.
    bool getIsFormPetsToP008() const { return isFormPetsToP008_; }
    void setIsFormPetsToP008(bool on) { isFormPetsToP008_ = on; }
    /// The item that the pet wishes for, and its picture.
    std::string getSaveGuestNeedKey() const { return saveGuestNeedKey_; }
    void setSaveGuestNeedKey(std::string_view text) { saveGuestNeedKey_ = text; }
    std::string getSaveGuestNeedIconPath() const { return saveGuestNeedIconPath_; }
    void setSaveGuestNeedIconPath(std::string_view text) { saveGuestNeedIconPath_ = text; }
    int getNeedIconIndex() const { return needIconIndex_; }
    void setNeedIconIndex(int value) { needIconIndex_ = value; }
    std::string getNeedIconKey() const { return needIconKey_; }
    void setNeedIconKey(std::string_view text) { needIconKey_ = text; }
    std::string getNeedIconName() const { return needIconName_; }
    void setNeedIconName(std::string_view text) { needIconName_ = text; }

    // Handed from one step of an activity to the next

    int getp004HeartNum() const { return p004HeartNum_; }
    void setp004HeartNum(int value) { p004HeartNum_ = value; }
    int getp004CakeIndex() const { return p004CakeIndex_; }
    void setp004CakeIndex(int value) { p004CakeIndex_ = value; }
    /// What went into the bowl, in order.
    std::vector<std::string> getp004PutIntoSeq() const { return p004PutIntoSeq_; }
    void setp004PutIntoSeq(std::vector<std::string> list) { p004PutIntoSeq_ = std::move(list); }
    int getp005HeartNum() const { return p005HeartNum_; }
    void setp005HeartNum(int value) { p005HeartNum_ = value; }
    int getp005ModelAnimSeq() const { return p005ModelAnimSeq_; }
    void setp005ModelAnimSeq(int value) { p005ModelAnimSeq_ = value; }
    bool getBool009() const { return bool009_; }
    void setBool009(bool on) { bool009_ = on; }

    /// Takes the node out of its scene and holds it for the next one, until it is replaced or cleared.
    void saveGameNode(Node* node);
    Node* getGameNode() const { return gameNode_; }
    /// The node lives to the end of the frame, so it can still be given a parent.
    void clearGameNode() { saveGameNode(nullptr); }

    // The pets

    /// "sheep", "unicorn", "elephant", "kitty", "mouse", "cow", "dog"; empty for any other index.
    static std::string getSavePetsName(int index);
    std::string getSavePetsName() const { return getSavePetsName(savePetsIndex_); }
    bool isHadPets() const { return savePetsIndex_ != kNone; }
    /// The visiting pet, drawn now if there is none; all seven come before any comes again. A new visitor clears
    /// every pet's stored dress and paintings.
    std::string getRandomPetName();

    // Gifts waiting for the hub, oldest first

    void addDailyBonusData(_DailybonusST::Type type, std::string_view value, int storedHearts = 0);
    /// Stored, and yet to be shown by the hub.
    int getHeartsToShow() const;
    std::vector<_DailybonusST> getDailyBonusList() const { return dailyBonuses_; }
    void deleteFirstDailyBouns();
    void clearDailyBonusList() { dailyBonuses_.clear(); }

private:
    GameNumber lastGame_ = GameNumber::Hub;
    GameNumber lastGameNumber_ = GameNumber::Hub;
    GameNumber clickMiniGameNumber_ = GameNumber::Album;
    int miniGameHeartCount_ = 0;
    int chartBoostCount_ = 0;
    bool isShowCharboost_ = false;

    bool isFirstRunGame_ = true;
    bool isFirstClickDecoBtn_ = true;
    bool isFirstGameInP001_ = true;
    bool isFirstGameInP008_ = true;
    bool isP003ShowGameTech_ = false;
    bool isShowMirelBubble_ = false;

    int savePetsIndex_ = kNone;
    int savePetsGameNo_ = kNone;
    int lastPetRandomGameIndex_ = kNone;
    bool isGameInFromGuest_ = false;
    bool isCompleteGame_ = false;
    bool isFormPetsToP008_ = false;
    std::string saveGuestNeedKey_;
    std::string saveGuestNeedIconPath_;
    int needIconIndex_ = 0;
    std::string needIconKey_;
    std::string needIconName_;

    int p004HeartNum_ = 0;
    int p004CakeIndex_ = 0;
    std::vector<std::string> p004PutIntoSeq_;
    int p005HeartNum_ = 0;
    int p005ModelAnimSeq_ = 0;
    bool bool009_ = false;

    Ref<Node> gameNode_;
    /// The pets that have not visited in this round.
    std::vector<int> petPool_;
    std::vector<_DailybonusST> dailyBonuses_;
};

} // namespace mirel
