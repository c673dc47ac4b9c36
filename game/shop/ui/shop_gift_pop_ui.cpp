/*
 * Offers gift packs one after another in a pop-up and plays a short picture guide to paying.
 * SetData takes a queue of pack ids, draws the first one that has both a record and a config row,
 * and keeps the ids behind it. Closing hands that remainder to the next pop-up shown, so the chain
 * ends once the queue is empty. A gift refresh event takes the same path as the close button. The
 * guide runs as a coroutine started by its SetData, and its button closes the screen before
 * running the stored action.
 */
#include "game/shop/ui/shop_gift_pop_ui.h"

#include "engine/core/log.h"
#include "engine/ui/builder.h"
#include "game/merge/merge_manager.h"
#include "game/shop/shop_manager.h"
#include "game/ui/button_ext.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/rows/reward_item.h"
#include "game/ui/screen_kit.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

namespace ui = engine::ui;
using engine::Color;

const Color kPaper = Color::FromBytes(255, 246, 228);
const Color kCard = Color::FromBytes(250, 232, 200);
const Color kInk = Color::FromBytes(73, 53, 51);
const Color kRed = Color::FromBytes(230, 70, 50);

void Shown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}

// Splits a reward string at its first colon: "1001:5" gives {"1001", 5} and a bare "1001" gives a
// count of 0. std::stoi throws on text without a number and on a value too large for int; both end
// as 0 here instead of breaking off the drawing.
std::pair<std::string, int32_t> Cell(const std::string& text) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return {text, 0};
    int32_t n = 0;
    try {
        n = std::stoi(text.substr(colon + 1));
    } catch (const std::exception&) {
        n = 0;
    }
    return {text.substr(0, colon), n};
}

// The reward cells of a parent: child i is cell i.
void FillCells(engine::GameObject* parent, const std::vector<std::string>& rewards, size_t from) {
    if (!parent) return;
    engine::Transform* t = parent->transform();
    // Fills the children already there and makes none, so RegisterTemplate has to provide the
    // cells. With from = 1 and three rewards, child 0 takes reward 1, child 1 takes reward 2 and
    // later children are hidden.
    for (int i = 0; i < t->childCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        const size_t r = from + static_cast<size_t>(i);
        RewardItem* cell = child->GetComponent<RewardItem>();
        if (r >= rewards.size() || !cell) {
            child->SetActive(false);
            continue;
        }
        auto [id, count] = Cell(rewards[r]);
        child->SetActive(true);
        cell->SetData(std::shared_ptr<GameItemBase>(GameItemBase::CreateNew(id, count)));
    }
}

}  // namespace

void ShopGiftPopUI::SetData(std::vector<std::string> ids) {
    cfg = nullptr;
    // Ids without a pack record or a config row are dropped on the way. With {A, B, C} and no
    // record for A, B is offered, only C stays queued, and the pop-up status is set for B alone.
    while (!ids.empty() && !cfg) {
        const std::string id = ids.front();
        ids.erase(ids.begin());
        if (ShopGiftPackData* pack = ShopManager::instance()->GetGiftPack(id)) cfg = ShopManager::GiftRow(*pack);
        if (cfg) ShopManager::instance()->SetPopUpGiftSatus(id);
    }
    shopGiftPackDatas = std::move(ids);
    if (!cfg) return;
    if (Txt_Name) Txt_Name->text(Configs::TranslateLanguage(cfg->name.str()));
    if (Txt_Price) Txt_Price->text(cfg->GetPrice());
    if (Txt_Discount) Txt_Discount->text(std::to_string(cfg->bonusText) + "%\r\n奖励");
    items.clear();
    for (const auto& r : cfg->reward) items.push_back(r.str());
    // The first reward is the large main item, so the small layout holds at most two more and the
    // grid takes over from four rewards on. A single reward hides the plus sign too, as nothing
    // follows it.
    const bool small = items.size() < 4;
    Shown(Img_LessAddIcon, small && items.size() > 1);
    Shown(Trans_LessRewardItems, small);
    Shown(Img_MuchAddIcon, !small);
    Shown(Trans_MuchRewardItems, !small);
    if (!items.empty()) {
        auto [id, count] = Cell(items[0]);
        _gameItem = std::shared_ptr<GameItemBase>(GameItemBase::CreateNew(id, count));
        if (Txt_Count) Txt_Count->text("X" + std::to_string(count));
        if (Txt_MainName && _gameItem) Txt_MainName->text(_gameItem->LocalName());
    }
    // Starts at 1 because reward 0 is already drawn as the main item.
    FillCells((small ? Trans_LessRewardItems : Trans_MuchRewardItems).get(), items, 1);
    // Locked again before the timer starts, so a pack just drawn has to stay up for the full
    // delay.
    isClicked = false;
    closeCall_.DoDelayCall(kCloseDelay, [this] { isClicked = true; });
}

void ShopGiftPopUI::OnCloseClicked() {
    // The isClosing test keeps a second press or a refresh event from showing the next pop-up
    // twice. The queue is then copied before Close and captured by value, so the next screen does
    // not depend on this object's fields.
    if (!isClicked || isClosing()) return;
    std::vector<std::string> queue = shopGiftPackDatas;
    Close();
    if (queue.empty()) return;
    UIManager::Show<ShopGiftPopUI>(eUIType::ShopGiftPopUI, [queue](ShopGiftPopUI* next) {
        if (next) next->SetData(queue);
    });
}

void ShopGiftPopUI::OnBuyClicked() {
    if (!cfg) return;
    // Tested with the whole reward list before payment starts, so a full board ends in a message
    // and no payment request. The pop-up stays open either way; closing comes from the button or
    // the refresh event.
    if (MergeManager::instance()->CheckIsSlotFull(items)) {
        UIManager::ShowMessage(kBoardFull);
        return;
    }
    cfg->PayForProduct(1);
}

void ShopGiftPopUI::AddListners() {
    UIBase::AddListners();
    if (ButtonExt* b = Btn_Close.get()) b->AddClickListner([this] { OnCloseClicked(); });
    if (ButtonExt* b = Btn_Buy.get()) b->AddClickListner([this] { OnBuyClicked(); });
    if (ButtonExt* b = Btn_Preview.get())
        b->AddClickListner([this] {
            // Read at press time, so the preview follows the pack drawn last. It is null until a
            // pack with rewards has been drawn.
            if (!_gameItem) return;
            ShowItemPopUp(_gameItem);
        });
    events_.Listen(this, &ShopGiftPopUI::OnRefreshShopGift);
}

void ShopGiftPopUI::RegisterTemplate() {
    RegisterScreen<ShopGiftPopUI>(
        eUIType::ShopGiftPopUI,
        [](ui::W& root, ShopGiftPopUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Size(940, 1200);
            s.Txt_Name = TopText(panel, "Txt_Name", "", 54, kInk, 0, -40, 800, 80).Get<TextExt>();
            ui::W badge = panel.Panel("Img_Discount", kRed).Anchor(ui::TopLeft).Pos(30, -30).Size(150, 110).RaycastTarget(false);
            s.Txt_Discount = InkText(badge, "Txt_Discount", "", 28, Color::white()).Stretch().Get<TextExt>();
            ui::W icon = panel.Panel("Img_Icon", kCard).Anchor(ui::Top).Pos(0, -160).Size(320, 320);
            s.Img_Icon = icon.go();
            // Fully transparent and stretched over the icon, so a press on the picture itself
            // opens the preview.
            s.Btn_Preview = AddButton(icon, "Btn_Preview", "", 20).Stretch().Color({0, 0, 0, 0}).Get<ButtonExt>();
            s.Txt_MainName = TopText(icon, "Txt_MainName", "", 34, kInk, 0, -110, 300, 60).Get<TextExt>();
            s.Txt_Count = TopText(icon, "Txt_Count", "", 44, kInk, 0, -220, 300, 70).Get<TextExt>();
            s.Img_LessAddIcon = TopText(panel, "Img_LessAddIcon", "+", 70, kInk, 0, -500, 100, 80).go();
            ui::W less = panel.Row("Trans_LessRewardItems", 30).Anchor(ui::Top).Pos(0, -600).Size(860, 250)
                             .ChildAlign(engine::TextAnchor::MiddleCenter);
            // Two cells match the small layout of SetData: at most three rewards, one of them the
            // main item.
            for (int i = 0; i < 2; ++i) engine::Templates::Instantiate("RewardItem", less.go()->transform());
            s.Trans_LessRewardItems = less.go();
            s.Img_MuchAddIcon = TopText(panel, "Img_MuchAddIcon", "+", 70, kInk, 0, -500, 100, 80).go();
            // Overlaps the small row, which works because SetData shows exactly one of the two.
            ui::W much = panel.Grid("Trans_MuchRewardItems", {200, 250}, {16, 16}, 4).Anchor(ui::Top).Pos(0, -590)
                             .Size(860, 280).ChildAlign(engine::TextAnchor::UpperCenter);
            for (int i = 0; i < 4; ++i) engine::Templates::Instantiate("RewardItem", much.go()->transform());
            s.Trans_MuchRewardItems = much.go();
            ui::W buy = TopButton(panel, "Btn_Buy", "", 0, -930, 400, 120, 40);
            s.Btn_Buy = buy.Get<ButtonExt>();
            s.Txt_Price = buy.Find("Txt").Get<TextExt>();
            s.Btn_Close = TopButton(panel, "Btn_Close", "关闭", 0, -1080, 240, 90, 30).Get<ButtonExt>();
        },
        ScreenLook{true, true});
}

// ---- the payment guide ----

void PaymentGuideUI::SetData(std::function<void()> action) {
    callback = std::move(action);
    StartGuide();
}

void PaymentGuideUI::StartGuide() { StartCoroutine(Walk()); }

// Shows image 1 with the circle at once. After one second image 2 replaces it without the circle;
// after two, image 3 joins image 2 and takes the circle. From then on the routine only waits and
// logs.
engine::Routine PaymentGuideUI::Walk() {
    // One circle serves all steps by being moved onto the given image. If either is missing, the
    // pictures still go on.
    auto place = [this](const engine::Ref<engine::GameObject>& at) {
        if (redCircle && at) {
            redCircle->transform()->SetPosition(at->transform()->position());
            redCircle->SetActive(true);
        }
        Log("redCircle idle");
    };
    Shown(Image1, true);
    place(Image1);
    co_await engine::WaitForSeconds(1);
    Shown(redCircle, false);
    Shown(Image1, false);
    Shown(Image2, true);
    co_await engine::WaitForSeconds(1);
    place(Image3);
    Shown(Image1, false);
    Shown(Image2, true);
    Shown(Image3, true);
    while (true) {
        co_await engine::WaitForSeconds(1);
        Log("redCircle idle");
    }
}

void PaymentGuideUI::GoChargeButtonClicked() {
    Close();
    // Calling an empty std::function throws, so a guide opened without an action just closes.
    if (callback) callback();
}

void PaymentGuideUI::AddListners() {
    UIBase::AddListners();
    if (ButtonExt* b = GoChargeButton.get()) b->AddClickListner([this] { GoChargeButtonClicked(); });
}

void PaymentGuideUI::RegisterTemplate() {
    RegisterScreen<PaymentGuideUI>(
        eUIType::PaymentGuideUI,
        [](ui::W& root, PaymentGuideUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Size(940, 1300);
            TopText(panel, "Txt_Title", "支付指引", 54, kInk, 0, -40, 800, 80);
            const char* steps[3] = {"1. 选择商品，点击价格按钮", "2. 在支付页面确认金额", "3. 点击支付，完成购买"};
            engine::Ref<engine::GameObject>* images[3] = {&s.Image1, &s.Image2, &s.Image3};
            for (int i = 0; i < 3; ++i) {
                // Images 260 high at steps of 300 leave gaps of 40: tops at -160, -460 and -760,
                // so the last one ends at -1020, above the button at -1120.
                ui::W img = panel.Panel("Image" + std::to_string(i + 1), kCard).Anchor(ui::Top).Pos(0, -160 - 300.0f * i)
                                .Size(820, 260).RaycastTarget(false);
                InkText(img, "Txt", steps[i], 36, kInk).Stretch();
                // Built hidden, since Walk reveals the images step by step.
                img.Active(false);
                *images[i] = img.go();
            }
            ui::W circle = panel.Panel("redCircle", {0.9f, 0.2f, 0.15f, 0.5f}).Size(140, 140).RaycastTarget(false);
            circle.Active(false);
            s.redCircle = circle.go();
            s.GoChargeButton = TopButton(panel, "GoChargeButton", "去充值", 0, -1120, 360, 120, 40).Get<ButtonExt>();
        },
        ScreenLook{true, true});
}

}  // namespace Tolmek_HotFix
