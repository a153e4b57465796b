#include "world/map_text_format.h"

#include <cctype>
#include <limits>

bool readMapLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) {
        return false;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}

std::string mapLineValue(const std::string& line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos || equals + 2 > line.size()) {
        return std::string();
    }
    return line.substr(equals + 2);
}

std::int32_t parseMapNumber(const std::string& value) {
    std::size_t i = 0;
    while (i < value.size() && std::isspace(static_cast<unsigned char>(value[i]))) {
        ++i;
    }
    bool negative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) {
        negative = value[i] == '-';
        ++i;
    }
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    while (i < value.size() && value[i] >= '0' && value[i] <= '9') {
        if (magnitude < limit) {
            magnitude = magnitude * 10 + (value[i] - '0');
        }
        ++i;
    }
    const std::int64_t number = negative ? -magnitude : magnitude;
    if (number > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (number < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(number);
}

bool readMapNumberLine(std::istream& in, std::int32_t& field) {
    std::string line;
    if (!readMapLine(in, line)) {
        return false;
    }
    field = parseMapNumber(mapLineValue(line));
    return true;
}

bool readMapTextLine(std::istream& in, std::string& field) {
    std::string line;
    if (!readMapLine(in, line)) {
        return false;
    }
    field = mapLineValue(line);
    return true;
}
