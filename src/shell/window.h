// The one game window, the screen layout and the frame cycle.
#pragma once

#include <cstdint>
#include <string>

extern const std::string versionText;

// The frame limit: no more frames than this a second, drawn or kept. What
// counts frames (the creation reels, the encounter animation) runs at a
// speed that follows it.
constexpr std::int32_t framesPerSecond = 60;

// Pixel positions computed once at start-up from the settings.
extern std::int32_t textLeft;
extern std::int32_t upperTextTop;
extern std::int32_t lowerTextTop;
extern std::int32_t locationUpperTextTop;
extern std::int32_t locationLowerTextTop;
extern std::int32_t viewLeft;
extern std::int32_t viewTop;
extern std::int32_t viewWidth;
extern std::int32_t viewHeight;
extern std::int32_t pictureTop;
extern std::int32_t bannerLeft;
extern std::int32_t miniMapLeft;
extern std::int32_t miniMapTop;
extern std::int32_t lyricLeft;
extern std::int32_t lyricTop;
extern std::int32_t creationArtLeft;
extern std::int32_t creationArtTop;
extern std::int32_t loadingTextColumn;
extern std::int32_t loadingTextRow;

// False, with its one line on standard error, where the window cannot come
// up: no display, a display that refuses the connection, or no OpenGL.
bool createGameWindow();
// createGameWindow's two halves: the display's connection and its OpenGL
// (false as above), then the window on it (false where its OpenGL does not
// start).
bool connectGameDisplay();
bool openGameWindow();
void initOpenGlView();
void computeScreenLayout();
void beginFrame();
// Ends the frame: restores the OpenGL state its start saved and shows it. A
// frame whose drawing repeats the one the window shows, while the window
// still shows it, is kept instead: nothing is drawn or swapped, the screen
// record holds the frame's text, the frame hook runs as for any frame, and
// the frame limit holds without a busy wait. The frame's drawing is recorded
// as it is made and drawn out only here. A present with no frame begun since
// the last one is kept too, and restores nothing.
void presentFrame();
// A frame's 2D drawing saves the OpenGL state once (the frame starters open
// it after the 3D view) and presentFrame restores it. A frame starter closes
// what a frame left open before it draws, so the maze always starts from the
// 3D state and each frame saves and restores once.
void openFrame2dDrawing();
void closeFrame2dDrawing();
bool frame2dDrawingOpen();
// Frames really drawn and shown so far (kept frames not counted).
std::uint64_t framesDisplayed();
// The window's events that may have spoilt the picture it shows (focus
// regained, a resize, an expose: X keeps no copy of a covered window) are
// noted here: the next frame is drawn whatever it repeats.
void noteWindowPictureMayBeLost();
void showLoadingScreen();
void drawFullViewTextPanel();
// Blocks the whole program for a real time: the waits a screen times itself.
void sleepFor(std::int32_t milliseconds);

// Tests run scripted screens without the frame limit.
void setFrameLimitEnabled(bool enabled);
// Tests may watch every presented frame (the screen record is complete then).
void setFramePresentedHook(void (*hook)());
