/*
 * Plays the desktop host inside the test engine and checks what it makes of requests that reach it
 * through the bridge functions: message boxes, links, mail, pictures, the splash and the end of
 * the game. The fixture's launcher writes each command down instead of starting it, so a test can
 * compare whole argument lists; failures of real programs are tested by calling links::launch
 * directly. Boxes are read and answered through their nodes, as a player would. The folder test
 * stands apart and only sets environment variables.
 */
#include "host/desktop/DesktopHost.h"
#include "config/ConfigLanguageSetting.h"
#include "drive/Player.h"
#include "engine/core/Missing.h"
#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "framework/bridge/Folders.h"
#include "framework/bridge/Media.h"
#include "framework/bridge/Messages.h"
#include "framework/bridge/Promotion.h"
#include "framework/bridge/Screenshot.h"
#include "framework/bridge/Sharing.h"
#include "host/desktop/Notices.h"
#include "host/desktop/UserFolders.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace mirel {
namespace {

using namespace QXUtils;
using testing::ElementsAre;

class Desktop : public EngineTest {
protected:
    /// What the topmost message box says; "" when there is none.
    static std::string message()
    {
        const auto* words = dynamic_cast<Label*>(Player::find("host_words"));
        return words ? words->getString() : "";
    }

    // The wait comes first because a box that has just opened does not take a tap yet; the test of
    // the dead buttons relies on the same delay.
    void choose(const std::string& button)
    {
        wait(0.3f);
        Player(engine()).tap(button);
        step();
    }

    // Declared before the host, whose launcher writes into it, so the list is built first and
    // outlives the host.
    std::vector<links::Command> launched;
    DesktopHost host{{.launcher = [this](const links::Command& command, auto) { launched.push_back(command); }}};
};

TEST_F(Desktop, AMessageBoxKeepsInputFromTheGameButNotTime)
{
    int inputs = 0;
    // The count is at least one after the increment, so the handler returns true for each touch it
    // gets. It should get none while a box is open.
    const Listener touches = events().onTouch(scene(), {.began = [&](const Touch&) { return ++inputs > 0; }}, -999);
    const Listener keys = events().onKey(scene(), [&](Key) { ++inputs; });
    bool timePassed = false;
    scene()->scheduleOnce("", 0.2f, [&] { timePassed = true; });

    std::vector<int> answers;
    const auto note = [&](int result, const std::string&) { answers.push_back(result); };
    showMessageYesNo("Title", "Sure?", 0, note);
    wait(0.3f);
    EXPECT_TRUE(timePassed);
    // Neither this tap nor a drag that starts on the yes button and lets go elsewhere may answer
    // the box; its words are still there afterwards.
    tap({831, 450});
    drag(Player(engine()).pointOf("host_yes"), {5, 5});
    EXPECT_EQ(message(), "Sure?");
    choose("host_yes");

    showMessage3Button("", "Which?", "a", "b", "c", 0, note);
    press(Key::Back);
    step();
    // Yes answered the first box with 1, and the Back key answered the box of three buttons with
    // 2. The Back key was used up by the box, so the scene's key listener counted nothing.
    EXPECT_THAT(answers, ElementsAre(1, 2));
    EXPECT_EQ(inputs, 0);
    // With both boxes gone the same scene listener hears a tap again, which shows that the zero
    // above was the work of the boxes.
    tap({5, 5});
    EXPECT_EQ(inputs, 1);
    EXPECT_THAT(missing::list(), ElementsAre());
}

TEST_F(Desktop, AsksBeforeQuitting)
{
    // Asking and refusing leaves the host able to ask again, so the second request must bring up a
    // new box.
    callaction_void(HostAction::LeaveKey);
    choose("host_no");
    EXPECT_FALSE(director().isQuitting());
    callaction_void(HostAction::LeaveKey);
    choose("host_yes");
    EXPECT_TRUE(director().isQuitting());
}

TEST_F(Desktop, NoButtonIsDeadAndNothingElseMakesAFuss)
{
    ConfigLanguageSetting::instance()->setCurLanguage(ConfigLanguageSetting::kChinese);
    const std::pair<Notice, void (*)()> buttons[] = {
        {Notice::NoRating, [] { promptForRating("", "", "market://x", false); }},
        {Notice::NoSharing, [] { sharePhoto("/p"); }},
        {Notice::NoAwardPage, [] { showAwardDialog("id", "https://x"); }},
        {Notice::NoParentsPage, [] { showForParentDialog("id", "https://x"); }},
    };
    // Each notice gets two taps at the same place. The first follows at once and must leave it
    // standing; the second comes 0.3 seconds later and closes it, so that the next button starts
    // without a box.
    for (const auto& [notice, act] : buttons) {
        act();
        tap({5, 5});
        wait(0.3f);
        EXPECT_EQ(message(), wordsOf(notice));
        tap({5, 5});
    }

    bool videoEnded = false;
    checkRatingOnStartup("", "", "market://x", false);
    umengEvent0("event");
    // The callback has to come within one step even though no film is watched, or a scene that
    // waits for the end of its video would hang.
    playVideo("movie.mp4", [&](int, const std::string&) { videoEnded = true; });
    step();
    EXPECT_TRUE(videoEnded);
    EXPECT_FALSE(isMoreGameEnabled());
    EXPECT_EQ(message(), "");
    EXPECT_THAT(launched, ElementsAre());
}

TEST_F(Desktop, OnlyWebAndMailLinksAreHandedOn)
{
    // Other schemes, a word that looks like an option, a bare path, an address with a space and an
    // empty one all bring up the notice. Back closes it, so each link has to raise its own.
    for (const char* link : {"file:///etc/passwd", "market://x", "--help", "/bin/sh", "http://a b", ""}) {
        openURL(link);
        EXPECT_EQ(message(), wordsOf(Notice::NoBrowser)) << link;
        press(Key::Back);
    }

    const std::string photo = folder() / "photo.jpg";
    files::write(photo, "");
    openURL("https://a/$(b);c");
    sendEMail("me@x", "羊 & co", "a\nb", photo);
    callaction_void(HostAction::SendMail, "me@x?bcc=y|V1");
    // Shell characters stay as they are because the address is one argument of a list. In mail
    // links the text is percent-encoded by UTF-8 byte: 羊 becomes %E7%BE%8A, "&" %26 and the line
    // break %0A. The "?" in the address becomes %3F, so it cannot begin a second set of mail
    // fields. The text for SendMail is cut at "|" into address and subject.
    EXPECT_THAT(launched, ElementsAre(ElementsAre("xdg-open", "https://a/$(b);c"),
                                      ElementsAre("xdg-email", "--utf8", "--attach", photo,
                                                  "mailto:me@x?subject=%E7%BE%8A%20%26%20co&body=a%0Ab"),
                                      ElementsAre("xdg-email", "--utf8", "mailto:me@x%3Fbcc%3Dy?subject=V1&body=")));
}

TEST_F(Desktop, AHandlerThatIsMissingOrFailsIsReported)
{
    int failures = 0;
    // A program that cannot be started is reported before launch returns. One that starts and then
    // exits with an error, as "false" does, is reported during a later step, hence the loop.
    links::launch({"no-such-program"}, [&] { ++failures; });
    EXPECT_EQ(failures, 1);
    links::launch({"false"}, [&] { ++failures; });
    while (failures < 2)
        step();
}

TEST_F(Desktop, PicturesEndUpInTheAlbumOnceEach)
{
    const std::string drawing = getTemporaryFolderPath() + "temp_photo.png";
    EXPECT_TRUE(drawing.starts_with(files::writableFolder()));
    ASSERT_TRUE(files::write(drawing, "drawing"));
    addToSystemAlbum(drawing);
    addToSystemAlbum(drawing);
    captureScreen(scene());
    EXPECT_TRUE(saveLastScreenShotToSystemAlbum("", true, false));

    const std::string album = files::writableFolder() + "album";
    // Names come from the clock, which gives both pictures the same second, so one gets "-2"
    // added. It sorts first because "-" precedes "." in ASCII. The third file in the album does
    // not end in ".png" and shows up only in the full count.
    EXPECT_THAT(getFolderFiles(album, ".png", FileOrder::Ascending),
                ElementsAre(album + "/20260314090000-2.png", album + "/20260314090000.png"));
    EXPECT_EQ(files::list(album).size(), 3u);
}

TEST_F(Desktop, TheLogoCoversTheSplashUntilItEnds)
{
    host.showSplash();
    wait(5.f);
    // Time alone does not end the splash: after five seconds the corner still shows it. Only the
    // action below clears it, within a second.
    EXPECT_NE(pixelAt({5, 5}).rgb(), kBlack);
    callaction_void(HostAction::SplashEnded);
    wait(1.f);
    EXPECT_EQ(pixelAt({5, 5}).rgb(), kBlack);
    EXPECT_THAT(missing::list(), ElementsAre());
}

TEST_F(Desktop, FoldersFollowTheUsersChoices)
{
    setenv("HOME", "/home/child", 1);
    // A relative path does not count here, so the data folder falls back to .local/share under
    // HOME.
    setenv("XDG_DATA_HOME", "relative", 1);
    setenv("XDG_CONFIG_HOME", folder().c_str(), 1);
    EXPECT_EQ(userFolders::data(), "/home/child/.local/share/mirel");
    EXPECT_EQ(userFolders::album(), "/home/child/Pictures/Mirel");

    setenv("XDG_DATA_HOME", "/saves", 1);
    // The file is looked up in XDG_CONFIG_HOME. Its comment line is skipped, $HOME is replaced by
    // the value set above, and the album becomes a folder inside the one named.
    files::write((folder() / "user-dirs.dirs").string(), "# folders\nXDG_PICTURES_DIR=\"$HOME/图片\"\n");
    EXPECT_EQ(userFolders::data(), "/saves/mirel");
    EXPECT_EQ(userFolders::album(), "/home/child/图片/Mirel");
}

} // namespace
} // namespace mirel
