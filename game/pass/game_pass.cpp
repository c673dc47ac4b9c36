/*
 * Holds the player's passes with their daily tasks, level rewards and experience, and moves them
 * to and from the save. Saved records carry ids and progress; the pointers into the config tables
 * are found again by Init, which therefore has to run after loading and before a pass is used.
 * Loading puts the new container in place first, then drops closed passes and creates the open
 * ones. Changes to a pass, a task or a reward save through the live container, so that container
 * must exist before they are made.
 */
#include "game/pass/game_pass.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <random>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/data/cloud_player_data.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/events/red_dot_manager.h"
#include "game/managers/real_date_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/pass/activity_utils.h"
#include "game/tools/utils.h"
#include "game/ui/ui_manager.h"

namespace Tolmek_HotFix {

namespace {

engine::DateTime Now() { return SimulationTimer::RealNow(); }

void RefreshRewardDots() {
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::GamePassReward);
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::SkinGamePass);
}

// Replaces the first {0}; a text without one comes back unchanged.
std::string Fill(std::string text, const std::string& value) {
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace

// ---- rewards ----

void GamePassReward::SetCfg(const Configs::GamePassLevelItem& row) {
    // The pointer refers to a row of the config table and is not saved; id and level are the keys
    // with which Init finds it again.
    cfg = &row;
    id = row.id.str();
    level = row.level;
}

void GamePassReward::Init() {
    // Cleared first, so a reward whose row has left the table ends with a null cfg.
    cfg = nullptr;
    if (const auto* rows = Configs::instance().GamePassLevel().Find(id))
        for (const auto& row : *rows)
            if (row.level == level) {
                cfg = &row;
                break;
            }
}

void GamePassReward::SetFullfilled() {
    fullfilled = true;
    RefreshRewardDots();
    GamePassContainer::SavePass();
}

void GamePassReward::SetNormalFetched() {
    normalFetched = true;
    RefreshRewardDots();
    GamePassContainer::SavePass();
}

void GamePassReward::SetPremiumFetched() {
    premiumFetched = true;
    RefreshRewardDots();
    GamePassContainer::SavePass();
}

// ---- tasks ----

void GamePassTask::SetCfg(const Configs::GamePassTaskItem& row) {
    cfg = &row;
    id = row.id.str();
    taskId = row.taskID.str();
}

void GamePassTask::Init() {
    cfg = nullptr;
    if (const auto* rows = Configs::instance().GamePassTask().Find(id))
        for (const auto& row : *rows)
            if (row.taskID == taskId) {
                cfg = &row;
                break;
            }
}

void GamePassTask::AddProgress(int32_t value) {
    if (!cfg) return;
    // Progress stops at the goal: with testNum 5, 4 + 3 gives 5. The red dot is asked for from
    // that point on.
    progress = std::min(progress + static_cast<float>(value), static_cast<float>(cfg->testNum));
    if (progress >= static_cast<float>(cfg->testNum)) RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::GamePassTask);
    GamePassContainer::SavePass();
}

// ---- one pass ----

GamePass::~GamePass() { Clear(); }

std::unique_ptr<GamePass> GamePass::CreateNew(const std::string& id) {
    auto pass = std::make_unique<GamePass>();
    // The id must be set before Init, which looks up all the rows by it.
    pass->id = id;
    pass->Init();
    return pass;
}

void GamePass::AddListners() {
    MainLogicBase::AddListners();
    // The callback keeps a raw pointer to this pass. The container holds passes by unique_ptr, so
    // growth of its list does not move them.
    RealDateManager::instance()->RegisterEvents_Day(RealDateManager::DayCallback::Bind(this, &GamePass::RefreshDailyTask));
}

void GamePass::RemoveListners() {
    // The check keeps the teardown of a pass from creating the manager anew.
    if (RealDateManager::HasInstance())
        RealDateManager::instance()->RemoveEvents_Day(RealDateManager::DayCallback::Bind(this, &GamePass::RefreshDailyTask));
    MainLogicBase::RemoveListners();
}

// Runs again on an existing pass each time DropClosed looks at it, so each step here can be
// repeated: levels already known are skipped, and saved tasks and rewards get their rows back
// instead of being replaced.
void GamePass::Init() {
    MainLogicBase::Init();
    cfg = Configs::instance().GamePass().Find(id);
    // Without a row the pass counts as closed, and DropClosed removes it.
    if (!cfg) return;
    // A row whose times do not read can never be open: the pass is treated as closed.
    timesParsed_ = engine::DateTime::TryParseExact(cfg->startTime.str(), "yyyy-MM-dd-HH:mm:ss", startTime) &&
                   engine::DateTime::TryParseExact(cfg->endTime.str(), "yyyy-MM-dd-HH:mm:ss", endTime) &&
                   engine::DateTime::TryParseExact(cfg->closeTime.str(), "yyyy-MM-dd-HH:mm:ss", closeTime);
    if (!timesParsed_) engine::Debug::LogError("通行证时间格式错误 " + id);
    if (const auto* rows = Configs::instance().GamePassLevel().Find(id))
        for (const auto& row : *rows)
            if (!levels.count(row.level)) {
                levels[row.level] = &row;
                maxLevel = std::max(maxLevel, static_cast<int32_t>(row.level));
            }
    RefreshDailyTask();
    if (!gamePassRewards.empty()) {
        for (GamePassReward& r : gamePassRewards) r.Init();
    } else {
        CreateGamePassRewards();
    }
    // Comes last, because it searches the rewards by the rows bound just above.
    SetCurReward();
}

// curReward points into gamePassRewards, so it must be set again after that list is filled or
// sorted. It stays null when no reward has the current level.
void GamePass::SetCurReward() {
    curReward = nullptr;
    for (GamePassReward& r : gamePassRewards)
        if (r.cfg && r.cfg->level == level) {
            curReward = &r;
            break;
        }
}

void GamePass::RefreshDailyTask() {
    if (!cfg) return;
    const int today = Now().DayOfYear();
    // On the same day the saved tasks keep their progress and only get their rows back. A new day
    // discards them and draws again.
    if (today == day) {
        for (GamePassTask& t : dailyTasks) t.Init();
        return;
    }
    day = today;
    dailyTasks.clear();
    std::vector<const Configs::GamePassTaskItem*> basic, high;
    // Type 1 goes to the high pool; type 0 and unknown types go to the basic pool.
    if (const auto* rows = Configs::instance().GamePassTask().Find(id))
        for (const auto& row : *rows) (row.type == 0 ? basic : row.type == 1 ? high : basic).push_back(&row);
    if (basic.empty()) engine::Debug::LogWarning("通行证基础任务池为空 " + id);
    if (high.empty()) engine::Debug::LogWarning("通行证高级任务池为空 " + id);
    // The draw has a stream of its own (from the run's seed, the day and the pass), so that making a
    // pass record does not shift the shared stream the restaurant draws from.
    std::mt19937 stream(engine::Random::Seed() ^ (static_cast<uint32_t>(today) * 2654435761u) ^
                        static_cast<uint32_t>(std::hash<std::string>{}(id)));
    // Draws without repeats. The pool is taken by value, so erasing the picked rows leaves the
    // caller's list whole. If 5 are asked from a pool of 3, the error is logged and all 3 come
    // back in random order.
    auto draw = [&stream](std::vector<const Configs::GamePassTaskItem*> pool, int32_t count) {
        std::vector<const Configs::GamePassTaskItem*> out;
        if (static_cast<int64_t>(pool.size()) < count) {
            engine::Debug::LogError("随机数据" + std::to_string(count) + "比基数值" + std::to_string(pool.size()) + "大");
            count = static_cast<int32_t>(pool.size());
        }
        for (int32_t i = 0; i < count; ++i) {
            // Both ends are inclusive, hence size - 1. The pool cannot be empty here, because
            // count is at most its size and each turn removes one row.
            std::uniform_int_distribution<size_t> pick(0, pool.size() - 1);
            const size_t at = pick(stream);
            out.push_back(pool[at]);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
        }
        return out;
    };
    std::vector<const Configs::GamePassTaskItem*> drawn;
    // Both draws share one stream, so swapping them would change which tasks a given day gets.
    // Basic tasks also come first in the list.
    if (!basic.empty()) drawn = draw(basic, cfg->basicTask);
    if (!high.empty())
        for (const auto* row : draw(high, cfg->highTask)) drawn.push_back(row);
    for (const auto* row : drawn) {
        GamePassTask t;
        t.SetCfg(*row);
        t.Init();
        dailyTasks.push_back(std::move(t));
    }
    GamePassContainer::SavePass();
}

void GamePass::CreateGamePassRewards() {
    if (const auto* rows = Configs::instance().GamePassLevel().Find(id))
        for (const auto& row : *rows) {
            GamePassReward r;
            r.SetCfg(row);
            r.Init();
            gamePassRewards.push_back(std::move(r));
        }
    // The order by level puts the lowest level in front, and that reward is open from the start.
    // Rewards of equal level keep the table's order.
    std::stable_sort(gamePassRewards.begin(), gamePassRewards.end(),
                     [](const GamePassReward& a, const GamePassReward& b) { return a.level < b.level; });
    if (!gamePassRewards.empty()) gamePassRewards.front().fullfilled = true;
    GamePassContainer::SavePass();
}

const Configs::GamePassLevelItem* GamePass::curLevelCfg() const {
    auto it = levels.find(level);
    if (it == levels.end()) {
        engine::Debug::LogError(Fill("通行证等级丢失 {0}", std::to_string(level)));
        return nullptr;
    }
    return it->second;
}

// The experience needed to leave the current level; 0 when that level has no row, so AddExp passes
// such a level at once.
int32_t GamePass::CurRequirement() const {
    return curReward && curReward->cfg ? curReward->cfg->exp : 0;
}

// One call may climb several levels. With exp 30, value 250 and needs of 100, 120 and 200: 280
// covers 100 and leaves 180, then 180 covers 120 and leaves 60, which is short of 200, so the loop
// ends two levels up with 60 (the top level not yet reached).
void GamePass::AddExp(int32_t value) {
    if (level == maxLevel && exp >= CurRequirement()) {
        if (curReward && !curReward->fullfilled) curReward->SetFullfilled();
        return;
    }
    while (level < maxLevel) {
        // Read before LevelUp, which moves curReward to the next level and so changes the
        // requirement.
        const int32_t need = CurRequirement();
        if (exp + value < need) {
            exp += value;
            break;
        }
        LevelUp();
        exp = exp + value - need;
        if (exp < CurRequirement()) break;
        // The whole value is in exp by now; further turns spend what is left there.
        value = 0;
    }
    // LevelUp saves before the cost is taken off exp, so the final amount needs this save.
    GamePassContainer::SavePass();
}

void GamePass::LevelUp() {
    // Both the level being left and the one reached are marked: going from 3 to 4 opens rewards 3
    // and 4. SetCurReward has to run between the two calls.
    if (curReward) curReward->SetFullfilled();
    level = std::min(level + 1, maxLevel);
    if (level == maxLevel) exp = kTopExp;
    SetCurReward();
    if (curReward) curReward->SetFullfilled();
    GamePassContainer::SavePass();
    UIManager::ShowMessage(Fill(kLevelUp, std::to_string(level)));
}

void GamePass::Purchased() {
    // The purchase is recorded and saved before the time check, so it is kept even if the pass
    // ended during the payment. The refresh event goes out only while the pass is open.
    hasBuy = true;
    engine::Debug::Log("高级通行证已购买 " + id);
    GamePassContainer::SavePass();
    if (!IsStillOpen()) return UIManager::ShowMessage(kEnded);
    EventManager::Dispatch(EventRefreshGamePass{});
}

// Runs to closeTime, while IsInActivityTime runs to endTime. The bounds are exclusive, and
// unreadable times count as closed.
bool GamePass::IsStillOpen() const {
    if (!cfg || !timesParsed_) return false;
    engine::DateTime now = Now();
    return startTime < now && now < closeTime;
}

bool GamePass::IsInActivityTime() const {
    if (!cfg || !timesParsed_) return false;
    engine::DateTime now = Now();
    return startTime < now && now < endTime;
}

// Config pointers, levels and curReward are left out, since Init rebuilds them. A new saved field
// has to be added here and in FromProto.
pb::GamePass GamePass::ToProto() const {
    pb::GamePass m;
    m.set_id(id);
    m.set_level(level);
    for (const GamePassTask& t : dailyTasks) {
        auto* p = m.add_dailytasks();
        p->set_id(t.id);
        p->set_taskid(t.taskId);
        p->set_fetched(t.fetched);
        p->set_progress(t.progress);
    }
    m.set_day(day);
    m.set_hasbuy(hasBuy);
    for (const GamePassReward& r : gamePassRewards) {
        auto* p = m.add_gamepassrewards();
        p->set_id(r.id);
        p->set_level(r.level);
        p->set_fullfilled(r.fullfilled);
        p->set_normalfetched(r.normalFetched);
        p->set_premiumfetched(r.premiumFetched);
    }
    m.set_exp(exp);
    return m;
}

// Fills in the saved values without calling Init, which can save and would then reach the live
// container before this one has taken its place.
std::unique_ptr<GamePass> GamePass::FromProto(const pb::GamePass& m) {
    auto p = std::make_unique<GamePass>();
    p->id = m.id();
    p->level = m.level();
    for (const auto& t : m.dailytasks()) {
        GamePassTask task;
        task.id = t.id();
        task.taskId = t.taskid();
        task.fetched = t.fetched();
        task.progress = t.progress();
        p->dailyTasks.push_back(std::move(task));
    }
    p->day = m.day();
    p->hasBuy = m.hasbuy();
    for (const auto& r : m.gamepassrewards())
        p->gamePassRewards.push_back({r.id(), r.level(), r.fullfilled(), r.normalfetched(), r.premiumfetched(), nullptr});
    p->exp = m.exp();
    return p;
}

// ---- the container ----

GamePassContainer& GamePassContainer::Live() { return *PlayerData::data().Live<GamePassContainer>(); }

void GamePassContainer::SavePass() { Live().Save(); }

void GamePassContainer::SaveNextFrame() { PlayerData::Save(); }

void GamePassContainer::Serialize() {
    PlayerData::data().PB_GamePassContainers = ProtoBufExtension::PB_SerializeToString(ToProto());
}

GamePassContainer::Message GamePassContainer::ToProto() const {
    Message m;
    for (const auto& p : gamePasses) *m.add_gamepasses() = p->ToProto();
    return m;
}

std::unique_ptr<GamePassContainer> GamePassContainer::FromProto(const Message& m) {
    auto c = std::make_unique<GamePassContainer>();
    for (const auto& p : m.gamepasses()) c->gamePasses.push_back(GamePass::FromProto(p));
    return c;
}

GamePass* GamePassContainer::Find(const std::string& passId) const {
    for (const auto& p : gamePasses)
        if (p->id == passId) return p.get();
    return nullptr;
}

bool GamePassContainer::DropClosed() {
    bool dropped = false;
    // Walks from the back, so erasing a pass does not shift those still to be looked at.
    for (size_t i = gamePasses.size(); i-- > 0;) {
        GamePass& p = *gamePasses[i];
        // A freshly loaded pass has no row and no times yet, and IsStillOpen would reject it
        // without this call.
        p.Init();
        if (p.IsStillOpen()) continue;
        p.Clear();
        gamePasses.erase(gamePasses.begin() + static_cast<std::ptrdiff_t>(i));
        dropped = true;
    }
    // Tells the caller whether the list changed and a save is due.
    return dropped;
}

void GamePassContainer::DeSerialize(const std::string& content, bool isCloudData) {
    auto& live = PlayerData::data().Live<GamePassContainer>();
    std::unique_ptr<GamePassContainer> loaded;
    if (content.empty()) {
        loaded = std::make_unique<GamePassContainer>();
    } else {
        try {
            loaded = FromProto(ProtoBufExtension::PB_DeserializeFromString<Message>(content));
        } catch (const std::exception& e) {
            // The unreadable text is handed over before an empty container takes its place,
            // because later saves write over the stored field.
            PlayerData::KeepUnreadable("PB_GamePassContainers", content, e.what());
            engine::Debug::LogError(std::string("GamePassContainer 反序列化错误 ") + e.what());
            loaded = std::make_unique<GamePassContainer>();
        }
    }
    // The old record's passes leave the day-change list before the new ones join it.
    live = std::move(loaded);
    GamePassContainer& c = *live;
    c.DropClosed();
    try {
        const engine::DateTime now = Now();
        for (const auto& [key, row] : Configs::instance().GamePass()) {
            engine::DateTime start, close;
            if (!engine::DateTime::TryParseExact(row.startTime.str(), "yyyy-MM-dd-HH:mm:ss", start) ||
                !engine::DateTime::TryParseExact(row.closeTime.str(), "yyyy-MM-dd-HH:mm:ss", close)) {
                engine::Debug::LogError("通行证时间格式错误 " + row.id.str());
                continue;
            }
            // A pass that survived DropClosed keeps its progress; without the Find test it would
            // get a second, empty record.
            if (!(start < now && now < close) || c.Find(row.id.str())) continue;
            c.gamePasses.push_back(GamePass::CreateNew(row.id.str()));
            // The saves inside CreateNew were asked for before the pass was in the list, so this
            // one is needed to include it.
            c.Save();
        }
        // Cloud data is saved even when no pass was added.
        if (isCloudData) c.Save();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("GamePassContainer 初始化错误 ") + e.what());
    }
}

void GamePassContainer::EnsurePass(const std::string& passId) {
    // Asking ActivityUtils for the id can itself trigger a refresh that adds the pass. That
    // happens before this test, so Find sees it and no duplicate is made.
    if (passId.empty() || Find(passId)) return;
    gamePasses.push_back(GamePass::CreateNew(passId));
}

void GamePassContainer::RefreshDecPass() {
    // Closed passes go first, and a save is made only if one was removed.
    if (DropClosed()) Save();
    EnsurePass(ActivityUtils::CommonGamePassId());
}

void GamePassContainer::RefreshSkinPass() {
    if (DropClosed()) Save();
    EnsurePass(ActivityUtils::SkinGamePassId());
}

}  // namespace Tolmek_HotFix
