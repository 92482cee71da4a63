/*
 * Feeds typed digits to the text field and draws a cursor by showing the text with an extra
 * character. The stored string never contains that character: setString stores the digits alone,
 * and a timer under one key redraws them through blick until endBlick brings back the plain text
 * or the placeholder.
 */
#include "components/widgets/BlickTextField.h"

namespace mirel {
namespace {

constexpr std::string_view kBlinkKey = "BLICK";
constexpr float kBlinkSeconds = 0.5f;

template <class Field> Field* makeField(std::string_view placeholder, std::string_view fontFile, float fontSize)
{
    return makeWith<Field>([&](Field& field) { return field.initWithPlaceHolder(placeholder, fontFile, fontSize); });
}

} // namespace

BlickTextField* BlickTextField::textFieldWithPlaceHolder(std::string_view placeholder, std::string_view fontFile,
                                                         float fontSize)
{
    return makeField<BlickTextField>(placeholder, fontFile, fontSize);
}

DialogInputField* BlickTextField::createTextInputFieldInDialog(Node* layoutNode, std::string_view placeholder,
                                                               std::string_view fontFile, float fontSize)
{
    auto* field = layoutNode ? DialogInputField::textFieldWithPlaceHolder(placeholder, fontFile, fontSize) : nullptr;
    if (!field)
        return nullptr;
    field->setAnchorPoint(layoutNode->getAnchorPoint());
    field->setPosition(layoutNode->getPosition());
    if (Node* parent = layoutNode->getParent())
        parent->addChild(field, layoutNode->getLocalZOrder());
    return field;
}

void BlickTextField::setString(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    // With the limit at 5, "12a345" is stored as 12345, while "123456" is dropped whole and the
    // old text stays.
    if (std::ssize(digits) > maxLength_)
        return;

    // Stored before endBlick is called, because that reads the string back to choose between text
    // and placeholder.
    TextField::setString(digits);
    if (digits.empty()) {
        endBlick();
        return;
    }
    showText(digits + '|');
    // A running timer is left alone, so that typing does not restart its half second.
    if (!isScheduled(kBlinkKey))
        beginBlick();
}

void BlickTextField::beginBlick()
{
    // Tells what the next tick draws, not what is on the screen now.
    cursorShown_ = true;
    schedule(kBlinkKey, kBlinkSeconds, [this](float) { blick(); });
}

void BlickTextField::blick()
{
    showText(getString() + (cursorShown_ ? '|' : ' '));
    cursorShown_ = !cursorShown_;
}

void BlickTextField::endBlick()
{
    cursorShown_ = false;
    unschedule(kBlinkKey);
    if (getString().empty())
        showPlaceHolder();
    else
        showText(getString());
}

void BlickTextField::onTextFieldClick(Node* /*node*/, QXTouchEvent* /*event*/)
{
    attachKeyboard();
    beginBlick();
}

DialogInputField* DialogInputField::textFieldWithPlaceHolder(std::string_view placeholder, std::string_view fontFile,
                                                             float fontSize)
{
    return makeField<DialogInputField>(placeholder, fontFile, fontSize);
}

void DialogInputField::keyboardWillHide()
{
    // Runs a copy, so that the callback may set another one in its place while it is running.
    if (const Callback callback = onKeyboardWillHide_)
        callback();
}

} // namespace mirel
