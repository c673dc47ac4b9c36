/*
 * Runs the evaluation screen, its message wall and the heart popup. EvaluateUI switches tabs and
 * runs the guide overlays; MessageWallPanel keeps a ring of three day pages and refills them
 * around curDay when the player turns a page. A page feeds its sliding rows from a queue on a
 * timer, while its row 0 shows the day's gifts one at a time and claims them on a tap. Barrages
 * and hearts belong to EvaluateManager, so the widgets here are filled from it again after a
 * change. Tweens and delayed calls must end with the object they act on.
 */
#include "game/liveops/ui/evaluate_ui.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/tween/tweens.h"
#include "game/audio/audio_manager.h"
#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/extensions/game_random.h"
#include "game/liveops/evaluate_guide_hooks.h"
#include "game/managers/game_date_manager.h"
#include "game/managers/item_manager.h"
#include "game/sdk/sdk_manager.h"
#include "game/tools/utils.h"
#include "game/ui/dialogs/dialogs.h"
#include "game/ui/screen_kit.h"
#include "game/ui/setting/setting_ui.h"
#include "game/ui/text/text_printer.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

// constinit gives the hook its value before dynamic initialisers run, so an Install made from
// another static initialiser is not overwritten by this definition. Until then the default returns
// false: no panel built.
constinit engine::Hook<bool(engine::GameObject*)> EvaluateUI::buildDailyTaskPanel{"DailyTaskPanel.Build",
                                                                                 [](engine::GameObject*) { return false; }};

namespace {

// Acts just when the state differs, so repeated calls such as those of OnTab cause no further
// SetActive. A null component is ignored, which lets callers pass optional widgets unchecked.
void Shown(engine::Component* c, bool on) {
    if (c && c->gameObject()->activeSelf() != on) c->gameObject()->SetActive(on);
}
void Shown(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g && g->activeSelf() != on) g->SetActive(on);
}
template <typename T>
void Shown(const engine::Ref<T>& c, bool on) {
    Shown(c.get(), on);
}

int32_t HeartMax() {
    const Configs::SceneLevelItem* row = Configs::Get_SceneLevel(std::to_string(PlayerData::data().sceneLevel()));
    return row ? row->heartMax : 0;
}

// Entry i needs at least i + 1 values in param3. If G012 held a single value, index 0 would come
// from the config and index 1 from the fallback.
float GlobalFloat(const char* id, size_t i, float fallback) {
    const Configs::GlobalItem* row = Configs::Get_Global(id);
    return row && row->param3.size() > i ? row->param3[i] : fallback;
}

// Looks for the day's key in both maps, not for entries, so a day whose list is empty still
// counts.
bool HasDay(int32_t day) {
    const EvaluateManager* ev = EvaluateManager::instance();
    const EvaluateData* d = EvaluateManager::evaluateData();
    return ev->barrageDatas.count(day) || d->giftBarrageDatas.count(day);
}

}  // namespace

// ---- a row ----

void BarrageItem::AddListners() {
    if (Btn_Self) Btn_Self->AddClickListner([this] { OnGiftClicked(); }, 0.0f);
}

// The tween's callbacks hold this and a raw RectTransform, so it is killed before the base
// teardown; left running, it could move a row that no longer exists.
void BarrageItem::OnTeardown() {
    move_.Kill();
    MainMonoBase::OnTeardown();
}

float BarrageItem::x() const {
    const auto* rt = gameObject()->GetComponent<engine::RectTransform>();
    return rt ? rt->anchoredPosition().x : 0;
}

void BarrageItem::SetX(float x) {
    if (auto* rt = gameObject()->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
}

engine::Tween BarrageItem::MoveX(float to, float seconds) {
    auto* rt = gameObject()->GetComponent<engine::RectTransform>();
    return engine::Tweens::AnchorPos(
               rt, [rt] { return rt->anchoredPosition(); }, [rt](engine::Vector2 v) { rt->SetAnchoredPosition(v); },
               {to, rt->anchoredPosition().y}, seconds)
        .SetEase(engine::Ease::Linear);
}

// Clearing isSlider makes the row available again: to Tick for a sliding row, and to the test in
// BarrageContent::SetData for the gift row. The tween is killed first so that it can't move the
// row off kRestX again.
void BarrageItem::ResetRow() {
    move_.Kill();
    isSlider = false;
    claiming = false;
    SetX(kRestX);
    if (auto* rt = gameObject()->GetComponent<engine::RectTransform>()) rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, kWidth);
}

// Works on a copy, so the upper-casing for the config lookup doesn't reach the stored barrage.
// Employee and gift are independent: a gift from an employee shows both sets of images, and the
// plain background needs both to be false.
void BarrageItem::SetLook(const BarrageItemData& raw) {
    BarrageItemData b = raw;
    std::transform(b.employeeID.begin(), b.employeeID.end(), b.employeeID.begin(), [](unsigned char c) { return std::toupper(c); });
    const bool employee = !b.employeeID.empty();
    const bool gift = b.type == eBarrageType::Gift;
    const std::string ink = employee || gift ? "#FEFCE7" : "#825840";
    if (Txt_Content) Txt_Content->text("<color=" + ink + ">" + Configs::TranslateLanguage(b.evaluateID) + "</color>");
    Shown(Img_EmployeeHead, employee);
    Shown(Img_EmployeeBg, employee);
    Shown(Img_SkillFrame, employee);
    Shown(Img_CustomerHead, !employee);
    Shown(Img_Like, b.type == eBarrageType::Like);
    Shown(Img_Bad, b.type == eBarrageType::Bad);
    Shown(Img_Gift, gift);
    Shown(Img_GiftBg, gift);
    Shown(Img_NormalBg, !gift && !employee);
    // The portrait: the employee's, else the customer's.
    if (employee) {
        if (const Configs::EmployeeItem* row = Configs::Get_Employee(b.employeeID); row && Img_EmployeeHead)
            Loader().SetSpriteIcon(Img_EmployeeHead.get(), row->iconCircle);
    } else if (const Configs::NPCItem* row = Configs::Get_NPC(b.customerID); row && Img_CustomerHead) {
        Loader().SetSpriteIcon(Img_CustomerHead.get(), row->iconCircle);
    }
    // The row is as wide as its text, plus the portrait.
    float width = kWidth;
    // Measured after the text is set, since it depends on that text. A text 400 wide gives 550,
    // one of 100 is raised to 300, and one of 900 is cut to 920.
    if (Txt_Content) width = std::clamp(Txt_Content->preferredWidth() + 150, 300.0f, 720.0f + 200.0f);
    if (auto* rt = gameObject()->GetComponent<engine::RectTransform>()) rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
}

void BarrageItem::SetData(BarrageContent* page, const BarrageItemData& barrage) {
    barrageContent = page;
    barrageItemDatas = barrage;
    isSlider = true;
    SetLook(barrage);
    const float lo = GlobalFloat("G012", 0, 6), hi = GlobalFloat("G012", 1, 9);
    // The crossing covers 1660 units (760 to -900), so with the fallback range a row moves at
    // about 277 units a second when it takes 6 s and about 184 when it takes 9 s.
    const float seconds = GameRandom::Range(lo, hi);
    SetX(kRestX);
    move_.Kill();
    move_ = MoveX(kOutX, seconds)
                .OnComplete([this] {
                    BarrageContent* p = barrageContent;
                    const BarrageItemData done = barrageItemDatas;
                    ResetRow();
                    if (p) p->queue.push_back(done);  // back to the end: the day's barrages cycle
                });
}

// Appends to the queue, so a caller that wants a fresh day clears giftBarrageDatas first, as
// BarrageContent::SetData does. An empty list sets the day but plays no sound and starts no slide.
void BarrageItem::SetData(int32_t day, const std::vector<BarrageItemData>& gifts) {
    curDay = day;
    if (gifts.empty()) return;
    giftBarrageDatas.insert(giftBarrageDatas.end(), gifts.begin(), gifts.end());
    AudioManager::PlaySound("audio_evaluate_giftPop");
    SlideGiftIn();
}

// Shows the front gift without removing it; it leaves the queue when the claim slide ends.
// Meanwhile the row waits at kInX with isSlider true. An empty queue returns at once, which ends
// the chain of claims.
void BarrageItem::SlideGiftIn() {
    if (giftBarrageDatas.empty()) return;
    SetLook(giftBarrageDatas.front());
    isSlider = true;
    SetX(kRestX);
    move_.Kill();
    move_ = MoveX(kInX, 0.5f);
}

// claiming blocks a second tap during the half-second slide out, when the claimed gift is still at
// the front of the queue and would otherwise be paid again.
void BarrageItem::OnGiftClicked() {
    if (claiming || giftBarrageDatas.empty()) return;
    claiming = true;
    const BarrageItemData gift = giftBarrageDatas.front();
    // Comes before the red dot update below, whose test counts the gifts the manager still holds.
    EvaluateManager::instance()->RemoveBarrageData(gift.id);
    // The reward: one entry of the store level's giftBullet (item:count:weight) by weight.
    const Configs::SceneLevelItem* level = Configs::Get_SceneLevel(std::to_string(PlayerData::data().sceneLevel()));
    std::string item;
    int64_t count = 0;
    if (level && !level->giftBullet.empty()) {
        std::vector<int> weights;
        std::vector<std::pair<std::string, int64_t>> entries;
        for (const std::string cell : level->giftBullet) {
            // For example "3002:5:10" gives a = 4 and b = 6, so item 3002, count 5, weight 10.
            // Without a colon a + 1 wraps to 0 and b is npos as well. A malformed cell adds
            // neither entry nor weight, which keeps the two vectors aligned.
            const size_t a = cell.find(':'), b = cell.find(':', a + 1);
            if (a == std::string::npos || b == std::string::npos) continue;
            entries.push_back({cell.substr(0, a), std::atoll(cell.substr(a + 1, b - a - 1).c_str())});
            weights.push_back(std::atoi(cell.substr(b + 1).c_str()));
        }
        const int i = Utils::MeetWeightIndex(weights);
        // A negative index means no entry was picked; item then stays empty and nothing is
        // granted, but the gift is still used up and reported with count 0.
        if (i >= 0) std::tie(item, count) = entries[static_cast<size_t>(i)];
    }
    if (!item.empty()) {
        if (item == "3002") MessageWallPanel::MaxHeartCount = static_cast<int32_t>(count);
        ItemManager::instance()->GetRewards(eOtherSource::BarrageGift, item, count, true);
    }
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::Evaluate_Message);
    nlohmann::json p;
    p["get_gift_time"] = MessageWallPanel::DateText(curDay);
    p["get_gift_id"] = item;
    p["get_gift_num"] = count;
    SDKManager::instance()->Report(eEventName::purplepotato_gift, p);
    move_.Kill();
    move_ = MoveX(kOutX, 0.5f)
                .OnComplete([this] {
                    // The claimed gift leaves the queue here, so SlideGiftIn finds the next one at
                    // the front. claiming must be released too, or that gift could not be tapped.
                    if (!giftBarrageDatas.empty()) giftBarrageDatas.pop_front();
                    claiming = false;
                    isSlider = false;
                    SetX(kRestX);
                    SlideGiftIn();
                });
}

// ---- a day page ----

void BarrageContent::SetData(int32_t day) {
    curDay = day;
    for (BarrageItem* row : rows) row->ResetRow();
    queue.clear();
    if (BarrageItem* gift = GiftRow()) {
        gift->giftBarrageDatas.clear();
        gift->curDay = day;
        const EvaluateData* d = EvaluateManager::evaluateData();
        if (auto it = d->giftBarrageDatas.find(day); it != d->giftBarrageDatas.end() && !gift->isSlider && !it->second.empty())
            gift->SetData(day, it->second);
    }
    period = 0;
    elapsed = 0;
    const EvaluateManager* ev = EvaluateManager::instance();
    if (auto it = ev->barrageDatas.find(day); it != ev->barrageDatas.end()) {
        queue.insert(queue.end(), it->second.begin(), it->second.end());
        const Configs::GlobalItem* g = Configs::Get_Global("G011");
        period = g && g->const1 > 0 ? static_cast<float>(g->const1) : 3.0f;
    }
}

// Keeps the remainder between frames: with a period of 3, a frame of 7 seconds ticks twice and
// leaves 1 second. The early return also keeps the loop from running forever on a period of 0.
void BarrageContent::Update() {
    if (period <= 0) return;
    elapsed += engine::Time::deltaTime();
    while (elapsed >= period) {
        elapsed -= period;
        Tick();
    }
}

// Tries one sliding row at random and gives up when it is busy, so a period may pass without a
// launch. A launched barrage is out of the queue while it crosses.
void BarrageContent::Tick() {
    if (rows.size() < 2) return;
    // Starting at 1 leaves out the gift row. The upper bound must be exclusive for rows[i] to stay
    // in range: with 5 rows the index runs from 1 to 4.
    const auto i = static_cast<size_t>(GameRandom::Range(1, static_cast<int32_t>(rows.size())));
    if (rows[i]->isSlider || queue.empty()) return;
    const BarrageItemData next = queue.back();
    queue.pop_back();
    rows[i]->SetData(this, next);
}

// ---- the wall ----

std::string MessageWallPanel::DateText(int32_t day) {
    const Configs::CalendarItem* row = Configs::Get_Calendar(std::to_string(day));
    return "第" + std::to_string(GameDateManager::instance()->TotalYears) + "年" + (row ? row->date : std::string());
}

void MessageWallPanel::AddListners() {
    OnClick(this, Btn_PreDay.get(), &MessageWallPanel::OnPreDay);
    OnClick(this, Btn_NextDay.get(), &MessageWallPanel::OnNextDay);
    OnClick(this, Btn_Collect.get(), &MessageWallPanel::OnCollect);
    if (Btn_Help)
        Btn_Help->AddClickListner([] {
            UIManager::Show<ExplainUI>(ExplainUI::kName, [](ExplainUI* ui) {
                if (ui) ui->SetData("留言墙", "美味心与弹幕:", "顾客用餐后会留下评价和美味心，点击礼物弹幕可以领取礼物。");
            });
        });
}

void MessageWallPanel::Start() {
    if (started_) return;
    started_ = true;
    heartCount = 0;
    MaxHeartCount = 0;
    curDay = EvaluateManager::Today();
    RenderCenterContent();
    RenderHearts();
}

// With 30 of 120 hearts the slider stands at 0.25. A store level without a config row has a max of
// 0, and the slider then gets 0 instead of a division by zero.
void MessageWallPanel::RenderHearts() {
    const int32_t owned = EvaluateManager::evaluateData()->heartCount;
    const int32_t max = HeartMax();
    if (Txt_OwnHeart) Txt_OwnHeart->text(std::to_string(owned));
    if (Txt_MaxHeart) Txt_MaxHeart->text("/" + std::to_string(max));
    if (Slider_Heart) Slider_Heart->SetValueWithoutNotify(max > 0 ? static_cast<float>(owned) / static_cast<float>(max) : 0);
}

// curIndex drops by one for each next day and has no lower limit, while % in C++ keeps the sign.
// Adding 3 corrects that: -1 gives 2, -2 gives 1, -4 gives 2.
BarrageContent* MessageWallPanel::Page(int ringIndex) const {
    if (contents.size() < 3) return nullptr;
    const int i = ((ringIndex % 3) + 3) % 3;
    return contents[static_cast<size_t>(i)];
}

void MessageWallPanel::RenderCenterContent() {
    if (BarrageContent* centre = Page(curIndex)) {
        centre->gameObject()->SetActive(true);
        centre->SetData(curDay);
    }
    if (BarrageContent* before = Page(curIndex - 1)) {
        before->SetData(curDay - 1);
        before->gameObject()->SetActive(curDay - 1 >= 1);
    }
    if (BarrageContent* after = Page(curIndex + 1)) {
        after->SetData(curDay + 1);
        after->gameObject()->SetActive(curDay < 366);
    }
    Shown(Btn_PreDay, curDay - 1 >= 1 && HasDay(curDay - 1));
    Shown(Btn_NextDay, curDay + 1 < 366 && HasDay(curDay + 1));
    if (Txt_Date) Txt_Date->text(DateText(curDay));
}

// step is +1 for the next day and -1 for the previous one. sliding refuses further taps until the
// tween ends; otherwise a second turn would re-place the pages while the root is still moving.
void MessageWallPanel::Slide(int step) {
    if (sliding) return;
    sliding = true;
    curIndex -= step;
    curDay += step;
    RenderCenterContent();
    auto place = [](BarrageContent* page, float x) {
        if (auto* rt = page ? page->gameObject()->GetComponent<engine::RectTransform>() : nullptr)
            rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
    };
    // The page's own x and the root's target cancel out, which brings the new centre page to
    // offset 0. One step forward from curIndex 0 gives curIndex -1: the page goes to 1930, its
    // neighbours to 965 and 2895, and the root moves to -1930.
    const float centre = -static_cast<float>(curIndex - 1) * kPageGap;
    place(Page(curIndex), centre);
    place(Page(curIndex - 1), centre - kPageGap);
    place(Page(curIndex + 1), centre + kPageGap);
    engine::RectTransform* root = Trans_Slide.get();
    if (!root) {
        sliding = false;
        return;
    }
    const float to = static_cast<float>(curIndex - 1) * kPageGap;
    engine::Tweens::AnchorPos(
        root, [root] { return root->anchoredPosition(); }, [root](engine::Vector2 v) { root->SetAnchoredPosition(v); },
        {to, root->anchoredPosition().y}, 0.5f)
        .SetLink(gameObject())
        .OnComplete([this] { sliding = false; });
}

void MessageWallPanel::OnPreDay() { Slide(-1); }
void MessageWallPanel::OnNextDay() { Slide(+1); }

// n is fixed at the tap and passed to the popup. The wall is held by a Ref because it may be gone
// when the popup reports back; the report is then dropped.
void MessageWallPanel::OnCollect() {
    const int32_t n = EvaluateManager::evaluateData()->heartCount;
    if (n <= 0) return UIManager::ShowMessage(EvaluateManager::kNoHeart);
    engine::Ref<MessageWallPanel> self(this);
    UIManager::Show<AddHeartUI>(eUIType::AddHeartUI, [self, n](AddHeartUI* ui) {
        if (!ui) return;
        ui->SetData(n, [self](int32_t got) {
            if (MessageWallPanel* wall = self.get()) wall->OnCollected(got);
        });
    });
}

// The slider's old value is read before RenderHearts overwrites it, then put back, so the bar can
// run down from there to 0 in half a second while the texts already show the new count.
void MessageWallPanel::OnCollected(int32_t n) {
    AudioManager::PlaySound("audio_common_get_heart");
    heartCount = n;
    const float from = Slider_Heart ? Slider_Heart->value() : 0;
    RenderHearts();
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::Evaluate_Message);
    if (engine::Slider* s = Slider_Heart.get()) {
        s->SetValueWithoutNotify(from);
        engine::Tweens::SliderValue(
            s, [s] { return s->value(); }, [s](float v) { s->SetValueWithoutNotify(v); }, 0.0f, 0.5f);
    }
}

// Reports the day on view when the wall closes, which need not be today. A wall that was not
// started still has its default curDay and sends no report.
void MessageWallPanel::OnTeardown() {
    if (started_) {
        int normal = 0, like = 0, bad = 0, gifts = 0;
        if (auto it = EvaluateManager::instance()->barrageDatas.find(curDay); it != EvaluateManager::instance()->barrageDatas.end())
            for (const auto& b : it->second) {
                normal += b.type == eBarrageType::Normal;
                like += b.type == eBarrageType::Like;
                bad += b.type == eBarrageType::Bad;
            }
        const EvaluateData* d = EvaluateManager::evaluateData();
        if (auto it = d->giftBarrageDatas.find(curDay); it != d->giftBarrageDatas.end()) gifts = static_cast<int>(it->second.size());
        nlohmann::json p;
        p["barrage_count"] = {DateText(curDay), std::to_string(normal), std::to_string(like), std::to_string(bad),
                              std::to_string(gifts)};
        p["total_normalheart"] = heartCount;
        p["total_goodheart"] = MaxHeartCount;
        GameItemBase* strength = ItemManager::instance()->GetItemData("1003", false);
        p["get_gift_count"] = strength ? strength->count.Get() : 0;
        SDKManager::instance()->Report(eEventName::purplepotato_reward, p);
    }
    MainMonoBase::OnTeardown();
}

// ---- the heart popup ----

void AddHeartUI::AddListners() {
    UIBase::AddListners();
    if (Btn_Receive) Btn_Receive->AddClickListner([this] { Collect(false); });
    if (Btn_ReceiveByAD) Btn_ReceiveByAD->AddClickListner([this] { Collect(true); });
    OnClick(this, Btn_Close.get(), &AddHeartUI::Close);
}

void AddHeartUI::OnTeardown() {
    timer_.Clear();
    UIBase::OnTeardown();
}

void AddHeartUI::SetData(int32_t count, std::function<void(int32_t)> onCollected) {
    ReceivedCount = count;
    ReceivedCountByAD = 2 * count;
    callback = std::move(onCollected);
    if (Txt_Count) Txt_Count->text("x" + std::to_string(ReceivedCount));
    if (Txt_CountByAD) Txt_CountByAD->text("x" + std::to_string(ReceivedCountByAD));
    RefreshVideoText();
    engine::Ref<AddHeartUI> self(this);
    timer_.DoDelayCall(0.2f, [self] {
        if (!self) return true;
        self->RefreshVideoText();
        return false;
    });
}

// Shows the remaining free count, such as 免费(3), unless a cooldown is running and supplies a time,
// which then takes its place. With no count left the cooldown isn't asked for. The text is written
// just when it differs, as a timer repeats this call.
void AddHeartUI::RefreshVideoText() {
    const int32_t left = EvaluateManager::evaluateData()->AdDoubleCount;
    std::string text = "免费(" + std::to_string(left) + ")";
    std::optional<std::string> timeLeft;
    if (left > 0 && SDKManager::instance()->IsVideoCooldown(eVideoType::AddHeart, timeLeft) && timeLeft) text = *timeLeft;
    if (Txt_Video && Txt_Video->text() != text) Txt_Video->text(text);
}

// callback is copied out before Close, so calling it no longer depends on the popup. If the popup
// is already gone, cb is empty and nobody is told.
void AddHeartUI::Collect(bool byVideo) {
    engine::Ref<AddHeartUI> self(this);
    const int32_t n = ReceivedCount;
    EvaluateManager::instance()->CollectHearts(n, byVideo, [self, n, byVideo] {
        const int32_t got = byVideo ? 2 * n : n;
        AddHeartUI* ui = self.get();
        std::function<void(int32_t)> cb = ui ? ui->callback : nullptr;
        if (ui) ui->Close();
        if (cb) cb(got);
    });
}

// ---- the screen ----

void EvaluateUI::OnCreate() {
    UIBase::OnCreate();
    EvaluateManager::updateTaskProgress(EvaluateManager::kCheckEvaluateTask, 1);
    // nodes_ keeps the nodes so that OnTeardown can remove the same ones. This dot lights for
    // waiting gifts or full hearts; the one below for a waiting reward, or until the task tab has
    // been opened once.
    nodes_.push_back(std::make_shared<RedDotTreeNode>(eRedDotDefine::Evaluate_Message, eRedDotDefine::EvaluateRoot, [](RedDotTreeNode& n) {
        n.redDotActive = EvaluateManager::instance()->GetGiftBarrageCount() > 0 || EvaluateManager::instance()->HeartsFull();
    }));
    nodes_.push_back(std::make_shared<RedDotTreeNode>(eRedDotDefine::Evaluate_Task, eRedDotDefine::EvaluateRoot, [](RedDotTreeNode& n) {
        n.redDotActive = EvaluateManager::hasDailyTaskReward() || !PlayerData::GetBool(kCheckEvaluateTask, false);
    }));
    RedDotManager::instance()->InitRedDotTree(nodes_);
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::Evaluate_Message);
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::Evaluate_Task);
}

void EvaluateUI::OnTeardown() {
    guideDelay_.Clear();
    if (RedDotManager::HasInstance()) RedDotManager::instance()->RemoveRedDotTree(nodes_);
    UIBase::OnTeardown();
}

void EvaluateUI::AddListners() {
    UIBase::AddListners();
    if (Btn_Statistic) Btn_Statistic->AddClickListner([this] { OnTab(eTab::Statistic); });
    if (Btn_MessageWall) Btn_MessageWall->AddClickListner([this] { OnTab(eTab::MessageWall); });
    if (Btn_DailyTask) Btn_DailyTask->AddClickListner([this] { OnTab(eTab::DailyTask); });
    OnClick(this, Btn_Close.get(), &EvaluateUI::Close);
    if (Img_Mask)
        if (auto* b = Img_Mask->GetComponent<ButtonExt>())
            b->AddClickListner([this] {
                EventManager::Dispatch(EventCloseDailyBoxTip());
                Shown(Img_Mask, false);
            });
    for (ButtonExt* overlay : {Btn_GuideStep1.get(), Btn_GuideStep2.get()})
        if (overlay)
            overlay->AddClickListner([this, overlay] {
                // A tap counts once the text has been typed out, because the end of the print sets
                // isClick. Clearing it before anything else keeps a double tap from running done
                // twice.
                if (!isClick) return;
                isClick = false;
                Shown(overlay, false);
                // Moved to a local first, so done may open the next overlay and store a new
                // callback without replacing the function that is running.
                if (auto done = std::move(callback)) done();
            }, 0.0f);
    const engine::Ref<ButtonExt>* steps[] = {&Btn_TaskGuideStep1, &Btn_TaskGuideStep2, &Btn_TaskGuideStep3};
    for (int i = 0; i < 3; ++i)
        if (ButtonExt* b = steps[i]->get())
            b->AddClickListner([this, i] {
                // i counts from 0 and the steps from 1, so i = 1 answers while step 2 is current
                // and schedules step 3 (i + 2).
                if (!isClick || taskGuideStep_ != i + 1) return;
                isClick = false;
                const engine::Ref<ButtonExt>* all[] = {&Btn_TaskGuideStep1, &Btn_TaskGuideStep2, &Btn_TaskGuideStep3};
                Shown(*all[i], false);
                if (i == 2) {
                    // Saved at the tap on the third overlay, so a tutorial broken off earlier is
                    // not marked as done and can start again from step 1.
                    PlayerData::data().sensitiveData->evaluateTaskGuide = true;
                    PlayerData::data().sensitiveData->Save();
                    taskGuideStep_ = 0;
                    return;
                }
                guideDelay_.DoDelayCall(0.5f, [this, i] { TaskGuideStep(i + 2); });
            }, 0.0f);
}

// A waiting reward opens the task tab first, but not until the player has visited that tab once;
// before that the wall comes first and the red dot points to the tasks.
void EvaluateUI::Show() {
    UIBase::Show();
    AudioManager::PlaySound("audio_evaluate_open");
    const bool taskFirst = EvaluateManager::hasDailyTaskReward() && PlayerData::GetBool(kCheckEvaluateTask, false);
    OnTab(taskFirst ? eTab::DailyTask : eTab::MessageWall);
}

void EvaluateUI::Close() {
    if (!isClosing()) AudioManager::PlaySound("audio_evaluate_open");
    UIBase::Close();
}

void EvaluateUI::OnTab(eTab tab) {
    curTab = tab;
    Shown(StatisticPanelGo, tab == eTab::Statistic);
    Shown(MessageWallGo, tab == eTab::MessageWall);
    Shown(DailyTaskGo, tab == eTab::DailyTask);
    Shown(Select_Statistic, tab == eTab::Statistic);
    Shown(Select_MessageWall, tab == eTab::MessageWall);
    Shown(Select_DailyTask, tab == eTab::DailyTask);
    if (tab != eTab::DailyTask) return;
    if (!PlayerData::GetBool(kCheckEvaluateTask, false)) {
        PlayerData::SetBool(kCheckEvaluateTask, true);
        RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::Evaluate_Task);
    }
    // taskGuideStep_ leaves 0 as soon as the tutorial starts, so leaving the tab and coming back
    // does not start a second run.
    if (PlayerData::data().sceneLevel() >= 3 && !PlayerData::data().sensitiveData->evaluateTaskGuide && taskGuideStep_ == 0)
        StartTaskGuide();
}

// callback and isClick hold the state of one overlay, so a new call replaces a pending done. A
// missing overlay runs done at once, and a missing label allows the tap at once; otherwise the
// guide would wait for a print that cannot end.
void EvaluateUI::ShowOverlay(ButtonExt* overlay, const std::string& text, float perChar, const char* label,
                             std::function<void()> done) {
    if (!overlay) {
        if (done) done();
        return;
    }
    isClick = false;
    callback = std::move(done);
    overlay->gameObject()->SetActive(true);
    if (engine::Transform* hole = overlay->transform()->Find("maskhole")) {
        hole->localScale = {5, 5, 1};
        engine::Tweens::Scale(hole, 1.0f, 0.25f).SetLink(overlay->gameObject());
    }
    TextExt* t = nullptr;
    if (engine::Transform* at = overlay->transform()->Find(label)) t = at->gameObject()->GetComponent<TextExt>();
    if (!t) {
        isClick = true;
        return;
    }
    engine::Ref<EvaluateUI> self(this);
    TypeTextComponentUtility::Print(t, text, perChar, [self] {
        if (self) self->isClick = true;
    });
}

void EvaluateUI::ShowGuideStep1(const std::string& text, std::function<void()> done) {
    ShowOverlay(Btn_GuideStep1.get(), text, 0.05f, "realhole/Txt", std::move(done));
}

// When today has no barrage one is added, and the wall is rendered again because its pages hold
// copies of the lists made earlier.
void EvaluateUI::ShowGuideStep2(const std::string& text, std::function<void()> done) {
    EvaluateManager* ev = EvaluateManager::instance();
    if (!ev->barrageDatas.count(EvaluateManager::Today())) {
        ev->AddLikeBarrage();
        if (MessageWallPanel* w = wall.get()) w->RenderCenterContent();
    }
    ShowOverlay(Btn_GuideStep2.get(), text, 0.05f, "realhole/Txt", std::move(done));
}

// The step is set before the delay, so an OnTab call in that half second does not start the
// tutorial again. Img_Enable stays shown until the third text is typed.
void EvaluateUI::StartTaskGuide() {
    Shown(Img_Enable, true);
    taskGuideStep_ = 1;
    guideDelay_.DoDelayCall(0.5f, [this] { TaskGuideStep(1); });
}

// step must be 1 to 3, as it indexes both arrays as step - 1: step 2 uses the second overlay and
// Guide_802.
void EvaluateUI::TaskGuideStep(int step) {
    taskGuideStep_ = step;
    ButtonExt* overlays[] = {Btn_TaskGuideStep1.get(), Btn_TaskGuideStep2.get(), Btn_TaskGuideStep3.get()};
    const char* keys[] = {"Guide_801", "Guide_802", "Guide_803"};
    ButtonExt* overlay = overlays[step - 1];
    if (!overlay) return;
    isClick = false;
    overlay->gameObject()->SetActive(true);
    if (engine::Transform* hole = overlay->transform()->Find("maskhole")) {
        hole->localScale = {5, 5, 1};
        engine::Tweens::Scale(hole, 1.0f, 0.25f).SetLink(overlay->gameObject());
    }
    engine::Transform* at = overlay->transform()->Find("guideContent");
    TextExt* t = at ? at->gameObject()->GetComponent<TextExt>() : nullptr;
    engine::Ref<EvaluateUI> self(this);
    auto typed = [self, step] {
        if (!self) return;
        self->isClick = true;
        if (step == 3) Shown(self->Img_Enable, false);
    };
    if (!t) return typed();
    TypeTextComponentUtility::Print(t, Configs::TranslateLanguage(keys[step - 1]), 0.1f, typed);
}

// The tutorial's two overlays on this screen.
namespace {
// Installs both hooks during static initialisation; the constant exists just to run the lambda.
// The cast lets a hook act on this screen and ignore another kind of UIBase.
[[maybe_unused]] const bool kGuideInstalled = [] {
    EvaluateGuideHooks::showGuideStep1.Install([](UIBase* ui, const std::string& text, std::function<void()> cb) {
        if (auto* s = dynamic_cast<EvaluateUI*>(ui)) s->ShowGuideStep1(text, std::move(cb));
    });
    EvaluateGuideHooks::showGuideStep2.Install([](UIBase* ui, const std::string& text, std::function<void()> cb) {
        if (auto* s = dynamic_cast<EvaluateUI*>(ui)) s->ShowGuideStep2(text, std::move(cb));
    });
    return true;
}();
}  // namespace

}  // namespace Tolmek_HotFix
