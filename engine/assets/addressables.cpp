/*
 * Finds assets by address and turns them into loaded objects, from a downloaded catalogue, a
 * packed one, plain files in the content folder, or builders registered in code. AssetSystem's
 * public calls return an operation at once and do the rest through Later, usually in the next
 * frame; a load first downloads what the cache lacks and then goes through LoadNow. Initialize
 * reads the catalogues that lookups depend on, and a newer server catalogue takes effect only
 * through UpdateCatalogs. Deferred work shares the alive_ flag and stops when the system is gone.
 * Bundles and Resources use the same packed loader without downloads, and Addressables holds the
 * one process-wide system.
 */
#include "engine/assets/addressables.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_loaders.h"
#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/services/texture.h"
#include "engine/services/web_request.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Packed paths come from code, but still never leave the content folder.
bool IsSafePackedPath(const std::string& path) {
    // A leading slash has to go because joining a folder with an absolute path discards the
    // folder.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    // Whole path components are compared, so "a..b" passes while "a/../b" does not.
    for (auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}

// An empty result has two meanings: with error still empty there is no such file, which is normal;
// with error set the file exists but could not be read or parsed.
std::optional<ContentCatalog> ReadCatalogFile(const std::string& path, bool requireHashes, std::string& error) {
    std::string text;
    if (!fs::exists(path)) return std::nullopt;
    if (!ReadFileBytes(path, text)) {
        error = "cannot read \"" + path + "\"";
        return std::nullopt;
    }
    return ContentCatalog::Parse(text, requireHashes, error);
}

// Runs `fn` in the next frame on the main thread, or at once without a frame loop.
void Later(std::function<void()> fn) {
    // With a frame loop the caller gets its operation back before the work runs and can attach
    // handlers in time. Without one the work has already run when the caller returns.
    if (Runtime* rt = Runtime::TryCurrent())
        rt->Post(std::move(fn));
    else
        fn();
}

// Returns an empty string when the kinds agree. Text and bytes stand in for each other; other
// kinds must be equal.
std::string KindsMatch(const std::string& have, const std::string& want, const std::string& address) {
    if (have == want || (have == "bytes" && want == "text") || (have == "text" && want == "bytes")) return {};
    return "address \"" + address + "\" holds a " + have + ", not a " + want;
}

// The packed catalogue of a content folder, read once per folder.
const ContentCatalog* PackedCatalog(const std::string& folder) {
    // The absence of a catalogue is remembered as well, so an unreadable one is reported once per
    // folder and a file added later goes unnoticed. Returned pointers stay valid because map nodes
    // do not move.
    static std::map<std::string, std::optional<ContentCatalog>> cache;
    auto it = cache.find(folder);
    if (it == cache.end()) {
        std::string error;
        auto c = ReadCatalogFile((fs::path(folder) / "catalog.json").string(), false, error);
        if (!error.empty()) Debug::LogError("Packed catalogue in \"" + folder + "\" is unreadable: " + error);
        it = cache.emplace(folder, std::move(c)).first;
    }
    return it->second ? &*it->second : nullptr;
}

// Loads a packed resource: catalogue entry first, then a file found by path.
std::shared_ptr<Asset> LoadPacked(const std::string& folder, const ContentCatalog* catalog, const std::string& address,
                                  const std::string& kind, std::string& error, bool& found) {
    // Becomes true as soon as something is located at the address, even if reading or loading it
    // then fails. Callers use it to tell an unknown address from a broken asset.
    found = false;
    const AssetLoaders::Loader* loader = AssetLoaders::Find(kind);
    if (!loader) {
        error = "no loader for asset kind \"" + kind + "\"";
        return nullptr;
    }
    AssetSource src;
    src.address = address;
    src.kind = kind;
    // A loader fetches dependencies through this callback, from the same folder and catalogue. It
    // holds the catalogue as a plain pointer and so must not be called after the catalogue is
    // gone.
    src.loadOther = [folder, catalog](const std::string& a, const std::string& k, std::string& err) {
        bool f = false;
        auto r = LoadPacked(folder, catalog, a, k, err, f);
        if (!f && err.empty()) err = "No asset at address \"" + a + "\"";
        return r;
    };
    // A catalogue entry settles the matter: if its kind is wrong or its file unreadable, the load
    // fails here and does not go on to search by path.
    if (const CatalogEntry* e = catalog ? catalog->Find(address) : nullptr) {
        found = true;
        if (std::string m = KindsMatch(e->kind, kind, address); !m.empty()) {
            error = m;
            return nullptr;
        }
        // An entry may have no file; the loader then gets empty bytes and works from the address
        // and kind.
        if (!e->file.empty()) {
            src.filePath = (fs::path(folder) / e->file).string();
            if (!ReadFileBytes(src.filePath, src.bytes)) {
                error = "cannot read \"" + src.filePath + "\" for \"" + address + "\"";
                return nullptr;
            }
        }
        return (*loader)(src, error);
    }
    // Returns with found false and no message, so a refused path looks to the caller like an
    // unknown address.
    if (!IsSafePackedPath(address)) return nullptr;
    // The loader's extension order decides between files of the same name: the first that exists
    // is used. The loader learns which one it was from src.extra.
    for (const std::string& ext : AssetLoaders::Extensions(kind)) {
        fs::path p = fs::path(folder) / (address + ext);
        std::error_code ec;
        if (!fs::is_regular_file(p, ec)) continue;
        found = true;
        src.filePath = p.string();
        src.extra = ext;
        if (!ReadFileBytes(src.filePath, src.bytes)) {
            error = "cannot read \"" + src.filePath + "\"";
            return nullptr;
        }
        return (*loader)(src, error);
    }
    // Builders registered in code need no file.
    if ((kind == "template" && Templates::Has(address)) || (kind == "scene" && SceneManager::Has(address))) {
        found = true;
        return (*loader)(src, error);
    }
    return nullptr;
}

// A file shipped in the content folder under this path, with any extension.
bool PackedFileExists(const std::string& folder, const std::string& address) {
    // Follows the same path rule as LoadPacked but ignores the asset kind, since the caller only
    // asks whether something must be downloaded.
    if (!IsSafePackedPath(address)) return false;
    fs::path p = fs::path(folder) / address;
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return true;
    fs::path dir = p.parent_path();
    std::string leaf = p.filename().string();
    // Compares names without their last extension, so "ui/icon" is matched by "ui/icon.png". If
    // the folder cannot be opened, ec is set and the loop body never runs.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().stem() == leaf) return true;
    return false;
}

}  // namespace

// ---- bundles: packed resources in one local file ----

std::shared_ptr<AssetBundle> AssetBundle::Parse(const std::string& json, std::string folder, std::string& error) {
    // The text is parsed twice: once as a catalogue, without requiring hashes, and once to read
    // "main".
    auto catalog = ContentCatalog::Parse(json, false, error);
    if (!catalog) return nullptr;
    std::string main;
    try {
        auto doc = nlohmann::json::parse(json);
        // An absent or non-text "main" leaves the string empty, which the check below reports.
        if (doc.contains("main") && doc["main"].is_string()) main = doc["main"].get<std::string>();
    } catch (const nlohmann::json::exception&) {
    }
    if (main.empty()) {
        error = "the bundle names no main asset";
        return nullptr;
    }
    // Checked now so that InstantiateMain can rely on its address being in the catalogue.
    if (!catalog->Find(main)) {
        error = "the bundle's main asset \"" + main + "\" is not one of its entries";
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>();
    bundle->catalog_ = std::move(*catalog);
    bundle->folder_ = std::move(folder);
    bundle->main_ = std::move(main);
    return bundle;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(const std::string& address, const std::string& kind,
                                              std::string& error) const {
    // Only the bundle's own entries: a bundle never reaches other files by path.
    if (!catalog_.Find(address)) {
        error = "No asset at address \"" + address + "\" in the bundle";
        return nullptr;
    }
    bool found = false;
    auto asset = LoadPacked(folder_, &catalog_, address, kind, error, found);
    if (asset) asset->name = address;
    return asset;
}

GameObject* AssetBundle::InstantiateMain(Transform* parent, std::string& error) const {
    auto asset = LoadAsset(main_, TemplateAsset::kKind, error);
    // Casting a null asset gives null too, so a failed load and an asset of the wrong type meet in
    // one branch; an empty error tells that it was the type.
    auto tmpl = std::dynamic_pointer_cast<TemplateAsset>(asset);
    if (!tmpl) {
        if (error.empty()) error = "the bundle's main asset \"" + main_ + "\" is not a template";
        return nullptr;
    }
    GameObject* g = tmpl->Instantiate(parent);
    if (!g) {
        error = "template \"" + main_ + "\" made nothing";
        return nullptr;
    }
    g->name = main_;
    return g;
}

// ---- packed resources ----

std::shared_ptr<Asset> Resources::Load(const std::string& path, const std::string& kind) {
    std::string error;
    bool found = false;
    const std::string& folder = Application::streamingAssetsPath;
    std::shared_ptr<Asset> asset;
    // A template registered in code wins over a packed entry or file at the same path, and no
    // loader is involved.
    if (kind == "template" && Templates::Has(path)) {
        auto t = std::make_shared<TemplateAsset>();
        t->address = path;
        asset = t;
        found = true;
    } else {
        asset = LoadPacked(folder, PackedCatalog(folder), path, kind, error, found);
    }
    if (!asset) {
        Debug::LogError(found ? "Resources: cannot load \"" + path + "\": " + error
                              : "Resources: no " + kind + " at \"" + path + "\"");
        return nullptr;
    }
    // Only the last path part becomes the name: "ui/icons/star" gives "star", and a path without a
    // slash is kept whole.
    asset->name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    return asset;
}

// ---- the asset system ----

AssetSystem::AssetSystem(ContentSettings settings) : settings_(std::move(settings)), alive_(std::make_shared<bool>(true)) {
    if (settings_.contentFolder.empty()) settings_.contentFolder = Application::streamingAssetsPath;
    if (settings_.cacheFolder.empty())
        settings_.cacheFolder = (fs::path(Application::persistentDataPath) / "content-cache").string();
    // File names are appended to this address directly, so it has to end in a slash. An empty
    // address stays empty, which elsewhere means there is no server.
    if (!settings_.remoteUrl.empty() && settings_.remoteUrl.back() != '/') settings_.remoteUrl += '/';
}

// Callbacks still waiting in the frame loop or on a request hold a copy of this flag and return
// before they touch the destroyed system.
AssetSystem::~AssetSystem() { *alive_ = false; }

// An empty error means success. Failures are logged here, so the code that calls this does not log
// them itself.
void AssetSystem::Finish(const std::shared_ptr<AsyncOperation>& op, std::string error) {
    if (!error.empty()) Debug::LogError("Assets: " + error);
    op->Complete(std::move(error));
}

std::shared_ptr<ContentOperation> AssetSystem::Initialize() {
    auto op = std::make_shared<ContentOperation>();
    std::string error;
    std::string cachePath = (fs::path(settings_.cacheFolder) / "catalog.json").string();
    // Both catalogues are read before this call returns and only the completion is deferred, so
    // lookups work even before the operation is done.
    remote_ = ReadCatalogFile(cachePath, true, error);
    if (!error.empty()) {
        // A damaged cached catalogue only costs a fresh download.
        Debug::LogWarning("Assets: cached catalogue ignored: " + error);
        error.clear();
    }
    packed_.reset();
    std::string packedError;
    packed_ = ReadCatalogFile((fs::path(settings_.contentFolder) / "catalog.json").string(), false, packedError);
    Later([this, op, packedError, alive = alive_] {
        if (!*alive) return;
        // Only a damaged packed catalogue fails the operation, and an absent one does not.
        Finish(op, packedError.empty() ? "" : "packed catalogue is unreadable: " + packedError);
    });
    return op;
}

void AssetSystem::FetchCatalog(std::function<void(std::optional<ContentCatalog>, std::string)> done) {
    auto req = WebRequest::Get(settings_.remoteUrl + "catalog.json");
    // The lambda holds the request so that its result and text can be read here. When the system
    // is gone, done is not called at all.
    req->OnCompleted([req, done, alive = alive_](AsyncOperation&) {
        if (!*alive) return;
        if (req->result() != WebResult::Success) {
            done(std::nullopt, "catalogue download failed: " + req->error());
            return;
        }
        std::string error;
        auto c = ContentCatalog::Parse(req->text(), true, error);
        if (!c) {
            done(std::nullopt, "server catalogue rejected: " + error);
            return;
        }
        done(std::move(c), {});
    });
    req->Send();
}

std::shared_ptr<ContentResult<std::vector<std::string>>> AssetSystem::CheckForCatalogUpdates() {
    auto op = std::make_shared<ContentResult<std::vector<std::string>>>();
    if (settings_.remoteUrl.empty()) {
        Later([this, op, alive = alive_] {
            if (*alive) Finish(op, {});
        });
        return op;
    }
    // This lambda needs no alive check of its own: FetchCatalog makes it before calling.
    FetchCatalog([this, op](std::optional<ContentCatalog> c, std::string error) {
        if (!c) return Finish(op, error);
        // Versions are tested for difference, not order, so a server that goes back to an older
        // version also counts as an update.
        if (!remote_ || remote_->id != c->id || remote_->version != c->version) op->result.push_back(c->id);
        // Kept for UpdateCatalogs, which can then adopt it without a second download. Until that
        // happens, lookups go on using remote_.
        fetched_ = std::move(c);
        Finish(op, {});
    });
    return op;
}

std::shared_ptr<ContentResult<std::vector<ResourceLocator>>> AssetSystem::UpdateCatalogs(std::vector<std::string> ids) {
    auto op = std::make_shared<ContentResult<std::vector<ResourceLocator>>>();
    // Each requested id is compared with the fetched catalogue before anything changes, so one
    // unknown id leaves both the disk and remote_ as they were.
    auto adopt = [this, op, ids](const std::optional<ContentCatalog>& c) {
        for (auto& id : ids)
            if (!c || id != c->id) return Finish(op, "unknown catalogue \"" + id + "\"");
        // Beyond this point c is certain to hold a catalogue: ids has at least one entry, and the
        // loop above fails any entry when c is empty.
        if (ids.empty()) return Finish(op, {});
        // Cache first: the catalogue is taken into use only once it is safely on disk.
        if (!WriteFileBytes((fs::path(settings_.cacheFolder) / "catalog.json").string(), c->ToJson()))
            return Finish(op, "cannot write the catalogue into \"" + settings_.cacheFolder + "\"");
        remote_ = c;
        op->result.push_back({c->id, c->Addresses()});
        Finish(op, {});
    };
    // Without a server and without a fetched catalogue, adopt receives an empty value, so a
    // request for any id ends as an unknown catalogue instead of a download.
    if (ids.empty() || fetched_ || settings_.remoteUrl.empty()) {
        Later([adopt, fetched = fetched_, alive = alive_] {
            if (*alive) adopt(fetched);
        });
    } else {
        FetchCatalog([this, op, adopt](std::optional<ContentCatalog> c, std::string error) {
            if (!c) return Finish(op, error);
            fetched_ = c;
            adopt(c);
        });
    }
    return op;
}

// Files are stored under their hash, so equal contents share one copy and a changed file does not
// overwrite the one an earlier catalogue refers to.
std::string AssetSystem::CachePathOf(const std::string& sha256) const {
    return (fs::path(settings_.cacheFolder) / "files" / sha256).string();
}

// Compares only the size, which is cheap enough to do for many files; the hash is checked when
// LoadNow reads the copy. A file that does not exist sets ec and counts as not cached.
bool AssetSystem::IsCached(const CatalogFile& f) const {
    std::error_code ec;
    auto size = fs::file_size(CachePathOf(f.sha256), ec);
    return !ec && size == f.size;
}

// Gives the file names still to be downloaded for these addresses and all they depend on. An empty
// list is success only if error is empty too.
std::vector<std::string> AssetSystem::MissingFiles(const std::vector<std::string>& keys, std::string& error) const {
    std::vector<std::string> remoteKeys;
    for (auto& k : keys) {
        // The downloaded catalogue is asked first, in the same order as Resolve, so an address in
        // both catalogues needs its remote files.
        if (remote_ && remote_->Find(k)) {
            remoteKeys.push_back(k);
            continue;
        }
        // Shipped with the app or built in code: nothing to download.
        bool local = (packed_ && packed_->Find(k)) || Templates::Has(k) || SceneManager::Has(k) ||
                     PackedFileExists(settings_.contentFolder, k);
        if (!local) {
            error = "No asset at address \"" + k + "\"";
            return {};
        }
    }
    std::vector<std::string> files, missing;
    // On failure FilesFor leaves the unknown dependency's address in error, and the next line
    // wraps it into a full message.
    if (remote_ && !remote_->FilesFor(remoteKeys, files, &error)) {
        error = "No asset at address \"" + error + "\" (a dependency)";
        return {};
    }
    for (auto& f : files)
        if (!IsCached(remote_->files.at(f))) missing.push_back(f);
    return missing;
}

std::shared_ptr<ContentResult<int64_t>> AssetSystem::GetDownloadSizeAsync(std::vector<std::string> keys) {
    auto op = std::make_shared<ContentResult<int64_t>>();
    std::string error;
    auto missing = MissingFiles(keys, error);
    // Only files not yet cached count: with files of 500 and 300 bytes and the second one cached,
    // the result is 500. After an error the list is empty, so remote_ is not touched.
    for (auto& f : missing) op->result += static_cast<int64_t>(remote_->files.at(f).size);
    Later([this, op, error, alive = alive_] {
        if (*alive) Finish(op, error);
    });
    return op;
}

std::shared_ptr<DownloadOperation> AssetSystem::DownloadDependenciesAsync(std::vector<std::string> keys) {
    auto op = std::make_shared<DownloadOperation>();
    std::string error;
    // The list is shared because it has to outlive this call and is passed from one file's
    // completion to the next.
    auto files = std::make_shared<std::vector<std::string>>(MissingFiles(keys, error));
    if (!error.empty()) {
        Later([this, op, error, alive = alive_] {
            if (*alive) Finish(op, error);
        });
        return op;
    }
    for (auto& f : *files) op->totalBytes += remote_->files.at(f).size;
    // DownloadNext hooks into the frame loop to report progress, so it cannot run without one.
    // With nothing to fetch the call goes on and simply completes.
    if (!files->empty() && !Runtime::TryCurrent()) {
        Finish(op, "downloads need a running frame loop");
        return op;
    }
    Later([this, op, files, alive = alive_] {
        if (*alive) DownloadNext(op, files, 0, 0);
    });
    return op;
}

// Fetches one file and calls itself from that file's completion with the next index, so downloads
// run one after another. doneBytes is the sum of the finished files: after the first of two files
// of 100 and 300 bytes, progress is 100 / 400 = 0.25.
void AssetSystem::DownloadNext(std::shared_ptr<DownloadOperation> op, std::shared_ptr<std::vector<std::string>> files,
                               size_t index, uint64_t doneBytes) {
    op->downloadedBytes = doneBytes;
    if (op->totalBytes) op->SetProgress(static_cast<float>(static_cast<double>(doneBytes) / op->totalBytes));
    if (index >= files->size()) return Finish(op, {});
    // The name and catalogue entry are copied because remote_ may be replaced while the request
    // runs; the handler then still checks against the entry this request began with.
    const std::string file = (*files)[index];
    const CatalogFile info = remote_->files.at(file);
    auto req = WebRequest::Get(settings_.remoteUrl + file);
    // A content server that sends more than the catalogue lists is cut off at that size, not
    // buffered whole before the size check below.
    req->expectedBytes = info.size;
    // Progress of the running file, every frame, until it ends.
    Runtime& rt = Runtime::Current();
    // The hook's id is shared with the completion handler below, which uses it to remove the hook.
    auto hook = std::make_shared<int>(0);
    *hook = rt.AddPhaseHook(Phase::Input, [op, req, doneBytes, info] {
        // Capped at the listed size so that a running file cannot push the progress past its own
        // share.
        op->downloadedBytes = doneBytes + std::min<uint64_t>(req->downloadedBytes(), info.size);
        if (op->totalBytes)
            op->SetProgress(static_cast<float>(static_cast<double>(op->downloadedBytes) / op->totalBytes));
    });
    req->OnCompleted([this, op, files, index, doneBytes, file, info, req, hook, alive = alive_](AsyncOperation&) {
        // This comes before the alive check because the hook belongs to the runtime, not to this
        // system; left in place, it would run on every frame after the system is gone.
        if (Runtime* r = Runtime::TryCurrent()) r->RemovePhaseHook(*hook);
        if (!*alive) return;
        if (req->result() != WebResult::Success)
            return Finish(op, "download of \"" + file + "\" failed: " + req->error());
        // The hash is computed only if the size fits. Both tests come before the write, since
        // IsCached later looks at the size alone.
        if (req->bytes().size() != info.size || Sha256Hex(req->bytes()) != info.sha256)
            return Finish(op, "download of \"" + file + "\" failed: size or hash does not match the catalogue");
        if (!WriteFileBytes(CachePathOf(info.sha256), req->bytes()))
            return Finish(op, "cannot write \"" + file + "\" into the cache");
        // Finished files stay in the cache, so a retry after a later failure fetches only the
        // rest.
        DownloadNext(op, files, index + 1, doneBytes + info.size);
    });
    req->Send();
}

// A downloaded entry hides a packed one with the same address. The flag tells LoadNow whether to
// read from the cache or the content folder, and the returned pointer lasts only until that
// catalogue is replaced.
const CatalogEntry* AssetSystem::Resolve(const std::string& address, bool& remote) const {
    remote = false;
    if (remote_)
        if (const CatalogEntry* e = remote_->Find(address)) {
            remote = true;
            return e;
        }
    return packed_ ? packed_->Find(address) : nullptr;
}

std::shared_ptr<Asset> AssetSystem::LoadNow(const std::string& address, const std::string& kind, std::string& error) {
    // The kind is part of the key because one address can be loaded both as text and as bytes. The
    // table holds weak references, so an asset that nobody uses any more fails to lock and is
    // loaded again.
    auto key = kind + "\n" + address;
    if (auto it = loaded_.find(key); it != loaded_.end())
        if (auto a = it->second.lock()) return a;
    bool remote = false;
    const CatalogEntry* e = Resolve(address, remote);
    std::shared_ptr<Asset> asset;
    if (e && remote) {
        if (std::string m = KindsMatch(e->kind, kind, address); !m.empty()) {
            error = m;
            return nullptr;
        }
        const AssetLoaders::Loader* loader = AssetLoaders::Find(kind);
        if (!loader) {
            error = "no loader for asset kind \"" + kind + "\"";
            return nullptr;
        }
        AssetSource src;
        src.address = address;
        src.kind = kind;
        // Dependencies come back through LoadNow, so they share the table of loaded assets and may
        // come from either catalogue.
        src.loadOther = [this](const std::string& a, const std::string& k, std::string& err) { return LoadNow(a, k, err); };
        if (!e->file.empty()) {
            const CatalogFile& info = remote_->files.at(e->file);
            src.filePath = CachePathOf(info.sha256);
            // The hash is checked on each read from the cache, which also catches a copy that has
            // the right size but other contents.
            if (!ReadFileBytes(src.filePath, src.bytes) || Sha256Hex(src.bytes) != info.sha256) {
                std::error_code ec;
                fs::remove(src.filePath, ec);  // a damaged copy is fetched again next time
                error = "\"" + address + "\" is not downloaded (or its cached copy was damaged)";
                return nullptr;
            }
        }
        asset = (*loader)(src, error);
    } else {
        // Reached for packed entries and for addresses in no catalogue; LoadPacked then tries
        // files by path and builders registered in code.
        bool found = false;
        asset = LoadPacked(settings_.contentFolder, packed_ ? &*packed_ : nullptr, address, kind, error, found);
        if (!asset && !found) error = "No asset at address \"" + address + "\"";
    }
    if (!asset) {
        if (error.empty()) error = "cannot load \"" + address + "\"";
        return nullptr;
    }
    asset->name = address;
    loaded_[key] = asset;
    return asset;
}

void AssetSystem::FinishLoad(const std::shared_ptr<AssetLoad>& op) {
    // Files first (downloading what is missing), then the asset itself.
    std::string error;
    std::vector<std::string> missing;
    // Only addresses in the downloaded catalogue can need a download; others go straight to
    // proceed.
    if (remote_ && remote_->Find(op->address)) missing = MissingFiles({op->address}, error);
    auto proceed = [this, op] {
        std::string err;
        // For a scene, op->kind holds "single" or "additive", which is a load mode and not an
        // asset kind, so the kind to load is taken from what_.
        const std::string kind = op->what_ == AssetLoad::What::Instance ? "template"
                                 : op->what_ == AssetLoad::What::Scene  ? "scene"
                                                                        : op->kind;
        op->asset = LoadNow(op->address, kind, err);
        if (!op->asset) return Finish(op, err);
        if (op->what_ == AssetLoad::What::Instance) {
            // Release on an unfinished instance only sets this flag. Testing it here keeps an
            // object from being made that no handle would destroy.
            if (op->released_) return Finish(op, "released before it was made");
            auto tmpl = std::static_pointer_cast<TemplateAsset>(op->asset);
            GameObject* parentObj = op->parent_.get();
            // A parent that was given but destroyed during the load fails the operation; without
            // hadParent_ the object would end up at the top of the scene.
            if (op->hadParent_ && !parentObj) return Finish(op, "the parent of \"" + op->address + "\" is gone");
            GameObject* g = tmpl->Instantiate(parentObj ? parentObj->transform() : nullptr);
            if (!g) return Finish(op, "template \"" + op->address + "\" made nothing");
            g->name = op->address;
            op->instance = g;
            // Keeps the handle so that ReleaseInstance can find it from the object alone.
            instances_.push_back(op);
            return Finish(op, {});
        }
        if (op->what_ == AssetLoad::What::Scene) {
            auto sceneOp = SceneManager::LoadSceneAsync(op->address, op->kind == "additive");
            // The load finishes when the scene does, and passes on its error.
            sceneOp->OnCompleted([this, op, alive = alive_](AsyncOperation& s) {
                if (*alive) Finish(op, s.error());
            });
            return;
        }
        Finish(op, {});
    };
    if (!error.empty()) return Finish(op, error);
    if (missing.empty()) return proceed();
    auto dl = DownloadDependenciesAsync({op->address});
    dl->OnCompleted([this, op, proceed, alive = alive_](AsyncOperation& d) {
        if (!*alive) return;
        if (!d.error().empty()) return Finish(op, d.error());
        proceed();
    });
}

std::shared_ptr<AssetLoad> AssetSystem::LoadAssetAsync(const std::string& address, const std::string& kind) {
    auto op = std::make_shared<AssetLoad>();
    op->address = address;
    op->kind = kind;
    // Counted at the request and not on success, so a load that fails still holds its count until
    // its handle is released.
    ++loadCounts_[address];
    Later([this, op, alive = alive_] {
        if (*alive) FinishLoad(op);
    });
    return op;
}

std::shared_ptr<AssetLoad> AssetSystem::InstantiateAsync(const std::string& address, Transform* parent) {
    auto op = std::make_shared<AssetLoad>();
    op->address = address;
    op->kind = "template";
    op->what_ = AssetLoad::What::Instance;
    if (parent) {
        op->parent_ = parent->gameObject();
        op->hadParent_ = true;
    }
    // Instances destroyed by their owners need no handle any more.
    instances_.erase(std::remove_if(instances_.begin(), instances_.end(),
                                    [](const std::shared_ptr<AssetLoad>& l) { return !l->instance; }),
                     instances_.end());
    ++loadCounts_[address];
    Later([this, op, alive = alive_] {
        if (*alive) FinishLoad(op);
    });
    return op;
}

std::shared_ptr<AssetLoad> AssetSystem::LoadSceneAsync(const std::string& address, bool additive) {
    auto op = std::make_shared<AssetLoad>();
    op->address = address;
    op->kind = additive ? "additive" : "single";
    op->what_ = AssetLoad::What::Scene;
    // Scene loads are not counted in loadCounts_, and Release accordingly stops early for them.
    Later([this, op, alive = alive_] {
        if (*alive) FinishLoad(op);
    });
    return op;
}

void AssetSystem::Release(const std::shared_ptr<ContentOperation>& handle) {
    // Marking the handle makes a second release do nothing, so one handle cannot lower the count
    // twice.
    if (!handle || handle->released_) return;
    handle->released_ = true;
    auto load = std::dynamic_pointer_cast<AssetLoad>(handle);
    if (!load || load->what_ == AssetLoad::What::Scene) return;
    // With two loads of one address, the first release takes the count from 2 to 1 and changes
    // nothing else; the second reaches 0 and drops the address for every kind. "text" and "ui/a"
    // form one key around a line break, and the part after it is compared.
    if (auto it = loadCounts_.find(load->address); it != loadCounts_.end() && --it->second <= 0) {
        loadCounts_.erase(it);
        // The last load of an address hands its asset back; holders of the asset keep their copy.
        for (auto l = loaded_.begin(); l != loaded_.end();)
            l = l->first.substr(l->first.find('\n') + 1) == load->address ? loaded_.erase(l) : std::next(l);
    }
    // An instance still loading has no object yet; FinishLoad sees released_ and stops by itself.
    if (load->what_ == AssetLoad::What::Instance && load->isDone()) {
        if (GameObject* g = load->instance.get()) Object::Destroy(g);
        instances_.erase(std::remove(instances_.begin(), instances_.end(), load), instances_.end());
    }
}

bool AssetSystem::ReleaseInstance(GameObject* instance) {
    if (!instance) return false;
    for (auto& op : instances_)
        if (op->instance.get() == instance) {
            // Release erases this handle from instances_, which would pull away the element it is
            // working on; the copy keeps it alive. The loop must then end at once because its
            // iterators are no longer valid.
            auto keep = op;
            Release(keep);
            return true;
        }
    return false;
}

int AssetSystem::LoadCount(const std::string& address) const {
    auto it = loadCounts_.find(address);
    return it == loadCounts_.end() ? 0 : it->second;
}

// ---- the process-wide system ----

namespace {
// A static inside a function is built at first use, so code running during static initialisation
// can already reach it.
std::unique_ptr<AssetSystem>& Global() {
    static std::unique_ptr<AssetSystem> s;
    return s;
}
}  // namespace

AssetSystem& Addressables::Instance() {
    // Made with default settings when nothing was configured, and made again if it is used after
    // Shutdown.
    if (!Global()) Global() = std::make_unique<AssetSystem>();
    return *Global();
}
// The new system is built first and then replaces the old one, whose pending callbacks stop at
// their alive check. Handles from the old system are unknown to the new one.
void Addressables::Configure(ContentSettings settings) { Global() = std::make_unique<AssetSystem>(std::move(settings)); }
void Addressables::Shutdown() { Global().reset(); }

namespace {
// The constant exists for its initialiser, which registers Shutdown at program start so that an
// engine reset drops the system.
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Engine, &Addressables::Shutdown);
}  // namespace

}  // namespace engine
