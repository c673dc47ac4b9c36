/*
 * Keeps one item stack's protected count, or hands an added amount to the feature that registered
 * the item's type. Init binds the config row by id, and that row's type decides in Add between the
 * type table and counting; a record that skipped Init has no row and is counted. A counted change
 * stores the clamped sum, raises the event for its id, then asks for a save. The factories build
 * records from an id and amount, a reward entry or a message.
 */
#include "game/data/game_item_base.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>

#include "engine/core/log.h"
#include "game/consts/const.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/data/save_records.h"
#include "game/events/event_manager.h"
#include "game/events/red_dot_manager.h"

namespace Tolmek_HotFix {

namespace {
// Built on first use, so a feature registering from a static initialiser finds a constructed table
// whichever source file is initialised first.
std::map<int, ItemTypeHandler>& TypeTable() {
    static std::map<int, ItemTypeHandler> table;
    return table;
}
}  // namespace

bool ItemTypes::Register(int type, ItemTypeHandler handler) {
    // emplace leaves an existing entry alone, so after a duplicate the first handler stays in
    // force.
    if (!TypeTable().emplace(type, std::move(handler)).second) {
        engine::Debug::LogError("GameItem type " + std::to_string(type) + " registered twice");
        return false;
    }
    return true;
}

const ItemTypeHandler* ItemTypes::Find(int type) {
    auto it = TypeTable().find(type);
    return it == TypeTable().end() ? nullptr : &it->second;
}

void GameItemBase::Init() {
    ProtoDataBase::Init();
    cfg = Configs::Get_GameItem(id);
    oldValue = count.Get();
}

int64_t GameItemBase::Add(int64_t value, bool notify) {
    if (const ItemTypeHandler* routed = ItemTypes::Find(Type()); routed && routed->add) {
        // A routed add leaves count and oldValue as they were, and raises no event or save from
        // here.
        routed->add(*this, value);
        return 0;
    }
    oldValue = count.Get();
    int64_t next = 0;
    // Overflow would wrap a huge grant into a negative count; saturate instead.
    if (__builtin_add_overflow(oldValue, value, &next)) next = value > 0 ? INT64_MAX : 0;
    // With 5 owned, Add(-8) gives -3, which is stored as 0, while oldValue stays 5 for the event's
    // listeners.
    count = next < 0 ? 0 : next;
    if (notify) SendEvent();
    Save();
    return count.Get();
}

void GameItemBase::SendEvent() {
    if (id == Const::goldId) {
        EventManager::EventRefreshGold();
    } else if (id == Const::diamondId) {
        EventManager::EventRefreshDiamond();
    } else if (id == Const::strengthId || id == Const::decorationStrength) {
        EventManager::EventRefreshStrength();
    } else if (id == Const::spiremeId) {
        EventManager::EventRefreshSpireme();
    } else if (id == Const::heartId) {
        EventManager::EventRefreshHeart();
    } else if (id == Const::maxHeartId) {
        EventManager::EventRefreshMaxHeart();
    } else if (id == Const::employeeUpgradeId) {
        EventManager::EventRefreshEmployeeUpgrade();
    } else if (id == Const::employeeAdvancedId) {
        EventManager::EventRefreshEmployeeAdvanced();
    } else if (id == Const::scratchShovelId) {
        EventManager::EventRefreshScratchShovel();
        RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::ScratchRoot);
    } else if (id == Const::scratchStampId) {
        EventManager::EventRefreshScratchStamp();
    } else if (id == Const::activityOrderCoin || id == Const::decorationCoin) {
        EventManager::EventRefreshActivityCoin();
    } else if (id == Const::activityStuff) {
        EventManager::EventRefreshActivityStuff();
        RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::MergeActivity_Merge);
    } else if (id == Const::lingqi) {
        EventManager::Dispatch(EventLingQiChanged());
    } else {
        // An id without an event of its own sends the record itself, so listeners can tell the
        // item by it.
        EventManager::EventGameItemChange(this);
    }
}

void GameItemBase::SaveNextFrame() { PlayerData::Save(); }

std::string GameItemBase::LocalName() const { return cfg ? Configs::TranslateLanguage(cfg->name) : std::string(); }

std::unique_ptr<GameItemBase> GameItemBase::Clone() const {
    auto copy = std::make_unique<GameItemBase>(id, count.Get());
    // Init sets oldValue to the copied count, so the source's own oldValue is not carried over.
    copy->Init();
    return copy;
}

std::unique_ptr<GameItemBase> GameItemBase::CreateNew(const std::string& itemId, int32_t amount) {
    auto made = std::make_unique<GameItemBase>(itemId, amount);
    // Binds the row; without it Type() is -1 and Add would count even a routed item.
    made->Init();
    return made;
}

std::unique_ptr<GameItemBase> GameItemBase::CreateNewStr(std::string_view itemStr) {
    std::string itemId;
    int32_t amount = 0;
    // "1001:50" makes 50 of item 1001 and "1001:abc" makes a stack of 0; only a missing colon
    // throws here.
    if (!ParseRewardEntry(itemStr, itemId, amount))
        throw std::invalid_argument("reward entry without a count: \"" + std::string(itemStr) + "\"");
    return CreateNew(itemId, amount);
}

std::unique_ptr<GameItemBase> GameItemBase::DeSerializeLocalData(const std::string& itemId) {
    return LoadDeviceRecord<GameItemBase>(GetKey(itemId), itemId);
}

GameItemBase::Message GameItemBase::ToProto() const {
    Message m;
    m.set_id(id);
    WriteProtected(count, m.mutable_count());
    return m;
}

std::unique_ptr<GameItemBase> GameItemBase::FromProto(const Message& m) {
    // Init is not run here: cfg stays null and oldValue 0 until the caller runs it.
    auto r = std::make_unique<GameItemBase>();
    r->id = m.id();
    ReadProtected(r->count, m.has_count(), m.count(), int64_t{0});
    return r;
}

bool ParseRewardEntry(std::string_view entry, std::string& id, int32_t& count) {
    size_t colon = entry.find(':');
    if (colon == std::string_view::npos) return false;
    id = std::string(entry.substr(0, colon));
    std::string_view rest = entry.substr(colon + 1);
    size_t next = rest.find(':');
    // Further fields are dropped: "1001:5:x" counts 5.
    if (next != std::string_view::npos) rest = rest.substr(0, next);
    // Blanks around the number and a sign are allowed.
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!rest.empty() && blank(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && blank(rest.back())) rest.remove_suffix(1);
    // from_chars takes no leading plus, so it is removed; "+-5" keeps its plus, fails to parse and
    // gives 0.
    if (rest.size() > 1 && rest.front() == '+' && rest[1] != '-') rest.remove_prefix(1);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // The whole text must be consumed and fit 32 bits: "12x" and "3000000000" give 0, while "-5"
    // passes as -5.
    count = (ec == std::errc() && end == rest.data() + rest.size() && !rest.empty()) ? value : 0;
    return true;
}

}  // namespace Tolmek_HotFix
