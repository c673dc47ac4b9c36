#pragma once
// What the fixtures of both merge boards share: the log, item counts, and a board's pieces read as
// "slot:id" or laid from slot 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/managers/item_manager.h"
#include "game/merge/merge_data.h"
#include "tests/game/ui/ui_test_support.h"

namespace board_test {

using namespace Tolmek_HotFix;

class BoardTest : public Tolmek_HotFix::testing::UITest {
protected:
    bool LogHas(const std::string& part) const {
        for (const auto& l : logs)
            if (l.text.find(part) != std::string::npos) return true;
        return false;
    }
    static int64_t Count(const char* id) { return ItemManager::instance()->GetItemData(id)->count.Get(); }
    static void SetCount(const char* id, int64_t n) { ItemManager::instance()->GetItemData(id)->count = n; }
    // A board as "slot:id" in slot order.
    template <class Record>
    static std::vector<std::string> LayoutOf(const Record& r) {
        std::vector<std::pair<int32_t, std::string>> at;
        for (const auto& p : r.mergeItemDatas) at.emplace_back(p->index.Get(), p->mergeID);
        std::sort(at.begin(), at.end());
        std::vector<std::string> out;
        for (auto& [i, id] : at) out.push_back(std::to_string(i) + ":" + id);
        return out;
    }
    // A board of these pieces, one per slot from slot 0 (no piece for an empty id), each with its
    // row's click count in `table`.
    template <class Record, class Table>
    static void LayOn(Record& d, const std::vector<std::string>& ids, const Table& table) {
        d.mergeItemDatas.clear();
        for (auto& slot : d.mergeSlotDatas) slot.hasAnything = false;
        for (size_t i = 0; i < ids.size(); ++i) {
            if (ids[i].empty()) continue;
            auto piece = std::make_unique<MergeItemData>();
            piece->mergeID = ids[i];
            piece->index = static_cast<int32_t>(i);
            const auto* row = table.Find(ids[i]);
            piece->clickTime = row ? row->time : 0;
            d.mergeSlotDatas[i].hasAnything = true;
            d.mergeItemDatas.push_back(std::move(piece));
        }
    }
};

}  // namespace board_test
