#pragma once
// The sender of function-server requests. Each Put starts its own sending routine: up to
// `retryTimes` immediate retries after a failed attempt, then exactly one of `success` (with the
// reply text) and `failed` (with the error text) is called, on the main thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/coroutine.h"

namespace engine {
class WebRequest;
}

namespace Tolmek_Main {

struct mRequest {
    std::string baseUrl;
    std::string param;  // the body
    int retryTimes = 0;  // attempts left after the current one
    std::function<void(const std::string&)> success;
    std::function<void(const std::string&)> failed;
    bool isPost = false;

    bool finished = false;                     // a callback has run
    std::shared_ptr<engine::WebRequest> web;   // the attempt in flight
};

class NetWorkManager : public engine::Component {
public:
    using Callback = std::function<void(const std::string&)>;

    static void Put(const std::string& baseUrl, const std::string& param, Callback success, Callback failed,
                    int retryTimes);
    // A POST of `param` as "application/json"; otherwise like Put.
    static void Post(const std::string& baseUrl, const std::string& param, Callback success, Callback failed,
                     int retryTimes);

    // The live instance, made on a new scene object "NetWorkManager" when none exists.
    static NetWorkManager* Instance();
    size_t pendingCount() const { return pending_.size(); }
    // Whether any request is in flight (without making an instance).
    static bool HasPending();

    void OnDisable() override;

private:
    static void Send(std::shared_ptr<mRequest> request);
    engine::Routine Sending(std::shared_ptr<mRequest> request);
    static void Finish(mRequest& r, bool ok, const std::string& text);

    std::vector<std::shared_ptr<mRequest>> pending_;
};

}  // namespace Tolmek_Main
