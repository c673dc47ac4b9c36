#pragma once
// Shared item ids, blessing ids, private-room table names, game pass ids and device key names.
#include <functional>
#include <string>

namespace Tolmek_HotFix {

struct Const {
    // Item ids.
    static constexpr const char* goldId = "1001";
    static constexpr const char* diamondId = "1002";
    static constexpr const char* strengthId = "1003";
    static constexpr const char* ink = "1004";
    static constexpr const char* spiremeId = "1005";
    static constexpr const char* heartId = "3001";
    static constexpr const char* maxHeartId = "3002";
    static constexpr const char* employeeUpgradeId = "5001";
    static constexpr const char* employeeAdvancedId = "5002";
    static constexpr const char* scratchShovelId = "7001";
    static constexpr const char* scratchStampId = "7002";
    static constexpr const char* purpleScore = "16001";
    static constexpr const char* lingqi = "18001";
    static constexpr const char* rebuildFruitId = "18010";
    static constexpr const char* rebuildSkillId = "18011";
    static constexpr const char* adCard = "20001";
    static constexpr const char* decorationCoin = "DM1001";
    static constexpr const char* decorationStrength = "DM1002";
    static constexpr const char* activityCoin = "MA10101";
    static constexpr const char* activityStuff = "MA10102";
    static constexpr const char* activityOrderCoin = "MA10301";
    static constexpr const char* activityOrderStrength = "MA10302";

    // Blessing ids.
    static constexpr const char* Bless_1001 = "1001";
    static constexpr const char* Bless_1002 = "1002";
    static constexpr const char* Bless_1003 = "1003";
    static constexpr const char* Bless_1004 = "1004";

    // Private-room tables.
    static constexpr const char* RoomTable_1 = "room1_table";
    static constexpr const char* RoomTable_2 = "room2_table";
    static constexpr const char* RoomTable_3 = "room3_table";

    // Game passes.
    static constexpr const char* ChiritmasGamePassId = "1001";
    static constexpr const char* SpringGamePassId = "1003";

    // Device key names.
    static constexpr const char* unicode = "_unicode";
    static constexpr const char* openId = "openId";
    static constexpr const char* userName = "userName";
    static constexpr const char* offlineTime = "offlineTime";
    static constexpr const char* onlineTime = "onlineTime";
    static constexpr const char* enableOffline = "enableOffline";
    static constexpr const char* isFirstPay = "isFirstPay";
    static constexpr const char* barrageData = "barrageData";
    static constexpr const char* simulateDecorationData = "simulateDecorationData";
    static constexpr const char* employee = "employee";

    // The id of the current limited-time activity, asked of the activity manager on every read
    // (empty while no activity manager has answered the call).
    static std::string activityId() { return activityIdSource ? activityIdSource() : std::string(); }
    // Set by the activity manager when it is created.
    static inline std::function<std::string()> activityIdSource;
};

}  // namespace Tolmek_HotFix
