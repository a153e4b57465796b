#include "platform/sfml/sfml_errors.h"

#include <SFML/System/Err.hpp>
#include <iostream>
#include <streambuf>

#include "platform/window_backend.h"

namespace {

// Keeps the tail of what is written to it, so that a library that reports
// every frame fills no memory.
class ReportTail : public std::streambuf {
  public:
    std::string take() {
        std::string taken;
        taken.swap(kept);
        return taken;
    }

  protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            keep(std::string(1, traits_type::to_char_type(c)));
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        keep(std::string(text, static_cast<std::size_t>(count)));
        return count;
    }

  private:
    static constexpr std::size_t limit = 4096;
    std::string kept;

    void keep(const std::string& text) {
        kept += text;
        if (kept.size() > limit) {
            kept.erase(0, kept.size() - limit);
        }
    }
};

// Never destroyed: SFML may still report while the program's statics are
// destroyed.
ReportTail& libraryReports() {
    static auto* tail = new ReportTail;
    return *tail;
}

// Before main, so that nothing SFML says at start-up slips past.
const bool sfmlErrorsHeld = (sf::err().rdbuf(&libraryReports()), true);

} // namespace

std::string takeLibraryReports() {
    return libraryReports().take();
}

std::ostream& platformErrors() {
    static auto* errors = new std::ostream(std::cerr.rdbuf());
    return *errors;
}
