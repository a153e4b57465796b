#include "platform/sfml/sfml_errors.h"

#include <SFML/System/Err.hpp>
#include <cstdio>
#include <mutex>
#include <set>
#include <streambuf>

namespace {

// Lines are held back on the thread that asked: a picture decoded on a
// worker thread keeps back its own lines, not the window thread's.
thread_local int withheldHere = 0;

// Passes whole lines on to standard error and keeps the tail of all that
// was written, so that a library that reports every frame fills no memory.
// Pictures are decoded on several threads at once: each thread builds its
// own line, and the tail and the lines said are shared under a lock.
class ReportLines : public std::streambuf {
  public:
    std::string take() {
        const std::lock_guard<std::mutex> held(lock);
        std::string taken;
        taken.swap(kept);
        return taken;
    }

  protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            const char character = traits_type::to_char_type(c);
            write(&character, 1);
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        write(text, static_cast<std::size_t>(count));
        return count;
    }

  private:
    static constexpr std::size_t limit = 4096;
    // Enough for every notice a run could give; past it a line is passed on
    // every time rather than forgotten.
    static constexpr std::size_t remembered = 256;
    std::mutex lock;
    std::string kept;
    static thread_local std::string line;
    std::set<std::string> said;

    void write(const char* text, std::size_t count) {
        const std::lock_guard<std::mutex> held(lock);
        kept.append(text, count);
        if (kept.size() > limit) {
            kept.erase(0, kept.size() - limit);
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (text[i] == '\n') {
                passOn();
            } else if (line.size() < limit) {
                line += text[i];
            }
        }
    }

    void passOn() {
        const bool repeated = said.count(line) != 0;
        if (withheldHere == 0 && !repeated) {
            // Unbuffered and at once: SFML may abort right after the line.
            std::fputs((line + "\n").c_str(), stderr);
            if (said.size() < remembered) {
                said.insert(line);
            }
        }
        line.clear();
    }
};

thread_local std::string ReportLines::line;

// Never destroyed: SFML may still report while the program's statics are
// destroyed.
ReportLines& libraryReports() {
    static auto* lines = new ReportLines;
    return *lines;
}

// Before main, so that nothing SFML says at start-up slips past.
const bool sfmlErrorsPassedOn = (sf::err().rdbuf(&libraryReports()), true);

} // namespace

std::string takeLibraryReports() {
    return libraryReports().take();
}

LibraryReportsWithheld::LibraryReportsWithheld() {
    ++withheldHere;
}

LibraryReportsWithheld::~LibraryReportsWithheld() {
    --withheldHere;
}
