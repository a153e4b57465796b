// Reading the captured frames (support/frame_capture.h) and the screen
// record in screen tests, and building key scripts from parts.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/frame_capture.h"

// The row's text without the blanks around it.
std::string words(const std::string& row);
// The row from its first letter on, the blanks after it kept.
std::string fromFirstWord(const std::string& row);

// How a row shows a text: its words are the text, or the text stands
// anywhere on it.
enum class RowMatch { wholeRow, anywhere };

bool frameShows(const CapturedFrame& frame, const std::string& text,
                RowMatch how = RowMatch::wholeRow);
// The text at a row and a column (counted from 1) of the frame.
bool frameShows(const CapturedFrame& frame, std::int32_t row, std::int32_t column,
                const std::string& text);
// Over every captured frame.
int framesShowing(const std::string& text, RowMatch how = RowMatch::wholeRow);
const CapturedFrame* firstFrameShowing(const std::string& text, RowMatch how = RowMatch::wholeRow);
bool anyFrameSays(const std::string& text);

// The cells of the lower text area that the last frame drew in the highlight
// colour, as (column, row): a menu's hot keys.
std::vector<std::pair<std::int32_t, std::int32_t>> blueCells();

// The keys of the parts, one after the other.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts);
// The digits typed one key each, then the key that ends the entry.
std::vector<std::string> amountKeys(const std::string& digits, const std::string& end = "RETURN");
