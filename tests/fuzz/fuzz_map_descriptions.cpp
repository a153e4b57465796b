// Feeds any bytes to the reader of the map's descriptions, then looks up every
// row a cell could name.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "world/current_map.h"
#include "world/map_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (auto& row : locationDescriptions) {
        row.clear();
    }
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    readTextList(in, locationDescriptions);
    std::size_t total = 0;
    for (std::int32_t row = -1; row <= mapTextRowCount; ++row) {
        total += locationDescription(row).size();
    }
    return total == static_cast<std::size_t>(-1);
}
