// The name and sex screen of a new character.
#include "world/name_entry_screens.h"

#include <string>

#include "shell/input.h"
#include "shell/place_kit.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "world/character_creation.h"
#include "world/game_types.h"
#include "world/player_record.h"

namespace {

// The single blank that marks a name not yet entered.
const char* const noNameYet = " ";

// Rest between two polls of a blocking answer, so that waiting for a key
// does not keep a processor core busy.
constexpr std::int32_t answerPollPauseMs = 5;

void restBetweenPolls() {
    blockCreationFor(answerPollPauseMs);
}

// Typing, one pass per frame, until Return; returns what was typed.
std::string typeName() {
    std::string typed;
    bool typing = true;
    while (typing) {
        // The name is finished at a Return: later keys belong to the sex
        // question.
        for (const std::string& piece : pollTypedPieces(true)) {
            if (!applyTypedPiece(typed, piece)) {
                typing = false;
            }
        }
        drawNameEntryScreen(typed);
    }
    return typed;
}

} // namespace

bool applyTypedPiece(std::string& typedName, const std::string& piece) {
    if (piece == "RETURN") {
        return false;
    }
    if (piece == "BACKSPACE") {
        if (!typedName.empty()) {
            typedName.pop_back();
        }
        return true;
    }
    const std::string added = piece == "SPACE" ? " " : piece;
    // The limit holds for every character, so the name never passes it.
    for (const char c : added) {
        if (typedName.size() < maxNameLength) {
            typedName += c;
        }
    }
    return true;
}

void drawNameEntryScreen(const std::string& typedName) {
    beginFrame();
    drawUpperText(2, 2, "Create a new character");
    drawUpperText(2, 5, "Enter name: " + typedName + "_");
    if (player.name != noNameYet) {
        drawUpperText(2, 16, "Art thou male or female ? (M or F)");
    }
    if (player.sex != Sex::none) {
        drawUpperText(2, 18, "Thy name is " + typedName);
        if (player.sex == Sex::male) {
            drawUpperText(12, 20, "Thy sex is male.");
        } else {
            drawUpperText(11, 20, "Thy sex is female.");
        }
        drawUpperText(8, 22, "Is this correct? (Y or N)");
    }
    presentFrame();
}

void enterNameAndSex() {
    for (;;) {
        player.fixedEncounter = false;
        player.sex = Sex::none;
        player.name = noNameYet;
        drawNameEntryScreen("");

        const std::string typed = typeName();
        player.name = typed;
        drawNameEntryScreen(typed);

        // The screen just drawn stays while the answers are awaited.
        player.sex = waitForAnswer(nullptr, nullptr, {"M", "F"}, restBetweenPolls) == "M"
                         ? Sex::male
                         : Sex::female;
        drawNameEntryScreen(typed);

        if (askYesNo(nullptr, nullptr, restBetweenPolls)) {
            drawNameEntryScreen(typed);
            return;
        }
        player.sex = Sex::none;
        player.name = noNameYet;
        drawNameEntryScreen(typed);
    }
}
