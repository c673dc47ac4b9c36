/*
 * Loads texts, sprites, atlases and scene objects through a LoaderBase and checks its records, its
 * callbacks and what is handed back to the store. The fixture writes a small catalogue and its
 * files, configures the global asset store with them and steps one frame so that the store can
 * read them. A load adds a record at once, and its callback comes during a later Frame; a parked
 * object, an empty key or an empty sprite name is answered immediately without a record. Clear,
 * Release or the end of the loader gives the records up again.
 */
#include "game/core/loader_base.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/sprite_renderer.h"
#include "engine/services/temp_dir.h"
#include "engine/services/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/core/test_support.h"
#include "game/core/pool_manager.h"

namespace {

using namespace Tolmek_HotFix;
using engine::GameObject;

// A packed content folder: a text, a 40x80 sprite, an atlas of placeholders, a template built in code.
class LoaderTest : public kitchen_test::FrameworkTest {
protected:
    LoaderTest() {
        engine::Texture2D png(40, 80);
        png.SaveToFile(dir / "icon_a.png");
        engine::WriteFileBytes(dir / "greeting.txt", "hello");
        nlohmann::json atlas = {{"sprites", {{{"name", "star"}, {"rect", {0, 0, 30, 10}}}, {{"name", "moon"}}}}};
        engine::WriteFileBytes(dir / "Icons.json", atlas.dump());
        nlohmann::json cat = {{"id", "packed"},
                              {"version", "1"},
                              {"files", {{"icon_a.png", nlohmann::json::object()},
                                         {"greeting.txt", nlohmann::json::object()},
                                         {"Icons.json", nlohmann::json::object()}}},
                              {"entries",
                               {{{"address", "icon_a"}, {"kind", "sprite"}, {"file", "icon_a.png"}},
                                {{"address", "greeting"}, {"kind", "text"}, {"file", "greeting.txt"}},
                                {{"address", "Icons"}, {"kind", "spriteatlas"}, {"file", "Icons.json"}}}}};
        // The catalogue ties each address to a kind and a file. It and the files must be on disk
        // before the store is configured and the frame below reads them.
        engine::WriteFileBytes(dir / "catalog.json", cat.dump());
        engine::Addressables::Configure({"", dir.path(), dir / "cache"});
        engine::Templates::Register("Row", [](engine::Transform* parent) {
            // The built name differs from the key on purpose of the checks below: an instance
            // called "Row" shows that the loader renamed it.
            auto* g = GameObject::Create("RowBuilt", parent);
            GameObject::Create("label", g->transform());
            g->AddComponent<engine::SpriteRenderer>();
            return g;
        });
        Frame();  // the store reads its catalogue
    }
    // The store is global, so each fixture shuts down its own. This body runs before the members
    // are destroyed, so loader and dir still exist at that point.
    ~LoaderTest() override { engine::Addressables::Shutdown(); }

    engine::AssetSystem& store() { return engine::Addressables::Instance(); }

    kitchen_test::TempDir dir;
    LoaderBase loader;
};

TEST_F(LoaderTest, EachLoadIsOneRecordAndClearPathHandsBackTheFirstOnly) {
    std::vector<std::string> names;
    auto cb = [&](std::shared_ptr<engine::TextAsset> t) { names.push_back(t ? t->name + "=" + t->text() : "null"); };
    loader.Load<engine::TextAsset>("greeting", cb);
    // A second load of the same key shares nothing with the first at the loader: there are two
    // records, two callbacks and a load count of 2.
    loader.Load<engine::TextAsset>("greeting", cb);
    EXPECT_TRUE(loader.IsLoading("greeting"));
    EXPECT_FALSE(loader.IsLoading("never"));
    ASSERT_EQ(loader.Handlers().size(), 2u);
    EXPECT_EQ(store().LoadCount("greeting"), 2);
    // Kept so that the check after Clear can tell which of two records with the same key is left.
    auto second = loader.Handlers()[1];
    Frame();
    EXPECT_EQ(names, (std::vector<std::string>{"greeting=hello", "greeting=hello"}));
    EXPECT_FALSE(loader.IsLoading("greeting"));
    EXPECT_TRUE(second->obj);

    // Clearing by key gives up one record, the oldest, and lowers the count from 2 to 1. A key
    // loaded twice has to be cleared twice, or with the Clear that takes everything.
    loader.Clear("greeting");
    ASSERT_EQ(loader.Handlers().size(), 1u);
    EXPECT_EQ(loader.Handlers()[0], second);
    EXPECT_EQ(store().LoadCount("greeting"), 1);
    loader.Clear();
    EXPECT_TRUE(loader.Handlers().empty());
    EXPECT_EQ(store().LoadCount("greeting"), 0);
    loader.Clear();  // nothing left: nothing happens
    EXPECT_TRUE(loader.Handlers().empty());
}

TEST_F(LoaderTest, FailedLoadCallsBackWithNullAndKeepsItsRecord) {
    int calls = 0;
    loader.Load<engine::TextAsset>("absent", [&](std::shared_ptr<engine::TextAsset> t) {
        ++calls;
        EXPECT_EQ(t, nullptr);
    });
    Frame();
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(loader.Handlers().size(), 1u);
    // A failed load leaves a record with an empty obj, so the number of records says nothing about
    // success, and callbacks have to check for null.
    EXPECT_FALSE(loader.Handlers()[0]->obj);
}

TEST_F(LoaderTest, LoadHandedBackBeforeItCompletesReportsToNobody) {
    int calls = 0;
    loader.Load<engine::TextAsset>("greeting", [&](auto) { ++calls; });
    {
        // This loader is destroyed with its load still under way, while the fixture's loader is
        // cleared instead. Both ways must silence the callback, which would otherwise arrive in
        // the next Frame.
        LoaderBase gone;
        gone.Load<engine::TextAsset>("greeting", [&](auto) { ++calls; });
    }
    loader.Clear();
    Frame();
    EXPECT_EQ(calls, 0);
}

TEST_F(LoaderTest, SceneObjectComesFromThePoolFirstWithoutARecord) {
    auto* parent = GameObject::Create("content");
    auto* parked = GameObject::Create("old");
    // The pool key has to be the same as the load key for the loader to find the parked object.
    PoolManager::Instance()->Despawn("Row", parked);
    GameObject* got = nullptr;
    // With a parked object the callback runs before this call returns, whereas a template load
    // calls back in a later frame. Callers must be ready for both orders.
    loader.LoadSceneObject("Row", parent->transform(), [&](GameObject* g) { got = g; });
    EXPECT_EQ(got, parked);  // at once
    EXPECT_EQ(got->name, "Row");
    EXPECT_EQ(got->transform()->parent(), parent->transform());
    EXPECT_TRUE(got->activeSelf());
    EXPECT_TRUE(loader.Handlers().empty());

    // Nothing parked: a template load and an instance named after the key.
    got = nullptr;
    loader.LoadSceneObject("Row", parent->transform(), [&](GameObject* g) { got = g; });
    ASSERT_EQ(loader.Handlers().size(), 1u);
    Frame();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->name, "Row");
    EXPECT_EQ(got->transform()->parent(), parent->transform());
    // The record points at the instance, not at the template, which ties a scene object to the
    // load behind it.
    EXPECT_EQ(loader.Handlers()[0]->obj.gameObject.get(), got);

    // The typed form hands over the instance's component.
    engine::SpriteRenderer* renderer = nullptr;
    loader.LoadSceneObject<engine::SpriteRenderer>("Row", nullptr, [&](engine::SpriteRenderer* r) { renderer = r; });
    Frame();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->gameObject()->name, "Row");

    // Handing the template back leaves its instances in place.
    engine::Ref<GameObject> instance(got);
    loader.Clear();
    Frame();
    // Compare InstantiateSceneObjectAsync, where clearing the loader does destroy the instance.
    EXPECT_TRUE(instance);
}

TEST_F(LoaderTest, ReleaseRemovesTheNewestRecordOfTheObjectAndAlwaysDestroysIt) {
    GameObject* a = nullptr;
    loader.LoadSceneObject("Row", nullptr, [&](GameObject* g) { a = g; });
    loader.Load<engine::TextAsset>("greeting");
    Frame();
    ASSERT_NE(a, nullptr);
    engine::Ref<GameObject> ra(a);
    loader.Release(a);
    ASSERT_EQ(loader.Handlers().size(), 1u);
    // The text was loaded after the object, so its survival shows that the record is found by
    // object and not simply taken from the end of the list.
    EXPECT_EQ(loader.Handlers()[0]->key, "greeting");
    // The reference is checked only after a frame has given the destruction time to take effect.
    Frame();
    EXPECT_FALSE(ra);

    auto* stray = GameObject::Create("stray");
    engine::Ref<GameObject> rs(stray);
    // This object has no record, so the list stays at one entry, but the object is destroyed all
    // the same.
    loader.Release(stray);
    EXPECT_EQ(loader.Handlers().size(), 1u);
    Frame();
    EXPECT_FALSE(rs);
}

TEST_F(LoaderTest, InstantiationsGoWithTheirHandles) {
    auto* parent = GameObject::Create("content");
    GameObject* got = nullptr;
    loader.InstantiateSceneObjectAsync("Row", parent->transform(), [&](GameObject* g) { got = g; });
    Frame();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->name, "Row");
    EXPECT_EQ(got->transform()->parent(), parent->transform());
    engine::Ref<GameObject> ref(got);
    // Here the instance belongs to its handle, so giving up the record destroys the object as
    // well.
    loader.Clear();
    Frame();
    EXPECT_FALSE(ref);
}

struct IconCase {
    const char* name;
    std::string key;
    bool loads;          // a load is started
    bool shownAfter;     // the image's object after completion
    bool spriteSet;
};

TEST_F(LoaderTest, SpriteIconHidesTheImageWhileLoadingAndShowsItOnlyWhenLoaded) {
    // A failed load leaves the image hidden. An empty key starts no load and never hides it, but
    // still calls back.
    const IconCase cases[] = {
        {"loaded", "icon_a", true, true, true},
        {"failed", "icon_missing", true, false, false},
        {"empty key", "", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* go = GameObject::Create("icon");
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta({100, 20});
        auto* image = go->AddComponent<engine::Image>();
        int calls = 0;
        // Records from earlier cases stay in the loader, the failed one included, so each case
        // compares with its own starting count.
        size_t before = loader.Handlers().size();
        loader.SetSpriteIcon(image, c.key, [&] { ++calls; });
        EXPECT_EQ(loader.Handlers().size(), before + (c.loads ? 1 : 0));
        EXPECT_EQ(go->activeSelf(), !c.loads);
        // With no load to wait for, the callback has already run by now; the check after the frame
        // makes sure it does not run twice.
        EXPECT_EQ(calls, c.loads ? 0 : 1);
        Frame();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(go->activeSelf(), c.shownAfter);
        EXPECT_EQ(image->sprite != nullptr, c.spriteSet);
        if (c.spriteSet) {
            EXPECT_EQ(image->sprite->name, "icon_a");
            // Lower than its 40x80 sprite: keeps its height of 20 and takes the proportion.
            EXPECT_FLOAT_EQ(rt->size().x, 10);
            EXPECT_FLOAT_EQ(rt->size().y, 20);
        }
    }
}

TEST_F(LoaderTest, SpriteRendererIsShownAgainEvenWhenItsSpriteFails) {
    auto* go = GameObject::Create("scene icon");
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    int calls = 0;
    loader.SetSpriteIcon(renderer, "icon_missing", [&] { ++calls; });
    EXPECT_FALSE(go->activeSelf());
    Frame();
    // This differs from the Image form, which stays hidden after a failed load.
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(calls, 1);
}

TEST_F(LoaderTest, AtlasSpritesByNameWithTheAtlasAsRecordKey) {
    auto* go = GameObject::Create("icon");
    go->AddComponent<engine::RectTransform>();
    auto* image = go->AddComponent<engine::Image>();
    auto* r = GameObject::Create("scene")->AddComponent<engine::SpriteRenderer>();
    int calls = 0;
    loader.GetSpriteAtlas(image, "Icons", "star", [&] { ++calls; });
    loader.GetSpriteAtlas(r, "Icons", "moon", [&] { ++calls; });
    loader.GetSpriteAtlas(r, "Icons", "", [&] { ++calls; });  // no name: at once, nothing loaded
    // The one call so far belongs to the empty name; the two real loads bring it to 3 after the
    // frame.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(r->gameObject()->activeSelf());  // renderers are not hidden for atlases
    ASSERT_EQ(loader.Handlers().size(), 2u);
    // The record carries the atlas address, not the sprite name, so that is the key to clear it
    // by.
    EXPECT_EQ(loader.Handlers()[0]->key, "Icons");
    Frame();
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(go->activeSelf());
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->name, "star");
    // The width comes from the rect given for "star" in the atlas. "moon" has no rect there and is
    // still found by its name.
    EXPECT_FLOAT_EQ(image->sprite->size().x, 30);
    ASSERT_NE(r->sprite, nullptr);
    EXPECT_EQ(r->sprite->name, "moon");
}

}  // namespace
