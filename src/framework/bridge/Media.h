#pragma once

#include "engine/core/Geometry.h"
#include "framework/bridge/Channel.h"

#include <string_view>

/// The device's video player, camera, microphone and motor. Unnamed flags and numbers are the host's to interpret.
namespace mirel::QXUtils {

/// The callback hears when the video has ended or was skipped. The rectangles are in design points.
void playVideo(std::string_view file, AnswerCallback callback, std::string_view skipPicture = {}, Rect frame = {},
               Rect area = {});

void showARCamera(int tag, std::string_view text, bool f1, bool f2, bool f3, bool f4, AnswerCallback callback,
                  bool f5 = false, std::string_view extra = {});
void selectPhotoFromDeviceAlbum(int tag, AnswerCallback callback, bool flag);
void selectPhotoFromDeviceCamera(int tag, AnswerCallback callback, bool flag);

void talkingStartRecord(float a, float b, float c, bool flag, float d, int tag, AnswerCallback callback);
void talkingStopRecord();
void talkingStartPlayLast(float seconds, int tag, AnswerCallback callback);
void talkingStopPlaying(bool flag);

void playVibrateEffect();
void playUIImpactFeedback(int strength);

} // namespace mirel::QXUtils
