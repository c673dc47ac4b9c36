#pragma once
// Which GamePass row is the current common pass (type 1) and which the current clothes pass (any
// other type): found from the real date, kept in memory and looked at again every 60 s (the scan
// itself runs once a day while open rows are found). Finding an open row brings the saved passes
// up to date and closes the pass screens, so a new day's passes replace yesterday's screens.
//
//   std::string id = ActivityUtils::CommonGamePassId();
#include <string>

#include "game/core/delay_calls.h"

namespace Tolmek_HotFix {

class ActivityUtils {
public:
    static std::string CommonGamePassId();
    static std::string SkinGamePassId();

    static void ResetForTests();

private:
    static void Run();
    static void RefreshGamePassId();
    static bool SecondUpdate();

    static inline int preDay = -1;
    static inline std::string curGamePassId;
    static inline std::string curGamePassSkinId;
    static inline Tools::SecondsLoopCall loop;
};

}  // namespace Tolmek_HotFix
