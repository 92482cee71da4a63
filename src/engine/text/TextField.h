#pragma once

#include "engine/input/Events.h"
#include "engine/text/Label.h"

namespace mirel {

/// A label that takes typing while it has the keyboard, and shows a placeholder while it is empty.
class TextField : public Label {
public:
    static TextField* create(std::string_view placeholder, std::string_view font, float fontSize);
    bool initWithPlaceHolder(std::string_view placeholder, std::string_view font, float fontSize);

    /// What has been typed, never the placeholder. Every change comes through `setString`.
    const std::string& getString() const override { return input_; }
    void setString(std::string_view text) override;
    virtual void insertText(std::string_view text);
    /// Removes the last character.
    virtual void deleteBackward();
    /// What is on the screen.
    const std::string& getShownText() const { return Label::getString(); }

    const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceHolder(std::string_view text);
    Rgba getPlaceHolderColor() const { return placeholderColor_; }
    void setPlaceHolderColor(Rgba color);
    Rgba getTextColor() const override { return inputColor_; }
    void setTextColor(Rgba color) override;

    /// Takes the keyboard, from another field if need be.
    void attachKeyboard();
    void detachKeyboard();
    bool hasKeyboard() const { return static_cast<bool>(keyboard_); }

    void onExit() override;

protected:
    virtual void keyboardWillShow() {}
    /// The player closed the keyboard, another field took it, or it was detached.
    virtual void keyboardWillHide() {}

    /// Shows a text in the text colour without changing what has been typed.
    void showText(std::string_view text);
    void showPlaceHolder();

private:
    std::string input_;
    std::string placeholder_;
    Rgba inputColor_ = withAlpha(kWhite);
    Rgba placeholderColor_{127, 127, 127, 255};
    bool showsPlaceHolder_ = true;
    Listener keyboard_;
};

} // namespace mirel
