#pragma once
// The logical screen: every screen coordinate is in these units, origin bottom-left, y up.
// The window backend scales the logical screen to the desktop; tests and headless runs keep it as is.
namespace engine {

struct Screen {
    static int width;
    static int height;
    static void SetSize(int w, int h);
    static void ResetForTests() { SetSize(720, 1280); }
};

}  // namespace engine
