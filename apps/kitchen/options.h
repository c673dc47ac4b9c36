#pragma once
// Command-line options of the game executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kitchen {

struct Options {
    enum class Mode { Auto, Headless, Window };
    Mode mode = Mode::Auto;
    std::optional<double> seconds;  // run length in real seconds of the frame clock
    std::optional<int64_t> frames;  // or in frames
    double timeSpeed = 1.0;         // multiplies the clock (headless: each frame's delta)
    int fps = 60;                   // headless frame rate
    std::string userData = "userdata/player";
    std::string content = "content";
    std::string server = "http://127.0.0.1:18080";
    std::optional<uint32_t> seed;
    std::string screenshot;          // PNG written at `screenshotAt`
    double screenshotAt = 5.0;       // seconds of run time
    std::string input;               // a script of timed input actions (engine/ui/input_script.h)
    int inputFromLine = 0;           // a restart goes on with its script from this line ...
    double inputFromSeconds = 0;     // ... this far into it
    bool keepLog = false;            // the engine log stays on after loading (players' builds turn it off)
    bool untilMainScreen = false;    // end the run, as a quit does, once the main screen is up
    bool debugDraw = false;          // draw the developer's labels (figures' clips, pictures' names)
    bool skipGuide = false;          // debug builds: a new player starts past the beginner line
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the arguments were understood
};

ParseResult ParseOptions(const std::vector<std::string>& args);
// The arguments of the same run started anew: its script goes on from `nextLine` at `scriptSeconds`,
// or is left out once it has been played to its end (`nextLine` 0).
std::vector<std::string> RestartArgs(const std::vector<std::string>& args, int nextLine, double scriptSeconds);
std::string Usage();

}  // namespace kitchen
