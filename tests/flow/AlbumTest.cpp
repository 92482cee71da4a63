/*
 * Plays through the photo album as a player would: opens it, turns pages, replaces photos and
 * leaves at awkward moments. open() waits until the arrow has come and settled, and turn()
 * outlasts the turning of a page, because a tap during a turn is dropped. The slots on show are
 * read back from the tags of the nodes save001, save002 and so on.
 */
#include "flow/album/Album.h"

#include "engine/audio/Audio.h"
#include "engine/storage/Files.h"
#include "support/GameTest.h"
#include "support/Pixels.h"

#include <fmt/core.h>

namespace mirel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AlbumTest : public GameTest {
protected:
    P003& open()
    {
        P003& album = goTo<P003>(GameNumber::Album);
        player().waitFor("arrowup");
        player().wait(0.5f);
        return album;
    }
    void turn(const char* arrow)
    {
        player().tap(arrow);
        player().wait(1.3f);
    }
    static void storePhoto(int slot, int width, int height, Rgba colour)
    {
        ASSERT_TRUE(Image(width, height, colour).save(PBase::getAlbumPhotoPath(slot)));
    }
    static std::vector<int> shownSlots()
    {
        std::vector<int> slots;
        for (int place = 1; place <= P003::kPhotosPerPage; ++place) {
            if (const Node* photo = Player::find(fmt::format("save{:03}", place)))
                slots.push_back(photo->getTag());
        }
        return slots;
    }
};

TEST_F(AlbumTest, TurnsOnePageATapAndStopsAtBothEnds)
{
    storePhoto(17, 40, 30, paints::kRed);
    const P003& album = open();
    EXPECT_THAT(shownSlots(), ElementsAre(0, 1));
    EXPECT_FALSE(Player::find("arrowdown"));

    player().tap("arrowup");
    player().wait(0.85f);
    turn("arrowup");
    // The second tap came 0.85 seconds after the first, while the page was still turning, and so
    // counted for nothing. Page 1 holds no photo, but lies on the way to slot 17.
    EXPECT_EQ(album.getPage(), 1);
    EXPECT_THAT(shownSlots(), IsEmpty());

    turn("arrowup");
    EXPECT_THAT(shownSlots(), ElementsAre(17));
    EXPECT_FALSE(Player::find("arrowup"));
    turn("arrowdown");
    EXPECT_EQ(album.getPage(), 1);
}

TEST_F(AlbumTest, ShowsAReplacedPhotoAtTheSameHeight)
{
    storePhoto(0, 40, 30, paints::kRed);
    open();
    EXPECT_THAT(player().pixelAt(player().pointOf("save001")), LooksLike(paints::kRed));

    turn("arrowup");
    storePhoto(0, 220, 100, paints::kBlue);
    turn("arrowdown");
    EXPECT_THAT(player().pixelAt(player().pointOf("save001")), LooksLike(paints::kBlue));
    // The new photo has the same path but another shape, so neither the old texture nor the old
    // scale may be kept. The shown height stays at 419 * 0.36, about 151.
    EXPECT_NEAR(Player::areaOf(*Player::find("save001")).height, 419.f * 0.36f, 1.f);
}

TEST_F(AlbumTest, ADamagedPhotoCountsAsNoneAndIsNewNoLonger)
{
    for (const int slot : {1, 2, 6}) {
        files::write(PBase::getAlbumPhotoPath(slot), "\x89PNG, and no more");
        save().addNewImageToFile(slot);
    }
    open();
    EXPECT_THAT(shownSlots(), ElementsAre(0, 1));
    // Slot 1 falls back to a picture that comes with the game, whereas slot 2 is not shown at all.
    EXPECT_EQ(dynamic_cast<QXSprite&>(*Player::find("save002")).getSpriteFileName(), "game/03_minigames/p003/002.png");
    // Opening the album clears the new marks of the damaged photos 1 and 2, but not that of slot
    // 6.
    EXPECT_THAT(save().getNewImageListFromFile(), ElementsAre(6));
}

TEST_F(AlbumTest, HomeWorksWhileMirelTalksTheBookOpensAndAPageTurns)
{
    const auto goHome = [this] {
        player().tap("button_home");
        waitForScene(GameNumber::Hub, 6.f);
    };
    // She teaches on the first visit of a run only, so the two rounds leave at different moments
    // although both wait two seconds.
    for (int visit = 0; visit < 2; ++visit) {
        goTo(GameNumber::Album);
        player().wait(2.f);
        goHome();
    }
    open();
    player().tap("arrowup");
    goHome();
}

TEST_F(AlbumTest, OpensWithoutSoundAndTeachesOnceARun)
{
    audio().close();
    goTo(GameNumber::Album);
    EXPECT_TRUE(Player::find("mirel_model"));
    player().waitFor("arrowup", 4.f);
    EXPECT_FALSE(Player::find("mirel_model"));

    player().press(Key::Back);
    waitForScene(GameNumber::Hub);
    goTo(GameNumber::Album);
    EXPECT_FALSE(Player::find("mirel_model"));
}

} // namespace
} // namespace mirel
