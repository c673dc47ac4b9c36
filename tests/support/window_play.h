#pragma once
// The built game in a window on the virtual display, as a test plays it with real clicks: its log,
// screenshots kept in a folder of the build (to look at after the run), colour conditions for
// waiting on the screen, and a failure's message with the screen as it was and the game's log.
//
//   kitchen_test::WindowPlay play(box, display, *game, "played_day");
//   ASSERT_TRUE(play.Logged("UnloadLoadingUI", 120)) << play.Failed("the main screen did not come");
//   ASSERT_TRUE(display.WaitForScreen(play.At({360, 1000}, kitchen_test::IsWhite), 10));
//   play.Shoot("1_main");
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/game_process.h"
#include "support/screen_pixels.h"

namespace kitchen_test {

class WindowPlay {
public:
    // `shots`: the folder under the build folder that keeps the screenshots.
    WindowPlay(const Sandbox& box, VirtualDisplay& display, const Child& game, const std::string& shots)
        : box_(box), display_(display), game_(game), shots_(std::string(KITCHEN_BINARY_DIR) + "/" + shots) {
        std::filesystem::create_directories(shots_);
    }

    std::string Log() const { return game_.Err(); }
    // Waits (at most `seconds`) for a log line holding `part`.
    bool Logged(const std::string& part, double seconds) const {
        return WaitUntil([&] { return Log().find(part) != std::string::npos; }, seconds);
    }
    // Taps `p` until a new log line holding `line` shows (a tap can be lost while the screen before
    // is still closing): at most `tries` taps, `seconds` of waiting after each.
    bool TapUntilLogged(CanvasPoint p, const std::string& line, int tries = 3, double seconds = 3) {
        const size_t before = CountIn(Log(), line);
        for (int i = 0; i < tries; ++i) {
            if (!display_.Tap(p.x, p.y)) return false;
            if (WaitUntil([&] { return CountIn(Log(), line) > before; }, seconds)) return true;
        }
        return false;
    }
    void Shoot(const std::string& name) { display_.SaveCapture(shots_ + "/" + name + ".png"); }
    // `what` went wrong: with where the screen is kept and the game's log.
    std::string Failed(const std::string& what) {
        std::string shot = box_.path() + "/screen.png";
        bool saved = display_.SaveCapture(shot);
        return what + (saved ? "\n(the screen is in " + shot + ")" : std::string()) + "\n--- game log:\n" + Log();
    }
    // Whether the colour at `p` passes `test`: a condition for VirtualDisplay::WaitForScreen.
    std::function<bool(const VirtualDisplay::Shot&)> At(CanvasPoint p, bool (*test)(const int*)) const {
        VirtualDisplay* display = &display_;
        return [display, p, test](const VirtualDisplay::Shot& s) {
            int c[3];
            return display->ColourAt(s, p.x, p.y, c) && test(c);
        };
    }
    // The pixels of a block as the window shows it now.
    std::vector<uint8_t> Block(CanvasBlock b) { return BlockOf(display_, display_.Capture(), b); }
    // Real time for the game to act in (its clock runs on its own).
    static void Pause(double seconds) {
        WaitUntil([] { return false; }, seconds);
    }

private:
    static size_t CountIn(const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
        return n;
    }

    const Sandbox& box_;
    VirtualDisplay& display_;
    const Child& game_;
    std::string shots_;
};

}  // namespace kitchen_test
