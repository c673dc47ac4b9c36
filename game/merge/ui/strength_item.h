#pragma once
// Merge energy: the widget that shows the energy (item "1003") and regenerates it, one point every
// Global G002 seconds up to the limit G001, and the screen that sells energy for a rewarded video,
// diamonds or an energy walnut. A widget counts down while it exists and, when it is created,
// credits the points earned since the stamp the last widget left (EndGameTime, ExitGameEnergyTime).
#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/core/delay_calls.h"
#include "game/core/main_mono_base.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class StrengthItem : public MainMonoBase {
public:
    static constexpr const char* kTemplate = "StrengthItem";
    static constexpr float kStampDelay = 0.5f;

    engine::Ref<ButtonExt> Btn_Click;
    engine::Ref<TextExt> Txt_Num, Txt_Time;
    engine::Ref<engine::Slider> Img_Bar;
    engine::Ref<engine::RectTransform> Img_BarHead;

    int64_t preStrength = -1;
    int64_t timeSpan = 0;  // seconds elapsed at the last catch-up
    std::string strTime;
    int32_t surPlusTime = 0;
    int32_t recoverTimeLength = 0;
    float timer = 0;
    int32_t strengthLimit = 0;

    // What a catch-up does: the points to add, the countdown afterwards and whether it shows.
    struct CatchUp {
        int64_t added = 0;
        int32_t surPlusTime = 0;
        bool countdown = false;
    };
    // Points earned over `elapsed` seconds (a negative time, the clock moved back, counts as none):
    // the first E seconds after the stamp, then one every L seconds; nothing at or above the limit.
    static CatchUp Compute(int64_t count, int64_t limit, int64_t elapsed, int32_t L, int32_t E);

    static int64_t Count();
    bool IsFullEnergy() const { return Current() >= strengthLimit; }
    // The energy this widget shows and regenerates, and the state it keeps (the decoration board's
    // widget overrides these with its own energy and record).
    virtual int64_t Current() const;
    virtual bool IsRecover() const;
    virtual void SetRecover(bool on);
    virtual int32_t GetGameOverTime() const;
    // The stamp as text; the current stamp when none was taken.
    std::string GetEndGameTime() const;
    virtual void SetEndGameTime(double stamp);
    virtual void SetGameOverTime(int32_t seconds);
    static std::string FormatLongToTimeStr(int64_t seconds);

    // The catch-up since the last stamp.
    void RenderContent();
    // One frame of the countdown.
    void CalcTimer(float dt);
    // The count changed: the number and bar roll to it, the countdown follows, a stamp 0.5 s later.
    void Refresh();
    // EndGameTime := now, ExitGameEnergyTime := the countdown.
    void Stamp();

    void DoUpdate() override { CalcTimer(engine::Time::deltaTime()); }

protected:
    virtual void Grant(int32_t points);
    virtual void OpenShop() const;
    virtual double EndStamp() const;
    virtual bool HasState() const;
    virtual const char* LimitRow() const { return "G001"; }
    virtual const char* SecondsRow() const { return "G002"; }

    void OnCreate() override;
    void AddListners() override;
    void RemoveListners() override { events.Clear(); }
    void OnTeardown() override;

private:
    void OnStrength(EventRefreshStrength&) { Refresh(); }
    void OnStrengthTime(EventRefreshStrengthTime&) { RenderContent(); }
    void ShowCount(int64_t value);
    void ShowBar(float value);
    void ShowCountdown(bool on);
    EventSubscriptions events;
    Tools::DelayCallOnce stampCall_;
    float shownValue_ = 0;
};

class AddStrengthUI : public UIBase {
public:
    static constexpr const char* kWalnut = "6001";

    engine::Ref<TextExt> Txt_AdTime, Txt_DiamondCost, Txt_WalnutCost, Txt_AddStrengthByAD, Txt_AddStrengthByDiamond,
        Txt_AddStrengthByWalnut;
    engine::Ref<ButtonExt> Btn_AddStrengthByAD, Btn_AddStrengthByDiamond, Btn_AddStrengthByWalnut, Btn_Close;
    int32_t _DiamondCost = 0, _AddStrengthByDiamond = 0, _AddStrengthByAD = 0, _AddStrengthByWalnut = 0;
    Tools::SecondsLoopCall loopCall;

    void Show() override;
    void RenderContent();
    void OnAdClicked();
    void OnDiamondClicked();
    void OnWalnutClicked();

    static void RegisterTemplate();

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    // True while the video cools down (the time left is shown then).
    bool RenderAdTime();
};

}  // namespace Tolmek_HotFix
