/*
 * Reads one "label = value" line per call and stores its value as a number or as text, returning
 * false only when no line is left.
 */
#include "world/map_text_format.h"

#include "shell/value_reading.h"

bool readMapNumberLine(std::istream& in, std::int32_t& field) {
    std::string line;
    if (!readTextLine(in, line)) {
        return false;
    }
    field = readWholeNumber(labelledValue(line).value_or(""));
    return true;
}

bool readMapTextLine(std::istream& in, std::string& field) {
    std::string line;
    if (!readTextLine(in, line)) {
        return false;
    }
    field = labelledText(line);
    return true;
}
