/*
 * Opens the elf screens for the tutorial, finds widgets on them and presses their buttons. Show
 * hands back a screen that is already up, or opens one and lets SetUp fill it before the callback
 * runs, so that the rows exist when Target looks for them. Target turns an enum value into a
 * RectTransform and gives null when the screen is of another class or has no such row yet. Press
 * calls the screens' own click methods directly, without going through the button widgets.
 */
#include "game/floor2/elf_guide_screens.h"

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "game/configs/configs.h"
#include "game/floor2/floor2_data.h"
#include "game/floor2/ui/elf_order_ui.h"
#include "game/floor2/ui/elf_tree_ui.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

// Null passes through, so the callers below can hand over a missing object without a check of
// their own.
engine::RectTransform* RectOf(engine::GameObject* go) { return go ? go->GetComponent<engine::RectTransform>() : nullptr; }
template <typename C>
engine::RectTransform* RectOf(const engine::Ref<C>& c) {
    C* p = c.get();
    return p ? RectOf(p->gameObject()) : nullptr;
}
// A GameObject is its own object, with no owner to ask for. For this argument the plain overload
// is preferred to the template, which would call gameObject() on it.
engine::RectTransform* RectOf(const engine::Ref<engine::GameObject>& g) { return RectOf(g.get()); }

ElfHouseSlotData* FirstElfSlot() {
    auto& f = Floor2Data::Current();
    if (f.elves.empty()) return nullptr;
    // ElfFruitSlotData::PickUp appends to this list, so the front is the earliest picked elf still
    // in it. The result is null when that elf lives in no slot.
    Elf* first = f.elves.front().get();
    for (auto& s : f.elfHouse.elfHouseSlots)
        if (s && s->elf == first) return s.get();
    return nullptr;
}

// Gives null for a missing puzzle, a missing bag or an empty bag. The order of the bag's children
// decides which shape counts as first.
OrderShapeItem* FirstShape(ElfOrderPuzzleUI* p) {
    engine::Transform* bag = p && p->Trans_BagContent ? p->Trans_BagContent->transform() : nullptr;
    return bag && bag->childCount() > 0 ? bag->GetChild(0)->gameObject()->GetComponent<OrderShapeItem>() : nullptr;
}

// The casts below are unchecked: they rely on ui being the screen that was opened under this type
// name. A new branch must pair the name with the class of that very screen.
void SetUp(const std::string& type, UIBase* ui, int fruitPresses) {
    auto& floor = Floor2Data::Current();
    if (type == eUIType::ElfFruitUI) {
        auto* s = static_cast<ElfFruitUI*>(ui);
        s->SetData();
        // The presses add up: 0 only fills the screen, 1 selects the first row, and 2 or more also
        // press the first plant button.
        if (fruitPresses >= 1) s->ItemClicked(0);
        if (fruitPresses >= 2) s->LingQiClicked(0);
    } else if (type == eUIType::ElfFriutHarvestUI) {
        if (!floor.elfFruitSlotDatas.empty()) static_cast<ElfFriutHarvestUI*>(ui)->SetData(floor.elfFruitSlotDatas.front().get());
    } else if (type == eUIType::ElfStoneSpeedUpUI) {
        static_cast<ElfStoneSpeedUpUI*>(ui)->SetData(FirstElfSlot());
    } else if (type == eUIType::ElfOrderPuzzleUI) {
        // A puzzle opened by the tutorial itself shows the first order, as its tile would open it.
        auto& slots = floor.elfOrderData.elfOrderSlot;
        // An order slot holds an empty id after a draw that found nothing. The puzzle then opens
        // without an order being set.
        if (!slots.empty() && !slots.front().orderId.empty())
            static_cast<ElfOrderPuzzleUI*>(ui)->SetData(0, Configs::Get_ElfOrder(slots.front().orderId));
    }
}

}  // namespace

void ElfGuideScreens::Show(const std::string& type, int fruitPresses, std::function<void(UIBase*, bool)> ready) {
    // Both tests are needed: an instance that exists but is not active goes through the opening
    // below and is set up again.
    if (UIBase* shown = UIManager::GetShowInstance(type); shown && UIManager::IsActive(type)) {
        if (ready) ready(shown, false);
        return;
    }
    // The captures are copies, so they still hold if the screen arrives after this call has
    // returned.
    UIManager::Show<UIBase>(type, [type, fruitPresses, ready](UIBase* ui) {
        // When no screen comes, ready is not called at all, so a caller must not count on it.
        if (!ui) return;
        SetUp(type, ui, fruitPresses);
        if (ready) ready(ui, true);
    });
}

engine::RectTransform* ElfGuideScreens::Target(UIBase* ui, ElfGuideTarget which) {
    if (!ui) return nullptr;
    // The cases are grouped by screen, so one cast serves each group and a wrong screen reads as a
    // widget that is not there.
    switch (which) {
        case ElfGuideTarget::FruitRow:
        case ElfGuideTarget::SpiritRow:
        case ElfGuideTarget::FruitRipeNow: {
            auto* s = dynamic_cast<ElfFruitUI*>(ui);
            if (!s) return nullptr;
            if (which == ElfGuideTarget::FruitRow) return s->elfFruitItems.empty() ? nullptr : RectOf(s->elfFruitItems.front().ButtonSelf);
            if (which == ElfGuideTarget::SpiritRow) return s->lingQiItems.empty() ? nullptr : RectOf(s->lingQiItems.front().ButtonSelf);
            return RectOf(s->growthingInfoPanel.RipeNowButton);
        }
        case ElfGuideTarget::HarvestRole:
        case ElfGuideTarget::HarvestSkills: {
            auto* s = dynamic_cast<ElfFriutHarvestUI*>(ui);
            if (!s) return nullptr;
            return RectOf(which == ElfGuideTarget::HarvestRole ? s->roleRoot : s->SkillContent);
        }
        case ElfGuideTarget::StoneGuideContent:
        case ElfGuideTarget::StoneRipeNow: {
            auto* s = dynamic_cast<ElfStoneSpeedUpUI*>(ui);
            if (!s) return nullptr;
            return which == ElfGuideTarget::StoneGuideContent ? RectOf(s->GuideContent) : RectOf(s->RipeNowButton);
        }
        case ElfGuideTarget::OrderRow:
        case ElfGuideTarget::OrderRowWork:
        case ElfGuideTarget::OrderRowReplace: {
            auto* s = dynamic_cast<ElfOrderListUI*>(ui);
            // The list may be empty or its first entry unset; both end as a null row, and so as no
            // target.
            StoneOrderItem* row = s && !s->stoneOrderItems.empty() ? s->stoneOrderItems.front().get() : nullptr;
            if (!row) return nullptr;
            if (which == ElfGuideTarget::OrderRow) return RectOf(row->gameObject());
            return RectOf(which == ElfGuideTarget::OrderRowWork ? row->Btn_Work : row->Btn_Replace);
        }
        case ElfGuideTarget::PuzzleProgress:
        case ElfGuideTarget::PuzzleReward:
        case ElfGuideTarget::PuzzleGrid:
        case ElfGuideTarget::PuzzleShape:
        case ElfGuideTarget::PuzzleShapeButton:
        case ElfGuideTarget::PuzzleCommit: {
            auto* s = dynamic_cast<ElfOrderPuzzleUI*>(ui);
            if (!s) return nullptr;
            switch (which) {
                case ElfGuideTarget::PuzzleProgress: return RectOf(s->Trans_Progress);
                case ElfGuideTarget::PuzzleReward: return RectOf(s->Img_RewardIcon);
                // This member already is the RectTransform, so it needs no lookup through its
                // object.
                case ElfGuideTarget::PuzzleGrid: return s->Trans_OrederContent.get();
                case ElfGuideTarget::PuzzleShape: {
                    OrderShapeItem* shape = FirstShape(s);
                    return shape ? RectOf(shape->gameObject()) : nullptr;
                }
                case ElfGuideTarget::PuzzleShapeButton: {
                    OrderShapeItem* shape = FirstShape(s);
                    return shape ? RectOf(shape->Btn_Self) : nullptr;
                }
                // Only PuzzleCommit gets here, as the outer cases let in six values and five are
                // named above. A further puzzle target would point at the commit button until it
                // has its own case.
                default: return RectOf(s->Btn_Commit);
            }
        }
    }
    return nullptr;
}

// A target without a press is logged as an error, while a press on a screen of the wrong class
// does nothing and says nothing.
void ElfGuideScreens::Press(UIBase* ui, ElfGuideTarget which) {
    switch (which) {
        case ElfGuideTarget::FruitRow:
            if (auto* s = dynamic_cast<ElfFruitUI*>(ui)) s->ItemClicked(0);
            return;
        case ElfGuideTarget::SpiritRow:
            if (auto* s = dynamic_cast<ElfFruitUI*>(ui)) s->LingQiClicked(0);
            return;
        case ElfGuideTarget::FruitRipeNow:
            if (auto* s = dynamic_cast<ElfFruitUI*>(ui)) s->growthingInfoPanel.RipeNowButtonClicked();
            return;
        case ElfGuideTarget::StoneRipeNow:
            if (auto* s = dynamic_cast<ElfStoneSpeedUpUI*>(ui)) s->RipeNowButtonClicked();
            return;
        case ElfGuideTarget::OrderRowWork:
            if (auto* s = dynamic_cast<ElfOrderListUI*>(ui); s && !s->stoneOrderItems.empty())
                if (StoneOrderItem* row = s->stoneOrderItems.front().get()) row->OnOrderButtonClicked();
            return;
        default:
            engine::Debug::LogError("引导: 这个目标没有按下的动作");
    }
}

std::string ElfGuideScreens::FirstPlantItem() { return ElfFruitUI::kFirstPlantItem; }

}  // namespace Tolmek_HotFix
