#include "game/data/save_records.h"

#include "game/data/cloud_player_data.h"
#include "game/decoration/decoration_manager.h"
#include "game/managers/item_manager.h"
#include "game/merge/merge_data.h"
#include "game/restaurant/recipe_data.h"
#include "game/staff/employee_manager.h"
#include "shell/login_rsp.h"

namespace Tolmek_HotFix {

namespace {

using C = CloudPlayerData;

// A record whose feature is not in the game yet: its text is kept as adopted, so the next whole save
// writes it back unchanged instead of dropping it. A server copy asks for the whole save the
// record's own loader would have asked for.
template <std::string C::*M>
void Carry(PlayerData&, const C& doc, bool isCloudData) {
    if (&doc != &PlayerData::data()) PlayerData::data().*M = doc.*M;
    if (isCloudData) PlayerData::Save();
}

void SetIDStep(PlayerData& p, const C& doc, bool) { p.SetID(doc._id.value_or(std::string())); }
void SetOpenIDStep(PlayerData& p, const C& doc, bool) {
    std::string id = doc.openId.value_or(std::string());
    if (id.empty()) id = Tolmek_Main::BridgeData::loginRsp.open_id;
    p.SetOpenID(id);
}
void SetUserNameStep(PlayerData& p, const C& doc, bool) { p.SetUserName(doc.userName); }
void SensitiveStep(PlayerData& p, const C& doc, bool) {
    p.DeSerializeCloudSensitiveData(doc.sensitiveDataStr.value_or(std::string()));
}
void RunTimeStep(PlayerData& p, const C&, bool) { p.SetRunTime(); }
void ItemsStep(PlayerData&, const C& doc, bool) { ItemManager::DeSerializeCloudData(doc.PB_GameItems); }
void DecorationStep(PlayerData&, const C& doc, bool) {
    DecorationManager::DeSerializeCloudData(doc.PB_DecorationItems, doc.PB_DecorationAreaData);
}
void EmployeesStep(PlayerData&, const C& doc, bool) { EmployeeManager::DeSerializeCloudData(doc.PB_Employees); }
void RecipeStep(PlayerData&, const C& doc, bool flag) { RecipeData::DeSerialize(doc.PB_RecipeData, flag); }
void MergeStep(PlayerData&, const C& doc, bool flag) { MergeData::DeSerialize(doc.PB_MergeData, flag); }
void Floor2Step(PlayerData& p, const C& doc, bool) { p.SetFloor2Data(doc.PB_Floor2Data); }

void ItemsSerialize(C&) { ItemManager::Serialize(); }
void DecorationSerialize(C&) { DecorationManager::Serialize(); }
void MergeSerialize(C& live) {
    if (live.mergeData) live.mergeData->Serialize();
}
void RecipeSerialize(C& live) {
    if (live.recipeData) live.recipeData->Serialize();
}
void EmployeesSerialize(C&) { EmployeeManager::Serialize(); }

void SensitiveSerialize(C& live) { live.sensitiveDataStr = live.sensitiveData->ToJson(); }

}  // namespace

// The adoption order. Both adopters run it whole, each step reading the document passed in.
const std::vector<AdoptStep>& AdoptionOrder() {
    static const std::vector<AdoptStep> steps = {
        {"SetID", "_id", CloudFlag::None, &SetIDStep},
        {"SetOpenID", "openId", CloudFlag::None, &SetOpenIDStep},
        {"SetUserName", "userName", CloudFlag::None, &SetUserNameStep},
        {"DeSerializeCloudSensitiveData", "sensitiveDataStr", CloudFlag::None, &SensitiveStep},
        {"SetRunTime", "sensitiveDataStr", CloudFlag::None, &RunTimeStep},
        {"ItemManager.DeSerializeCloudData", "PB_GameItems", CloudFlag::None, &ItemsStep},
        {"DecorationManager.DeSerializeCloudData", "PB_DecorationItems", CloudFlag::None, &DecorationStep},
        {"EmployeeManager.DeSerializeCloudData", "PB_Employees", CloudFlag::None, &EmployeesStep},
        {"RecipeData.DeSerialize", "PB_RecipeData", CloudFlag::Server, &RecipeStep},
        {"EvaluateData.DeSerialize", "PB_EvaluateData", CloudFlag::Server, &Carry<&C::PB_EvaluateData>},
        {"ShopData.DeSerialize", "PB_ShopData", CloudFlag::Server, &Carry<&C::PB_ShopData>},
        {"TaskData.DeSerialize", "PB_TaskData", CloudFlag::Server, &Carry<&C::PB_TaskData>},
        {"RandomEventData.DeSerialize", "PB_RandomEventData", CloudFlag::Server, &Carry<&C::PB_RandomEventData>},
        {"ScratchData.DeSerialize", "PB_ScratchData", CloudFlag::Server, &Carry<&C::PB_ScratchData>},
        {"GamePassContainer.DeSerialize", "PB_GamePassContainers", CloudFlag::Server,
         &Carry<&C::PB_GamePassContainers>},
        {"MergeActivityData.DeSerialize", "PB_MergeActivityData", CloudFlag::Server,
         &Carry<&C::PB_MergeActivityData>},
        {"MergeOrderActivityData.DeSerialize", "PB_MergeOrderActivityData", CloudFlag::Server,
         &Carry<&C::PB_MergeOrderActivityData>},
        {"BlessData.DeSerialize", "PB_BlessData", CloudFlag::Server, &Carry<&C::PB_BlessData>},
        {"MergeData.DeSerialize", "PB_MergeData", CloudFlag::Server, &MergeStep},
        {"SetFloor2Data", "PB_Floor2Data", CloudFlag::None, &Floor2Step},
        {"SimulateDecorationData.DeSerialize", "PB_SimulateDecorationData", CloudFlag::False,
         &Carry<&C::PB_SimulateDecorationData>},
        {"GardenManager.DeSerialize", "PB_GardenData", CloudFlag::None, &Carry<&C::PB_GardenData>},
        {"DailyBlessData.DeSerialize", "PB_DailyBlessData", CloudFlag::False, &Carry<&C::PB_DailyBlessData>},
    };
    return steps;
}

// The serialisation order; a null step keeps the member's carried text.
const std::vector<SerializeStep>& SerializeOrder() {
    static const std::vector<SerializeStep> steps = {
        {"ItemManager.Serialize", &ItemsSerialize},
        {"DecorationManager.Serialize", &DecorationSerialize},
        {"mergeData.Serialize", &MergeSerialize},
        {"recipeData.Serialize", &RecipeSerialize},
        {"evaluateData.Serialize", nullptr},
        {"shopData.Serialize", nullptr},
        {"taskData.Serialize", nullptr},
        {"randomEventData.Serialize", nullptr},
        {"scratchData.Serialize", nullptr},
        {"mergeActivityData.Serialize", nullptr},
        {"mergeOrderActivityData.Serialize", nullptr},
        {"blessData.Serialize", nullptr},
        {"simulateDecorationData.Serialize", nullptr},
        {"PB_Employees", &EmployeesSerialize},
        {"PB_GamePassContainers", nullptr},
        {"PB_Floor2Data", nullptr},
        {"sensitiveDataStr", &SensitiveSerialize},
        {"PB_GardenData", nullptr},
        {"PB_DailyBlessData", nullptr},
    };
    return steps;
}

void CloudPlayerData::Serialize() {
    for (const SerializeStep& s : SerializeOrder())
        if (s.run) s.run(*this);
}

}  // namespace Tolmek_HotFix
