#pragma once
// Values the start-up shell hands to the game, and the records of the publisher's sign-in and order
// service (declared here, built and read by the platform services).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolmek_Main {

struct LoginRsp {
    int32_t code = 0;
    std::string msg;
    std::string open_id;  // the platform sign-in's user id
    int64_t uid = 0;
    bool need_close_ios_pay = false;
    std::string access_token;
    std::vector<std::string> s_order_ids;

    static std::optional<LoginRsp> FromJson(std::string_view text, std::string* why = nullptr);
};

struct BridgeData {
    static LoginRsp loginRsp;  // only open_id is filled and read
    static float startTime;    // seconds since application start when StartUp was created
    static std::string JsCode;
};

struct LoginReq {
    std::string code;
    std::string version;
    std::string os;
};

struct CreateOrderReq {
    std::string open_id;
    int64_t uid = 0;
    int32_t amount = 0;
    std::string product_id;
    std::string title;
    std::string desc;
    std::string os;
};

struct CreateOrderRsp {
    int32_t code = 0;
    std::string msg;
    std::string order_id;
    std::string order_title;
    std::string order_desc;
    int32_t amount = 0;
};

struct MidasPayReq {
    std::string open_id;
    std::string order_id;
    std::string code;
};

struct MidasPayRsp {
    int32_t code = 0;
    std::string msg;
    std::string order_id;
    std::string product_id;
    int32_t amount = 0;
    std::string title;
    std::string desc;
};

struct QueryOrderReq {
    std::string order_id;
    std::string open_id;
};

struct QueryOrderRsp {
    int32_t code = 0;
    std::string msg;
    std::string order_id;
    std::string product_id;
    int32_t amount = 0;
    std::string title;
    std::string desc;
    int32_t status = 0;
};

struct RequestMidasPaymentSuccessCallbackResult {
    std::string errMsg;
};
struct GeneralCallbackResult {
    std::string errMsg;
};
struct RequestMidasPaymentFailCallbackErr {};
struct OnShowListenerResult {};

}  // namespace Tolmek_Main
