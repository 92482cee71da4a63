#pragma once

#include "components/model/Model.h"
#include "services/GameNumber.h"

namespace mirel {

/// Turns a character of a layout into a tutor with a speech bubble. While visible it takes every touch.
class GameTech final : public QXLayer {
public:
    /// `host` has a placeholder named after the model, which holds the bubble and its icon. Null when one is lacking.
    static GameTech* create(QXLayer* host, std::string_view modelName, std::string_view bubbleName,
                            std::string_view iconName)
    {
        return make<GameTech>(host, modelName, bubbleName, iconName);
    }
    bool init(QXLayer* host, std::string_view modelName, std::string_view bubbleName, std::string_view iconName);

    /// Only the album has a line to say. `done` follows it, heard or not, and is never called in another game.
    void showBubble(GameNumber game, Callback done = {});
    /// Hides the host, at once.
    void FadeOut();

private:
    void say(std::string_view voice, Callback done);

    Weak<QXLayer> hostLayer_;
    Ref<Model> model_;
    Ref<Node> bubbleIcon_;
    Ref<QXSkeletonAnimation> bubble_;
};

} // namespace mirel
