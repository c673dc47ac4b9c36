/*
 * Converts the recipe book to and from its saved message and reads a recipe's values from its
 * config row. Serialize goes through ToProto into the player data, and DeSerialize comes back
 * through FromProto, so a new saved field needs a line in both conversions. A loaded or fresh
 * record is put in place as the live one before RecipeManager works on it.
 */
#include "game/restaurant/recipe_data.h"

#include "engine/core/log.h"
#include "game/configs/config_text.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/restaurant/recipe_manager.h"

namespace Tolmek_HotFix {

namespace MenuTypes {

std::string Name(eMenuType type) {
    // Indexed by enum value, so the entries must keep the order of eMenuType: YinPin (1) gives
    // "饮品". AllOK (-1) fails the range test and gives an empty string.
    static const char* const kNames[] = {"前菜", "饮品", "主菜", "时蔬", "主食", "甜品"};
    int i = static_cast<int>(type);
    return i >= 0 && i < 6 ? kNames[i] : std::string();
}

std::string MergeItem(eMenuType type) {
    static const char* const kItems[] = {"2006", "2106", "2206", "2306", "2406", "2506"};
    int i = static_cast<int>(type);
    return i >= 0 && i < 6 ? kItems[i] : std::string();
}

}  // namespace MenuTypes

int32_t RecipeItemData::StepValue(const std::vector<ConfigString>& cells, int lv, int small) {
    if (lv < 0 || static_cast<size_t>(lv) >= cells.size()) return 0;
    std::string_view cell = cells[static_cast<size_t>(lv)];
    int32_t v = 0;
    // At the top star the small level is ignored and the cell is not split.
    if (lv >= kMaxLevel) return ConfigText::ParseInt(cell, v) ? v : 0;
    size_t start = 0;
    // Each step moves `start` past one more colon. In "5:7:9" a small level of 1 starts at offset
    // 2 and reads "7"; 2 starts at offset 4 and reads "9" to the end; 3 runs out of colons and
    // gives 0.
    for (int i = 0; i < small; ++i) {
        size_t colon = cell.find(':', start);
        if (colon == std::string_view::npos) return 0;
        start = colon + 1;
    }
    size_t end = cell.find(':', start);
    std::string_view piece = cell.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    return ConfigText::ParseInt(piece, v) ? v : 0;
}

int32_t RecipeItemData::price() const {
    const Configs::RecipeItem* row = cfg();
    return row ? StepValue(row->starUpPrice, level, smallLevel) : 0;
}

int32_t RecipeItemData::recipePoint() const {
    const Configs::RecipeItem* row = cfg();
    return row ? StepValue(row->starUpPoint, level, smallLevel) : 0;
}

// The star level alone picks the entry, with no part for the small level, unlike price and
// recipePoint. A level past the end of the list gives 0.
int32_t RecipeItemData::likePoint() const {
    const Configs::RecipeItem* row = cfg();
    int lv = level;
    if (!row || lv < 0 || static_cast<size_t>(lv) >= row->likePoint.size()) return 0;
    return row->likePoint[static_cast<size_t>(lv)];
}

float RecipeItemData::shinyChance() const {
    const Configs::RecipeItem* row = cfg();
    int lv = level;
    if (!row || lv < 0 || static_cast<size_t>(lv) >= row->shinyChance.size()) return 0;
    return row->shinyChance[static_cast<size_t>(lv)];
}

void RecipeData::SaveNextFrame() { PlayerData::Save(); }

void RecipeData::Serialize() {
    PlayerData::data().PB_RecipeData = ProtoBufExtension::PB_SerializeToString(ToProto());
}

RecipeData::Message RecipeData::ToProto() const {
    Message m;
    for (const auto& r : recipeItemDatas) {
        auto* e = m.add_recipeitemdatas();
        e->set_recipeid(r->recipeID);
        e->set_isunlock(r->isUnlock);
        e->set_isnew(r->isNew);
        WriteProtected(r->level, e->mutable_level());
        WriteProtected(r->smallLevel, e->mutable_smalllevel());
    }
    m.set_recipeguidestep(recipeGuideStep);
    WriteProtected(recipeHasGuide, m.mutable_recipehasguide());
    return m;
}

std::unique_ptr<RecipeData> RecipeData::FromProto(const Message& m) {
    auto d = std::make_unique<RecipeData>();
    for (const auto& e : m.recipeitemdatas()) {
        auto r = std::make_unique<RecipeItemData>();
        r->recipeID = e.recipeid();
        r->isUnlock = e.isunlock();
        r->isNew = e.isnew();
        // The presence flag goes in with the value, because an absent protobuf message field reads
        // as a default message and not as an error.
        ReadProtected(r->level, e.has_level(), e.level(), 0);
        ReadProtected(r->smallLevel, e.has_smalllevel(), e.smalllevel(), 0);
        d->recipeItemDatas.push_back(std::move(r));
    }
    // A record written without the step has not started the guide line.
    d->recipeGuideStep = m.recipeguidestep().empty() ? "0" : m.recipeguidestep();
    ReadProtected(d->recipeHasGuide, m.has_recipehasguide(), m.recipehasguide(), false);
    return d;
}

void RecipeData::DeSerialize(const std::string& content, bool isCloudData) {
    // A reference to the owning pointer: assigning to it replaces the live record and frees the
    // old one, so pointers to the old recipe items must not be kept across a load.
    auto& live = PlayerData::data().Live<RecipeData>();
    bool adopted = false;
    if (!content.empty()) {
        try {
            // The new record is built in full before the assignment, so a text that fails to parse
            // leaves `live` untouched and `adopted` false.
            live = FromProto(ProtoBufExtension::PB_DeserializeFromString<Message>(content));
            if (isCloudData) live->Save();
            adopted = true;
        } catch (const std::exception& e) {
            // Handed over before the fresh book below is saved, while the unreadable text is still
            // at hand.
            PlayerData::KeepUnreadable("PB_RecipeData", content, e.what());
            engine::Debug::LogError("recipeData 反序列化错误");
        }
    }
    if (!adopted) {
        // The empty record must be live before Init, which fills the book, and Save comes last so
        // that the filled book is what gets saved.
        live = std::make_unique<RecipeData>();
        RecipeManager::instance()->Init();
        live->Save();
    }
    RecipeManager::instance()->CheckDataByCfg();
}

}  // namespace Tolmek_HotFix
