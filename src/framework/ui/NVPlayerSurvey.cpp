/*
 * Asks the player for a gender or an age in a modal dialog, and remembers that the question was
 * answered. The public show functions go through askOnce, which calls back at once when an answer
 * is on record. Otherwise a survey node is added to the scene, builds its layout and opens the
 * dialog. The button handlers lead to submit, which reports the answer, saves the flag and closes.
 */
#include "framework/ui/NVPlayerSurvey.h"

#include "engine/platform/Language.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/storage/Settings.h"
#include "framework/bridge/Channel.h"
#include "framework/bridge/Device.h"
#include "framework/bridge/Messages.h"
#include "framework/bridge/Sound.h"
#include "framework/layout/QXLayerJson.h"
#include "framework/ui/NVModalDialog.h"
#include "framework/util/Text.h"

#include <fmt/format.h>

namespace mirel {
namespace {

using SurveyType = NVPlayerSurvey::NVSurveyType;

constexpr std::string_view kBoyButton = "boy_button";
constexpr std::string_view kGirlButton = "girl_button";
constexpr std::string_view kOkButton = "ok_button";
constexpr std::string_view kDeleteButton = "delete_button";
constexpr std::string_view kAgeLabel = "age_input_label";
constexpr std::string_view kDigitPrefix = "number_";

constexpr std::size_t kMostAgeDigits = 2;
constexpr float kAgeFontSize = 40.f;
constexpr std::uint8_t kMaskOpacity = 72;
constexpr int kChinese = 1;

QXLayerJson* createLayout(SurveyType type)
{
    switch (type) {
    case SurveyType::Gender: return QXLayerJson::create("survey/GenderSurvey.json");
    case SurveyType::AgeGirls: return QXLayerJson::create("survey/AgeSurveyGirls.json");
    case SurveyType::AgeKids: return QXLayerJson::create("survey/AgeSurveyKids.json");
    }
    return nullptr;
}

std::string_view answeredKey(SurveyType type)
{
    // Both age surveys share one key, so answering either keeps the other from being asked.
    return type == SurveyType::Gender ? "playerSurveyGender" : "playerSurveyAge";
}

void askOnce(SurveyType type, QXBase::Callback done, Node* parent, int z)
{
    // Only submit sets this flag, so a survey that was shown but not answered is asked again.
    if (!settings().getBool(answeredKey(type)))
        NVPlayerSurvey::showDialog(type, std::move(done), parent, z);
    else if (done)
        done();
}

} // namespace

void NVPlayerSurvey::showGenderDialog(Callback done, Node* parent, int z)
{
    askOnce(SurveyType::Gender, std::move(done), parent, z);
}

void NVPlayerSurvey::showAgeDialogGirls(Callback done, Node* parent, int z)
{
    askOnce(SurveyType::AgeGirls, std::move(done), parent, z);
}

void NVPlayerSurvey::showAgeDialogKids(Callback done, Node* parent, int z)
{
    askOnce(SurveyType::AgeKids, std::move(done), parent, z);
}

// Does not look at the saved flag, so a direct call asks again. Without a parent or a running
// scene nothing is shown, and the callback is not called.
void NVPlayerSurvey::showDialog(NVSurveyType type, Callback done, Node* parent, int z)
{
    if (!parent)
        parent = director().getRunningScene();
    if (auto* survey = parent ? make<NVPlayerSurvey>(type, std::move(done)) : nullptr) {
        parent->addChild(survey, z);
        survey->show();
    }
}

NVPlayerSurvey::NVPlayerSurvey() = default;
NVPlayerSurvey::~NVPlayerSurvey() = default;

bool NVPlayerSurvey::init(NVSurveyType type, Callback done)
{
    type_ = type;
    done_ = std::move(done);
    layout_ = QXLayer::init() ? createLayout(type) : nullptr;
    if (!layout_)
        return false;
    if (type == SurveyType::Gender)
        initGender();
    else
        initAge();

    // The dialog saves the layout's position and scale when it is created, so the layout is placed
    // first. The central anchor makes it grow and shrink around the middle of the window.
    layout_->setAnchorIgnored(false);
    layout_->setAnchorPoint({0.5f, 0.5f});
    layout_->setPosition(view().getDesignSize().center());
    dialog_ = NVModalDialog::create(layout_.get(), true);
    dialog_->setMaskOpacity(kMaskOpacity);
    addChild(dialog_);
    return true;
}

void NVPlayerSurvey::initGender()
{
    const auto onClick = [this](Node* button, QXTouchEvent*) { onGenderButtonClick(button); };
    for (const std::string_view name : {kGirlButton, kBoyButton})
        layout_->setSubNodeOnClick(name, onClick, QXLayerJson::kKeepEffect);
}

void NVPlayerSurvey::initAge()
{
    const auto onClick = [this](Node* button, QXTouchEvent*) { onAgeButtonClick(button); };
    for (const std::string_view name : {kDeleteButton, kOkButton})
        layout_->setSubNodeOnClick(name, onClick, QXLayerJson::kKeepEffect);
    // The digit is read back from the node's name in onAgeButtonClick, so the layout has to use
    // these names.
    for (int digit = 0; digit <= 9; ++digit)
        layout_->setSubNodeOnClick(QXUtils::stringAddInt(kDigitPrefix, digit), onClick, QXLayerJson::kKeepEffect);
    if (Label* label = layout_->getSubLabel(kAgeLabel))
        label->setFontSize(kAgeFontSize);
    showAge({});
}

void NVPlayerSurvey::show()
{
    // The survey must already be in the scene, since the dialog works out its mask from its place
    // in the world. That is why showDialog adds the node first.
    dialog_->show(kDialogEaseBack);
}

void NVPlayerSurvey::closeMe()
{
    QXUtils::playEffect("close");
    dialog_->close();
    // Emptying done_ first lets the callback run only once, and the local copy outlives whatever
    // the callback does to the survey. It runs as closing begins, not when the dialog is gone.
    if (const Callback done = std::exchange(done_, {}))
        done();
}

void NVPlayerSurvey::onGenderButtonClick(const Node* button)
{
    submit("gender", layout_->getSubKeyByNode(button) == kBoyButton ? "boy" : "girl");
}

void NVPlayerSurvey::onAgeButtonClick(const Node* button)
{
    const std::string name = layout_->getSubKeyByNode(button);
    if (name == kDeleteButton) {
        // Clears the whole number, not just the last digit.
        showAge({});
    } else if (name.starts_with(kDigitPrefix)) {
        const std::string typed = age_ + name.substr(kDigitPrefix.size());
        // With "1" typed, pressing 2 gives "12", and a further digit is ignored because it would
        // make three. A leading 0 is ignored too, so the age runs from 1 to 99.
        if (typed.size() <= kMostAgeDigits && !typed.starts_with('0'))
            showAge(typed);
    } else if (age_.empty()) {
        // Only the OK button gets this far. With nothing typed it shows a hint and leaves the
        // dialog open.
        QXUtils::showMessage(QXUtils::getLocalizedString("age_survey_hint"));
    } else {
        submit("age", age_);
    }
}

void NVPlayerSurvey::showAge(std::string_view digits)
{
    age_ = digits;
    if (Label* label = layout_->getSubLabel(kAgeLabel))
        label->setString(age_);
    // There is nothing to delete while the age is empty, so the button is hidden. The layout may
    // lack the label or the button.
    if (Node* button = layout_->getSubNode(kDeleteButton))
        button->setVisible(!age_.empty());
}

void NVPlayerSurvey::submit(std::string_view question, std::string_view answer)
{
    // The buttons can still be hit while the dialog closes.
    if (std::exchange(answered_, true))
        return;
    const std::string_view language = deviceLanguage() == kChinese ? "CN" : "EN";
    // An age of 12 on a device not set to Chinese is sent as "ageEN,12".
    QXUtils::callaction_void(HostAction::AnalyticsEvent, fmt::format("{}{},{}", question, language, answer));
    // The flag is saved before closeMe runs the callback, so a callback that asks for the same
    // survey finds it answered.
    settings().setBool(answeredKey(type_), true);
    settings().flush();
    closeMe();
}

} // namespace mirel
