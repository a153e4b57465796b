/*
 * Checks drawStatusHeader through what it leaves in the screen record and, for the banners,
 * through captured pixels. The fixture sets up a living level-3 character in maze mode on window
 * style 0 and begins a frame. Each test changes some player fields, calls drawStatusHeader and
 * compares upper-area rows 0 to 5 with rows built by rowWith. The player, location descriptions,
 * text colour and window are shared globals, so TearDown presents the frame and puts them back for
 * the next test. Loops clear the record before each case so that only the current draw is read.
 */
#include <gtest/gtest.h>

#include <map>

#include "items/object_buffer.h"
#include "shell/pictures.h"
#include "shell/screen_record.h"
#include "shell/settings.h"
#include "shell/status_header.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "support/picture_test_support.h"
#include "support/test_window.h"
#include "world/map_data.h"
#include "world/player_record.h"

using picture_test::presentAndCapture;
using picture_test::solidImage;
using picture_test::transparentColour;
using picture_test::whiteColour;

namespace {

// A row of the upper area as the player reads it, from texts at columns.
std::string rowWith(const std::map<int, std::string>& texts) {
    // Columns are 1-based. {2, "Aldric"} starts at index 1, and {36, "104"} fills indices 35 to
    // 37. A string that ends by column 40 keeps the row at 40 characters.
    std::string line(40, ' ');
    for (const auto& [column, text] : texts) {
        line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
    }
    return line;
}

std::string upperRow(std::int32_t row) {
    return screenRowText(TextArea::upper, row);
}

// The colour of the text drawn at that column and row.
Colour colourAt(std::int32_t column, std::int32_t row) {
    // Only an entry that starts at exactly this column matches, so a column inside a longer
    // string, such as 3 on row 0, finds nothing. The first matching entry in drawing order wins.
    for (const ScreenTextEntry& entry : screenRecord()) {
        if (entry.area == TextArea::upper && entry.row == row && entry.column == column) {
            return entry.colour;
        }
    }
    // The failure is non-fatal and returns a transparent colour, so the caller's EXPECT_EQ also
    // fails and the test goes on with its other checks.
    ADD_FAILURE() << "nothing drawn at column " << column << ", row " << row;
    return transparentColour;
}

class StatusHeader : public testing::Test {
  protected:
    void SetUp() override {
        useTestWindow(0);
        player.screenMode = ScreenMode::maze;
        player.name = "Aldric";
        player.level = 3;
        player.stamina = 12;
        player.charisma = 9;
        player.strength = 15;
        player.intelligence = 7;
        player.wisdom = 11;
        player.skill = 104;
        player.experience = 2500;
        player.hitPoints = 20;
        player.maxHitPoints = 20;
        player.alive = true;
        player.debugPanelShown = false;
        player.messageLine = " ";
        player.x = 5;
        player.y = 6;
        player.mapNumber = 0;
        player.objectCount = 0;
        player.placeId = 3;
        // Place id 3 gets a description so that row 4 reads "You are in the Market Square.";
        // TearDown empties it again.
        locationDescriptions[3] = "in the Market Square.";
        beginFrame();
    }
    void TearDown() override {
        presentFrame();
        player.screenMode = ScreenMode::maze;
        player.debugPanelShown = false;
        player.objectCount = 0;
        locationDescriptions[3] = "";
        setNormalTextColour();
        useTestWindow(0);
    }
};

// The argument is an object buffer slot, not a screen row. objectCount becomes slot + 1 so the
// slot is counted, and filling slots 0 then 1 puts two food packets on the player's current
// square.
void putFoodOnThePlayersSquare(std::int32_t row) {
    objectBuffer[row] = {ObjectType::foodPacket, 0, ObjectLocation::onFloor, player.x, player.y,
                         player.mapNumber,       1};
    player.objectCount = row + 1;
}

} // namespace

TEST_F(StatusHeader, LinesOfALivingCharacter) {
    drawStatusHeader();
    // The name starts at column 2, and the level label and its value start at 32 and 38.
    EXPECT_EQ(upperRow(0), rowWith({{2, "Aldric"}, {32, "Level:"}, {38, "3"}}));
    EXPECT_EQ(upperRow(1), rowWith({{2, "Stats:  STA  CHR  STR  INT  WIS  SKL"}}));
    EXPECT_EQ(upperRow(2),
              rowWith({{11, "12"}, {16, "9"}, {21, "15"}, {26, "7"}, {31, "11"}, {36, "104"}}));
    EXPECT_EQ(upperRow(3),
              rowWith({{2, "Experience:"}, {14, "2500"}, {25, "Hit Points="}, {36, "20"}}));
    EXPECT_EQ(upperRow(4), rowWith({{2, "You are in the Market Square."}}));
    EXPECT_EQ(upperRow(5), rowWith({})); // a blank message line is not drawn

    // Each line has its own colour: the name and level on row 0, the stat labels on row 1, the
    // stat values on row 2, the numbers on row 3 and the whereabouts on row 4. Only entries that
    // start at these columns are checked.
    EXPECT_EQ(colourAt(2, 0), Colour(162, 114, 64));
    EXPECT_EQ(colourAt(38, 0), Colour(162, 114, 64));
    EXPECT_EQ(colourAt(2, 1), Colour(147, 69, 130));
    EXPECT_EQ(colourAt(36, 2), Colour(138, 68, 158));
    EXPECT_EQ(colourAt(14, 3), Colour(62, 106, 162));
    EXPECT_EQ(colourAt(36, 3), Colour(62, 106, 162));
    EXPECT_EQ(colourAt(2, 4), Colour(102, 149, 40));
    // The caller's text follows in the normal colour.
    EXPECT_EQ(glyphSprite.getColour(), Colour(215, 215, 215));

    // Rows count from the upper area's top.
    for (const ScreenTextEntry& entry : screenRecord()) {
        // Every entry's pixel place follows its row and column. For example, column 36 on row 3 is
        // drawn at textLeft + 560, upperTextTop + 54.
        EXPECT_EQ(entry.y, upperTextTop + 18 * entry.row);
        EXPECT_EQ(entry.x, textLeft + 16 * (entry.column - 1));
    }
}

// Hit points equal to the maximum show "Hit Points=", including 0 of 0, and any lower value shows
// "Hit Points:". A negative value replaces the label and number with one string starting a column
// earlier. A value above the maximum leaves that part of row 3 empty.
TEST_F(StatusHeader, HitPointsAgainstTheirMaximum) {
    struct Case {
        std::int32_t hp, max;
        std::map<int, std::string> texts;
    };
    const Case cases[] = {
        {20, 20, {{25, "Hit Points="}, {36, "20"}}},
        {19, 20, {{25, "Hit Points:"}, {36, "19"}}},
        {0, 20, {{25, "Hit Points:"}, {36, "0"}}},
        {0, 0, {{25, "Hit Points="}, {36, "0"}}},
        {-1, 20, {{24, "Hit Points: !!!!!"}}},
        {-30, -40, {{24, "Hit Points: !!!!!"}}},
        {21, 20, {}}, // above the maximum: nothing at all
    };
    for (const Case& c : cases) {
        clearScreenRecord();
        player.hitPoints = c.hp;
        player.maxHitPoints = c.max;
        drawStatusHeader();
        // Experience and its value are drawn whatever the hit points are, so they are added to
        // every case's expected row.
        std::map<int, std::string> texts = c.texts;
        texts[2] = "Experience:";
        texts[14] = "2500";
        EXPECT_EQ(upperRow(3), rowWith(texts)) << c.hp << " of " << c.max;
    }
}

TEST_F(StatusHeader, MessageLineAndWhereaboutsByModeAndLife) {
    struct Case {
        const char* message;
        std::int32_t screenMode;
        bool alive, objectsHere;
        std::string row4, row5;
    };
    const std::string here = rowWith({{2, "You are in the Market Square."}});
    const std::string lost = rowWith({{12, "$ Where are you? $"}});
    const Case cases[] = {
        {"The door is locked.", ScreenMode::maze, true, false, here,
         rowWith({{2, "The door is locked."}})},
        {" ", ScreenMode::maze, true, true, here, rowWith({{2, "There is something here."}})},
        {" ", ScreenMode::location, true, true, here, rowWith({{2, "There is something here."}})},
        // Encounters keep the line clear even with objects on the square.
        {" ", ScreenMode::encounter, true, true, here, rowWith({})},
        {"Hello", ScreenMode::encounter, true, false, here, rowWith({})},
        // The dead see no message line and do not know where they are.
        {"Hello", ScreenMode::death, false, true, lost, rowWith({})},
        {"Hello", ScreenMode::maze, false, false, lost, rowWith({})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.message << " mode " << c.screenMode);
        clearScreenRecord();
        player.messageLine = c.message;
        player.screenMode = c.screenMode;
        player.alive = c.alive;
        // Reset for each case, or the food from an earlier case would still be counted.
        player.objectCount = 0;
        if (c.objectsHere) {
            putFoodOnThePlayersSquare(0);
        }
        drawStatusHeader();
        EXPECT_EQ(upperRow(4), c.row4);
        EXPECT_EQ(upperRow(5), c.row5);
    }
    // Two objects make "several"; a place id outside the table names nothing.
    clearScreenRecord();
    player.screenMode = ScreenMode::maze;
    player.alive = true;
    player.messageLine = " ";
    putFoodOnThePlayersSquare(0);
    putFoodOnThePlayersSquare(1);
    player.placeId = 255;
    drawStatusHeader();
    EXPECT_EQ(upperRow(5), rowWith({{2, "There are several things here."}}));
    EXPECT_EQ(upperRow(4), rowWith({{2, "You are"}}));
}

// With the panel shown, rows 0 to 5 carry position, walls, textures, place, encumbrance with time,
// and cell offset in place of the character's lines.
TEST_F(StatusHeader, DebugPanelReplacesTheLines) {
    player.debugPanelShown = true;
    player.x = 35;
    player.y = 36;
    player.locationCode = 144;
    player.zone = 99;
    player.textureSet = 27;
    player.frontWall = 13;
    player.leftWall = 0;
    player.rightWall = 3;
    player.backWall = 20;
    player.placeId = 12;
    player.hour = 7;
    player.minute = 5;
    player.cellOffset = 1.6f;
    player.messageLine = " ";
    // Food on the square gives the header something to note, so the last check can show that the
    // panel leaves messageLine untouched.
    putFoodOnThePlayersSquare(0);
    player.goldCoins = player.silverCoins = player.copperCoins = 0;
    player.torches = player.waterFlasks = player.crystals = player.keys = 0;
    player.gems = player.jewels = player.timepieces = player.compasses = 0;
    player.foodPackets = 35; // 35 / 16 = 2
    // An unusual colour is set just before drawing, to show that the panel draws in the colour in
    // effect rather than setting its own.
    setTextColour(1, 2, 3, 255);
    drawStatusHeader();

    EXPECT_EQ(upperRow(0), rowWith({{2, "X:35  Y:36  Special:144  Zone:99  Set:27"}}));
    EXPECT_EQ(upperRow(1), rowWith({{2, "Front:13  Left:0  Right:3  Back:20"}}));
    // The floor and ceiling numbers come from texture set 27's entry in a table that this test
    // does not read.
    EXPECT_EQ(upperRow(2), rowWith({{2, "Floor:61  Ceiling:52"}}));
    EXPECT_EQ(upperRow(3), rowWith({{2, "Location:12"}}));
    // Encumbrance and the time share row 4, with the time starting at column 30.
    EXPECT_EQ(upperRow(4), rowWith({{2, "Encumbrance:2"}, {30, "T: 7:5"}}));
    EXPECT_EQ(upperRow(5), rowWith({{2, "Offset:1.6"}}));

    // Drawn in the order 0, 1, 5, 2, 3, 4, in the colour in effect, which stays.
    std::vector<std::int32_t> rows;
    for (const ScreenTextEntry& entry : screenRecord()) {
        rows.push_back(entry.row);
        EXPECT_EQ(entry.colour, Colour(1, 2, 3));
    }
    // Row 4 appears twice because encumbrance and time are separate entries, and rows 2 to 4 come
    // after row 5.
    EXPECT_EQ(rows, (std::vector<std::int32_t>{0, 1, 5, 2, 3, 4, 4}));
    EXPECT_EQ(glyphSprite.getColour(), Colour(1, 2, 3));
    // The objects on the square are not noted while the panel shows.
    EXPECT_EQ(player.messageLine, " ");
}

// Floats come out as a default output stream writes them: 1.0f prints "1" and 0.1f prints "0.1".
// Texture sets 28 and -1 both give floor and ceiling 0.
TEST_F(StatusHeader, DebugPanelNumbersAsTheStreamWritesThem) {
    player.debugPanelShown = true;
    struct Case {
        float offset;
        std::int32_t textureSet;
        const char* offsetText;
        const char* floorAndCeiling;
    };
    // A texture set outside the table shows no textures.
    for (const Case& c : {Case{1.0f, 0, "Offset:1", "Floor:3  Ceiling:61"},
                          Case{0.1f, 2, "Offset:0.1", "Floor:7  Ceiling:0"},
                          Case{2.0f, 28, "Offset:2", "Floor:0  Ceiling:0"},
                          Case{1.7f, -1, "Offset:1.7", "Floor:0  Ceiling:0"}}) {
        clearScreenRecord();
        player.cellOffset = c.offset;
        player.textureSet = c.textureSet;
        drawStatusHeader();
        EXPECT_EQ(upperRow(5), rowWith({{2, c.offsetText}}));
        EXPECT_EQ(upperRow(2), rowWith({{2, c.floorAndCeiling}}));
    }
}

// Both banners are solid 8 by 4 images, red for the city banner and blue for the status line, so
// their pixels can be told apart in the capture.
TEST_F(StatusHeader, BannersAndTheFullViewBackingBox) {
    const Colour red(220, 0, 0), blue(0, 0, 220);
    cityBannerTexture.loadFromImage(solidImage(8, 4, red));
    cityBannerSprite.setTexture(cityBannerTexture, true);
    statusLineBannerTexture.loadFromImage(solidImage(8, 4, blue));
    statusLineBannerSprite.setTexture(statusLineBannerTexture, true);
    player.name = "";

    struct Case {
        std::int32_t style, screenMode;
        bool whiteBox;
    };
    for (const Case& c :
         {Case{0, ScreenMode::maze, false}, Case{2, ScreenMode::maze, true},
          Case{2, ScreenMode::encounter, true}, Case{2, ScreenMode::location, false},
          Case{2, ScreenMode::death, false}}) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " mode " << c.screenMode);
        // The previous frame is presented before the window style changes, and a new frame is
        // begun after the change.
        presentFrame();
        useTestWindow(c.style);
        player.screenMode = c.screenMode;
        player.alive = c.screenMode != ScreenMode::death;
        beginFrame();
        drawStatusHeader();
        // Location screens place the upper text at a different top, so the city banner is checked
        // against that top.
        const std::int32_t top =
            c.screenMode == ScreenMode::location ? locationUpperTextTop : upperTextTop;
        const Image& shot = presentAndCapture();
        beginFrame();
        // The red banner covers x from bannerLeft to bannerLeft + 7, and y from top - 1 down to at
        // least top + 2; bannerLeft + 8 lies past its right edge.
        EXPECT_EQ(shot.getPixel(bannerLeft, top - 1), red);
        EXPECT_EQ(shot.getPixel(bannerLeft + 7, top + 2), red);
        EXPECT_NE(shot.getPixel(bannerLeft + 8, top + 2), red);
        // The white box, with yellow at the tested edge points, appears only with window style 2
        // in maze or encounter mode. Style 0, location screens and death screens leave these
        // pixels without it.
        EXPECT_EQ(shot.getPixel(bannerLeft + 600, upperTextTop + 100) == whiteColour, c.whiteBox);
        EXPECT_EQ(shot.getPixel(bannerLeft + 320, upperTextTop - 2) == yellowColour, c.whiteBox);
        EXPECT_EQ(shot.getPixel(bannerLeft + 640, upperTextTop + 50) == yellowColour, c.whiteBox);
    }

    // The status line sits above row 5 on maze frames and stays there on
    // other screens, even when the layout differs.
    presentFrame();
    useTestWindow(0);
    player.screenMode = ScreenMode::maze;
    beginFrame();
    drawStatusHeader();
    // Row 5 begins at upperTextTop + 90, which is 5 rows of 18 pixels, so the status line banner
    // sits one pixel above it.
    const Point2 mazePlace(static_cast<float>(bannerLeft), static_cast<float>(upperTextTop + 89));
    EXPECT_EQ(statusLineBannerSprite.getPosition(), mazePlace);
    EXPECT_EQ(presentAndCapture().getPixel(bannerLeft + 3, upperTextTop + 90), blue);
    useTestWindow(2);
    player.screenMode = ScreenMode::location;
    beginFrame();
    drawStatusHeader();
    EXPECT_EQ(statusLineBannerSprite.getPosition(), mazePlace);
    // The pixel is read relative to the sprite's own position, one pixel into the banner.
    EXPECT_EQ(presentAndCapture().getPixel(static_cast<unsigned>(mazePlace.x) + 3,
                                           static_cast<unsigned>(mazePlace.y) + 1),
              blue);
    beginFrame();
}
