/*
 * Keeps, behind a mutex, the set of hook addresses that have had a binding installed under each
 * name. Entries are only added, so a count never falls.
 */
#include "engine/core/hook.h"

#include <map>
#include <mutex>
#include <set>

namespace engine {

namespace {
struct Names {
    std::mutex lock;
    std::map<std::string, std::set<const void*>> installed;
};
Names& InstalledNames() {
    static Names names;  // first used from other files' static initialisers
    return names;
}
}  // namespace

void HookOwners::NoteInstalled(const void* hook, const char* name) {
    Names& n = InstalledNames();
    std::lock_guard<std::mutex> g(n.lock);
    // A set of addresses, so installing again on the same hook counts once.
    n.installed[name].insert(hook);
}

size_t HookOwners::Installed(const std::string& name) {
    Names& n = InstalledNames();
    std::lock_guard<std::mutex> g(n.lock);
    auto it = n.installed.find(name);
    return it == n.installed.end() ? 0 : it->second.size();
}

}  // namespace engine
