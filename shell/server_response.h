#pragma once
// Reply records of the function server: the envelope (`error`, `data`), the reply codes and the
// remote configuration carried by the login reply.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Tolmek_Main {

struct ResponseMsg {
    int32_t mErrorCode = 0;
    std::string mErrorMsg;
};

struct ServerCode {
    static constexpr int32_t Success = 0;
    static constexpr int32_t OverTime = 10000;
    static constexpr int32_t NotInitialized = 10001;
    static constexpr int32_t Error = 10002;
};

// A reply whose data is text (certificate, server time).
struct ServerResponse {
    std::optional<ResponseMsg> error;  // none on success
    std::string data;

    // None (and the reason) when the text is not such a reply.
    static std::optional<ServerResponse> FromJson(std::string_view text, std::string* why = nullptr);
};

// A reply whose data is a save document. The document stays JSON here: the save reads it with its
// own document reader.
struct ServerData {
    std::optional<ResponseMsg> error;
    nlohmann::json data;  // null when absent

    static std::optional<ServerData> FromJson(std::string_view text, std::string* why = nullptr);
};

struct CloudConfigData {
    bool bulletinSwitch = false;
    bool openPrivatePolicy = false;
    std::optional<std::string> bulletinContent;
    int64_t serverTime = 0;  // milliseconds since 1970-01-01 00:00 UTC
    std::optional<std::string> QQKey;
    std::optional<std::string> QQCode;
    std::optional<std::string> TCPAddress;
    std::string resVersion = "1.0.0";
    std::optional<std::string> CDNRoot;
    int32_t updateType = 0;  // 0 none, 1 forced, other values optional
    std::string updateURL;
    std::string updateContent;
    std::optional<std::string> md5;
    std::optional<std::string> url;

    static std::optional<CloudConfigData> FromJson(const nlohmann::json& j, std::string* why = nullptr);
    // Compact, members in declared order.
    nlohmann::ordered_json ToJson() const;
};

// Reads an `error` member: none when absent or null.
bool ReadResponseMsg(const nlohmann::json& parent, std::optional<ResponseMsg>& out, std::string* why);

}  // namespace Tolmek_Main
