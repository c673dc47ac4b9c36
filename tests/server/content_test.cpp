// The content server: catalogue and files by app version, never outside the content folder.
#include <fstream>

#include "server/content_service.h"
#include "server_test_util.h"

namespace kitchen_server::testing {
namespace {

// Binary mode keeps the bytes as given. The temporary stream is closed at the end of the
// statement, so the file is complete when the function returns.
void Write(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// Serves a content folder with two versions that sits one level below the temporary folder. That
// leaves room for secret.txt beside it, a file that no request may reach, either by climbing up or
// through the link inside 1.0.0.
class Content : public ServerFixture {
protected:
    void SetUp() override {
        root = dir.path() / "content";
        Write(root / "1.0.0" / "catalog.json", R"({"id":"main","version":"7","files":{},"entries":[]})");
        // The explicit length is needed because the first byte is zero, at which a plain C string
        // would end. Together with 0xff it also shows that files are not treated as text.
        Write(root / "1.0.0" / "bundles" / "a.bin", std::string("\x00\x01\x02\xff", 4));
        Write(root / "2.0.0" / "catalog.json", R"({"id":"main","version":"8"})");
        Write(dir.path() / "secret.txt", "outside");
        std::filesystem::create_symlink(dir.path() / "secret.txt", root / "1.0.0" / "link.txt");
        // The content folder has to be set before the start, since the server is given its options
        // there.
        auto o = Options();
        o.contentDir = root.string();
        StartServer(o);
    }
    HttpResult Get(const std::string& path) {
        HttpOptions o;
        o.method = "GET";
        return Http(server->BaseUrl() + path, "", o);
    }
    std::filesystem::path root;
};

// The path segment after /Pimsel/Domestic/Android/ picks the folder: /1.0.0/bundles/a.bin comes
// from content/1.0.0/bundles/a.bin, and the same catalogue name gives version 7 or 8 depending on
// that segment.
TEST_F(Content, ServesCatalogueAndFilesByVersion) {
    auto cat = Get("/Pimsel/Domestic/Android/1.0.0/catalog.json");
    EXPECT_EQ(cat.status, 200);
    EXPECT_EQ(Json(cat.body)["version"], "7");
    EXPECT_EQ(cat.contentLength, std::to_string(cat.body.size()));
    EXPECT_EQ(Json(Get("/Pimsel/Domestic/Android/2.0.0/catalog.json").body)["version"], "8");

    auto file = Get("/Pimsel/Domestic/Android/1.0.0/bundles/a.bin");
    EXPECT_EQ(file.status, 200);
    EXPECT_EQ(file.body, std::string("\x00\x01\x02\xff", 4));
    EXPECT_EQ(file.contentLength, "4");
}

TEST_F(Content, AVersionWithoutContentHasAnEmptyCatalogue) {
    // 3.0.0 has no folder at all and 4.0.0 has an empty one; both must give the same empty
    // catalogue with version "0". Only the catalogue is filled in this way, so another file of
    // such a version is still a 404.
    std::filesystem::create_directories(root / "4.0.0");
    for (const char* path :
         {"/Pimsel/Domestic/Android/3.0.0/catalog.json", "/Pimsel/Domestic/Android/4.0.0/catalog.json"}) {
        auto cat = Get(path);
        EXPECT_EQ(cat.status, 200) << path;
        auto j = Json(cat.body);
        EXPECT_EQ(j["version"], "0") << path;
        EXPECT_TRUE(j["files"].empty() && j["entries"].empty()) << path;
    }
    EXPECT_EQ(Get("/Pimsel/Domestic/Android/3.0.0/bundles/a.bin").status, 404);
}

TEST_F(Content, RefusesEverythingOutsideTheVersionFolder) {
    // The dot segments must reach the server as written: if the client collapsed the second path
    // to /2.0.0/catalog.json, it would name a real catalogue and get a 200. %2e and %2f are the
    // escaped forms of "." and "/".
    const char* paths[] = {
        "/Pimsel/Domestic/Android/1.0.0/missing.bin",  // unknown file
        "/Pimsel/Domestic/Android/1.0.0/../2.0.0/catalog.json",
        "/Pimsel/Domestic/Android/1.0.0/%2e%2e/%2e%2e/secret.txt",
        "/Pimsel/Domestic/Android/1.0.0/link.txt",  // a link out of the folder
        "/Pimsel/Domestic/Android/1.0.0/bundles",   // a folder
        "/Pimsel/Domestic/Android/1.0.0/",
        "/Pimsel/Domestic/Android/..%2fsecret.txt",
    };
    for (const char* p : paths) {
        auto r = Get(p);
        EXPECT_EQ(r.status, 404) << p;
        // "outside" is the text of secret.txt, so this also catches a reply that has the right
        // status but leaks the file.
        EXPECT_EQ(r.body.find("outside"), std::string::npos) << p;
    }
}

// The file is asked for first although the catalogue rule was added first, so each rule has to
// wait for its own kind. Both have a count of 1, which is why the repeated requests succeed.
TEST_F(Content, FaultsHitCataloguesAndFilesSeparately) {
    server->Faults().Add({"catalog", 1, {FaultType::HttpStatus, 0, "", 500}});
    server->Faults().Add({"file", 1, {FaultType::CloseConnection}});
    // curl reports this code when the connection closes before any byte of a reply.
    EXPECT_EQ(Get("/Pimsel/Domestic/Android/1.0.0/bundles/a.bin").code, CURLE_GOT_NOTHING);
    EXPECT_EQ(Get("/Pimsel/Domestic/Android/1.0.0/catalog.json").status, 500);
    EXPECT_EQ(Get("/Pimsel/Domestic/Android/1.0.0/catalog.json").status, 200);
    EXPECT_EQ(Get("/Pimsel/Domestic/Android/1.0.0/bundles/a.bin").status, 200);
}

// Calls the resolver directly, without a server or client that could alter the path first. Empty
// and "." segments, a backslash, a percent sign, a foreign prefix and a version with no file after
// it are all refused, even where a lenient reading would find f.txt.
TEST(ResolveContent, AcceptsOnlyPlainSegments) {
    TempDir dir;
    Write(dir.path() / "v1" / "x" / "f.txt", "f");
    EXPECT_TRUE(ResolveContent(dir.path(), "/Pimsel/Domestic/Android/v1/x/f.txt"));
    const char* bad[] = {"/Pimsel/Domestic/Android/v1/x//f.txt",
                         "/Pimsel/Domestic/Android/v1/./x/f.txt",
                         "/Pimsel/Domestic/Android/v1/x/f.txt\\",
                         "/Pimsel/Domestic/Android/v1/x/f%2etxt",
                         "/Other/v1/x/f.txt",
                         "/Pimsel/Domestic/Android/v1"};
    for (const char* p : bad) EXPECT_FALSE(ResolveContent(dir.path(), p)) << p;
    // Only a catalog.json directly in the version folder counts as the catalogue; the same name
    // deeper down is an ordinary file. Fault rules for content use these same kind names.
    EXPECT_EQ(ContentKindOf("/Pimsel/Domestic/Android/v1/catalog.json"), "catalog");
    EXPECT_EQ(ContentKindOf("/Pimsel/Domestic/Android/v1/x/catalog.json"), "file");
}

TEST(ContentFolder, AMissingFolderServesEmptyCataloguesAndAFileIsAnError) {
    TempDir dir;
    Write(dir.path() / "file.txt", "x");
    ServerOptions o;
    o.dataDir = (dir.path() / "data").string();
    o.log = [](std::string_view) {};
    // A content path that exists but is a file makes Start fail and fill in the error.
    o.contentDir = (dir.path() / "file.txt").string();
    std::string error;
    EXPECT_FALSE(LocalServer(o).Start(&error));
    EXPECT_NE(error.find("is not a folder"), std::string::npos) << error;

    // Nothing exists at this path, yet the server has to start and answer with the empty
    // catalogue.
    o.contentDir = (dir.path() / "later").string();
    LocalServer server(o);
    ASSERT_TRUE(server.Start(&error)) << error;
    HttpOptions get;
    get.method = "GET";
    auto cat = Http(server.BaseUrl() + "/Pimsel/Domestic/Android/1.0.0/catalog.json", "", get);
    EXPECT_EQ(cat.status, 200);
    EXPECT_EQ(Json(cat.body)["version"], "0");
}

}  // namespace
}  // namespace kitchen_server::testing

namespace kitchen_server::testing {
namespace {

// Reuses the folder tree of Content; its four-byte a.bin keeps the range arithmetic easy to
// follow.
class ContentRanges : public Content {
protected:
    HttpResult GetRange(const std::string& range) {
        HttpOptions o;
        o.method = "GET";
        o.range = range;
        return Http(server->BaseUrl() + "/Pimsel/Domestic/Android/1.0.0/bundles/a.bin", "", o);
    }
};

// For a file of 4 bytes the valid positions are 0 to 3. "-3" means the last three bytes, so it
// starts at 4 - 3 = 1 and gives 1-3/4, while "-100" is cut down to the whole file. A start of 4 or
// more, or a suffix of zero bytes, selects nothing and gives 416 with only the size in
// Content-Range.
TEST_F(ContentRanges, RangesInsideTheFileAreServedAndOnesPastItAreRefused) {
    const std::string file("\x00\x01\x02\xff", 4);
    struct Case {
        const char* range;
        long status;
        std::string body;
        const char* contentRange;
    } cases[] = {
        {"1-2", 206, file.substr(1, 2), "bytes 1-2/4"},
        {"2-", 206, file.substr(2), "bytes 2-3/4"},
        {"-3", 206, file.substr(1), "bytes 1-3/4"},
        {"2-100", 206, file.substr(2), "bytes 2-3/4"},  // an end past the file stops at its last byte
        {"-100", 206, file, "bytes 0-3/4"},
        {"4-", 416, "", "bytes */4"},  // the first byte past the end
        {"10-20", 416, "", "bytes */4"},
        {"-0", 416, "", "bytes */4"},
    };
    for (const auto& c : cases) {
        auto r = GetRange(c.range);
        ASSERT_TRUE(r.ok()) << c.range << ": " << curl_easy_strerror(r.code);
        EXPECT_EQ(r.status, c.status) << c.range;
        // The body of a refused range is left open; its status and Content-Range are still
        // checked.
        if (c.status == 206) {
            EXPECT_EQ(r.body, c.body) << c.range;
        }
        EXPECT_EQ(r.contentRange, c.contentRange) << c.range;
    }
}

}  // namespace
}  // namespace kitchen_server::testing
