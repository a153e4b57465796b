/*
 * Checks the shell's text readers against tables of inputs. scanWholeNumber and readWholeNumber
 * turn leading digits into a 32-bit value held to the int range. labelledValue and labelledText
 * take what follows a label's first "=", and readTextLine splits a stream into lines. Each number
 * case goes through both number readers, so the pointer-based scan and the string_view reader must
 * agree on the value.
 */
#include "shell/value_reading.h"

#include <climits>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// Short names for the two blank rules: anyBlank skips the wider set the cases accept (space, tab,
// carriage return, vertical tab, form feed), and spaceOrTab skips only spaces and tabs.
constexpr LeadingBlanks anyBlank = LeadingBlanks::whiteSpace;
constexpr LeadingBlanks spaceOrTab = LeadingBlanks::spacesAndTabs;

TEST(ValueReading, WholeNumbersSaturateAndStopAtTheFirstOtherCharacter) {
    struct Case {
        std::string_view text;
        LeadingBlanks blanks;
        std::int32_t value;
        std::size_t used; // characters up to the first one after the number
    };
    // Worked trace: "\t+0042abc" skips the tab, takes the sign, reads 0042 as 42 and stops at "a",
    // six characters in. A lone "-" still counts its sign, so used is 1 with a value of 0.
    const Case cases[] = {
        {"", anyBlank, 0, 0},
        {"12", anyBlank, 12, 2},
        {"  7", anyBlank, 7, 3},
        {"x7", anyBlank, 0, 0},
        {"-3", anyBlank, -3, 2},
        {"+4", anyBlank, 4, 2},
        {"12abc", anyBlank, 12, 2},
        {"7\r", anyBlank, 7, 1},
        {"-", anyBlank, 0, 1},
        {"+-5", anyBlank, 0, 1},
        {"- 5", anyBlank, 0, 1},
        {"\t+0042abc", anyBlank, 42, 6},
        {"\r\v\f9", anyBlank, 9, 4},
        {" \n5", anyBlank, 0, 1}, // a line feed ends the line
        {std::string_view("5\0006", 3), anyBlank, 5, 1},
        {"2147483647", anyBlank, INT_MAX, 10},
        {"2147483648", anyBlank, INT_MAX, 10},
        {"-2147483648", anyBlank, INT_MIN, 11},
        {"-2147483649", anyBlank, INT_MIN, 11},
        {"000000000000000000000000012", anyBlank, 12, 27},
        {"99999999999999999999999999", anyBlank, INT_MAX, 26},
        {"-99999999999999999999999999", anyBlank, INT_MIN, 27},
        // The weapon file's numbers follow spaces and tabs only.
        {" \t5", spaceOrTab, 5, 3},
        {"\r5", spaceOrTab, 0, 0},
        {"\v\f5", spaceOrTab, 0, 0},
        {"99999999999", spaceOrTab, INT_MAX, 11},
        {"-99999999999", spaceOrTab, INT_MIN, 12},
    };
    for (const Case& c : cases) {
        const std::string shown = std::string(c.text);
        const ScannedNumber scanned =
            scanWholeNumber(c.text.data(), c.text.data() + c.text.size(), c.blanks);
        EXPECT_EQ(scanned.value, c.value) << '"' << shown << '"';
        // next points just past the last character consumed, so its distance from the start is the
        // count in used.
        EXPECT_EQ(static_cast<std::size_t>(scanned.next - c.text.data()), c.used)
            << '"' << shown << '"';
        EXPECT_EQ(readWholeNumber(c.text, c.blanks), c.value) << '"' << shown << '"';
    }
}

// labelledValue gives the text from two characters after the first "=" to the end of the line. It
// gives nullopt when the line has no "=" or ends right after it, and labelledText gives empty text
// in place of nullopt.
TEST(ValueReading, LabelledValuesBeginTwoCharactersAfterTheFirstEquals) {
    struct Case {
        std::string_view line;
        std::optional<std::string_view> value;
    };
    const Case cases[] = {
        {"Floor = 12", "12"},
        {"Floor =12", "2"}, // the character after "=" is always skipped
        {"A = B = 5", "B = 5"},
        {"Prefix = City  ", "City  "}, // trailing blanks belong to it
        {"Floor = ", ""},
        {"= ", ""},
        {"Floor =", std::nullopt},
        {"=", std::nullopt},
        {"no equals sign", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(labelledValue(c.line), c.value) << '"' << std::string(c.line) << '"';
        EXPECT_EQ(labelledText(c.line), c.value.value_or("")) << '"' << std::string(c.line) << '"';
    }
}

TEST(ValueReading, LinesDropOneCarriageReturnBeforeTheLineFeed) {
    std::istringstream in("one\r\ntwo\r\r\nthree");
    std::string line;
    ASSERT_TRUE(readTextLine(in, line));
    EXPECT_EQ(line, "one");
    ASSERT_TRUE(readTextLine(in, line));
    // Only one carriage return is dropped, so the second of the two stays in the line.
    EXPECT_EQ(line, "two\r");
    ASSERT_TRUE(readTextLine(in, line));
    EXPECT_EQ(line, "three");
    // Returns false once the stream is used up, after the unterminated last line has been read.
    EXPECT_FALSE(readTextLine(in, line));
}

} // namespace
