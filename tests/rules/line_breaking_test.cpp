/*
 * Checks breakLongRows, which splits text into rows of at most 40 columns by turning a space into
 * an @ row break. The first row starts at firstColumn, an @ already in the text starts a new row,
 * and blanks at a break are dropped.
 */
#include "shell/line_breaking.h"

#include <gtest/gtest.h>

#include <string>

// The case named 40 from column 2 has 30 + 1 + 9 = 40 characters. Starting at column 2, that text
// would end at column 41, so the space becomes a break.
TEST(LineBreaking, ARowTooWideBreaksAtTheLastSpaceThatFits) {
    const std::string forty(40, 'x');
    const std::string longWord(45, 'w');
    const struct {
        const char* why;
        std::string text;
        std::int32_t firstColumn;
        std::string broken;
    } cases[] = {
        {"empty", "", 1, ""},
        {"fits", "A mirror is proof against a stony stare", 1,
         "A mirror is proof against a stony stare"},
        {"exactly 40", forty, 1, forty},
        {"43 letters", "Return tomorrow you have tried my patience.", 1,
         "Return tomorrow you have tried my@patience."},
        {"41 from column 2", "Do you wish our experts to appraise your:", 2,
         "Do you wish our experts to appraise@your:"},
        {"40 from column 2", forty.substr(0, 30) + " " + "ninepiece", 2,
         forty.substr(0, 30) + "@" + "ninepiece"},
        {"rows kept apart", "Short.@@You toss the Simple Purple Dragonskin Blouse@@end", 1,
         "Short.@@You toss the Simple Purple Dragonskin@Blouse@@end"},
        {"three rows", forty.substr(0, 35) + " " + forty.substr(0, 35) + " and more", 1,
         forty.substr(0, 35) + "@" + forty.substr(0, 35) + " and@more"},
        {"a word wider than a row stands alone", "Look: " + longWord + " there", 1,
         "Look:@" + longWord + "@there"},
        {"blanks at the break go", forty.substr(0, 36) + "   over", 1,
         forty.substr(0, 36) + "@over"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(breakLongRows(c.text, c.firstColumn), c.broken) << c.why;
    }
}
