// The game's error lines as every test holds them: a line beginning "Error:"
// that a test leaves on standard error or standard output fails that test,
// unless the test said beforehand that it expects it. A test that reads the
// stream itself (testing::internal::CaptureStderr, or a stream buffer of its
// own) takes its lines and checks them as it likes. Every other line passes
// on to the real stream as it comes.
#pragma once

#include <iosfwd>
#include <string>

// The test provokes this line (the whole line, without its newline) once or
// more; it fails if the line never comes.
void expectErrorLine(const std::string& line);
// The same for lines that begin with `start` (a line that names a scratch
// file, say).
void expectErrorLinesBeginning(const std::string& start);

// A stream besides std::cerr and std::cout that the game writes its lines to
// (one that holds standard error's buffer); `descriptor` is the file it ends
// in. Called before main.
void readErrorLinesOf(std::ostream& stream, int descriptor);
// A line that the machine, not the test, provokes in whichever test comes
// first (a missing sound device, say): no test fails for it. Called before
// main.
void allowErrorLineOfTheMachine(const std::string& line);
