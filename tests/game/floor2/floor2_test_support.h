#pragma once
// The sample tables, a screen manager, an empty save and the real clock standing at a fixed stamp
// that moves only with the manual frames (or a jump for time away).
#include <deque>
#include <string>
#include <vector>

#include "game/events/event_manager.h"
#include "game/extensions/game_random.h"
#include "game/floor2/basket_manager.h"
#include "game/floor2/floor2_data.h"
#include "game/floor2/floor2_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "tests/game/staff/staff_test_support.h"

namespace Tolmek_HotFix::testing {

class Floor2Test : public StaffTest {
protected:
    static constexpr int64_t kNow = 1'780'279'200'000;  // 2026-06-01 10:00 in UTC+8

    void SetUp() override {
        StaffTest::SetUp();
        engine::Application::streamingAssetsPath = std::string(KITCHEN_SOURCE_DIR) + "/content";  // the floor's layout
        SimulationTimer::NowTimeStamp = kNow;
        SimulationTimer::startTime = SimulationTimer::EngineNow();
        ItemManager::DeSerializeCloudData("");
        Floor2Data::DeSerialize("");
        // Past the floor's tutorial, whose guided behaviour the cases ask for by its step.
        Data().guideStep = Floor2Data::kGuideDone;
        finished.Listen<EventLingShiFinished>([this](EventLingShiFinished& e) { finishedSlots.push_back(e.elfHouseSlotData); });
    }
    static Floor2Data& Data() { return Floor2Data::Current(); }
    static int64_t Now() { return SimulationTimer::RealTimeStamp(); }
    // Time away: the real clock jumps without frames.
    static void Away(int64_t ms) { SimulationTimer::NowTimeStamp += ms; }
    void Seconds(double s) { Frames(static_cast<int>(s * 10 + 0.5), 0.1f); }
    // Scripted answers of the shared random source, in order; then the lowest value.
    void Script(std::vector<int32_t> answers) {
        auto queue = std::make_shared<std::deque<int32_t>>(answers.begin(), answers.end());
        GameRandom::scriptedInt = [queue](int32_t lo, int32_t hi) {
            if (queue->empty()) return lo;
            int32_t v = queue->front();
            queue->pop_front();
            return std::clamp(v, lo, hi - 1);
        };
    }
    // A house elf with the given skill in the first free house slot (the tree grown as far as needed).
    Elf* HouseElf(const std::string& skill, const std::string& row = "elf001_1") {
        Data().elves.push_back(Elf::Create(row));
        Elf* e = Data().elves.back().get();
        e->SkillId = skill;
        e->Init();
        while (!Data().elfHouse.FindAnEmptySlotAndLiveIn(e) && Data().elfTree.level.Get() < Data().elfTree.MaxLevel)
            Data().elfTree.LevelUp();
        return e;
    }
    static ElfHouseSlotData& Slot(int i) { return *Data().elfHouse.elfHouseSlots.at(static_cast<size_t>(i)); }
    static int64_t BornMs(const Elf& e) { return static_cast<int64_t>(e.elfStoneCfg->bornTime) * 1000; }
    // A save of the record as it is now, read back as at a new start.
    void Restart() {
        std::string text = Floor2Data::Serialize();
        Floor2Data::DeSerialize(text);
    }

    EventSubscriptions finished;
    std::vector<ElfHouseSlotData*> finishedSlots;
};

}  // namespace Tolmek_HotFix::testing
