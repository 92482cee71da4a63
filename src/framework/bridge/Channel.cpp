/*
 * Carries requests from the game to the host and brings the host's answers back. Requests go out
 * to send, ask or request on the current host, and without a host they do nothing or give an empty
 * text. Answers enter at receiveAnswer, which sorts them: low memory, named events, news for the
 * whole game, and lastly the stored callback, reached through the timer. Most news is posted as an
 * event a tenth of a second later rather than from within the host's call.
 */
#include "framework/bridge/Channel.h"

#include "engine/input/Events.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/bridge/Host.h"
#include "framework/bridge/Permissions.h"
#include "framework/bridge/QXUtilsTimer.h"
#include "framework/bridge/Sound.h"
#include "framework/nodes/QXBase.h"

namespace mirel::QXUtils {
namespace {

constexpr float kNoticeDelay = 0.1f;

Host* currentHost = nullptr;
int lastRequestType = 0;

void postSoon(std::string_view event, std::any data)
{
    // The data is moved into the closure, but the event name is kept as a view, so its text must
    // outlive the delay.
    delayExecute(kNoticeDelay, [event, data = std::move(data)](float) { events().post(event, data); });
}

void postTextSoon(std::string_view event, std::string_view text)
{
    postSoon(event, std::string(text));
}

void postHostEvent(std::string_view text)
{
    const std::size_t comma = text.find(',');
    // "a,b,c" posts event "a" with "b,c". A text with no comma, or with one at the very start, is
    // dropped.
    if (comma != std::string_view::npos && comma > 0)
        events().post(text.substr(0, comma), std::string(text.substr(comma + 1)));
}

} // namespace

void setHost(Host* host)
{
    // Only the pointer is kept, so the host must stay alive until another one or null is set.
    currentHost = host;
}

void callaction_void(HostAction action, std::string_view text)
{
    if (currentHost)
        currentHost->send(action, text);
}

std::string callaction_retstr(HostAction action, std::string_view text)
{
    return currentHost ? currentHost->ask(action, text) : "";
}

void callaction_void_callback(HostAction action, int tag, std::string_view text, AnswerCallback callback)
{
    lastRequestType = static_cast<int>(action);
    // Stored before the request goes out, so a host that answers straight away finds the new
    // callback and not the previous one.
    QXUtilsTimer::instance().setAnswerCallback(std::move(callback));
    if (currentHost)
        currentHost->request(action, tag, text);
}

void clearActionCallback()
{
    QXUtilsTimer::instance().setAnswerCallback({});
}

int getLastActionCallbackType()
{
    return lastRequestType;
}

void receiveAnswer(AnswerType type, int result, std::string_view text)
{
    // Tested before the type, so a low-memory result frees textures and goes no further, whatever
    // kind of answer carried it.
    if (result == kLowMemoryResult)
        textures().removeUnused();
    else if (type == AnswerType::Event)
        postHostEvent(text);
    else if (!handleActionCallback(type, result, text))
        QXUtilsTimer::instance().start(result, std::string(text));
}

bool handleActionCallback(AnswerType type, int result, std::string_view text)
{
    using enum AnswerType;
    switch (type) {
    case Quit: director().quit(); break;
    case MoreGamesShown: postTextSoon(hostEvent::kMoreGames, "show"); break;
    case MoreGamesClosed: postTextSoon(hostEvent::kMoreGames, "close"); break;
    case MoreGamesSelected: postTextSoon(hostEvent::kMoreGames, "selected"); break;
    case OfferwallResult: postSoon(hostEvent::kOfferwall, result); break;
    case PauseSound: pauseGameSound(); break;
    case OverlayClosed:
    case ResumeSound: resumeGameSound(); break;
    case AdStarted:
        pauseGameSound();
        postSoon(QXBase::kEndTouchesEvent, {});
        postTextSoon(hostEvent::kAdStarted, text);
        director().stop();
        break;
    case AdClosed:
        // Undoes AdStarted in reverse: the director runs again before the sound comes back.
        director().restart();
        resumeGameSound();
        postTextSoon(hostEvent::kAdClosed, text);
        break;
    case AdFailed: postTextSoon(hostEvent::kAdFailed, text); break;
    case AdClicked: postTextSoon(hostEvent::kAdClicked, text); break;
    case Permissions:
        // Any text other than "Y" posts an empty list, so listeners hear of a refusal too.
        postTextSoon(hostEvent::kPermissions, text == "Y" ? permission2Str(permissionListCache()) : "");
        break;
    // Makes receiveAnswer pass the answer on to the stored callback.
    default: return false;
    }
    return true;
}

void delayExecute(float delay, std::function<void(float)> callback)
{
    QXUtilsTimer::delayExecute(delay, std::move(callback));
}

} // namespace mirel::QXUtils
