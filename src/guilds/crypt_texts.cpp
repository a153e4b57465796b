// What the ghost of King Halvik says. Every row fits the 40 columns.
#include "guilds/crypt_texts.h"

// Shown on every visit, before either the story or cryptNoMoreText.
const char* const cryptOpeningText = "As you gaze at the wall of the crypt@@"
                                     "the ghostly figure of King Halvik@@"
                                     "appears.  The apparition speaks:";
// Told in place of the story once the story has been told.
const char* const cryptNoMoreText = "I can tell you no more@@than you already know.";
// Told when the staff piece found no room; runCrypt then clears the told flag so the whole story
// comes again on the next visit.
const char* const cryptNoRoomText = "The ghost holds out a piece of a staff,@@"
                                    "but you can carry nothing more.@@"
                                    "Return when your hands are free.";

namespace {

// The one page built from the player's name instead of read from storyPages.
constexpr std::int32_t namedPage = 8;

const char* const storyPages[cryptStoryPageCount] = {
    "Long ago, on a distant soil,@@The Keepers came. What became of@@my home, I know not. I "
    "awoke in",
    "this place of stone and shadow,@@my kingdom gone, my crown a memory,@@my body long since "
    "turned to dust.",
    "The Keepers took many like me@@and set them down in these halls@@to wander, to fight and to "
    "grow.",
    "Some say the Keepers watch us still@@and weigh every deed we do, as a@@smith weighs the iron "
    "in his hand.",
    "I was a king once, and I sought@@the way home. I found a staff of@@power that could open "
    "that way,",
    "but before I could use it, it was@@broken, and its pieces scattered@@through the deep "
    "places of the world.",
    "I fell in that struggle, and here@@I have waited ever since, bound@@to this wall until one "
    "should come",
    "who would carry the staff onward,@@one bold enough to gather up@@its pieces and make it "
    "whole.",
    "", // built with the player's name
    "been given, trust no one who claims@@to know the Keepers' mind. Many@@who dwell here call "
    "the wizard",
    "Acrinimiril mad and are not@@aware of his true knowledge.@@Seek this knowledge!",
};

} // namespace

std::string cryptStoryPage(std::int32_t page, const std::string& playerName) {
    // Outside 0 to 10 gives "" instead of reading past storyPages: page 11 or -1 gives "".
    if (page < 0 || page >= cryptStoryPageCount) {
        return "";
    }
    // Page 7 ends "make it whole." and this page's last words "the gifts that you have" run on
    // into page 9's "been given".
    if (page == namedPage) {
        return "You are that one,@@" + playerName + ".@@Other than the gifts that you have";
    }
    return storyPages[page];
}
