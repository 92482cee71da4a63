/*
 * Takes a photo in the dressing room, then looks it up in the album. The slot that takePhoto
 * returns decides both the page to turn to and the name of the photo's node. The photo must
 * sparkle the first time its page is shown and no longer after the pages were turned away and
 * back.
 */
#include "flow/album/Album.h"
#include "drive/Journey.h"
#include "journeys/Sight.h"
#include "journeys/Steps.h"
#include "services/GameSaveData.h"

#include <fmt/core.h>

namespace mirel {
namespace {

/// The photo panel takes a tap only every two seconds.
constexpr float kPanelPace = 2.2f;

using steps::saved;

/// In the dressing room. Gives the photo's slot.
int takePhoto(Player& player)
{
    steps::enterFromMap(player, GameNumber::DressUp);
    player.wait(3.f);
    player.tap("button_camera");
    player.wait(kPanelPace + 0.5f);
    player.shot("photo-taken");
    player.tap("snapshot_album");
    player.waitFor("host_message");
    player.wait(1.f);
    player.shot("photo-saved");
    player.tap("host_yes");
    player.wait(kPanelPace);
    player.tap("snapshot_close");
    steps::pressHome(player);

    // Checked before the list is read, because back() needs at least one entry; the last one is
    // taken as the photo just made.
    Player::expect(saved().isHaveNewImage(), "a new photo");
    return saved().getNewImageListFromFile().back();
}

void openAlbum(Player& player)
{
    steps::enterFromMap(player, GameNumber::Album);
    player.wait(2.3f);
    player.shot("album");
    player.waitFor("arrowup");
}

// Picks the direction afresh before each turn from the page the album reports, so it works from
// either side. A round takes just under two seconds, with the picture taken 0.25 seconds after the
// tap.
void turnTo(Player& player, int page)
{
    const P003* album = Player::find<P003>();
    const auto turn = [&] {
        player.wait(1.f);
        player.tap(album->getPage() < page ? "arrowup" : "arrowdown");
        player.wait(0.25f);
        player.shot("turning");
        player.wait(0.7f);
    };
    player.repeatUntil("the pages to turn", turn, [&] { return album->getPage() == page; });
}

/// Waits until the page has been shown for a moment.
bool sparkles(Player& player, std::string_view photo)
{
    // The particles hang beside the photo, under the same parent; only direct children are
    // searched.
    const Node* panel = player.waitFor(photo)->getParent();
    player.wait(0.4f);
    return std::ranges::any_of(panel->getChildren(),
                               [](Node* node) { return dynamic_cast<ParticleSystem*>(node) != nullptr; });
}

void play(Player& player)
{
    const int slot = takePhoto(player);
    // Slots count from 0 and names from 1 on each page: slot 0 is "save001" on page 0, and the
    // first slot of page 1 is "save001" again.
    const int page = slot / P003::kPhotosPerPage;
    const std::string photo = fmt::format("save{:03}", slot % P003::kPhotosPerPage + 1);

    openAlbum(player);
    turnTo(player, page);
    Player::expect(sparkles(player, photo), "the new photo to sparkle");
    player.shot("new-photo");

    player.tap(photo);
    player.waitFor("snapshot_photo");
    player.wait(kPanelPace);
    player.shot("large-photo");
    player.tap("snapshot_close");

    // Goes to page 2 from page 0 and to page 0 from any other, so the photo's page is really left.
    turnTo(player, page == 0 ? 2 : 0);
    player.wait(0.4f);
    player.shot("another-page");
    turnTo(player, page);
    Player::expect(!sparkles(player, photo), "a photo to sparkle only once");
    steps::pressHome(player);
}

const Journey kAlbum("album", &play);

} // namespace
} // namespace mirel
