/*
 * Plays the sign-in and payment app with overlay sheets whose buttons run the caller's callbacks.
 * Sign-in answers with a fresh code built on an account kept in the preferences. Payment posts the
 * order to the payment server once the player agrees, and the server's reply decides between
 * success and failure.
 */
#include "engine/platform/wechat_app.h"

#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/resets.h"
#include "engine/core/log.h"
#include "engine/platform/overlays.h"
#include "engine/services/preferences.h"
#include "engine/services/web_request.h"

namespace engine::platform {

std::string WeChatApp::payServer = "http://127.0.0.1:18080";

namespace {
constexpr const char* kAccountKey = "standin.wechat.account";

// Masking with 15 keeps four random bits, one hex digit; 16 digits therefore carry 64 bits.
std::string Hex(int digits) {
    static constexpr char hex[] = "0123456789abcdef";
    std::random_device rd;
    std::string s;
    for (int i = 0; i < digits; ++i) s += hex[rd() & 15];
    return s;
}
}  // namespace

WeChatApp::WeChatApp(std::string appId) : appId_(std::move(appId)) {}

// The first call creates the account, "wx" plus 16 hex digits, and stores it; later calls return
// the same one while the preference remains.
std::string WeChatApp::Account() {
    std::string account = PlayerPrefs::GetString(kAccountKey);
    if (account.empty()) {
        account = "wx" + Hex(16);
        PlayerPrefs::SetString(kAccountKey, account);
    }
    return account;
}

void WeChatApp::ResetForTests() { payServer = "http://127.0.0.1:18080"; }

void WeChatApp::signIn(Callback callback) {
    // Both buttons' handlers outlive this call, so they share one heap copy of the callback.
    auto cb = std::make_shared<Callback>(std::move(callback));
    Overlays::ShowSheet("WeChatSignIn", "微信登录", "应用 " + appId_ + " 申请使用你的微信身份",
                        {{"Btn_Refuse", "拒绝", [cb] {
                              if (cb->onFailed) cb->onFailed(kDenied, "用户拒绝授权");
                          }},
                         {"Btn_Allow", "允许", [cb] {
                              // A code is single-use; the server knows the account from it.
                              if (cb->onSuccess) cb->onSuccess(Account() + "." + Hex(16));
                          }}});
}

void WeChatApp::purchase(const std::string& prepayId, const std::string& partnerId, const std::string& nonceStr,
                         const std::string& timeStamp, const std::string& sign, Callback callback) {
    auto cb = std::make_shared<Callback>(std::move(callback));
    // An empty order id fails at once, before a sheet is shown.
    if (prepayId.empty()) {
        if (cb->onFailed) cb->onFailed(-1, "订单无效");
        return;
    }
    Debug::Log("pay sheet for " + prepayId + " (merchant " + partnerId + ", " + nonceStr + ", " + timeStamp + ")");
    Overlays::ShowSheet(
        "WeChatPay", "微信支付", "确认支付订单\n" + prepayId,
        {{"Btn_Cancel", "取消", [cb] {
              if (cb->onFailed) cb->onFailed(kCancelled, "用户取消支付");
          }},
         {"Btn_Pay", "支付", [cb, prepayId, sign] {
              // The ordered type keeps the fields as written, prepayId before sign.
              nlohmann::ordered_json body{{"prepayId", prepayId}, {"sign", sign}};
              auto req = WebRequest::Post(payServer + kPayRoute, body.dump(), "application/json");
              req->Send();
              req->OnCompleted([cb, req](AsyncOperation&) {
                  // With exceptions turned off, a malformed or empty body yields a discarded
                  // value, which fails the is_object() tests below.
                  auto reply = nlohmann::json::parse(req->text(), nullptr, false);
                  // Paid needs both a successful request and an integer code of 0. The checks run
                  // left to right, so the value is read only once its presence and type are known;
                  // a code of "0" as text does not count.
                  bool paid = req->result() == WebResult::Success && reply.is_object() &&
                              reply.contains("code") &&
                              reply["code"].is_number_integer() && reply["code"].get<int64_t>() == 0;
                  if (paid) {
                      if (cb->onSuccess) cb->onSuccess("paid");
                      return;
                  }
                  // The server's msg wins over the transport error, which wins over the general
                  // text.
                  std::string why = req->error().empty() ? std::string("支付失败") : req->error();
                  if (reply.is_object() && reply.contains("msg") && reply["msg"].is_string())
                      why = reply["msg"].get<std::string>();
                  if (cb->onFailed) cb->onFailed(-1, why);
              });
          }}});
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Engine, &WeChatApp::ResetForTests);
}  // namespace

}  // namespace engine::platform
