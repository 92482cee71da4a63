/*
 * Pins down the string and file name helpers with small inputs, mostly odd ones such as empty
 * pieces, missing numbers and misplaced separators. The functions are called on literals with no
 * fixture, so each expectation stands alone.
 */
#include "framework/util/Text.h"
#include "framework/util/FileNames.h"

#include <gmock/gmock.h>

namespace mirel::QXUtils {
namespace {

using testing::ElementsAre;

TEST(TextTest, SplitKeepsALeadingEmptyPieceAndNoOther)
{
    EXPECT_THAT(split(",a,,b", ","), ElementsAre("", "a", "b"));
    // The second argument is a set of separator characters, not a single string to look for.
    EXPECT_THAT(split("a#b|#", "#|"), ElementsAre("a", "b"));
    EXPECT_THAT(split("", ","), ElementsAre(""));
}

TEST(TextTest, ReplaceAllStartsOverAndAlwaysEnds)
{
    struct Case {
        const char *text, *from, *to, *expected;
    };
    // A match formed by a replacement is replaced too: "abb" becomes "ab" and then "a". A
    // replacement that contains the search text gets a single pass, and "bbaab" is left with a
    // match in it, because going on would only make more.
    for (const Case& c : {Case{"abb", "ab", "a", "a"}, Case{"abb", "ab", "xxa", "xxxxa"}, Case{"abc", "", "x", "abc"},
                          Case{"a-a", "a", "aa", "aa-aa"}, Case{"abb", "ab", "bbaa", "bbaab"}})
        EXPECT_EQ(replaceAll(c.text, c.from, c.to), c.expected) << c.from << " to " << c.to;
    EXPECT_EQ(replace("a-a", "a", "b"), "b-a");
}

TEST(TextTest, ReadsPointsColoursAndLists)
{
    EXPECT_EQ(parsePositionString("{-1.5, 360}"), Vec2(-1.5f, 360.f));
    EXPECT_EQ(parsePositionString("{3}"), std::nullopt);
    EXPECT_EQ(parsePositionString(","), Vec2());
    // Components are cut to a byte, so 257 becomes 257 - 256 = 1. Too few of them give black.
    EXPECT_EQ(parseColorString("257|128|3"), (Rgb{1, 128, 3}));
    EXPECT_EQ(parseColorString("9|9"), kBlack);
    EXPECT_THAT(parseIntString("1,-20, 3x,"), ElementsAre(1, -20, 3));
    // The empty piece reads as 0 and the 2 after it is lost, so a doubled comma costs an entry.
    EXPECT_THAT(parseIntString("1,,2,3"), ElementsAre(1, 0, 3));
    EXPECT_THAT(parseIntString(""), ElementsAre());
}

TEST(FileNamesTest, ASuffixBelongsToTheNameAndNotToItsFolder)
{
    // Only an underscore in the name itself marks an old suffix to replace; the one in the folder
    // stays.
    EXPECT_EQ(addFileSuffix("a_b/hat_1.png", "_", 2), "a_b/hat_2.png");
    EXPECT_EQ(addFileSuffix("a_b/hat.png", "_", "down"), "a_b/hat_down.png");
    EXPECT_EQ(addFileSuffix("", "_", "down"), "");
    EXPECT_EQ(removeFileSuffix("hat_down", "_"), "hat_down");
    // The underscore stands after the dot, so it belongs to the extension and nothing is removed.
    EXPECT_EQ(removeFileSuffix("hat.x_y", "_"), "hat.x_y");
}

TEST(FileNamesTest, NumberedNamesArePaddedAndOfAnyLength)
{
    const std::string folder(300, 'x');
    EXPECT_THAT(createFileList(folder, 2, 9, 2), ElementsAre(folder + "09.png", folder + "10.png"));
    // The width is a minimum: 1 is padded to 001, while 1234 keeps its four digits.
    EXPECT_EQ(createFileNameSuffix("p", 1, 1234, 3), "p001-1234.png");
    EXPECT_EQ(getFileNameNo("a/007.png"), 7);
    // Without a folder in front, no number is found and the result is -1.
    EXPECT_EQ(getFileNameNo("7.png"), -1);
    EXPECT_EQ(getFilePath("a/b/c.png") + "|" + getFileName("a/b/c.png"), "a/b/|c.png");
}

} // namespace
} // namespace mirel::QXUtils
