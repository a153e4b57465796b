#include "support/real_window/library_reports.h"

#include <SFML/System/Err.hpp>

#include "platform/sfml/sfml_errors.h"

namespace library_reports {

void writeAsSfml(const std::string& text) {
    // SFML ends each report with std::endl.
    sf::err() << text << std::flush;
}

std::string take() {
    return takeLibraryReports();
}

} // namespace library_reports
