#pragma once
// The settings screen (shop name with rename, player id with copy or sign-in, version, the update
// notice and gift codes, the on/off switches of the template), the shop-name dialog and the
// statistics block of the evaluation screen.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/hook.h"
#include "engine/ui/builder.h"
#include "engine/ui/input_field.h"
#include "game/core/main_mono_base.h"
#include "game/events/event_manager.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class ButtonExt;
class TextExt;
class EventShopNameChanged;

class SettingUI : public UIBase {
public:
    static constexpr const char* kName = "SettingUI";

    // SDKManager.Login: the WeChat sign-in; the callback gets the open id, or none (also while unbound).
    using LoginCallback = std::function<void(const std::optional<std::string>&)>;
    static engine::Hook<void(LoginCallback)> login;
    // The evaluation record's lifetime counters; all zero while unbound.
    struct EvaluateTotals {
        int32_t totalLike = 0, totalGift = 0, totalSkill = 0, totalBad = 0;
    };
    static engine::Hook<EvaluateTotals()> evaluateTotals;

    engine::Ref<ButtonExt> ButtonChangeName, ButtonCopy, ButtonClose, Btn_Login, Btn_Bulletin, Btn_Subscribe,
        Btn_GiftCode, Btn_RedBook, Btn_WeiBo;
    engine::Ref<TextExt> Text_Name, Text_ID, Text_Version;

    void Show() override;
    // The sign-in action; the payment flow presses it on a settings screen it has opened.
    void ButtonLoginClicked();

    static void RegisterTemplate();

protected:
    void AddListners() override;
    void RemoveListners() override;

private:
    EventSubscriptions events_;
    void OnShopNameChanged(EventShopNameChanged&);
    // The id row and "CopyButton" show exactly when the id does; the sign-in button otherwise.
    void ShowId(bool shown);
    engine::GameObject* IdRow();
    engine::GameObject* CopyButton();
};

class NameUI : public UIBase {
public:
    static constexpr const char* kName = "NameUI";
    // The game's own shop name: eight Chinese characters, the whole 16-unit limit.
    static constexpr const char* kDefaultShopName = "我的美味小小餐厅";
    static constexpr int kMaxWeight = 16;

    engine::Ref<engine::InputField> NameInputField;
    engine::Ref<ButtonExt> Btn_Sure, Btn_RandomName, CloseButton;
    std::function<void()> callback;  // run after a name is confirmed

    void SetData(std::function<void()> cb) { callback = std::move(cb); }

    // The longest prefix of `text` whose weight is at most 16: a character of U+4E00 to U+9FA5 weighs
    // 2, any other 1; the first character over the limit and everything after it are dropped.
    static std::string CutName(const std::string& text);
    static std::string DefaultShopName() { return kDefaultShopName; }

    static void RegisterTemplate();

protected:
    void OnCreate() override;
    void AddListners() override;

private:
    void OnNameChanged(const std::string& text);
    void OnSure();
    void OnRandomName();
};

// The lifetime figures of the evaluation screen, filled once when it starts.
class StatisticPanel : public MainMonoBase {
public:
    engine::Ref<TextExt> Txt_UserName, Txt_TotalLikeCount, Txt_TotalGiftCount, Txt_TotalSkillCount, Txt_TotalBadCount,
        Txt_TotalDayCount;

    void Start() override;
    // The block as the evaluation screen's template carries it.
    static StatisticPanel* Build(engine::ui::W& parent);
};

// Registers the templates of the settings screen and the shop-name dialog.
void RegisterSettingTemplates();

}  // namespace Tolmek_HotFix
