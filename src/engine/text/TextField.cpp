/*
 * Keeps what was typed apart from what the label shows. Typing and deleting build a new string and
 * pass it to `setString`, which stores it and then shows either the input or, when that is empty,
 * the placeholder. Both colours are remembered, and `showsPlaceHolder_` tells which of them the
 * label is wearing. Keyboard events arrive only through the listener held in `keyboard_`.
 */
#include "engine/text/TextField.h"

namespace mirel {

TextField* TextField::create(std::string_view placeholder, std::string_view font, float fontSize)
{
    return makeWith<TextField>(
        [&](TextField& field) { return field.initWithPlaceHolder(placeholder, font, fontSize); });
}

bool TextField::initWithPlaceHolder(std::string_view placeholder, std::string_view font, float fontSize)
{
    setFont(font);
    setFontSize(fontSize);
    setPlaceHolder(placeholder);
    return true;
}

void TextField::setString(std::string_view text)
{
    input_ = text;
    if (input_.empty())
        showPlaceHolder();
    else
        showText(input_);
}

void TextField::insertText(std::string_view text)
{
    setString(input_ + std::string(text));
}

void TextField::deleteBackward()
{
    if (input_.empty())
        return;
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx. Stepping back over them
    // removes a two-byte `é` whole instead of leaving half of it.
    const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
    std::size_t length = input_.size() - 1;
    while (length > 0 && continuesCharacter(input_[length]))
        --length;
    setString(input_.substr(0, length));
}

void TextField::setPlaceHolder(std::string_view text)
{
    placeholder_ = text;
    if (input_.empty())
        showPlaceHolder();
}

void TextField::setPlaceHolderColor(Rgba color)
{
    placeholderColor_ = color;
    // Named with its class, since this class's own `setTextColor` would store the placeholder's
    // colour as that of the input.
    if (showsPlaceHolder_)
        Label::setTextColor(color);
}

void TextField::setTextColor(Rgba color)
{
    inputColor_ = color;
    if (!showsPlaceHolder_)
        Label::setTextColor(color);
}

void TextField::attachKeyboard()
{
    if (hasKeyboard())
        return;
    keyboard_ = events().onText(this, {.insert = [this](std::string_view text) { insertText(text); },
                                       .deleteBackward = [this] { deleteBackward(); },
                                       .closed = [this] { keyboardWillHide(); }});
    keyboardWillShow();
}

void TextField::detachKeyboard()
{
    if (!hasKeyboard())
        return;
    // Let go first, so that `keyboardWillHide` already finds the field without a keyboard.
    keyboard_.reset();
    keyboardWillHide();
}

void TextField::onExit()
{
    // Without telling anyone: whoever would hear it is leaving too.
    keyboard_.reset();
    Label::onExit();
}

void TextField::showText(std::string_view text)
{
    showsPlaceHolder_ = false;
    Label::setTextColor(inputColor_);
    // Has to be the label's version: the override here would store the text as input and call back
    // into this method without end.
    Label::setString(text);
}

void TextField::showPlaceHolder()
{
    showsPlaceHolder_ = true;
    Label::setTextColor(placeholderColor_);
    Label::setString(placeholder_);
}

} // namespace mirel
