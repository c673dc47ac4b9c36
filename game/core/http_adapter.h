#pragma once
// The game's function-server forms. Each is sent with NetWorkManager::Put and 3 retries; values are
// percent-encoded, field names and order are the protocol's.
#include <functional>
#include <string>

#include "game/core/singleton.h"

namespace Tolmek_HotFix {

class HttpAdapter : public Singleton<HttpAdapter> {
public:
    using Callback = std::function<void(const std::string&)>;
    static constexpr int kRetryTimes = 3;

    void UpLoadPlayerData(const std::string& saveJson, Callback success, Callback failed);
    void DownloadPlayerData(const std::string& id, Callback success, Callback failed);
    void AsyncPlayerCloudData(Callback success, Callback failed);
    void ReqDoCertificate(const std::string& name, const std::string& idNumber, Callback success, Callback failed);

    // The bodies, as sent.
    static std::string UpLoadPlayerDataBody(const std::string& saveJson);
    static std::string DownloadPlayerDataBody(const std::string& id);
    static std::string AsyncPlayerCloudDataBody();
    static std::string ReqDoCertificateBody(const std::string& name, const std::string& idNumber);

    // The live save document's open id (empty when it has none); the save sets it up.
    static inline std::function<std::string()> documentOpenId;

private:
    static std::string DocumentOpenId() { return documentOpenId ? documentOpenId() : std::string(); }
};

}  // namespace Tolmek_HotFix
