// What the rathskeller's strangers say: how each one arrives, what he says
// when the player deals with him, and the rumours he tells.
#pragma once

constexpr int strangerDescriptionCount = 4;
constexpr int strangerLineCount = 4;
constexpr int rathskellerRumourCount = 97;
// "@@" leaves a blank row between the lines of a description or a line;
// a rumour's two lines are split by a single "@".
extern const char* const strangerDescriptions[strangerDescriptionCount];
extern const char* const strangerLines[strangerLineCount];
extern const char* const rathskellerRumours[rathskellerRumourCount];
