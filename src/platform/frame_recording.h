// A frame's drawing is recorded, not drawn, as the game makes it: every
// drawing call of the seam (clears, the 2D states, sprites, triangles,
// panels, the maze view's quads) with all it was given. At the frame's end
// the shell compares the record with the one last drawn out: a frame that
// repeats it need not be drawn, and the window keeps its picture.
#pragma once

// Whether the frame recorded so far makes the same calls as the frame last
// drawn out, and nothing they draw with (a picture, a wall texture, the 3D
// view) has changed since.
bool recordedFrameRepeatsShown();
// Draws out what the frame recorded and not yet drawn; it becomes the frame
// that later ones are compared with.
void drawRecordedFrame();
// Forgets the frame recorded: the window keeps what it shows.
void dropRecordedFrame();
// Draws out at once what the frame recorded so far, for code that draws or
// reads the window's buffer itself (the benchmark's scene, the pixel tests'
// reads). The frame is then drawn at its end, whatever it repeats.
void drawRecordedCallsNow();
// Called before anything a frame draws with changes (a picture loaded,
// cleared or smoothed, a wall texture made or freed, the 3D view set up):
// what was recorded before is drawn with the old, and the next frame is
// drawn whatever it repeats.
void noteDrawingInputsChange();
// Called as a picture is destroyed: what the frame recorded so far is
// forgotten, since it may name the picture (a picture dies at exit or with a
// test's fixture, never in the middle of a frame the game draws), and the
// next frame is drawn whatever it repeats.
void notePictureGone();
