// The crypt's story pages and the staff piece the ghost gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/new_character.h"
#include "guilds/crypt_rules.h"
#include "guilds/crypt_texts.h"
#include "items/object_buffer.h"
#include "world/player_record.h"

namespace {

// Splits a screen text at each '@' and keeps empty pieces, so "a@@b" gives "a", "", "b". The piece
// after the last '@' is added when find returns npos, because substr with npos takes the rest.
std::vector<std::string> rowsOf(const std::string& text) {
    std::vector<std::string> rows;
    std::string::size_type start = 0;
    for (;;) {
        const auto at = text.find('@', start);
        rows.push_back(text.substr(start, at - start));
        if (at == std::string::npos) {
            return rows;
        }
        start = at + 1;
    }
}

// Pages 0 to 10 are valid, and the player's name is put into the text, as page 8 shows. Pages
// outside that range give an empty string.
TEST(CryptStory, ElevenPagesOfThreeLinesThatFitTheScreen) {
    for (std::int32_t page = 0; page < cryptStoryPageCount; ++page) {
        SCOPED_TRACE(page);
        const std::vector<std::string> rows = rowsOf(cryptStoryPage(page, "Ardeth"));
        // Three lines with an empty row between each two.
        ASSERT_EQ(rows.size(), 5u);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // Even rows hold text and odd rows are empty, so "@@" separates the lines.
            EXPECT_EQ(rows[row].empty(), row % 2 == 1);
            // 40 characters is the widest row the screen shows.
            EXPECT_LE(rows[row].size(), 40u);
        }
    }
    EXPECT_EQ(cryptStoryPage(0, "Ardeth"), "Long ago, on a distant soil,@@The Keepers came. What "
                                           "became of@@my home, I know not. I awoke in");
    EXPECT_EQ(cryptStoryPage(8, "Ardeth"),
              "You are that one,@@Ardeth.@@Other than the gifts that you have");
    EXPECT_EQ(cryptStoryPage(10, "Ardeth"),
              "Acrinimiril mad and are not@@aware of his true knowledge.@@Seek this knowledge!");
    EXPECT_EQ(cryptStoryPage(-1, "Ardeth"), "");
    EXPECT_EQ(cryptStoryPage(11, "Ardeth"), "");
}

TEST(CryptStory, TheGhostsOtherWordsFitTheScreen) {
    // The ghost's other messages use the same '@' rows and the same 40-column limit.
    for (const char* text : {cryptOpeningText, cryptNoMoreText, cryptNoRoomText}) {
        for (const std::string& row : rowsOf(text)) {
            EXPECT_LE(row.size(), 40u) << row;
        }
    }
}

// Each test starts with no carried objects, an empty first clothing slot, and the player at a
// fixed square and map.
class StaffPieceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetPlayer();
        player.objectCount = 0;
        player.clothing[0] = noObjectRow;
        player.x = 13;
        player.y = 27;
        player.mapNumber = 3;
    }
};

TEST_F(StaffPieceTest, IsGivenCarriedOnceAndNeverTwice) {
    // A staff piece already lies in row 0 but on the floor. It does not stop the gift, so the new
    // carried piece goes into row 1.
    objectBuffer[0] = {ObjectType::questItem, staffPieceKind, ObjectLocation::onFloor, 1, 1, 3, 0};
    player.objectCount = 1;
    // One lying on the floor does not count.
    ASSERT_EQ(giveStaffPiece(), StaffPieceGift::given);
    ASSERT_EQ(player.objectCount, 2);
    EXPECT_EQ(objectBuffer[1].type, ObjectType::questItem);
    EXPECT_EQ(objectBuffer[1].tableIndex, staffPieceKind);
    EXPECT_EQ(objectBuffer[1].location, ObjectLocation::carried);

    // The second call finds the carried piece, refuses, and adds nothing.
    EXPECT_EQ(giveStaffPiece(), StaffPieceGift::alreadyCarried);
    EXPECT_EQ(player.objectCount, 2);
}

TEST_F(StaffPieceTest, AFullBufferOfCarriedThingsGetsNothingAndLosesNothing) {
    // Every row holds a carried weapon, so there is no row for the piece. The test checks that no
    // row is overwritten or dropped to make room.
    for (std::int32_t row = 0; row < objectBufferSize; ++row) {
        objectBuffer[row] = {ObjectType::weapon, 1, ObjectLocation::carried, 0, 0, 0, 12};
    }
    player.objectCount = objectBufferSize;
    EXPECT_EQ(giveStaffPiece(), StaffPieceGift::noRoom);
    EXPECT_EQ(player.objectCount, objectBufferSize);
    for (std::int32_t row = 0; row < objectBufferSize; ++row) {
        EXPECT_EQ(objectBuffer[row].type, ObjectType::weapon);
        EXPECT_EQ(objectBuffer[row].location, ObjectLocation::carried);
    }
}

} // namespace
