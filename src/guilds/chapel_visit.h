// The Dungeon chapel.
#pragma once

void runChapel();
