/*
 * Drives the potion menu and the quaff screen with scripted keys while a frame hook records, for
 * every presented frame, the lower text rows and the hit points at that moment. The fixture
 * empties the carried objects, clears the first clothing slot and sets 10 of 30 hit points, so
 * each test adds its own rows with carry and then reads the frames back from shown(). The tests
 * check the menu's layout and the message boxes, that tasting, sipping and examining leave the
 * potion, that quaffing uses it up, and that rows holding no potion present no frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "items/potion_screens.h"
#include "support/frame_capture.h"
#include "support/maze_walk_fixture.h"
#include "support/screen_text.h"

namespace {

// Rows 0 to 9 of the lower text area and the hit points while each frame
// was shown.
struct Shown {
    // Indexed by row, so frame.lower[1] is the title line and frame.lower[8] the prompt line.
    std::vector<std::string> lower;
    // Sampled when the frame is presented, so a test can tell whether an effect came before or
    // after the key that closes a box.
    std::int32_t hitPoints;
};

// A function-local static, shared by the hook and the tests; SetUp clears it so each test sees
// only its own frames.
std::vector<Shown>& shown() {
    static std::vector<Shown> frames;
    return frames;
}

void captureFrame() {
    Shown frame{{}, player.hitPoints};
    for (std::int32_t row = 0; row < 10; ++row) {
        frame.lower.push_back(trimmed(screenRowText(TextArea::lower, row)));
    }
    shown().push_back(frame);
}

class PotionScreens : public maze_walk::MazeWalkTest {
  protected:
    void SetUp() override {
        MazeWalkTest::SetUp();
        player.objectCount = 0;
        player.clothing[0] = noObjectRow;
        player.hitPoints = 10;
        player.maxHitPoints = 30;
        shown().clear();
        // Installed after the clear, so the first frame recorded belongs to this test.
        setFramePresentedHook(captureFrame);
    }

    static std::int32_t carry(std::int32_t type, std::int32_t kind, std::int32_t extra) {
        // Rows are appended in call order from objectCount, so after SetUp the first carry gets
        // row 0; kind lands in tableIndex.
        const std::int32_t row = player.objectCount++;
        objectBuffer[row] = {type, kind, ObjectLocation::carried, 2, 2, 0, extra};
        return row;
    }

    // Column 16 of the console is the 16th character of the row.
    static void expectMenu(const Shown& frame) {
        EXPECT_EQ(fromFirstWord(frame.lower[1]), "POTION");
        const char* const choices[] = {"(1) Taste", "(2) Sip", "(3) Examine", "(4) Quaff"};
        for (int i = 0; i < 4; ++i) {
            const std::string& row = frame.lower[3 + i];
            // All four choices must start at the same column.
            EXPECT_EQ(row.find_first_not_of(' '), 15u) << choices[i];
            EXPECT_EQ(fromFirstWord(row), choices[i]);
        }
        EXPECT_EQ(frame.lower[8], "      Press number or ESC to exit");
    }

    static std::vector<std::string> box(const Shown& frame) {
        // The three message lines come back as rows 1 to 3, with "" for a blank line.
        EXPECT_EQ(fromFirstWord(frame.lower[8]), "( Press SPACE to continue )");
        return {fromFirstWord(frame.lower[1]), fromFirstWord(frame.lower[2]),
                fromFirstWord(frame.lower[3])};
    }
};

using Lines = std::vector<std::string>;

TEST_F(PotionScreens, TastingSippingAndExaminingLeaveThePotionAsItWas) {
    const std::int32_t wine = carry(ObjectType::potion, 1, 0); // red, dry, caution
    // Each key yields one frame: taste box, menu, sip box, menu (X closes a box like SPACE),
    // examine box, menu (so does RETURN), taste, menu, sip, menu, then Q only redraws the menu and
    // ESC leaves without a frame: 12 in all.
    scriptKeys({"1", "SPACE", "2", "X", "3", "RETURN", "1", "SPACE", "2", "SPACE", "Q", "ESC"});
    runPotionMenu(wine);
    EXPECT_TRUE(scriptFinished());
    ASSERT_EQ(shown().size(), 12u);
    for (const std::size_t menu : {0u, 2u, 4u, 6u, 8u, 10u, 11u}) {
        expectMenu(shown()[menu]);
    }
    EXPECT_EQ(box(shown()[1]), (Lines{"The potion tastes dry.", "", ""}));
    // The dedicated sentence for "caution", every time.
    const Lines caution = {"You take a sip of the potion,", "and feel that you",
                           "should show caution."};
    EXPECT_EQ(box(shown()[3]), caution);
    EXPECT_EQ(box(shown()[9]), caution);
    EXPECT_EQ(box(shown()[5]),
              (Lines{"You open the potion and", "see a potion that is red", "in colour."}));
    EXPECT_EQ(box(shown()[7]), (Lines{"The potion tastes dry.", "", ""}));

    // Nothing was added, removed or changed by the three looks.
    EXPECT_EQ(player.objectCount, 1);
    EXPECT_EQ(objectBuffer[wine].location, ObjectLocation::carried);
    EXPECT_EQ(objectBuffer[wine].extra, 0);
    EXPECT_EQ(objectBuffer[wine].tableIndex, 1);
    EXPECT_EQ(player.intoxication, 0);
}

TEST_F(PotionScreens, SipGivesTheSafetyWordOtherwise) {
    const std::int32_t acid = carry(ObjectType::potion, 9, 0);
    scriptKeys({"2", "SPACE", "ESC"});
    runPotionMenu(acid);
    ASSERT_EQ(shown().size(), 3u);
    EXPECT_EQ(box(shown()[1]),
              (Lines{"You take a sip of the potion,", "and feel it is dangerous.", ""}));
    // A dangerous sip still costs no hit points.
    EXPECT_EQ(player.hitPoints, 10);
    EXPECT_EQ(objectBuffer[acid].location, ObjectLocation::carried);
}

TEST_F(PotionScreens, QuaffingShowsTheNameThenActsAndUsesThePotionUp) {
    // The worn robe in row 0 sits before the potion in row 1; the last checks show the robe and
    // its slot untouched.
    const std::int32_t robe = carry(ObjectType::clothing, 0, 12);
    const std::int32_t heal = carry(ObjectType::potion, 15, 0);
    player.clothing[0] = robe;
    scriptKeys({"4", "SPACE"});
    runPotionMenu(heal);
    EXPECT_TRUE(scriptFinished()); // the menu ends with the potion
    ASSERT_EQ(shown().size(), 2u);
    expectMenu(shown()[0]);
    EXPECT_EQ(box(shown()[1]), (Lines{"You drink a", "", "Potion of Heal Wounds"}));
    EXPECT_EQ(shown()[1].hitPoints, 10); // the effect waits for the key
    // The heal takes 10 hit points to 18, out of the 30 maximum.
    EXPECT_EQ(player.hitPoints, 18);
    EXPECT_EQ(objectBuffer[heal].location, ObjectLocation::gone);
    EXPECT_EQ(objectBuffer[robe].location, ObjectLocation::carried);
    EXPECT_EQ(player.clothing[0], robe);
}

TEST_F(PotionScreens, AnIdentifiedPotionIsDrunkAtOnceEvenOfAnUnknownKind) {
    // Kinds -7 and potionKindCount lie outside the known kinds: the box names a plain "Potion" and
    // hit points stay at 10.
    const struct {
        std::int32_t kind;
        const char* name;
        std::int32_t hitPointsAfter;
    } cases[] = {{9, "Potion of ACID!", 5},
                 {17, "Potion of Heal All Wounds", 30},
                 {-7, "Potion", 10},
                 {potionKindCount, "Potion", 10}};
    for (const auto& c : cases) {
        player.hitPoints = 10;
        // Each case starts from row 0 again with 10 hit points.
        player.objectCount = 0;
        // extra 1 marks the potion as identified, so quaffPotion shows its name and drinks it
        // without the menu.
        const std::int32_t row = carry(ObjectType::potion, c.kind, 1);
        shown().clear();
        scriptKeys({"A"});
        quaffPotion(row);
        EXPECT_TRUE(scriptFinished());
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(box(shown()[0]), (Lines{"You drink a", "", c.name})) << c.kind;
        EXPECT_EQ(player.hitPoints, c.hitPointsAfter) << c.kind;
        EXPECT_EQ(objectBuffer[row].location, ObjectLocation::gone) << c.kind;
    }
}

TEST_F(PotionScreens, RowsThatAreNoPotionOpenNothing) {
    const std::int32_t sword = carry(ObjectType::weapon, 4, 12);
    scriptKeys({"4", "SPACE"});
    // A weapon row, the first unused row, -1 and one past the buffer's end; no frame may be
    // presented for any of them.
    for (const std::int32_t row : {sword, player.objectCount, -1, objectBufferSize}) {
        runPotionMenu(row);
        quaffPotion(row);
    }
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(objectBuffer[sword].location, ObjectLocation::carried);
}

} // namespace
