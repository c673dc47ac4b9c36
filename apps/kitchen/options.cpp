/*
 * Turns the command line into an Options value and builds the argument list for a restarted run.
 * ParseOptions walks the arguments once, reading numbers through ParseNumber, and stops at the
 * first mistake with a message in ParseResult::error. Checks that involve two options wait until
 * the walk is over, except the clash of --headless and --window. RestartArgs edits the raw
 * arguments instead of an Options value, so what it returns can go through ParseOptions again.
 */
#include "apps/kitchen/options.h"

#include <charconv>
#include <cstdio>
#include <cmath>
#include <sstream>

namespace kitchen {

namespace {

// Succeeds only when the whole text is one number: "12" passes, while "", " 12", "+12" and "12x"
// fail. A value too large for T fails too, as does a minus sign when T is unsigned. `out` may
// already be changed on failure ("12x" leaves 12 in it), so use it only after true.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if constexpr (std::is_floating_point_v<T>) {
        // strtod is locale-bound, from_chars is not
        auto [p, ec] = std::from_chars(begin, end, out, std::chars_format::general);
        // from_chars also accepts "inf" and "nan". NaN compares false with everything, so a
        // caller's `s <= 0 || s > 100` would let it through without isfinite.
        return ec == std::errc() && p == end && std::isfinite(out);
    } else {
        auto [p, ec] = std::from_chars(begin, end, out);
        return ec == std::errc() && p == end;
    }
}

}  // namespace

std::string Usage() {
    // The defaults in this text are typed by hand and must be kept in step with the initialisers
    // in Options.
    return "usage: kitchen [options]\n"
           "  --headless             run without a window (default when no display exists)\n"
           "  --window               open a window (fails when no display exists)\n"
           "  --seconds S            stop after S seconds of run time (headless default: 60)\n"
           "  --frames N             stop after N frames\n"
           "  --time-speed X         run the clock X times faster (0 < X <= 100)\n"
           "  --fps N                headless frames per second of game clock (1..1000, default 60)\n"
           "  --userdata DIR         the player's data folder (default userdata/player)\n"
           "  --content DIR          the content folder (default content)\n"
           "  --server URL           the function server (default http://127.0.0.1:18080)\n"
           "  --seed N               seed of the shared random source\n"
           "  --screenshot FILE      write a PNG of the screen to FILE\n"
           "  --screenshot-at S      when to take it, in seconds of run time (default 5)\n"
           "  --input FILE           play the timed taps, drags, keys and text of a script (see README)\n"
           "  --input-from LINE:S    play the script from LINE on, S seconds into it (a restart does this)\n"
           "  --log                  keep the log on after loading (it is off for players)\n"
           "  --debug-draw           write each scene figure's clip and each missing picture's name\n"
           "  --until-main-screen    quit (the save written) once the main screen is up, and print\n"
           "                         when main began, the main screen came up and the quit was done;\n"
           "                         a run that ends before it comes up fails\n"
#if KITCHEN_DEBUG_PANELS
           "  --skip-guide           skip the beginner line before it starts, as the admin tool's G\n"
           "                         key does (debug builds only)\n"
#endif
           "  --help                 show this text\n";
}

// `args` must not contain the program name, since the first element is already read as an option.
// When an option is repeated, the later value wins.
ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    // Returns a copy of `r` that still holds the options read before the mistake, so check `error`
    // before using them.
    auto fail = [&](std::string msg) {
        r.error = std::move(msg);
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves the shared index `i` onto the value, so the loop's own ++i then steps past it. `a`
        // still refers to the option's name, which the messages rely on. The next argument is
        // taken whatever it looks like: "--frames --log" fails because "--log" is no number.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a later mistake still sets `error` beside `help`.
            o.help = true;
        } else if (a == "--log") {
            o.keepLog = true;
        } else if (a == "--debug-draw") {
            o.debugDraw = true;
#if KITCHEN_DEBUG_PANELS
        } else if (a == "--skip-guide") {
            // Without KITCHEN_DEBUG_PANELS this option ends in the "unknown option" branch, and
            // Usage leaves it out too.
            o.skipGuide = true;
#endif
        } else if (a == "--until-main-screen") {
            o.untilMainScreen = true;
        } else if (a == "--headless") {
            if (o.mode == Options::Mode::Window) return fail("--headless and --window exclude each other");
            o.mode = Options::Mode::Headless;
        } else if (a == "--window") {
            if (o.mode == Options::Mode::Headless) return fail("--headless and --window exclude each other");
            o.mode = Options::Mode::Window;
        } else if (a == "--seconds") {
            double s;
            if (!value(v)) return fail("--seconds needs a value");
            // `s` has no initial value; the || reads it only once ParseNumber has succeeded.
            if (!ParseNumber(v, s) || s <= 0) return fail("--seconds: '" + v + "' is not a positive number");
            o.seconds = s;
        } else if (a == "--frames") {
            int64_t n;
            if (!value(v)) return fail("--frames needs a value");
            if (!ParseNumber(v, n) || n <= 0) return fail("--frames: '" + v + "' is not a positive whole number");
            o.frames = n;
        } else if (a == "--time-speed") {
            double s;
            if (!value(v)) return fail("--time-speed needs a value");
            if (!ParseNumber(v, s) || s <= 0 || s > 100) return fail("--time-speed: '" + v + "' is not in (0, 100]");
            o.timeSpeed = s;
        } else if (a == "--fps") {
            int n;
            if (!value(v)) return fail("--fps needs a value");
            if (!ParseNumber(v, n) || n < 1 || n > 1000) return fail("--fps: '" + v + "' is not in 1..1000");
            o.fps = n;
        } else if (a == "--userdata" || a == "--content" || a == "--server" || a == "--screenshot" ||
                   a == "--input") {
            if (!value(v) || v.empty()) return fail(a + " needs a value");
            if (a == "--userdata") o.userData = v;
            if (a == "--content") o.content = v;
            if (a == "--screenshot") o.screenshot = v;
            if (a == "--input") o.input = v;
            if (a == "--server") {
                if (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0)
                    return fail("--server: '" + v + "' must start with http:// or https://");
                while (v.size() > 1 && v.back() == '/') v.pop_back();
                o.server = v;
            }
        } else if (a == "--screenshot-at") {
            double s;
            if (!value(v)) return fail("--screenshot-at needs a value");
            if (!ParseNumber(v, s) || s < 0) return fail("--screenshot-at: '" + v + "' is not a number >= 0");
            o.screenshotAt = s;
        } else if (a == "--input-from") {
            if (!value(v)) return fail("--input-from needs a value");
            size_t colon = v.find(':');
            int line = 0;
            double at = 0;
            if (colon == std::string::npos || !ParseNumber(v.substr(0, colon), line) || line < 1 ||
                !ParseNumber(v.substr(colon + 1), at) || at < 0)
                return fail("--input-from: '" + v + "' is not LINE:SECONDS");
            o.inputFromLine = line;
            o.inputFromSeconds = at;
        } else if (a == "--seed") {
            uint32_t n;
            if (!value(v)) return fail("--seed needs a value");
            if (!ParseNumber(v, n)) return fail("--seed: '" + v + "' is not a whole number from 0 to 4294967295");
            o.seed = n;
        } else {
            return fail("unknown option '" + a + "'");
        }
    }
    // Tested after the loop so that the order of the options does not matter. The optionals are
    // tested for presence, not for their value.
    if (o.seconds && o.frames) return fail("--seconds and --frames exclude each other");
    if (o.inputFromLine && o.input.empty()) return fail("--input-from needs --input");
    return r;
}

std::vector<std::string> RestartArgs(const std::vector<std::string>& args, int nextLine, double scriptSeconds) {
    std::vector<std::string> out;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--input-from" || (nextLine == 0 && args[i] == "--input")) {
            ++i;  // and its value
            continue;
        }
        out.push_back(args[i]);
    }
    if (nextLine > 0) {
        char at[32];
        std::snprintf(at, sizeof at, "%.3f", scriptSeconds);
        out.push_back("--input-from");
        out.push_back(std::to_string(nextLine) + ":" + at);
    }
    return out;
}

}  // namespace kitchen
