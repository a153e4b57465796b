// Game time as the frames measure it: a length of time and a clock that is
// read and restarted once a frame.
#pragma once

#include <chrono>

using GameDuration = std::chrono::microseconds;

class FrameClock {
  public:
    // The time since the last restart; the clock counts from now on.
    GameDuration restart() {
        const Clock::time_point now = Clock::now();
        const GameDuration elapsed = std::chrono::duration_cast<GameDuration>(now - start);
        start = now;
        return elapsed;
    }
    GameDuration elapsed() const {
        return std::chrono::duration_cast<GameDuration>(Clock::now() - start);
    }

  private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
};

inline double asSeconds(GameDuration d) {
    return std::chrono::duration<double>(d).count();
}
