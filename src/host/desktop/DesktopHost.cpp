/*
 * Carries out the game's requests to its host on a desktop computer. They come in three ways: send
 * starts something, ask returns its result as text, and request has its result delivered through
 * receiveAnswer, often after a message box has closed. Arguments are packed into one text with
 * bars between them, which fieldsOf takes apart. Services that a computer lacks end in a notice or
 * a fixed answer, so the game can carry on.
 */
#include "host/desktop/DesktopHost.h"

#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/render/GradientLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/View.h"
#include "engine/storage/Files.h"
#include "framework/bridge/Folders.h"
#include "host/desktop/MessageBox.h"
#include "host/desktop/Notices.h"
#include "host/desktop/Overlay.h"

#include <fmt/format.h>

#include <filesystem>

namespace mirel {
namespace {

using Look = MessageBox::Button::Look;

constexpr Rgba kSplashTop{176, 226, 252, 255};
constexpr Rgba kSplashBottom{255, 214, 232, 255};
constexpr float kSplashFadeSeconds = 0.4f;

/// Despite its name it is kept: the album's photos live there.
constexpr std::string_view kTemporaryFolder = "temporary";

// The order matters: the callbacks take button 0 for yes.
const std::vector<MessageBox::Button> kYesAndNo{{Look::Yes}, {Look::No}};

/// Exactly `count` fields, empty where the text has too few; the last takes whatever is left.
std::vector<std::string> fieldsOf(std::string_view text, std::size_t count)
{
    std::vector<std::string> fields;
    // "a|b|c" in two fields gives "a" and "b|c"; "a" in three gives "a", "" and "". The count is
    // checked before the search, so the last field is left uncut.
    for (std::size_t end = 0; fields.size() + 1 < count && (end = text.find('|')) != std::string_view::npos;) {
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    fields.emplace_back(text);
    fields.resize(count);
    return fields;
}

// A text without a bar is all message and has no title. Bars after the first stay in the message.
MessageBox::Content titledMessage(std::string_view text)
{
    if (text.find('|') == std::string_view::npos)
        return {.message = std::string(text)};
    const auto fields = fieldsOf(text, 2);
    return {fields[0], fields[1]};
}

// The fields are the title, the message and up to three button labels. An empty label is skipped,
// and the buttons after it move up a place.
MessageBox::Content messageWithButtons(std::string_view text)
{
    const auto fields = fieldsOf(text, 5);
    MessageBox::Content content{fields[0], fields[1], {}};
    for (const std::string& words : std::span(fields).subspan(2)) {
        if (!words.empty())
            content.buttons.push_back({Look::Words, words});
    }
    // With no label at all, one default button is added.
    if (content.buttons.empty())
        content.buttons.emplace_back();
    return content;
}

void tell(Notice notice)
{
    MessageBox::show({.message = wordsOf(notice)});
}

void askBeforeQuitting()
{
    // Any other button sends no answer, and the game goes on.
    MessageBox::show({.message = wordsOf(Notice::AskQuit), .buttons = kYesAndNo}, [](int button) {
        if (button == 0)
            QXUtils::receiveAnswer(AnswerType::Quit);
    });
}

// Without a launcher or a command the notice appears at once. Otherwise it goes along as a
// callback for the launcher to use.
void launchOrTell(const links::Launcher& launcher, const std::optional<links::Command>& command, Notice notice)
{
    if (launcher && command)
        launcher(*command, [notice] { tell(notice); });
    else
        tell(notice);
}

std::string listFolder(std::string_view text)
{
    const auto fields = fieldsOf(text, 2);
    std::string answer;
    for (const std::string& name : files::list(fields[0])) {
        // A name with a bar in it would read as two names in the answer, so it is left out. An
        // empty ending matches every name. For "a|.png", a folder with 1.png and 2.txt gives
        // "1.png|".
        if (name.ends_with(fields[1]) && name.find('|') == std::string::npos)
            answer += name + '|';
    }
    return answer;
}

} // namespace

std::string_view DesktopHost::version()
{
    return MIREL_VERSION;
}

DesktopHost::DesktopHost(Options options) : options_(std::move(options))
{
    // Hands out a plain pointer to this object, which is why the class cannot be copied and the
    // destructor takes the pointer back.
    QXUtils::setHost(this);
}

DesktopHost::~DesktopHost()
{
    QXUtils::setHost(nullptr);
}

void DesktopHost::showSplash()
{
    splash_ = GradientLayer::create(kSplashTop, kSplashBottom);
    // If the picture cannot be loaded, the splash is just the gradient.
    if (Sprite* logo = Sprite::create("logo.png")) {
        const Rect screen = view().getVisibleRect();
        // Shrinks a logo that is wider than the screen but does not enlarge a small one. At 1000
        // on a screen of 800 the scale is 0.8, and the logo grows to it from 0.68.
        const float scale = std::min(1.f, screen.width / logo->getContentSize().width);
        logo->setPosition(screen.center());
        logo->setScale(scale * 0.85f);
        logo->runAction(eased(Ease::BackOut, scaleTo(0.6f, scale)));
        splash_->addChild(logo);
    }
    addToOverlay(splash_);
}

void DesktopHost::hideSplash()
{
    // Clearing the member first makes a second call do nothing while the fade is still running.
    if (Node* splash = std::exchange(splash_, nullptr))
        splash->runAction(sequence(fadeOut(kSplashFadeSeconds), removeSelf()));
}

void DesktopHost::send(HostAction action, std::string_view text)
{
    using enum HostAction;
    switch (action) {
    case SplashEnded: return hideSplash();
    case LeaveKey: return askBeforeQuitting();
    case OpenUrl: return openLink(text);
    case SendMail: return writeMail(text);
    case AddToAlbum: return addToAlbum(text);
    case PromptForRating: return tell(Notice::NoRating);
    case SharePhoto: return tell(Notice::NoSharing);
    case ShowAwardPage: return tell(Notice::NoAwardPage);
    case ShowParentsPage: return tell(Notice::NoParentsPage);
    case ShowMoreGames:
    case ShowOfferwall: return tell(Notice::NotHere);
    // Granted without asking, in line with the "Y" that HasPermissions gets.
    case RequestPermissions: return QXUtils::receiveAnswer(AnswerType::Permissions, 0, "Y");
    default: return; // ads, analytics and the like, which the player did not ask for
    }
}

std::string DesktopHost::ask(HostAction action, std::string_view text)
{
    using enum HostAction;
    switch (action) {
    case TemporaryFolder: return QXUtils::getWritableFolderPath(kTemporaryFolder);
    case AlbumFolder: return makeAlbumFolder();
    case ListFolder: return listFolder(text);
    case AppVersion: return std::string(version());
    case DeviceType:
    case StoreName:
    case StoreChannel: return "Desktop";
    case SystemName: return "Linux";
    case Uptime: return fmt::to_string(clock::steadyMs() / 1000);
    // Other keys come back unchanged.
    case LocalizedText: return text == "age_survey_hint" ? wordsOf(Notice::AskAge) : std::string(text);
    case BannerSize: return "{0,0}";
    case IsMoreGamesEnabled: return "0";
    case HasPermissions: return "Y";
    default: return {}; // which reads as no
    }
}

void DesktopHost::request(HostAction action, int /*tag*/, std::string_view text)
{
    // Captures the action by value, since a message box calls this after request has returned.
    const auto answer = [action](int result) { QXUtils::receiveAnswer(answerTo(action), result); };

    using enum HostAction;
    switch (action) {
    case ShowMessage: return MessageBox::show(titledMessage(text));
    case AskYesNo: {
        MessageBox::Content question = titledMessage(text);
        question.buttons = kYesAndNo;
        // Turns the button's position into a truth value: button 0 becomes 1, any other 0.
        return MessageBox::show(question, [answer](int button) { answer(button == 0 ? 1 : 0); });
    }
    case AskThreeButtons: return MessageBox::show(messageWithButtons(text), answer);
    // No video is shown, so the answer is 0 straight away.
    case PlayVideo: return answer(0);
    // Even an unknown request gets its answer once the notice is closed, so the game is not left
    // waiting.
    default: return MessageBox::show({.message = wordsOf(Notice::NotHere)}, answer);
    }
}

void DesktopHost::openLink(std::string_view link) const
{
    launchOrTell(options_.launcher, links::commandToOpen(link), Notice::NoBrowser);
}

void DesktopHost::writeMail(std::string_view text) const
{
    const auto fields = fieldsOf(text, 4);
    launchOrTell(options_.launcher, links::commandToMail(fields[0], fields[1], fields[2], fields[3]), Notice::NoMail);
}

std::string DesktopHost::makeAlbumFolder() const
{
    // Both branches end in a slash, which addToAlbum relies on when it appends a file name and
    // compares prefixes.
    const std::string folder =
        options_.albumFolder.empty() ? files::writableFolder() + "album/" : files::withSlash(options_.albumFolder);
    return files::makeFolder(folder) ? folder : "";
}

/// A picture that was saved elsewhere is copied in, since its own file will be used again.
void DesktopHost::addToAlbum(std::string_view picture) const
{
    const std::string folder = makeAlbumFolder();
    if (folder.empty())
        return tell(Notice::NoAlbum);
    // Already in the album. The slash at the folder's end keeps "album2/x.png" from matching
    // "album/".
    if (picture.starts_with(folder))
        return;

    const std::string stem = folder + QXUtils::getSystemYMDHMS();
    const std::string extension = std::filesystem::path(picture).extension();
    std::string copy = stem + extension;
    // Pictures saved under the same time stamp must not overwrite one another: after "T.png" come
    // "T-2.png" and "T-3.png".
    for (int number = 2; files::exists(copy); ++number)
        copy = fmt::format("{}-{}{}", stem, number, extension);
    if (!QXUtils::copyFile(picture, copy))
        tell(Notice::NoAlbum);
}

} // namespace mirel
