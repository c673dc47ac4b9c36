#pragma once
// A small widget at a pass entry: the days and hours the current pass of its kind still runs, and
// the pass's icon. It reads the pass records and never makes or changes one.
#include <string>

#include "engine/core/datetime.h"
#include "engine/ui/graphic.h"
#include "game/core/delay_calls.h"
#include "game/core/main_mono_base.h"

namespace Tolmek_HotFix {

class TextExt;
class GamePass;

class GamePassCutDown : public MainMonoBase {
public:
    engine::Ref<TextExt> Text_Time;
    engine::Ref<engine::Image> icon;  // may be absent
    GamePass* pass = nullptr;
    Tools::SecondsLoopCall secondsLoop;

    // The id of the pass to show; the base shows none.
    virtual std::string GetId() const { return {}; }
    void RefreshIcon();
    // Always false, so the repetition goes on.
    bool RenderTime();
    // "02天05时" for 2 days 5 hours.
    static std::string TimeText(engine::TimeSpan left);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTeardown() override;
    GamePass* FindPass();
};

class DecorationGamePassCutDown : public GamePassCutDown {
public:
    static inline DecorationGamePassCutDown* Instance = nullptr;
    std::string GetId() const override;

protected:
    void OnCreate() override;
    void OnTeardown() override;
};

class SkinGamePassCutDown : public GamePassCutDown {
public:
    static inline SkinGamePassCutDown* Instance = nullptr;
    std::string GetId() const override;

protected:
    void OnCreate() override;
    void OnTeardown() override;
};

}  // namespace Tolmek_HotFix
