/*
 * Holds the debug label switch and warns about sprites drawn without a picture, remembering the
 * names already reported until a reset.
 */
#include "engine/render/render_debug.h"

#include <set>

#include "engine/core/log.h"
#include "engine/core/resets.h"

namespace engine {

bool RenderDebug::labels = false;

namespace {
std::set<std::string>& Noted() {
    static std::set<std::string> s;
    return s;
}
}  // namespace

void RenderDebug::NoteMissingPicture(const std::string& name) {
    // insert reports false for a known name, so repeated draws add no further warnings.
    if (name.empty() || !Noted().insert(name).second) return;
    Debug::LogWarning("drawn without a picture: " + name);
}

void RenderDebug::ResetForTests() {
    labels = false;
    Noted().clear();
}

namespace {
[[maybe_unused]] const bool kResetJoined = Resets::Join(Resets::Floor::Engine, &RenderDebug::ResetForTests);
}  // namespace

}  // namespace engine
