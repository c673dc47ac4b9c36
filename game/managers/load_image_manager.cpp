/*
 * Loads pictures by URL from the nearest place that has them: the memory map, then the PNG file on
 * disk, then the network. LoadImageCo is the entry that cancels the running load and starts
 * LoadImage as a coroutine; LoadImage picks the source and awaits DownloadImage for both files and
 * web addresses. A network picture is written to disk and put in the map, a picture from disk only
 * in the map. The generation counter ties each load to the handle in loading_, so that an outdated
 * load cannot clear a newer one's handle.
 */
#include "game/managers/load_image_manager.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/text_format.h"
#include "engine/services/web_request.h"
#include "game/core/coroutine_mgr.h"
#include "game/core/singleton.h"
#include "shell/utils.h"

namespace Tolmek_HotFix {

namespace fs = std::filesystem;

namespace {
std::string Trim(const std::string& s) {
    const char* blanks = " \t\r\n\v\f";
    size_t b = s.find_first_not_of(blanks);
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}
}  // namespace

LoadImageManager& LoadImageManager::instance() {
    static std::unique_ptr<LoadImageManager> inst;
    if (!inst) {
        inst = std::make_unique<LoadImageManager>();
        // The download is stopped before the object goes, since the coroutine uses its members
        // each time it resumes. A later instance() call builds a fresh manager.
        engine::Resets::JoinOnce(engine::Resets::Floor::Game, [] {
            if (inst) inst->StopDownload();
            inst.reset();
        });
    }
    return *inst;
}

void LoadImageManager::LoadImageCo(const std::string& url, Progress progress, Completion completion) {
    StopDownload();
    uint64_t generation = ++generation_;
    auto routine = LoadImage(url, std::move(progress), std::move(completion));
    engine::CoroutineRef handle = CoroutineMgr::Instance()->DoCoroutine(std::move(routine));
    // A load that finished within the call has already let go.
    if (generation == generation_ && handle && !handle->IsDone()) loading_ = handle;
}

void LoadImageManager::StopDownload() {
    // Raised even when nothing is loading, so a Finished call carrying an earlier number has no
    // effect.
    ++generation_;
    if (!loading_) return;
    auto handle = std::move(loading_);
    loading_.reset();
    if (CoroutineMgr::HasInstance()) CoroutineMgr::Instance()->DoStopCoroutine(handle);
}

void LoadImageManager::Finished(uint64_t generation) {
    if (generation != generation_) return;
    loading_.reset();
}

// The URL and callbacks are taken by value because the coroutine outlives the caller's statement;
// references could dangle after the first wait.
engine::Routine LoadImageManager::LoadImage(std::string url, Progress progress, Completion completion) {
    const uint64_t generation = generation_;
    auto report = [&](float p, std::shared_ptr<engine::Texture2D> tex) {
        if (progress) progress(p);
        if (completion) completion(std::move(tex));
        Finished(generation);
    };
    engine::Debug::Log("图片地址 " + url);
    // Trimming serves only this blank test; the map key, the file name and the request use the URL
    // exactly as given.
    if (Trim(url).empty()) {
        report(0, nullptr);
        co_return;
    }
    if (auto it = imageDic.find(url); it != imageDic.end()) {
        engine::Debug::Log("图片已缓存");
        report(1, it->second);
        co_return;
    }
    std::string file = GetMD5Url(url);
    std::error_code ec;
    if (fs::is_regular_file(file, ec)) {
        engine::Debug::Log("图片已缓存");
        // The local file goes through the same request path with a file URL. No progress callback
        // is passed, as report delivers the final value itself.
        co_await DownloadImage("file:///" + file,
                               [&](bool ok, std::shared_ptr<engine::Texture2D> tex) {
                                   if (!ok) {
                                       engine::Debug::Log("图片加载失败");
                                       report(0, nullptr);
                                       return;
                                   }
                                   imageDic.emplace(url, tex);
                                   report(1, tex);
                               },
                               nullptr);
        co_return;
    }
    co_await DownloadImage(url,
                           [&](bool ok, std::shared_ptr<engine::Texture2D> tex) {
                               if (!ok) {
                                   // The download step has reported progress 0; the caller still hears the end.
                                   if (completion) completion(nullptr);
                                   Finished(generation);
                                   return;
                               }
                               if (progress) progress(1);
                               if (completion) completion(tex);
                               if (!imageDic.count(url)) {
                                   // DownloadImage reports true only with a texture present, so
                                   // tex can be dereferenced here.
                                   Save2LocalPath(url, *tex);
                                   imageDic.emplace(url, tex);
                               }
                               Finished(generation);
                           },
                           progress);
}

engine::Routine LoadImageManager::DownloadImage(std::string url, Downloaded completion, Progress progress) {
    auto request = engine::WebRequest::GetTexture(url);
    request->Send();
    while (!request->isDone()) {
        float p = request->downloadProgress();
        if (progress) progress(p);
        engine::Debug::Log("LoadImageManager: " + engine::FormatFloat(p));
        // Progress is polled every 0.2 seconds, starting right after Send; a request that is
        // already done skips the loop.
        co_await miniSec;
    }
    // A successful reply that yields no texture counts as a failure.
    if (request->result() == engine::WebResult::Success && request->texture()) {
        if (progress) progress(1);
        if (completion) completion(true, request->texture());
    } else {
        engine::Debug::Log("当前的下载发生错误" + request->error());
        if (progress) progress(0);
        if (completion) completion(false, nullptr);
    }
}

void LoadImageManager::Save2LocalPath(const std::string& url, const engine::Texture2D& texture) {
    std::string error;
    if (!texture.SaveToFile(GetMD5Url(url), &error)) engine::Debug::LogError(error);
}

// Loading, saving and HasCache all take the path from here, so they agree on the file. Hashing
// also keeps slashes and question marks of the URL out of the file name.
std::string LoadImageManager::GetMD5Url(const std::string& url) {
    return engine::Format("{0}/{1}.png", {GetLocalPath(), Tolmek_Main::Utils::MD5Encrypt(url)});
}

std::string LoadImageManager::GetLocalPath() {
    std::string folder = (fs::path(engine::Application::persistentDataPath) / "pics").string();
    std::error_code ec;
    // The folder is created on demand; a failure is not reported here and shows up when a save
    // into it fails.
    if (!fs::is_directory(folder, ec)) fs::create_directories(folder, ec);
    return folder;
}

bool LoadImageManager::HasCache(const std::string& url) {
    std::error_code ec;
    return imageDic.count(url) > 0 || fs::is_regular_file(GetMD5Url(url), ec);
}

}  // namespace Tolmek_HotFix
