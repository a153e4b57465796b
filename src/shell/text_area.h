// Where on the screen a text row is drawn: the lower text area, the upper
// one, the top of the screen, or the lyric line of a song.
#pragma once

enum class TextArea { lower, upper, screenTop, lyric };
