// Frame and start-up benchmark. For each display style at two window sizes,
// City and Dungeon: the CPU and wall time of a maze frame beside an empty
// frame and a floor scene (the same view quads replayed from one display
// list, trilinear, no anisotropy, no 2D overlay); then the loading of a game
// start and the time from launch to the first main-menu frame, each part by
// part. Prints Markdown tables (tools/bench/readme-figures reads them). Run
// from the repository root, under X:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/quorvane_bench
// --start-up-only prints the start-up rows alone, in a few seconds.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "encounters/encounters.h"
#include "game/game_start.h"
#include "game/info_screens.h"
#include "game/main_menu.h"
#include "game/new_character.h"
#include "platform/frame_recording.h"
#include "platform/sfml/benchmark_platform.h"
#include "platform/window_backend.h"
#include "platform/window_event.h"
#include "shell/audio.h"
#include "shell/game_frames.h"
#include "shell/input.h"
#include "shell/pictures.h"
#include "shell/screen_record.h"
#include "shell/settings.h"
#include "shell/status_header.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "shell/window_events.h"
#include "world/clock.h"
#include "world/current_map.h"
#include "world/game_types.h"
#include "world/map_data.h"
#include "world/maze_frame.h"
#include "world/maze_pictures.h"
#include "world/maze_renderer.h"
#include "world/mini_map.h"
#include "world/player_record.h"

extern char** environ;

namespace {

struct Times {
    double cpuMs;
    double wallMs;
};

double seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Process CPU time counts the rasteriser's threads as well as the game's.
// Slow frames stop early so that one run stays within minutes.
template <typename Work> Times measure(Work work) {
    const int warmUp = 3;
    const int mostFrames = 100;
    const int fewestFrames = 5;
    const double longestSeconds = 2.0;
    for (int i = 0; i < warmUp; ++i) {
        work();
    }
    finishDrawing();
    const double cpu0 = seconds(CLOCK_PROCESS_CPUTIME_ID);
    const double wall0 = seconds(CLOCK_MONOTONIC);
    int frames = 0;
    while (frames < mostFrames &&
           (frames < fewestFrames || seconds(CLOCK_MONOTONIC) - wall0 < longestSeconds)) {
        work();
        ++frames;
    }
    finishDrawing();
    const double cpu1 = seconds(CLOCK_PROCESS_CPUTIME_ID);
    const double wall1 = seconds(CLOCK_MONOTONIC);
    return {(cpu1 - cpu0) * 1000.0 / frames, (wall1 - wall0) * 1000.0 / frames};
}

template <typename Work> Times measureOnce(Work work) {
    const double cpu0 = seconds(CLOCK_PROCESS_CPUTIME_ID);
    const double wall0 = seconds(CLOCK_MONOTONIC);
    work();
    return {(seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0) * 1000.0,
            (seconds(CLOCK_MONOTONIC) - wall0) * 1000.0};
}

// Each measured frame is drawn: a frame that repeats the last is otherwise
// kept, and costs nothing to measure.
void drainEvents() {
    WindowEvent event;
    while (nextWindowEvent(event)) {
    }
    noteWindowPictureMayBeLost();
}

void openBenchWindow(std::int32_t width, std::int32_t height) {
    fullscreenSetting = 0;
    windowWidth = width;
    windowHeight = height;
    displayMode = DisplayMode::classicArt;
    // The start-up report is not what this program measures.
    std::streambuf* saved = std::cout.rdbuf();
    std::ostringstream sink;
    std::cout.rdbuf(sink.rdbuf());
    const bool opened = createGameWindow();
    std::cout.rdbuf(saved);
    if (!opened) {
        std::exit(1); // its line on standard error said why
    }
    moveWindowToScreenCorner();
    setFrameLimitEnabled(false);
    player.plainFont = 1;
    loadFontSheet();
}

void useStyle(std::int32_t style) {
    displayMode = style;
    // The full view draws over the whole window, whatever style came before.
    useFullWindowViewport(windowWidth, windowHeight);
    initOpenGlView();
}

// The cell state a pass of the game loop sets before it draws.
void prepareCell() {
    const std::int32_t cell = cellIndex(player.x, player.y);
    loadCellView(cell);
    player.locationCode = cellAt(cell).locationCode;
    player.placeId = cellAt(cell).placeId;
    updateZone();
    player.messageLine.assign(1, ' '); // as the game loop does
}

void emptyFrame() {
    drainEvents();
    beginFrame();
    presentFrame();
}

// The information pages draw nothing yet; a full page of text in the lower
// area stands in for one.
void drawFullTextPage() {
    drawInfoScreen();
    static const std::string line = "Abcdefghijklmnopqrstuvwxyz 0123456789..";
    for (std::int32_t row = 0; row < 9; ++row) {
        drawText(1, row, line);
    }
}

void mazeFrame() {
    drainEvents();
    beginMazeFrame();
    drawFullTextPage();
    presentFrame();
}

// The 2D overlay of a maze frame alone: what the text console, header,
// compass and mini-map cost without the view.
void overlayFrame() {
    drainEvents();
    beginFrame();
    drawStatusHeader();
    drawCompass();
    drawMiniMap();
    drawFullViewTextPanel();
    drawFullTextPage();
    presentFrame();
}

// The floor scene: the view's quads as the renderer issues them, kept in one
// display list (Mesa turns it into vertex buffers) and replayed with plain
// trilinear filtering.
void floorFrame() {
    drainEvents();
    clearWindowColourAndDepth();
    // The clear is recorded as a frame's drawing is: it is drawn out before
    // the scene, and the record dropped once the frame is shown.
    drawRecordedCallsNow();
    replayFloorScene();
    displayWindow();
    dropRecordedFrame();
}

const char* styleName(std::int32_t style) {
    switch (style) {
    case DisplayMode::classicArt:
        return "0 classic art";
    case DisplayMode::newArt:
        return "1 new art";
    default:
        return "2 full view";
    }
}

std::string timeCell(const Times& t) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f (%.2f)", t.cpuMs, t.wallMs);
    return text;
}

std::string ratioCell(const Times& a, const Times& b) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f (%.1f)", a.cpuMs / b.cpuMs, a.wallMs / b.wallMs);
    return text;
}

// The median of some launches' times, and their range.
std::string medianCell(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    char text[64];
    std::snprintf(text, sizeof text, "%.0f (%.0f to %.0f)", times[times.size() / 2], times.front(),
                  times.back());
    return text;
}

// --- a game start, part by part ------------------------------------------

struct StartPartTime {
    const char* what;
    Times times;
};

std::vector<StartPartTime> startParts;
double partCpu = 0.0;
double partWall = 0.0;

void notePartEnd(const StartPart& part) {
    const double cpu = seconds(CLOCK_PROCESS_CPUTIME_ID);
    const double wall = seconds(CLOCK_MONOTONIC);
    startParts.push_back({part.what, {(cpu - partCpu) * 1000.0, (wall - partWall) * 1000.0}});
    partCpu = cpu;
    partWall = wall;
}

// The whole of loadGameAssets, and each of its parts within the same call.
Times measureGameStart() {
    startParts.clear();
    return measureOnce([] {
        partCpu = seconds(CLOCK_PROCESS_CPUTIME_ID);
        partWall = seconds(CLOCK_MONOTONIC);
        loadGameAssets(notePartEnd);
    });
}

std::string startRow(const std::string& step, const Times& t) {
    char row[48];
    std::snprintf(row, sizeof row, " | %.0f | %.0f |\n", t.wallMs, t.cpuMs);
    return "| " + step + row;
}

// --- first main-menu frame after launch ---------------------------------

const char* const firstFrameOption = "--first-menu-frame";
const char* const startUpOnlyOption = "--start-up-only";
const char* const processStartPart = "the process's start (libraries, static objects)";
const char* const firstMenuFramePart = "the first frame";
const char* const leastOpenGlRow = "the least OpenGL program's first frame after launch";
double launchSeconds = 0.0;

// The launched copy's start, part by part: the process's own start up to
// main, each part of runProgram, then its first frame.
std::vector<std::string> launchParts;
double partEnd = 0.0;

void noteLaunchPart(const char* what) {
    const double now = seconds(CLOCK_MONOTONIC);
    char line[160];
    std::snprintf(line, sizeof line, "start-part %.1f %s\n", (now - partEnd) * 1000.0, what);
    launchParts.emplace_back(line);
    partEnd = now;
}

void noteProgramPart(const StartPart& part) {
    noteLaunchPart(part.what);
}

// Runs in the launched copy: the first presented frame ends the process.
void reportFirstFrame() {
    displayWindow();
    finishDrawing();
    noteLaunchPart(firstMenuFramePart);
    const double ms = (seconds(CLOCK_MONOTONIC) - launchSeconds) * 1000.0;
    const bool menu = screenShows("Create a new City character");
    for (const std::string& line : launchParts) {
        std::fputs(line.c_str(), stderr);
    }
    std::fprintf(stderr, "first-frame %.1f %d\n", ms, menu ? 1 : 0);
    std::fflush(stderr);
    _exit(0);
}

int runFirstFrameChild(const char* launch) {
    launchSeconds = std::strtod(launch, nullptr);
    partEnd = launchSeconds;
    noteLaunchPart(processStartPart);
    setFramePresentedHook(reportFirstFrame);
    return runProgram(noteProgramPart);
}

struct StartPartMs {
    std::string what;
    double ms;
};

// Spawns a program with the spawn's CLOCK_MONOTONIC second as its last
// argument and returns what it wrote on standard error; nothing when it
// could not be spawned.
std::optional<std::string> spawnTimed(const std::string& program,
                                      const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return std::nullopt;
    }
    char launch[64];
    std::snprintf(launch, sizeof launch, "%.9f", seconds(CLOCK_MONOTONIC));
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    words.emplace_back(launch);
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(&word[0]);
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", 1, 0);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string out;
    char buffer[256];
    ssize_t got = 0;
    while (spawned == 0 && (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
        out.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    if (spawned != 0) {
        return std::nullopt;
    }
    int status = 0;
    waitpid(child, &status, 0);
    return out;
}

// Launches this program as the game (its settings file, its main menu) and
// reads how long after the spawn its first frame was presented, and its
// parts' times; -1 on failure.
double launchToFirstMenuFrame(bool& menuShown, std::vector<StartPartMs>& parts) {
    const std::optional<std::string> out = spawnTimed("/proc/self/exe", {firstFrameOption});
    const std::size_t at = out ? out->find("first-frame ") : std::string::npos;
    if (at == std::string::npos) {
        return -1.0;
    }
    double ms = -1.0;
    int menu = 0;
    if (std::sscanf(out->c_str() + at, "first-frame %lf %d", &ms, &menu) != 2) {
        return -1.0;
    }
    menuShown = menu == 1;
    std::istringstream lines(*out);
    std::string line;
    const std::string mark = "start-part ";
    while (std::getline(lines, line)) {
        char* end = nullptr;
        if (line.compare(0, mark.size(), mark) == 0) {
            const double partMs = std::strtod(line.c_str() + mark.size(), &end);
            if (end != nullptr && *end == ' ') {
                parts.push_back({end + 1, partMs});
            }
        }
    }
    return ms;
}

// The least OpenGL program beside this one (tools/bench/least_opengl), in a
// window of the game's size: its first frame after the spawn; -1 on failure.
double leastOpenGlFirstFrame(std::int32_t width, std::int32_t height) {
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        return -1.0;
    }
    std::string program(self, static_cast<std::size_t>(length));
    program = program.substr(0, program.rfind('/') + 1) + "quorvane_least_opengl";
    const std::optional<std::string> out =
        spawnTimed(program, {std::to_string(width), std::to_string(height)});
    const std::size_t at = out ? out->find("first-frame ") : std::string::npos;
    double ms = -1.0;
    if (at == std::string::npos || std::sscanf(out->c_str() + at, "first-frame %lf", &ms) != 1) {
        return -1.0;
    }
    return ms;
}

} // namespace

// Nothing here measures sound, and without a sound device OpenAL prints an
// error for every sound the game makes: the null driver, unless one is named.
// The game's sounds are globals that open the device before main, so this runs
// ahead of every static constructor; the launch child inherits it.
__attribute__((constructor(101))) static void useSilentSound() {
    setenv("ALSOFT_DRIVERS", "null", 0);
}

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], firstFrameOption) == 0) {
        return runFirstFrameChild(argv[2]);
    }
    // The start-up rows alone, in a few seconds: for figures taken over many
    // runs.
    const bool startUpOnly = argc == 2 && std::strcmp(argv[1], startUpOnlyOption) == 0;
    if (argc > 1 && !startUpOnly) {
        std::fprintf(stderr, "usage: %s [%s]\n", argv[0], startUpOnlyOption);
        return 2;
    }
    const std::int32_t sizes[2][2] = {{640, 480}, {1920, 1080}};
    const std::size_t sizeCount = startUpOnly ? 1 : 2;
    std::string startRows;

    if (!startUpOnly) {
        std::printf(
            "Quorvane Z frame benchmark: milliseconds per frame as CPU time of the whole\n"
            "process (wall time in brackets), no frame limit, up to 100 frames or 2 s\n"
            "after 3 warm-up frames. The maze frame is the view, header, compass, mini-map\n"
            "and a full page of text; the 2D overlay alone is all of it but the view. The\n"
            "floor scene is the same view quads replayed from one display list with\n"
            "trilinear filtering, no anisotropy and no 2D overlay. Ratios are of CPU time\n"
            "(wall time in brackets).\n\n");
    }
    for (std::size_t s = 0; s < sizeCount; ++s) {
        const auto& size = sizes[s];
        openBenchWindow(size[0], size[1]);
        if (s == 0 && !startUpOnly) {
            std::printf("OpenGL: %s\n\n", graphicsDriverName().c_str());
            std::printf("| window | style | map | empty frame | floor scene | maze frame | "
                        "maze / empty | maze / floor | 2D overlay alone |\n");
            std::printf("|---|---|---|---|---|---|---|---|---|\n");
        }
        for (std::int32_t style = 0; style < 3; ++style) {
            useStyle(style);
            const Times empty = startUpOnly ? Times{} : measure(emptyFrame);
            for (std::int32_t scenario : {Scenario::city, Scenario::dungeon}) {
                createNewCharacter(scenario);
                player.compasses = 1;
                player.miniMapShown = true;
                player.infoPage = 1;
                const Times loading = measureGameStart();
                player.screenMode = ScreenMode::maze;
                prepareCell();
                const Times firstFrame = measureOnce([] {
                    mazeFrame();
                    finishDrawing();
                });
                if (s == 0) {
                    const std::string where = std::string(", ") + styleName(style) + ", " +
                                              (scenario == Scenario::city ? "City" : "Dungeon");
                    startRows += startRow("game start" + where, loading);
                    for (const StartPartTime& part : startParts) {
                        startRows +=
                            startRow(std::string("of it ") + part.what + where, part.times);
                    }
                    startRows += startRow("first maze frame after it" + where, firstFrame);
                }
                if (startUpOnly) {
                    continue;
                }
                prepareCell();
                const Times maze = measure(mazeFrame);
                const Times overlay = measure(overlayFrame);
                recordFloorScene(drawMazeView);
                const std::vector<float> anisotropy =
                    useTrilinearOnly(wallTextures, wallTextureCount);
                const Times floor = measure(floorFrame);
                restoreAnisotropy(wallTextures, anisotropy);
                std::printf("| %d x %d | %s | %s | %s | %s | %s | %s | %s | %s |\n", size[0],
                            size[1], styleName(style),
                            scenario == Scenario::city ? "City" : "Dungeon",
                            timeCell(empty).c_str(), timeCell(floor).c_str(),
                            timeCell(maze).c_str(), ratioCell(maze, empty).c_str(),
                            ratioCell(maze, floor).c_str(), timeCell(overlay).c_str());
                std::fflush(stdout);
            }
        }
    }
    closeGameWindow();

    // The least OpenGL program opens a window of the size the game's settings
    // give its launches, and is launched between them, so that both see the
    // machine alike.
    loadSettings();
    std::vector<double> leastFrames;
    std::vector<double> firstFrames;
    // Each part's times over the launches, in the order the parts come.
    std::vector<std::pair<std::string, std::vector<double>>> launchPartTimes;
    bool allMenus = true;
    for (int i = 0; i < 5; ++i) {
        bool menu = false;
        std::vector<StartPartMs> parts;
        const double least = leastOpenGlFirstFrame(windowWidth, windowHeight);
        if (least >= 0.0) {
            leastFrames.push_back(least);
        }
        const double ms = launchToFirstMenuFrame(menu, parts);
        if (ms < 0.0) {
            continue;
        }
        firstFrames.push_back(ms);
        allMenus = allMenus && menu;
        for (const StartPartMs& part : parts) {
            auto row = std::find_if(launchPartTimes.begin(), launchPartTimes.end(),
                                    [&](const auto& known) { return known.first == part.what; });
            if (row == launchPartTimes.end()) {
                launchPartTimes.push_back({part.what, {}});
                row = launchPartTimes.end() - 1;
            }
            row->second.push_back(part.ms);
        }
    }
    std::printf("\nStart-up, milliseconds (the game start is the loading startGame does before\n"
                "its loop, at 640 x 480, each part of it timed within the same call, then the\n"
                "first maze frame; the first main-menu frame is timed from the spawn of the\n"
                "game's own start-up, settings file and all, to its first presented frame,\n"
                "median of %zu launches, and each part of it likewise; the least OpenGL\n"
                "program opens the display, chooses a visual with a 24-bit depth buffer, makes\n"
                "a window of the game's size and a context, clears and swaps):\n\n",
                firstFrames.size());
    std::printf("| step | wall | CPU |\n|---|---|---|\n%s", startRows.c_str());
    if (firstFrames.empty()) {
        std::printf("| first main-menu frame after launch | failed | |\n");
    } else {
        std::printf("| first main-menu frame after launch%s | %s | |\n",
                    allMenus ? "" : " (not the menu!)", medianCell(firstFrames).c_str());
        for (auto& [what, times] : launchPartTimes) {
            std::printf("| of it %s | %s | |\n", what.c_str(), medianCell(times).c_str());
        }
    }
    if (leastFrames.empty()) {
        std::printf("| %s | failed | |\n", leastOpenGlRow);
    } else {
        std::printf("| %s | %s | |\n", leastOpenGlRow, medianCell(leastFrames).c_str());
    }
    return 0;
}
