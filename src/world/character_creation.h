// Character creation: the name and sex, then the statistic reels.
#pragma once

void enterNameAndSex();
void rollCityCharacter();
void rollDungeonCharacter();
