#include "engine/services/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/services/temp_dir.h"

using engine::FolderLock;
using kitchen_test::TempDir;

// One holder per folder; a holder that ends (or is killed) frees it; a file left behind blocks nobody.
TEST(FolderLock, OneHolderPerFolder) {
    TempDir dir, other;
    std::string why;
    auto first = FolderLock::Acquire(dir.path(), &why);
    ASSERT_TRUE(first) << why;

    auto second = FolderLock::Acquire(dir.path(), &why);
    EXPECT_FALSE(second);
    EXPECT_NE(why.find("is in use by another game process (process " + std::to_string(getpid()) + ")"),
              std::string::npos)
        << why;
    EXPECT_TRUE(FolderLock::Acquire(other.path(), &why)) << "another folder is free";

    first.reset();
    auto third = FolderLock::Acquire(dir.path(), &why);
    EXPECT_TRUE(third) << why;
    third.reset();

    // A process killed while holding it leaves the file with its id, and no lock.
    pid_t child = fork();
    if (child == 0) {
        std::string w;
        auto held = FolderLock::Acquire(dir.path(), &w);
        if (!held) _exit(3);
        kill(getpid(), SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    std::ifstream in(std::filesystem::path(dir.path()) / FolderLock::kFileName);
    std::string owner;
    in >> owner;
    EXPECT_EQ(owner, std::to_string(child));
    EXPECT_TRUE(FolderLock::Acquire(dir.path(), &why)) << why;
}
