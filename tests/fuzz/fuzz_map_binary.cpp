// Feeds any bytes to the binary map importer.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "world/map_data.h"
#include "world/map_maintenance.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::cout.setstate(std::ios::failbit); // the importer's listing is not wanted here
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const int records = readBinaryMap(in);
    if (records < 0 || records > mapCellCapacity) {
        __builtin_trap();
    }
    return 0;
}
