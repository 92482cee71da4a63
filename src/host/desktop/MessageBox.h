#pragma once

#include "engine/input/Events.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mirel {

/// A card above the game, which runs on behind it but gets no new touch and no key until a button is chosen.
class MessageBox final : public Layer {
public:
    struct Button {
        /// A tick and a cross need no reading.
        enum class Look { Yes, No, Words };

        Look look = Look::Yes;
        std::string words;
    };
    struct Content {
        std::string title;
        std::string message;
        std::vector<Button> buttons{Button{}};
    };
    /// Gets the button's index. The back key chooses the last one, and so does a tap beside the card.
    using Callback = std::function<void(int button)>;

    static void show(const Content& content, Callback onChoice = {});

    MessageBox(const Content& content, Callback onChoice);

private:
    void addWords(const Content& content);
    void addButtons(const std::vector<Button>& buttons);
    void listen();

    std::optional<int> choiceAt(Vec2 point) const;
    int getLastButton() const { return static_cast<int>(buttons_.size()) - 1; }
    void showPressed(std::optional<int> button);
    void choose(int button);

    Callback onChoice_;
    Ref<Node> card_;
    Children buttons_;
    Listener touches_;
    Listener keys_;
};

} // namespace mirel
