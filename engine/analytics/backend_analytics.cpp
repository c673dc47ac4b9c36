/*
 * Queues event names and, once started, moves them to a sent list while logging each one. Track
 * works before Init, so early events wait; Flush leaves the queue untouched until Init has
 * accepted its arguments. All calls share the one state object.
 */
#include "engine/analytics/backend_analytics.h"

#include "engine/core/resets.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/core/log.h"

namespace engine {

BackendAnalytics::Data& BackendAnalytics::State() {
    static Data d;
    return d;
}

void BackendAnalytics::Init(const std::string& accessToken, const std::string& openId, const std::string& mode,
                            const std::string& channel, Callback* callback) {
    // This check comes first because the rejections below are reported through the callback.
    if (!callback) throw std::invalid_argument("the backend's start needs a callback");
    bool tokenOk = accessToken.size() == 32 && std::all_of(accessToken.begin(), accessToken.end(), [](char c) {
                       // The cast matters because isalnum is undefined for negative char values.
                       return std::isalnum(static_cast<unsigned char>(c)) != 0;
                   });
    if (!tokenOk) {
        callback->OnFailure("the access token is not 32 letters and digits");
        return;
    }
    if (openId.empty()) {
        callback->OnFailure("no open id");
        return;
    }
    // State is written only after both checks pass, so a rejected call leaves an earlier
    // successful start as it was.
    Data& d = State();
    d.started = true;
    d.openId = openId;
    d.mode = mode;
    d.channel = channel;
    callback->OnSuccess();
}

void BackendAnalytics::Track(const std::string& name) { State().queued.push_back(name); }

void BackendAnalytics::Flush() {
    Data& d = State();
    if (!d.started) return;
    for (const std::string& e : d.queued) Debug::Log("backend analytics: " + e);
    // The names are copied to the sent list before the queue is cleared, which keeps their order
    // across flushes.
    d.sent.insert(d.sent.end(), d.queued.begin(), d.queued.end());
    d.queued.clear();
}

void BackendAnalytics::ResetForTests() { State() = Data{}; }

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Engine, &BackendAnalytics::ResetForTests);
}  // namespace

}  // namespace engine
