#pragma once
// One process per user data folder. Two game processes on one folder would interleave their saves
// (and lose writes to "database is locked"); the second one refuses to start instead.
//
//   std::string why;
//   auto lock = engine::FolderLock::Acquire(folder, &why);
//   if (!lock) { print why; exit }
//
// The lock is an advisory lock (flock) on "<folder>/kitchen.lock", which holds the owner's process
// id for the message. It ends with its holder, a killed one included, so a stale file never blocks.
#include <memory>
#include <string>

namespace engine {

class FolderLock {
public:
    static std::unique_ptr<FolderLock> Acquire(const std::string& folder, std::string* why);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    static constexpr const char* kFileName = "kitchen.lock";

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
