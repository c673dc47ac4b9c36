#pragma once
// The small HTTP client of the sign-in and payment module and the payment server's requests.
// A request that gets no answer from the server (a connection error) is sent again at once, up to 4
// attempts in all; an HTTP error status or an unreadable answer fails at once. Requests run as
// waiting routines on DelayGame; the callbacks run on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/coroutine.h"

namespace NorraModules {

class WeChatAppHttp {
public:
    using Success = std::function<void(const std::string& reply)>;
    using Failure = std::function<void(const std::string& error)>;
    static constexpr int kRetries = 3;

    static void Post(const std::string& url, const std::string& json, Success success, Failure failure);
    static void Put(const std::string& url, const std::string& body, Success success, Failure failure);
    // The same as a routine to wait for (the callbacks have run when it ends).
    static engine::Routine Send(std::string method, std::string url, std::string body, Success success,
                                Failure failure);
    // Attempts made since the process started (tests).
    static int attempts;
};

// The payment server's three requests and the token check, under "/app-korvanda/".
class WeChatAppPay {
public:
    static constexpr const char* kPathPrefix = "/app-korvanda/";
    // Only this queryOrder status means paid; 1 is not paid yet, anything else is not paid either.
    static constexpr int kStatusNotPaid = 1;
    static constexpr int kStatusPaid = 2;

    static std::string Url(const std::string& request);
    // fen from a decimal price: ×100, rounded to the nearest, ties to the even neighbour, computed
    // on the price's decimal digits (6.00 → 600, 0.125 → 12, 0.295 → 30).
    static int32_t ToAmount(double price);

    static std::string AppLoginBody(const std::string& code, const std::string& version, const std::string& os);
    static std::string AppCreateOrderBody(const std::string& openId, int64_t uid, const std::string& productId,
                                          int32_t amount, const std::string& os, const std::string& title,
                                          const std::string& desc);
    static std::string QueryOrderBody(const std::string& openId, const std::string& orderId);
};

}  // namespace NorraModules
