#pragma once
// The service test pages of the debug screen (debug builds only): advertisements, sign-in, the
// native device functions and general tools, each a component beside the console that builds one
// closed group of controls when it is created.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "engine/platform/purchasing.h"

#include "framework/tools/callback.h"
#include "game/core/main_mono_base.h"

namespace Tolmek_HotFix {
class DebugUIBase;
}

namespace NorraModules {

class TestPage : public Tolmek_HotFix::MainMonoBase {
protected:
    void OnCreate() override;
    virtual void Build(Tolmek_HotFix::DebugUIBase& debug) = 0;
};

class TestAd : public TestPage {
protected:
    void Build(Tolmek_HotFix::DebugUIBase& debug) override;
};

class TestAuth : public TestPage {
protected:
    void Build(Tolmek_HotFix::DebugUIBase& debug) override;
};

class TestNative : public TestPage {
public:
    float speed = 0;
    int angle = 0;
    bool focus = true;
    bool frame = false;

    // Captures the screen into "share/screenshot.png" of the data folder and shares it 1 s later;
    // the file's path, or empty when the capture failed (nothing is shared then).
    static std::string ShareScreenshot();
    // Automatic orientation: portrait and both landscapes, not upside down.
    static void AutoRotate();

protected:
    void Build(Tolmek_HotFix::DebugUIBase& debug) override;
    void OnTeardown() override;

private:
    Callback<void(float)> onSpeed_;
    Callback<void(int)> onAngle_;
    Callback<void(bool)> onFocus_;
};

class TestTools : public TestPage {
public:
    // Only web links are handed on; any other typed text is refused (and said so in the log).
    static bool OpenLink(const std::string& text);

protected:
    void Build(Tolmek_HotFix::DebugUIBase& debug) override;
};

// The purchase test page: the store's state and set-up, and a buy button per product of the game.
class TestPay : public TestPage {
public:
    static inline const std::vector<std::string> productList = {"test", "diamond_1"};
    // The placeholder product data of the set-up.
    static std::optional<engine::purchasing::ProductMetadata> Placeholder(const std::string& id);
    // "com.quillon.kitchen." and the product id in lower case.
    static std::string StoreId(const std::string& id);
    // The set-up (when the store is not ready; nothing when it is).
    static void SetUp();
    // The goodsID of every product of the game's purchase manager, in its order.
    static std::vector<std::string> ProductIds();

protected:
    void Build(Tolmek_HotFix::DebugUIBase& debug) override;
};

}  // namespace NorraModules
