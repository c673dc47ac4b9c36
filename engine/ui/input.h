#pragma once
// Pointer and keyboard state for the frame. Backends (the window, tests) queue raw events at any time;
// the event system applies them at the start of the next frame, so "pressed this frame" and "released
// this frame" hold for exactly one frame. Positions are logical screen units, origin bottom-left, y up.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class KeyCode : int {
    None = 0,
    Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    LeftBracket = 91, Backslash = 92, RightBracket = 93,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod = 266, KeypadDivide = 267, KeypadMultiply = 268, KeypadMinus = 269, KeypadPlus = 270,
    KeypadEnter = 271,
    UpArrow = 273, DownArrow = 274, RightArrow = 275, LeftArrow = 276,
    Home = 278, End = 279, PageUp = 280, PageDown = 281,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift = 304, RightShift = 303, LeftControl = 306, RightControl = 305, LeftAlt = 308, RightAlt = 307,
    Mouse0 = 323, Mouse1 = 324, Mouse2 = 325,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// One pointer as the event system sees it this frame.
struct PointerState {
    int id = -1;
    Vector2 position;
    Vector2 delta;
    bool down = false;          // held
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

class Input {
public:
    // ---- reading (game code) ----
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetKey(KeyCode k);
    static bool GetKeyDown(KeyCode k);
    static bool GetKeyUp(KeyCode k);
    static bool anyKey();
    static bool anyKeyDown();  // a key, a mouse button or a touch began this frame
    static const std::string& inputString();  // text typed this frame (UTF-8)
    // Multi-touch switch (Application::multiTouchEnabled): when off only the first touch counts.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);
    // The primary pointer (mouse, or the first touch): held, pressed and released this frame.
    static bool PrimaryHeld();
    static bool PrimaryPressedThisFrame();
    static bool PrimaryReleasedThisFrame();
    static Vector2 PrimaryPosition();

    // ---- feeding (backends and tests); applied at the next frame's start ----
    static void QueueMouseButton(int button, bool down, Vector2 position);
    static void QueueMouseMove(Vector2 position);
    static void QueueScroll(Vector2 delta);
    static void QueueTouch(int fingerId, TouchPhase phase, Vector2 position);
    static void QueueKey(KeyCode k, bool down);
    static void QueueText(const std::string& utf8);
    // A source that queues input as each frame's input is gathered (a script, say): called on the main
    // thread first thing in BeginFrame, so what it queues counts for that frame. Returns an id.
    static int AddFrameSource(std::function<void()> source);
    static void RemoveFrameSource(int id);

    // Applies queued events (the event system calls this once per frame, first thing).
    static void BeginFrame();
    // The pointers the event system processes this frame: the mouse (id -1) and the touches.
    static const std::vector<PointerState>& Pointers();
    static void ResetForTests();
};

}  // namespace engine
