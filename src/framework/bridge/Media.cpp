/*
 * Turns requests for the device's video player, camera, microphone and motor into one line of text
 * each and passes them to the host. Requests with an answer hand their callback on through
 * `callaction_void_callback`; the others go one way. Both photo pickers end up in `showARCamera`
 * and so reach the host as the same action. The order of the fields and their separators are what
 * the host has to take apart again.
 */
#include "framework/bridge/Media.h"

#include "framework/bridge/Pixels.h"
#include "framework/bridge/Wire.h"

namespace mirel::QXUtils {
namespace {

// Positions are counted from the viewport's corner, not the screen's. Fractions of a point are
// dropped before scaling: at scale 2 a width of 10.9 becomes 20.
std::string inPixels(const Rect& rect)
{
    return fmt::format("{},{},{},{}", design2RuntimeX(static_cast<int>(rect.x), QXAlignment::MinusOrigin),
                       design2RuntimeY(static_cast<int>(rect.y), QXAlignment::MinusOrigin),
                       design2RuntimeW(static_cast<int>(rect.width)), design2RuntimeH(static_cast<int>(rect.height)));
}

void selectPhoto(std::string_view source, int tag, AnswerCallback callback, bool flag)
{
    // With no text and all five flags off, the host gets "|0|0|0|0|0|OPEN_ALBUM," and then the
    // flag; only this last field tells album from camera.
    showARCamera(tag, {}, false, false, false, false, std::move(callback), false,
                 fmt::format("{},{}", source, wire::flag(flag)));
}

} // namespace

void playVideo(std::string_view file, AnswerCallback callback, std::string_view skipPicture, Rect frame, Rect area)
{
    // The fields are parted by "|" because each rectangle already has commas inside.
    const std::string text = fmt::format("{}|{}|{}|{}", file, skipPicture, inPixels(frame), inPixels(area));
    callaction_void_callback(HostAction::PlayVideo, 0, text, std::move(callback));
}

void showARCamera(int tag, std::string_view text, bool f1, bool f2, bool f3, bool f4, AnswerCallback callback, bool f5,
                  std::string_view extra)
{
    // `{:d}` writes a bool as 1 or 0, where a plain `{}` would write true or false.
    const std::string fields = fmt::format("{}|{:d}|{:d}|{:d}|{:d}|{:d}|{}", text, f1, f2, f3, f4, f5, extra);
    callaction_void_callback(HostAction::ShowCamera, tag, fields, std::move(callback));
}

void selectPhotoFromDeviceAlbum(int tag, AnswerCallback callback, bool flag)
{
    selectPhoto("OPEN_ALBUM", tag, std::move(callback), flag);
}

void selectPhotoFromDeviceCamera(int tag, AnswerCallback callback, bool flag)
{
    selectPhoto("OPEN_CAMERA", tag, std::move(callback), flag);
}

void talkingStartRecord(float a, float b, float c, bool flag, float d, int tag, AnswerCallback callback)
{
    const std::string text = fmt::format("{:f},{:f},{:f},{},{:f}", a, b, c, wire::flag(flag), d);
    callaction_void_callback(HostAction::StartRecording, tag, text, std::move(callback));
}

void talkingStopRecord()
{
    callaction_void(HostAction::StopRecording);
}

void talkingStartPlayLast(float seconds, int tag, AnswerCallback callback)
{
    callaction_void_callback(HostAction::PlayRecording, tag, fmt::format("{:f}", seconds), std::move(callback));
}

void talkingStopPlaying(bool flag)
{
    callaction_void(HostAction::StopPlayback, wire::flag(flag));
}

void playVibrateEffect()
{
    callaction_void(HostAction::Vibrate);
}

void playUIImpactFeedback(int strength)
{
    wire::send(HostAction::ImpactFeedback, "{}", strength);
}

} // namespace mirel::QXUtils
