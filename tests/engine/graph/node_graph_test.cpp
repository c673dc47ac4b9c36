// Node graphs: the file format's round trip, the checks a graph must pass when it loads (each error
// names the file and the node), chains along first connections, the text order, and a load through
// the asset system.
#include "engine/graph/node_graph.h"

#include <gtest/gtest.h>
#include "support/test_base.h"

#include "engine/assets/addressables.h"
#include "engine/engine.h"
#include "engine/services/texture.h"
#include "engine/services/temp_dir.h"
#include "engine/services/test_net.h"

using namespace engine;
using kitchen_test::StepUntil;
using kitchen_test::TempDir;

namespace {

class NodeGraphTest : public kitchen_test::Test {
protected:
    NodeGraphTest() {
        // A port lists its name, whether it is an output, the kind it accepts and whether it may
        // hold several connections. Head's "Next" therefore takes a single connection and wants a
        // Step at the other end; both limits have a case in the refusal table.
        NodeKinds::Register({"Head", "", {{"In", false}, {"Next", true, "Step", false}}});
        NodeKinds::Register({"Step", "", {{"Input", false}, {"Next", true}}});
        // LoudStep declares no ports and takes them from its base Step: kLine uses its "Next" and
        // "Input", and Head's "Next" accepts it as a Step.
        NodeKinds::Register({"LoudStep", "Step", {}});
        NodeKinds::Register({"Fork", "", {{"pre", false}, {"a", true}, {"b", true}}});
        // The flag forbids cycles: a Chain with a loop fails to parse, while a Talk with one
        // loads.
        NodeKinds::RegisterGraph({"Chain", true});
        NodeKinds::RegisterGraph({"Talk", false});
    }
    static std::shared_ptr<NodeGraph> Parse(const std::string& text, std::string& error) {
        return NodeGraph::Parse(text, "Line.graph.json", error);
    }
};

// The links run h1, s1, s2, h2. The link to s1 gives no port while the one to s2 spells out
// "s2.Input", so both forms are read, and s2 has no fields at all.
const char* kLine = R"({
 "graph": "Chain",
 "nodes": [
  {"id": "h1", "kind": "Head", "fields": {"guideId": "101", "type": 0}, "out": {"Next": ["s1"]}},
  {"id": "s1", "kind": "LoudStep", "fields": {"desc": "说话", "wait": 1.5}, "out": {"Next": ["s2.Input"]}},
  {"id": "s2", "kind": "Step", "out": {"Next": ["h2"]}},
  {"id": "h2", "kind": "Head", "fields": {"guideId": "99"}}
 ]
})";

TEST_F(NodeGraphTest, AGraphFileRoundTripsAndKeepsItsNodesFieldsAndConnections) {
    std::string error;
    auto g = Parse(kLine, error);
    ASSERT_TRUE(g) << error;
    EXPECT_EQ(g->kind, "Chain");
    ASSERT_EQ(g->nodes.size(), 4u);
    EXPECT_EQ(g->nodes[0].Text("guideId"), "101");
    // The fallback of -1 differs from the stored 0, so a field that was not found cannot pass for
    // one that was.
    EXPECT_EQ(g->nodes[0].Int("type", -1), 0);
    EXPECT_EQ(g->nodes[1].Text("desc"), "说话");
    EXPECT_EQ(g->nodes[3].Text("missing", "none"), "none");
    // A connection without a port name goes to the target's first input port.
    EXPECT_EQ(g->nodes[0].outputs.at("Next"), (std::vector<PortLink>{{1, "Input"}}));
    // The default port comes from the target's kind: h2 is a Head, whose first input is "In",
    // where a Step's is "Input".
    EXPECT_EQ(g->nodes[2].outputs.at("Next"), (std::vector<PortLink>{{3, "In"}}));

    auto again = Parse(g->ToJson(), error);
    ASSERT_TRUE(again) << error << "\n" << g->ToJson();
    EXPECT_TRUE(again->SameAs(*g));
    // Equal text after a second pass shows that writing is stable, so loading and saving an
    // unchanged graph gives the same text again.
    EXPECT_EQ(again->ToJson(), g->ToJson());
}

TEST_F(NodeGraphTest, AGraphThatBreaksTheFormatIsRefusedNamingFileAndNode) {
    struct Case {
        const char* what;
        std::string text;
        std::string error;
    };
    // Each text breaks one rule, so the expected message can be matched whole. A node without an
    // id is named by its index, 0. In the cycle a, b, c, a the error names c, whose connection
    // closes the loop. "y.Next" exists on y but is an output, so it is no valid target.
    const std::vector<Case> cases = {
        {"not json", "{", "Line.graph.json: not a JSON object"},
        {"unknown graph kind", R"({"graph":"Maze","nodes":[]})", "Line.graph.json: unknown graph kind \"Maze\""},
        {"unknown node kind", R"({"graph":"Chain","nodes":[{"id":"x","kind":"Teleport"}]})",
         "Line.graph.json: node \"x\": unknown node kind \"Teleport\""},
        {"a node without id", R"({"graph":"Chain","nodes":[{"kind":"Step"}]})", "Line.graph.json: node 0: needs a text \"id\""},
        {"an id twice", R"({"graph":"Chain","nodes":[{"id":"x","kind":"Step"},{"id":"x","kind":"Step"}]})",
         "Line.graph.json: node \"x\": the id is used twice"},
        {"a port to no node", R"({"graph":"Chain","nodes":[{"id":"x","kind":"Step","out":{"Next":["ghost"]}}]})",
         "Line.graph.json: node \"x\": port \"Next\" leads to no node (\"ghost\")"},
        {"a port to no input port",
         R"({"graph":"Chain","nodes":[{"id":"x","kind":"Step","out":{"Next":["y.Next"]}},{"id":"y","kind":"Step"}]})",
         "Line.graph.json: node \"x\": port \"Next\" leads to no input port of node \"y\" (\"y.Next\")"},
        {"an output the kind lacks", R"({"graph":"Chain","nodes":[{"id":"x","kind":"Step","out":{"Else":[]}}]})",
         "Line.graph.json: node \"x\": kind \"Step\" has no output port \"Else\""},
        {"a node the port does not take",
         R"({"graph":"Chain","nodes":[{"id":"h","kind":"Head","out":{"Next":["f"]}},{"id":"f","kind":"Fork"}]})",
         "Line.graph.json: node \"h\": port \"Next\" takes a \"Step\", not node \"f\" of kind \"Fork\""},
        {"two connections on a single port",
         R"({"graph":"Chain","nodes":[{"id":"h","kind":"Head","out":{"Next":["a","b"]}},{"id":"a","kind":"Step"},{"id":"b","kind":"Step"}]})",
         "Line.graph.json: node \"h\": port \"Next\" takes one connection"},
        {"a cycle where the kind forbids one",
         R"({"graph":"Chain","nodes":[{"id":"a","kind":"Step","out":{"Next":["b"]}},{"id":"b","kind":"Step","out":{"Next":["c"]}},{"id":"c","kind":"Step","out":{"Next":["a"]}}]})",
         "Line.graph.json: node \"c\": a connection to node \"a\" closes a cycle, which a \"Chain\" may not have"},
        {"a typo in a member", R"({"graph":"Chain","nodes":[{"id":"x","kind":"Step","feilds":{}}]})",
         "Line.graph.json: node \"x\": unknown member \"feilds\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.text, error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
    // A conversation may come back to a line it said before.
    std::string error;
    EXPECT_TRUE(Parse(R"({"graph":"Talk","nodes":[{"id":"a","kind":"Fork","out":{"a":["b"]}},{"id":"b","kind":"Fork","out":{"b":["a"]}}]})",
                      error))
        << error;
}

TEST_F(NodeGraphTest, AChainFollowsFirstConnectionsWhileTheNodesAreAccepted) {
    std::string error;
    // Talk is used because s1 and s2 lead to each other, which a Chain would refuse. s4 hangs
    // loose, so an unconnected node is no error.
    auto g = Parse(R"({"graph":"Talk","nodes":[
        {"id":"h","kind":"Head","out":{"Next":["s1"]}},
        {"id":"s1","kind":"Step","out":{"Next":["s2","s3"]}},
        {"id":"s2","kind":"Step","out":{"Next":["s1"]}},
        {"id":"s3","kind":"Step"},
        {"id":"s4","kind":"LoudStep"}]})",
                   error);
    ASSERT_TRUE(g) << error;
    auto steps = [](const GraphNode& n) { return NodeKinds::IsA(n.kind, "Step"); };
    // Only the first connection is followed, and a node is never taken twice.
    EXPECT_EQ(g->Chain(0, "Next", steps), (std::vector<int>{1, 2}));
    // s3 has no connection, and the start node is not part of its own chain, so the result is
    // empty.
    EXPECT_EQ(g->Chain(3, "Next", steps), std::vector<int>{});
    // A refused node ends the walk: s1 also leads to s3, but that second connection is not tried
    // once s2 is turned down.
    EXPECT_EQ(g->Chain(0, "Next", [](const GraphNode& n) { return n.id != "s2"; }), std::vector<int>{1});
    EXPECT_EQ(g->FirstLink(1, "Next"), 2);
    EXPECT_FALSE(g->FirstLink(3, "Next"));
    // The graph has five nodes, so index 9 is out of range and gives no link instead of failing.
    EXPECT_FALSE(g->FirstLink(9, "Next"));
    EXPECT_TRUE(NodeKinds::IsA("LoudStep", "Step"));
    EXPECT_FALSE(NodeKinds::IsA("Step", "LoudStep"));
}

TEST_F(NodeGraphTest, TextOrderPutsPrefixesFirstAndKeepsEqualKeysInPlace) {
    // Keys compare as text, so "125" comes before "99", and "1" before "101" as its prefix. The
    // two "101" entries, numbered 1 and 3, must stay in that order; the numbers make this visible.
    std::vector<std::pair<std::string, int>> items = {{"99", 0}, {"101", 1}, {"102", 2}, {"101", 3}, {"1", 4}, {"125", 5}};
    StableSortByText(items, [](const auto& p) { return p.first; });
    std::vector<int> order;
    for (auto& p : items) order.push_back(p.second);
    EXPECT_EQ(order, (std::vector<int>{4, 1, 3, 2, 5, 0}));
}

TEST_F(NodeGraphTest, GraphsLoadThroughTheAssetSystemAndABadFileFailsTheLoad) {
    Runtime rt;
    TempDir content, cache;
    WriteFileBytes(content / "Line.graph.json", kLine);
    WriteFileBytes(content / "Broken.graph.json", R"({"graph":"Chain","nodes":[{"id":"x","kind":"Nope"}]})");
    AssetSystem assets(ContentSettings{"", content.path(), cache.path()});
    auto init = assets.Initialize();
    ASSERT_TRUE(StepUntil(rt, [&] { return init->isDone(); }));
    // Both loads are requested before the runtime steps again, so the broken file has to fail
    // without taking the good one down with it.
    auto good = assets.LoadAssetAsync<NodeGraph>("Line");
    auto bad = assets.LoadAssetAsync<NodeGraph>("Broken");
    ASSERT_TRUE(StepUntil(rt, [&] { return good->isDone() && bad->isDone(); }));
    ASSERT_EQ(good->status(), AsyncStatus::Succeeded) << good->error();
    EXPECT_EQ(good->Result<NodeGraph>()->nodes.size(), 4u);
    EXPECT_EQ(good->Result<NodeGraph>()->name, "Line");
    EXPECT_EQ(bad->status(), AsyncStatus::Failed);
    EXPECT_NE(bad->error().find("Broken.graph.json: node \"x\": unknown node kind \"Nope\""), std::string::npos) << bad->error();
}

}  // namespace
