// What the item pages share, and the note of what lies on the square.
#pragma once

// The backdrop of a dialog that may open on a location screen (the song
// frame there, else as beginItemDialogFrame), the "(1)" to "(4)" at column 5
// on rows 3 to 6, and the paging footer on row 8 with its keys in blue.
void beginItemSongDialogFrame();
void drawItemLineNumbers();
void drawItemPagingFooter();

// Sets the message line when objects lie on the player's square.
void noteObjectsHere();
