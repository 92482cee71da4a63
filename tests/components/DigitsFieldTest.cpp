/*
 * Types keys into a two-digit input field and compares the text it shows, including the blinking
 * cursor and the placeholder, with the text it holds.
 */
#include "components/widgets/BlickTextField.h"
#include "support/EngineTest.h"

namespace mirel {
namespace {

class DigitsFieldTest : public EngineTest {
protected:
    DialogInputField* addField()
    {
        DialogInputField* field = BlickTextField::createTextInputFieldInDialog(add(Node::create()), "day", "", 35);
        field->setMaxLength(2);
        return field;
    }
};

TEST_F(DigitsFieldTest, TakesOnlyAFewDigits)
{
    DialogInputField* field = addField();
    field->onTextFieldClick();
    // Letters and the Chinese numeral are dropped while the 2 typed with it is kept; a third digit
    // is refused. Deleting from an empty field leaves the placeholder.
    const std::pair<std::string, std::string> keysAndShown[] = {
        {"1", "1|"}, {"a", "1|"}, {"七2", "12|"}, {"3", "12|"}, {"\b", "1|"}, {"\b", "day"}, {"\b", "day"}};
    for (const auto& [keys, shown] : keysAndShown) {
        type(keys);
        EXPECT_EQ(field->getShownText(), shown) << "after " << keys;
    }
    wait(1.f);
    EXPECT_EQ(field->getShownText(), "day");
}

TEST_F(DigitsFieldTest, BlinksUntilItsOwnerHearsTheKeyboardClose)
{
    DialogInputField* field = addField();
    field->setOnKeyboardWillHide([field] { field->endBlick(); });
    field->onTextFieldClick();
    type("7");
    // The cursor changes every half second between a bar and a space, and neither becomes part of
    // the string.
    for (const std::string_view shown : {"7|", "7 ", "7|"}) {
        wait(0.5f);
        EXPECT_EQ(field->getShownText(), shown);
        EXPECT_EQ(field->getString(), "7");
    }
    type("\n");
    wait(1.f);
    EXPECT_EQ(field->getShownText(), "7");
}

} // namespace
} // namespace mirel
