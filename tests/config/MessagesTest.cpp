/*
 * Covers message texts from the XML parser up to the shipped translations. Small tables written as
 * assets show which rows are kept, how values convert and when a lookup is recorded as a miss; the
 * last test then goes through the real tables in several languages.
 */
#include "config/ConfigTest.h"
#include "config/MessageTemplate.h"
#include "config/XmlTable.h"
#include "engine/core/Missing.h"

#include <gmock/gmock.h>

namespace mirel {
namespace {

using testing::ElementsAre;

class MessagesTest : public ConfigTest {
protected:
    // Releasing before and after makes each test build the table from its own files and keeps
    // planted rows out of later tests.
    MessagesTest() { ConfigDataTemplateXml<MessageTemplate>::Release(); }
    ~MessagesTest() override { ConfigDataTemplateXml<MessageTemplate>::Release(); }

    XmlTable parse(std::string_view xml)
    {
        writeAsset("table.xml", xml);
        XmlTable table;
        table.parse("table.xml");
        return table;
    }
};

TEST_F(MessagesTest, ARowIsKeptUnderItsFirstAttributeAndItsValuesConvert)
{
    // Only the first row with id "a" may survive: one row lies outside the table, one has no
    // attributes, one is nested and one repeats the key. The element's own name does not matter.
    const XmlTable table = parse(R"(<Other><Row id="outside"/></Other>
        <XML_TABLE>
            <Row/>
            <Any id="a" text=" x &amp; y" count="-3rd" part="2.5" on="true" shout="TRUE"><Row id="nested"/></Any>
            <Row id="a" text="again"/>
        </XML_TABLE>)");

    ASSERT_THAT(table.queryAttributes(), ElementsAre(testing::Key("a")));
    EXPECT_EQ(table.queryAttribute("A"), nullptr);
    const XmlTableAttributes& values = *table.queryAttribute("a");
    EXPECT_EQ(values.convertToString("text"), " x & y");
    // Conversion reads the leading number and ignores the rest.
    EXPECT_EQ(values.convertToInt("count"), -3);
    EXPECT_EQ(values.convertToFloat("part"), 2.5f);
    // A non-zero number counts as true, as does lower-case "true"; upper case and an absent
    // attribute do not.
    EXPECT_TRUE(values.convertToBool("count"));
    EXPECT_TRUE(values.convertToBool("on"));
    EXPECT_FALSE(values.convertToBool("shout"));
    EXPECT_FALSE(values.convertToBool("absent"));
}

TEST_F(MessagesTest, AnUnusableFileGivesNoRows)
{
    // Empty, without the expected root, and cut off in the middle of a row.
    for (const char* xml : {"", "<Other/>", "<XML_TABLE><Row id="})
        EXPECT_TRUE(parse(xml).queryAttributes().empty()) << xml;
}

TEST_F(MessagesTest, OnlyAMessageThatWasToBeShownIsAMiss)
{
    // Text stands before Key here, and the message is still found by its Key.
    writeAsset("configXml/MessageTemplate_Chinese.xml", R"(<XML_TABLE><Row Text="hi" Key="a:b"/></XML_TABLE>)");
    // Earlier misses would spoil the exact list below.
    missing::clear();

    ASSERT_NE(MessageTemplate::require("a:b"), nullptr);
    EXPECT_EQ(MessageTemplate::require("a:b")->text, "hi");
    // A plain lookup may fail quietly; only require() records the key.
    EXPECT_EQ(ConfigDataTemplateXml<MessageTemplate>::Tem("a:asked"), nullptr);
    EXPECT_EQ(MessageTemplate::require("a:shown"), nullptr);
    EXPECT_THAT(missing::list(), ElementsAre("message a:shown"));
}

TEST_F(MessagesTest, EveryLanguageHasEveryMessageInItsOwnWords)
{
    // German is expected to show the English words.
    constexpr int kGerman = 4;
    const auto chinese = keyedRows<MessageTemplate>();

    for (const auto& [language, aries] : {std::pair{Language::kChinese, "白羊座"},
                                          {Language::kFrench, "Bélier"},
                                          {Language::kKorean, "양자리"},
                                          {Language::kEnglish, "Aries"},
                                          {kGerman, "Aries"}}) {
        speak(language);
        EXPECT_EQ(row<MessageTemplate>("p009_Constellation001:name001").text, aries);
        // Equal counts, together with each Chinese key being found below, mean that the languages
        // share one set of keys.
        EXPECT_EQ(keyedRows<MessageTemplate>().size(), chinese.size()) << aries;
        for (const MessageTemplate& message : chinese)
            EXPECT_NE(row<MessageTemplate>(message.key).text, "") << message.key;
    }
}

} // namespace
} // namespace mirel
