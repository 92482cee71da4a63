// The card on which the birthday is typed.

#include "activities/horoscope/Horoscope.h"
#include "engine/core/Random.h"
#include "services/Common.h"

#include <cstdlib>

namespace mirel {
namespace {

constexpr std::string_view kFieldFont = "fonts/PoetsenOne-Regular.ttf";
constexpr float kFieldFontSize = 35.f;
// Two characters cover every month and day, but also values such as 45, so what is typed still has
// to pass JudgmentIn.
constexpr int kFieldDigits = 2;
constexpr int kFieldZ = 99999;
constexpr Rgba kInk{91, 58, 102, 255};

constexpr std::array kPets{"sheep", "unicorn", "elephant", "kitty", "mouse", "cow"};

/// The layout sizes the digits by the scale that it gives their holder.
DialogInputField* addField(Node* holder)
{
    DialogInputField* field = BlickTextField::createTextInputFieldInDialog(holder, "", kFieldFont, kFieldFontSize);
    field->setMaxLength(kFieldDigits);
    field->setTextColor(kInk);
    field->setScale(holder->getScale());
    return field;
}

void fillIn(DialogInputField& field, std::string_view digits)
{
    field.setString(digits);
    field.endBlick();
}

} // namespace

void P009::findBirthdayNodes()
{
    card_ = need("pop");
    setText(need<Label>("Text001"), "text001");
    setText(need<Label>("Text002"), "text002");
    setText(need<Label>("Text_month"), "Text_month");
    setText(need<Label>("Text_day"), "Text_day");
    petPlace_ = need<Node>("pet");
    confirmButton_ = need("buttonyes");
    closeButton_ = need("close");

    typingMask_ = need<QXLayer>("mengban");
    month_ = {.tapArea = need<QXLayer>("enterlayer01"),
              .frame = need("checkframe"),
              .frameHolder = need<QXLayer>("Panel"),
              .okButton = need("checkbotton")};
    day_ = {.tapArea = need<QXLayer>("enterlayer02"),
            .frame = need("checkframeTwo"),
            .frameHolder = need<QXLayer>("PanelT"),
            .okButton = need("checkbottonT")};
    setText(need<Label>(month_.frame, "caption"), "Text_month");
    setText(need<Label>(day_.frame, "caption"), "Text_day");

    errorCover_ = need<QXLayer>("popPanel001");
    errorBox_ = need("paycheck");
    errorButton_ = need("buttonno");
    setText(need<Label>("checktext"), "checktext");
}

// Sets up a card that is hidden until openBirthdayCard. The close button has a visibility of its
// own: onResetTouchEnd shows it, so a card opened without that step offers no way out but
// confirming.
void P009::initBirthday()
{
    card_->setVisible(false);
    petPlace_->setVisible(false);
    closeButton_->setVisible(false);
    typingMask_->setVisible(false);
    RandomPet();
    initDateBox(month_);
    initDateBox(day_);
    // Has to follow both initDateBox calls, because it reaches KeyBoardOnClick, which uses the
    // fields created there.
    showError(false);

    confirmButton_->setTouchSwallowsTouches(false);
    onRelease(confirmButton_, "Common:button", [this] { onDetermineTouchEnd(); });
    onRelease(closeButton_, "Common:close", [this] { onCloseTouchEnd(); });
    onRelease(errorButton_, "Common:close", [this] { onPromptBoxTouchEnd(); });
    // The handler is shared with the gift's show and does nothing while isGiftTappable_ is false.
    // A tap beside the error box therefore leaves it open, and errorButton_ is what puts it away.
    onRelease(errorCover_, [this] { onBoxTouchEnd(); });
}

// Gives the box two fields: the large one takes the keyboard, and the small one on the card
// receives its text when the keyboard hides. The callbacks keep a reference to the box, so it must
// be a member such as month_ or day_, not a temporary.
void P009::initDateBox(DateBox& box)
{
    box.frame->setVisible(false);
    box.field = addField(box.tapArea);
    box.field->setLocalZOrder(kFieldZ);
    box.largeField = addField(box.frameHolder);
    box.largeField->setOnKeyboardWillHide([this, &box] { onKeyboardClosed(box); });
    onRelease(box.tapArea, [this, &box] { beginTyping(box); });
    onRelease(box.okButton, [this, &box] { onIndeedTouchEnd(box); });
}

void P009::RandomPet()
{
    if (petModel_)
        petModel_->removeFromParent();
    // The type counts from 1, as GeneratePet expects: with six pets it runs from 1 for "sheep" to
    // 6 for "cow".
    GeneratePet(1 + rng::below(kPets.size()));
}

void P009::GeneratePet(int type)
{
    petModel_ = Model::create(petPlace_, kPets[type - 1], true);
}

void P009::openBirthdayCard()
{
    Common::sound.play("P009:006");
    // A shrink that is still running from closeBirthdayCard would work against the growth that
    // starts here.
    card_->stopAllActions();
    growIn(card_);
    showCover(true);
    confirmButton_->setEnabled(true);
    KeyBoardOnClick(true);
}

void P009::closeBirthdayCard()
{
    confirmButton_->setEnabled(false);
    closeButton_->setEnabled(false);
    KeyBoardOnClick(false);
    shrinkAway(card_);
    // The cover stays until the card has shrunk. initGetThegift then decides whether a gift opens
    // or the choices are enabled again.
    later(kPopSeconds, [this] {
        showCover(false);
        initGetThegift();
    });
}

// Typing

void P009::KeyBoardOnClick(bool enabled)
{
    for (const DateBox* box : {&month_, &day_}) {
        box->tapArea->setEnabled(enabled, true);
        box->field->setEnabled(enabled, true);
        box->largeField->setEnabled(enabled, true);
    }
}

void P009::beginTyping(DateBox& box)
{
    // The other box first takes what was typed for it, and puts its frame away.
    closeKeyboard();
    // The small field only shows that it is being edited; the keyboard belongs to the large one.
    box.field->beginBlick();
    box.largeField->onTextFieldClick();
    box.frame->setVisible(true);
    // The mask and the close button are shared by both boxes, so the other box's onKeyboardClosed
    // has to come before this. Coming later, it would hide the mask again.
    typingMask_->setVisible(true);
    closeButton_->setEnabled(false);
}

void P009::onKeyboardClosed(DateBox& box)
{
    box.largeField->endBlick();
    // What was typed reaches the small field here, and that is the field CharacterConversion
    // reads.
    fillIn(*box.field, box.largeField->getString());
    box.frame->setVisible(false);
    typingMask_->setVisible(false);
    closeButton_->setEnabled(true);
}

// Detaches both fields, so callers needn't know which box is being typed in.
void P009::closeKeyboard()
{
    month_.largeField->detachKeyboard();
    day_.largeField->detachKeyboard();
}

void P009::onIndeedTouchEnd(DateBox& box)
{
    pop(box.okButton);
    closeKeyboard();
}

// Confirming

zodiac::Birthday P009::CharacterConversion() const
{
    // An empty field becomes 0 and "07" becomes 7. Refusing a zero is left to JudgmentIn.
    return {std::atoi(month_.field->getString().c_str()), std::atoi(day_.field->getString().c_str())};
}

void P009::onDetermineTouchEnd()
{
    // Comes before the conversion, so that digits still in a large field are copied to the card
    // first.
    closeKeyboard();
    pop(confirmButton_);

    const zodiac::Birthday typed = CharacterConversion();
    if (JudgmentIn(typed)) {
        zodiac::storeBirthday(typed);
        closeBirthdayCard();
    } else {
        showError(true);
    }
    textPanel_->setVisible(true);
    // DivinationHad also sets the sign and the wheel from the stored birthday. After a refused
    // entry that is still the earlier one, if there is any.
    showInvitation(DivinationHad());
}

// The error and the card are never usable together: whatever one state enables, the other
// disables.
void P009::showError(bool shown)
{
    errorBox_->setVisible(shown);
    errorCover_->setVisible(shown);
    errorButton_->setEnabled(shown);
    confirmButton_->setEnabled(!shown);
    closeButton_->setEnabled(!shown);
    KeyBoardOnClick(!shown);
}

void P009::onPromptBoxTouchEnd()
{
    pop(errorButton_);
    showError(false);
}

// Another birthday

void P009::onResetTouchEnd()
{
    setChoicesEnabled(false);
    stopHint();
    pop(reset_);

    const zodiac::Birthday saved = zodiac::loadBirthday().value_or(zodiac::Birthday{});
    fillIn(*month_.field, std::to_string(saved.month));
    fillIn(*day_.field, std::to_string(saved.day));
    // A full field refuses digits, so the frames start out empty.
    fillIn(*month_.largeField, "");
    fillIn(*day_.largeField, "");

    RandomPet();
    closeButton_->setVisible(true);
    // closeBirthdayCard leaves this button disabled, and openBirthdayCard enables only the confirm
    // button.
    closeButton_->setEnabled(true);
    openBirthdayCard();
}

void P009::onCloseTouchEnd()
{
    pop(closeButton_);
    // Nothing is stored on this way out, so the earlier birthday stays in force.
    closeBirthdayCard();
}

} // namespace mirel
