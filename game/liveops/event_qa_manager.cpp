#include "game/liveops/event_qa_manager.h"

#include "engine/core/log.h"
#include "game/data/cloud_player_data.h"
#include "game/data/player_data.h"
#include "game/data/save_records.h"
#include "game/extensions/list_extension.h"
#include "game/liveops/event_run_manager.h"
#include "game/managers/day_span_manager.h"

namespace Tolmek_HotFix {

RandomEventData* EventQAManager::randomEventData() {
    auto& live = PlayerData::data().Live<RandomEventData>();
    if (!live) live = std::make_unique<RandomEventData>();
    return live.get();
}

void EventQAManager::FillEventTimes() {
    for (const auto& [id, row] : Configs::instance().RandomQA()) randomEventData()->eventTime.try_emplace(row.id, row.times);
}

void EventQAManager::ResetEventTimes() {
    for (const auto& [id, row] : Configs::instance().RandomQA()) randomEventData()->eventTime[row.id] = row.times;
    randomEventData()->Save();
}

std::vector<const Configs::RandomQAItem*> EventQAManager::Candidates() const {
    std::vector<const Configs::RandomQAItem*> out;
    const int32_t level = PlayerData::data().sceneLevel();
    const auto& left = randomEventData()->eventTime;
    for (const auto& [id, row] : Configs::instance().RandomQA()) {
        auto it = left.find(row.id);
        if (row.lv <= level && it != left.end() && it->second > 0) out.push_back(&row);
    }
    return out;
}

void EventQAManager::Start() {
    EventRunManager* run = EventRunManager::instance();
    if (run->curEvent != EventRunManager::kRandomQA) return;
    std::vector<const Configs::RandomQAItem*> candidates = Candidates();
    if (candidates.empty()) {
        // Nothing to ask today: the schedule goes on, so a later level or a new day brings quizzes again.
        run->curEvent.clear();
        run->Start();
        return;
    }
    cfg = ListExtension::mRandom(candidates);
    eventId = cfg->id;
    npcId = cfg->createRole;
    Log("随机问答: " + eventId);
    randomEventData()->eventTime[eventId] -= 1;
    randomEventData()->Save();
    // The visitor walks in the restaurant once the quiz visitor is placed there; until then it is
    // at its spot at once.
    OnArrived();
}

void EventQAManager::OnArrived() {
    if (!cfg || isIdle) return;
    isIdle = true;
    const std::string timeOut = cfg->timeOut;
    wait_.DoDelayCall(static_cast<float>(cfg->waitTime), [this, timeOut] { End(timeOut); });
}

void EventQAManager::End(const std::string& textKey) {
    wait_.Clear();
    lastSpeech = Configs::TranslateLanguage(textKey);
    Log("随机问答结束: " + lastSpeech);
    leave_.DoDelayCall(kLeaveSeconds, [this] {
        cfg = nullptr;
        eventId.clear();
        npcId.clear();
        isIdle = false;
        wait_.Clear();
        EventRunManager::instance()->curEvent.clear();
        EventRunManager::instance()->Start();
    });
}

void EventQAManager::OnTeardown() {
    wait_.Clear();
    leave_.Clear();
    Singleton<EventQAManager>::OnTeardown();
}

namespace {

[[maybe_unused]] const bool kInstalled = [] {
    return DaySpanManager::BindStep("RefreshEventTime", [] { EventQAManager::instance()->ResetEventTimes(); }) &&
           BindAdoptStep("RandomEventData.DeSerialize",
                         [](PlayerData&, const CloudPlayerData& doc, bool flag) {
                             RandomEventData::DeSerialize(doc.PB_RandomEventData, flag);
                         }) &&
           BindSerializeStep("randomEventData.Serialize", [](CloudPlayerData& live) {
               if (auto& d = live.Live<RandomEventData>()) d->Serialize();
           });
}();

}  // namespace

}  // namespace Tolmek_HotFix
