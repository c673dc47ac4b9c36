#pragma once
// A guide line's graph: guide nodes, each the head of a chain of sub-steps, built from a node-graph
// asset (engine/graph) of the kind "GuideGraph". A sub-step class is registered under its kind name
// from its own file; the graph makes one object per node of the asset.
//
//   class WaitTapStep : public SubStep {
//   public:
//       void Run() override { SubStep::Run(); ...; /* later */ End(); }
//       void OnEnd() override { /* the lasting effect: also applied when the node is replayed */ }
//   };
//   const bool kWaitTap = RegisterSubStep<WaitTapStep>("WaitTapStep");
//
// A run of a sub-step (Run, or RunFinish on a replay) ends with one End; an End outside a run (a second
// tap, a late timer) is ignored, so a chain never skips a step.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/graph/node_graph.h"

namespace Tolmek_HotFix {

enum class eGuideType : int32_t { Beginner = 0, Merge = 1, Employee = 2, Evaluate = 3, Recipe = 4, Floor2 = 5, Garden = 6 };

class GuideNodeBase;
class GuideGraph;

class SubStep {
public:
    virtual ~SubStep() = default;

    std::string desc;
    std::string type;  // the kind name of the step's class
    std::string name;  // "<guideId>_<desc>", or "子引导" without a main guide
    GuideNodeBase* mainGuide = nullptr;
    std::string nodeId;  // the node's id in the graph file

    // Reads the step's own fields from its node (the base reads nothing more), then RenderContent.
    virtual void Init(const engine::GraphNode& node);
    // Logs "正在引导 <name>"; subclasses do their work and call End when it is done.
    virtual void Run();
    // A replayed step: logs and ends at once.
    virtual void RunFinish();
    // Ends the current run once: the lasting effect (OnEnd), then the chain moves on. Ignored (with a
    // warning) when no run of this step is open.
    void End();
    virtual void RenderContent();

    // Opens a run and calls Run, or RunFinish when replayed (the node calls this).
    void Begin(bool replay);
    bool IsRunning() const { return running_; }

    // What the step offers on an output port (a created character, ...); empty when nothing.
    virtual std::any GetValue(const std::string& port) const {
        (void)port;
        return {};
    }
    // The value offered at the other end of the first connection into the input port `port`.
    std::any InputValue(const std::string& port) const;

protected:
    // What the step keeps: called by End before the chain moves on, on a replay too.
    virtual void OnEnd() {}

private:
    bool running_ = false;
};

// A sub-step that closes a chain without doing anything.
class GuideEndNode : public SubStep {
public:
    void Run() override;
};

class GuideNodeBase {
public:
    std::string guideId;
    bool isGuiding = false;
    bool hasFinished = false;
    eGuideType guideType = eGuideType::Beginner;
    std::vector<SubStep*> subSteps;  // owned by the graph
    std::string name;                // "引导_<guideId>"
    std::string nodeId;

    // Starts this node for its line (the seven differ in the line that records and replays).
    void StartGuide();
    void StartMergeGuide();
    void StartEmployeeGuide();
    void StartEvaluateGuide();
    void StartRecipeGuide();

    // Appends the chain of sub-steps that follows the first connection of "OutPut" while each is a
    // sub-step of this node.
    void FindAllSteps();
    void RunSteps(bool replay);
    void MoveNextSubStep(SubStep& step);
    // Hands over to the manager of the node's line.
    void MoveNext();
    void RenderContent() { name = "引导_" + guideId; }
    // The saved step has reached this node: the id compared with guideId as text is at least 0.
    bool HasGuide(const std::string& saved) const { return saved.compare(guideId) >= 0; }

    GuideGraph* graph = nullptr;
    int index = -1;  // in the graph's nodes
};

class GuideGraph {
public:
    // The line's objects of a loaded asset; null with `error` when a node is neither a guide node nor a
    // registered sub-step or a step names a main guide the graph lacks.
    static std::shared_ptr<GuideGraph> Build(std::shared_ptr<const engine::NodeGraph> asset, std::string& error);

    std::shared_ptr<const engine::NodeGraph> asset;
    // Guide nodes in the graph's order.
    std::vector<GuideNodeBase*> Nodes() const;
    SubStep* StepAt(int index) const;

private:
    std::vector<std::unique_ptr<GuideNodeBase>> nodes_;  // by graph index (null for sub-steps)
    std::vector<std::unique_ptr<SubStep>> steps_;        // by graph index (null for guide nodes)
};

using SubStepMaker = std::function<std::unique_ptr<SubStep>()>;
// Registers a sub-step kind (deriving from "SubStep", with extra ports when it has some).
bool RegisterSubStepKind(const std::string& kind, SubStepMaker make, std::vector<engine::PortDef> ports = {});
template <typename T>
bool RegisterSubStep(const std::string& kind, std::vector<engine::PortDef> ports = {}) {
    return RegisterSubStepKind(kind, [] { return std::make_unique<T>(); }, std::move(ports));
}
// The kinds of guide graphs; registered once when the program starts (tests call it too).
void RegisterGuideGraphKinds();

}  // namespace Tolmek_HotFix
