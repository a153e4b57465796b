#include "shell/number_format.h"

#include <sstream>

std::string formatInt(std::int32_t value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string formatFloat(float value) {
    std::ostringstream out;
    out << static_cast<double>(value);
    return out.str();
}

std::string insertThousandsComma(const std::string& decimal) {
    // Only plain digit runs of four or more get the comma; a sign means the
    // value is below 1000.
    if (decimal.size() < 4 || decimal[0] == '-') {
        return decimal;
    }
    return decimal.substr(0, decimal.size() - 3) + "," + decimal.substr(decimal.size() - 3);
}

std::string formatWithComma(std::int32_t value) {
    return insertThousandsComma(formatInt(value));
}

std::int32_t parseHex(const std::string& text) {
    std::istringstream in(text);
    int value = 0;
    in >> std::hex >> value;
    return value;
}
