#pragma once
// The elf world's saved record: the elf tree, every owned elf with its spirit stone and restaurant
// skill, the eight house slots where elves make stones, the five fruit slots of the tree, the codex,
// the elf-order and elf-shop state, the kinds ever obtained and the stones waiting in the basket.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "engine/core/object.h"
#include "game/configs/configs.h"
#include "game/core/delay_calls.h"
#include "game/data/protected.h"
#include "game/data/proto_data_base.h"
#include "game/floor2/floor2_data.pb.h"

namespace Tolmek_HotFix {

class Elf;
class ElfController;
class ElfHouseSlotData;

// What one elf's skill lends the restaurant, in percent points (0 when the skill is of another kind).
class ElfSkillData {
public:
    const Configs::ElfSkillItem* cfg = nullptr;

    int32_t CookSpeed(int32_t menuType) const;
    int32_t GetPrice(int32_t menuType) const;
    int32_t EmployeeSpeedUp() const;
    int32_t ConstomerSpeedUp() const;
    int32_t ConstomerEatSpeedUp() const;
    void SetData(const Configs::ElfSkillItem* row) { cfg = row; }
    // Tells the walkers to read their speed again when the skill is a walking one.
    void Refresh() const;

private:
    int32_t Type() const { return cfg ? cfg->type : 0; }
    int32_t Num() const { return cfg ? cfg->num : 0; }
};

class ElfTreeData {
public:
    static constexpr int32_t kDefaultMaxLevel = 10;
    ProtectedInt level{1};
    int32_t MaxLevel = 1;
    const Configs::ElfTreeItem* cfg = nullptr;

    void Init();
    void RefreshConfig();
    // One level up to the last row's; re-shows the basket button and opens the order slots.
    void LevelUp();
};

class Elf {
public:
    static constexpr const char* kFirstElf = "elf001_1";
    static constexpr const char* kFirstStone = "18013";
    static constexpr const char* kFirstSkill = "1401";

    std::string id;
    std::string elfGuid;
    bool IsColorful = false;
    bool IsStrong = false;
    bool IsShiny = false;
    std::string StoneId;
    std::string SkillId;
    int64_t birthTime = 0;
    std::string RebuildStoneId;
    std::string RebuildSkillId;
    bool HasRead = false;

    ElfSkillData elfSkillData;
    bool isKanJia = false;
    ElfHouseSlotData* elfHouseSlotData = nullptr;
    const Configs::ElfItem* cfg = nullptr;
    const Configs::ElfStoneItem* elfStoneCfg = nullptr;
    const Configs::ElfSkillItem* elfSkillCfg = nullptr;
    engine::Ref<ElfController> controller;

    // A new elf of that row; the caller adds it to the record's list.
    static std::unique_ptr<Elf> Create(const std::string& rowKey);
    static std::string NewGuid();
    void Init();
    std::string RandomStoneId() const;
    std::string RandomSkillId() const;
    void RandomStone();
    void ApplyRebuildStone();
    void ClearRebuildStone();
    void RandomSkill();
    // Takes the pending skill; a walking skill that came or went tells the walkers.
    void ApplyRebuildSkill();
    void ClearRebuildSkill();
    static bool HasUnread();
    void Read();
    // The walking body on the second floor.
    void Load();
    void Release();

    pb::Elf ToProto() const;
    static std::unique_ptr<Elf> FromProto(const pb::Elf& m);

private:
    bool loading_ = false;
};

class ElfFruitSlotData {
public:
    int32_t index = 1;
    std::string elfId;
    int64_t willRipeAt = 0;
    int64_t startAt = 0;
    int32_t adTime = 0;
    int64_t speedUpTime = 0;  // ms; 64 bits, so long speed-ups cannot wrap

    Elf* elf = nullptr;
    const Configs::ElfItem* cfg = nullptr;
    int32_t UnlockLevel = 0;

    void Init();
    bool IsUnlock() const;
    bool IsRipe() const;
    bool isRipe() const { return IsRipe(); }
    void PlantingELF(int32_t elfType);
    void SpeedUp(int32_t minutes);
    void RipeNow();
    Elf* PickUp();
};

class ElfHouseSlotData {
public:
    static constexpr float kCheckSeconds = 0.5f;
    int32_t index = 1;
    std::string elfGuid;
    int64_t startAt = 0;
    int64_t willFinishAt = 0;
    int32_t adTime = 0;
    int64_t speedUpTime = 0;

    Elf* elf = nullptr;

    bool Unlocked() const;
    // Links the resident; a stone in progress gets its finish check.
    void Init();
    void LiveIn(Elf* e);
    void RefreshDate() {}
    void StartProduceLingShi();
    void CheckLingShiFinished();
    bool SimulateOfflimeProfit(int64_t endStamp);
    bool HasFinished() const;
    void SpeedUp(int32_t minutes);
    void RipeNow();
    void PickUpLingShi();
    void MoveOut();
    bool Checking() const { return check_.IsPending(); }

private:
    int64_t BornMs() const;
    Tools::SecondsLoopCall check_;
};

class ElfHouseData {
public:
    static constexpr int32_t kSlots = 8;
    std::vector<std::unique_ptr<ElfHouseSlotData>> elfHouseSlots;

    void Init();
    ElfHouseSlotData* FindAnEmptySlotAndLiveIn(Elf* e);
    bool HasFull() const;
};

class ElfTuJianData {
public:
    std::string speciesId;
    bool hasFetched = false;
    const Configs::ElfCodexItem* cfg = nullptr;
    void Init();
    bool Fullfilled() const;
};

struct ElfOrderItemData {
    std::string orderID;
    ProtectedInt time;
    const Configs::ElfOrderItem* cfg() const;
};
struct ElfOrderSlotData {
    int32_t index = 0;
    ProtectedDouble finishTime;
    bool isUnlock = false;
    std::string orderId;
};
struct ElfOrderShopItemData {
    std::string id;
    int32_t buyTime = 0;
};

class ElfOrderData {
public:
    ProtectedInt adTime;
    std::vector<ElfOrderItemData> elfOrderItemDatas;
    std::vector<ElfOrderSlotData> elfOrderSlot;
    ProtectedInt mainShopBuyTime;
    std::vector<ElfOrderShopItemData> ganLuDatas;
    std::vector<ElfOrderShopItemData> goodsDatas;
    ProtectedInt refreshTime;
    ProtectedDouble ganLuFinishTime;
    ProtectedDouble goodsFinishTime;

    // The first fill of a new record.
    void Init();
};

class Floor2Data : public ProtoDataBase {
public:
    using Message = pb::Floor2Data;
    static constexpr int32_t kFruitSlots = 5;
    static constexpr const char* kGuideDone = "1024";

    // What the record hands to owners that are built elsewhere.
    static engine::Hook<void()> showBasketButton;                 // ButtonBasketAdapter.ShowButton
    static engine::Hook<void()> refreshBasketButton;              // ButtonBasketAdapter.Refresh
    static engine::Hook<void(int32_t treeLevel)> unlockOrderSlot;  // ElfOrderManager.UnlockOrderSlot
    static engine::Hook<void()> refreshShopGoods;                 // ElfOrderManager.RefreshShopGoods
    static engine::Hook<void(int32_t slot)> refreshElfOrder;      // ElfOrderManager.RefreshElfOrder
    static engine::Hook<void(ElfFruitSlotData*)> showHarvest;     // ElfFriutHarvestUI
    static engine::Hook<void()> refreshElfHouseRed;               // MainUI.RefreshElfHouseRed
    static engine::Hook<void()> growTree;                         // ElfTree.GrowUp
    static engine::Hook<void()> refreshTreeRed;                   // ElfTreeBrand.RefreshRedPoint
    // The floor-2 tutorial: whether it is there to run (false until it is built), and its start.
    static engine::Hook<bool()> guideAvailable;                   // Floor2GuideManager
    static engine::Hook<void()> tryGuide;                         // Floor2GuideManager.TryGuide
    static engine::Hook<bool()> guideStarted;                     // Floor2GuideManager.isStart

    ElfTreeData elfTree;
    std::vector<std::unique_ptr<Elf>> elves;
    ElfHouseData elfHouse;
    std::vector<ElfTuJianData> elvesTuJian;
    std::vector<std::unique_ptr<ElfFruitSlotData>> elfFruitSlotDatas;
    ElfOrderData elfOrderData;
    std::vector<std::string> unlockedElves;
    std::string guideStep = "0";
    std::vector<std::string> stonesInBasket;

    // The live record of the save.
    static Floor2Data& Current();
    // Adopts the saved text: empty gives a new record; an unreadable one is kept aside under its side
    // key and logged before a new record takes its place, so the elves it held can be recovered.
    static void DeSerialize(const std::string& text);
    static std::string Serialize();

    void Init() override;
    void TryDispatchDefault();
    bool HasCanFetchTuJian() const;
    void LevelUp();
    void GoodBye(Elf* e);
    void AddUnlocked(const std::string& rowKey);
    Elf* FindElf(const std::string& guid) const;

    Message ToProto() const;
    static std::unique_ptr<Floor2Data> FromProto(const Message& m);

private:
    bool inited_ = false;
};

}  // namespace Tolmek_HotFix
