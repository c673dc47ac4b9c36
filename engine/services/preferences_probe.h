#pragma once
// A probe of the preferences store for crash tests: runs after every write statement and every
// commit, on the writing thread with the store's lock held. Unset in normal runs.
#include <functional>

namespace engine {

struct PreferencesProbe {
    static inline std::function<void()> afterWrite;
};

}  // namespace engine
