#pragma once
// The holdings counters (an icon, a number and a plus button) and the price label of upgrade and
// unlock screens. A counter reads its amount when it is created, rolls the number over 0.5 s on the
// item's refresh event, ends the matching flights on its icon and sends its plus button to the place
// where more can be had.
//
//   auto* gold = bar.Add<GoldItem>();   // fields Add, num, icon set by the template
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/core/main_mono_base.h"
#include "game/events/event_manager.h"
#include "game/managers/item_sources.h"

namespace Tolmek_HotFix {

class ButtonExt;
class GameItemBase;
class TextExt;

// What every counter shares; a class names its item, its number form and its plus action.
class CounterItem : public MainMonoBase {
public:
    engine::Ref<ButtonExt> Add;
    engine::Ref<TextExt> num;
    engine::Ref<engine::RectTransform> icon;  // where flights end
    engine::Tween tweener;                // the roll-up in progress

    // The amount the counter last showed (-1 until it is created).
    virtual int64_t& shown() = 0;
    // The record's amount now (0 without a record).
    int64_t Amount() const;
    // The plus button's action.
    virtual void OnAddClicked();
    // The item the counter shows.
    virtual std::string ItemId() const = 0;

protected:
    void OnCreate() override;
    void AddListners() override;
    void RemoveListners() override { events.Clear(); }
    void OnTeardown() override;

    // Rolls from the amount last shown to the amount now; the running roll-up stops where it stands.
    void Refresh();
    // The amount in the counter's number form (thousands form with one decimal, floored).
    virtual std::string Format(int64_t value) const;
    // The feature the plus button jumps to; "" for none.
    virtual std::string JumpSystem() const { return "26"; }
    virtual void Subscribe() = 0;
    // The end point of flights.
    engine::Vector3 IconPosition() const;
    void Show(int64_t value);

    EventSubscriptions events;
};

class GoldItem : public CounterItem {
public:
    int64_t preGold = -1;
    int64_t& shown() override { return preGold; }
    std::string ItemId() const override { return "1001"; }

protected:
    void Subscribe() override;
    void OnRefresh(EventRefreshGold&) { Refresh(); }
    void OnFly(EventFlyingMoney& e);
    void OnSceneFly(EventSceneFlyingMoney& e);
};

class HeartItem : public CounterItem {
public:
    int64_t preHeartCount = -1;
    int64_t& shown() override { return preHeartCount; }
    std::string ItemId() const override { return "3001"; }

protected:
    std::string JumpSystem() const override { return "10"; }
    void Subscribe() override;
    void OnRefresh(EventRefreshHeart&) { Refresh(); }
    void OnFly(EventFlyingPurpleHeart& e);
};

class MaxHeartItem : public CounterItem {
public:
    int64_t preHeartCount = -1;
    int64_t& shown() override { return preHeartCount; }
    std::string ItemId() const override { return "3002"; }

protected:
    std::string JumpSystem() const override { return "10"; }
    void Subscribe() override { events.Listen(this, &MaxHeartItem::OnRefresh); }
    void OnRefresh(EventRefreshMaxHeart&) { Refresh(); }
};

class LingQiGameItem : public CounterItem {
public:
    int64_t preGold = -1;
    int64_t& shown() override { return preGold; }
    std::string ItemId() const override { return "18001"; }

protected:
    void Subscribe() override { events.Listen(this, &LingQiGameItem::OnRefresh); }
    void OnRefresh(EventLingQiChanged&) { Refresh(); }
};

// Its plus button opens the item information popup of "1005".
class SpiremeItem : public CounterItem {
public:
    int64_t preCount = -1;
    int64_t& shown() override { return preCount; }
    std::string ItemId() const override { return "1005"; }
    void OnAddClicked() override;

protected:
    std::string Format(int64_t value) const override;
    void Subscribe() override { events.Listen(this, &SpiremeItem::OnRefresh); }
    void OnRefresh(EventRefreshSpireme&) { Refresh(); }
};

class EmployeeUpgradeItem : public CounterItem {
public:
    int64_t preCount = -1;
    int64_t& shown() override { return preCount; }
    std::string ItemId() const override { return "5001"; }

protected:
    std::string JumpSystem() const override { return "11"; }
    void Subscribe() override { events.Listen(this, &EmployeeUpgradeItem::OnRefresh); }
    void OnRefresh(EventRefreshEmployeeUpgrade&) { Refresh(); }
};

class EmployeeAdvancedItem : public CounterItem {
public:
    int64_t preCount = -1;
    int64_t& shown() override { return preCount; }
    std::string ItemId() const override { return "5002"; }

protected:
    std::string JumpSystem() const override { return "11"; }
    void Subscribe() override { events.Listen(this, &EmployeeAdvancedItem::OnRefresh); }
    void OnRefresh(EventRefreshEmployeeAdvanced&) { Refresh(); }
};

// A counter of any item without an event of its own: it follows EventGameItemChange for its id only
// (an id with a dedicated event is never refreshed after its creation).
class CommonGameItem : public CounterItem {
public:
    std::string itemId;
    int64_t preAmount = -1;
    int64_t& shown() override { return preAmount; }
    std::string ItemId() const override { return itemId; }

protected:
    void Subscribe() override { events.Listen(this, &CommonGameItem::OnChange); }
    void OnChange(EventGameItemChange& e);
};

class RebuildFruitItem : public CommonGameItem {
public:
    RebuildFruitItem() { itemId = "18010"; }
};

class RebuildSkillItem : public CommonGameItem {
public:
    RebuildSkillItem() { itemId = "18011"; }
};

// The diamond counter: a plain integer, roll-ups that overlap instead of stopping each other, and a
// plus mark shown while the shop's diamond page is open.
class DiamondItem : public MainMonoBase {
public:
    engine::Ref<ButtonExt> btn_add;
    engine::Ref<TextExt> txt_num;
    engine::Ref<engine::RectTransform> img_icon;
    engine::Ref<engine::GameObject> Img_Add;
    int64_t preGold = -1;

protected:
    void AddListners() override;
    void RemoveListners() override { events.Clear(); }
    void OnTeardown() override;

private:
    void OnRefresh(EventRefreshDiamond&);
    void OnFly(EventFlyingDiamond& e);
    void OnStoreLevel(EventStoreLevelChanged&) { RefreshAdd(); }
    void RefreshAdd();
    void OnAddClicked();
    static int64_t Amount();

    EventSubscriptions events;
};

// A price: its icon and amount, whether the player can pay it, and the payment.
class ConsumeItem : public MainMonoBase {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<ButtonExt> ButtonClick;  // optional; its click does nothing
    engine::Ref<TextExt> count;
    std::string id;
    std::shared_ptr<GameItemBase> item;

    // Shows the price; "免费" for nothing.
    void SetData(std::shared_ptr<GameItemBase> value);
    // Shows the price with the icon at its natural size times `scale` (the id is kept as it was).
    void SetData(std::shared_ptr<GameItemBase> value, float scale);
    // Whether the player holds at least the price (false without a record of the item).
    bool CanAfford() const;
    // Pays the price; callers ask CanAfford first (the held amount never goes below 0).
    void Consume(eOtherSource from);

protected:
    void AddListners() override;
};

}  // namespace Tolmek_HotFix
