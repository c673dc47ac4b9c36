/*
 * Runs the guide lines: each line loads its graph, picks a start node, records progress and goes
 * from node to node until the line ends. GuideLine holds the common course, TryGuide, StartGuide,
 * OnGraphLoaded, StartNode and MoveNext, and the managers supply where progress is saved, when the
 * line counts as finished and whether it may start. Lines share one running slot and a waiting
 * list, so a line due during another one takes its turn later through TryNextWaiting. The static
 * block at the end binds the lines to their types and installs the hooks through which other
 * systems start them.
 */
#include "game/guide/guide_manager.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "game/core/loader_base.h"
#include "game/data/player_data.h"
#include "game/data/player_data_uploader_manager.h"
#include "game/liveops/task_manager.h"
#include "game/garden/garden_manager.h"
#include "game/merge/merge_manager.h"
#include "game/restaurant/recipe_manager.h"
#include "game/sdk/sdk_manager.h"
#include "game/ui/approach/approach_manager.h"
#include "game/staff/employee_manager.h"
#include "game/ui/rows/gain_item.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

// Steps are compared as texts, the way the lines store them.
bool AtLeast(const std::string& step, const char* last) { return step.compare(last) >= 0; }

// Holds functions rather than pointers, so binding a line at program start does not yet touch its
// manager; instance() is called when the line is looked up.
std::map<eGuideType, std::function<GuideLine*()>>& Lines() {
    static std::map<eGuideType, std::function<GuideLine*()>> lines;
    return lines;
}

// The line that guides now, and the lines due while it does, in the order they were due.
GuideLine*& RunningLine() {
    // Set by StartGuide and cleared when that line stops, is destroyed or the game is reset.
    static GuideLine* running = nullptr;
    return running;
}
std::vector<GuideLine*>& WaitingLines() {
    static std::vector<GuideLine*> waiting;
    return waiting;
}

}  // namespace

// ---- the common pattern ----

GuideLine::~GuideLine() {
    // Both shared places hold raw pointers, so a destroyed line has to leave them or a later turn
    // would call into it.
    if (RunningLine() == this) RunningLine() = nullptr;
    std::erase(WaitingLines(), this);
}

bool GuideLine::IsWaiting() const {
    return std::find(WaitingLines().begin(), WaitingLines().end(), this) != WaitingLines().end();
}

bool GuideLine::Bind(eGuideType type, std::function<GuideLine*()> line) {
    Lines()[type] = std::move(line);
    return true;
}

// Gives null for a type without a bound line, which GuideNodeBase::MoveNext checks for.
GuideLine* GuideLine::Find(eGuideType type) {
    auto it = Lines().find(type);
    return it == Lines().end() ? nullptr : it->second();
}

void GuideLine::TryGuide(std::function<void()> cb) {
    // Stored before any check, so the latest callback replaces the earlier one even when the line
    // is already guiding or has to wait.
    guideFinished = std::move(cb);
    if (GuideFinished()) {
        // Calls a copy, because the callback may call TryGuide again and replace guideFinished
        // while it is still executing.
        if (auto done = guideFinished) done();
        return;
    }
    // Returns without running the callback; when the line is already guiding, the stored callback
    // runs at its end.
    if (guiding_ || !MayStart()) return;
    // Two lines at once would share the focus mask and the screens: this one waits its turn.
    if (GuideLine* other = RunningLine(); other && other != this && other->IsGuiding()) {
        // One entry per line, so repeated calls while waiting keep its first place in the queue.
        if (!IsWaiting()) {
            WaitingLines().push_back(this);
            engine::Debug::Log(std::string(StartText()) + "等待其他引导结束");
        }
        return;
    }
    StartGuide();
}

void GuideLine::StartGuide() {
    RegisterGuideGraphKinds();
    // The line claims its state and the running slot before loading, so a TryGuide that arrives
    // before the graph does neither starts it twice nor lets another line in.
    guiding_ = true;
    RunningLine() = this;
    std::erase(WaitingLines(), this);
    std::string graphName = GraphName();
    GraphLoader().Load<engine::NodeGraph>(graphName, [this](std::shared_ptr<engine::NodeGraph> asset) {
        OnGraphLoaded(asset, asset ? std::string() : "cannot load the graph");
    });
}

// Also reached when the graph cannot be built or has no guide node. The line gives up its slot
// without running guideFinished, and a waiting line gets its turn.
void GuideLine::OnGraphMissing(const std::string& why) {
    engine::Debug::LogError(std::string("引导图加载失败 ") + GraphName() + ": " + why);
    Stopped();
    TryNextWaiting();
}

void GuideLine::Stopped() {
    guiding_ = false;
    // The slot is cleared only when this line holds it, so stopping one line cannot release
    // another's turn.
    if (RunningLine() == this) RunningLine() = nullptr;
}

void GuideLine::TryNextWaiting() {
    // The end callback may already have started a line; the waiting ones then stay queued until
    // that one stops.
    if (RunningLine() || WaitingLines().empty()) return;
    GuideLine* next = WaitingLines().front();
    WaitingLines().erase(WaitingLines().begin());
    // Goes through TryGuide rather than StartGuide, so a line that was finished or lost its start
    // condition while waiting is checked again. Its own stored callback is passed back in to keep
    // it.
    next->TryGuide(next->guideFinished);
}

void GuideLine::OnGraphLoaded(const std::shared_ptr<const engine::NodeGraph>& asset, std::string error) {
    if (!asset) return OnGraphMissing(error);
    auto built = GuideGraph::Build(asset, error);
    if (!built) return OnGraphMissing(error);
    // The previous graph is kept for one more round, since its steps may still be on the call
    // stack or be captured by callbacks that have not run yet. A failed build returns earlier and
    // leaves the current graph in place.
    retired_ = std::move(guideGraph);
    guideGraph = std::move(built);
    guideNodes = guideGraph->Nodes();
    // The order is by text, like the saved steps: "1001" sorts before "101". MoveNext follows this
    // order, not the order in the asset.
    engine::StableSortByText(guideNodes, [](const GuideNodeBase* n) -> const std::string& { return n->guideId; });
    curGuide = guideNodes.empty() ? nullptr : ChooseStart();
    if (!curGuide) return OnGraphMissing("the graph has no guide node");
    // Nodes can end at once, so the whole line may be over when this returns. AfterStart must
    // check IsGuiding instead of assuming the line still runs.
    StartNode(*curGuide);
    AfterStart();
}

// Resumes at the node whose id equals the saved step exactly. An empty or unknown id starts from
// the first node; guideNodes must not be empty here.
GuideNodeBase* GuideLine::ChooseStart() {
    std::string resume = SavedStep();
    for (GuideNodeBase* n : guideNodes)
        if (n->guideId == resume) return n;
    return guideNodes.front();
}

void GuideLine::StartNode(GuideNodeBase& node) {
    node.isGuiding = true;
    // Decided before any step runs, because MoveNextSubStep reads it for every step after the
    // first.
    node.hasFinished = Replayed(node);
    node.FindAllSteps();
    node.RenderContent();
    engine::Debug::Log(StartText() + node.guideId);
    // A replayed node is not recorded, so going through old nodes cannot move the saved step back.
    // Its steps still apply their lasting effects through OnEnd.
    if (node.hasFinished) {
        node.RunSteps(true);
        return;
    }
    // Recorded before the steps run, so the saved id names the node in progress and an interrupted
    // line can resume at its beginning.
    RecordGuide(node);
    node.RunSteps(false);
}

void GuideLine::MoveNext(GuideNodeBase& node) {
    auto it = std::find(guideNodes.begin(), guideNodes.end(), &node);
    if (it != guideNodes.end() && ++it != guideNodes.end()) {
        StartNode(**it);
        return;
    }
    // The slot is freed before the end callback, so that callback sees the line as ended and may
    // start another. Waiting lines come last and only get the slot if it is still free.
    Stopped();
    OnLineEnd();
    TryNextWaiting();
}

void GuideLine::OnLineEnd() {
    if (auto done = guideFinished) done();
}

// ---- the beginner line ----

std::string GuideManager::SavedStep() const { return PlayerData::data().sensitiveData->guideStep; }

// The IsGuiding check is needed because the last step is recorded when its node starts: the text
// comparison is then already true while that node's steps still run.
bool GuideManager::GuideFinished() const { return !IsGuiding() && AtLeast(SavedStep(), kLastStep); }

// Changes the record in memory and makes the remaining steps of curGuide replay. The step that is
// open now is not ended here; the chain moves on when it calls End.
void GuideManager::SkipLine() {
    PlayerData::data().sensitiveData->guideStep = kLastStep;
    if (GuideNodeBase* node = curGuide) node->hasFinished = true;
}

// Unlike the common version, this one does not ask MayStart and does not queue behind another
// line.
void GuideManager::TryGuide(std::function<void()> cb) {
    guideFinished = std::move(cb);
    // The skip starts the line at its last node, which saves "125" and runs the game as a finished
    // line does; none of the earlier nodes runs or keeps anything.
    if (skipAtStart && !IsGuiding() && !AtLeast(SavedStep(), kLastStep)) {
        // ChooseStart looks for this id first, so the line opens directly at the last node.
        testGuideId = kLastStep;
        engine::Debug::Log("跳过引导 (--skip-guide)");
    }
    bool finished = GuideFinished();
    engine::Debug::LogError(std::string("GuideFinished ") + (finished ? "True" : "False"));
    if (finished) {
        if (auto done = guideFinished) done();
        return;
    }
    if (!IsGuiding()) StartGuide();
}

// The main screen comes up under a line that waits for the player. A line that ended at once has
// already run the game, which shows the main screen itself (a second request while it loads would
// be dropped, and with it the game's shown-callback).
void GuideManager::AfterStart() {
    if (IsGuiding() && !UIManager::GetShowInstance(eUIType::MainUI)) UIManager::Show(eUIType::MainUI);
}

// The saved step is not consulted: without a matching test id the line begins at its first node,
// and the nodes that Replayed reports run as replays, which applies their effects again.
GuideNodeBase* GuideManager::ChooseStart() {
    if (!testGuideId.empty())
        for (GuideNodeBase* n : guideNodes)
            if (n->guideId == testGuideId) return n;
    return guideNodes.front();
}

// Called as a node starts, so the report marks entering it, not completing its steps. Replayed
// nodes are not reported.
void GuideManager::RecordGuide(GuideNodeBase& node) {
    PlayerData::data().sensitiveData->guideStep = node.guideId;
    PlayerData::data().sensitiveData->Save();
    nlohmann::json props = {{"guide_id", node.guideId}, {"guide_name", node.name}};
    SDKManager::instance()->Report(eEventName::guide_complete, props);
}

void GuideManager::OnLineEnd() {
    // The order is fixed: the flag (IsGuiding is already false), the game, the upload, the report.
    if (auto done = guideFinished) done();
    PlayerDataUploaderManager::instance()->SilenceUploadData();
    // Read after the callback, so the reported values include what it changed.
    const CloudPlayerData& doc = PlayerData::data();
    nlohmann::json props = {{"scene_id", static_cast<int32_t>(doc.sceneLevel())},
                            {"left_decorationscore", static_cast<int32_t>(doc.envScore())},
                            {"left_recipescore", RecipeManager::instance()->GetRecipeScore()},
                            {"left_empscore", EmployeeManager::GetEmployeeTotalScore()}};
    SDKManager::instance()->Report(eEventName::Scenelevelup_complete, props);
}

// ---- the feature lines ----

std::string MergeGuideManager::SavedStep() const { return MergeManager::mergeData()->guideStep; }
// Depends on a flag of its own rather than on the saved step, so recording the last node does not
// finish this line.
bool MergeGuideManager::GuideFinished() const { return MergeManager::mergeData()->hasGuide; }
void MergeGuideManager::TryGuide(std::function<void()> cb) {
    // The development start skips this line with the beginner line: it counts as done for the run
    // and starts nothing. The board's record is left alone, so the board keeps its own first-merge
    // tutorial (the first piece, the held pieces, the help after the first merge).
    if (GuideManager::skipAtStart && !GuideFinished() && !IsGuiding()) {
        guideFinished = std::move(cb);
        if (!skipLogged_) engine::Debug::Log("跳过合成引导 (--skip-guide)");
        // The message is logged once, but the callback runs on each skipped call, because
        // GuideFinished stays false when the record is untouched.
        skipLogged_ = true;
        if (auto done = guideFinished) done();
        return;
    }
    GuideLine::TryGuide(std::move(cb));
}
// Asked again when a waiting line gets its turn, so the rule must hold at that moment and not just
// when the line was queued.
bool MergeGuideManager::MayStart() const { return RuleOpen(); }
bool MergeGuideManager::RuleOpen() { return ApproachManager::instance()->IsOpen("19", false); }
void MergeGuideManager::RecordGuide(GuideNodeBase& node) {
    MergeManager::mergeData()->guideStep = node.guideId;
    MergeManager::mergeData()->Save();
}

std::string EmployeeGuideManager::SavedStep() const { return PlayerData::data().sensitiveData->employeeGuideStep; }
bool EmployeeGuideManager::GuideFinished() const { return AtLeast(SavedStep(), kLastStep); }
// Both conditions are needed: a task order for kStartTask that is not above 0, and chapter 2 or
// later.
bool EmployeeGuideManager::MayStart() const {
    if (TaskManager::instance()->CalcTargetTaskOrder(kStartTask) > 0) return false;
    return TaskManager::taskData()->curChapter.Get() >= 2;
}
void EmployeeGuideManager::RecordGuide(GuideNodeBase& node) {
    PlayerData::data().sensitiveData->employeeGuideStep = node.guideId;
    PlayerData::data().sensitiveData->Save();
}

std::string EvaluateGuideManager::SavedStep() const { return PlayerData::data().sensitiveData->evaluateGuideStep; }
// With the text comparison "505" is not finished, "506" is, and an empty step is not.
bool EvaluateGuideManager::GuideFinished() const { return AtLeast(SavedStep(), "506"); }
bool EvaluateGuideManager::RuleOpen() { return ApproachManager::instance()->IsOpen("24", false); }
void EvaluateGuideManager::RecordGuide(GuideNodeBase& node) {
    PlayerData::data().sensitiveData->evaluateGuideStep = node.guideId;
    PlayerData::data().sensitiveData->Save();
}

std::string RecipeGuideManager::SavedStep() const { return RecipeManager::recipeData()->recipeGuideStep; }
bool RecipeGuideManager::GuideFinished() const { return AtLeast(SavedStep(), "307"); }
bool RecipeGuideManager::RuleOpen() { return ApproachManager::instance()->IsOpen("20", false); }
void RecipeGuideManager::RecordGuide(GuideNodeBase& node) {
    // This line's progress is kept and saved with the recipe data, so both the field and the Save
    // call belong to that record.
    RecipeManager::recipeData()->recipeGuideStep = node.guideId;
    RecipeManager::recipeData()->Save();
}

std::string GardenGuideManager::SavedStep() const { return GardenManager::gardenData().guideStep; }
bool GardenGuideManager::GuideFinished() const { return SavedStep().compare(kLastStep) >= 0; }
bool GardenGuideManager::RuleOpen() { return ApproachManager::instance()->IsOpen("44", false); }
void GardenGuideManager::RecordGuide(GuideNodeBase& node) { GardenManager::RecordGuide(node.guideId); }

namespace {
void ForgetSkip() { GuideManager::skipAtStart = false; }
// Drops only the shared pointers and queue; the guiding state inside each line is not touched
// here.
void ForgetTurns() {
    RunningLine() = nullptr;
    WaitingLines().clear();
}
[[maybe_unused]] const bool kTurnsReset = engine::Resets::Join(engine::Resets::Floor::Game, &ForgetTurns);
[[maybe_unused]] const bool kSkipReset = engine::Resets::Join(engine::Resets::Floor::Game, &ForgetSkip);
// Runs during static initialisation. The lambdas fetch their manager when called, so installing
// them does not depend on a manager existing yet.
[[maybe_unused]] const bool kInstalled = [] {
    RegisterGuideGraphKinds();
    GuideLine::Bind(eGuideType::Beginner, [] { return static_cast<GuideLine*>(GuideManager::instance()); });
    GuideLine::Bind(eGuideType::Merge, [] { return static_cast<GuideLine*>(MergeGuideManager::instance()); });
    GuideLine::Bind(eGuideType::Employee, [] { return static_cast<GuideLine*>(EmployeeGuideManager::instance()); });
    GuideLine::Bind(eGuideType::Evaluate, [] { return static_cast<GuideLine*>(EvaluateGuideManager::instance()); });
    GuideLine::Bind(eGuideType::Garden, [] { return static_cast<GuideLine*>(GardenGuideManager::instance()); });
    // Passes the garden's callback on to TryGuide, so it runs at once if the line is finished, or
    // else when the line ends.
    GardenManager::tryGuide.Install([](std::function<void()> cb) { GardenGuideManager::instance()->TryGuide(std::move(cb)); });
    GuideLine::Bind(eGuideType::Recipe, [] { return static_cast<GuideLine*>(RecipeGuideManager::instance()); });
    TaskHooks::employeeGuideTry.Install([] { EmployeeGuideManager::instance()->TryGuide(); });
    TaskHooks::evaluateGuideTry.Install([] { EvaluateGuideManager::instance()->TryGuide(); });
    TaskHooks::evaluateGuideFinished.Install([] { return EvaluateGuideManager::instance()->GuideFinished(); });
    TaskHooks::mergeGuideTry.Install([] { MergeGuideManager::instance()->TryGuide(); });
    TaskHooks::recipeGuideTry.Install([] { RecipeGuideManager::instance()->TryGuide(); });
    TaskHooks::recipeGuideFinished.Install([] { return RecipeGuideManager::instance()->GuideFinished(); });
    GainItem::employeeGuideFinished.Install([] { return EmployeeGuideManager::instance()->GuideFinished(); });
    return true;
}();
}  // namespace

}  // namespace Tolmek_HotFix
