// The fountains.
#pragma once

void runFountain();
