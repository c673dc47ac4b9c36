#include "shell/net_work_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/web_request.h"

namespace Tolmek_Main {

namespace {
engine::Ref<NetWorkManager>& InstanceRef() {
    static engine::Ref<NetWorkManager> inst;
    return inst;
}
std::shared_ptr<mRequest> MakeRequest(const std::string& baseUrl, const std::string& param,
                                      NetWorkManager::Callback success, NetWorkManager::Callback failed,
                                      int retryTimes, bool isPost) {
    auto r = std::make_shared<mRequest>();
    r->baseUrl = baseUrl;
    r->param = param;
    r->retryTimes = retryTimes;
    r->success = std::move(success);
    r->failed = std::move(failed);
    r->isPost = isPost;
    return r;
}
}  // namespace

NetWorkManager* NetWorkManager::Instance() {
    auto& inst = InstanceRef();
    if (!inst) {
        auto* go = engine::GameObject::Create("NetWorkManager");
        // Requests in flight must outlive a scene change, or their callers would never hear back.
        go->DontDestroyOnLoad();
        inst = go->AddComponent<NetWorkManager>();
    }
    return inst.get();
}

bool NetWorkManager::HasPending() {
    auto& inst = InstanceRef();
    return inst && !inst->pending_.empty();
}

void NetWorkManager::Put(const std::string& baseUrl, const std::string& param, Callback success, Callback failed,
                         int retryTimes) {
    Send(MakeRequest(baseUrl, param, std::move(success), std::move(failed), retryTimes, false));
}

void NetWorkManager::Post(const std::string& baseUrl, const std::string& param, Callback success, Callback failed,
                          int retryTimes) {
    Send(MakeRequest(baseUrl, param, std::move(success), std::move(failed), retryTimes, true));
}

void NetWorkManager::Send(std::shared_ptr<mRequest> request) {
    NetWorkManager* host = Instance();
    host->pending_.push_back(request);
    host->StartCoroutine(host->Sending(std::move(request)));
}

void NetWorkManager::Finish(mRequest& r, bool ok, const std::string& text) {
    if (r.finished) return;
    r.finished = true;
    r.web.reset();
    // Copies: a callback may start new requests.
    auto cb = ok ? r.success : r.failed;
    if (cb) cb(text);
}

engine::Routine NetWorkManager::Sending(std::shared_ptr<mRequest> request) {
    mRequest& r = *request;
    while (!r.finished) {
        std::shared_ptr<engine::WebRequest> web;
        if (r.isPost) {
            web = engine::WebRequest::Post(r.baseUrl, r.param, "application/json");
        } else {
            web = engine::WebRequest::Put(r.baseUrl, r.param);
            web->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
        }
        web->expect100Continue = false;
        r.web = web;
        co_await engine::WaitFor(web->Send());
        if (r.finished) break;  // settled while we waited (the host went away)
        if (web->result() == engine::WebResult::Success && web->responseCode() < 400) {
            engine::Debug::Log(web->text());
            pending_.erase(std::remove(pending_.begin(), pending_.end(), request), pending_.end());
            Finish(r, true, web->text());
            break;
        }
        if (r.retryTimes <= 0) {
            std::string error = web->error().empty() ? "request failed" : web->error();
            pending_.erase(std::remove(pending_.begin(), pending_.end(), request), pending_.end());
            Finish(r, false, error);
            break;
        }
        --r.retryTimes;
    }
}

void NetWorkManager::OnDisable() {
    // The sending routines end with this component: settle every request they carried.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& r : pending) {
        if (r->web) r->web->Abort();
        Finish(*r, false, "Request aborted");
    }
}

}  // namespace Tolmek_Main
