#pragma once
// Decoration ownership used so far: unlocking a decoration (placed at once when its group and the
// store level allow), the owned test of repeat rewards, the scores, and the records in the save.
#include <string>

#include "game/core/singleton.h"
#include "game/decoration/decoration_data.h"

namespace Tolmek_HotFix {

class DecorationManager : public Singleton<DecorationManager> {
public:
    static DecorationItemData* GetDecorationItemData(const std::string& id);
    // Owned for a repeat reward: a record of the id that is unlocked and whose group is unlocked.
    bool IsDecorationOwned(const std::string& id);

    void UnlockDecorationData(const std::string& id);
    // Sums the scores of the owned decorations into the progress counters.
    void CaculateScores();

    static void DeSerializeCloudData(const std::string& items, const std::string& areas);
    static void Serialize();
};

}  // namespace Tolmek_HotFix
