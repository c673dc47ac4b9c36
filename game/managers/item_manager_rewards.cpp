// Reward grants: entries from table cells, single items, prepared records and lists; the random
// expansions; the reward screen.
#include <stdexcept>

#include "engine/core/random.h"
#include "game/managers/item_manager.h"

namespace Tolmek_HotFix {

namespace {

// Grants travel as copies: the registry's record keeps the owned amount, while the copy's count
// holds the amount granted.
std::shared_ptr<GameItemBase> CloneWith(const GameItemBase& record, int64_t count) {
    std::shared_ptr<GameItemBase> copy = record.Clone();
    copy->count = count;
    return copy;
}

}  // namespace

// n is both input and output: the type's repeat function may change it and may answer with another
// record or null, so callers use the returned pointer together with the updated n. A type without
// a handler or repeat function leaves both as they were.
GameItemBase* ItemManager::ResolveRepeat(GameItemBase* record, int32_t& n) {
    if (!record) return record;
    const ItemTypeHandler* type = ItemTypes::Find(record->Type());
    return type && type->repeat ? type->repeat(record, n) : record;
}

void ItemManager::GetRewards(eOtherSource from, const std::vector<std::string>& rewards, bool autoAdd,
                             Callback callback) {
    // Every entry is read before anything is granted, so a bad cell grants nothing at all.
    std::vector<std::pair<std::string, int32_t>> parsed;
    parsed.reserve(rewards.size());
    for (const std::string& entry : rewards) {
        std::string id;
        int32_t n = 0;
        if (!ParseRewardEntry(entry, id, n))
            throw std::invalid_argument("reward entry without a count: \"" + entry + "\"");
        parsed.emplace_back(std::move(id), n);
    }
    RewardList list;
    for (auto& [id, n] : parsed) {
        GameItemBase* record = GetItemData(id);
        // An unknown id drops only its own entry, whereas a malformed entry has already stopped
        // the whole grant above.
        if (!record) continue;
        // Random types are replaced by what they draw, so they never enter the list themselves,
        // and the repeat rule is not applied to their draws here.
        if (record->Type() == GameItemBase::kTypeRandomMana) {
            for (auto& r : ConverRandomMana(n)) list.push_back(std::move(r));
            continue;
        }
        if (record->Type() == GameItemBase::kTypeStoredPieceBox) {
            for (auto& r : ConverMaxMerge(n)) list.push_back(std::move(r));
            continue;
        }
        int32_t count = n;
        record = ResolveRepeat(record, count);
        if (!record) continue;
        list.push_back(CloneWith(*record, count));
    }
    // The list overload expands once more: ordinary records pass through, and a draw that is
    // itself a random type is opened there.
    GetRewards(from, &list, autoAdd, std::move(callback));
}

void ItemManager::GetRewards(eOtherSource from, const std::string& itemId, int64_t count, bool autoAdd,
                             Callback callback) {
    GameItemBase* record = GetItemData(itemId);
    if (!record) return;
    if (record->Type() == GameItemBase::kTypeRandomMana) {
        RewardList draws = ConverRandomMana(static_cast<int32_t>(count));
        GetRewards(from, &draws, autoAdd, std::move(callback));
        return;
    }
    if (record->Type() == GameItemBase::kTypeStoredPieceBox) {
        RewardList draws = ConverMaxMerge(static_cast<int32_t>(count));
        GetRewards(from, &draws, autoAdd, std::move(callback));
        return;
    }
    std::shared_ptr<GameItemBase> grant;
    int32_t repeatCount = static_cast<int32_t>(count);
    GameItemBase* resolved = ResolveRepeat(record, repeatCount);
    if (!resolved) return;
    // When the record was not replaced, the full 64-bit count is granted: 3000000000 would not fit
    // repeatCount, which matters only once the repeat function has answered with another record.
    grant = resolved == record ? CloneWith(*record, count) : CloneWith(*resolved, repeatCount);
    GetRewards(from, grant, autoAdd, std::move(callback));
}

void ItemManager::GetRewards(eOtherSource from, const std::shared_ptr<GameItemBase>& item, bool autoAdd,
                             Callback callback) {
    if (!item) return;
    auto n = static_cast<int32_t>(item->count.Get());
    if (item->Type() == GameItemBase::kTypeRandomMana) {
        RewardList draws = ConverRandomMana(n);
        GetRewards(from, &draws, autoAdd, std::move(callback));
        return;
    }
    if (item->Type() == GameItemBase::kTypeStoredPieceBox) {
        RewardList draws = ConverMaxMerge(n);
        GetRewards(from, &draws, autoAdd, std::move(callback));
        return;
    }
    RewardList one{item};
    if (autoAdd) AddItems(one);
    Show(one, std::move(callback));
    // The passed item carries just the granted amount, so the report takes the owned record, read
    // after AddItems has run, with n as the change. It is made with autoAdd off as well.
    if (GameItemBase* owned = GetItemData(item->id, false)) Report(*owned, ToString(from), n);
}

void ItemManager::GetRewards(eOtherSource from, const RewardList* items, bool autoAdd, Callback callback) {
    if (!items) return;
    // Random entries are drawn once, up front, so that the same results are added, shown and
    // reported; drawing separately for each step would make the screen disagree with the save.
    RewardList expanded = Expand(*items);
    if (autoAdd) AddItems(expanded);
    Show(expanded, std::move(callback));
    Report(expanded, ToString(from));
}

RewardList ItemManager::Expand(const RewardList& items) {
    RewardList out;
    out.reserve(items.size());
    for (const auto& r : items) {
        if (!r) continue;
        auto n = static_cast<int32_t>(r->count.Get());
        if (r->Type() == GameItemBase::kTypeRandomMana) {
            for (auto& d : ConverRandomMana(n)) out.push_back(std::move(d));
        } else if (r->Type() == GameItemBase::kTypeStoredPieceBox) {
            for (auto& d : ConverMaxMerge(n)) out.push_back(std::move(d));
        } else {
            out.push_back(r);
        }
    }
    return out;
}

// The entry is taken as it stands: unlike GetRewards, this neither opens random types nor applies
// the repeat rule, and nothing is added to the save.
std::unique_ptr<GameItemBase> ItemManager::GetGameItemByString(const std::string& reward) {
    std::string id;
    int32_t n = 0;
    if (!ParseRewardEntry(reward, id, n))
        throw std::invalid_argument("reward entry without a count: \"" + reward + "\"");
    GameItemBase* record = GetItemData(id);
    if (!record) return nullptr;
    auto copy = record->Clone();
    copy->count = n;
    return copy;
}

RewardList ItemManager::Draw(const char* rowId, int32_t count) {
    RewardList out;
    if (count <= 0) return out;
    const Configs::GameItemItem* row = Configs::Get_GameItem(rowId);
    if (!row || row->content.empty()) return out;
    // Counted per id, in the order of each id's first draw.
    std::vector<std::pair<std::string, int32_t>> tally;
    for (int32_t i = 0; i < count; ++i) {
        // The upper bound has to be exclusive, because the result indexes content directly.
        const std::string& id =
            row->content[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(row->content.size())))];
        // Draws of b, a, b become (b, 2) and (a, 1), so the list holds one record per id instead
        // of one per draw.
        auto it = std::find_if(tally.begin(), tally.end(), [&](const auto& e) { return e.first == id; });
        if (it == tally.end())
            tally.emplace_back(id, 1);
        else
            ++it->second;
    }
    for (auto& [id, n] : tally) out.push_back(GameItemBase::CreateNew(id, n));
    return out;
}

RewardList ItemManager::ConverMaxMerge(int32_t count) { return Draw("2801", count); }
RewardList ItemManager::ConverRandomMana(int32_t count) { return Draw("18023", count); }

void ItemManager::Show(const RewardList& list, Callback callback) {
    showRewardUI(list, std::move(callback));
}

}  // namespace Tolmek_HotFix
