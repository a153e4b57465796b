// The text rows of every presented frame, for screen tests.
#pragma once

#include <string>
#include <vector>

using CapturedFrame = std::vector<std::string>;

std::vector<CapturedFrame>& capturedFrames();
// Frame hooks (setFramePresentedHook): rows 0 to 9 of the lower text area,
// or rows 0 to 23 of the upper one.
void captureLowerRows();
void captureUpperRows();
// The text without its trailing blanks.
std::string trimmed(const std::string& text);
