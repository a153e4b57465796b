#include "lodging/month_names.h"

namespace {

const char* const monthNames[12] = {"Rebirth",  "Awakening",    "Winds",      "Rains",
                                    "Sowings",  "First Fruits", "Harvest",    "Final Reaping",
                                    "The Fall", "Darkness",     "Cold Winds", "Lights"};

} // namespace

const char* monthName(std::int32_t month) {
    // A month from a damaged save names nothing rather than reading past the table.
    if (month < 1 || month > 12) {
        return "";
    }
    return monthNames[month - 1];
}
