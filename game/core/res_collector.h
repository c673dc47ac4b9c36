#pragma once
// A development aid, never part of a player's start: collects the asset keys a run asks for and
// writes them as a generated source file of the preload list (kitchen-rescollect runs it over the
// content catalogue). The template holds the placeholder "resTBD" where the list goes.
#include <set>
#include <string>

#include "game/core/singleton.h"

namespace Tolmek_HotFix {

class ResCollector : public Singleton<ResCollector> {
public:
    std::set<std::string> keysCollect;

    // Remembers a key (an empty one is ignored).
    void Collcct(const std::string& key);
    // The collected keys as lines of C++ string literals, in key order, for CreateScriptFile.
    std::string KeyListText() const;
    // Writes the template with `text` in place of "resTBD" to `path` (its folder is made);
    // false, with `error` set, when it cannot be written.
    bool CreateScriptFile(const std::string& text, const std::string& path, std::string* error = nullptr) const;

    static const char* const kTemplate;
};

}  // namespace Tolmek_HotFix
