/*
 * Builds guide nodes and their sub-steps from a node-graph asset and walks each node's chain. Step
 * kinds put a maker into a shared table, and Build uses it to create one object per asset node,
 * settle which guide node owns each step and only then initialise the steps. At run time RunSteps
 * begins the first step, each End passes control to MoveNextSubStep, and the last one reaches
 * MoveNext, which hands over to the line bound to the node's type. The graph owns all these
 * objects, so the raw pointers between them hold only while it lives.
 */
#include "game/guide/guide_graph.h"

#include <map>
#include <set>

#include "engine/core/log.h"
#include "game/guide/guide_manager.h"

namespace Tolmek_HotFix {

namespace {

// A function-local static exists from its first use, so step files can register from their own
// static initialisers whatever order those run in.
std::map<std::string, SubStepMaker>& Makers() {
    static std::map<std::string, SubStepMaker> makers;
    return makers;
}

constexpr const char* kGuideNode = "GuideNodeBase";
constexpr const char* kSubStep = "SubStep";

}  // namespace

// The static lambda runs once however often this is called. Every step registration calls it
// first, so the base kinds are there before a derived kind names one as its parent.
void RegisterGuideGraphKinds() {
    static const bool once = [] {
        engine::NodeKinds::RegisterGraph({"GuideGraph", true});
        engine::NodeKinds::Register({kGuideNode, "", {{"Input", false}, {"OutPut", true, kSubStep}}});
        engine::NodeKinds::Register({kSubStep, "", {{"Input", false}, {"OutPut", true}}});
        return true;
    }();
    (void)once;
}

bool RegisterSubStepKind(const std::string& kind, SubStepMaker make, std::vector<engine::PortDef> ports) {
    RegisterGuideGraphKinds();
    engine::NodeKinds::Register({kind, kSubStep, std::move(ports)});
    // Registering a kind again replaces its maker. The constant true result lets a registration
    // initialise a static variable.
    Makers()[kind] = std::move(make);
    return true;
}

// ---- sub-steps ----

void SubStep::Init(const engine::GraphNode& node) {
    desc = node.Text("desc");
    // The name is built from desc and the main guide, so desc is read first and Build calls Init
    // after owners are set: guide "105" with desc "tap" gives "105_tap".
    RenderContent();
}

void SubStep::RenderContent() { name = mainGuide ? mainGuide->guideId + "_" + desc : std::string("子引导"); }

void SubStep::Run() { engine::Debug::Log("正在引导 " + name); }

void SubStep::RunFinish() {
    engine::Debug::Log("正在引导 " + name);
    End();
}

void SubStep::Begin(bool replay) {
    // Set before the step runs, because Run may call End before it returns, as GuideEndNode does,
    // and End ignores a step that is not running.
    running_ = true;
    if (replay)
        RunFinish();
    else
        Run();
}

void SubStep::End() {
    if (!running_) {
        engine::Debug::LogWarning("子引导已结束 " + name);
        return;
    }
    // Cleared before OnEnd, so a second End arriving from inside it is refused and the chain moves
    // on once.
    running_ = false;
    OnEnd();
    engine::Debug::Log("子结束引导 " + name);
    if (!mainGuide) {
        engine::Debug::LogError("子引导错误" + name);
        return;
    }
    // Stays last: the next step may begin, and even finish, inside this call. A replayed chain
    // runs nested this way through its steps.
    mainGuide->MoveNextSubStep(*this);
}

std::any SubStep::InputValue(const std::string& port) const {
    if (!mainGuide || !mainGuide->graph || !mainGuide->graph->asset) return {};
    const engine::NodeGraph& g = *mainGuide->graph->asset;
    auto self = g.IndexOf(nodeId);
    if (!self) return {};
    // Connections are stored on the output side, so the source is found by scanning every node's
    // outputs for a link to this node and port. The first match in asset order wins.
    for (size_t i = 0; i < g.nodes.size(); ++i)
        for (const auto& [out, links] : g.nodes[i].outputs)
            for (const engine::PortLink& l : links)
                if (l.node == *self && l.port == port) {
                    // StepAt gives null when the source is a guide node, and the result is then an
                    // empty value.
                    SubStep* source = mainGuide->graph->StepAt(static_cast<int>(i));
                    return source ? source->GetValue(out) : std::any{};
                }
    return {};
}

void GuideEndNode::Run() {
    SubStep::Run();
    End();
}

namespace {
[[maybe_unused]] const bool kEndNode = RegisterSubStep<GuideEndNode>("GuideEndNode");
}  // namespace

// ---- guide nodes ----

void GuideNodeBase::FindAllSteps() {
    if (!graph || !graph->asset) return;
    // The predicate keeps only steps owned by this node, so a connection into another guide's step
    // ends the chain there.
    auto chain = graph->asset->Chain(index, "OutPut", [this](const engine::GraphNode& n) {
        auto at = graph->asset->IndexOf(n.id);
        SubStep* s = at ? graph->StepAt(*at) : nullptr;
        return s && s->mainGuide == this;
    });
    for (int i : chain) subSteps.push_back(graph->StepAt(i));
}

void GuideNodeBase::RunSteps(bool replay) {
    if (subSteps.empty()) {
        // A node without steps has nothing to wait for.
        MoveNext();
        return;
    }
    // Only the first step is begun here; the others follow as each one ends.
    subSteps.front()->Begin(replay);
}

// Later steps take their replay mode from hasFinished at that moment, not from the value given to
// RunSteps. Setting the flag halfway through a node therefore turns its remaining steps into
// replays.
void GuideNodeBase::MoveNextSubStep(SubStep& step) {
    auto it = std::find(subSteps.begin(), subSteps.end(), &step);
    if (it == subSteps.end()) {
        engine::Debug::LogError("子引导错误" + step.name);
        return;
    }
    if (++it == subSteps.end()) {
        MoveNext();
        return;
    }
    (*it)->Begin(hasFinished);
}

// The next line is looked up by guideType; when none is bound to it, the sequence stops here.
void GuideNodeBase::MoveNext() {
    isGuiding = false;
    engine::Debug::Log("结束引导 " + guideId);
    if (GuideLine* line = GuideLine::Find(guideType)) line->MoveNext(*this);
}

// These starters choose the manager by the method called, while guideType decides who takes over
// when the node ends.
void GuideNodeBase::StartGuide() { GuideManager::instance()->StartNode(*this); }
void GuideNodeBase::StartMergeGuide() { MergeGuideManager::instance()->StartNode(*this); }
void GuideNodeBase::StartEmployeeGuide() { EmployeeGuideManager::instance()->StartNode(*this); }
void GuideNodeBase::StartEvaluateGuide() { EvaluateGuideManager::instance()->StartNode(*this); }
void GuideNodeBase::StartRecipeGuide() { RecipeGuideManager::instance()->StartNode(*this); }

// ---- the graph ----

std::shared_ptr<GuideGraph> GuideGraph::Build(std::shared_ptr<const engine::NodeGraph> asset, std::string& error) {
    if (!asset) {
        error = "no graph";
        return nullptr;
    }
    auto g = std::make_shared<GuideGraph>();
    g->asset = asset;
    size_t n = asset->nodes.size();
    // Both lists have the asset's length and each index fills one of them, so a node index from
    // the asset can be used directly in either.
    g->nodes_.resize(n);
    g->steps_.resize(n);
    std::string file = asset->name.empty() ? std::string("guide graph") : asset->name;
    for (size_t i = 0; i < n; ++i) {
        const engine::GraphNode& node = asset->nodes[i];
        if (engine::NodeKinds::IsA(node.kind, kGuideNode)) {
            auto made = std::make_unique<GuideNodeBase>();
            made->guideId = node.Text("guideId");
            // A node without a guideType gets 0, the beginner line.
            made->guideType = static_cast<eGuideType>(node.Int("guideType", 0));
            made->nodeId = node.id;
            made->graph = g.get();
            made->index = static_cast<int>(i);
            made->RenderContent();
            g->nodes_[i] = std::move(made);
            continue;
        }
        auto maker = Makers().find(node.kind);
        if (maker == Makers().end()) {
            error = file + ": node \"" + node.id + "\": kind \"" + node.kind + "\" is no guide node or guide step";
            return nullptr;
        }
        auto step = maker->second();
        step->type = node.kind;
        step->nodeId = node.id;
        g->steps_[i] = std::move(step);
    }
    // A step's main guide: named in the file, or else the guide node whose chain of connections
    // reaches it first (a connection from a guide node names that node, one from a step its main guide).
    for (size_t i = 0; i < n; ++i) {
        // Owners named in the file are set for all steps first, so the walk below cannot override
        // them.
        SubStep* s = g->steps_[i].get();
        if (!s) continue;
        std::string named = asset->nodes[i].Text("mainGuide");
        if (named.empty()) continue;
        auto at = asset->IndexOf(named);
        if (!at || !g->nodes_[static_cast<size_t>(*at)]) {
            error = file + ": node \"" + asset->nodes[i].id + "\": its main guide \"" + named + "\" is no guide node";
            return nullptr;
        }
        s->mainGuide = g->nodes_[static_cast<size_t>(*at)].get();
    }
    for (size_t i = 0; i < n; ++i) {
        GuideNodeBase* head = g->nodes_[i].get();
        if (!head) continue;
        std::vector<std::pair<int, GuideNodeBase*>> open{{static_cast<int>(i), head}};
        // Kept per guide node, it ends the walk on a cycle. Links to guide nodes are skipped, so
        // the walk does not run into the next guide's chain.
        std::set<int> seen;
        while (!open.empty()) {
            auto [at, owner] = open.back();
            open.pop_back();
            auto outs = asset->nodes[static_cast<size_t>(at)].outputs.find("OutPut");
            if (outs == asset->nodes[static_cast<size_t>(at)].outputs.end()) continue;
            for (const engine::PortLink& l : outs->second) {
                SubStep* s = g->steps_[static_cast<size_t>(l.node)].get();
                if (!s || !seen.insert(l.node).second) continue;
                if (!s->mainGuide) s->mainGuide = owner;
                // The walk goes on with the step's own main guide, not the one it came from. If
                // guide 105 leads to A, A names 106 and A leads to an unnamed B, then B belongs to
                // 106.
                open.push_back({l.node, s->mainGuide});
            }
        }
    }
    // Init waits until owners are settled, because it renders names that contain the owner's
    // guideId.
    for (size_t i = 0; i < n; ++i)
        if (SubStep* s = g->steps_[i].get()) s->Init(asset->nodes[i]);
    return g;
}

std::vector<GuideNodeBase*> GuideGraph::Nodes() const {
    std::vector<GuideNodeBase*> out;
    for (auto& n : nodes_)
        if (n) out.push_back(n.get());
    return out;
}

// Guide nodes and indexes out of range both give null, which callers use to tell steps from other
// nodes.
SubStep* GuideGraph::StepAt(int index) const {
    if (index < 0 || index >= static_cast<int>(steps_.size())) return nullptr;
    return steps_[static_cast<size_t>(index)].get();
}

}  // namespace Tolmek_HotFix
