#pragma once
// The native bridge: the platform functions the game asks of the device (frame rate, platform name,
// app update, clipboard, restart...). Adapters may install their own bridge; without one the base
// Android bridge is made on first use.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace NorraModules {

class INativeAPI {
public:
    virtual ~INativeAPI() = default;
    virtual std::string Name() = 0;
    virtual std::string Platform() = 0;
    virtual void Dialog(const std::string& title, const std::string& message, std::function<void(bool)> callback,
                        const std::string& confirm, const std::string& cancel) = 0;
    virtual void Message(const std::string& text) = 0;
    virtual void ShareImage(const std::string& pngPath) = 0;
    virtual void UpdateApp() = 0;
    virtual void Vibrate(bool isLong) = 0;
    virtual void SetFrameRate(int fps) = 0;
    virtual void Clipboard(const std::string& text);
    virtual void Restart() = 0;
    virtual void Exit() = 0;
    virtual int GetVersionCode() = 0;

    // Makes `api` the bridge in use, replacing any bridge set before.
    static void Register(std::unique_ptr<INativeAPI> api);
};

// The Android bridge: calls into the phone's native helper (engine::NativeHelper, whose dialogs and
// toasts show as overlays). Each call is first handed to `androidCall`, which logs it; tests replace
// it to see the calls.
class BaseNativeAPI : public INativeAPI {
public:
    using AndroidCall = std::function<void(const std::string& method, const std::vector<std::string>& args)>;
    static AndroidCall androidCall;
    // Where copied text goes; the window front end points it at the system clipboard.
    static std::function<void(const std::string&)> systemClipboard;
    static std::string lastClipboardText;
    static std::string packageId;

    std::string Name() override { return "Android"; }
    std::string Platform() override { return "android"; }
    void Dialog(const std::string& title, const std::string& message, std::function<void(bool)> callback,
                const std::string& confirm, const std::string& cancel) override;
    void Message(const std::string& text) override;
    void ShareImage(const std::string& pngPath) override;
    void UpdateApp() override;
    void Vibrate(bool isLong) override;
    void SetFrameRate(int fps) override;
    void Clipboard(const std::string& text) override;
    void Restart() override;
    void Exit() override;
    int GetVersionCode() override;

    static void ResetForTests();
};

class NativeAPI {
public:
    // The bridge in use; a BaseNativeAPI is made and kept when none is set.
    static INativeAPI* Inst();
    static void ResetForTests();

private:
    friend class INativeAPI;
    static std::unique_ptr<INativeAPI>& instance();
};

}  // namespace NorraModules
