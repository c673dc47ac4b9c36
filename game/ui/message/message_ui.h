#pragma once
// Toasts and corner tips. Every short notice of the game goes through MessageUI: toasts (a centred
// strip for faults and confirmations) and corner tips (small strips stacked in a corner for gains
// while the restaurant runs). Both are pooled objects that play their "Message" state and then hide;
// nothing is ever destroyed. Game code calls UIManager::ShowMessage / ShowLeftTopMessage /
// ShowSkillMessage, which play the tip sound and forward here.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/coroutine.h"
#include "engine/core/hook.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/configs/configs.h"
#include "game/core/main_mono_base.h"
#include "game/ui/message/left_top_msg.h"
#include "game/ui/text_ext.h"

namespace Tolmek_HotFix {

class GameItemBase;

// One toast.
class MessageItem : public engine::Component {
public:
    engine::Ref<TextExt> content;
    engine::Ref<engine::RectTransform> textRect;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::RectTransform> rectTransform;
    std::function<void(MessageItem*)> callback;

    void Show(const std::string& msg, std::function<void(MessageItem*)> cb);

private:
    engine::CoroutineRef co_;
};

// One corner tip; the subclasses are the template families with icons.
class LeftTopMessageItem : public MainMonoBase {
public:
    engine::Ref<TextExt> content;
    engine::Ref<engine::RectTransform> bgRect;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::RectTransform> rectTransform;
    int32_t Height = 60;  // room the tip takes in the stack
    eLeftTopMsg type = eLeftTopMsg::Message;
    std::function<void(LeftTopMessageItem*)> callback;

    virtual void Show(eLeftTopMsg kind, const std::string& message, std::function<void(LeftTopMessageItem*)> cb);
    virtual engine::Routine WaitForEnd();

protected:
    // Text, width (the base: w + 120; the icon forms: max(120, w) + 40), animation and end wait.
    void Present(const std::string& message, bool iconForm, std::function<void(LeftTopMessageItem*)> cb);
    engine::CoroutineRef co_;
};

class LeftTopMessageItemGold : public LeftTopMessageItem {};
class LeftTopMessageItemDiamond : public LeftTopMessageItem {};

class LeftTopMessageItemDecoration : public LeftTopMessageItem {
public:
    engine::Ref<engine::GameObject> icon_dec, icon_recipe, icon_employee;
    void Show(eLeftTopMsg kind, const std::string& message, std::function<void(LeftTopMessageItem*)> cb) override;
};

class LeftTopMessageItemSkill : public LeftTopMessageItem {
public:
    engine::Ref<engine::Image> icon;
    using LeftTopMessageItem::Show;
    void Show(eLeftTopMsg kind, const std::string& npcId, const std::string& message,
              std::function<void(LeftTopMessageItem*)> cb);
};

class LeftTopMessageItemGarden : public LeftTopMessageItem {
public:
    engine::Ref<engine::Image> icon;
    using LeftTopMessageItem::Show;
    void Show(const std::vector<std::string>& eventSplit, const Configs::CLEventsItem* eventCfg,
              const std::string& message, std::function<void(LeftTopMessageItem*)> cb);
};

class LeftTopMessageItemItem : public LeftTopMessageItem {
public:
    engine::Ref<engine::Image> icon;
    using LeftTopMessageItem::Show;
    void Show(GameItemBase* item, std::function<void(LeftTopMessageItem*)> cb);
};

class MessageUI : public MainMonoBase {
public:
    // GardenManager.SetEventImage(eventSplit, eventCfg, image, loader): the garden tip's event icon.
    static engine::Hook<void(const std::vector<std::string>&, const Configs::CLEventsItem*, engine::Image*,
                             LoaderBase&)>
        setEventImage;
    // The live instance, set when it is created; never cleared.
    static inline engine::Ref<MessageUI> Instance;

    engine::Ref<engine::RectTransform> root;         // parent of the toasts
    engine::Ref<engine::RectTransform> leftTopTips;  // parent of the corner tips
    std::deque<engine::Ref<MessageItem>> messageItemPool;
    std::map<eLeftTopMsg, std::deque<engine::Ref<LeftTopMessageItem>>> leftTipsMap;
    std::vector<engine::Ref<LeftTopMessageItem>> curShowingLeft;

    static void ShowMessage(const std::string& msg);
    // Dropped while the saved guide step sorts before "125".
    static void ShowLeftTopMessage(eLeftTopMsg type, const std::string& msg);
    static void ShowSkillMessage(const std::string& npcId, const std::string& msg);
    static void ShowGardenMessage(const std::vector<std::string>& eventSplit, const Configs::CLEventsItem* eventCfg,
                                  const std::string& msg);
    static void ShowItemMessage(GameItemBase* item);

    // The template loaded for a new tip of a kind.
    static const char* TemplateOf(eLeftTopMsg type);
    static void ResetForTests() { Instance.reset(); }

protected:
    void OnCreate() override;
    void AddListners() override { MainMonoBase::AddListners(); }
    void RemoveListners() override { MainMonoBase::RemoveListners(); }

private:
    static MessageUI* Live();
    void ShowToast(const std::string& msg);
    // Takes an idle tip of the kind, or loads a new one, and hands it to `show`.
    void ShowTip(eLeftTopMsg type,
                 std::function<void(LeftTopMessageItem*, std::function<void(LeftTopMessageItem*)>)> show);
    void RestackToasts(MessageItem* newest);
    void RestackTips(LeftTopMessageItem* newest);
    void TipEnded(LeftTopMessageItem* tip);
};

}  // namespace Tolmek_HotFix
