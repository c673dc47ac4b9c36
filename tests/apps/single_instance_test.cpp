// A second game on a user data folder that a running game holds refuses to start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/services/folder_lock.h"

namespace {

// The test process takes the folder's lock itself, then forks and runs the built game on the same
// folder with its stderr sent to a file. Exit code 1, a message naming the holder and the absence
// of prefs.db together show the refusal.
TEST(KitchenApp, ASecondGameOnTheSameUserDataFolderRefusesToStart) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "kitchen-app-XXXXXX").string();
    // mkdtemp replaces the X's in tmpl in place, so the path is copied into dir only after this
    // call.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const std::filesystem::path dir = tmpl;
    std::string why;
    auto running = engine::FolderLock::Acquire(dir.string(), &why);  // as a running game holds it
    ASSERT_TRUE(running) << why;

    const std::string errFile = (dir / "stderr.txt").string();
    pid_t pid = fork();
    if (pid == 0) {
        int fd = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 2);
        std::vector<std::string> args = {std::string(KITCHEN_BINARY_DIR) + "/kitchen", "--headless", "--frames", "1",
                                         "--userdata", dir.string(), "--content",
                                         std::string(KITCHEN_SOURCE_DIR) + "/content", "--server", "http://127.0.0.1:1"};
        // These pointers lead into the strings of args, which must stay unchanged until execv; the
        // list ends with a null pointer.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv fails; 127 cannot pass for the expected 1, and _exit skips the
        // exit handlers inherited from the test process.
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(errFile);
    std::stringstream text;
    text << in.rdbuf();
    // getpid() here is the parent, which holds the lock, not the child that was refused.
    EXPECT_NE(text.str().find("is in use by another game process (process " + std::to_string(getpid()) + ")"),
              std::string::npos)
        << text.str();
    // It stopped before touching the store.
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.db"));
    running.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
