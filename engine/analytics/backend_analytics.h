#pragma once
// The second analytics backend: started with an access token, the player's open id, a mode and a
// channel; events wait in a queue until the backend has started and is flushed. Its server lies outside
// the game, so flushed events are kept in memory (for tools and tests) and written to the log.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class BackendAnalytics {
public:
    struct Callback {
        virtual ~Callback() = default;
        virtual void OnSuccess() = 0;
        virtual void OnFailure(const std::string& message) = 0;
    };

    // Answers through `callback` at once: a failure for a token that is not 32 letters and digits or
    // an empty open id. Throws std::invalid_argument without a callback.
    static void Init(const std::string& accessToken, const std::string& openId, const std::string& mode,
                     const std::string& channel, Callback* callback);
    static bool started() { return State().started; }
    static const std::string& openId() { return State().openId; }
    static const std::string& mode() { return State().mode; }
    static const std::string& channel() { return State().channel; }

    static void Track(const std::string& name);
    // Sends the queued events (only once started).
    static void Flush();
    static const std::vector<std::string>& Queued() { return State().queued; }
    static const std::vector<std::string>& Sent() { return State().sent; }
    static void ResetForTests();

private:
    struct Data {
        bool started = false;
        std::string openId, mode, channel;
        std::vector<std::string> queued, sent;
    };
    static Data& State();
};

}  // namespace engine
