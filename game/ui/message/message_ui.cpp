/*
 * Shows short messages in two stacks, toasts and corner tips, and recycles the objects that
 * display them. The static Show calls find the live MessageUI, which takes an idle item from a
 * pool or loads a new one from its template. The item sizes itself to its text, plays its
 * animation, hides when that has run its length, and hands itself back through a callback. Loading
 * may finish after the call has returned, so the callbacks hold weak references and copies of the
 * text. OnCreate must have run first, or the message is logged as an error and dropped.
 */
#include "game/ui/message/message_ui.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/tween/tweens.h"
#include "game/core/coroutine_mgr.h"
#include "game/data/game_item_base.h"
#include "game/extensions/text_extension.h"
#include "game/ui/ui_assets.h"
#include "game/data/player_data.h"

namespace Tolmek_HotFix {

using Handback = std::function<void(LeftTopMessageItem*)>;

// Constant initialisation makes the hook ready before any dynamic static initialiser runs, so a
// feature can install its function at start-up whatever the order of the files.
constinit engine::Hook<void(const std::vector<std::string>&, const Configs::CLEventsItem*, engine::Image*, LoaderBase&)>
    MessageUI::setEventImage{"GardenManager.SetEventImage"};

namespace {

// The saved guide step; "" while no save is loaded.
std::string SavedGuideStep() {
    PlayerData& pd = PlayerData::instance();
    if (!pd._data || !pd._data->sensitiveData) return {};
    return pd._data->sensitiveData->guideStep;
}

using Axis = engine::RectTransform::Axis;

// Gives 0 without an animator, so such an item has no display time beyond a wait of zero seconds.
float StateLength(engine::Animator* a) { return a ? a->GetCurrentAnimatorStateInfo(0).length : 0; }

// The explicit start time of 0 rewinds the clip, so a reused item plays it from the beginning.
void PlayMessage(engine::Animator* a) {
    if (a) a->Play("Message", 0, 0.0f);
}

// Runs on CoroutineMgr and not on the toast, so the toast may be destroyed during the wait. The
// reference is checked afterwards, and a dead toast ends the routine without a callback.
engine::Routine ToastEnd(engine::Ref<MessageItem> item, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    MessageItem* m = item.get();
    if (!m) co_return;
    // Hidden before the callback, which puts the toast in the pool, so what the pool receives is
    // already idle.
    m->gameObject()->SetActive(false);
    if (m->callback) m->callback(m);
}

}  // namespace

// ---- toasts ---------------------------------------------------------------------------------------

void MessageItem::Show(const std::string& msg, std::function<void(MessageItem*)> cb) {
    gameObject()->SetActive(true);
    float w = TextExtension::mDialogText(content.get(), msg, textRect.get(), static_cast<float>(engine::Screen::width), 80);
    // The width never falls below 1240: a text of 900 gives 1080 + 160 = 1240, and one of 1400
    // gives 1560.
    if (auto* r = rectTransform.get()) r->SetSizeWithCurrentAnchors(Axis::Horizontal, std::max(1080.0f, w) + 160);
    callback = std::move(cb);
    PlayMessage(animator.get());
    // A wait left from an earlier showing would hide the new message too soon, so it is stopped
    // first.
    if (co_) CoroutineMgr::Instance()->DoStopCoroutine(co_);
    co_ = CoroutineMgr::Instance()->DoCoroutine(ToastEnd(engine::Ref<MessageItem>(this), StateLength(animator.get())));
}

// ---- corner tips ----------------------------------------------------------------------------------

void LeftTopMessageItem::Show(eLeftTopMsg kind, const std::string& message,
                              std::function<void(LeftTopMessageItem*)> cb) {
    // The kind is stored before anything else because TipEnded uses it to choose the pool.
    type = kind;
    gameObject()->SetActive(true);
    Present(message, false, std::move(cb));
}

// The common last step of every kind of tip. Callers set the type and icon and activate the object
// first, since this plays its animator and starts a coroutine on it.
void LeftTopMessageItem::Present(const std::string& message, bool iconForm,
                                 std::function<void(LeftTopMessageItem*)> cb) {
    float w = TextExtension::mDialogText(content.get(), message, bgRect.get(), static_cast<float>(engine::Screen::width), 80);
    // With an icon the width is at least 160: a text of 50 gives 120 + 40, and one of 300 gives
    // 340. Without an icon, 300 gives 420.
    float width = iconForm ? std::max(120.0f, w) + 40 : w + 120;
    if (auto* r = rectTransform.get()) r->SetSizeWithCurrentAnchors(Axis::Horizontal, width);
    callback = std::move(cb);
    PlayMessage(animator.get());
    if (co_) StopCoroutine(co_);
    co_ = StartCoroutine(WaitForEnd());
}

engine::Routine LeftTopMessageItem::WaitForEnd() {
    co_await engine::WaitForSeconds(StateLength(animator.get()));
    // There is no wait between hiding and the callback, so the tip is handed back in the same step
    // that switches it off.
    gameObject()->SetActive(false);
    if (callback) callback(this);
}

void LeftTopMessageItemDecoration::Show(eLeftTopMsg kind, const std::string& message,
                                        std::function<void(LeftTopMessageItem*)> cb) {
    // One template serves the three score kinds, so all three icons are set on every showing and
    // at most one stays on.
    if (auto* g = icon_dec.get()) g->SetActive(kind == eLeftTopMsg::EnvScore);
    if (auto* g = icon_employee.get()) g->SetActive(kind == eLeftTopMsg::EmployeeScore);
    if (auto* g = icon_recipe.get()) g->SetActive(kind == eLeftTopMsg::RecipeScore);
    type = kind;
    gameObject()->SetActive(true);
    Present(message, true, std::move(cb));
}

void LeftTopMessageItemSkill::Show(eLeftTopMsg kind, const std::string& npcId, const std::string& message,
                                   std::function<void(LeftTopMessageItem*)> cb) {
    // The tip is reused, so its loader is cleared of the previous showing before a new icon is
    // requested.
    Loader().Clear();
    type = kind;
    // An unknown npcId has no row: the icon is not set, but the message is still shown.
    if (const auto* row = Configs::Get_Employee(npcId)) UIAssets::SetSpriteIcon(Loader(), icon.get(), row->iconSquare);
    gameObject()->SetActive(true);
    Present(message, true, std::move(cb));
}

void LeftTopMessageItemGarden::Show(const std::vector<std::string>& eventSplit, const Configs::CLEventsItem* eventCfg,
                                    const std::string& message, std::function<void(LeftTopMessageItem*)> cb) {
    Loader().Clear();
    type = eLeftTopMsg::Garden;
    MessageUI::setEventImage(eventSplit, eventCfg, icon.get(), Loader());
    gameObject()->SetActive(true);
    Present(message, true, std::move(cb));
}

void LeftTopMessageItemItem::Show(GameItemBase* item, std::function<void(LeftTopMessageItem*)> cb) {
    Loader().Clear();
    type = eLeftTopMsg::Item;
    std::string text = "+";
    if (item) {
        // An item without a configuration row shows no new icon but keeps its count. A count of 5
        // reads "+5", and no item at all leaves a bare "+".
        if (item->cfg) UIAssets::SetAtlasSprite(Loader(), icon.get(), item->cfg->atlas, item->cfg->iconSmall);
        text += std::to_string(item->count.Get());
    }
    gameObject()->SetActive(true);
    Present(text, true, std::move(cb));
}

// ---- MessageUI ------------------------------------------------------------------------------------

const char* MessageUI::TemplateOf(eLeftTopMsg type) {
    // The three score kinds share a template but not a pool, because idle tips are kept by kind.
    switch (type) {
        case eLeftTopMsg::Gold: return "LeftTopMessageItemGold";
        case eLeftTopMsg::Diamond: return "LeftTopMessageItemDiamond";
        case eLeftTopMsg::Skill: return "LeftTopMessageItemSkill";
        case eLeftTopMsg::EnvScore:
        case eLeftTopMsg::EmployeeScore:
        case eLeftTopMsg::RecipeScore: return "LeftTopMessageItemDecoration";
        case eLeftTopMsg::Garden: return "LeftTopMessageItemGarden";
        case eLeftTopMsg::Item: return "LeftTopMessageItemItem";
        default: return "LeftTopMessageItem";
    }
}

void MessageUI::OnCreate() {
    // Set before the base call, so anything that call runs can already reach the screen.
    Instance = this;
    MainMonoBase::OnCreate();
}

MessageUI* MessageUI::Live() {
    MessageUI* m = Instance.get();
    if (!m) engine::Debug::LogError("MessageUI尚未初始化");
    return m;
}

void MessageUI::ShowMessage(const std::string& msg) {
    if (MessageUI* m = Live()) m->ShowToast(msg);
}

// Only this entry point checks the guide; toasts and skill, garden and item tips don't. Without a
// loaded save the step is "", which sorts before "125", so the tip is dropped, as it is at "124";
// at "125" it shows.
void MessageUI::ShowLeftTopMessage(eLeftTopMsg type, const std::string& msg) {
    MessageUI* m = Live();
    if (!m) return;
    // The guide step is a text and is compared as one ("13" comes after "125").
    if (SavedGuideStep().compare("125") < 0) return;
    m->ShowTip(type, [type, msg](LeftTopMessageItem* tip, Handback back) { tip->Show(type, msg, std::move(back)); });
}

void MessageUI::ShowSkillMessage(const std::string& npcId, const std::string& msg) {
    MessageUI* m = Live();
    if (!m) return;
    m->ShowTip(eLeftTopMsg::Skill, [npcId, msg](LeftTopMessageItem* tip, Handback back) {
        // If the loaded object carries another tip class, the text is still shown through the
        // plain form, without the icon.
        if (auto* skill = dynamic_cast<LeftTopMessageItemSkill*>(tip))
            skill->Show(eLeftTopMsg::Skill, npcId, msg, std::move(back));
        else
            tip->Show(eLeftTopMsg::Skill, msg, std::move(back));
    });
}

void MessageUI::ShowGardenMessage(const std::vector<std::string>& eventSplit, const Configs::CLEventsItem* eventCfg,
                                  const std::string& msg) {
    MessageUI* m = Live();
    if (!m) return;
    // The split list and the text are copied, but eventCfg is kept as a bare pointer, so the row
    // must stay valid until loading has finished.
    m->ShowTip(eLeftTopMsg::Garden, [eventSplit, eventCfg, msg](LeftTopMessageItem* tip, Handback back) {
        if (auto* garden = dynamic_cast<LeftTopMessageItemGarden*>(tip))
            garden->Show(eventSplit, eventCfg, msg, std::move(back));
        else
            tip->Show(eLeftTopMsg::Garden, msg, std::move(back));
    });
}

void MessageUI::ShowItemMessage(GameItemBase* item) {
    MessageUI* m = Live();
    if (!m) return;
    // The stack may be a temporary of the caller: the tip keeps what it shows.
    std::shared_ptr<GameItemBase> copy = item ? std::shared_ptr<GameItemBase>(item->Clone()) : nullptr;
    // The copy is held by a shared pointer because std::function needs captures that can be
    // copied.
    m->ShowTip(eLeftTopMsg::Item, [copy](LeftTopMessageItem* tip, Handback back) {
        if (auto* it = dynamic_cast<LeftTopMessageItemItem*>(tip))
            it->Show(copy.get(), std::move(back));
        else
            tip->Show(eLeftTopMsg::Item, copy ? "+" + std::to_string(copy->count.Get()) : "+", std::move(back));
    });
}

void MessageUI::ShowToast(const std::string& msg) {
    engine::Ref<MessageUI> self(this);
    auto show = [self, msg](MessageItem* item) {
        MessageUI* m = self.get();
        if (!m || !item) return;
        // A reused toast still stands where the last stack moved it, so it is put back to the
        // origin first.
        item->transform()->localPosition = {0, 0, 0};
        engine::Ref<MessageUI> owner(m);
        item->Show(msg, [owner](MessageItem* done) {
            if (MessageUI* o = owner.get()) o->messageItemPool.emplace_back(done);
        });
        m->RestackToasts(item);
    };
    // Pooled references may have died meanwhile. Each is removed before it is checked, so dead
    // ones are dropped until a live toast turns up or the pool is empty.
    while (!messageItemPool.empty()) {
        engine::Ref<MessageItem> idle = messageItemPool.front();
        messageItemPool.pop_front();
        if (MessageItem* item = idle.get()) {
            show(item);
            return;
        }
    }
    engine::Transform* parent = root ? root->transform() : transform();
    UIAssets::LoadSceneObject(Loader(), "MessageItem", parent, [show](engine::GameObject* go) {
        if (!go) return;
        show(go->GetComponent<MessageItem>());
    });
}

void MessageUI::RestackToasts(MessageItem* newest) {
    // The newest toast becomes the first child and so gets height 0, pushing the older ones up:
    // three toasts end at 0, 70 and 140.
    newest->transform()->SetSiblingIndex(0);
    engine::Transform* parent = newest->transform()->parent();
    if (!parent) return;
    int index = 0;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        if (!child || !child->gameObject()->IsAlive()) continue;
        engine::Tweens::LocalMoveY(child, 70.0f * static_cast<float>(index), 0.1f);
        ++index;
    }
}

void MessageUI::ShowTip(eLeftTopMsg type, std::function<void(LeftTopMessageItem*, Handback)> show) {
    engine::Ref<MessageUI> self(this);
    auto present = [self, show](LeftTopMessageItem* tip) {
        MessageUI* m = self.get();
        if (!m || !tip) return;
        tip->transform()->localPosition = {0, 0, 0};
        // Listed before it is shown, so the tip is already there for TipEnded to remove and for
        // RestackTips to place.
        m->curShowingLeft.emplace_back(tip);
        // The tip goes back to the pool of the kind it was shown as.
        engine::Ref<MessageUI> owner(m);
        show(tip, [owner](LeftTopMessageItem* done) {
            if (MessageUI* o = owner.get()) o->TipEnded(done);
        });
        m->RestackTips(tip);
    };
    auto it = leftTipsMap.find(type);
    if (it != leftTipsMap.end()) {
        while (!it->second.empty()) {
            engine::Ref<LeftTopMessageItem> idle = it->second.front();
            it->second.pop_front();
            if (LeftTopMessageItem* tip = idle.get()) {
                present(tip);
                return;
            }
        }
    }
    engine::Transform* parent = leftTopTips ? leftTopTips->transform() : transform();
    // Reached only when no live idle tip of this kind is left. If loading fails, the message is
    // dropped.
    UIAssets::LoadSceneObject(Loader(), TemplateOf(type), parent, [present](engine::GameObject* go) {
        if (!go) return;
        present(go->GetComponent<LeftTopMessageItem>());
    });
}

void MessageUI::RestackTips(LeftTopMessageItem* newest) {
    newest->transform()->SetSiblingIndex(0);
    float offset = 0;
    // The list runs from oldest to newest, so here the oldest tip is at 0 and the newest is
    // farthest out. With a Height of 60 they stand at 0, 70 and 140. It isn't run when a tip ends,
    // so the others keep their places until the next tip arrives.
    for (auto& ref : curShowingLeft) {
        LeftTopMessageItem* tip = ref.get();
        if (!tip) continue;
        engine::Tweens::LocalMoveY(tip->transform(), offset, 0.1f);
        offset += static_cast<float>(tip->Height) + 10;
    }
}

void MessageUI::TipEnded(LeftTopMessageItem* tip) {
    // Removes the ended tip and, in the same pass, references whose tips were destroyed while
    // showing.
    curShowingLeft.erase(std::remove_if(curShowingLeft.begin(), curShowingLeft.end(),
                                        [tip](const engine::Ref<LeftTopMessageItem>& r) { return !r || r.get() == tip; }),
                         curShowingLeft.end());
    leftTipsMap[tip->type].emplace_back(tip);
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Game, &MessageUI::ResetForTests);
}  // namespace

}  // namespace Tolmek_HotFix
