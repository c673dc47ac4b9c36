#pragma once
// Switches for logging and debug aids. The class-wide ones are what the game reads.
#include "game/core/main_mono_base.h"

namespace Tolmek_HotFix {

class Global : public MainMonoBase {
public:
    static bool OpenLog;     // engine logging follows it once the loading screen goes away
    static bool OpenAILog;
    static bool OpenDebug;   // the camera adapter marks its bounds
    static bool OpenLuRen;
    static bool CollectRes;
    static Global* _instance;

    // Per-component copies; nothing reads them.
    bool openLog = true;
    bool openAILog = true;
    bool openDebug = true;
    bool openLuRen = true;
    bool collectRes = false;

    static void ResetForTests();

protected:
    void OnCreate() override;
    void OnTeardown() override;
};

}  // namespace Tolmek_HotFix
