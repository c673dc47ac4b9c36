// Navigation of 60 walkers: A* searches and one frame of follower steps, on the sample restaurant map
// (its layout file, built as the game builds it) and on a 200 × 200 grid with scattered blocks.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/engine.h"
#include "engine/nav/path_follower.h"
#include "engine/nav/path_service.h"
#include "game/configs/config_manager.h"
#include "game/configs/configs.h"
#include "engine/core/resets.h"
#include "game/restaurant/map_manager.h"
#include "game/restaurant/restaurant_map.h"
#include "shell/project_layers.h"

using namespace engine;
using namespace engine::nav;

namespace {

enum MapKind { kSampleMap = 0, kGrid200 = 1 };

struct World {
    Runtime rt;
    PathService* service = nullptr;
    std::vector<Vector3> targets;  // walkable points to walk between
    std::mt19937 rng{7};

    explicit World(MapKind kind) {
        Debug::SetStderr(false);
        engine::Resets::ResetAll();
        rt.CreateScene("Bench");
        if (kind == kSampleMap) BuildSample();
        else BuildGrid();
    }
    ~World() { engine::Resets::ResetAll(); }

    void BuildSample() {
        using namespace Tolmek_HotFix;
        Tolmek_Main::ProjectLayers::Register();
        Application::streamingAssetsPath = std::string(KITCHEN_SOURCE_DIR) + "/content";
        ConfigManager::SetTextLoader(ConfigManager::FileTextLoader(Application::streamingAssetsPath + "/Configs"));
        ConfigManager::LoadAllConfigs();
        Configs::Init();
        RestaurantMap::Install();
        GameObject* map = RestaurantMap::Build(nullptr);
        // Only the grid is measured: the map's own walkers go.
        if (Transform* c = map->transform()->Find("Characters")) Object::DestroyImmediate(c->gameObject());
        service = PathService::active();
        rt.Step(1.0f / 60);
        // Every point of the map's point groups and every seat entry.
        rt.ForEachObject(
            [&](GameObject* g) {
                Transform* parent = g->transform()->parent();
                bool point = parent && parent->gameObject()->GetComponent<MapPoints>() == nullptr &&
                             parent->parent() && parent->parent()->gameObject()->GetComponent<MapPoints>();
                if (point || g->name == "EntryPoint") targets.push_back(g->transform()->position());
            },
            false);
    }

    void BuildGrid() {
        GameObject* host = GameObject::Create("Path");
        host->SetActive(false);
        service = host->AddComponent<PathService>();
        service->scanOnAwake = false;
        service->width = service->depth = 200;
        service->nodeSize = 0.25f;
        host->SetActive(true);
        NavGrid& g = service->graph();
        // 400 blocks of 2..8 cells, like furniture and walls.
        std::uniform_int_distribution<int> pos(0, 199), len(2, 8);
        for (int b = 0; b < 400; ++b) {
            int x0 = pos(rng), y0 = pos(rng), w = len(rng), h = len(rng);
            for (int y = y0; y < y0 + h; ++y)
                for (int x = x0; x < x0 + w; ++x) g.SetWalkable(x, y, false);
        }
        while (targets.size() < 200) {
            int i = pos(rng) * 200 + pos(rng);
            if (g.Walkable(i)) targets.push_back(g.NodePosition(i));
        }
    }

    Vector3 RandomTarget() { return targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(rng)]; }
};

void BM_PathSearch(benchmark::State& state) {
    World w(static_cast<MapKind>(state.range(0)));
    std::vector<Vector3> path;
    int64_t expanded = 0, searches = 0;
    for (auto _ : state) {
        Vector3 a = w.RandomTarget(), b = w.RandomTarget();
        w.service->graph().FindPath(a, b, path);
        expanded += w.service->graph().lastExpanded();
        ++searches;
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["cells"] = w.service->graph().nodeCount();
    state.counters["expanded"] = static_cast<double>(expanded) / static_cast<double>(searches);
}
BENCHMARK(BM_PathSearch)->ArgName("map")->Arg(kSampleMap)->Arg(kGrid200)->Unit(benchmark::kMicrosecond);

// One frame of navigation for 60 walkers at 1.5 units per second: every follower steps, and those that
// arrived are sent to a new point (their next step searches the path).
void BM_SixtyWalkersFrame(benchmark::State& state) {
    World w(static_cast<MapKind>(state.range(0)));
    std::vector<PathFollower*> walkers;
    for (int i = 0; i < 60; ++i) {
        GameObject* g = GameObject::Create("walker");
        g->transform()->SetPosition(w.RandomTarget());
        g->AddComponent<PathSeeker>();
        auto* f = g->AddComponent<PathFollower>();
        f->SetEnabled(false);  // stepped by hand below, not by the frame loop
        f->speed = 1.5f;
        f->SetDestination(w.RandomTarget());
        walkers.push_back(f);
    }
    const float dt = 1.0f / 60;
    int64_t retargets = 0;
    for (auto _ : state) {
        for (PathFollower* f : walkers) {
            if (f->reachedDestination()) {
                f->SetDestination(w.RandomTarget());
                ++retargets;
            }
            f->Step(dt);
        }
    }
    state.counters["retargets/frame"] = static_cast<double>(retargets) / static_cast<double>(state.iterations());
    int searched = 0;
    for (PathFollower* f : walkers) searched += f->GetComponent<PathSeeker>()->pathsSearched;
    state.counters["searches"] = searched;
}
BENCHMARK(BM_SixtyWalkersFrame)->ArgName("map")->Arg(kSampleMap)->Arg(kGrid200)->Unit(benchmark::kMicrosecond);

}  // namespace
