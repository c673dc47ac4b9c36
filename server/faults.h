#pragma once
// Injected failures for tests: a rule names a request kind ("Login", "GetTime", ... or "*" for any),
// a fault and how many requests it hits (the first N, or every one). Rules are tried in the order
// they were added; the first one that still has requests left answers. A request hit by a fault is
// not handled otherwise, so it changes nothing stored (except a stall, which only delays).
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace kitchen_server {

enum class FaultType {
    ErrorEnvelope,  // a normal reply whose error holds `code` and `message`
    HttpStatus,     // status `status` (400 and above) with a short text body
    Stall,  // hold the reply `stallMs` (0: until the fault is cleared or the server stops), then answer
    CloseConnection,  // drop the connection without a reply
    GarbageJson,      // status 200 with a body that is not JSON (`body` or a default)
    Redirect,  // 307 to `location` (default: the same path); the redirected request is answered normally
};

struct Fault {
    FaultType type = FaultType::ErrorEnvelope;
    int code = 10002;
    std::string message;  // empty: a default text for the code
    int status = 500;
    int64_t stallMs = 0;
    std::string body;
    std::string location;
    uint64_t epoch = 0;  // set by FaultPlan::Take: a Clear after it releases the stall
};

struct FaultRule {
    std::string kind = "*";
    int count = 1;  // requests to hit; -1 = every request
    Fault fault;
};

const char* FaultTypeName(FaultType type);
std::optional<FaultType> ParseFaultType(const std::string& name);

// JSON form used by the admin endpoint:
// {"kind":"Login","count":2,"fault":"error","code":10004,"message":"...","status":503,
//  "stallMs":0,"body":"...","location":"/x"}. Returns an error text for bad input.
std::optional<FaultRule> FaultRuleFromJson(const nlohmann::json& j, std::string* error);
nlohmann::json FaultRuleToJson(const FaultRule& rule);

class FaultPlan {
public:
    void Add(FaultRule rule);
    // Removes every rule and releases stalled requests.
    void Clear();
    // The fault for the next request of this kind, if any (uses one of the rule's count).
    std::optional<Fault> Take(const std::string& kind);
    std::vector<FaultRule> Rules() const;
    // How many requests faults have answered so far.
    int64_t Hits() const;

    // Blocks a request hit by a stall fault for up to its stallMs (0: without limit), or until a
    // Clear after the fault was taken, or Shutdown.
    void Stall(const Fault& fault);
    void Shutdown();
    void Reopen();

private:
    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::vector<FaultRule> rules_;
    uint64_t generation_ = 0;
    bool shutdown_ = false;
    int64_t hits_ = 0;
};

}  // namespace kitchen_server
