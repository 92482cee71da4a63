#pragma once

#include "framework/nodes/QXButton.h"
#include "framework/nodes/QXLayer.h"
#include "framework/nodes/QXSprite.h"
#include "framework/ui/ButtonTags.h"

#include <vector>

namespace mirel {

/// Shows a photo in a frame, above a row of buttons that report to one callback. The back key reports as the close
/// button, with a null event. One tap is taken in two seconds, whichever the button.
class NVSnapshotLayerEx final : public QXLayer {
public:
    static NVSnapshotLayerEx* create(TouchCallback onClick) { return make<NVSnapshotLayerEx>(std::move(onClick)); }
    bool init(TouchCallback onClick);

    /// The one tagged kCloseButtonTag goes to the frame's corner. The button is named after its file: "snapshot_album".
    QXButton* addButton(std::string_view file, int tag, float scale = 1.f, Vec2 position = {},
                        std::string_view selectedSuffix = {}, std::string_view selectedSuffixExtra = {},
                        int touchPriority = 0);
    void setOnButtonClick(TouchCallback callback) { onButtonClickCallBack_ = std::move(callback); }
    void onButtonClick(Node* button, QXTouchEvent* event = nullptr);

    // Without a photo to show these answer false, having reported a close so that the scene's controls come back.

    bool show(Texture* photo, bool cameraEffect);
    /// An empty rectangle is the visible area.
    bool snapShow(Node* target, const Rect& rect, bool cameraEffect, bool frameSize = false);
    bool snapShow(Node* target, bool cameraEffect, bool frameSize = false);
    bool snapShow(std::string_view file, bool cameraEffect);
    void hide(bool notify);

    /// Null when there is no photo.
    QXSprite* getSnapshotSprite() const { return snapshotSprite_; }
    void setControlVisibleEnabled(bool on);
    void playCameraEffect();
    void onCameraEffectEnded() { setControlVisibleEnabled(true); }
    void setScaleToWidth(float scale) { scaleToWidth_ = scale; }
    void setScaleToHeight(float scale) { scaleToHeight_ = scale; }

    void onEnter() override;

private:
    void placeFrame(Size photo, bool landscape);
    void placePhoto(Size photo, bool landscape);
    void placeButtons();
    void fitOnScreen();

    float scaleToWidth_ = 1.f;
    float scaleToHeight_ = 1.f;
    bool firstEnter_ = true;
    Ref<QXSprite> snapshotSprite_;
    Ref<QXSprite> effectSprite_;
    Ref<QXSprite> frameSprite_;
    Ref<QXButton> closeButton_;
    std::vector<Ref<QXButton>> buttons_;
    TouchCallback onButtonClickCallBack_;
};

} // namespace mirel
