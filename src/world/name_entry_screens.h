// The name and sex screen of character creation.
#pragma once

#include <string>

// Name and sex screen: runs until the player confirms with "Y".
void enterNameAndSex();
// One whole frame of that screen with the name typed so far.
void drawNameEntryScreen(const std::string& typedName);
// Applies one typed piece (pollTypedPieces of shell/input.h) to the name;
// false when it ends the typing.
bool applyTypedPiece(std::string& typedName, const std::string& piece);
