/*
 * Runs the age and gender questions as a player would, tapping named nodes of the open layout, and
 * reads the outcome from a recording host and a counter of finished surveys. ask() clears the
 * scene, shows a question and waits for it to open; layout() then finds its content for tapOn().
 * The language comes from LANG, so a test has to set it before asking.
 */
#include "engine/core/Missing.h"
#include "engine/storage/Files.h"
#include "framework/layout/QXLayerJson.h"
#include "framework/ui/NVModalDialog.h"
#include "framework/ui/NVPlayerSurvey.h"
#include "support/EngineTest.h"
#include "support/RecordingHost.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace mirel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SurveyTest : public EngineTest {
protected:
    SurveyTest() { speak("en_GB"); }

    static void speak(const char* locale) { setenv("LANG", locale, 1); }

    void ask(void (*show)(QXBase::Callback, Node*, int))
    {
        // Clearing first matters because layout() takes the first dialog it meets, which could be
        // one still closing.
        scene()->removeAllChildren();
        show([this] { ++done; }, nullptr, 0);
        wait(1.f);
    }

    /// Null when no question is open.
    QXLayerJson* layout()
    {
        for (const Node* survey : scene()->getChildren()) {
            // Returns for the first child, so a survey without children is passed over. The
            // reference cast throws if that child is not a modal dialog, failing the test instead
            // of passing for no question.
            for (Node* dialog : survey->getChildren())
                return dynamic_cast<QXLayerJson*>(dynamic_cast<NVModalDialog&>(*dialog).getContentNode());
        }
        return nullptr;
    }

    void tapOn(std::initializer_list<std::string_view> names)
    {
        // The layout is looked up afresh for each name, and a question must be open throughout,
        // since the result is used without a null check.
        for (const std::string_view name : names)
            tap(layout()->getSubNode(name)->getWorldPosition());
    }

    RecordingHost host;
    int done = 0;
};

TEST_F(SurveyTest, TheAgeIsTypedCheckedAndAskedOnce)
{
    host.answers[HostAction::LocalizedText] = "How old?";
    ask(NVPlayerSurvey::showAgeDialogGirls);
    ASSERT_NE(layout(), nullptr);
    // An age of zero is refused with a message, and the hidden delete button shows that no digit
    // remains.
    tapOn({"number_0", "ok_button"});
    EXPECT_EQ(host.countOf(HostAction::ShowMessage), 1);
    EXPECT_FALSE(layout()->getSubNode("delete_button")->isVisible());

    // Two digits are the most it takes, so the 3 is dropped. Delete then clears the whole entry,
    // not one digit, which makes the answer 7 and not 17. The second press on OK must not report
    // again.
    tapOn({"number_1", "number_0", "number_3"});
    EXPECT_EQ(layout()->getSubLabel("age_input_label")->getString(), "10");
    tapOn({"delete_button", "number_7", "ok_button", "ok_button"});
    EXPECT_THAT(host.textsOf(HostAction::AnalyticsEvent), ElementsAre("ageEN,7"));
    EXPECT_EQ(done, 1);
    wait(1.f);
    EXPECT_EQ(layout(), nullptr);

    // The answer outlives a restart and counts for both age dialogs: the other one calls back at
    // once and adds nothing to the scene.
    restartEngine();
    ask(NVPlayerSurvey::showAgeDialogKids);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(scene()->getChildrenCount(), 0);
    EXPECT_THAT(missing::list(), IsEmpty());
}

TEST_F(SurveyTest, EachGenderButtonReportsItsOwnWord)
{
    speak("zh_CN");
    ask(NVPlayerSurvey::showGenderDialog);
    tapOn({"girl_button"});
    ask([](QXBase::Callback, Node*, int) { NVPlayerSurvey::showDialog(NVPlayerSurvey::NVSurveyType::Gender, {}); });
    tapOn({"boy_button"});
    EXPECT_THAT(host.textsOf(HostAction::AnalyticsEvent), ElementsAre("genderCN,girl", "genderCN,boy"));
}

TEST_F(SurveyTest, TheBackKeyOnlyPutsTheQuestionOff)
{
    files::addSearchPath("zh-cn/", true);
    for (const auto show :
         {NVPlayerSurvey::showAgeDialogKids, NVPlayerSurvey::showAgeDialogGirls, NVPlayerSurvey::showGenderDialog}) {
        // Had the back key stored an answer, the second age dialog would not open and the
        // assertion below would stop the test.
        ask(show);
        ASSERT_NE(layout(), nullptr);
        press(Key::Back);
        wait(1.f);
        EXPECT_EQ(layout(), nullptr);
    }
    EXPECT_EQ(done, 0);
    EXPECT_THAT(missing::list(), IsEmpty());
}

} // namespace
} // namespace mirel
