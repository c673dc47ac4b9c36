// The fruit slots of the elf tree and the house slots where elves make spirit stones.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/events/event_manager.h"
#include "game/extensions/enumerable_extensions.h"
#include "game/floor2/floor2_data.h"
#include "game/managers/simulation_timer.h"

namespace Tolmek_HotFix {

namespace {
int64_t Now() { return SimulationTimer::RealTimeStamp(); }
constexpr int64_t kMinuteMs = 60'000;
}  // namespace

// ---- fruit slots ----

void ElfFruitSlotData::Init() {
    if (!elfId.empty()) cfg = Configs::Get_Elf(elfId);
    UnlockLevel = 0;
    // The slot opens at the level of the first tree row whose fruitNum equals its index: if row
    // "3" is the first with fruitNum 2, slot 2 opens at level 3. Without a match, or with a key
    // that is no number, it stays 0 and the level does not hold the slot back.
    for (const auto& [key, row] : Configs::instance().ElfTree())
        if (row.fruitNum == index) {
            try {
                UnlockLevel = std::stoi(key);
            } catch (const std::exception&) {
                UnlockLevel = 0;
            }
            break;
        }
}

bool ElfFruitSlotData::IsUnlock() const { return Floor2Data::Current().elfTree.level.Get() >= UnlockLevel; }

// A stamp of 0 means nothing is growing. Speed-ups count as extra time passed: ripe at 100000 with
// 60000 of speed-up is reached at clock 40000.
bool ElfFruitSlotData::IsRipe() const { return willRipeAt != 0 && Now() + speedUpTime >= willRipeAt; }

void ElfFruitSlotData::PlantingELF(int32_t elfType) {
    Floor2Data& data = Floor2Data::Current();
    std::string key;
    // The list grows at harvest, not at planting, so each fruit planted before the first harvest
    // is the fixed first elf.
    if (data.elves.empty()) {
        key = Elf::kFirstElf;
    } else {
        NorraModules::OrderedMap<std::string, int32_t> weights;
        for (const auto& [k, row] : Configs::instance().Elf())
            if (row.type == elfType) weights[k] = row.weight;
        key = IEnumerableExtensions::mWeightRandom(weights, std::string());
    }
    cfg = Configs::Get_Elf(key);
    elfId = key;
    startAt = Now();
    willRipeAt = startAt + static_cast<int64_t>(cfg ? cfg->fruitTime : 0) * 1000;
    speedUpTime = 0;
    engine::Debug::Log("种下精灵果实 " + elfId + " 果实位" + std::to_string(index));
    data.Save();
}

void ElfFruitSlotData::SpeedUp(int32_t minutes) {
    speedUpTime += static_cast<int64_t>(minutes) * kMinuteMs;
    Floor2Data::Current().Save();
}

void ElfFruitSlotData::RipeNow() {
    willRipeAt = Now();
    speedUpTime = 0;
    Floor2Data::Current().Save();
}

Elf* ElfFruitSlotData::PickUp() {
    Floor2Data& data = Floor2Data::Current();
    std::unique_ptr<Elf> made = Elf::Create(elfId);
    elf = made.get();
    // The record now owns the elf. Moving the pointer does not move the object, so the raw pointer
    // kept in this slot stays valid.
    data.elves.push_back(std::move(made));
    adTime = 0;
    speedUpTime = 0;
    elfId.clear();
    willRipeAt = 0;
    // Null when no unlocked slot is free; the elf then stays in the record's list without a home.
    ElfHouseSlotData* home = data.elfHouse.FindAnEmptySlotAndLiveIn(elf);
    engine::Debug::Log("采摘精灵 " + elf->id + (home ? " 入住精灵屋" + std::to_string(home->index) : std::string(" 无空房")));
    Floor2Data::showHarvest(this);
    Floor2Data::refreshElfHouseRed();
    Floor2Data::refreshTreeRed();
    data.Save();
    return elf;
}

// ---- the house ----

void ElfHouseData::Init() {
    bool made = false;
    if (elfHouseSlots.empty()) {
        for (int32_t i = 1; i <= kSlots; ++i) {
            auto s = std::make_unique<ElfHouseSlotData>();
            // House slots count from 1, which Unlocked relies on: an elfNum of 2 opens slots 1 and
            // 2.
            s->index = i;
            elfHouseSlots.push_back(std::move(s));
        }
        made = true;
    }
    for (auto& s : elfHouseSlots) s->Init();
    if (made) Floor2Data::Current().Save();
}

ElfHouseSlotData* ElfHouseData::FindAnEmptySlotAndLiveIn(Elf* e) {
    for (auto& s : elfHouseSlots)
        if (s->Unlocked() && !s->elf) {
            s->LiveIn(e);
            return s.get();
        }
    return nullptr;
}

bool ElfHouseData::HasFull() const {
    // Locked slots do not count as room, so a house with no unlocked slot is full as well.
    return std::none_of(elfHouseSlots.begin(), elfHouseSlots.end(),
                        [](const std::unique_ptr<ElfHouseSlotData>& s) { return s->Unlocked() && s->elfGuid.empty(); });
}

// ---- house slots ----

bool ElfHouseSlotData::Unlocked() const {
    const Configs::ElfTreeItem* row = Floor2Data::Current().elfTree.cfg;
    return row && row->elfNum >= index;
}

void ElfHouseSlotData::Init() {
    if (!elfGuid.empty()) {
        // Only the guid is needed to restore the link: the pointers between slot and elf are set
        // again from it, in both directions.
        elf = Floor2Data::Current().FindElf(elfGuid);
        if (elf) elf->elfHouseSlotData = this;
    }
    // A stone in progress when the game closed gets its check too, or a basket would never hear of it.
    if (elf && willFinishAt != 0) CheckLingShiFinished();
}

int64_t ElfHouseSlotData::BornMs() const {
    const Configs::ElfStoneItem* stone = elf ? elf->elfStoneCfg : nullptr;
    return static_cast<int64_t>(stone ? stone->bornTime : 0) * 1000;
}

void ElfHouseSlotData::LiveIn(Elf* e) {
    // Set before production starts, because BornMs reads the stone's time through this pointer.
    elf = e;
    e->elfHouseSlotData = this;
    e->isKanJia = true;
    elfGuid = e->elfGuid;
    e->elfSkillData.Refresh();
    StartProduceLingShi();
    EventManager::Dispatch(EventElfLiveIn(this, e));
    Floor2Data::Current().Save();
}

void ElfHouseSlotData::StartProduceLingShi() {
    startAt = Now();
    adTime = 0;
    // speedUpTime is not cleared here. PickUpLingShi and MoveOut do that, and without them
    // leftover minutes would count towards the new stone.
    willFinishAt = startAt + BornMs();
    CheckLingShiFinished();
    Floor2Data::Current().Save();
}

void ElfHouseSlotData::CheckLingShiFinished() {
    // Dropping the earlier check first leaves the slot with one at most.
    check_.Clear();
    if (!engine::Runtime::TryCurrent()) return;
    check_.DoDelayCall(kCheckSeconds, [this] {
        if (!HasFinished()) return false;
        EventManager::Dispatch(EventLingShiFinished(this));
        return true;
    });
}

bool ElfHouseSlotData::SimulateOfflimeProfit(int64_t endStamp) {
    if (!elf) return false;
    if (endStamp < willFinishAt) return false;
    // The next stone starts where the last one ended, not now, so no time is lost between them.
    // With 60 seconds a stone, a finish at 100000 and an end at 230000, the calls give three
    // stones (100000, 160000, 220000) and then false at 280000.
    startAt = willFinishAt;
    adTime = 0;
    willFinishAt = startAt + BornMs();
    return true;
}

bool ElfHouseSlotData::HasFinished() const { return willFinishAt != 0 && Now() + speedUpTime >= willFinishAt; }

void ElfHouseSlotData::SpeedUp(int32_t minutes) {
    const bool wasFinished = HasFinished();
    speedUpTime += static_cast<int64_t>(minutes) * kMinuteMs;
    // Announced only when this speed-up finishes the stone, so further minutes on a finished one
    // stay silent.
    if (!wasFinished && HasFinished()) {
        // Cleared before the event, since a handler may start the next stone and with it a new
        // check, which a later clear would remove.
        check_.Clear();
        EventManager::Dispatch(EventLingShiFinished(this));
    }
    Floor2Data::Current().Save();
}

void ElfHouseSlotData::RipeNow() {
    // HasFinished accepts equality, so a stamp of now is finished at once, even with the speed-up
    // set to 0.
    willFinishAt = Now();
    speedUpTime = 0;
    check_.Clear();  // announced here; the check would announce it once more
    EventManager::Dispatch(EventLingShiFinished(this));
    Floor2Data::Current().Save();
}

void ElfHouseSlotData::PickUpLingShi() {
    speedUpTime = 0;
    startAt = 0;
    // With 0 the slot counts as not finished, and it makes nothing until StartProduceLingShi is
    // called.
    willFinishAt = 0;
    adTime = 0;
    check_.Clear();
    Floor2Data::Current().Save();
}

void ElfHouseSlotData::MoveOut() {
    // Kept in a local because the member is nulled halfway, while the skill refresh and the event
    // still need the elf.
    Elf* e = elf;
    if (!e) return;
    e->Release();
    speedUpTime = 0;
    e->elfHouseSlotData = nullptr;
    e->isKanJia = false;
    elfGuid.clear();
    elf = nullptr;
    // Runs after the slot link and the flag are undone, as LiveIn refreshes after setting them, so
    // the skills are worked out from the new state.
    e->elfSkillData.Refresh();
    startAt = 0;
    willFinishAt = 0;
    adTime = 0;
    check_.Clear();
    EventManager::Dispatch(EventElfMoveOut(this, e));
    Floor2Data::Current().Save();
}

}  // namespace Tolmek_HotFix
