/*
 * Tests the encounter screen on a test window: the header and front message drawn into the frame,
 * the colour left for the menus afterwards, and which greeting sound plays for each scenario and
 * alignment. meetRats fills monster table row 20 and builds a group of rats from it. The fixture
 * puts the player into a dungeon encounter and restores city maze mode afterwards.
 */
#include "encounters/encounter_screens.h"

#include <gtest/gtest.h>

#include "encounters/encounter_group.h"
#include "encounters/message_queue.h"
#include "shell/audio_streams.h"
#include "shell/screen_record.h"
#include "shell/settings.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "support/test_window.h"
#include "world/player_record.h"

namespace {

// Fills row 20 first and then builds the group, which yields headers such as "You encounter 3
// Rats."
void meetRats(std::int32_t count) {
    monsterTable[20].name = "Rat";
    monsterTable[20].pluralName = "Rats";
    monsterTable[20].hitPoints = 5;
    monsterTable[20].alignment = 100;
    setUpEncounterGroup(20, count);
}

class EncounterScreen : public testing::Test {
  protected:
    void SetUp() override {
        useTestWindow(0);
        player.screenMode = ScreenMode::encounter;
        player.scenario = Scenario::dungeon;
        player.mapWidth = 0;
        player.mapHeight = 0;
        player.textureSet = 3;
        player.alive = true;
        player.name = "Mira";
    }
    void TearDown() override {
        player.screenMode = ScreenMode::maze;
        player.scenario = Scenario::city;
        useTestWindow(0);
    }
};

} // namespace

TEST_F(EncounterScreen, FrameShowsTheHeaderAndTheFrontMessage) {
    meetRats(3);
    clearMessageQueue();
    // The @ splits the front message into the lines "You miss." and "Again."; only the front
    // message is drawn, so "second" stays hidden.
    pushMessage("You miss.@Again.");
    pushMessage("second");
    drawEncounterFrame();
    const std::string header = "You encounter 3 Rats.";
    const std::string row5 = screenRowText(TextArea::upper, 5);
    // Column (40 - length) / 2; the row text starts at column 1.
    EXPECT_EQ(row5.substr((40 - header.size()) / 2 - 1, header.size()), header) << row5;
    EXPECT_TRUE(screenShows("You miss."));
    EXPECT_TRUE(screenShows("Again."));
    EXPECT_FALSE(screenShows("second"));
    EXPECT_TRUE(screenShows("Mira")); // the status header beneath
    presentFrame();

    // With no messages pending only the header is drawn.
    messagesPending = false;
    drawEncounterFrame();
    EXPECT_FALSE(screenShows("You miss."));
    EXPECT_TRUE(screenShows(header));
    presentFrame();
}

TEST_F(EncounterScreen, HeaderColourIsRestoredForTheMenus) {
    meetRats(1);
    drawEncounterFrame();
    for (const ScreenTextEntry& entry : screenRecord()) {
        if (entry.text.find("You encounter a Rat.") != std::string::npos) {
            EXPECT_EQ(entry.colour, Colour(111, 159, 6, 255));
        }
    }
    // Text drawn after the frame comes out in the menu colour again, not in the header's colour.
    drawText(1, 10, "menu");
    for (const ScreenTextEntry& entry : screenRecord()) {
        if (entry.text == "menu") {
            EXPECT_EQ(entry.colour, Colour(215, 215, 215, 255));
        }
    }
    presentFrame();
}

TEST_F(EncounterScreen, GreetingSoundByScenario) {
    meetRats(1);
    struct Case {
        std::int32_t scenario;
        std::int32_t alignment;
        int buffer;
    };
    // In the city, alignment 128 picks buffer 0 and alignment 10 picks buffer 1; in the dungeon,
    // alignments 10, 128 and 200 pick buffers 2, 3 and 4.
    const Case cases[] = {{Scenario::city, 128, 0},
                          {Scenario::city, 10, 1},
                          {Scenario::dungeon, 10, 2},
                          {Scenario::dungeon, 128, 3},
                          {Scenario::dungeon, 200, 4}};
    for (const Case& c : cases) {
        player.scenario = c.scenario;
        encounterGroup[0].alignment = c.alignment;
        playMonsterEncounterSound();
        EXPECT_EQ(encounterSound.getBuffer(), &encounterSoundBuffers[c.buffer]) << c.buffer;
    }
    // The Arena plays nothing: the last sound's buffer stays.
    encounterSound.stop();
    player.scenario = Scenario::arena;
    playMonsterEncounterSound();
    EXPECT_EQ(encounterSound.getBuffer(), &encounterSoundBuffers[4]);
    EXPECT_TRUE(isEncounterSoundStopped());
}
