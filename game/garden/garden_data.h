#pragma once
// The garden's saved record: the board of the current round (layout, cell colours, one-shot cell
// events, the coin effect, the next roll drawn in advance), today's tasks and dice counters, the
// sticker album, the shop purchases and the round's counters. It has no save of its own: every
// change is saved with the whole document.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/configs/configs.h"
#include "game/garden/garden_data.pb.h"

namespace Tolmek_HotFix {

// The kinds of cell event (CLEvents column type).
enum class eGardenEvent : int32_t { Back = 1, Forward = 2, Bonus = 3, Malus = 4, Coin = 5, Sticker = 6, Item = 7 };

class GardenData {
public:
    using Message = pb::GardenData;
    static constexpr int32_t kFreeDicePerDay = 3;
    static constexpr int32_t kTaskCount = 3;
    static constexpr int32_t kNoRole = -1;
    static constexpr int32_t kColors = 4;
    static constexpr int32_t kMaxRun = 4;  // four cells of one colour in a row are broken up
    // Events go on cells 1 to 34: never on the start cell nor the one before it.
    static constexpr int32_t kFirstEventCell = 1, kLastEventCell = 34;

    struct Effect {
        int32_t type = 0;  // 3 bonus, 4 malus, 0 none
        std::string num;   // the percentage as decimal digits
        int32_t times = 0; // landings it still applies to
    };
    struct Map {
        int32_t role = kNoRole;
        int32_t index = 0;
        std::string type;
        std::vector<int32_t> colors;
        std::map<int32_t, std::string> events;  // cell -> "eventKey:argument[:count]"
        Effect effect;
        int32_t next = 0;
    };
    struct Task {
        std::string taskID;
        int32_t type = 0;
        int32_t progress = 0;
        bool isReceive = false;
        const Configs::CLTaskItem* cfg() const;
        bool isMeets() const;
    };
    struct StickerPage {
        int32_t type = 0;
        bool isReceive = false;
        int32_t count = 0;
        int32_t maxCount = 0;  // not saved: the table's stickers of the type, set at load
    };
    // A shop article and how often it was bought (the activity shops' entry form).
    struct ShopItem {
        std::string id;
        int32_t buyCount = 0;
        const Configs::CLShopItem* gardenCfg() const;
    };
    struct TrackData {
        int32_t roundEvent = 0, roundCoin = 0, roundSticker = 0, roundDice = 0;
    };

    Map map;
    std::vector<Task> tasks;
    std::vector<std::string> stickers;
    std::map<int32_t, StickerPage> stickerPages;
    int32_t recordStickerReward = 0;
    std::vector<ShopItem> shopData;
    int32_t freeRandomDice = 0;
    int32_t dailyAdDice = 0;
    int32_t dailyDiamondDice = 0;
    std::string guideStep = "0";
    bool hasGuide = false;
    TrackData track;

    int32_t FreeCount() const { return kFreeDicePerDay - freeRandomDice; }
    int32_t Length() const { return static_cast<int32_t>(map.colors.size()); }
    bool IsPlay() const { return map.role != kNoRole; }
    bool HasSticker(const std::string& id) const;
    // The figure stands on the last cell or past it: the round is over and needs a new map.
    bool AtEnd() const { return Length() > 0 && map.index >= Length(); }

    // A new board: a random open layout, shuffled colours without runs of four, events up to the
    // "G060" count (stickers only among those not owned), and the next roll.
    void GenerateMap();
    // The next random roll: 1 to 6, never past the end of the track.
    void RefreshNextDice();
    // Breaks runs of four equal colours by swapping cells (at most five passes).
    static void AvoidFourConsecutive(std::vector<int32_t>& colors);

    Message ToProto() const;
    static std::unique_ptr<GardenData> FromProto(const Message& m);
};

// An event text split at ":".
std::vector<std::string> SplitGardenText(const std::string& text);

}  // namespace Tolmek_HotFix
