#include "engine/core/load_methods.h"

#include "engine/core/log.h"
#include "engine/core/resets.h"

namespace engine {

namespace {
bool& Ran(LoadMethods::When when) {
    static bool ran[2] = {false, false};
    return ran[static_cast<int>(when)];
}
}  // namespace

std::vector<LoadMethods::Entry>& LoadMethods::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

bool LoadMethods::Register(When when, std::string name, std::function<void()> fn) {
    Entries().push_back({when, std::move(name), std::move(fn)});
    return true;
}

void LoadMethods::Run(When when) {
    if (Ran(when)) return;
    Ran(when) = true;
    // A copy: a call may register more (they wait for the next program).
    std::vector<Entry> entries = Entries();
    for (auto& e : entries) {
        if (e.when != when || !e.fn) continue;
        try {
            e.fn();
        } catch (...) {
            Debug::LogCurrentException("start-up module " + e.name);
        }
    }
}

std::vector<std::string> LoadMethods::Names(When when) {
    std::vector<std::string> out;
    for (auto& e : Entries())
        if (e.when == when) out.push_back(e.name);
    return out;
}

namespace {
// The registrations are static and stay; only whether a moment has run is forgotten.
[[maybe_unused]] const bool kResetJoined = Resets::Join(Resets::Floor::Engine, [] {
    Ran(LoadMethods::When::BeforeSceneLoad) = false;
    Ran(LoadMethods::When::AfterSceneLoad) = false;
});
}  // namespace

}  // namespace engine
