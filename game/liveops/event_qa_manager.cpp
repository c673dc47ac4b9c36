/*
 * Carries one quiz visit from the draw to the visitor's departure, then hands control back to the
 * random event schedule. Start picks a quiz and spends one of its runs, LoadVisitor brings the
 * visitor in, and OnArrived starts the wait. The time-out or the player's tap then leads to End,
 * which arms the next event after the leaving delay. cfg, eventId and isIdle hold the visit's
 * state between these delayed calls and are reset together.
 */
#include "game/liveops/event_qa_manager.h"

#include <cmath>

#include "engine/core/log.h"
#include "game/data/cloud_player_data.h"
#include "game/data/player_data.h"
#include "game/data/save_records.h"
#include "game/extensions/list_extension.h"
#include "game/liveops/event_run_manager.h"
#include "game/managers/item_manager.h"
#include "game/merge/drop_ji_yi.h"
#include "game/merge/merge_manager.h"
#include "game/restaurant/map_manager.h"
#include "game/restaurant/player_panel.h"
#include "game/ui/ui_manager.h"
#include "game/managers/day_span_manager.h"

namespace Tolmek_HotFix {

// constinit builds the hook before any dynamic initialiser runs, so a binding made during static
// start-up cannot meet an unbuilt hook.
constinit engine::Hook<void(const std::string&, std::function<void()>)> EventQAManager::openQuiz{"EventQAUI.SetData"};

// The live slot owns the record through its unique_ptr; the returned pointer is only borrowed.
RandomEventData* EventQAManager::randomEventData() {
    auto& live = PlayerData::data().Live<RandomEventData>();
    if (!live) live = std::make_unique<RandomEventData>();
    return live.get();
}

// try_emplace leaves counts already in the record alone: a row with `times` 3 and 1 run left stays
// at 1. Unlike ResetEventTimes, this does not save.
void EventQAManager::FillEventTimes() {
    for (const auto& [id, row] : Configs::instance().RandomQA()) randomEventData()->eventTime.try_emplace(row.id, row.times);
}

void EventQAManager::ResetEventTimes() {
    for (const auto& [id, row] : Configs::instance().RandomQA()) randomEventData()->eventTime[row.id] = row.times;
    randomEventData()->Save();
}

// Walks the table, not the record, so a count left from a removed row is ignored. A row without a
// count is skipped too, until FillEventTimes or ResetEventTimes adds it.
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
        // curEvent has to be empty by now, or EventRunManager::Start returns without arming
        // anything.
        run->Start();
        return;
    }
    cfg = ListExtension::mRandom(candidates);
    eventId = cfg->id;
    npcId = cfg->createRole;
    Log("随机问答: " + eventId);
    // The run is spent at the draw and saved, whether or not the player answers. The key exists,
    // since Candidates passes only rows found in the record.
    randomEventData()->eventTime[eventId] -= 1;
    randomEventData()->Save();
    LoadVisitor();
}

void EventQAManager::LoadVisitor() {
    MapManager* map = MapManager::instance();
    MapPoints* points = map->mapPoints.get();
    if (!map->mapRoot || !points || !points->randomQaBorn || !points->randomQaWait) {
        // No restaurant to walk in (a run without the map): the visitor is at its spot at once.
        OnArrived();
        return;
    }
    // The load finishes later, so the callback compares this copy with eventId and destroys a
    // visitor that belongs to another quiz.
    const std::string quiz = eventId;
    Loader().LoadSceneObject<NormalController>(NormalController::kTemplate, map->mapRoot->transform(), [this, quiz](NormalController* c) {
        if (!c || eventId != quiz) {
            if (c) engine::Object::Destroy(c->gameObject());
            if (!c) LogError("随机问答访客加载失败");
            // Without a visitor the visit still counts as arrived, so the time-out runs and the
            // schedule is not held up.
            if (!c && eventId == quiz) OnArrived();
            return;
        }
        controller = c;
        c->onQuestion = [this] { OnQuestion(); };
        c->SetData(Configs::Get_NPC(npcId));
        c->SetSpeed();
        MapPoints* pts = MapManager::instance()->mapPoints.get();
        c->Teleport(pts->randomQaBorn->transform()->position());
        c->MoveTo(pts->randomQaWait->transform()->position(), "walk");
        engine::Ref<NormalController> walker(c);
        // Polls until the walk is done; the callback has to clear itself, both on arrival and when
        // the visitor has been destroyed meanwhile.
        arrival_.DoDelayCall([this, walker] {
            if (!walker) return arrival_.Clear();
            if (!walker->reachedDestination()) return;
            arrival_.Clear();
            OnArrived();
        });
    });
}

void EventQAManager::OnArrived() {
    // isIdle stays true until the visit is reset, so a second arrival cannot restart the wait.
    if (!cfg || isIdle) return;
    isIdle = true;
    if (NormalController* c = controller.get()) {
        c->Idle();
        c->ShowEventQABtn(true);
    }
    Log("随机问答访客到达: " + eventId);
    const std::string timeOut = cfg->timeOut;
    wait_.DoDelayCall(static_cast<float>(cfg->waitTime), [this, timeOut] { End(timeOut); });
}

void EventQAManager::OnQuestion() {
    // The pending time-out marks the visit as unanswered. Clearing it makes a second tap do
    // nothing, and a tap after End is ignored the same way.
    if (!cfg || !isIdle || !wait_.IsPending()) return;
    CancelTimeOut();
    if (NormalController* c = controller.get()) c->ShowEventQABtn(false);
    const std::string quiz = eventId;
    const std::string finish = cfg->finish;
    openQuiz(quiz, [this, finish] { End(finish); });
}

void EventQAManager::GrantReward(const std::string& reward, int times) {
    const size_t cut = reward.find(':');
    if (reward == "0" || cut == std::string::npos || times <= 0) return;
    const std::string id = reward.substr(0, cut);
    int64_t count = 0;
    try {
        // stoll throws on a missing or too large number, as in "1001:"; the reward is then logged
        // and dropped.
        count = std::stoll(reward.substr(cut + 1));
    } catch (const std::exception&) {
        LogError("随机问答奖励错误: " + reward);
        return;
    }
    const Configs::GameItemItem* item = Configs::Get_GameItem(id);
    if (item && item->Type == 2 && MergeManager::instance()->GetEmptySlotCount() <= 0) {
        engine::Vector3 at{};
        if (NormalController* c = controller.get()) at = c->transform()->position();
        if (const Configs::MergeItem* piece = Configs::Get_Merge(id))
            for (int i = 0; i < times; ++i) DropJiYi::Create(piece, at);
        RewardList shown;
        if (std::shared_ptr<GameItemBase> one = ItemManager::instance()->GetGameItemByString(id + ":" + std::to_string(times)))
            shown.push_back(one);
        ItemManager::showRewardUI(shown, [] { UIManager::ShowMessage(kBoardFull); });
        return;
    }
    if (id == "1001") {
        const Configs::SceneLevelItem* level = Configs::Get_SceneLevel(std::to_string(PlayerData::data().sceneLevel()));
        // The bonus applies to the whole product and the fraction is cut once: "1001:35" three
        // times over at cashBonus 1.5 is 105, then 157.5, paid as 157. A missing level row means
        // factor 1.
        count = static_cast<int64_t>(std::trunc(static_cast<double>(count * times) * (level ? level->cashBonus : 1.0)));
    } else {
        count *= times;
    }
    Log("随机问答奖励 " + id + ":" + std::to_string(count));
    ItemManager::instance()->GetRewards(eOtherSource::RandomQA, id, count, true);
}

void EventQAManager::End(const std::string& textKey) {
    wait_.Clear();
    lastSpeech = Configs::TranslateLanguage(textKey);
    Log("随机问答结束: " + lastSpeech);
    if (NormalController* c = controller.get()) {
        c->ShowEventQABtn(false);
        if (c->playerPanel) c->playerPanel->Speak(textKey, 2, kSpeakSeconds);
        if (MapPoints* pts = MapManager::instance()->mapPoints.get(); pts && pts->randomQaBorn && pts->randomQaWait) {
            // Puts the visitor on the waiting spot first, so the walk back starts there wherever
            // it stood.
            c->Teleport(pts->randomQaWait->transform()->position());
            c->MoveTo(pts->randomQaBorn->transform()->position(), "walk");
        }
    }
    arrival_.Clear();
    // cfg and eventId stay set during the delay, so the visit still counts as running. curEvent is
    // cleared just before EventRunManager::Start, which refuses to arm while an event is on.
    leave_.DoDelayCall(kLeaveSeconds, [this] {
        ReleaseVisitor();
        cfg = nullptr;
        eventId.clear();
        npcId.clear();
        isIdle = false;
        wait_.Clear();
        EventRunManager::instance()->curEvent.clear();
        EventRunManager::instance()->Start();
    });
}

void EventQAManager::ReleaseVisitor() {
    if (NormalController* c = controller.get()) engine::Object::Destroy(c->gameObject());
    controller.reset();
}

// The pending calls capture `this`, so they are dropped before the base class tears the singleton
// down.
void EventQAManager::OnTeardown() {
    wait_.Clear();
    leave_.Clear();
    arrival_.Clear();
    Singleton<EventQAManager>::OnTeardown();
}

namespace {

[[maybe_unused]] const bool kInstalled = [] {
    // Registers during static initialisation. The && chain stops at the first binding that returns
    // false, leaving the later ones unbound.
    return DaySpanManager::BindStep("RefreshEventTime", [] { EventQAManager::instance()->ResetEventTimes(); }) &&
           BindAdoptStep("RandomEventData.DeSerialize",
                         [](PlayerData&, const CloudPlayerData& doc, bool flag) {
                             RandomEventData::DeSerialize(doc.PB_RandomEventData, flag);
                         }) &&
           BindSerializeStep("randomEventData.Serialize", [](CloudPlayerData& live) {
               // Looks at the slot directly instead of calling randomEventData(), so saving does
               // not create a record.
               if (auto& d = live.Live<RandomEventData>()) d->Serialize();
           });
}();

}  // namespace

}  // namespace Tolmek_HotFix
