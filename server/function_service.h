#pragma once
// The function server's request handling, without HTTP: a request kind and a form body in, a reply
// out. Three functions share one protocol: the game function (login, save upload and look-up,
// real-name check), the gift-code function and the tools function (server time).
#include <cstdint>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "server/form.h"
#include "server/store.h"

namespace kitchen_server {

// Reply codes of the envelope.
namespace ServerCode {
constexpr int Success = 0;
constexpr int OverTime = 10000;
constexpr int NotInitialized = 10001;
constexpr int Error = 10002;
}  // namespace ServerCode

enum class Function { Game, GiftCode, Tools };

// URL paths of the three functions.
inline constexpr const char* kGamePath = "/Pimsel_Ondral";
inline constexpr const char* kGiftCodePath = "/GiftCode_Ondral";
inline constexpr const char* kToolsPath = "/Tools";

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json; charset=utf-8";
};

using Clock = std::function<int64_t()>;  // milliseconds since 1970 UTC
int64_t SystemMillis();

// "yyyy-MM-dd HH:mm:ss" of a time stamp, as a UTC+8 wall-clock time.
std::string FormatChinaTime(int64_t ms);
// Parses "yyyy-MM-dd-HH:mm:ss" (UTC+8) into milliseconds.
std::optional<int64_t> ParseChinaTime(std::string_view text);
// The resident identity number check the real-name form also applies (18 characters, date, check digit).
bool IsValidIdNumber(std::string_view id);

struct FunctionLimits {
    size_t maxBodyBytes = 4 * 1024 * 1024;
    size_t maxFieldBytes = 256;  // every field but the save document
};

class FunctionService {
public:
    FunctionService(Store& store, Clock clock, FunctionLimits limits = {});

    // The request kind named by a body ("type"), empty when absent.
    static std::string KindOf(std::string_view body);

    Reply Handle(Function function, std::string_view body);

    // An error envelope in the reply shape of that kind (the login reply keeps its player-record shape).
    Reply ErrorReply(std::string_view kind, int code, std::string_view message) const;

    // Remote configuration of the login reply: fields set here replace the defaults
    // (for instance {"updateType": 1}). serverTime is always the server's clock.
    void SetCloudConfig(const nlohmann::ordered_json& overrides);
    nlohmann::ordered_json CloudConfig() const;

    const FunctionLimits& Limits() const { return limits_; }

private:
    Reply Login(const FormBody& form);
    Reply UploadData(const FormBody& form);
    Reply FindUser(const FormBody& form);
    Reply GetTime(const FormBody& form);
    Reply Certificate(const FormBody& form);
    Reply ExchangeGiftCode(const FormBody& form);

    std::string NewPlayerId();
    std::string FreshDocument(const PlayerRecord& player) const;

    Store& store_;
    Clock clock_;
    FunctionLimits limits_;
    mutable std::mutex configMutex_;
    nlohmann::ordered_json cloudOverrides_ = nlohmann::ordered_json::object();
};

}  // namespace kitchen_server
