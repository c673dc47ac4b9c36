/*
 * Builds the form body of each server request and sends it to the base post URL. Each send method
 * takes its text from the matching static Body method, then passes it with both callbacks to
 * NetWorkManager::Put. The body is a finished string by then, so later changes to the save or its
 * open id do not reach it.
 */
#include "game/core/http_adapter.h"

#include "shell/form_encoding.h"
#include "shell/game_config.h"
#include "shell/net_work_manager.h"
#include "shell/request_type.h"
#include "shell/utils.h"

namespace Tolmek_HotFix {

using Tolmek_Main::FormBody;
using Tolmek_Main::GameConfig;
using Tolmek_Main::NetWorkManager;
using Tolmek_Main::RequestType;
using Tolmek_Main::ToString;

std::string HttpAdapter::UpLoadPlayerDataBody(const std::string& saveJson) {
    FormBody b;
    // The save goes in through Add, which encodes it; a raw & or = inside the JSON would otherwise
    // read as a field boundary.
    b.AddEncoded(GameConfig::Common())
        .Add("type", ToString(RequestType::UploadData))
        .Add("openId", DocumentOpenId())
        .Add("data", saveJson);
    return b.str();
}

std::string HttpAdapter::DownloadPlayerDataBody(const std::string& id) {
    FormBody b;
    // Looks a user up by the given id, not by the live document's open id, and writes release,
    // platform and version itself instead of adding the common fields.
    b.Add("_id", id)
        .Add("release", "1")
        .Add("platform", Tolmek_Main::Utils::platform())
        .Add("version", Tolmek_Main::Utils::version())
        .Add("type", ToString(RequestType::FindUser));
    return b.str();
}

std::string HttpAdapter::AsyncPlayerCloudDataBody() {
    FormBody b;
    b.AddEncoded(GameConfig::Common()).Add("type", ToString(RequestType::AsyncData)).Add("openId", DocumentOpenId());
    return b.str();
}

std::string HttpAdapter::ReqDoCertificateBody(const std::string& name, const std::string& idNumber) {
    FormBody b;
    // Adds no open id; the id field here carries the idNumber argument, unlike _id in the download
    // form.
    b.AddEncoded(GameConfig::Common())
        .Add("type", ToString(RequestType::Certificate))
        .Add("name", name)
        .Add("id", idNumber);
    return b.str();
}

void HttpAdapter::UpLoadPlayerData(const std::string& saveJson, Callback success, Callback failed) {
    NetWorkManager::Put(GameConfig::basePostUrl(), UpLoadPlayerDataBody(saveJson), std::move(success),
                        std::move(failed), kRetryTimes);
}

void HttpAdapter::DownloadPlayerData(const std::string& id, Callback success, Callback failed) {
    NetWorkManager::Put(GameConfig::basePostUrl(), DownloadPlayerDataBody(id), std::move(success), std::move(failed),
                        kRetryTimes);
}

void HttpAdapter::AsyncPlayerCloudData(Callback success, Callback failed) {
    NetWorkManager::Put(GameConfig::basePostUrl(), AsyncPlayerCloudDataBody(), std::move(success), std::move(failed),
                        kRetryTimes);
}

void HttpAdapter::ReqDoCertificate(const std::string& name, const std::string& idNumber, Callback success,
                                   Callback failed) {
    NetWorkManager::Put(GameConfig::basePostUrl(), ReqDoCertificateBody(name, idNumber), std::move(success),
                        std::move(failed), kRetryTimes);
}

}  // namespace Tolmek_HotFix
