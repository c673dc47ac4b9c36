#pragma once
// The tutorial lines. Each line is a graph asset of guide nodes (guide_graph.h) run by its manager:
// TryGuide starts it when it is unfinished (and its start rule holds), each node's id is saved as the
// line's step before its sub-steps run, and after a restart the nodes up to the saved one replay at
// once (their steps go straight through RunFinish to End). The line is finished by its saved step.
//
//   RecipeGuideManager::instance()->TryGuide();                 // start the line when it may
//   if (!RecipeGuideManager::instance()->GuideFinished()) ...   // the screen's guided behaviour
//   GuideLine::Find(eGuideType::Recipe)->IsGuiding()            // a line is running now
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/singleton.h"
#include "game/guide/guide_graph.h"

namespace Tolmek_HotFix {

class LoaderBase;

class GuideLine {
public:
    virtual ~GuideLine();

    std::function<void()> guideFinished;  // the callback of the last TryGuide
    std::shared_ptr<GuideGraph> guideGraph;
    std::vector<GuideNodeBase*> guideNodes;  // in run order
    GuideNodeBase* curGuide = nullptr;       // the node the line was started at

    virtual eGuideType Type() const = 0;
    virtual const char* GraphName() const = 0;
    virtual const char* StartText() const = 0;  // the log text of a node start
    virtual std::string SavedStep() const = 0;
    virtual bool GuideFinished() const = 0;

    // Remembers the callback; calls it when the line is finished (when not empty), starts the line
    // when it is not and its start rule holds, else does nothing. One line runs at a time: a line
    // due while another runs waits, and is tried again (its rule read anew) when that one ends.
    virtual void TryGuide(std::function<void()> cb = {});
    // Whether the line waits for the running line to end.
    bool IsWaiting() const;
    // Loads the graph and starts the start node.
    virtual void StartGuide();
    // Saves the node's id as the line's step.
    virtual void RecordGuide(GuideNodeBase& node) = 0;
    // Starts the node after `node`; after the last one the line ends.
    void MoveNext(GuideNodeBase& node);
    // Starts a node for this line: record and save before its steps, or replay when reached.
    void StartNode(GuideNodeBase& node);
    // From StartGuide until the line has ended.
    bool IsGuiding() const { return guiding_; }

    // The manager of a line; null for a line that is not built.
    static GuideLine* Find(eGuideType type);
    static bool Bind(eGuideType type, std::function<GuideLine*()> line);

protected:
    virtual LoaderBase& GraphLoader() = 0;
    // The line's own start rule (the feature lines' Parts); the engine starts when it holds.
    virtual bool MayStart() const { return true; }
    // The node's replay test.
    virtual bool Replayed(const GuideNodeBase& node) const { return node.HasGuide(SavedStep()); }
    // The start node: by default the first node whose id is the saved step, else the first node.
    virtual GuideNodeBase* ChooseStart();
    // Runs once the start node has started (its steps may be waiting, or the line may have ended).
    virtual void AfterStart() {}
    virtual void OnLineEnd();
    // A graph that cannot be had: logged, the line stays unstarted and unfinished.
    void OnGraphMissing(const std::string& why);

private:
    void OnGraphLoaded(const std::shared_ptr<const engine::NodeGraph>& asset, std::string error);
    // The line has stopped guiding: the next waiting line is tried.
    void Stopped();
    static void TryNextWaiting();
    bool guiding_ = false;
    std::shared_ptr<GuideGraph> retired_;  // the previous graph, alive while its last call returns
};

// The beginner line: runs before the restaurant starts; its callback runs the game.
class GuideManager : public Singleton<GuideManager>, public GuideLine {
public:
    static constexpr const char* kLastStep = "125";
    std::string testGuideId;  // a development override of the start node
    // A development start (debug builds' --skip-guide): TryGuide skips an unfinished line before any
    // of its nodes runs, as the admin tool's G key does once it runs: it starts at the last node.
    static inline bool skipAtStart = false;

    // The admin tool's skip: the saved step becomes "125" (in memory, written with the record's next
    // save) and the running line replays the rest of its steps instead of running them.
    void SkipLine();

    eGuideType Type() const override { return eGuideType::Beginner; }
    const char* GraphName() const override { return "GuideGraph"; }
    const char* StartText() const override { return "正在引导 "; }
    std::string SavedStep() const override;
    // False while the line runs; otherwise the saved step compared with "125" as text is at least 0.
    bool GuideFinished() const override;
    void TryGuide(std::function<void()> cb = {}) override;
    void RecordGuide(GuideNodeBase& node) override;

protected:
    LoaderBase& GraphLoader() override { return Loader(); }
    GuideNodeBase* ChooseStart() override;
    void AfterStart() override;
    void OnLineEnd() override;
};

class MergeGuideManager : public Singleton<MergeGuideManager>, public GuideLine {
public:
    eGuideType Type() const override { return eGuideType::Merge; }
    const char* GraphName() const override { return "MergeGuideGraph"; }
    const char* StartText() const override { return "正在合成引导 "; }
    std::string SavedStep() const override;
    bool GuideFinished() const override;  // MergeData.hasGuide
    void RecordGuide(GuideNodeBase& node) override;
    void TryGuide(std::function<void()> cb = {}) override;

protected:
    LoaderBase& GraphLoader() override { return Loader(); }
    bool MayStart() const override;

private:
    bool skipLogged_ = false;

public:
    // The line's own start rule: the board (system "19") is open.
    static bool RuleOpen();
    bool Replayed(const GuideNodeBase&) const override { return GuideFinished(); }
};

class EmployeeGuideManager : public Singleton<EmployeeGuideManager>, public GuideLine {
public:
    eGuideType Type() const override { return eGuideType::Employee; }
    const char* GraphName() const override { return "EmployeeGuideGraph"; }
    const char* StartText() const override { return "正在员工引导 "; }
    std::string SavedStep() const override;
    static constexpr const char* kLastStep = "407";
    static constexpr const char* kStartTask = "2001";
    bool GuideFinished() const override;  // employeeGuideStep >= "407" as text
    void RecordGuide(GuideNodeBase& node) override;

protected:
    LoaderBase& GraphLoader() override { return Loader(); }
    // No system opens it: the main line has reached task "2001" and the second chapter.
    bool MayStart() const override;
};

class EvaluateGuideManager : public Singleton<EvaluateGuideManager>, public GuideLine {
public:
    eGuideType Type() const override { return eGuideType::Evaluate; }
    const char* GraphName() const override { return "EvaluateGuideGraph"; }
    const char* StartText() const override { return "正在小紫薯引导 "; }
    std::string SavedStep() const override;
    bool GuideFinished() const override;  // evaluateGuideStep >= "506"
    void RecordGuide(GuideNodeBase& node) override;
    // The line starts once the evaluations (system "24") are open.
    static bool RuleOpen();

protected:
    LoaderBase& GraphLoader() override { return Loader(); }
    bool MayStart() const override { return RuleOpen(); }
};

class RecipeGuideManager : public Singleton<RecipeGuideManager>, public GuideLine {
public:
    eGuideType Type() const override { return eGuideType::Recipe; }
    const char* GraphName() const override { return "RecipeGuideGraph"; }
    const char* StartText() const override { return "正在菜谱引导 "; }
    std::string SavedStep() const override;
    bool GuideFinished() const override;  // recipeGuideStep >= "307"
    void RecordGuide(GuideNodeBase& node) override;

protected:
    LoaderBase& GraphLoader() override { return Loader(); }
    bool MayStart() const override { return RuleOpen(); }

public:
    // The line starts once recipe development (system "20") is open.
    static bool RuleOpen();
};

// The garden board's line: started by the board when it shows; a resumed node runs again in full.
class GardenGuideManager : public Singleton<GardenGuideManager>, public GuideLine {
public:
    static constexpr const char* kLastStep = "1107";
    eGuideType Type() const override { return eGuideType::Garden; }
    const char* GraphName() const override { return "GardenGuideGraph"; }
    const char* StartText() const override { return "正在走格子引导 "; }
    std::string SavedStep() const override;
    // The saved step compared with "1107" by character codes is at least 0.
    bool GuideFinished() const override;
    // The step, then a whole save.
    void RecordGuide(GuideNodeBase& node) override;
    static bool RuleOpen();

protected:
    LoaderBase& GraphLoader() override { return Loader(); }
    bool MayStart() const override { return RuleOpen(); }
    bool Replayed(const GuideNodeBase&) const override { return GuideFinished(); }
};

}  // namespace Tolmek_HotFix
