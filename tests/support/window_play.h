#pragma once
// The built game in a window on the virtual display, as a test plays it with real clicks: its log,
// screenshots kept in a folder of the build (to look at after the run), colour conditions for
// waiting on the screen, and a failure's message with the screen as it was and the game's log.
// WindowStart is the opening every window test shares: the virtual display, the local server, the
// player's device and the game started on them in a window.
//
//   kitchen_test::Sandbox box;
//   kitchen_test::WindowStart start(box, "window", "played_day");
//   if (!start.CanRun()) GTEST_SKIP() << start.display().error();
//   std::string error;
//   ASSERT_TRUE(start.Start(error)) << error;
//   kitchen_test::WindowPlay& play = start.play();
//   ASSERT_TRUE(start.MainScreen(error)) << error;
//   ASSERT_TRUE(start.display().WaitForScreen(play.At({360, 1000}, kitchen_test::IsWhite), 10));
//   play.Shoot("1_main");
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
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
    // The same for a key (a key that opens or closes a panel).
    bool KeyUntilLogged(const std::string& key, const std::string& line, int tries = 3, double seconds = 3) {
        const size_t before = CountIn(Log(), line);
        for (int i = 0; i < tries; ++i) {
            if (!display_.Key(key)) return false;
            if (WaitUntil([&] { return CountIn(Log(), line) > before; }, seconds)) return true;
        }
        return false;
    }
    // Taps `p` until the screen passes `ready` (for a step that logs nothing).
    bool TapUntil(CanvasPoint p, const std::function<bool(const VirtualDisplay::Shot&)>& ready, int tries = 3,
                  double seconds = 3) {
        for (int i = 0; i < tries; ++i) {
            if (!display_.Tap(p.x, p.y)) return false;
            if (display_.WaitForScreen(ready, seconds)) return true;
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

class WindowStart {
    // The platform panel's sign-in and the stand-in sheets' right-hand button.
    static constexpr CanvasPoint kPanelSignIn{530, 1113}, kPanelSheetOk{500, 765};

public:
    // Writes a device's and a server's stores before the server starts (a returning player's save);
    // false with the reason in `why`.
    using Prepare = std::function<bool(const std::string& userData, const std::string& serverData, std::string& why)>;

    // `player`: the device's name in the sandbox; `shots`: the screenshots' folder (see WindowPlay).
    WindowStart(Sandbox& box, std::string player, std::string shots)
        : box_(box), display_(box.path() + "/x"), player_(std::move(player)), shots_(std::move(shots)) {}

    // False where the machine has no virtual display tools (the reason is display().error()).
    static bool CanRun() { return OnPath("Xvfb") && OnPath("xdotool"); }
    // The display up, `prepare` run, the server started and the game in a window on them: seed 7,
    // its log kept, the clock three times faster (a meal takes seconds, not a minute), at most 300 s.
    bool Start(std::string& error, const Prepare& prepare = {}) {
        if (!display_.ok()) return Fail(error, display_.error());
        Device& device = box_.Player(player_);
        if (prepare && !prepare(device.userData(), box_.path() + "/server/data", error)) return false;
        Server& server = box_.StartServer();
        if (!server.ok()) return Fail(error, "the server did not start: " + server.error());
        game_ = device.StartWindowed(server, display_.name(), 300, {"--seed", "7", "--log", "--time-speed", "3"}, error);
        if (!game_) return false;
        play_ = std::make_unique<WindowPlay>(box_, display_, *game_, shots_);
        return true;
    }
    // Waits for the main screen and the game's window; false with the screen and the log in `error`.
    bool MainScreen(std::string& error) {
        if (!play_->Logged("UnloadLoadingUI", 120)) return Fail(error, play_->Failed("the main screen did not come"));
        if (!display_.FindWindow("Kitchen", 60)) return Fail(error, play_->Failed("no game window: " + display_.error()));
        return true;
    }

    // A new player's real-name form: waits for it, fills in a well-formed name and identity number
    // with real keys and submits; false with the screen and the log in `error`.
    bool PassRealNameForm(std::string& error) {
        if (!play_->Logged("ShowCertificateUI Invoke", 90)) return Fail(error, play_->Failed("the real-name form did not open"));
        if (!display_.FindWindow("Kitchen", 60)) return Fail(error, play_->Failed("no game window: " + display_.error()));
        auto ready = [this](const VirtualDisplay::Shot& s) {
            return play_->At(kFormName, IsWhite)(s) && play_->At(kFormSubmit, IsGreen)(s);
        };
        if (!display_.WaitForScreen(ready, 60)) return Fail(error, play_->Failed("the form never showed its fields and button"));
        play_->Shoot("form");
        const bool typed = display_.Tap(kFormName.x, kFormName.y) && display_.Type("张三", 400) &&
                           display_.Tap(kFormId.x, kFormId.y) && display_.Type("11010519491231002X") &&
                           display_.Tap(kFormSubmit.x, kFormSubmit.y);
        return typed || Fail(error, display_.error());
    }

    // Signs in with the stand-in app from the platform panel (F9), as purchases need; false with the
    // screen and the log in `error`.
    bool SignInOnThePanel(std::string& error) {
        if (!play_->KeyUntilLogged("F9", "platform panel: open")) return Fail(error, play_->Failed("the platform panel did not open"));
        WindowPlay::Pause(1);
        if (!play_->TapUntilLogged(kPanelSignIn, "overlay WeChatSignIn", 3, 4)) return Fail(error, play_->Failed("no sign-in sheet"));
        WindowPlay::Pause(1.5);
        if (!display_.Tap(kPanelSheetOk.x, kPanelSheetOk.y)) return Fail(error, display_.error());
        WindowPlay::Pause(1.5);
        return play_->KeyUntilLogged("F9", "platform panel: closed") || Fail(error, play_->Failed("the platform panel did not close"));
    }

    VirtualDisplay& display() { return display_; }
    WindowPlay& play() { return *play_; }
    Child& game() { return *game_; }

private:
    static bool Fail(std::string& error, const std::string& why) {
        error = why;
        return false;
    }

    Sandbox& box_;
    VirtualDisplay display_;
    std::string player_, shots_;
    std::unique_ptr<Child> game_;
    std::unique_ptr<WindowPlay> play_;
};

}  // namespace kitchen_test
