#pragma once
// What only a developer sees drawn: the clip's name under each scene figure and the name written in a
// sprite that has no picture. Off in a player's game; the program's debug switch turns it on.
#include <string>

namespace engine {

struct RenderDebug {
    static bool labels;
    // A named sprite drawn without a picture: logged once per name (a content fault), so a run can be
    // checked for boxes that stand where art belongs.
    static void NoteMissingPicture(const std::string& name);
    static void ResetForTests();
};

}  // namespace engine
