// The plain functions a screen of the kit is given: how each of its frames
// starts, what it draws over that frame, and what runs between two polls.
#pragma once

// Begins a frame: beginLocationFrame, beginMazeFrame, a place's song frame,
// or beginFrame for a bare page.
using FrameStarter = void (*)();
// Draws a screen's text over the frame its starter began.
using ScreenDrawer = void (*)();
// Runs between two polls of a screen that draws nothing.
using PollPause = void (*)();
