/*
 * Parses whole numbers and "label = value" lines without reading past the given end.
 * scanWholeNumber does the scanning and reports where it stopped; readWholeNumber keeps only the
 * value, and labelledText wraps labelledValue.
 */
#include "shell/value_reading.h"

namespace {

bool isBlank(char c, LeadingBlanks blanks) {
    if (c == ' ' || c == '\t') {
        return true;
    }
    // A line feed is never blank here, so the scan stops at it.
    return blanks == LeadingBlanks::whiteSpace && (c == '\r' || c == '\v' || c == '\f');
}

} // namespace

ScannedNumber scanWholeNumber(const char* p, const char* const end, LeadingBlanks blanks) {
    while (p != end && isBlank(*p, blanks)) {
        ++p;
    }
    bool negative = false;
    if (p != end && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    // Past the int's reach the digits no longer count: the result saturates.
    std::int64_t magnitude = 0;
    for (; p != end && *p >= '0' && *p <= '9'; ++p) {
        // Once past INT32_MAX the magnitude stops growing, which keeps it within int64 however
        // many digits follow; "99999999999" gives INT32_MAX.
        if (magnitude <= INT32_MAX) {
            magnitude = magnitude * 10 + (*p - '0');
        }
    }
    // "-2147483649" is one past INT32_MIN's magnitude and clamps to it; a lone sign gives 0 with
    // next just after the sign.
    if (negative) {
        return {magnitude > -std::int64_t{INT32_MIN} ? INT32_MIN
                                                     : static_cast<std::int32_t>(-magnitude),
                p};
    }
    return {magnitude > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(magnitude), p};
}

std::int32_t readWholeNumber(std::string_view text, LeadingBlanks blanks) {
    return scanWholeNumber(text.data(), text.data() + text.size(), blanks).value;
}

std::optional<std::string_view> labelledValue(std::string_view line) {
    const std::size_t equals = line.find('=');
    // "name = Bob" gives "Bob"; "a=" ends too soon and gives nothing, while "a= " gives an empty
    // value.
    if (equals == std::string_view::npos || equals + 2 > line.size()) {
        return std::nullopt;
    }
    return line.substr(equals + 2);
}

std::string labelledText(std::string_view line) {
    return std::string(labelledValue(line).value_or(std::string_view()));
}

bool readTextLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) {
        return false;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}
