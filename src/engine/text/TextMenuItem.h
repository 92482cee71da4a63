#pragma once

#include "engine/input/Events.h"
#include "engine/text/Label.h"

#include <functional>

namespace mirel {

/// A line of text in the system font that swells under a finger and calls back when the finger lifts on it. It takes
/// its own touches, so any node will do as the menu.
class TextMenuItem final : public Label {
public:
    using Callback = std::function<void(TextMenuItem*)>;
    static constexpr float kFontSize = 32.f;

    static TextMenuItem* create(std::string_view text, Callback onTap)
    {
        return make<TextMenuItem>(text, std::move(onTap));
    }

    TextMenuItem(std::string_view text, Callback onTap);

private:
    bool isUnder(const Touch& touch) const;
    void setPressed(bool pressed);

    Callback onTap_;
    Listener touches_;
    bool pressed_ = false;
};

} // namespace mirel
