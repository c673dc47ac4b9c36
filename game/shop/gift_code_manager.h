#pragma once
// Gift codes: a typed code goes to the function server's gift-code endpoint; its reply is either
// the server's error text or the code's rewards, which are granted here.
#include <functional>
#include <string>

#include "game/core/singleton.h"

namespace Tolmek_HotFix {

class GiftCodeManager : public Singleton<GiftCodeManager> {
public:
    static constexpr int kRetryTimes = 3;
    static constexpr const char* kParseError = "奖励解析错误，请联系客服人员";

    // The request body: the common fields, the kind, the save's open id and the code (escaped).
    static std::string ExchangeBody(const std::string& code);
    void ExchangeCode(const std::string& code);
    // The reply's handling (the success callback of the request).
    void OnReply(const std::string& text);
    void OnFailed(const std::string& error);

    // Called once a reply or the final failure is in (the screen unlocks its button).
    std::function<void()> unlockButton;
};

}  // namespace Tolmek_HotFix
