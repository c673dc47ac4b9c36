#include "game/restaurant/recipe_data.h"

#include "engine/core/log.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/restaurant/recipe_manager.h"

namespace Tolmek_HotFix {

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
