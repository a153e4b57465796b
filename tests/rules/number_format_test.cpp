/*
 * Pins down the number formatters and the hex parser against tables of exact inputs and results;
 * each failing case prints its input.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "shell/number_format.h"

// Only one comma is written, before the last three digits: 1234567 gives "1234,567", not
// "1,234,567". Negative values get none, so -5000 stays "-5000".
TEST(NumberFormat, CommaStandsBeforeTheLastThreeDigitsOnly) {
    const struct {
        std::int32_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {999999, "999,999"},
        {1234567, "1234,567"},
        {-5000, "-5000"},
        {-999, "-999"},
        {INT_MAX, "2147483,647"},
        {INT_MIN, "-2147483648"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatWithComma(c.value), c.text) << c.value;
    }
}

// A float prints like a default stream, with six significant digits, so 1234567 turns into
// "1.23457e+06" and 1.0f loses its point.
TEST(NumberFormat, IntAndFloatWriteAsAStreamDoes) {
    EXPECT_EQ(formatInt(-7), "-7");
    EXPECT_EQ(formatInt(0), "0");
    EXPECT_EQ(formatInt(1200), "1200");
    const struct {
        float value;
        const char* text;
    } floats[] = {
        {2.5f, "2.5"},     {0.05f, "0.05"}, {1.0f, "1"}, {1.6f, "1.6"}, {1234567.0f, "1.23457e+06"},
        {-0.25f, "-0.25"},
    };
    for (const auto& c : floats) {
        EXPECT_EQ(formatFloat(c.value), c.text) << c.text;
    }
}

// Reading skips leading blanks, takes a sign and an optional 0x, and stops at the first non-hex
// character. Text with no digits gives 0, and an overflow saturates, so "ffffffffff" gives INT_MAX
// and its negation INT_MIN.
TEST(NumberFormat, HexReadsLikeAHexStream) {
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"1F", 31},
        {"0x1f", 31},
        {"0X1F", 31},
        {" 1fzz", 31},
        {"1f 20", 31},
        {"", 0},
        {"zz", 0},
        {"-a", -10},
        {"+ff", 255},
        {"7fffffff", INT_MAX},
        {"ffffffffff", INT_MAX},
        {"-ffffffffff", INT_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseHex(c.text), c.value) << '"' << c.text << '"';
    }
}
