/*
 * Runs the game in a desktop window, from opening SDL to tearing it down. RunWindowed builds
 * window, renderer and drawer in that order, then loops: it drains SDL's events into Input, steps
 * the runtime, builds a draw list, renders and presents it, and checks the screenshot and stop
 * conditions. Positions reach Input in logical units with y up, while SDL counts y down, so each
 * is flipped against Screen::height. HasDisplay can be asked beforehand and leaves SDL's video
 * state as it found it.
 */
#include "engine/backends/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "engine/backends/sdl/screenshot.h"
#include "engine/backends/sdl/sdl_drawer.h"
#include "engine/backends/sdl/sdl_library.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/frame.h"
#include "engine/render/screen.h"
#include "engine/ui/input.h"

namespace engine::sdl {

namespace {

// Letters, digits, keypad 1 to 9 and F1 to F12 map by offset: SDLK_c is 2 past SDLK_a, so it
// becomes KeyCode::A + 2. This holds only while KeyCode lists each of these runs without gaps and
// in the same order. Keys not covered here give None, which the event loop drops.
KeyCode MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
        case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
        case SDLK_BACKSLASH: return KeyCode::Backslash;
        case SDLK_DELETE: return KeyCode::Delete;
        // Keypad 0 stands apart from the range above because SDL numbers it after keypad 9, not
        // before keypad 1.
        case SDLK_KP_0: return KeyCode::Keypad0;
        case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
        case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

// Window pixels to logical screen units (y up), through the letterboxed viewport.
Vector2 ToLogical(SDL_Renderer* r, float wx, float wy) {
    float lx = 0, ly = 0;
    Sdl().RenderWindowToLogical(r, static_cast<int>(wx), static_cast<int>(wy), &lx, &ly);
    return {lx, static_cast<float>(Screen::height) - ly};
}

}  // namespace

// A video system that is already up answers at once. Otherwise DISPLAY or WAYLAND_DISPLAY must be
// set and not empty before SDL is tried at all, and the trial start is undone by the matching
// quit, so a later RunWindowed does its own initialisation.
bool HasDisplay() {
    if (!SdlLib()) return false;
    if (Sdl().WasInit(SDL_INIT_VIDEO)) return true;
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    if ((!d || !*d) && (!w || !*w)) return false;
    if (Sdl().InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    Sdl().QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

int RunWindowed(Runtime& runtime, const WindowOptions& o) {
    // Must come first: Sdl() dereferences the library pointer, which is null when loading failed.
    if (!EnsureLibraries()) return 1;
    // SDL reads this hint when a texture is created, so it has to be set before the drawer makes
    // any.
    Sdl().SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (Sdl().InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogError(std::string("no display for the window: ") + Sdl().GetError());
        return 1;
    }
    // Set before the loop, since the y flips of the event handling read Screen::height.
    Screen::SetSize(o.logicalWidth, o.logicalHeight);
    float scale = o.scale;
    if (scale <= 0) {
        // Starts as the logical size, so if the query fails and leaves it untouched, the scale
        // comes out as min(0.95, 0.9) = 0.9.
        SDL_Rect usable{0, 0, o.logicalWidth, o.logicalHeight};
        Sdl().GetDisplayUsableBounds(0, &usable);
        // The tighter side wins, which keeps the whole window on the desktop. With 1920×1040
        // usable and a 720×1280 screen, the width allows 2.53 and the height 0.73125, giving a
        // 526×936 window.
        scale = std::min(usable.w * 0.95f / o.logicalWidth, usable.h * 0.9f / o.logicalHeight);
        if (scale <= 0) scale = 0.5f;
    }
    SDL_Window* window =
        Sdl().CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(o.logicalWidth * scale), static_cast<int>(o.logicalHeight * scale),
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Debug::LogError(std::string("window: ") + Sdl().GetError());
        // Subsystem starts are counted by SDL, so each exit after the successful start pairs it
        // with one quit, after destroying whatever was already created.
        Sdl().QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }
    SDL_Renderer* renderer = Sdl().CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = Sdl().CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Debug::LogError(std::string("renderer: ") + Sdl().GetError());
        Sdl().DestroyWindow(window);
        Sdl().QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }
    // From here SDL letterboxes the drawing and also reports mouse positions in logical units,
    // which is why the mouse cases below only flip y and don't call ToLogical.
    Sdl().RenderSetLogicalSize(renderer, o.logicalWidth, o.logicalHeight);
    // Touches also arrive as mouse events; they are taken as touches only.
    Sdl().SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    InstallCameraRendering();
    // Has to live through the loop, so that text laid out in any step or frame uses the measures
    // it is drawn with.
    ScopedFontMetrics metrics;
    int rc = 0;
    {
        // The enclosing block ends the drawer before DestroyRenderer below, as it works on that
        // renderer and its textures.
        SdlDrawer drawer(renderer, Fonts());
        DrawList list;
        auto start = std::chrono::steady_clock::now();
        long frames = 0;
        bool shot = false, running = true;
        // Typed text is taken for the whole run: switched on only while a field has the keyboard, the
        // first keys after the click that gives it the keyboard were lost, as they come in the same
        // batch of events as the click. Keys still arrive as keys; only a focused field reads the text.
        Sdl().StartTextInput();
        while (running) {
            SDL_Event e;
            while (Sdl().PollEvent(&e)) {
                switch (e.type) {
                    case SDL_QUIT: running = false; break;
                    case SDL_MOUSEBUTTONDOWN:
                    case SDL_MOUSEBUTTONUP:
                        if (e.button.which == SDL_TOUCH_MOUSEID) break;
                        // Left is 0, right is 1, and every other button, extra side buttons
                        // included, counts as 2. A click at y = 100 on a 1280 high screen is
                        // queued at 1180.
                        Input::QueueMouseButton(e.button.button == SDL_BUTTON_LEFT    ? 0
                                                : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                                                      : 2,
                                                e.type == SDL_MOUSEBUTTONDOWN, {float(e.button.x), float(Screen::height - e.button.y)});
                        break;
                    case SDL_MOUSEMOTION:
                        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                        Input::QueueMouseMove({float(e.motion.x), float(Screen::height - e.motion.y)});
                        break;
                    case SDL_MOUSEWHEEL: Input::QueueScroll({float(e.wheel.x), float(e.wheel.y)}); break;
                    case SDL_FINGERDOWN:
                    case SDL_FINGERMOTION:
                    case SDL_FINGERUP: {
                        int ww = 1, wh = 1;
                        Sdl().GetWindowSize(window, &ww, &wh);
                        // The finger's position is a fraction, so it is scaled by the window size
                        // first: 0.5 across a 400 wide window is 200.
                        Vector2 p = ToLogical(renderer, e.tfinger.x * ww, e.tfinger.y * wh);
                        TouchPhase ph = e.type == SDL_FINGERDOWN   ? TouchPhase::Began
                                        : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                 : TouchPhase::Moved;
                        // SDL's finger id has 64 bits; the mask keeps the low 31, so the int is
                        // never negative.
                        Input::QueueTouch(static_cast<int>(e.tfinger.fingerId & 0x7FFFFFFF), ph, p);
                        break;
                    }
                    case SDL_KEYDOWN:
                    case SDL_KEYUP:
                        // Input gets one press and one release per key; the repeats of a held key
                        // are dropped here, while its repeated characters still come as
                        // SDL_TEXTINPUT.
                        if (e.key.repeat) break;
                        if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) Input::QueueKey(k, e.type == SDL_KEYDOWN);
                        break;
                    case SDL_TEXTINPUT: Input::QueueText(e.text.text); break;
                    case SDL_WINDOWEVENT:
                        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) runtime.SetApplicationFocus(true);
                        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) runtime.SetApplicationFocus(false);
                        break;
                    default: break;
                }
            }
            // Closing the window skips the step and the drawing of this round, so the frame count
            // stays at the last frame shown.
            if (!running) break;
            runtime.StepRealClock();
            ++frames;
            BuildFrame(list);
            drawer.Render(list);
            Sdl().RenderPresent(renderer);

            double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // Taken at most once. With both a frame and a time given, whichever is reached first
            // triggers it; with neither, the first frame does. Since frames is already counted up,
            // screenshotFrame 0 and 1 both mean the first frame.
            if (!shot && !o.screenshotPath.empty() &&
                ((o.screenshotFrame >= 0 && frames >= o.screenshotFrame) ||
                 (o.screenshotTime >= 0 && elapsed >= o.screenshotTime) ||
                 (o.screenshotFrame < 0 && o.screenshotTime < 0))) {
                shot = true;
                // A failed screenshot sets the return code but doesn't end the run, and shot stays
                // true, so it isn't tried again.
                if (!SaveScreenshot(o.screenshotPath)) rc = 1;
                else Debug::Log("screenshot written to " + o.screenshotPath);
                if (o.quitAfterScreenshot) running = false;
            }
            // These checks come after the frame is presented, so maxFrames = 1 still shows one
            // full frame. A limit of 0 or less is off.
            if (runtime.quitRequested()) running = false;
            if (o.stopAfterFrame && o.stopAfterFrame()) running = false;
            if (o.maxFrames > 0 && frames >= o.maxFrames) running = false;
            if (o.runSeconds > 0 && elapsed >= o.runSeconds) running = false;
        }
        if (!o.screenshotPath.empty() && !shot) {
            // The run ended before the asked frame: take the last one rather than none.
            if (!SaveScreenshot(o.screenshotPath)) rc = 1;
        }
    }
    if (Sdl().IsTextInputActive()) Sdl().StopTextInput();
    Sdl().DestroyRenderer(renderer);
    Sdl().DestroyWindow(window);
    Sdl().QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return rc;
}

}  // namespace engine::sdl
