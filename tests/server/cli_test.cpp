// The executable's command line, and the executable itself on a free port.
#include "server/cli.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "server_test_util.h"

namespace kitchen_server::testing {
namespace {

// The value of --data follows an equals sign here, while the other flags that take a value find it
// in the next argument, so both spellings have to parse.
TEST(CommandLine, ReadsEveryFlag) {
    std::string error;
    auto cl = ParseCommandLine({"--port", "0", "--data=/tmp/d", "--content", "/tmp/c", "--admin",
                                "--max-body", "2048", "--update-type", "2", "--gift-codes", "g.json",
                                "--port-file", "p", "--tls-test-ca", "ca.pem", "--quiet", "--request-time", "0.5",
                                "--products", "/tmp/t", "--fixed-time", "1780279200000"},
                               &error);
    // Stops the test before the lines below dereference an empty result.
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->options.port, 0);
    EXPECT_EQ(cl->options.dataDir, "/tmp/d");
    EXPECT_EQ(cl->options.contentDir, "/tmp/c");
    EXPECT_TRUE(cl->options.admin);
    EXPECT_EQ(cl->options.maxBodyBytes, 2048u);
    EXPECT_EQ(cl->updateType, 2);
    EXPECT_EQ(cl->testCaFile, "ca.pem");
    EXPECT_TRUE(cl->quiet);
    EXPECT_EQ(cl->options.productTables, "/tmp/t");
    EXPECT_DOUBLE_EQ(cl->options.requestArrivalSeconds, 0.5);
    EXPECT_EQ(cl->fixedTimeMs, 1780279200000);

    // Only --data is given, the one flag the parser insists on, so the values checked below are
    // the defaults.
    auto defaults = ParseCommandLine({"--data", "d"}, &error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->options.port, kDefaultPort);
    EXPECT_FALSE(defaults->options.admin);
    EXPECT_FALSE(defaults->options.tls);
    EXPECT_DOUBLE_EQ(defaults->options.requestArrivalSeconds, 5.0);
    EXPECT_FALSE(defaults->fixedTimeMs);
}

// Each message is a fragment looked up inside the error text, so the wording around it may change
// but the fragment may not. A word starting with two dashes is not taken as the folder of --data,
// whereas "-1" after --port is read as a value and then refused. 65536 is one more than the
// largest 16-bit port.
TEST(CommandLine, BadFlagsNameTheProblem) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{}, "--data is required"},
        {{"--data"}, "--data needs a folder"},
        {{"--data", "--admin"}, "--data needs a folder"},
        {{"--data", "d", "--port", "65536"}, "\"65536\" is not a port"},
        {{"--data", "d", "--port", "-1"}, "\"-1\" is not a port"},
        {{"--data", "d", "--port", "80x"}, "\"80x\" is not a port"},
        {{"--data", "d", "--port"}, "--port needs a value"},
        {{"--data", "d", "--max-body", "12"}, "--max-body"},
        {{"--data", "d", "--update-type", "soon"}, "--update-type"},
        {{"--data", "d", "--fixed-time", "-5"}, "--fixed-time: \"-5\""},
        {{"--data", "d", "--fixed-time"}, "--fixed-time needs a value"},
        {{"--data", "d", "--request-time", "-1"}, "--request-time: \"-1\""},
        {{"--data", "d", "--request-time", "5s"}, "--request-time: \"5s\""},
        {{"--data", "d", "--tls-cert", "c.pem"}, "go together"},
        {{"--data", "d", "--tls-cert", "c", "--tls-key", "k", "--tls-test-ca", "ca"}, "exclude each other"},
        {{"--data", "d", "--admin=yes"}, "--admin takes no value"},
        {{"--data", "d", "--verbose"}, "unknown flag \"--verbose\""},
        {{"--data", "d", "stray"}, "unknown flag \"stray\""},
    };
    for (const auto& c : cases) {
        // A fresh string for each case keeps the previous case's message from satisfying the
        // search.
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.args, &error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// KITCHEN_BINARY_DIR has to be defined by the build. The tests below skip themselves when nothing
// exists at this path.
std::string ServerBinary() {
    return std::string(KITCHEN_BINARY_DIR) + "/kitchen-server";
}

// Runs the executable with args; returns its pid (stdout and stderr go to files in dir).
pid_t Spawn(const std::vector<std::string>& args, const TempDir& dir) {
    // The child sees 0 and goes on to become the server; the parent gets the child's pid, or -1 if
    // the fork failed.
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        std::string bin = ServerBinary();
        argv.push_back(bin.data());
        // execv wants writable char pointers and args is const. The pointers lead into bin and
        // copy, so neither may change or go away before the exec.
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        // The redirected descriptors survive the exec, so the server's own output lands in these
        // files.
        freopen((dir.path() / "out.txt").c_str(), "w", stdout);
        freopen((dir.path() / "err.txt").c_str(), "w", stderr);
        execv(bin.c_str(), argv.data());
        // Reached only if execv failed. _exit skips the exit handlers and buffered output that the
        // child inherited from the test process.
        _exit(127);
    }
    return pid;
}

// A file that does not exist yet reads as an empty string, which the polling loop below relies on.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(Executable, ServesOnAFreePortAndStopsOnSigterm) {
    if (!std::filesystem::exists(ServerBinary())) GTEST_SKIP() << "kitchen-server is not built";
    TempDir dir;
    auto portFile = dir.path() / "port";
    pid_t pid = Spawn(
        {"--port", "0", "--data", (dir.path() / "data").string(), "--port-file", portFile.string()}, dir);
    // A pid of -1 must not get as far as kill, where it would address every process the user may
    // signal.
    ASSERT_GT(pid, 0);
    // Wait (bounded) for the port file: the server writes it once it listens.
    std::string port;
    // 500 tries with 10 ms pauses give the server about five seconds.
    for (int i = 0; i < 500 && port.empty(); ++i) {
        port = ReadAll(portFile);
        if (port.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_FALSE(port.empty()) << ReadAll(dir.path() / "err.txt");
    // Cuts trailing newlines: in "8080\n" the last other character is at index 3, so erasing
    // starts at 4.
    port.erase(port.find_last_not_of("\n") + 1);

    auto reply = Json(Http("http://127.0.0.1:" + port + "/Tools", Common("", "", "GetTime")).body);
    EXPECT_TRUE(reply["error"].is_null());
    EXPECT_FALSE(reply["data"].get<std::string>().empty());

    kill(pid, SIGTERM);
    int status = 0;
    // Waiting first matters for out.txt as well, since output to a file can stay buffered until
    // the process exits.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // False if the signal itself killed the process, so the server has to handle SIGTERM and
    // return 0.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(ReadAll(dir.path() / "out.txt").find("listening on http://127.0.0.1:" + port),
              std::string::npos);
}

TEST(Executable, BadFlagsExitWithAMessage) {
    if (!std::filesystem::exists(ServerBinary())) GTEST_SKIP() << "kitchen-server is not built";
    TempDir dir;
    // Nothing signals this process, so it has to end by itself or waitpid would block.
    pid_t pid = Spawn({"--data", dir.str(), "--port", "nope"}, dir);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // 2 is the executable's own answer to bad flags, distinct from the 127 that Spawn's child
    // returns when the exec fails.
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(ReadAll(dir.path() / "err.txt").find("--port: \"nope\" is not a port"), std::string::npos);
}

}  // namespace
}  // namespace kitchen_server::testing
