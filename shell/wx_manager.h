#pragma once
// The start-up shell's WeChat mini-game helper. This build is not a mini game: every request is
// answered at once and the platform questions answer as an Android app would.
#include <functional>
#include <string>

namespace Tolmek_Main {

class WXManager {
public:
    // A new, empty helper on every read.
    static WXManager instance() { return WXManager(); }
    static std::string Platform();
    static bool IsIOS() { return false; }
    static bool IsAndroid() { return true; }
    static bool IsDevtools() { return false; }

    static void Init(const std::function<void()>& endAction = nullptr) {
        if (endAction) endAction();
    }
    static void GetSystemInfo(const std::function<void()>& succeed = nullptr) {
        if (succeed) succeed();
    }
    // Every setting counts as granted; `fail` is never called.
    static void CheckSetting(const std::string& /*key*/, const std::function<void()>& success,
                             const std::function<void()>& /*fail*/) {
        if (success) success();
    }
    static void CheckSetting() {}
    static void RequestSubscribeSystemMessage() {}
    static void LoginSuccess() {}
};

}  // namespace Tolmek_Main
