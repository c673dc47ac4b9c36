#pragma once
// The daily buffs of the save, as far as the start of the game uses them: TryActive switches on
// every buff that is still valid. The record's saved form and the buff effects are not built
// yet; until then the document's daily-buff text is carried through unchanged.
#include <cstdint>
#include <string>
#include <vector>

namespace Tolmek_HotFix {

class DailyBlessData {
public:
    struct Buff {
        std::string id;
        int64_t endTime = 0;  // server milliseconds
        bool active = false;
    };
    std::vector<Buff> buffs;

    static DailyBlessData& Current();
    // Activates every buff whose end lies after the real clock's now; returns how many are active.
    int TryActive();
    static void ResetForTests();
};

}  // namespace Tolmek_HotFix
