/*
 * Checks the JSON and plist readers: lookup, conversion with fallbacks, round trips and the
 * refusal of broken text. Both give a tree that can be indexed through absent members without a
 * check, and a failed parse gives one that tests false. They differ in conversion: a word read as
 * a number is 0 in JSON, but the caller's fallback in a plist.
 */
#include "engine/storage/Json.h"
#include "engine/storage/Plist.h"

#include <gmock/gmock.h>

namespace mirel {
namespace {

std::string repeated(std::string_view text, int times)
{
    std::string result;
    while (times-- > 0)
        result += text;
    return result;
}

TEST(Json, KeepsOrderAndFindsTheFirstKeyOfAnyCase)
{
    // The text begins with a UTF-8 byte order mark, which the parser has to skip.
    const Json json = Json::parse("\xEF\xBB\xBF"
                                  R"({"z": 1, "Size": {"X": 2.5}, "size": 9, "list": ["\u7f8a", [true]]})");
    std::vector<std::string> names;
    for (const Json& member : json)
        names.push_back(member.getName());
    EXPECT_THAT(names, testing::ElementsAre("z", "Size", "size", "list"));
    // Lookup ignores case and takes the first match, so "size" finds "Size" and the later 9 stays
    // hidden.
    EXPECT_EQ(json["size"]["x"].asFloat(), 2.5f);
    EXPECT_EQ(json["list"][0].asString(), "羊");
    EXPECT_TRUE(json["list"][1][0].asBool());
    EXPECT_FALSE(json["list"][2]);
}

TEST(Json, FallsBackOnlyForWhatIsAbsent)
{
    const Json json = Json::parse(R"({"yes": true, "one": 1, "word": "true", "none": null, "huge": -1e300})");
    EXPECT_EQ(json["no"]["such"][3].asInt(7), 7);
    EXPECT_EQ(json["yes"].asInt(7), 1);
    EXPECT_EQ(json["word"].asInt(7), 0);
    // The member exists, so the fallback is not used, and the number 1 does not count as a
    // boolean.
    EXPECT_FALSE(json["one"].asBool(true));
    EXPECT_FALSE(json["word"].asBool(true));
    EXPECT_EQ(json["none"].asString("fallback"), "");
    EXPECT_EQ(json["huge"].asInt(), std::numeric_limits<int>::min());
    EXPECT_TRUE(std::isfinite(json["huge"].asFloat()));
}

TEST(Json, BadTextGivesNothing)
{
    // Besides broken syntax, these cover a number too large for a double, half a million nested
    // arrays and a flat list of two million and one items.
    for (const std::string& text :
         {std::string(), std::string(" "), std::string(R"({"a": [1, 2)"), std::string("{} {}"), std::string("[1e999]"),
          repeated("[", 500'000) + repeated("]", 500'000), "[" + repeated("0,", 2'000'000) + "0]"})
        EXPECT_FALSE(Json::parse(text)) << text.substr(0, 20);
}

TEST(Plist, ComesBackAsItWasWritten)
{
    // The bytes are given with their length, 3, because the first of them is a zero, which would
    // otherwise end the string at once.
    const Plist plist = Plist::Dict{{"flag", true},
                                    {"below zero", -3},
                                    {"real", -0.25},
                                    {"<text>", "小羊 & </string>"},
                                    {"empty", ""},
                                    {"bytes", Plist::Data{std::string("\0\xFF\1", 3)}},
                                    {"list", Plist::Array{1, Plist::Dict{}, Plist::Array{}}}};
    EXPECT_TRUE(Plist::parse(plist.toXml()) == plist) << plist.toXml();
}

TEST(Plist, ConvertsWhatCanBeConverted)
{
    const Plist plist = Plist::parse("<plist><dict><key>text</key><string>12.5</string><key>word</key><string>hat"
                                     "</string><key>nan</key><real>nan</real><key>huge</key><real>1e40</real>"
                                     "</dict></plist>");
    EXPECT_EQ(plist["text"].asInt(), 12);
    EXPECT_EQ(plist["word"].asInt(4), 4);
    EXPECT_EQ(plist["nan"].asFloat(2.f), 2.f);
    // 1e40 exceeds an int and is clamped to the largest one, while nan has nothing to clamp and
    // gives way to the fallback.
    EXPECT_EQ(plist["huge"].asInt(), std::numeric_limits<int>::max());
    EXPECT_TRUE(plist["word"]["below"].asArray().empty());
}

TEST(Plist, BadTextGivesNothing)
{
    const std::string whole = Plist(Plist::Dict{{"decos", Plist::Array{"a", "b"}}}).toXml();
    for (std::size_t size = 0; size + 1 < whole.size(); ++size)
        EXPECT_FALSE(Plist::parse(whole.substr(0, size))) << size;
    for (const int depth : {100, 9'000, 200'000})
        EXPECT_FALSE(Plist::parse("<plist>" + repeated("<array>", depth) + repeated("</array>", depth) + "</plist>"));
    EXPECT_FALSE(Plist::parse("<plist><dict><true/></dict></plist>"));
}

} // namespace
} // namespace mirel
