/*
 * Gives a test its own directory through a scoped object whose destructor deletes the whole tree.
 */
#pragma once
// A fresh folder under the system temp folder, removed with the fixture.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace kitchen_test {

class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "kitchen-svc-XXXXXX").string();
        // Replaces the trailing X characters in place, hence the writable buffer.
        char* made = mkdtemp(tmpl.data());
        path_ = made ? made : tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the folder while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }

private:
    std::string path_;
};

}  // namespace kitchen_test
