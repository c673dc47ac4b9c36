/*
 * Turns reply text into typed records, and writes the configuration record back to JSON. The two
 * envelope readers first parse the text, then read "error" through ReadResponseMsg, then "data" in
 * their own way. Failures do not throw out of the parse: they come back as none or false, with a
 * reason when the caller passed a place for it.
 */
#include "shell/server_response.h"

#include "shell/json_read.h"

namespace Tolmek_Main {

namespace {

std::optional<nlohmann::json> ParseObject(std::string_view text, std::string* why) {
    // The last argument turns exceptions off, so malformed text gives a discarded value. Valid
    // JSON of another kind, such as [1], is refused by the object test.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (why) *why = "the reply is not a JSON object";
        return std::nullopt;
    }
    return j;
}

}  // namespace

// The result says whether the member could be read, not whether the server reported success: with
// no error it returns true and clears out. On false, out keeps what it held, since the fields are
// read into a local first.
bool ReadResponseMsg(const nlohmann::json& parent, std::optional<ResponseMsg>& out, std::string* why) {
    auto it = parent.find("error");
    if (it == parent.end() || it->is_null()) {
        out.reset();
        return true;
    }
    if (!it->is_object()) {
        if (why) *why = "member \"error\" has the wrong type";
        return false;
    }
    ResponseMsg msg;
    json_read::Reader r(*it);
    r("mErrorCode", msg.mErrorCode)("mErrorMsg", msg.mErrorMsg);
    if (!r.ok()) {
        if (why) *why = "error: " + r.error();
        return false;
    }
    out = std::move(msg);
    return true;
}

std::optional<ServerResponse> ServerResponse::FromJson(std::string_view text, std::string* why) {
    auto j = ParseObject(text, why);
    if (!j) return std::nullopt;
    ServerResponse rsp;
    if (!ReadResponseMsg(*j, rsp.error, why)) return std::nullopt;
    json_read::Reader r(*j);
    r("data", rsp.data);
    if (!r.ok()) {
        if (why) *why = r.error();
        return std::nullopt;
    }
    return rsp;
}

std::optional<ServerData> ServerData::FromJson(std::string_view text, std::string* why) {
    auto j = ParseObject(text, why);
    if (!j) return std::nullopt;
    ServerData rsp;
    if (!ReadResponseMsg(*j, rsp.error, why)) return std::nullopt;
    auto it = j->find("data");
    // An absent or null "data" is accepted and leaves rsp.data null, so a caller has to test for
    // that before using it as an object.
    if (it != j->end() && !it->is_null()) {
        if (!it->is_object()) {
            if (why) *why = "member \"data\" has the wrong type";
            return std::nullopt;
        }
        rsp.data = *it;
    }
    return rsp;
}

std::optional<CloudConfigData> CloudConfigData::FromJson(const nlohmann::json& j, std::string* why) {
    if (!j.is_object()) {
        if (why) *why = "the remote configuration is not a JSON object";
        return std::nullopt;
    }
    CloudConfigData c;
    json_read::Reader r(j);
    r("bulletinSwitch", c.bulletinSwitch)("openPrivatePolicy", c.openPrivatePolicy)(
        "bulletinContent", c.bulletinContent)("serverTime", c.serverTime)("QQKey", c.QQKey)("QQCode", c.QQCode)(
        "TCPAddress", c.TCPAddress)("resVersion", c.resVersion)("CDNRoot", c.CDNRoot)("updateType", c.updateType)(
        "updateURL", c.updateURL)("updateContent", c.updateContent)("md5", c.md5)("url", c.url);
    // One test after the whole chain covers all the fields; a failure discards the record rather
    // than returning it half filled.
    if (!r.ok()) {
        if (why) *why = "cloudConfig: " + r.error();
        return std::nullopt;
    }
    return c;
}

nlohmann::ordered_json CloudConfigData::ToJson() const {
    // An empty optional is written as an explicit null, so its member still appears in the output.
    auto opt = [](const std::optional<std::string>& s) -> nlohmann::ordered_json {
        return s ? nlohmann::ordered_json(*s) : nlohmann::ordered_json(nullptr);
    };
    // This type keeps insertion order, so the order of the assignments below is the order of the
    // members in the output.
    nlohmann::ordered_json j;
    j["bulletinSwitch"] = bulletinSwitch;
    j["openPrivatePolicy"] = openPrivatePolicy;
    j["bulletinContent"] = opt(bulletinContent);
    j["serverTime"] = serverTime;
    j["QQKey"] = opt(QQKey);
    j["QQCode"] = opt(QQCode);
    j["TCPAddress"] = opt(TCPAddress);
    j["resVersion"] = resVersion;
    j["CDNRoot"] = opt(CDNRoot);
    j["updateType"] = updateType;
    j["updateURL"] = updateURL;
    j["updateContent"] = updateContent;
    j["md5"] = opt(md5);
    j["url"] = opt(url);
    return j;
}

}  // namespace Tolmek_Main
