#pragma once
// In-window stand-ins for what a phone shows above the game: system dialogs, toasts and the
// full-screen panels of the platform apps (ad player, sign-in and pay sheets). They are ordinary UI
// objects on one canvas above every game canvas, so they work headless too and tests can press
// their buttons by name.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine::platform {

struct OverlayButton {
    std::string name;   // object name, e.g. "Btn_Confirm"
    std::string label;  // shown text
    std::function<void()> onPress;  // the overlay is closed before this runs
};

class Overlays {
public:
    static constexpr int kSortingOrder = 30000;

    // A centred sheet with a title, a message and one button per entry, on a dimmed backdrop that
    // swallows every tap behind it. Returns the sheet's root object.
    static GameObject* ShowSheet(const std::string& name, const std::string& title, const std::string& message,
                                 std::vector<OverlayButton> buttons);
    // A short text near the bottom that goes away by itself after `seconds` of real time.
    static GameObject* ShowToast(const std::string& text, float seconds = 2.0f);

    // The canvas every overlay lives on (made on first use, kept across scene loads).
    static GameObject* Root();
    // The top-most open overlay of that name, or null.
    static GameObject* Find(const std::string& name);
    // Presses a button of the top-most overlay that has one of this name; false when none.
    static bool Press(const std::string& buttonName);
    static void Close(GameObject* overlay);
    // Names of the open overlays, oldest first (toasts included).
    static std::vector<std::string> OpenNames();
};

}  // namespace engine::platform
