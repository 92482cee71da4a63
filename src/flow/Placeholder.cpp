#include "flow/PBase.h"

namespace mirel {
namespace {

/// Holds the number that, in the hub, stands for the decoration bar: a picture, and a way home.
class P002 final : public PBase {
public:
    bool init() override
    {
        if (!PBase::init())
            return false;
        initSceneJson("game/json/p004_cake005.json");
        return true;
    }

    GameNumber getGameNumber() const override { return GameNumber::Placeholder; }
};

const PLoader kLoader = sceneLoader<P002>(GameNumber::Placeholder);

} // namespace
} // namespace mirel
