/*
 * Fits DressLayer to a single model by overriding the setup, the start after the transition and
 * the menu's handling around a photo.
 */
#pragma once

#include "flow/dress/DressLayer.h"

namespace mirel {

/// Mirel's dressing room.
class P001 final : public DressLayer {
public:
    bool init() override;
    void onEnterTransitionDidFinish() override;
    GameNumber getGameNumber() const override { return GameNumber::DressUp; }

private:
    void initSceneJson(std::string_view file) override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;
};

} // namespace mirel
