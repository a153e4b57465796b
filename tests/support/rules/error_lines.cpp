// Each test's streams are read through a line reader of ours, put in at its
// start and taken out at its end, so that what one test leaves never counts
// against another (the tests run shuffled). Only the C++ streams are read:
// gtest's own output and a sanitizer's report go to the descriptors directly
// and are never held back.
#include "support/rules/error_lines.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <mutex>
#include <streambuf>
#include <vector>

namespace {

const std::string errorMark = "Error:";

bool beginsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

struct Expectation {
    std::string text;
    bool wholeLine = true;
    bool met = false;

    bool covers(const std::string& line) const {
        return wholeLine ? line == text : beginsWith(line, text);
    }
};

// What the running test said it expects, and the lines it left unexpected.
struct TestLines {
    std::vector<Expectation> expected;
    std::vector<std::string> unexpected;
};

// Never destroyed, like the streams: a line may come while statics go.
// Lines may come from the audio's own threads too.
std::mutex& linesLock() {
    static auto* lock = new std::mutex;
    return *lock;
}

TestLines& testLines() {
    static auto* lines = new TestLines;
    return *lines;
}

std::vector<std::string>& machineLines() {
    static auto* lines = new std::vector<std::string>;
    return *lines;
}

// Whether the line is the test's to answer for; false where it is covered.
bool leftUnexpected(const std::string& line) {
    for (const std::string& machine : machineLines()) {
        if (line == machine) {
            return false;
        }
    }
    bool covered = false;
    for (Expectation& expectation : testLines().expected) {
        if (expectation.covers(line)) {
            expectation.met = true;
            covered = true;
        }
    }
    if (!covered) {
        testLines().unexpected.push_back(line);
    }
    return !covered;
}

// The file a descriptor writes to. Where a test sends the descriptor
// elsewhere (CaptureStderr, a death test's child) the lines are the test's
// own to read, and pass on untouched.
struct FileIdentity {
    dev_t device = 0;
    ino_t node = 0;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity identityOf(int descriptor) {
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0) {
        return {};
    }
    return {status.st_dev, status.st_ino};
}

// Passes on at once everything but a line that begins "Error:", which it
// holds until its newline: an expected one goes no further, an unexpected one
// passes on (it may be the last word before a crash) and is kept for the
// test's end.
class LineReader : public std::streambuf {
  public:
    LineReader(std::ostream& stream, int descriptor) : stream(stream), descriptor(descriptor) {}

    void attach() {
        const std::lock_guard<std::mutex> held(linesLock());
        if (next != nullptr) {
            return;
        }
        file = identityOf(descriptor);
        line.clear();
        passing = false;
        next = stream.rdbuf(this);
    }

    // A test that put a buffer of its own in and left it gets the one from
    // before it back.
    void detach() {
        const std::lock_guard<std::mutex> held(linesLock());
        if (next == nullptr) {
            return;
        }
        if (!line.empty() && judge(line)) {
            next->sputn(line.data(), static_cast<std::streamsize>(line.size()));
        }
        line.clear();
        stream.rdbuf(next);
        next = nullptr;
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

    int sync() override { return next->pubsync(); }

  private:
    std::ostream& stream;
    const int descriptor;
    std::streambuf* next = nullptr;
    FileIdentity file;
    // The start of a line that may yet be an error line.
    std::string line;
    // The rest of a line that cannot be one.
    bool passing = false;

    static bool mayBeErrorLine(const std::string& start) {
        return start.size() <= errorMark.size() ? beginsWith(errorMark, start)
                                                : beginsWith(start, errorMark);
    }

    // Whether a whole line passes on.
    bool judge(const std::string& whole) const {
        return !beginsWith(whole, errorMark) || !(identityOf(descriptor) == file) ||
               leftUnexpected(whole);
    }

    void write(const char* text, std::size_t count) {
        const std::lock_guard<std::mutex> held(linesLock());
        std::string out;
        for (std::size_t i = 0; i < count; ++i) {
            const char character = text[i];
            if (passing) {
                out += character;
                passing = character != '\n';
            } else if (character == '\n') {
                if (judge(line)) {
                    out += line;
                    out += '\n';
                }
                line.clear();
            } else {
                line += character;
                if (!mayBeErrorLine(line)) {
                    out += line;
                    line.clear();
                    passing = true;
                }
            }
        }
        if (!out.empty()) {
            next->sputn(out.data(), static_cast<std::streamsize>(out.size()));
        }
    }
};

std::vector<LineReader*>& readers() {
    static auto* list = new std::vector<LineReader*>{new LineReader(std::cerr, STDERR_FILENO),
                                                     new LineReader(std::cout, STDOUT_FILENO)};
    return *list;
}

class ErrorLineCheck : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        {
            const std::lock_guard<std::mutex> held(linesLock());
            testLines() = {};
        }
        for (LineReader* reader : readers()) {
            reader->attach();
        }
    }

    void OnTestEnd(const testing::TestInfo& test) override {
        for (LineReader* reader : readers()) {
            reader->detach();
        }
        TestLines lines;
        {
            const std::lock_guard<std::mutex> held(linesLock());
            lines = testLines();
            testLines() = {};
        }
        // At the test's own line: the failure is the test's, not this file's.
        if (!lines.unexpected.empty()) {
            std::string list;
            for (const std::string& line : lines.unexpected) {
                list += "\n  " + line;
            }
            ADD_FAILURE_AT(test.file(), test.line())
                << "The test left error lines that it does not say it expects "
                   "(expectErrorLine):"
                << list;
        }
        // A test that failed or stopped early may never have come to its line.
        if (test.result()->Failed() || test.result()->Skipped()) {
            return;
        }
        for (const Expectation& expectation : lines.expected) {
            if (!expectation.met) {
                ADD_FAILURE_AT(test.file(), test.line())
                    << "The test expects an error line "
                    << (expectation.wholeLine ? "" : "beginning ") << "that never came:\n  "
                    << expectation.text;
            }
        }
    }
};

// Appended once the printers are in (InitGoogleTest puts the brief one in),
// so that this check ends a test before they print how it went.
class ListenAfterThePrinters : public testing::Environment {
    void SetUp() override {
        static bool appended = false;
        if (!appended) {
            testing::UnitTest::GetInstance()->listeners().Append(new ErrorLineCheck);
            appended = true;
        }
    }
};

const bool registered = (testing::AddGlobalTestEnvironment(new ListenAfterThePrinters), true);

} // namespace

void expectErrorLine(const std::string& line) {
    const std::lock_guard<std::mutex> held(linesLock());
    testLines().expected.push_back({line, true});
}

void expectErrorLinesBeginning(const std::string& start) {
    const std::lock_guard<std::mutex> held(linesLock());
    testLines().expected.push_back({start, false});
}

void readErrorLinesOf(std::ostream& stream, int descriptor) {
    readers().push_back(new LineReader(stream, descriptor));
}

void allowErrorLineOfTheMachine(const std::string& line) {
    machineLines().push_back(line);
}
