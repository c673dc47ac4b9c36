#pragma once
// Guide lines on graphs written by the test: a content folder of graph files, and a step kind that
// records its runs and ends when told (or at once).
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/addressables.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/services/texture.h"
#include "game/core/global.h"
#include "game/guide/guide_graph.h"
#include "game/guide/guide_manager.h"
#include "tests/game/ui/ui_test_support.h"

namespace Tolmek_HotFix::guide_test {

// Records "run <name> at <saved step>", "finish <name>", "keep <name>"; ends in Run when its
// field "auto" is true, else when the test calls End.
class RecordStep : public SubStep {
public:
    static inline std::vector<std::string> journal;
    static inline std::vector<RecordStep*> waiting;
    static inline std::function<std::string()> savedStep;
    bool autoEnd = false;
    void Init(const engine::GraphNode& node) override {
        SubStep::Init(node);
        autoEnd = node.Bool("auto");
    }
    void Run() override {
        SubStep::Run();
        journal.push_back("run " + name + (savedStep ? " at " + savedStep() : ""));
        if (autoEnd)
            End();
        else
            waiting.push_back(this);
    }
    void RunFinish() override {
        journal.push_back("finish " + name);
        SubStep::RunFinish();
    }

protected:
    void OnEnd() override { journal.push_back("keep " + name); }
};

// A line of guide nodes, each with a chain of RecordSteps named "<id>_<desc>": {"101", {"a", "b"}}.
struct NodeSpec {
    std::string id;
    std::vector<std::string> steps;
    bool autoEnd = true;
    int type = 0;
};

class GuideTest : public testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Logs stay on when the main screen shows (it applies this switch).
        Global::OpenLog = true;
        // Input reaches the frame (presses, releases) through the event system.
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::Input::ResetForTests();
        static const bool registered = RegisterSubStep<RecordStep>("RecordStep");
        (void)registered;
        RecordStep::journal.clear();
        RecordStep::waiting.clear();
        RecordStep::savedStep = nullptr;
        content = dir + "/content";
        std::filesystem::create_directories(content);
        engine::Addressables::Configure({"", content, dir + "/cache"});
    }
    void TearDown() override {
        RecordStep::savedStep = nullptr;
        engine::Addressables::Shutdown();
        UITest::TearDown();
    }
    void WriteGraph(const std::string& name, const std::string& json) {
        ASSERT_TRUE(engine::WriteFileBytes(content + "/" + name + ".graph.json", json));
    }
    static std::string Line(const std::vector<NodeSpec>& nodes) {
        std::string out = "{\"graph\":\"GuideGraph\",\"nodes\":[";
        bool first = true;
        auto add = [&](const std::string& node) {
            out += (first ? "" : ",") + node;
            first = false;
        };
        for (const NodeSpec& n : nodes) {
            std::string head = "{\"id\":\"n" + n.id + "\",\"kind\":\"GuideNodeBase\",\"fields\":{\"guideId\":\"" + n.id +
                               "\",\"guideType\":" + std::to_string(n.type) + "}";
            if (!n.steps.empty()) head += ",\"out\":{\"OutPut\":[\"n" + n.id + "_" + n.steps[0] + "\"]}";
            add(head + "}");
            for (size_t i = 0; i < n.steps.size(); ++i) {
                std::string s = "{\"id\":\"n" + n.id + "_" + n.steps[i] + "\",\"kind\":\"RecordStep\",\"fields\":{\"desc\":\"" +
                                n.steps[i] + "\",\"auto\":" + (n.autoEnd ? "true" : "false") + "}";
                if (i + 1 < n.steps.size()) s += ",\"out\":{\"OutPut\":[\"n" + n.id + "_" + n.steps[i + 1] + "\"]}";
                add(s + "}");
            }
        }
        return out + "]}";
    }
    static std::vector<std::string> Journal() { return RecordStep::journal; }
    // The analytics events of a name, with their properties.
    static std::vector<nlohmann::json> Reported(const std::string& name) {
        std::vector<nlohmann::json> out;
        for (auto& [event, props] : Reports())
            if (event == name) out.push_back(props);
        return out;
    }
    std::string content;
};

}  // namespace Tolmek_HotFix::guide_test
