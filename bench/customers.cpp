// One frame of the restaurant's customers on the sample map: every hall table taken by a group of four
// waiting for its dishes (their routines poll, their speech runs) and a full queue of groups waiting
// for a table (the queue seats taken, the rest standing), with their followers and animations. The
// map's other walkers are removed, so the frame holds the customers' work only.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/resets.h"
#include "engine/engine.h"
#include "game/configs/config_manager.h"
#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/restaurant/customer_group_controller.h"
#include "game/restaurant/customer_group_manager.h"
#include "game/restaurant/map_manager.h"
#include "game/restaurant/recipe_manager.h"
#include "game/restaurant/rest_area_manager.h"
#include "game/restaurant/restaurant_map.h"
#include "game/restaurant/table.h"
#include "game/restaurant/table_manager.h"
#include "shell/project_layers.h"

using namespace engine;
using namespace Tolmek_HotFix;

namespace {

constexpr float kFrame = 1.0f / 60;

struct Hall {
    Runtime rt;
    std::vector<CustomerGroupController*> seated, queued;

    Hall() {
        Debug::SetStderr(false);
        Resets::ResetAll();
        rt.CreateScene("Bench");
        Tolmek_Main::ProjectLayers::Register();
        Application::streamingAssetsPath = std::string(KITCHEN_SOURCE_DIR) + "/content";
        ConfigManager::SetTextLoader(ConfigManager::FileTextLoader(Application::streamingAssetsPath + "/Configs"));
        ConfigManager::LoadAllConfigs();
        Configs::Init();
        CloudPlayerData fresh;
        PlayerData::SetNewLocalData(fresh);
        RestaurantMap::Install();
        GameObject* map = RestaurantMap::Build(nullptr);
        if (Transform* c = map->transform()->Find("Characters")) Object::DestroyImmediate(c->gameObject());
        MapManager::instance()->LoadShop(nullptr);
        for (const char* id : {"R001", "R101", "R201", "R301", "R401", "R501"})
            if (RecipeItemData* r = RecipeManager::instance()->GetRecipeItemData(id)) r->isUnlock = true;
        Step(1);
        CustomerGroupManager* m = CustomerGroupManager::instance();
        for (auto& t : TableManager::instance->tables) {
            t->Unlock = true;
            seated.push_back(m->CreateGroup(Configs::Get_CustomerGroup("G401")));
            Step(30);  // each group takes the first free table, in table order
        }
        StepUntil([&] {
            for (auto* g : seated)
                if (g->status != eGroupStatus::WaitOrdering) return false;
            return true;
        });
        for (auto* g : seated) g->table->HideCustomerOrder();
        StepUntil([&] {
            for (auto* g : seated)
                if (g->status != eGroupStatus::WaitDishes) return false;
            return true;
        });
        // The queue: its seats all taken, three more standing.
        while (!RestAreaManager::instance->hasFull()) {
            queued.push_back(m->CreateGroup(Configs::Get_CustomerGroup("G402")));
            Step(30);
        }
        queued.push_back(m->CreateGroup(Configs::Get_CustomerGroup("G403")));
        StepUntil([&] {
            for (auto* g : queued)
                if (g->status != eGroupStatus::Queued) return false;
            return true;
        });
        // Patience is paused, so the queue stays full for the measurement.
        for (auto* g : queued) {
            g->StopCoroutine(g->angryCo);
            g->angryCo.reset();
        }
    }
    ~Hall() { Resets::ResetAll(); }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) rt.Step(kFrame);
    }
    template <typename F>
    void StepUntil(F done) {
        for (int i = 0; i < 60 * 120 && !done(); ++i) rt.Step(kFrame);
    }
    int Customers() const {
        int n = 0;
        for (auto* list : {&seated, &queued})
            for (auto* g : *list) n += static_cast<int>(g->customerControllers.size());
        return n;
    }
};

void BM_FullHallFrame(benchmark::State& state) {
    Hall hall;
    for (auto _ : state) hall.rt.Step(kFrame);
    state.counters["seated"] = static_cast<double>(hall.seated.size());
    state.counters["queued"] = static_cast<double>(hall.queued.size());
    state.counters["customers"] = hall.Customers();
    int waiting = 0;
    for (auto* g : hall.seated) waiting += g->status == eGroupStatus::WaitDishes;
    for (auto* g : hall.queued) waiting += g->status == eGroupStatus::Queued;
    state.counters["still_waiting"] = waiting;  // every group is where the setup left it
}
BENCHMARK(BM_FullHallFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
