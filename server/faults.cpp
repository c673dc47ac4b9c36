/*
 * Keeps a list of fault rules, converts them from and to JSON, and hands out faults to requests.
 * Take picks a rule and stamps the fault with the current generation; Stall then holds the calling
 * thread until the time is up, the plan is cleared or it is shut down. One mutex guards the rules,
 * the counters and the flags.
 */
#include "server/faults.h"

#include <chrono>

namespace kitchen_server {

namespace {

struct TypeName {
    FaultType type;
    const char* name;
};
// Serves both directions of the name conversion; a type without a row prints as "?" and cannot be
// parsed.
constexpr TypeName kTypeNames[] = {
    {FaultType::ErrorEnvelope, "error"}, {FaultType::HttpStatus, "status"},
    {FaultType::Stall, "stall"},         {FaultType::CloseConnection, "close"},
    {FaultType::GarbageJson, "garbage"}, {FaultType::Redirect, "redirect"},
};

}  // namespace

const char* FaultTypeName(FaultType type) {
    for (const auto& t : kTypeNames)
        if (t.type == type) return t.name;
    return "?";
}

std::optional<FaultType> ParseFaultType(const std::string& name) {
    for (const auto& t : kTypeNames)
        if (name == t.name) return t.type;
    return std::nullopt;
}

// Absent fields keep the defaults of FaultRule, except "fault", which is required. A field of the
// wrong JSON type throws inside the try and becomes an error message.
std::optional<FaultRule> FaultRuleFromJson(const nlohmann::json& j, std::string* error) {
    auto fail = [&](const std::string& text) -> std::optional<FaultRule> {
        if (error) *error = text;
        return std::nullopt;
    };
    if (!j.is_object()) return fail("a fault rule is a JSON object");
    FaultRule rule;
    try {
        if (j.contains("kind")) rule.kind = j.at("kind").get<std::string>();
        if (j.contains("count")) rule.count = j.at("count").get<int>();
        if (!j.contains("fault"))
            return fail("missing \"fault\" (error, status, stall, close, garbage, redirect)");
        auto type = ParseFaultType(j.at("fault").get<std::string>());
        if (!type) return fail("unknown fault \"" + j.at("fault").get<std::string>() + "\"");
        rule.fault.type = *type;
        if (j.contains("code")) rule.fault.code = j.at("code").get<int>();
        if (j.contains("message")) rule.fault.message = j.at("message").get<std::string>();
        if (j.contains("status")) rule.fault.status = j.at("status").get<int>();
        if (j.contains("stallMs")) rule.fault.stallMs = j.at("stallMs").get<int64_t>();
        if (j.contains("body")) rule.fault.body = j.at("body").get<std::string>();
        if (j.contains("location")) rule.fault.location = j.at("location").get<std::string>();
    } catch (const nlohmann::json::exception& e) {
        return fail(std::string("bad fault rule: ") + e.what());
    }
    if (rule.kind.empty()) return fail("\"kind\" is empty (use \"*\" for every kind)");
    // Take does not count down a 0, so such a rule would never run out.
    if (rule.count == 0 || rule.count < -1)
        return fail("\"count\" must be positive, or -1 for every request");
    if (rule.fault.type == FaultType::HttpStatus && (rule.fault.status < 400 || rule.fault.status > 599))
        return fail("\"status\" must be from 400 to 599");
    if (rule.fault.stallMs < 0) return fail("\"stallMs\" must not be negative");
    return rule;
}

nlohmann::json FaultRuleToJson(const FaultRule& rule) {
    nlohmann::json j;
    j["kind"] = rule.kind;
    j["count"] = rule.count;
    j["fault"] = FaultTypeName(rule.fault.type);
    j["code"] = rule.fault.code;
    j["message"] = rule.fault.message;
    j["status"] = rule.fault.status;
    j["stallMs"] = rule.fault.stallMs;
    j["body"] = rule.fault.body;
    j["location"] = rule.fault.location;
    return j;
}

void FaultPlan::Add(FaultRule rule) {
    std::lock_guard lock(mutex_);
    rules_.push_back(std::move(rule));
}

void FaultPlan::Clear() {
    {
        std::lock_guard lock(mutex_);
        rules_.clear();
        // The new generation ends stalls already handed out, whose epoch no longer matches.
        ++generation_;
    }
    released_.notify_all();
}

// The first match in order of adding wins. With "login" counted 2 followed by "*" at -1, two
// logins use up the first rule and the third falls to "*".
std::optional<Fault> FaultPlan::Take(const std::string& kind) {
    std::lock_guard lock(mutex_);
    for (auto it = rules_.begin(); it != rules_.end(); ++it) {
        if (it->kind != "*" && it->kind != kind) continue;
        // Copied before the erase below, which destroys the rule.
        Fault fault = it->fault;
        fault.epoch = generation_;
        if (it->count > 0 && --it->count == 0) rules_.erase(it);
        ++hits_;
        return fault;
    }
    return std::nullopt;
}

// A copy, whose counts are what remains after earlier takes.
std::vector<FaultRule> FaultPlan::Rules() const {
    std::lock_guard lock(mutex_);
    return rules_;
}

int64_t FaultPlan::Hits() const {
    std::lock_guard lock(mutex_);
    return hits_;
}

void FaultPlan::Stall(const Fault& fault) {
    std::unique_lock lock(mutex_);
    // Tested before sleeping too, so a Clear between Take and Stall is not missed.
    auto done = [&] { return shutdown_ || generation_ != fault.epoch; };
    if (fault.stallMs <= 0)
        released_.wait(lock, done);
    else
        released_.wait_for(lock, std::chrono::milliseconds(fault.stallMs), done);
}

void FaultPlan::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        shutdown_ = true;
    }
    released_.notify_all();
}

// Until this runs, every Stall after a Shutdown returns at once. Rules and hits are kept.
void FaultPlan::Reopen() {
    std::lock_guard lock(mutex_);
    shutdown_ = false;
}

}  // namespace kitchen_server
