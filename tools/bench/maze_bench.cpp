// Frame and loading benchmark: the CPU time of an empty frame beside a full
// maze frame at two window sizes in each display style, and the time of a
// game start's loading. Run from the repository root, under X:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/quorvane_bench
#include <SFML/OpenGL.hpp>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <sstream>
#include <string>

#include "encounters/encounters.h"
#include "shell/audio.h"
#include "shell/game_frames.h"
#include "shell/info_screens.h"
#include "shell/input.h"
#include "shell/pictures.h"
#include "shell/settings.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "world/clock.h"
#include "world/game_start.h"
#include "world/game_types.h"
#include "world/map_data.h"
#include "world/maze_renderer.h"
#include "world/new_character.h"
#include "world/player_record.h"

#ifndef GL_TEXTURE_MAX_ANISOTROPY_EXT
#define GL_TEXTURE_MAX_ANISOTROPY_EXT 0x84FE
#endif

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
template <typename Work> Times measure(int repeats, Work work) {
    const double cpu0 = seconds(CLOCK_PROCESS_CPUTIME_ID);
    const double wall0 = seconds(CLOCK_MONOTONIC);
    for (int i = 0; i < repeats; ++i) {
        work();
    }
    const double cpu1 = seconds(CLOCK_PROCESS_CPUTIME_ID);
    const double wall1 = seconds(CLOCK_MONOTONIC);
    return {(cpu1 - cpu0) * 1000.0 / repeats, (wall1 - wall0) * 1000.0 / repeats};
}

void drainEvents() {
    sf::Event event;
    while (nextWindowEvent(event)) {
    }
}

void openWindow(std::int32_t width, std::int32_t height) {
    fullscreenSetting = 0;
    windowWidth = width;
    windowHeight = height;
    displayMode = DisplayMode::classicArt;
    // The start-up report is not what this program measures.
    std::streambuf* saved = std::cout.rdbuf();
    std::ostringstream sink;
    std::cout.rdbuf(sink.rdbuf());
    createGameWindow();
    std::cout.rdbuf(saved);
    gameWindow.setPosition(sf::Vector2i(0, 0));
    setFrameLimitEnabled(false);
    player.plainFont = 1;
    loadFontSheet();
}

void useStyle(std::int32_t style) {
    displayMode = style;
    // The full view draws over the whole window, whatever style came before.
    glViewport(0, 0, windowWidth, windowHeight);
    initOpenGlView();
}

// What startGame loads before it hands over to the game loop; the pictures
// are timed again on their own.
Times loadGameStart(Times& images) {
    const Times total = measure(1, loadGameAssets);
    images = measure(1, loadGameImages);
    player.screenMode = ScreenMode::maze;
    return total;
}

// The cell state a pass of the game loop sets before it draws.
void prepareCell() {
    const std::int32_t cell = cellIndex(player.x, player.y);
    loadCellView(cell);
    player.locationCode = cellAt(cell).locationCode;
    player.placeId = cellAt(cell).placeId;
    updateZone();
    player.messageLine = " ";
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

// For comparison only: the wall textures with plain trilinear filtering.
void setWallAnisotropy(float level) {
    for (std::uint32_t texture : wallTextures) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, level);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

const char* styleName(std::int32_t style) {
    switch (style) {
    case DisplayMode::classicArt:
        return "classic art";
    case DisplayMode::newArt:
        return "new art";
    default:
        return "new art, full view";
    }
}

std::string cell(const Times& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%7.2f (%6.2f)", t.cpuMs, t.wallMs);
    return text;
}

} // namespace

int main() {
    const std::int32_t sizes[2][2] = {{640, 480}, {1920, 1080}};
    const int warmUp = 10;
    const int repeats = 100;
    std::string loadingRows;

    std::printf("Quorvane Z frame benchmark: milliseconds per frame, CPU time of the whole\n"
                "process (wall time in brackets), %d frames each, no frame limit. The maze\n"
                "frame is the view, header, compass, mini-map and a full page of text; the\n"
                "last column is the Dungeon frame with anisotropic filtering off.\n\n",
                repeats);
    for (const auto& size : sizes) {
        openWindow(size[0], size[1]);
        if (size[0] == sizes[0][0]) {
            std::printf("OpenGL: %s, %s\n\n", glGetString(GL_RENDERER), glGetString(GL_VERSION));
            std::printf("%-11s %-18s %-16s %-16s %-5s %-16s %-5s %-16s %-5s\n", "window", "style",
                        "empty frame", "maze, City", "x", "maze, Dungeon", "x", "no anisotropy",
                        "x");
        }
        for (std::int32_t style = 0; style < 3; ++style) {
            useStyle(style);
            Times maze[3] = {};
            for (std::int32_t scenario : {Scenario::city, Scenario::dungeon}) {
                createNewCharacter(scenario);
                player.compasses = 1;
                player.miniMapShown = true;
                player.infoPage = 1;
                Times images{};
                const Times loading = loadGameStart(images);
                if (size[0] == sizes[0][0]) {
                    char row[160];
                    std::snprintf(row, sizeof row, "%-18s %-8s %8.0f ms %8.0f ms %8.0f ms\n",
                                  styleName(style), scenario == Scenario::city ? "City" : "Dungeon",
                                  loading.wallMs, loading.cpuMs, images.wallMs);
                    loadingRows += row;
                }
                prepareCell();
                measure(warmUp, mazeFrame);
                maze[scenario] = measure(repeats, mazeFrame);
            }
            setWallAnisotropy(1.0f);
            measure(warmUp, mazeFrame);
            maze[2] = measure(repeats, mazeFrame);
            measure(warmUp, emptyFrame);
            const Times empty = measure(repeats, emptyFrame);
            char window[32];
            std::snprintf(window, sizeof window, "%d x %d", size[0], size[1]);
            std::printf("%-11s %-18s %-16s %-16s %-5.1f %-16s %-5.1f %-16s %-5.1f\n", window,
                        styleName(style), cell(empty).c_str(), cell(maze[0]).c_str(),
                        maze[0].cpuMs / empty.cpuMs, cell(maze[1]).c_str(),
                        maze[1].cpuMs / empty.cpuMs, cell(maze[2]).c_str(),
                        maze[2].cpuMs / empty.cpuMs);
        }
    }
    gameWindow.close();

    std::printf("\nGame start loading (the steps of startGame before its loop), 640 x 480:\n");
    std::printf("%-18s %-8s %11s %11s %11s\n", "style", "scenario", "wall", "CPU", "pictures");
    std::printf("%s", loadingRows.c_str());
    return 0;
}
