/*
 * Checks path search on small hand-drawn grids, then walking, grid updates, triggers and mouse
 * clicks in a live scene. The grid tests turn text rows into a NavGrid and judge the returned
 * points by length and by the cells they cross. The scene tests share a fixture whose PathService
 * scans an empty field first, so an obstacle placed later changes the grid only through a new scan
 * or an update request. Time in the scene advances only through RunFrames, which lets positions be
 * worked out from speed and frame count.
 */
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/nav/path_follower.h"
#include "engine/nav/path_service.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"

using namespace engine;
using namespace engine::nav;

namespace {

// Rows from the top; '#' blocked, 'S' start, 'G' goal. One cell is one world unit, cell (0,0) at the
// bottom left is centred on (0.5, 0.5).
struct Map {
    NavGrid grid;
    Vector3 start, goal;
};

Map Parse(const std::vector<std::string>& rows) {
    int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    // The centre at half the size puts the grid's lower left corner on the world origin, so cell
    // (x, y) is centred on (x + 0.5, y + 0.5). The first row sets the width, so there must be at
    // least one row and none shorter than it.
    Map m{NavGrid(w, h, 1.0f, {w * 0.5f, h * 0.5f, 0}), {}, {}};
    for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x) {
            // Text runs downwards and y upwards: of three rows, r = 0 becomes y = 2.
            int y = h - 1 - r;
            char c = rows[static_cast<size_t>(r)][static_cast<size_t>(x)];
            if (c == '#') m.grid.SetWalkable(x, y, false);
            if (c == 'S') m.start = {x + 0.5f, y + 0.5f, 0};
            if (c == 'G') m.goal = {x + 0.5f, y + 0.5f, 0};
        }
    return m;
}

float PathLength(const std::vector<Vector3>& p) {
    float l = 0;
    for (size_t i = 1; i < p.size(); ++i) l += Vector3::Distance(p[i - 1], p[i]);
    return l;
}

// Every straight stretch of the path keeps to walkable cells.
bool StaysWalkable(NavGrid& g, const std::vector<Vector3>& p) {
    for (size_t i = 1; i < p.size(); ++i) {
        // 41 samples per stretch, both ends included. On the longest straight line in the table,
        // about 5.66 units, they lie about 0.14 apart, well below a cell's width of 1.
        for (int k = 0; k <= 40; ++k) {
            Vector3 q = Vector3::Lerp(p[i - 1], p[i], k / 40.0f);
            int x, y;
            g.CellOf(q, x, y);
            if (!g.Walkable(x, y)) return false;
        }
    }
    return true;
}

struct PathCase {
    const char* name;
    std::vector<std::string> rows;
    bool complete;
    float length;  // expected length, 0: only checked to be reached
};

TEST(NavGrid, PathSearchTable) {
    const PathCase cases[] = {
        {"open row", {"S....G"}, true, 5},
        {"open diagonal", {"....G", ".....", ".....", ".....", "S...."}, true, 4 * std::sqrt(2.0f)},
        {"wall with a gap", {"S.#..", "..#..", "....G"}, true, 0},
        {"wall with no gap", {"S.#..", "..#..", "..#.G"}, false, 0},
        {"goal walled in", {"S...###", "....#G#", "....###"}, false, 0},
        {"no corner cutting", {"S#", "#G"}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Map m = Parse(c.rows);
        std::vector<Vector3> path;
        bool complete = true;
        // FindPath also returns true when the goal cannot be reached; the path then leads part of
        // the way and complete tells the difference.
        ASSERT_TRUE(m.grid.FindPath(m.start, m.goal, path, &complete));
        EXPECT_EQ(complete, c.complete);
        EXPECT_TRUE(StaysWalkable(m.grid, path));
        EXPECT_EQ(path.front(), m.start);
        if (c.complete) {
            EXPECT_EQ(path.back(), m.goal);
        }
        // The open row runs from x = 0.5 to 5.5, so 5 units. The open diagonal must measure 4 *
        // sqrt(2), about 5.66, where steps along the axes would add up to 8.
        if (c.length > 0) {
            EXPECT_NEAR(PathLength(path), c.length, 1e-4);
        }
        if (!c.complete) {
            // It ends on the reachable cell nearest to the goal, never inside the wall.
            int x, y;
            m.grid.CellOf(path.back(), x, y);
            EXPECT_TRUE(m.grid.Walkable(x, y));
            EXPECT_NE(path.back(), m.goal);
        }
    }
}

TEST(NavGrid, NearestWalkableCell) {
    Map m = Parse({"###", "#..", "###"});
    // Off the grid to the left: the nearest walkable cell is (1,1).
    NearestNode n = m.grid.Nearest({-5, 1.5f, 7});
    ASSERT_TRUE(n);
    EXPECT_EQ(n.position, Vector3(1.5f, 1.5f, 0));
    // Inside a wall cell right of the open pair.
    n = m.grid.Nearest({2.5f, 2.5f, 0});
    EXPECT_EQ(n.position, Vector3(2.5f, 1.5f, 0));
    NavGrid closed(2, 2, 1);
    for (int i = 0; i < 4; ++i) closed.SetWalkable(i % 2, i / 2, false);
    EXPECT_FALSE(closed.Nearest({0, 0, 0}));
    std::vector<Vector3> p;
    EXPECT_FALSE(closed.FindPath({0, 0, 0}, {1, 1, 0}, p));
}

TEST(NavGrid, UpdateRetestsOnlyTheCellsUnderTheBox) {
    NavGrid g(10, 1, 1, {5, 0.5f, 0});
    bool wall = true;
    // Returns true for a blocked cell, here the ones centred on 4.5 and 5.5. It reads wall by
    // reference, so clearing the flag changes the answer for both.
    auto test = [&](const Bounds& cell) { return wall && cell.center.x > 4 && cell.center.x < 6; };
    g.Scan(test);
    EXPECT_FALSE(g.Walkable(4, 0));
    EXPECT_FALSE(g.Walkable(5, 0));
    uint64_t v = g.version();
    wall = false;
    g.Update(Bounds({4.5f, 0.5f, 0}, {0.5f, 0.5f, 0}), test);  // only cell 4
    EXPECT_TRUE(g.Walkable(4, 0));
    // The test would now call cell 5 free too; it stays blocked because the box did not reach it
    // and it was not asked again.
    EXPECT_FALSE(g.Walkable(5, 0));
    EXPECT_GT(g.version(), v);
}

class NavScene : public kitchen_test::Test {
protected:
    void SetUp() override {
        rt.CreateScene("Nav");
        LayerMask::SetLayerName(9, "Obstacle");
        GameObject* host = GameObject::Create("Path");
        service = host->AddComponent<PathService>();
        // 20 by 10 nodes of 0.5 units cover x from -5 to 5 and y from -2.5 to 2.5. Cell centres
        // fall on odd multiples of 0.25, such as the walkers' start at (-4.25, 0.25).
        service->width = 20;
        service->depth = 10;
        service->nodeSize = 0.5f;
        service->center = {0, 0, 0};
        service->obstacleMask = 1 << 9;
        service->Scan();
    }
    GameObject* Obstacle(Vector3 at, Vector2 size) {
        GameObject* g = GameObject::Create("Block");
        g->layer = 9;
        g->transform()->localPosition = at;
        g->AddComponent<BoxCollider2D>()->size = size;
        return g;
    }
    PathFollower* Walker(Vector3 at, float speed) {
        GameObject* g = GameObject::Create("Walker");
        g->transform()->localPosition = at;
        g->AddComponent<PathSeeker>();
        auto* f = g->AddComponent<PathFollower>();
        f->speed = speed;
        return f;
    }
    Runtime rt;
    PathService* service = nullptr;
};

TEST_F(NavScene, FollowerWalksAtItsSpeedOnTheManualClock) {
    PathFollower* f = Walker({-4.25f, 0.25f, 0}, 2);
    EXPECT_TRUE(f->reachedDestination());  // never sent anywhere
    f->SetDestination({3.75f, 0.25f, 0});   // 8 units straight
    EXPECT_FALSE(f->reachedDestination());
    rt.RunFrames(39, 0.1f);                  // 3.9 s: 7.8 units
    EXPECT_FALSE(f->reachedDestination());
    EXPECT_NEAR(f->position().x, -4.25f + 7.8f, 1e-3);
    // The fortieth frame completes 4 s, and 4 s at 2 units per second cover the 8 units.
    rt.RunFrames(1, 0.1f);
    EXPECT_TRUE(f->reachedDestination());
    EXPECT_NEAR(f->position().x, 3.75f, 1e-4);
    // Standing still: a stopped follower does not move.
    f->SetDestination({-4.25f, 0.25f, 0});
    f->canMove = false;
    rt.RunFrames(10, 0.1f);
    EXPECT_NEAR(f->position().x, 3.75f, 1e-4);
    // Teleport drops the path; the destination where it stands counts as reached.
    f->canMove = true;
    rt.RunFrames(1, 0.1f);
    f->Teleport({1, 1, 0});
    EXPECT_FALSE(f->hasPath());
    f->SetDestination({1, 1, 0});
    EXPECT_TRUE(f->reachedDestination());
}

TEST_F(NavScene, ObstacleMovedMidWalkIsWalkedAround) {
    PathFollower* f = Walker({-4.25f, 0.25f, 0}, 2);
    f->SetDestination({4.25f, 0.25f, 0});
    rt.RunFrames(5, 0.1f);  // 1 unit along the straight line
    // Fewer than three points means a single straight line, so a later detour must come from the
    // update.
    ASSERT_LT(f->path().size(), 3u);
    // A wall drops across the line ahead; the grid learns of it through an update request.
    GameObject* wall = Obstacle({1, 0, 0}, {0.6f, 3});
    GraphUpdatePtr req = service->UpdateGraphs(WorldBounds(*wall->GetComponent<BoxCollider2D>()));
    EXPECT_EQ(req->stage, GraphUpdateRequest::Stage::Pending);
    NavGrid& g = service->graph();
    int wx, wy;
    g.CellOf({1, 0.25f, 0}, wx, wy);
    EXPECT_TRUE(g.Walkable(wx, wy));  // not yet applied
    rt.RunFrames(1, 0.1f);
    EXPECT_EQ(req->stage, GraphUpdateRequest::Stage::Applied);
    EXPECT_FALSE(g.Walkable(wx, wy));
    bool touched = false;
    // At most 100 frames, enough for 20 units at this speed, so a follower that gets stuck fails
    // the test instead of hanging it.
    for (int i = 0; i < 100 && !f->reachedDestination(); ++i) {
        rt.RunFrames(1, 0.1f);
        int x, y;
        g.CellOf(f->position(), x, y);
        touched |= !g.Walkable(x, y);
    }
    EXPECT_TRUE(f->reachedDestination());
    EXPECT_FALSE(touched);
    EXPECT_NEAR(f->position().x, 4.25f, 1e-4);
    // The wall goes; an update over its old box opens the cells again.
    Bounds old = WorldBounds(*wall->GetComponent<BoxCollider2D>());
    Object::Destroy(wall);
    rt.RunFrames(1, 0.1f);
    service->UpdateGraphs(old);
    service->FlushGraphUpdates();
    EXPECT_TRUE(g.Walkable(wx, wy));
}

struct Modifier : GraphModifier {
    int scans = 0;
    bool sawScanning = false;
    void OnPostScan() override {
        ++scans;
        sawScanning = PathService::active()->isScanning();
    }
};

TEST_F(NavScene, ScanTellsModifiersAfterwards) {
    Obstacle({0, 0, 0}, {1, 1});
    auto* m = GameObject::Create("Mod")->AddComponent<Modifier>();
    service->Scan();
    EXPECT_EQ(m->scans, 1);
    EXPECT_FALSE(m->sawScanning);
    // The block covers -0.5 to 0.5 both ways, so the cell centred on (0.25, 0.25) is taken and the
    // query at (0.1, 0.1) must settle on another one.
    EXPECT_FALSE(service->graph().Walkable(service->graph().Nearest({0, 0, 0}).index) &&
                 service->GetNearest({0.1f, 0.1f, 0}).position == Vector3(0.25f, 0.25f, 0));
    int x, y;
    service->graph().CellOf({0.25f, 0.25f, 0}, x, y);
    EXPECT_FALSE(service->graph().Walkable(x, y));
    m->gameObject()->SetActive(false);
    service->Scan();
    EXPECT_EQ(m->scans, 1);
}

struct Zone : Component, ITrigger2DHandler {
    std::vector<std::string> log;
    void OnTriggerEnter2D(BoxCollider2D& o) override { log.push_back("enter " + o.gameObject()->name); }
    void OnTriggerExit2D(BoxCollider2D& o) override { log.push_back("exit " + o.gameObject()->name); }
};

TEST_F(NavScene, TriggerZonesSeeCollidersComeAndGo) {
    Physics2D::EnsureHooked();
    GameObject* zone = GameObject::Create("Zone");
    auto* box = zone->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->size = {2, 2};
    auto* z = zone->AddComponent<Zone>();
    GameObject* walker = GameObject::Create("Cook");
    walker->AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
    walker->transform()->localPosition = {5, 0, 0};
    rt.RunFrames(1, 0.1f);
    EXPECT_TRUE(z->log.empty());
    walker->transform()->localPosition = {0.5f, 0, 0};
    // Three frames of overlap give a single enter, since events mark a change and not a state.
    rt.RunFrames(3, 0.1f);
    walker->transform()->localPosition = {5, 0, 0};
    rt.RunFrames(1, 0.1f);
    EXPECT_EQ(z->log, (std::vector<std::string>{"enter Cook", "exit Cook"}));
}

struct Clicks : Component, IMouseHandler {
    std::vector<std::string> log;
    void OnMouseDown() override { log.push_back("down"); }
    void OnMouseDrag() override { log.push_back("drag"); }
    void OnMouseUp() override { log.push_back("up"); }
    void OnMouseUpAsButton() override { log.push_back("button"); }
};

TEST_F(NavScene, MouseOnSceneColliders) {
    // Input is used through static calls, so it is reset at both ends to keep queued presses from
    // leaking between tests.
    Input::ResetForTests();
    GameObject::Create("Events")->AddComponent<EventSystem>();
    GameObject* camObj = GameObject::Create("Cam");
    camObj->tag = "MainCamera";
    camObj->transform()->localPosition = {0, 0, -10};
    camObj->AddComponent<Camera>();
    Physics2D::EnsureHooked();
    GameObject* b = GameObject::Create("Button");
    b->AddComponent<BoxCollider2D>()->size = {2, 2};
    auto* c = b->AddComponent<Clicks>();
    rt.RunFrames(1, 0.1f);
    Vector2 centre = {360, 640};
    Input::QueueMouseButton(0, true, centre);
    // The first frame delivers the press, the two after it a drag each, even though the pointer
    // stays still.
    rt.RunFrames(3, 0.1f);
    Input::QueueMouseButton(0, false, centre);
    rt.RunFrames(1, 0.1f);
    EXPECT_EQ(c->log, (std::vector<std::string>{"down", "drag", "drag", "up", "button"}));
    // Released elsewhere: up, but no button.
    c->log.clear();
    Input::QueueMouseButton(0, true, centre);
    rt.RunFrames(1, 0.1f);
    // The release still goes to the object that was pressed, but "button" needs the pointer to be
    // over it, and (10, 10) is not.
    Input::QueueMouseButton(0, false, {10, 10});
    rt.RunFrames(1, 0.1f);
    EXPECT_EQ(c->log, (std::vector<std::string>{"down", "up"}));
    Input::ResetForTests();
}

}  // namespace
