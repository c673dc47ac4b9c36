#include "shell/file_helper.h"

#include "engine/assets/addressables.h"
#include "engine/core/log.h"
#include "engine/services/web_request.h"

namespace fs = std::filesystem;

namespace {
void MakeParent(const fs::path& p) {
    if (p.has_parent_path() && !fs::exists(p.parent_path())) fs::create_directories(p.parent_path());
}
}  // namespace

std::unique_ptr<std::fstream> FileHelper::CreateFile(const std::string& dest) {
    fs::path p(dest);
    if (!fs::exists(p)) {
        MakeParent(p);
        std::ofstream(p, std::ios::binary).close();
    }
    return std::make_unique<std::fstream>(p, std::ios::in | std::ios::out | std::ios::binary);
}

bool FileHelper::CopyFile(const std::string& src, const std::string& dest, bool overwrite) {
    if (!fs::exists(src)) {
        engine::Debug::LogError(src + "文件拷贝失败");
        return false;
    }
    if (fs::exists(dest) && !overwrite) return true;
    MakeParent(dest);
    fs::copy_file(src, dest, fs::copy_options::overwrite_existing);
    return true;
}

bool FileHelper::CopyDirectoryAllChildren(const std::string& src, std::string dest, const std::vector<std::string>&,
                                          const std::vector<std::string>&, bool is_cover,
                                          std::function<void(const std::string&)> notify) {
    try {
        if (dest.empty() || (dest.back() != '/' && dest.back() != fs::path::preferred_separator))
            dest += fs::path::preferred_separator;
        for (auto& entry : fs::directory_iterator(src)) {
            if (!entry.is_regular_file()) continue;
            std::string target = dest + entry.path().filename().string();
            if (fs::exists(target)) {
                if (!is_cover) continue;
                fs::remove(target);
            }
            if (!fs::exists(dest)) {
                fs::create_directories(dest);
                fs::permissions(dest, fs::status(src).permissions());
            }
            fs::copy_file(entry.path(), target);
            if (notify) notify(target);
        }
        for (auto& entry : fs::directory_iterator(src))
            if (entry.is_directory())
                CopyDirectoryAllChildren(entry.path().string(), dest + entry.path().filename().string(), {}, {},
                                         is_cover, notify);
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
    return true;
}

void FileHelper::WriteTextToFile(const std::string& path, const std::string& text) {
    WriteBytesToFile(path, reinterpret_cast<const uint8_t*>(text.data()), static_cast<int64_t>(text.size()));
}

int FileHelper::WriteBytesToFile(const std::string& path, const uint8_t* bytes, int64_t length) {
    try {
        MakeParent(path);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out) throw fs::filesystem_error("cannot open the file", path, std::make_error_code(std::errc::io_error));
        if (bytes && length > 0) out.write(reinterpret_cast<const char*>(bytes), length);
        out.flush();
        if (!out) throw fs::filesystem_error("cannot write the file", path, std::make_error_code(std::errc::io_error));
        return 0;
    } catch (const fs::filesystem_error& e) {
        engine::Debug::LogError(std::string("WriteBytesToFile() = FAILED! Msg:") + e.what() + ", Type:filesystem_error");
        return 2;
    } catch (...) {
        return 1;
    }
}

int FileHelper::GetAllFileSize(const std::string& folder) {
    if (!fs::is_directory(folder)) return 0;
    int64_t total = 0;
    for (auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) total += static_cast<int64_t>(entry.file_size()) / 1024;
    return static_cast<int>(total);
}

int64_t FileHelper::GetFileSize(const std::string& path) {
    std::error_code ec;
    auto n = fs::file_size(path, ec);
    return ec ? 0 : static_cast<int64_t>(n);
}

void FileHelper::CreateAssetbundleFile(const std::string& path, const uint8_t* bytes, int64_t length) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw fs::filesystem_error("cannot open the file", path, std::make_error_code(std::errc::io_error));
    if (bytes && length > 0) out.write(reinterpret_cast<const char*>(bytes), length);
}

engine::Routine FileHelper::CopyStreamingAssetsToFile(std::string src, std::string dest, bool force) {
    while (true) {
        auto req = engine::WebRequest::Get(src);
        co_await engine::WaitFor(req->Send());
        if (req->succeeded()) {
            const std::string& b = req->bytes();
            if (!b.empty())
                WriteBytesToFile(dest, reinterpret_cast<const uint8_t*>(b.data()), static_cast<int64_t>(b.size()));
            co_return;
        }
        engine::Debug::LogError(req->error());
        if (!force) co_return;
    }
}

engine::Routine FileHelper::LoadAssetbundleFromLocal(std::string folder, std::string name) {
    // An absolute folder already starts the path after "file://".
    const std::string url = (folder.rfind('/', 0) == 0 ? "file://" : "file:///") + folder + "/" + name;
    auto req = engine::WebRequest::Get(url);
    co_await engine::WaitFor(req->Send());
    if (!req->succeeded()) {
        engine::Debug::LogError("LoadAssetbundleFromLocal " + name + ": " + req->error());
        co_return;
    }
    std::string error;
    auto bundle = engine::AssetBundle::Parse(req->bytes(), folder, error);
    if (!bundle || !bundle->InstantiateMain(nullptr, error))
        engine::Debug::LogError("LoadAssetbundleFromLocal " + name + ": " + error);
}

void FileHelper::DeleteFile(const std::string& folder, const std::string& name) {
    std::error_code ec;
    fs::remove(folder + name, ec);
}

bool FileHelper::DeleteFiles(const std::string& folder, const std::string& name) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return false;
    fs::path p = fs::path(folder + "/" + name);
    if (!fs::exists(p, ec)) return false;
    return fs::remove(p, ec) && !ec;
}

void FileHelper::DeleteDirctory(const std::string& folder) {
    std::error_code ec;
    if (fs::exists(folder, ec)) fs::remove_all(folder, ec);
}

void FileHelper::DeleteAllChild(const std::string& folder, fs::perms filter) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    std::vector<fs::path> doomed;
    for (auto& entry : fs::directory_iterator(folder, ec))
        if ((entry.status().permissions() & filter) == fs::perms::none) doomed.push_back(entry.path());
    for (auto& p : doomed) fs::remove_all(p, ec);
}

std::string FileHelper::AbsoluteToRelativePath(const std::string& root, const std::string& absolute) {
    std::string path = absolute;
    for (char& c : path)
        if (c == '\\') c = '/';
    size_t at = path.rfind(root);
    if (root.empty() || at == std::string::npos) return path;
    std::string rest = path.substr(at + root.size());
    if (!rest.empty() && rest[0] == '/') rest.erase(0, 1);
    return rest;
}

std::string FileHelper::GetPathWithoutExtension(const std::string& fullName) {
    size_t dot = fullName.rfind('.');
    return dot == std::string::npos ? fullName : fullName.substr(0, dot);
}
