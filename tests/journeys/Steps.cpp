#include "journeys/Steps.h"

#include "drive/Game.h"
#include "flow/Loading.h"
#include "flow/hub/Hub.h"
#include "framework/ui/NVPopupMenu.h"
#include "services/GameSaveData.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace mirel::steps {
namespace {

constexpr Vec2 kScreenCentre{831.f, 384.f};
/// Long enough for a dialog to open or close, and for the game to take the next tap on one of its buttons.
constexpr float kDialogSeconds = 1.1f;
/// The title's story and Quilla's visit take well over a minute between them.
constexpr int kMostTriesForHub = 300;

const GameSaveData& save()
{
    return *GameSaveData::getInstance();
}

P010* runningHub()
{
    return Loading::isSwitching() ? nullptr : dynamic_cast<P010*>(PBase::getRunning());
}

Model* visitingPet()
{
    const auto pets = Player::findAll([](Node& node) { return node.getName() == save().getSavePetsName() + "_model"; });
    return pets.empty() ? nullptr : dynamic_cast<Model*>(pets.front());
}

/// Null unless the pet's bubble is open.
Node* wishIcon()
{
    const Model* pet = visitingPet();
    const Node* bubble = pet ? pet->getChildByName("left_model_air") : nullptr;
    Node* icon = bubble ? bubble->getChildByName("icon") : nullptr;
    return icon && icon->isShown() ? icon : nullptr;
}

/// Taps the first of these that is on the screen and takes taps.
bool tapAny(Player& player, std::initializer_list<std::string_view> names)
{
    for (const std::string_view name : names) {
        Node* node = Player::find(name);
        const QXBase* button = QXBase::convertToQXBase(node);
        if (node && (!button || button->isEnabled())) {
            player.tap(node);
            return true;
        }
    }
    return false;
}

bool isLevelUpOpen()
{
    const Node* dialog = Player::find<NVModalDialog>();
    return dialog && dialog->getParent()->getName() == "level_up";
}

/// Deals with the topmost thing that covers the scene. False when there is none.
bool clearCover(Player& player)
{
    if (Player::find("host_message")) {
        player.press(Key::Back);
    } else if (Player::find<Dailybonus>()) {
        tapAny(player, {"gift004"});
    } else if (Player::find("snapshot_close")) {
        // The first photo of all insists on the album. A question that the panel asks lies above it, and a dialog
        // that was open when the photo was taken lies below.
        const bool isTeaching = Player::find("finger_touch_tip") != nullptr;
        if (Node* button = Player::findTopmost({"cancel", isTeaching ? "snapshot_album" : "snapshot_close"}))
            player.tap(button);
    } else if (Player::find("ok_button")) {
        tapAny(player, {"number_5"});
        tapAny(player, {"ok_button"});
    } else if (isLevelUpOpen()) {
        player.wait(kDialogSeconds);
        player.shot("level-up");
        player.tap(kScreenCentre);
    } else if (const auto* dialog = Player::find<NVModalDialog>()) {
        const bool isOpen = dialog->isShown() && dialog->getContent()->isEnabled();
        if (isOpen && !tapAny(player, {"cancel", "close", "cook"}) && !runningHub())
            player.press(Key::Back);
    } else {
        return false;
    }
    return true;
}

/// One move towards the hub. True when there is nothing left to do.
bool headForHub(Player& player)
{
    if (Loading::isSwitching() || game::sceneNumber() == 0 || clearCover(player))
        return false;

    if (game::sceneNumber() == toInt(GameNumber::Title)) {
        tapAny(player, {Player::find("intro") ? "button_skip" : "play"});
    } else if (!runningHub()) {
        tapAny(player, {"button_home"});
    } else if (const auto* menu = Player::find<NVPopupMenu>(); menu && menu->isOpened()) {
        tapAny(player, {"button_menu"});
    } else if (const auto* bar = Player::find<ScrollDoubleLayer>(); bar && bar->isMenuShown()) {
        // A touch beside the bar sends it away; as a drag, it starts nothing on the map.
        player.drag(Vec2{1300.f, 300.f}, Vec2{1300.f, 340.f});
    } else {
        return runningHub()->isCanClick() && runningHub()->isEnabled() && wishIcon();
    }
    return false;
}

void openWish(Player& player)
{
    player.tap(wishIcon());
    player.waitFor("go");
    player.wait(kDialogSeconds);
}

} // namespace

void reachHub(Player& player)
{
    for (int tries = 0; !headForHub(player); ++tries) {
        Player::expect(tries < kMostTriesForHub, fmt::format("to reach the hub from scene {}", game::sceneNumber()));
        player.wait(0.5f);
    }
    scrollTo(player, visitingPet());
}

void scrollTo(Player& player, Node* node)
{
    constexpr float kNearEnough = 40.f;
    constexpr float kLongestPull = 500.f;
    Player::expect(node && runningHub(), "something on the hub's map to scroll to");

    const Node* map = runningHub()->getSceneJson();
    const auto wayToGo = [&] {
        const float wanted = map->getPositionY() + kScreenCentre.y - Player::areaOf(*node).center().y;
        const float top = 2.f * kScreenCentre.y - P010::kMapSize.height + MapPhysics::kSoftEdge;
        return std::clamp(wanted, top, MapPhysics::getSoftMaxY()) - map->getPositionY();
    };
    const auto pull = [&] {
        // Never so short that it would count as a tap, and held still at the end so that the map does not coast.
        const Vec2 half{0.f, std::clamp(wayToGo(), -kLongestPull, kLongestPull) / 2.f};
        player.down(kScreenCentre - half);
        player.slide(kScreenCentre + half + Vec2{120.f, 0.f}, 0.4f);
        player.wait(0.1f);
        player.up();
        player.wait(0.3f);
    };
    player.repeatUntil("the map to scroll", pull, [&] { return std::abs(wayToGo()) < kNearEnough; });
}

void enterFromMap(Player& player, GameNumber game)
{
    reachHub(player);
    Node* entry = runningHub()->getSceneJson()->getSubNode(fmt::format("p{:03}", toInt(game)));
    scrollTo(player, entry);
    player.tap(entry);
    waitForScene(player, game);
}

void sendPetAway(Player& player)
{
    reachHub(player);
    openWish(player);
    player.tap("out");
    player.wait(kDialogSeconds);
    player.tap("cancel_0");
    Player::expect(!save().isHadPets(), "the pet to leave");
    player.wait(kDialogSeconds);
    reachHub(player);
}

void awaitWish(Player& player, GameNumber game)
{
    reachHub(player);
    player.repeatUntil(
        fmt::format("a wish for game {}", toInt(game)), [&] { sendPetAway(player); },
        [game] { return save().getSavePetsGameNo() == toInt(game); });
}

void awaitPet(Player& player, std::string_view name)
{
    reachHub(player);
    player.repeatUntil(
        fmt::format("a visit of the {}", name), [&] { sendPetAway(player); },
        [name] { return save().getSavePetsName() == name; });
}

void enterByWish(Player& player, GameNumber game)
{
    awaitWish(player, game);
    openWish(player);
    player.shot("wish");
    player.tap("go");
    waitForScene(player, game);
}

void passWishDialog(Player& player)
{
    player.waitFor("cook");
    player.wait(kDialogSeconds);
    player.shot("wished-item");
    player.tap("cook");
    player.waitUntil("the wish dialog to go", [] { return !Player::find("cook"); });
}

void waitForScene(Player& player, GameNumber game, float seconds)
{
    player.waitUntil(
        fmt::format("scene {}", toInt(game)),
        [game] { return !Loading::isSwitching() && game::sceneNumber() == toInt(game); }, seconds);
}

int finishWithStars(Player& player)
{
    constexpr float kLongestFinale = 60.f;
    player.waitUntil(
        "the star result", [] { return save().getMiniGameHeartCount() > 0; }, kLongestFinale);
    const int stars = save().getMiniGameHeartCount();
    const int before = save().getGameHeartCnt();
    player.wait(2.5f);
    player.shot("stars");

    waitForScene(player, GameNumber::Hub);
    // A gift of the day or a new level may bring hearts of its own, which are none of the activity's.
    int paid = 0;
    for (int hearts = before, frames = 0; paid == 0; ++frames) {
        Player::expect(frames < 60 * 60, "the hub to pay for the stars");
        if (save().getMiniGameHeartCount() == 0)
            paid = save().getGameHeartCnt() - hearts;
        else
            hearts = save().getGameHeartCnt();
        if (Player::find<Dailybonus>())
            clearCover(player);
        player.step();
    }
    Player::expect(paid == stars, fmt::format("{} hearts for as many stars, not {}", stars, paid));
    reachHub(player);
    player.shot("back-in-the-hub");
    return paid;
}

void pressHome(Player& player)
{
    const auto isLeaving = [] { return Loading::isSwitching() || runningHub(); };
    const auto press = [&] {
        tapAny(player, {"button_home"});
        player.wait(0.5f);
    };
    player.repeatUntil("the home button to work", press, isLeaving);
    reachHub(player);
}

} // namespace mirel::steps
