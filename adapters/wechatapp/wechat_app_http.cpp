/*
 * Sends the module's HTTP requests as coroutines and builds the addresses, amounts and JSON bodies
 * for the payment server. Post and Put both start Send on DelayGame, which repeats a request after
 * connection errors and ends by invoking success or failure, if one was given. The WeChatAppPay
 * functions only compute values and send nothing themselves.
 */
#include "adapters/wechatapp/wechat_app_http.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "adapters/adapter_settings.h"
#include "engine/services/web_request.h"
#include "framework/tools/delay_game.h"

namespace NorraModules {

int WeChatAppHttp::attempts = 0;

// Text and callbacks are taken by value because the coroutine keeps running after the caller's
// arguments are gone.
engine::Routine WeChatAppHttp::Send(std::string method, std::string url, std::string body, Success success,
                                    Failure failure) {
    // With kRetries at 3 the budget goes 3, 2, 1, 0; the attempt made at 0 can no longer repeat,
    // which makes four in all.
    for (int budget = kRetries;; --budget) {
        std::shared_ptr<engine::WebRequest> req;
        // Any method other than "POST" is sent as PUT.
        if (method == "POST") {
            req = engine::WebRequest::Post(url, body, "application/json");
        } else {
            req = engine::WebRequest::Put(url, body);
            req->expect100Continue = false;
        }
        ++attempts;
        engine::WaitFor sent(req->Send());
        co_await sent;
        if (req->result() == engine::WebResult::Success) {
            if (success) success(req->text());
            co_return;
        }
        if (req->result() == engine::WebResult::ConnectionError && budget >= 1) continue;
        if (failure) failure(req->error());
        co_return;
    }
}

void WeChatAppHttp::Post(const std::string& url, const std::string& json, Success success, Failure failure) {
    DelayGame::Inst()->StartCoroutine(Send("POST", url, json, std::move(success), std::move(failure)));
}

void WeChatAppHttp::Put(const std::string& url, const std::string& body, Success success, Failure failure) {
    DelayGame::Inst()->StartCoroutine(Send("PUT", url, body, std::move(success), std::move(failure)));
}

std::string WeChatAppPay::Url(const std::string& request) {
    // The prefix ends with a slash, so the request name is passed without one, as in "appLogin".
    return AdapterSettings::Current().paymentServer + kPathPrefix + request;
}

int32_t WeChatAppPay::ToAmount(double price) {
    // The shortest text that reads back as the same double is the price as it was written.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, price, std::chars_format::fixed);
    // A price whose fixed notation does not fit the 64 characters gives 0.
    if (ec != std::errc()) return 0;
    std::string text(buf, end);
    bool negative = !text.empty() && text[0] == '-';
    if (negative) text.erase(0, 1);
    size_t dot = text.find('.');
    std::string whole = text.substr(0, dot);
    // A short fraction is padded to two digits, so "6" continues as "6" and "00", giving 600.
    std::string frac = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    while (frac.size() < 2) frac += '0';
    int64_t fen = 0;
    for (char c : whole + frac.substr(0, 2)) fen = fen * 10 + (c - '0');
    std::string rest = frac.substr(2);
    if (!rest.empty()) {
        // An exact tie is a 5 followed by nothing but zeros; "51" already lies above the half.
        bool half = rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string::npos;
        bool above = rest[0] > '5' || (rest[0] == '5' && !half);
        // For 0.295 fen is 29 and the rest "5": a tie on an odd number, so it becomes 30. For
        // 0.125 fen is 12, already even, and stays.
        if (above || (half && fen % 2 == 1)) ++fen;
    }
    // The sign returns after rounding, so -0.295 gives -30, mirroring the positive price.
    return static_cast<int32_t>(negative ? -fen : fen);
}

std::string WeChatAppPay::AppLoginBody(const std::string& code, const std::string& version, const std::string& os) {
    nlohmann::ordered_json j{{"code", code}, {"version", version}, {"os", os}};
    return j.dump();
}

std::string WeChatAppPay::AppCreateOrderBody(const std::string& openId, int64_t uid, const std::string& productId,
                                             int32_t amount, const std::string& os, const std::string& title,
                                             const std::string& desc) {
    nlohmann::ordered_json j{{"open_id", openId}, {"uid", uid},   {"product_id", productId},
                             {"amount", amount},  {"os", os}};
    // An empty title or description is left out of the body instead of being sent as an empty
    // text.
    if (!title.empty()) j["title"] = title;
    if (!desc.empty()) j["desc"] = desc;
    return j.dump();
}

std::string WeChatAppPay::QueryOrderBody(const std::string& openId, const std::string& orderId) {
    nlohmann::ordered_json j{{"open_id", openId}, {"order_id", orderId}};
    return j.dump();
}

}  // namespace NorraModules
