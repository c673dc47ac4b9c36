/*
 * Exercises the FileHelper functions on real files in the test's own directory: writing, sizing,
 * copying, deleting, path editing, and loading a bundle that instantiates its main asset. The
 * plain file calls are checked straight away by their return value and by reading the disk back.
 * The copy from a URL and the bundle load are coroutines, so those tests create a Runtime, start
 * the coroutine on a host component and step frames until it is done. Failed loads are recognised
 * by the error lines they log. The last test steps a Runtime by hand to check two timed
 * components.
 */
#include "shell/file_helper.h"

#include "engine/assets/addressables.h"
#include "engine/core/runtime.h"
#include "shell/platform.h"
#include "shell/watchdogs.h"
#include "shell_test_support.h"

namespace fs = std::filesystem;

namespace {

class FileHelperTest : public shell_test::ShellTest {
protected:
    // Binary mode keeps the bytes as written. A file that cannot be opened reads as "", so a
    // comparison with expected content fails instead of throwing.
    std::string Read(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string F(const std::string& rel) { return dir + "/" + rel; }
};

TEST_F(FileHelperTest, WritesSizesAndCopies) {
    // A null pointer is accepted with length 0: the file is created empty, along with its missing
    // parent directories, and 0 means success.
    EXPECT_EQ(FileHelper::WriteBytesToFile(F("a/b/empty.bin"), nullptr, 0), 0);
    EXPECT_TRUE(fs::exists(F("a/b/empty.bin")));
    EXPECT_EQ(FileHelper::GetFileSize(F("a/b/empty.bin")), 0);
    // The directory total is in whole units of 1024 bytes with the remainder dropped: 1023 bytes
    // give 0 and 2048 give 2. Subdirectories count, so the second 2048-byte file makes it 4.
    std::string k1023(1023, 'x'), k2048(2048, 'y');
    FileHelper::WriteTextToFile(F("s/one.txt"), k1023);
    EXPECT_EQ(FileHelper::GetAllFileSize(F("s")), 0);
    FileHelper::WriteTextToFile(F("s/one.txt"), k2048);
    EXPECT_EQ(FileHelper::GetAllFileSize(F("s")), 2);
    FileHelper::WriteTextToFile(F("s/sub/two.txt"), k2048);
    EXPECT_EQ(FileHelper::GetAllFileSize(F("s")), 4);
    EXPECT_EQ(FileHelper::GetAllFileSize(F("missing")), 0);
    // A missing file reports 0 just like the empty one above, so the size alone cannot tell the
    // two apart.
    EXPECT_EQ(FileHelper::GetFileSize(F("missing.txt")), 0);

    EXPECT_FALSE(FileHelper::CopyFile(F("nope"), F("c/x"), true));
    FileHelper::WriteTextToFile(F("dest.txt"), "keep");
    // With overwrite off, an existing destination is left alone and the call still returns true;
    // true therefore does not mean that bytes were copied.
    EXPECT_TRUE(FileHelper::CopyFile(F("s/one.txt"), F("dest.txt"), false));
    EXPECT_EQ(Read(F("dest.txt")), "keep");
    EXPECT_TRUE(FileHelper::CopyFile(F("s/one.txt"), F("deep/dest.txt"), false));
    EXPECT_EQ(Read(F("deep/dest.txt")), k2048);

    std::vector<std::string> copied;
    // The callback runs once per copied file and not for directories: s holds one.txt and
    // sub/two.txt, which makes two calls.
    FileHelper::CopyDirectoryAllChildren(F("s"), F("t"), {}, {}, false, [&](const std::string& p) { copied.push_back(p); });
    EXPECT_EQ(copied.size(), 2u);
    EXPECT_EQ(Read(F("t/sub/two.txt")), k2048);
    // A directory where the file should be is an I/O error.
    fs::create_directories(F("blocked"));
    EXPECT_EQ(FileHelper::WriteBytesToFile(F("blocked"), reinterpret_cast<const uint8_t*>("z"), 1), 2);
}

TEST_F(FileHelperTest, PathsAndDeletes) {
    // Keeps what follows the named folder and turns backslashes into slashes. When the folder is
    // not in the path, as with "Other", the whole path comes back with only its slashes changed.
    EXPECT_EQ(FileHelper::AbsoluteToRelativePath("Assets", "D:\\Proj\\Assets\\Res\\a.png"), "Res/a.png");
    EXPECT_EQ(FileHelper::AbsoluteToRelativePath("Other", "D:\\Proj\\a.png"), "D:/Proj/a.png");
    // Only the last extension goes, so "a.b.png" becomes "a.b".
    EXPECT_EQ(FileHelper::GetPathWithoutExtension("dir/a.b.png"), "dir/a.b");
    EXPECT_EQ(FileHelper::GetPathWithoutExtension("noext"), "noext");
    FileHelper::WriteTextToFile(F("d/x.txt"), "1");
    EXPECT_FALSE(FileHelper::DeleteFiles(F("d"), "y.txt"));
    EXPECT_TRUE(FileHelper::DeleteFiles(F("d"), "x.txt"));
    FileHelper::WriteTextToFile(F("d/z.txt"), "1");
    FileHelper::DeleteFile(F("d/"), "z.txt");
    EXPECT_FALSE(fs::exists(F("d/z.txt")));
    FileHelper::DeleteDirctory(F("d"));
    EXPECT_FALSE(fs::exists(F("d")));
    auto f = FileHelper::CreateFile(F("new/file.bin"));
    EXPECT_TRUE(f && f->is_open());
}

TEST_F(FileHelperTest, CopiesFromAFileUrl) {
    engine::Runtime rt;
    FileHelper::WriteTextToFile(F("src.txt"), "packed");
    auto* host = engine::GameObject::Create("host")->AddComponent<engine::Component>();
    auto done = host->StartCoroutine(FileHelper::CopyStreamingAssetsToFile("file://" + F("src.txt"), F("out/dst.txt"), false));
    ASSERT_TRUE(shell_test::PumpUntil(rt, [&] { return done->IsDone(); }, [] { return true; }));
    EXPECT_EQ(Read(F("out/dst.txt")), "packed");
}

TEST_F(FileHelperTest, ALocalBundleInstantiatesItsMainAsset) {
    engine::Runtime rt;
    // The template names its object "built", so finding "ShopSign" after the load shows that the
    // instance took the name of the main asset.
    engine::Templates::Register("ShopSign", [](engine::Transform* parent) {
        auto* g = engine::GameObject::Create("built", parent);
        engine::GameObject::Create("Board", g->transform());
        return g;
    });
    // The template entry has no file because it is resolved through the registration above; the
    // text entry names a file that lies beside the bundle.
    FileHelper::WriteTextToFile(F("bundles/sign.bundle"), R"({"id": "sign", "version": "1", "main": "ShopSign",
        "files": {"sign.txt": {}}, "entries": [{"address": "ShopSign", "kind": "template"},
                                               {"address": "SignText", "kind": "text", "file": "sign.txt"}]})");
    FileHelper::WriteTextToFile(F("bundles/sign.txt"), "今日特价");
    FileHelper::WriteTextToFile(F("bundles/nomain.bundle"), R"({"id": "x", "version": "1", "files": {},
        "entries": [{"address": "ShopSign", "kind": "template"}]})");
    FileHelper::WriteTextToFile(F("bundles/text.bundle"), R"({"id": "t", "version": "1", "main": "SignText",
        "files": {"sign.txt": {}}, "entries": [{"address": "SignText", "kind": "text", "file": "sign.txt"}]})");
    auto* host = engine::GameObject::Create("host")->AddComponent<engine::Component>();
    // Reports only that the coroutine ended. A load that fails also ends, so the callers check the
    // scene or the log for its outcome.
    auto run = [&](const std::string& name) {
        auto done = host->StartCoroutine(FileHelper::LoadAssetbundleFromLocal(F("bundles"), name));
        return shell_test::PumpUntil(rt, [&] { return done->IsDone(); }, [] { return true; });
    };
    ASSERT_TRUE(run("sign.bundle"));
    engine::GameObject* sign = engine::GameObject::Find("ShopSign");
    ASSERT_NE(sign, nullptr);
    EXPECT_NE(sign->transform()->Find("Board"), nullptr);

    // The bundle's other assets load by address; nothing outside its entries does.
    std::string error;
    auto bundle = engine::AssetBundle::Parse(Read(F("bundles/sign.bundle")), F("bundles"), error);
    ASSERT_NE(bundle, nullptr) << error;
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(bundle->LoadAsset("SignText", "text", error));
    ASSERT_NE(text, nullptr) << error;
    EXPECT_EQ(text->text(), "今日特价");
    // "sign.txt" is the file behind the address SignText and not an address itself, so asking for
    // it gives null.
    EXPECT_EQ(bundle->LoadAsset("sign.txt", "text", error), nullptr);

    // Missing files, bundles without a main asset and main assets that are not templates are logged.
    for (const char* bad : {"absent.bundle", "nomain.bundle", "text.bundle"}) {
        SCOPED_TRACE(bad);
        // The log keeps growing over the whole test; starting at its present size keeps an earlier
        // case's error from satisfying this one.
        size_t before = lines.size();
        ASSERT_TRUE(run(bad));
        bool logged = false;
        for (size_t i = before; i < lines.size(); ++i)
            logged |= lines[i].first == engine::LogType::Error &&
                      lines[i].second.rfind(std::string("LoadAssetbundleFromLocal ") + bad, 0) == 0;
        EXPECT_TRUE(logged);
    }
    EXPECT_EQ(engine::GameObject::Find("SignText"), nullptr);
}

TEST_F(FileHelperTest, WatchdogsAndPlatformPaths) {
    engine::Runtime rt;
    auto* go = engine::GameObject::Create("watch");
    auto* gc = go->AddComponent<Tolmek_Main::TriggerGC>();
    gc->duration = 2;
    go->AddComponent<Tolmek_Main::TimeScaleWatcher>();
    rt.Step(0.1f);
    // A time scale of 0 must be back at 1 after a single step with the watcher present.
    rt.SetTimeScale(0);
    rt.Step(0.1f);
    EXPECT_EQ(rt.timeScale(), 1.0f);
    // The stepped time adds up to about 2.0 seconds here with no collection yet. The next 0.3
    // passes the duration and gives the first, and 2.0 more gives the second, so the timer starts
    // over after each one.
    rt.RunFor(1.8, 0.1f);
    EXPECT_EQ(gc->collections, 0);
    rt.RunFor(0.3, 0.1f);
    EXPECT_EQ(gc->collections, 1);
    rt.RunFor(2.0, 0.1f);
    EXPECT_EQ(gc->collections, 2);
    EXPECT_EQ(Tolmek_Main::Platform::CACHE_ASSETS_PATH(), Tolmek_Main::Platform::PERSISTENT_DATA_PATH());
}

}  // namespace
