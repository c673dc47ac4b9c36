/*
 * Runs the decoration merge screen, its help, supply and shop popups, and the data hooks of its
 * energy widget. The board is held in the saved record; pieces are views that point into that
 * record, and slots look theirs up by index. A drop or tap changes the record through the manager
 * first, and the view moves, merges or glides home according to the outcome. Producing a piece
 * draws a weighted id, places it and then spends energy. The popups read the same record and
 * announce energy changes with EventRefreshStrength, while bought shop items are tallied on the
 * board that is currently shown.
 */
#include "game/merge/ui/dec_merge_ui.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"
#include "engine/ui/input.h"
#include "game/audio/audio_manager.h"
#include "game/audio/audio_names.h"
#include "game/data/player_data.h"
#include "game/events/red_dot_manager.h"
#include "game/extensions/enumerable_extensions.h"
#include "game/managers/item_manager.h"
#include "game/merge/simulate_decoration_manager.h"
#include "game/merge/ui/click_binder.h"
#include "game/sdk/sdk_manager.h"
#include "game/shop/shop_prop_item.h"
#include "game/tools/utils.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

using engine::Vector2;
using engine::Vector3;

SimulateDecorationManager& Board() { return *SimulateDecorationManager::instance(); }
SimulateDecorationData* Record() { return SimulateDecorationManager::simulateDecorationData(); }
int64_t DecEnergy() { return PlayerData::data().GetDecStrength(); }

// A missing row reads as 0, so callers need no null check but must accept 0 as a value.
int32_t GlobalConst(const char* row) {
    const Configs::GlobalItem* g = Configs::Get_Global(row);
    return g ? g->const1 : 0;
}

// Climbs from the object under the pointer through its parents, so hitting a child graphic of the
// region counts as hitting the region. A null object gives false.
bool IsExchangeRegion(engine::GameObject* g) {
    for (engine::Transform* t = g ? g->transform() : nullptr; t; t = t->parent())
        if (t->gameObject()->name == DecorationMergeUI::kExchangeRegion) return true;
    return false;
}

}  // namespace

// ---- slots ----

MergeSlotData* DecorationMergeSlot::mergeSlotData() const {
    // Looked up on each call rather than cached, so the answer follows the current record. It is
    // null when there is no record, and slotIndex must have been set by BindSlots beforehand.
    SimulateDecorationData* d = Record();
    return d ? MergeBoard::Of(*d).SlotAt(slotIndex) : nullptr;
}

// ---- pieces ----

void DecorationMergeItem::SetData(MergeItemData* data, DecorationMergeUI* owner) {
    // Keeps a pointer to the saved record, not a copy, so calling Refresh again after the record
    // changes is enough to show the new piece.
    mergeItemData = data;
    decorationMergeUI = owner;
    Refresh();
}

// Looks the config row up again from the record's mergeID. Without a record or a matching row cfg
// becomes null and the drawn face is left as it was, so users of cfg must test it.
void DecorationMergeItem::Refresh() {
    cfg = mergeItemData ? Configs::instance().DecMerge().Find(mergeItemData->mergeID) : nullptr;
    if (!cfg) return;
    // One hue per chain until there is art.
    const bool producer = !cfg->product.empty(), second = cfg->id.size() >= 4 && cfg->id[3] == '2';
    // Producers show no level number and take their own colour whatever their id is. For the
    // others the fourth character of the id decides: "2602" has '2' there and gets the second hue,
    // "2601" does not. The size test above keeps that index in range.
    ShowFace(cfg->name, producer ? std::string() : std::to_string(cfg->level), cfg->id,
             producer ? engine::Color::FromBytes(200, 150, 90)
             : second ? engine::Color::FromBytes(150, 170, 230)
                      : engine::Color::FromBytes(200, 160, 110),
             cfg->level);
    ShowPart(Spine_Shiny.get(), cfg->id == DecorationMergeUI::kToolBox);
}

void DecorationMergeItem::ShowDesc(MergeItemData* data) {
    if (DecorationMergeUI* ui = decorationMergeUI.get()) ui->SetMergeItemDesc(data);
}

void DecorationMergeItem::UseAsProducer() {
    if (DecorationMergeUI* ui = decorationMergeUI.get()) ui->UseProducer(this);
}

// False for a piece without a config row; the drag handlers rely on that, as they do not test cfg
// themselves.
bool DecorationMergeItem::CanExchange() const { return cfg && cfg->level == DecorationMergeUI::kTopLevel; }

// The flag belongs to this piece, but the light belongs to the board and is shared by its pieces,
// so a drag that turned it on has to turn it off.
void DecorationMergeItem::ShowDropLight(bool on) {
    isDrop = on;
    if (DecorationMergeUI* ui = decorationMergeUI.get()) ShowPart(ui->Spine_Light.get(), on);
}

void DecorationMergeItem::StopHint() {
    if (DecorationMergeUI* ui = decorationMergeUI.get()) ui->StopMatchTip();
}

void DecorationMergeItem::StartHint() {
    if (DecorationMergeUI* ui = decorationMergeUI.get()) ui->StartMatchTip();
}

void DecorationMergeItem::OnDrag(engine::PointerEventData& e) {
    if (!InDrag(e)) return;
    FollowPointer(e);
    // Evaluated again on each drag event, so the light goes out as soon as the pointer leaves the
    // region.
    ShowDropLight(CanExchange() && IsExchangeRegion(e.pointerCurrentRaycast.gameObject));
}

// Resolves the drop in a fixed order: exchange region, slot, other piece, then home. A piece below
// the top level that is dropped on the region falls through to the later cases.
void DecorationMergeItem::OnEndDrag(engine::PointerEventData& e) {
    if (!InDrag(e)) return;
    dragging_ = false;
    engine::GameObject* over = e.pointerCurrentRaycast.gameObject;
    if (CanExchange() && IsExchangeRegion(over)) return Exchange();
    // Exchange turns the light off itself; the remaining outcomes depend on this call.
    ShowDropLight(false);
    if (DecorationMergeSlot* slot = over ? over->GetComponent<DecorationMergeSlot>() : nullptr) return IntoSlot(slot);
    if (DecorationMergeItem* b = PieceUnder<DecorationMergeItem>(over)) {
        // An empty merge result means the two pieces do not combine, and they trade places
        // instead.
        if (!SimulateDecorationManager::MergeResultOf(*mergeItemData, *b->mergeItemData).empty()) return MergeInto(b);
        return SwapWith(b);
    }
    GlideHome();
}

void DecorationMergeItem::IntoSlot(DecorationMergeSlot* slot) {
    MergeSlotData* record = slot->mergeSlotData();
    // A slot that has no record or is already taken sends the piece back without touching the
    // data.
    if (!record || record->hasAnything) return GlideHome();
    // The callback writes to this local and the result is read right after the call, so
    // AddIntoSlot has to answer before it returns.
    bool moved = false;
    Board().AddIntoSlot(mergeItemData, record->index.Get(), [&moved](bool ok) { moved = ok; });
    if (!moved) return GlideHome();
    GlideInto(slot->transform());
}

// Merges this piece into b: b's record takes the upgrade and b stays on the board, while this
// piece gives up its record and is released.
void DecorationMergeItem::MergeInto(DecorationMergeItem* b) {
    DecorationMergeUI* ui = decorationMergeUI.get();
    AudioManager::PlaySound(AudioNames::audio_merge_merge);
    MergeItemData* target = b->mergeItemData;
    // Copied before the upgrade because the log still needs the old id, and this piece's record is
    // not read again afterwards.
    const std::string dragged = mergeItemData->mergeID;
    if (!Board().UpgradeMergeItem(mergeItemData, target)) return GlideHome();
    // The record is dropped before the view is released, so this piece no longer points at data
    // that the merge has used up.
    mergeItemData = nullptr;
    // Must come before the level test below: it reloads b->cfg from the upgraded record, so the
    // top-level tally looks at the merged result and not at the piece that was there before.
    b->Refresh();
    engine::Debug::Log("装修合成 " + dragged + " 合成 " + target->mergeID + " 槽位" + std::to_string(target->index.Get()));
    if (ui) {
        ui->StopMatchTip();
        ++ui->track_merge_count;
        if (b->cfg && b->cfg->level == DecorationMergeUI::kTopLevel) ++ui->track_maxmemory_count;
    }
    b->PlayMerged();
    b->Finish(target);
    // Releasing comes last because nothing may use this piece once it has been handed back or
    // destroyed.
    if (ui) ui->ReleaseItem(this);
    else engine::Object::Destroy(gameObject());
}

void DecorationMergeItem::SwapWith(DecorationMergeItem* b) {
    // The records trade positions first, then the two views follow.
    Board().ExchangeMergeItemPos(mergeItemData, b->mergeItemData);
    TradePlaces(*b);
}

// Turns a top-level piece into its reward. The record is removed at once, while the view lives on
// until its shrink animation ends.
void DecorationMergeItem::Exchange() {
    DecorationMergeUI* ui = decorationMergeUI.get();
    const std::string reward = cfg ? cfg->exchangeReward : std::string();
    MergeItemData* gone = mergeItemData;
    // Cleared before the removal so the shrinking view holds no pointer to a removed record. cfg
    // stays set, which is why the log below can still name the piece.
    mergeItemData = nullptr;
    isDrag = false;
    Board().RemoveMergeItem(gone);
    if (ui) {
        ui->StopMatchTip();
        ui->HideMergeItemDesc();
    }
    ShowDropLight(false);
    // The id is the part before the colon: "A:5" gives "A". Without a colon find returns npos and
    // the whole string becomes the id; an empty reward gives an empty id, and no item is added.
    const std::string id = reward.substr(0, reward.find(':'));
    const int32_t count = SimulateDecorationManager::ExchangeCount(reward);
    if (ui) ++ui->track_furnishsold_count;
    UIManager::ShowMessage("获得" + std::to_string(count) + "个模型币");
    if (!id.empty()) ItemManager::instance()->AddItem(eOtherSource::MergeActivity, id, count);
    engine::Debug::Log("装修合成兑换 " + (cfg ? cfg->id : std::string()) + " 获得 " + id + "x" + std::to_string(count));
    // The coins start from the exchange area when the board has one, otherwise from the piece
    // itself. OnFlyCoin supplies the end point.
    const Vector3 from = ui && ui->Trans_Change ? ui->Trans_Change->transform()->position() : transform()->position();
    EventManager::Dispatch(EventFlyingActivityCoin(from, 5));
    if (canvasGroup) canvasGroup->blocksRaycasts = true;
    // The tween finishes half a second later, when the piece or its board may be gone, so the
    // callback goes through a reference and tests both.
    engine::Ref<DecorationMergeItem> self(this);
    engine::Tweens::Scale(transform(), 0.0f, 0.5f).OnComplete([self] {
        DecorationMergeItem* s = self.get();
        if (!s) return;
        if (DecorationMergeUI* owner = s->decorationMergeUI.get()) owner->ReleaseItem(s);
        else engine::Object::Destroy(s->gameObject());
    });
}

// ---- the screen ----

namespace {
engine::Ref<DecorationMergeUI>& ShownBoard() {
    // A function-local static is constructed on first use, so it does not depend on the
    // initialization order of other globals.
    static engine::Ref<DecorationMergeUI> shown;
    return shown;
}
}  // namespace

void DecorationMergeUI::OnFlyCoin(EventFlyingActivityCoin& e) {
    if (Txt_ActivityCoin) Utils::FlyActivityCoin(e.from, Txt_ActivityCoin->transform()->position(), e.count);
}

DecorationMergeUI* DecorationMergeUI::Shown() { return ShownBoard().get(); }

void DecorationMergeUI::AddListners() {
    UIBase::AddListners();
    events.Listen(this, &DecorationMergeUI::OnRefreshMain);
    events.Listen(this, &DecorationMergeUI::OnSelect);
    events.Listen(this, &DecorationMergeUI::OnCoin);
    events.Listen(this, &DecorationMergeUI::OnFlyCoin);
    const ClickBinder<DecorationMergeUI> on(this);
    on(Btn_Product.get(), &DecorationMergeUI::OnProductClicked);
    if (ButtonExt* b = Btn_Explain.get()) b->AddClickListner([] { UIManager::Show(eUIType::DecMergeExplainUI); });
    if (ButtonExt* b = Btn_Shop.get()) b->AddClickListner([] { UIManager::Show(eUIType::DecorationShopUI); });
    on(Btn_Back.get(), &DecorationMergeUI::Close);
    on(Btn_Sort.get(), &DecorationMergeUI::OnSortClicked);
    on(Btn_Sell.get(), &DecorationMergeUI::OnSellClicked);
}

void DecorationMergeUI::Initialize() {
    UIBase::Initialize();
    // Registers this board so that the shop popup can find it through Shown.
    ShownBoard() = engine::Ref<DecorationMergeUI>(this);
    // Slots need their index before the pieces are rendered, because mergeSlotData resolves the
    // record through slotIndex. OnSortClicked keeps the same order.
    BindSlots();
    RenderMergeItems();
    RenderCoin();
    ShowPart(Spine_Light.get(), false);
    HideMergeItemDesc();
    ApplyIdle();
    // A global input setting, switched off while the board is open; OnTeardown has to switch it
    // back on for the other screens.
    engine::Input::SetMultiTouchEnabled(false);
    // Holds the start time until Report subtracts it from the current time. Unscaled time keeps
    // the figure independent of changes to the game's time scale.
    track_merge_duration = engine::Time::unscaledTime();
    // The help opens by itself until this flag is stored; after that it is reached through the
    // explain button.
    if (!PlayerData::GetBool(kGuideFlag)) {
        UIManager::Show(eUIType::DecMergeExplainUI);
        PlayerData::SetBool(kGuideFlag, true);
    }
    StartMatchTip();
}

void DecorationMergeUI::OnTeardown() {
    StopMatchTip();
    // Drops a production that is still waiting for its delay. Produce both places the piece and
    // spends the energy, so a dropped call does neither.
    placeCall_.Clear();
    DestroyItems();
    engine::Input::SetMultiTouchEnabled(true);
    events.Clear();
    // Clears the registration only if it still names this board, so closing an old board cannot
    // unregister one opened after it.
    if (ShownBoard().get() == this) ShownBoard() = nullptr;
    Report();
    UIBase::OnTeardown();
}

void DecorationMergeUI::Report() {
    // Sends at most one report per screen. When there is no player data the flag stays unset, so a
    // later call could still send it.
    if (reported_ || !PlayerData::instance()._data) return;
    reported_ = true;
    // Rounds to whole seconds before the cast, which would otherwise cut the fraction off: 12.6
    // becomes 13, not 12.
    const double seconds = std::nearbyint(static_cast<double>(engine::Time::unscaledTime() - track_merge_duration));
    nlohmann::json props{{"merge_count", track_merge_count},
                         {"maxmemory_count", track_maxmemory_count},
                         {"total_strength", track_total_strength},
                         {"merge_duration", static_cast<int64_t>(seconds)},
                         {"furnishsold_count", track_furnishsold_count},
                         {"exchange_count", track_exchange_count}};
    SDKManager::instance()->Report(eEventName::merge_furnish_complete, props);
}

void DecorationMergeUI::BindSlots() {
    if (!Trans_Content) return;
    engine::Transform* content = Trans_Content->transform();
    // The last child is not a slot.
    for (int i = 0; i < content->childCount() - 1; ++i)
        if (auto* slot = content->GetChild(i)->gameObject()->GetComponent<DecorationMergeSlot>()) slot->slotIndex = i;
}

void DecorationMergeUI::RenderMergeItems() {
    const auto* d = Record();
    RenderPieces(d ? &d->mergeItemDatas : nullptr, [](const std::string& id) { return Configs::instance().DecMerge().Find(id) != nullptr; });
}

void DecorationMergeUI::RenderCoin() {
    if (!Txt_ActivityCoin) return;
    GameItemBase* coin = ItemManager::instance()->GetItemData(SimulateDecorationManager::kCoin, false);
    // A player who has no coin item yet sees 0.
    Txt_ActivityCoin->text(std::to_string(coin ? coin->count.Get() : 0));
}

void DecorationMergeUI::SetMergeItemDesc(MergeItemData* data) {
    ShowDescOf(data ? Configs::instance().DecMerge().Find(data->mergeID) : nullptr);
}

// Checks energy, then free space, then draws an id. A tap that fails one of these leaves the tally
// and lastTime untouched.
void DecorationMergeUI::OnProductClicked() {
    AudioManager::PlaySound(AudioNames::audio_merge_knock);
    if (DecEnergy() <= 0) {
        UIManager::ShowMessage("体力不足");
        UIManager::Show(eUIType::DecorationSupplyUI);
        return;
    }
    if (Board().GetEmptySlotCount() == 0) {
        UIManager::ShowMessage("面板容量不足~");
        return;
    }
    std::vector<std::pair<std::string, int32_t>> weights;
    // Every row of the merge table takes part in the draw with its own weight.
    for (const auto& [key, row] : Configs::instance().DecMerge()) weights.emplace_back(key, row.weight);
    std::string id = DrawWeighted(weights);
    if (id.empty()) return;
    ++track_total_strength;
    const float now = engine::Time::time();
    // Compares with the last accepted tap. A tap within kTapPace plays the hit at double speed and
    // places its piece at once; a slower one waits kPlaceDelay for the animation.
    const bool quick = now - lastTime < kTapPace;
    PlayHit(id == "2601" || id == "2701" ? "hit_sp" : "hit_normal", quick ? 2.0f : 1.0f);
    lastTime = now;
    if (quick) return Produce(id);
    engine::Ref<DecorationMergeUI> self(this);
    placeCall_.DoDelayCall(kPlaceDelay, [self, id] {
        if (DecorationMergeUI* s = self.get()) s->Produce(id);
    });
}

void DecorationMergeUI::Produce(const std::string& id) {
    // Stays null unless the manager reports a placed piece during the call, which makes it the
    // test for whether energy is charged.
    MergeItemData* placed = nullptr;
    Board().AddMergeItem(id, [&placed](MergeItemData* piece) { placed = piece; });
    // A delayed tap that finds the board full places nothing and spends nothing.
    if (!placed) return;
    ItemManager::instance()->AddItem(eOtherSource::MergeActivity, SimulateDecorationManager::kEnergy, -1);
    engine::Debug::Log("装修合成生产 " + id + " 槽位" + std::to_string(placed->index.Get()) + " 体力" +
                       std::to_string(DecEnergy()));
    // Read after the charge, so the red dot is judged on the energy that is left.
    if (DecEnergy() < kRedDotAt) RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::DecMerge);
    EventManager::Dispatch(EventRefreshStrength());
    FlyIn(placed, Btn_Product ? Btn_Product->transform() : transform());
}

// Handles a tap on a piece that can produce others. A piece with an empty product list just makes
// the click sound.
void DecorationMergeUI::UseProducer(DecorationMergeItem* producer) {
    const Configs::DecMergeItem* row = producer ? producer->cfg : nullptr;
    if (!row || !producer->mergeItemData) return;
    if (row->product.empty()) {
        AudioManager::PlaySound(AudioNames::audio_common_click);
        return;
    }
    if (Board().GetEmptySlotCount() == 0) {
        UIManager::ShowMessage("脑海已满，先合成记忆吧");
        return;
    }
    // Gated on this board's own energy: the main board's energy is not what a producer here needs.
    if (DecEnergy() < row->Cost) {
        UIManager::ShowMessage("体力不足");
        return;
    }
    std::string id = DrawWeighted(WeightedCells(row->product));
    if (id.empty()) return;
    MergeItemData* record = producer->mergeItemData;
    Board().SetMergeClickTime(record, -1);
    MergeItemData* placed = nullptr;
    Board().AddMergeItem(id, [&placed](MergeItemData* piece) { placed = piece; });
    // The new piece flies out of the producer, so the producer must still be on the board here;
    // retiring it is the last step.
    if (placed) {
        producer->Refresh();
        FlyIn(placed, producer->transform());
    }
    // Reads the click count after the change made above; at zero or below the producer is used up.
    if (record->clickTime.Get() <= 0) {
        RetireProducer(producer, Board());
    }
}

void DecorationMergeUI::OnSortClicked() {
    // Sorting changes which record sits in which slot, so the slots are bound and the pieces drawn
    // again from the record.
    Board().SortMergeItem();
    BindSlots();
    RenderMergeItems();
    HideMergeItemDesc();
}

void DecorationMergeUI::OnSellClicked() {
    const auto* d = Record();
    SellSelected(Board(), d ? &d->mergeItemDatas : nullptr, Configs::instance().DecMerge());
}

// The pair search of this board never finds a pair; the loop runs so that it can, as on the main board.
void DecorationMergeUI::StartMatchTip() {
    StopMatchTip();
    TipLoopCall.DoDelayCall(kHintPeriod, [] { return false; });
}

void DecorationMergeUI::StopMatchTip() { TipLoopCall.Clear(); }

void DecorationMergeUI::ApplyIdle() { ApplyIdleAt(DecEnergy(), kTiredAt); }

// ---- help ----

void DecMergeExplainUI::AddListners() {
    UIBase::AddListners();
    const ClickBinder<DecMergeExplainUI> on(this);
    on(Btn_Next.get(), &DecMergeExplainUI::OnNextClicked);
    on(Btn_Prev.get(), &DecMergeExplainUI::OnPrevClicked);
    on(Btn_Close.get(), &DecMergeExplainUI::Close);
}

void DecMergeExplainUI::OnNextClicked() {
    ++curPage;
    ShowPage();
}

void DecMergeExplainUI::OnPrevClicked() {
    --curPage;
    ShowPage();
}

// Page 1 shows Next and hides Prev, page 2 the reverse. This visibility is what keeps curPage
// between 1 and 2, since the click handlers do not check the range.
void DecMergeExplainUI::ShowPage() {
    ShowPart(Trans_Page1.get(), curPage == 1);
    ShowPart(Trans_Page2.get(), curPage == 2);
    ShowPart(Btn_Next.get(), curPage < 2);
    ShowPart(Btn_Prev.get(), curPage > 1);
}

// ---- the energy widget ----

int64_t DecorationStrengthItem::Current() const { return DecEnergy(); }
bool DecorationStrengthItem::IsRecover() const { return Record() && Record()->StrengthRecover.Get(); }
void DecorationStrengthItem::SetRecover(bool on) {
    SimulateDecorationData* d = Record();
    // Saves only on a real change, so repeated calls with the same value cost no write.
    if (!d || d->StrengthRecover.Get() == on) return;
    d->StrengthRecover = on;
    d->Save();
}
int32_t DecorationStrengthItem::GetGameOverTime() const { return Record() ? Record()->ExitGameEnergyTime.Get() : 0; }
void DecorationStrengthItem::SetEndGameTime(double stamp) {
    if (SimulateDecorationData* d = Record()) {
        d->EndGameTime = stamp;
        d->Save();
    }
}
void DecorationStrengthItem::SetGameOverTime(int32_t seconds) {
    if (SimulateDecorationData* d = Record()) {
        d->ExitGameEnergyTime = seconds;
        d->Save();
    }
}
void DecorationStrengthItem::Grant(int32_t points) { ItemManager::instance()->AddDecStrength(points); }
void DecorationStrengthItem::OpenShop() const { UIManager::Show(eUIType::DecorationSupplyUI); }
double DecorationStrengthItem::EndStamp() const { return Record() ? Record()->EndGameTime.Get() : 0; }
// The getters above return 0 or false without a record and the setters do nothing; this tells such
// a fallback apart from a stored zero.
bool DecorationStrengthItem::HasState() const { return PlayerData::instance()._data && Record(); }

// ---- supply ----

void DecorationSupplyUI::AddListners() {
    UIBase::AddListners();
    const ClickBinder<DecorationSupplyUI> on(this);
    on(Btn_AddStuffByAD.get(), &DecorationSupplyUI::OnAdClicked);
    on(Btn_AddStuffByDiamond.get(), &DecorationSupplyUI::OnDiamondClicked);
    on(Btn_Close.get(), &DecorationSupplyUI::Close);
}

void DecorationSupplyUI::OnTeardown() {
    // Stops the cooldown ticker together with the popup.
    SecondsLoopCall.Clear();
    UIBase::OnTeardown();
}

void DecorationSupplyUI::Show() {
    UIBase::Show();
    // Runs on each Show, so prices and remaining counts are read fresh whenever the popup is
    // shown.
    RenderContent();
}

// Also sets the amounts and the price that the click handlers use, so it has to run before a click
// and again after each purchase.
void DecorationSupplyUI::RenderContent() {
    SimulateDecorationData* d = Record();
    if (!d) return;
    _AddStrengthByAD = GlobalConst("G047");
    // The price depends on the purchases left today, because buyTime counts down.
    _DiamondCost = SimulateDecorationManager::DiamondPrice(d->buyTime.Get());
    _AddStrengthByDiamond = GlobalConst("G049");
    if (Txt_DiamondCost) Txt_DiamondCost->text(std::to_string(_DiamondCost));
    if (Txt_AddStuffByDiamond) Txt_AddStuffByDiamond->text("x" + std::to_string(_AddStrengthByDiamond));
    if (Txt_AddStuffByAD) Txt_AddStuffByAD->text("x" + std::to_string(_AddStrengthByAD));
    if (Txt_DiamondBuyCount)
        Txt_DiamondBuyCount->text("今日次数:" + std::to_string(d->buyTime.Get()) + "/" + std::to_string(GlobalConst("G048")));
    // The old ticker is cleared first since this method runs again after each purchase. A new one
    // starts only while the video is cooling down.
    SecondsLoopCall.Clear();
    if (RenderAdTime()) {
        engine::Ref<DecorationSupplyUI> self(this);
        SecondsLoopCall.DoDelayCall(0.2f, [self] {
            DecorationSupplyUI* s = self.get();
            // Returning true ends the loop: either the popup is gone or the cooldown is over.
            return !s || !s->RenderAdTime();
        });
    }
}

// Draws the video label and returns whether a cooldown is running. With no views left it reports
// no cooldown and shows "免费(0)".
bool DecorationSupplyUI::RenderAdTime() {
    SimulateDecorationData* d = Record();
    const int32_t left = d ? d->adTimes.Get() : 0;
    std::optional<std::string> time;
    const bool cooling = left > 0 && SDKManager::HasInstance() &&
                         SDKManager::instance()->IsVideoCooldown(eVideoType::Decoration, time);
    if (Txt_AdTime) Txt_AdTime->text(cooling && time ? *time : "免费(" + std::to_string(left) + ")");
    return cooling;
}

void DecorationSupplyUI::OnAdClicked() {
    SimulateDecorationData* d = Record();
    if (!d) return;
    if (d->adTimes.Get() <= 0) {
        UIManager::ShowMessage("今日广告次数已用完，请明日再来~");
        return;
    }
    engine::Ref<DecorationSupplyUI> self(this);
    // Copied now so that the reward does not depend on the popup still being open when the video
    // ends.
    const int32_t amount = _AddStrengthByAD;
    SDKManager::instance()->WatchVideo(eVideoType::Decoration, [self, amount](bool done) {
        SimulateDecorationData* r = Record();
        // The record is fetched and the count tested again, because both may have changed while
        // the video played. An unfinished video costs no view and pays nothing.
        if (!done || !r || r->adTimes.Get() <= 0) return;
        r->adTimes = r->adTimes.Get() - 1;
        r->Save();
        ItemManager::instance()->GetRewards(eOtherSource::AD, SimulateDecorationManager::kEnergy, amount, true);
        engine::Debug::Log("装修体力补给 视频 体力+" + std::to_string(amount) + " 今日剩余" + std::to_string(r->adTimes.Get()));
        EventManager::Dispatch(EventRefreshStrength());
        // The reward has been given by this point; a closed popup just skips the redraw.
        if (DecorationSupplyUI* s = self.get()) s->RenderContent();
    });
}

void DecorationSupplyUI::OnDiamondClicked() {
    SimulateDecorationData* d = Record();
    if (!d) return;
    // Tested before the daily count, so a player short of both sees the diamond message.
    if (PlayerData::data().GetDiamond() < _DiamondCost) {
        UIManager::ShowMessage("钻石不足");
        if (GameItemBase* diamond = ItemManager::instance()->GetItemData("1002", false))
            ShowItemPopUp(std::shared_ptr<GameItemBase>(diamond->Clone()));
        return;
    }
    if (d->buyTime.Get() <= 0) {
        UIManager::ShowMessage("今日次数已用完");
        return;
    }
    d->buyTime = d->buyTime.Get() - 1;
    d->Save();
    ItemManager::instance()->AddDiamond(eDiamondSource::Activity, -_DiamondCost);
    ItemManager::instance()->GetRewards(eOtherSource::AD, SimulateDecorationManager::kEnergy, _AddStrengthByDiamond, true);
    engine::Debug::Log("装修体力补给 钻石" + std::to_string(_DiamondCost) + " 体力+" + std::to_string(_AddStrengthByDiamond) +
                       " 体力" + std::to_string(DecEnergy()) + " 今日剩余" + std::to_string(d->buyTime.Get()));
    EventManager::Dispatch(EventRefreshStrength());
    // Has to come last: it replaces _DiamondCost with the price of the next purchase, while the
    // charge and the log above need the price just paid.
    RenderContent();
}

// ---- shop ----

void DecorationShopUI::AddListners() {
    UIBase::AddListners();
    events.Listen(this, &DecorationShopUI::OnCoin);
    const ClickBinder<DecorationShopUI> on(this);
    on(Btn_Left.get(), &DecorationShopUI::OnLeftClicked);
    on(Btn_Right.get(), &DecorationShopUI::OnRightClicked);
    on(Btn_Close.get(), &DecorationShopUI::Close);
    // The two click handlers hold a reference to the panel alone and do not capture the screen.
    engine::Ref<engine::GameObject> panel = RewardPanel;
    if (ButtonExt* b = Btn_Preview.get()) b->AddClickListner([panel] { ShowPart(panel.get(), true); });
    if (ButtonExt* b = Btn_CloseRewardPanel.get()) b->AddClickListner([panel] { ShowPart(panel.get(), false); });
}

void DecorationShopUI::Initialize() {
    UIBase::Initialize();
    pageNum = 1;
    ShowPart(RewardPanel.get(), false);
    if (Txt_Page) Txt_Page->text("1");
    Render();
}

void DecorationShopUI::Render() {
    GameItemBase* coin = ItemManager::instance()->GetItemData(SimulateDecorationManager::kCoin, false);
    if (Txt_DecorationCoin) Txt_DecorationCoin->text(std::to_string(coin ? coin->count.Get() : 0));
    std::vector<std::string> keys;
    for (const auto& [key, row] : Configs::instance().DecMergeShop()) keys.push_back(key);
    // Pages count from 1. With showNum 6 and 14 rows, page 3 covers keys 12 and 13: from is 12 and
    // to is min(18, 14) = 14.
    const size_t from = static_cast<size_t>((pageNum - 1) * showNum);
    const size_t to = std::min(static_cast<size_t>(pageNum * showNum), keys.size());
    if (!Trans_ShopItems) return;
    engine::Transform* tiles = Trans_ShopItems->transform();
    for (int i = 0; i < tiles->childCount(); ++i) {
        engine::GameObject* g = tiles->GetChild(i)->gameObject();
        const size_t k = from + static_cast<size_t>(i);
        // Tiles past the end of the page are hidden, which covers a short last page as well as
        // surplus tiles in the layout.
        const bool on = k < to;
        ShowPart(g, on);
        if (!on) continue;
        if (ShopPropItem* tile = g->GetComponent<ShopPropItem>()) {
            tile->SetDecorationData(keys[k]);
            tile->onDecorationBought = [] {
                // The board is looked up at the moment of purchase and not captured, so buying
                // with no board open is simply not counted.
                if (DecorationMergeUI* board = DecorationMergeUI::Shown()) ++board->track_exchange_count;
            };
        }
    }
}

void DecorationShopUI::OnLeftClicked() {
    if (pageNum <= 1) return;
    --pageNum;
    if (Txt_Page) Txt_Page->text(std::to_string(pageNum));
    Render();
}

void DecorationShopUI::OnRightClicked() {
    // Stops on the last page, including when it is exactly full: 12 rows at 6 per page end at page
    // 2, because 12 >= 12, and no empty page follows.
    if (static_cast<size_t>(pageNum * showNum) >= Configs::instance().DecMergeShop().size()) return;
    ++pageNum;
    if (Txt_Page) Txt_Page->text(std::to_string(pageNum));
    Render();
}

}  // namespace Tolmek_HotFix
