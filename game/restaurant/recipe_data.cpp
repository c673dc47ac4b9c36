#include "game/restaurant/recipe_data.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/restaurant/recipe_manager.h"

namespace Tolmek_HotFix {

int32_t RecipeItemData::recipePoint() const {
    const Configs::RecipeItem* row = cfg();
    int32_t lv = level.Get();
    if (!row || lv < 0 || lv >= static_cast<int32_t>(row->starUpPoint.size())) return 0;
    const std::string& c = row->starUpPoint[static_cast<size_t>(lv)];
    std::vector<std::string> parts;
    for (size_t from = 0;;) {
        size_t to = c.find(':', from);
        parts.push_back(c.substr(from, to == std::string::npos ? std::string::npos : to - from));
        if (to == std::string::npos) break;
        from = to + 1;
    }
    // At the top star the cell is one number; a cell there with more reads as 0.
    if (lv >= 10) return parts.size() == 1 ? std::atoi(parts[0].c_str()) : 0;
    int32_t small = smallLevel.Get();
    if (small < 0 || small >= static_cast<int32_t>(parts.size())) return 0;
    return std::atoi(parts[static_cast<size_t>(small)].c_str());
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
        ReadProtected(r->level, e.has_level(), e.level(), 0);
        ReadProtected(r->smallLevel, e.has_smalllevel(), e.smalllevel(), 0);
        d->recipeItemDatas.push_back(std::move(r));
    }
    d->recipeGuideStep = m.recipeguidestep();
    ReadProtected(d->recipeHasGuide, m.has_recipehasguide(), m.recipehasguide(), false);
    return d;
}

void RecipeData::DeSerialize(const std::string& content, bool isCloudData) {
    auto& live = PlayerData::data().Live<RecipeData>();
    bool adopted = false;
    if (!content.empty()) {
        try {
            live = FromProto(ProtoBufExtension::PB_DeserializeFromString<Message>(content));
            if (isCloudData) live->Save();
            adopted = true;
        } catch (const std::exception& e) {
            PlayerData::KeepUnreadable("PB_RecipeData", content, e.what());
            engine::Debug::LogError("recipeData 反序列化错误");
        }
    }
    if (!adopted) {
        live = std::make_unique<RecipeData>();
        RecipeManager::instance()->Init();
        live->Save();
    }
    RecipeManager::instance()->CheckDataByCfg();
}

}  // namespace Tolmek_HotFix
