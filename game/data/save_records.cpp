/*
 * Keeps two ordered lists of named steps, one for adopting a document and one for serialising the
 * live one. Binding fills an empty place in a list, and RunAdoptStep and
 * CloudPlayerData::Serialize later use whatever is bound there. A record without a binding keeps
 * its text: adoption copies it into the live document and serialisation leaves it alone. Bindings
 * therefore have to be in place before the first adoption, or the feature's record is only carried
 * as text.
 */
#include "game/data/save_records.h"

#include "game/data/cloud_player_data.h"
#include "shell/login_rsp.h"

namespace Tolmek_HotFix {

namespace {

using C = CloudPlayerData;

void SetIDStep(PlayerData& p, const C& doc, bool) { p.SetID(doc._id.value_or(std::string())); }
void SetOpenIDStep(PlayerData& p, const C& doc, bool) {
    // A null openId and an empty one are treated alike: both take the open_id of the login reply.
    std::string id = doc.openId.value_or(std::string());
    if (id.empty()) id = Tolmek_Main::BridgeData::loginRsp.open_id;
    p.SetOpenID(id);
}
void SetUserNameStep(PlayerData& p, const C& doc, bool) { p.SetUserName(doc.userName); }
void SensitiveStep(PlayerData& p, const C& doc, bool) {
    p.DeSerializeCloudSensitiveData(doc.sensitiveDataStr.value_or(std::string()));
}
void RunTimeStep(PlayerData& p, const C&, bool) { p.SetRunTime(); }
// Refreshes the text from the live object, which must exist by now. Without this step the document
// would keep the text it was adopted with.
void SensitiveSerialize(C& live) { live.sensitiveDataStr = live.sensitiveData->ToJson(); }

// The adoption order. Both adopters run it whole, each step reading the document passed in.
std::vector<AdoptStep>& Adoption() {
    // Built on the first call, so a feature that binds during static initialisation finds the list
    // ready whichever source file is initialised first. Each row starts with either a carried
    // member or a run, not both: rows with a run are taken from the start, and rows with a carried
    // member wait for a binding.
    static std::vector<AdoptStep> steps = {
        {"SetID", "_id", CloudFlag::None, nullptr, &SetIDStep},
        {"SetOpenID", "openId", CloudFlag::None, nullptr, &SetOpenIDStep},
        {"SetUserName", "userName", CloudFlag::None, nullptr, &SetUserNameStep},
        {"DeSerializeCloudSensitiveData", "sensitiveDataStr", CloudFlag::None, nullptr, &SensitiveStep},
        {"SetRunTime", "sensitiveDataStr", CloudFlag::None, nullptr, &RunTimeStep},
        {"ItemManager.DeSerializeCloudData", "PB_GameItems", CloudFlag::None, &C::PB_GameItems, nullptr},
        {"DecorationManager.DeSerializeCloudData", "PB_DecorationItems", CloudFlag::None, &C::PB_DecorationItems,
         nullptr},
        {"EmployeeManager.DeSerializeCloudData", "PB_Employees", CloudFlag::None, &C::PB_Employees, nullptr},
        {"RecipeData.DeSerialize", "PB_RecipeData", CloudFlag::Server, &C::PB_RecipeData, nullptr},
        {"EvaluateData.DeSerialize", "PB_EvaluateData", CloudFlag::Server, &C::PB_EvaluateData, nullptr},
        {"ShopData.DeSerialize", "PB_ShopData", CloudFlag::Server, &C::PB_ShopData, nullptr},
        {"TaskData.DeSerialize", "PB_TaskData", CloudFlag::Server, &C::PB_TaskData, nullptr},
        {"RandomEventData.DeSerialize", "PB_RandomEventData", CloudFlag::Server, &C::PB_RandomEventData, nullptr},
        {"ScratchData.DeSerialize", "PB_ScratchData", CloudFlag::Server, &C::PB_ScratchData, nullptr},
        {"GamePassContainer.DeSerialize", "PB_GamePassContainers", CloudFlag::Server, &C::PB_GamePassContainers,
         nullptr},
        {"MergeActivityData.DeSerialize", "PB_MergeActivityData", CloudFlag::Server, &C::PB_MergeActivityData,
         nullptr},
        {"MergeOrderActivityData.DeSerialize", "PB_MergeOrderActivityData", CloudFlag::Server,
         &C::PB_MergeOrderActivityData, nullptr},
        {"BlessData.DeSerialize", "PB_BlessData", CloudFlag::Server, &C::PB_BlessData, nullptr},
        {"MergeData.DeSerialize", "PB_MergeData", CloudFlag::Server, &C::PB_MergeData, nullptr},
        {"SetFloor2Data", "PB_Floor2Data", CloudFlag::None, &C::PB_Floor2Data, nullptr},
        {"SimulateDecorationData.DeSerialize", "PB_SimulateDecorationData", CloudFlag::False,
         &C::PB_SimulateDecorationData, nullptr},
        {"GardenManager.DeSerialize", "PB_GardenData", CloudFlag::None, &C::PB_GardenData, nullptr},
        {"DailyBlessData.DeSerialize", "PB_DailyBlessData", CloudFlag::False, &C::PB_DailyBlessData, nullptr},
    };
    return steps;
}

// The serialisation order; an empty place keeps the member's carried text.
std::vector<SerializeStep>& Serialization() {
    // Only sensitiveDataStr is bound from the start. The garden and daily bless places come after
    // it, so a change their steps made to the sensitive data would miss the text written in this
    // pass.
    static std::vector<SerializeStep> steps = {
        {"ItemManager.Serialize", nullptr},
        {"DecorationManager.Serialize", nullptr},
        {"mergeData.Serialize", nullptr},
        {"recipeData.Serialize", nullptr},
        {"evaluateData.Serialize", nullptr},
        {"shopData.Serialize", nullptr},
        {"taskData.Serialize", nullptr},
        {"randomEventData.Serialize", nullptr},
        {"scratchData.Serialize", nullptr},
        {"mergeActivityData.Serialize", nullptr},
        {"mergeOrderActivityData.Serialize", nullptr},
        {"blessData.Serialize", nullptr},
        {"simulateDecorationData.Serialize", nullptr},
        {"PB_Employees", nullptr},
        {"PB_GamePassContainers", nullptr},
        {"PB_Floor2Data", nullptr},
        {"sensitiveDataStr", &SensitiveSerialize},
        {"PB_GardenData", nullptr},
        {"PB_DailyBlessData", nullptr},
    };
    return steps;
}

// Serves both lists, since it needs only the `call` and `run` that the two step types share.
template <typename Step, typename Run>
bool BindInto(std::vector<Step>& order, const char* list, std::string_view call, Run run) {
    for (Step& step : order) {
        // Compares the characters, not the pointers, and case counts: adoption has
        // "MergeData.DeSerialize" while serialisation has "mergeData.Serialize".
        if (call != step.call) continue;
        // The first binding stays. Binding "SetID", for example, finds its place filled, leaves
        // the loop and ends in the error below, just as an unknown name does.
        if (step.run) break;
        step.run = std::move(run);
        return true;
    }
    engine::Debug::LogError(std::string(list) + ": no free place for " + std::string(call));
    return false;
}

}  // namespace

// Hands out the same list that binding writes to, so a step bound later shows through a reference
// taken earlier. Binding never adds or removes rows.
const std::vector<AdoptStep>& AdoptionOrder() { return Adoption(); }
const std::vector<SerializeStep>& SerializeOrder() { return Serialization(); }

bool BindAdoptStep(std::string_view call, AdoptRun run) {
    return BindInto(Adoption(), "adoption order", call, std::move(run));
}
bool BindSerializeStep(std::string_view call, SerializeRun run) {
    return BindInto(Serialization(), "serialisation order", call, std::move(run));
}

// Does not look at step.flag: the caller has to turn it into isCloudData. A bound run takes over
// completely, including any save, and the carry below is skipped.
void RunAdoptStep(const AdoptStep& step, PlayerData& root, const CloudPlayerData& doc, bool isCloudData) {
    if (step.run) {
        step.run(root, doc, isCloudData);
        return;
    }
    if (!step.carried) return;
    // Not built yet: the text is kept as adopted, so the next whole save writes it back unchanged
    // instead of dropping it. A server copy asks for the whole save the record's own loader would.
    if (&doc != &PlayerData::data()) PlayerData::data().*step.carried = doc.*step.carried;
    // Reached only by carried steps, so a server copy asks for a save once for each place still
    // empty.
    if (isCloudData) PlayerData::Save();
}

// Runs in list order on this document and skips empty places, whose members keep the text they
// already hold.
void CloudPlayerData::Serialize() {
    for (const SerializeStep& s : SerializeOrder())
        if (s.run) s.run(*this);
}

}  // namespace Tolmek_HotFix
