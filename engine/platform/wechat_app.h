#pragma once
// A stand-in for the phone's sign-in and payment app, as the game's Android side would reach it.
// Sign-in asks the player on a sheet ("WeChatSignIn": "Btn_Allow" / "Btn_Refuse") and answers an
// authorisation code for this device's stand-in account. Pay asks on a sheet ("WeChatPay":
// "Btn_Pay" / "Btn_Cancel"); paying confirms the order at the payment server's stand-in route, as
// the real payment network would tell the publisher's server.
#include <functional>
#include <memory>
#include <string>

namespace engine::platform {

class WeChatApp {
public:
    struct Callback {
        std::function<void(const std::string&)> onSuccess;
        std::function<void(int code, const std::string& message)> onFailed;
    };
    static constexpr int kCancelled = -2;
    static constexpr int kDenied = -4;
    // The route of the payment server that the stand-in calls to mark an order paid.
    static constexpr const char* kPayRoute = "/app-korvanda/standin/pay";

    explicit WeChatApp(std::string appId);
    const std::string& appId() const { return appId_; }

    void signIn(Callback callback);
    void purchase(const std::string& prepayId, const std::string& partnerId, const std::string& nonceStr,
                  const std::string& timeStamp, const std::string& sign, Callback callback);

    // Where the payment server listens ("http://127.0.0.1:18080").
    static std::string payServer;
    // This device's stand-in account, made once and kept in the preferences.
    static std::string Account();
    static void ResetForTests();

private:
    std::string appId_;
};

}  // namespace engine::platform
