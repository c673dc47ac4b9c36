/*
 * Rows hold an id and fetch their buff or tier through data() whenever they draw, so they keep no
 * copy of its state. The screen lists its rows as plain pointers to components that its template
 * adds. News of a watched video travels from a buff row to the screen through adFunc, while
 * countdowns stay inside the rows.
 */
#pragma once
// The daily buffs' screen: a row per buff with its video button and countdown, the reward tiers
// and the bar of today's videos.
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/core/delay_calls.h"
#include "game/core/main_mono_base.h"
#include "game/liveops/daily_bless_data.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class DailyBlessItem : public MainMonoBase {
public:
    static constexpr const char* kUsedUp = "次数用完啦，明天再来吧~";

    engine::Ref<TextExt> title, desc, AdTimes, txt_effective;
    engine::Ref<ButtonExt> AdButton, NoAdButton;
    engine::Ref<engine::GameObject> AdImg, AdCardImg, effectiveGo;
    // Set by the screen in Show and called after a video; may be empty, so the row tests it first.
    std::function<void()> adFunc;
    std::string id;  // the buff this row shows
    eVideoType videoType = eVideoType::Daily_Employee;

    void SetData(const SingleBlessData& buff);
    void Render();
    void Tick();
    // Null when the id matches no buff, so callers check before use.
    SingleBlessData* data() const;

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    // Drives Tick once a second and is cleared in OnTeardown.
    Tools::SecondsLoopCall loop_;
};

class DailyRewardItem : public MainMonoBase {
public:
    std::string id = "101";
    engine::Ref<ButtonExt> FetchButton;
    engine::Ref<engine::GameObject> LightGo, FetchedGo, GrayImg, YellowImg, Complete;
    engine::Ref<engine::Image> Img_Icon;
    engine::Ref<TextExt> Txt_Count, Txt_CountGray, Txt_Need, Txt_NeedByComplete;
    engine::Ref<TextExt> Txt_ItemName;  // the item's name where its icon has no art

    void Start() override;
    void Refresh();
    BlessRewardSingleData* data() const;

protected:
    void AddListners() override;
};

class DailyBlessUI : public UIBase {
public:
    std::vector<DailyRewardItem*> DailyRewardItems;
    std::vector<DailyBlessItem*> dailyBlessItems;
    engine::Ref<TextExt> txt_adToday;
    engine::Ref<engine::Slider> slider;
    engine::Ref<ButtonExt> Btn_Close;

    void Show() override;
    void Render();
    void RefreshProgress();
    void AdWathced();
    static void RegisterTemplate();

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    void DayPassed();
    // True while the day callback is registered, so it is added and removed once.
    bool dayListening_ = false;
};

}  // namespace Tolmek_HotFix
