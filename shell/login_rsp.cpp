#include "shell/login_rsp.h"

#include "shell/json_read.h"

namespace Tolmek_Main {

LoginRsp BridgeData::loginRsp;
float BridgeData::startTime = 0;
std::string BridgeData::JsCode;

std::optional<LoginRsp> LoginRsp::FromJson(std::string_view text, std::string* why) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (why) *why = "the reply is not a JSON object";
        return std::nullopt;
    }
    LoginRsp r;
    json_read::Reader rd(j);
    rd("code", r.code)("msg", r.msg)("open_id", r.open_id)("uid", r.uid)("need_close_ios_pay", r.need_close_ios_pay)(
        "access_token", r.access_token)("s_order_ids", r.s_order_ids);
    if (!rd.ok()) {
        if (why) *why = rd.error();
        return std::nullopt;
    }
    return r;
}

}  // namespace Tolmek_Main
