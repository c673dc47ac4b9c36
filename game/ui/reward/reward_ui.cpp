/*
 * Shows granted items as rows and, on closing, runs the openers' actions and sends the
 * flying-reward events. A grant enters through the hook installed at the bottom, waits in a queue
 * until the screen is up, and is then passed to SetData and AppendCloseEvent, so one screen can
 * carry several grants. SetData collects the items that Close later walks for the flights, and the
 * rows that ReturnRows hands back to the pool. Close depends on its order: take the action, return
 * the rows, close the base, run the action, then dispatch the events.
 */
#include "game/ui/reward/reward_ui.h"

#include <algorithm>
#include <utility>

#include "engine/core/resets.h"
#include "engine/render/screen.h"
#include "game/audio/audio_manager.h"
#include "game/audio/audio_names.h"
#include "game/configs/configs.h"
#include "game/core/pool_manager.h"
#include "game/data/game_item_base.h"
#include "game/events/event_manager.h"
#include "game/tools/utils.h"
#include "game/ui/button_ext.h"
#include "game/ui/rows/reward_item.h"
#include "game/ui/screen_kit.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace ui = engine::ui;
using engine::Color;

// constinit sets the hooks up before any dynamic initializer runs, so code in another translation
// unit can install into them during static initialization, whatever the order.
constinit engine::Hook<bool(const std::string&)> RewardUI::decorationGroupUnlocked{"DecorationManager.unlockedGroupTypes"};
constinit engine::Hook<bool(const std::string&)> RewardUI::decorationTypeInUse{"DecorationManager.decType.isUsing"};
constinit engine::Hook<void(const std::string&)> RewardUI::openDecorationSuit{"DecorationManager.OpenDecorationSuit"};

namespace {
const Color kPaper = Color::FromBytes(255, 246, 228);
const Color kInk = Color::FromBytes(73, 53, 51);
const Color kTipInk = Color::FromBytes(197, 44, 44);

// The search resumes behind the inserted text, so a replacement that itself contains `what` is not
// expanded again and the loop ends. `what` must not be empty, because an empty string matches at
// every position.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}
}  // namespace

void RewardUI::AddListners() {
    UIBase::AddListners();
    if (ButtonExt* b = Btn_Close.get()) b->AddClickListner([this] { OnCloseClicked(); }, 0.2f);
}

void RewardUI::OnCloseClicked() {
    if (isClosing()) return;
    Close();
}

void RewardUI::SetData(const RewardList& list, const std::string& title) {
    // A second call adds its rows and its flights to the first.
    if (!items) items = std::make_shared<RewardList>();
    // Items gather over all calls, because Close sends the flights for the whole screen and not
    // just for the last grant.
    items->insert(items->end(), list.begin(), list.end());
    AudioManager::PlaySound(AudioNames::audio_common_get_item, false);
    if (!title.empty())
        if (TextExt* t = Txt_Title.get()) t->text(title);
    engine::Transform* parent = content ? content->transform() : transform();
    // Judged on this call's list alone, with null entries counted: one item plus one null is not
    // single, while a one-item grant added to a filled screen is.
    const bool single = list.size() == 1;
    for (const auto& item : list) {
        if (!item) continue;
        // A pooled row is preferred; a new one is instantiated when the pool gives none.
        engine::GameObject* row = PoolManager::Instance()->Spawn(rowTemplate, parent);
        if (!row) row = engine::Templates::Instantiate(rowTemplate, parent);
        RewardItem* reward = row ? row->GetComponent<RewardItem>() : nullptr;
        if (reward) {
            // ReturnRows passes the object's name to Despawn as the pool key, so it has to equal
            // the template name used for Spawn.
            row->name = rowTemplate;
            row->SetActive(true);
            // A name shows only for a single reward.
            if (TextExt* d = reward->desc.get()) d->gameObject()->SetActive(false);
            rewardItems.push_back(reward);
            item->Init();
            reward->SetData(item);
            if (TextExt* c = reward->count.get()) c->fontSize = 40;
            row->transform()->localScale = {1, 1, 0};
        }
        // From here on the row may be missing. The single-reward look needs it, but the suit at
        // the end of the loop is opened even if no row could be made.
        const int type = item->Type();
        if (single && reward) {
            if (TextExt* d = reward->desc.get()) d->gameObject()->SetActive(true);
            reward->HideBackgroud();
            if (type == GameItemBase::kTypeDecoration) {
                if (TextExt* c = reward->count.get()) c->gameObject()->SetActive(false);
                DecorationTip(item->id);
            } else if (type == GameItemBase::kTypeDecorationGroupGift) {
                // The tip is worked out before openDecorationSuit runs below, so it reflects the
                // unlock state from before this suit is opened.
                ShowTips(SuitTip(item->id));
            }
        }
        // A suit unlocks its decorations whatever its row shows, also among other rewards.
        if (type == GameItemBase::kTypeDecorationGroupGift) openDecorationSuit(item->id);
    }
}

// Returns an empty string when the suit has no config row or its group is already unlocked;
// ShowTips ignores that. Otherwise the lock text is translated first and the translated group name
// is then put in place of {decType}.
std::string RewardUI::SuitTip(const std::string& suitId) {
    const Configs::DecGroupGiftItem* row = Configs::Get_DecGroupGift(suitId);
    if (!row) return {};
    if (decorationGroupUnlocked(row->decGroup)) return {};
    std::string tip = Configs::TranslateLanguage(row->lockTips);
    return ReplaceAll(tip, "{decType}", Configs::TranslateLanguage(row->decGroup));
}

// Shows nothing for an empty id, an unknown decoration or a type already in use. The check goes by
// decType, while the message names the groupType.
void RewardUI::DecorationTip(const std::string& decorationId) {
    if (decorationId.empty()) return;
    const Configs::DecorationItemDataItem* row = Configs::Get_DecorationItemData(decorationId);
    if (!row) return;
    if (decorationTypeInUse(row->decType)) return;
    ShowTips("解锁装饰区域[" + Configs::TranslateLanguage(row->groupType) + "]后才可以使用这套\r\n装饰哦~");
}

// Chains actions in the order they were added: after A, B and C the stored function runs A and B,
// then C. Empty actions are dropped here, so both halves of a chain can be called without a check.
void RewardUI::AppendCloseEvent(std::function<void()> action) {
    if (!action) return;
    if (!_closeEvent) {
        _closeEvent = std::move(action);
        return;
    }
    _closeEvent = [first = std::move(_closeEvent), then = std::move(action)] {
        first();
        then();
    };
}

// There is one label, so a later tip replaces an earlier one. An empty text leaves the label as it
// is, hidden or showing.
void RewardUI::ShowTips(const std::string& text) {
    if (text.empty()) return;
    if (TextExt* t = Txt_DecorationTip.get()) {
        t->gameObject()->SetActive(true);
        t->text(text);
    }
}

// The wording is fixed in the template, so the label just has to be switched on.
void RewardUI::ShowEmployeeTip() {
    if (TextExt* t = Txt_EmployeeRepeatTip.get()) t->gameObject()->SetActive(true);
}

int RewardUI::GetMaxCols() const {
    engine::GridLayoutGroup* grid = gridLayoutGroup.get();
    if (!grid || !content) return 0;
    float width = static_cast<float>(grid->padding.left + grid->padding.right) - grid->cellSize.x;
    int count = -1;
    while (width <= content->size().x) {
        ++count;
        width += grid->spacing.x + grid->cellSize.x;
    }
    return count;
}

void RewardUI::Close() {
    if (isClosing()) return;
    // The opener's action on every way out, once, before the flights. It runs after the base close,
    // so a grant it makes opens a screen of its own instead of joining this closing one.
    auto action = std::exchange(_closeEvent, nullptr);
    ReturnRows();  // while they are whole: the screen's object is released by the close
    UIBase::Close();
    if (action) action();
    AudioManager::PlaySound(AudioNames::audio_common_pop_open, false);
    if (items) {
        // The flights start from the middle of the screen, halved in whole pixels: 1920 by 1081
        // gives (960, 540).
        engine::Vector3 centre{static_cast<float>(engine::Screen::width / 2),
                               static_cast<float>(engine::Screen::height / 2), 0};
        // One event goes out per matching entry, with 10 whatever the item's own quantity; two
        // entries with id "1002" send two events. Other ids send none.
        for (const auto& item : *items) {
            if (!item) continue;
            if (item->id == "1002")
                EventManager::Dispatch(EventFlyingDiamond(centre, 10));
            else if (item->id == "3001")
                EventManager::Dispatch(EventFlyingPurpleHeart(centre, 10));
        }
    }
    // Sent last and also when there were no items, so listeners hear of the closing after the
    // opener's action has run and the flights are dispatched.
    EventManager::Dispatch(EventRewardUIClosed());
}

void RewardUI::ReturnRows() {
    // A single row had its look changed; it goes with the screen.
    if (rewardItems.size() >= 2 && PoolManager::HasInstance())
        for (auto& r : rewardItems)
            if (RewardItem* row = r.get()) PoolManager::Instance()->Despawn(row->gameObject()->name, row->gameObject());
    rewardItems.clear();
}

// Drops the references without despawning anything. After a normal Close the list is already
// empty, so this matters for a teardown that did not pass through Close.
void RewardUI::OnTeardown() {
    UIBase::OnTeardown();
    rewardItems.clear();
}

void RewardUI::RegisterTemplate() {
    // Builds the screen's tree in code and stores the parts in the fields that the methods above
    // use. Those methods check the fields for null before touching them.
    RegisterScreen<RewardUI>(
        kName,
        [](ui::W& root, RewardUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Size(900, 900);
            ui::W title = AddText(panel, "Txt_Title", "恭喜获得", 56).Anchor(ui::Top).Pos(0, -40).Size(800, 90);
            title.Align(engine::TextAnchor::MiddleCenter);
            title.Get<TextExt>()->color = kInk;
            s.Txt_Title = title.Get<TextExt>();
            // Three cells of 200 with two gaps of 30 take 660 of the 820 width, and two rows of
            // 250 with one gap take 530 of the 540 height.
            ui::W grid = panel.Grid("content", {200, 250}, {30, 30}, 3).Anchor(ui::Top).Pos(0, -160).Size(820, 540);
            s.content = grid.Get<engine::RectTransform>();
            s.gridLayoutGroup = grid.Get<engine::GridLayoutGroup>();
            if (auto* g = s.gridLayoutGroup.get()) g->childAlignment = engine::TextAnchor::UpperCenter;
            ui::W tip = AddText(panel, "Txt_DecorationTip", "", 32).Anchor(ui::Bottom).Pos(0, 190).Size(820, 100);
            tip.Get<TextExt>()->color = kTipInk;
            // Hidden until ShowTips has a text for it.
            tip.Active(false);
            s.Txt_DecorationTip = tip.Get<TextExt>();
            ui::W emp = AddText(panel, "Txt_EmployeeRepeatTip", "已拥有的员工会转化为员工升级道具", 32)
                            .Anchor(ui::Bottom).Pos(0, 190).Size(820, 60);
            emp.Get<TextExt>()->color = kTipInk;
            emp.Active(false);
            s.Txt_EmployeeRepeatTip = emp.Get<TextExt>();
            s.Btn_Close = AddButton(panel, "Btn_Close", "收下", 40).Anchor(ui::Bottom).Pos(0, 50).Size(300, 100)
                              .Get<ButtonExt>();
        },
        ScreenLook{true, true});
}

namespace {
// Grants that wait for the screen: two grants in one frame both show, and every opener's action runs.
struct PendingReward {
    RewardList list;
    ItemManager::Callback onClose;
};
// A function-local static is built on first use, so a grant made during static initialization
// would already find the queue.
std::vector<PendingReward>& Pending() {
    static std::vector<PendingReward> pending;
    return pending;
}

// The queue is emptied before any action runs. An action that grants again therefore adds to the
// fresh queue and not to the vector being looped over.
void ShowPending(RewardUI* ui) {
    auto all = std::move(Pending());
    Pending().clear();
    for (auto& p : all) {
        if (!ui) {
            // The screen cannot be shown: the items are granted, the opener goes on.
            if (p.onClose) p.onClose();
            continue;
        }
        // Each grant gets its own SetData call, so two one-item grants both count as single. The
        // empty title keeps the one already on the screen.
        ui->SetData(p.list, "");
        ui->AppendCloseEvent(std::move(p.onClose));
    }
}

// The initializer runs for its side effects: it installs the hook and registers a reset that
// discards grants still waiting.
[[maybe_unused]] const bool kRewardLink = [] {
    ItemManager::showRewardUI.Install([](const RewardList& list, ItemManager::Callback onClose) {
        // Queued before the loading check, so a grant that returns early is still picked up when
        // the running load calls ShowPending.
        Pending().push_back({list, std::move(onClose)});
        if (UIManager::IsLoading(eUIType::RewardUI)) return;  // the load in progress takes it
        UIManager::Show<RewardUI>(eUIType::RewardUI, [](RewardUI* ui) { ShowPending(ui); });
    });
    return engine::Resets::Join(engine::Resets::Floor::Game, [] { Pending().clear(); });
}();
}  // namespace

}  // namespace Tolmek_HotFix
