#pragma once
// One item stack: a row of the GameItem table and the amount the player owns of it. Board pieces,
// decorations, recipe inspirations and clothes are not counted: adding them hands them to their
// features (the type table below). Counted changes announce themselves on the event bus before the
// save is asked for.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/configs/configs.h"
#include "game/data/game_items.pb.h"
#include "game/data/protected.h"
#include "game/data/proto_data_base.h"

namespace Tolmek_HotFix {

class GameItemBase : public ProtoDataBase {
public:
    using Message = pb::GameItemBase;

    // GameItem types that Add routes to a feature instead of counting.
    static constexpr int kTypeMergePiece = 2;
    static constexpr int kTypeStoredPieceBox = 7;
    static constexpr int kTypeDecoration = 8;
    static constexpr int kTypeDecorationGroupGift = 14;
    static constexpr int kTypeRecipeInspiration = 15;
    static constexpr int kTypeClothes = 17;
    static constexpr int kTypeRandomMana = 19;

    std::string id;
    ProtectedLong count{0};
    int64_t oldValue = 0;
    const Configs::GameItemItem* cfg = nullptr;

    GameItemBase() = default;
    GameItemBase(std::string itemId, int64_t amount) : id(std::move(itemId)), count(amount) {}

    // Binds the row (a missing row is logged by the lookup) and takes the count as the old value.
    void Init() override;
    // The routed or counted change; the new count, or 0 for a routed item.
    int64_t Add(int64_t value, bool notify = true);
    bool CanAfford(int64_t need) const { return count.Get() >= need; }
    void SaveNextFrame() override;
    // The refresh announcement of this id.
    void SendEvent();

    // The row's type; -1 without a row (such records are counted, as there is nothing to route by).
    int Type() const { return cfg ? cfg->Type : -1; }
    std::string Icon() const { return cfg ? cfg->iconSmall : std::string(); }
    std::string IconBig() const { return cfg ? cfg->iconBig : std::string(); }
    std::string LocalName() const;

    // Detached copies for reward and display lists: never in the item list.
    std::unique_ptr<GameItemBase> Clone() const;
    static std::unique_ptr<GameItemBase> CreateNew(const std::string& itemId, int32_t count);
    // One reward entry "id:count". Throws std::invalid_argument for a text without ":".
    static std::unique_ptr<GameItemBase> CreateNewStr(std::string_view itemStr);

    // The older per-item device storage.
    static std::string GetKey(const std::string& itemId) { return "GameItem_" + itemId; }
    static std::unique_ptr<GameItemBase> DeSerializeLocalData(const std::string& itemId);

    Message ToProto() const;
    static std::unique_ptr<GameItemBase> FromProto(const Message& m);
};

// What a GameItem type does instead of being counted. Each feature registers its types from its own
// .cpp when the program starts; a type nobody registered is counted.
struct ItemTypeHandler {
    // Adding `value` of the item hands it to the feature (Add then returns 0).
    std::function<void(GameItemBase& item, int64_t value)> add;
    // A grant of this type: the record granted instead with its count in `n` (null: nothing is
    // granted), or the record itself. Empty: granted as it is.
    std::function<GameItemBase*(GameItemBase* record, int32_t& n)> repeat;
};

class ItemTypes {
public:
    // A type registered twice is a wiring fault (logged, false).
    static bool Register(int type, ItemTypeHandler handler);
    static const ItemTypeHandler* Find(int type);
};

// A reward entry split at ":": the id and the count (0 when the count is not a 32-bit decimal).
// False for a text without ":".
bool ParseRewardEntry(std::string_view entry, std::string& id, int32_t& count);

}  // namespace Tolmek_HotFix
