#include "engine/physics/colliders.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <cstring>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/order_version.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/ui/input.h"

namespace engine {

namespace {
// The box's corners through its world matrix, at depth z.
Bounds BoxBounds(const BoxCollider2D& box, const Matrix4x4& m, float z) {
    Vector3 lo{1e30f, 1e30f, 0}, hi{-1e30f, -1e30f, 0};
    for (int i = 0; i < 4; ++i) {
        float sx = (i & 1) ? 0.5f : -0.5f, sy = (i & 2) ? 0.5f : -0.5f;
        Vector3 p = m.MultiplyPoint({box.offset.x + sx * box.size.x, box.offset.y + sy * box.size.y, 0});
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), 0};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), 0};
    }
    lo.z = hi.z = z;
    return Bounds::FromMinMax(lo, hi);
}
}  // namespace

Bounds WorldBounds(const BoxCollider2D& box) {
    const Transform* t = box.transform();
    return BoxBounds(box, t->localToWorldMatrix(), t->position().z);
}

Bounds BoxCollider::bounds() const {
    Matrix4x4 m = transform()->localToWorldMatrix();
    Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (int i = 0; i < 8; ++i) {
        Vector3 corner{center.x + ((i & 1) ? 0.5f : -0.5f) * size.x, center.y + ((i & 2) ? 0.5f : -0.5f) * size.y,
                       center.z + ((i & 4) ? 0.5f : -0.5f) * size.z};
        Vector3 p = m.MultiplyPoint(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return Bounds::FromMinMax(lo, hi);
}

namespace {

struct Contact {
    Ref<BoxCollider2D> trigger, other;
};

// A collider's flat bounds and what they were made from: its box and its transform's world stamp.
// Most colliders stand still, and the chain of matrices is the cost.
struct KeptBounds {
    Vector2 size, offset;
    const Transform* transform = nullptr;
    uint64_t stamp = 0;
    Bounds bounds;
    bool made = false;
};

// Bit for bit, as the bounds would come out the same only then.
static_assert(sizeof(Vector2) == sizeof(uint64_t));
inline bool SameBits(const Vector2& a, const Vector2& b) {
    uint64_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}
bool StillHolds(const KeptBounds& k, const BoxCollider2D& box) {
    return k.made && k.transform == box.transform() && SameBits(k.size, box.size) && SameBits(k.offset, box.offset) &&
           k.stamp == box.transform()->WorldStamp();
}

// The enabled colliders on active objects, kept by the colliders themselves (each joins as it is
// enabled and leaves as it is disabled or torn down), so no pass walks the objects to find them.
struct Roster {
    struct Member {
        Ref<BoxCollider2D> collider;
        const Runtime* runtime;
    };
    std::vector<Member> members;
    uint64_t version = 1;  // moves with every join and leave
};

Roster& Members() {
    static Roster r;
    return r;
}

struct State {
    std::weak_ptr<char> hooked;
    Runtime* runtime = nullptr;
    std::vector<Contact> contacts;
    Ref<GameObject> pressed;
    // The live colliders of the current runtime in scene order: put in order again only when one
    // joined or left, or the objects were reordered; a collider marked for destruction is dropped
    // at once (as a walk would no longer find it).
    std::vector<BoxCollider2D*> colliders;
    const Runtime* collidersOf = nullptr;
    uint64_t rosterAt = 0, orderAt = 0;
    uint64_t collidersAt = 0;  // counts the changes of `colliders`
    std::vector<KeptBounds> bounds;  // the trigger pass's, one per collider of the list
    std::vector<const BoxCollider2D*> boundsOf;  // the collider each of `bounds` was kept for
    uint64_t boundsAt = 0;           // the list they belong to
};

State& S() {
    static State s;
    return s;
}

// Contacts and a held press belong to one run; the roster is the colliders' own and stays.
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Engine, [] { S() = State{}; });

const std::vector<BoxCollider2D*>& LiveColliders() {
    State& s = S();
    Runtime* rt = Runtime::TryCurrent();
    if (!rt) {
        s.colliders.clear();
        s.collidersOf = nullptr;
        ++s.collidersAt;
        return s.colliders;
    }
    const Roster& roster = Members();
    if (s.collidersOf != rt || s.rosterAt != roster.version || s.orderAt != OrderVersion::Current()) {
        // Members in scene order: the runtime's own order of its objects, walked only now.
        std::vector<BoxCollider2D*> mine;
        mine.reserve(roster.members.size());
        for (const Roster::Member& m : roster.members)
            if (m.runtime == rt)
                if (BoxCollider2D* c = m.collider.get()) mine.push_back(c);
        if (mine.size() > 1) {
            std::unordered_map<const BoxCollider2D*, size_t> at;
            at.reserve(mine.size());
            for (const BoxCollider2D* c : mine) at.emplace(c, SIZE_MAX);
            size_t found = 0;
            rt->ForEachObject(
                [&](GameObject* g) {
                    if (found == mine.size()) return;
                    for (auto& c : g->Components())
                        if (auto it = at.find(static_cast<const BoxCollider2D*>(ComponentAs<BoxCollider2D>(c.get())));
                            it != at.end() && it->second == SIZE_MAX)
                            it->second = found++;
                },
                false);
            std::stable_sort(mine.begin(), mine.end(),
                             [&](const BoxCollider2D* a, const BoxCollider2D* b) { return at[a] < at[b]; });
        }
        s.colliders = std::move(mine);
        s.collidersOf = rt;
        s.rosterAt = roster.version;
        s.orderAt = OrderVersion::Current();
        ++s.collidersAt;
    }
    // Destruction marks a collider at once and disables it only as the frame ends.
    if (std::any_of(s.colliders.begin(), s.colliders.end(), [](const BoxCollider2D* c) { return !c->IsAlive(); })) {
        s.colliders.erase(std::remove_if(s.colliders.begin(), s.colliders.end(),
                                         [](const BoxCollider2D* c) { return !c->IsAlive(); }),
                          s.colliders.end());
        ++s.collidersAt;
    }
    return s.colliders;
}

}  // namespace

void BoxCollider2D::OnEnable() {
    Roster& r = Members();
    r.members.push_back({Ref<BoxCollider2D>(this), Runtime::TryCurrent()});
    ++r.version;
}

void BoxCollider2D::OnDisable() {
    Roster& r = Members();
    r.members.erase(std::remove_if(r.members.begin(), r.members.end(),
                                   [this](const Roster::Member& m) { return !m.collider || m.collider.raw() == this; }),
                    r.members.end());
    ++r.version;
}

namespace {

template <typename Fn>
void ForHandlers(GameObject* go, Fn&& fn) {
    if (!go || !go->IsAlive()) return;
    std::vector<Ref<Component>> list;
    for (auto& c : go->Components())
        if (c->IsAlive() && c->enabled() && dynamic_cast<ITrigger2DHandler*>(c.get())) list.emplace_back(c.get());
    for (auto& r : list)
        if (Component* c = r.get()) {
            try {
                fn(*dynamic_cast<ITrigger2DHandler*>(c));
            } catch (...) {
                Debug::LogCurrentException("trigger handler on " + go->name);
            }
        }
}

void Deliver(GameObject* go, void (IMouseHandler::*hook)()) {
    if (!go || !go->IsAlive() || !go->activeInHierarchy()) return;
    std::vector<Ref<Component>> list;
    for (auto& c : go->Components())
        if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<IMouseHandler*>(c.get())) list.emplace_back(c.get());
    for (auto& r : list)
        if (Component* c = r.get()) {
            try {
                (dynamic_cast<IMouseHandler*>(c)->*hook)();
            } catch (...) {
                Debug::LogCurrentException("mouse handler on " + go->name);
            }
        }
}

bool HasMouseHandler(const GameObject* go) {
    for (auto& c : go->Components())
        if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<IMouseHandler*>(c.get())) return true;
    return false;
}

GameObject* MouseTarget(Vector2 screen) {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    BoxCollider2D* best = nullptr;
    int bestOrder = 0;
    for (BoxCollider2D* c : LiveColliders()) {
        if (!cam->SeesLayer(c->gameObject()->layer) || !HasMouseHandler(c->gameObject())) continue;
        if (!c->OverlapPoint({world.x, world.y})) continue;
        auto* sr = c->GetComponent<SpriteRenderer>();
        int order = sr ? sr->sortingLayerValue() * 100000 + sr->sortingOrder : 0;
        if (!best || order >= bestOrder) {
            best = c;
            bestOrder = order;
        }
    }
    return best ? best->gameObject() : nullptr;
}

void UpdateMouse() {
    State& s = S();
    Vector2 pos = Input::PrimaryPosition();
    if (Input::PrimaryPressedThisFrame()) {
        s.pressed = MouseTarget(pos);
        if (GameObject* g = s.pressed.get()) Deliver(g, &IMouseHandler::OnMouseDown);
    } else if (Input::PrimaryHeld()) {
        if (GameObject* g = s.pressed.get()) Deliver(g, &IMouseHandler::OnMouseDrag);
    }
    if (Input::PrimaryReleasedThisFrame()) {
        GameObject* g = s.pressed.get();
        s.pressed.reset();
        if (g) {
            Deliver(g, &IMouseHandler::OnMouseUp);
            if (MouseTarget(pos) == g) Deliver(g, &IMouseHandler::OnMouseUpAsButton);
        }
    }
}

}  // namespace

std::vector<BoxCollider2D*> Physics2D::AllColliders() { return LiveColliders(); }

BoxCollider2D* Physics2D::OverlapPoint(Vector2 world) {
    BoxCollider2D* best = nullptr;
    for (BoxCollider2D* c : LiveColliders())
        if (c->OverlapPoint(world)) best = c;
    return best;
}

void Physics2D::UpdateTriggers() {
    State& s = S();
    const std::vector<BoxCollider2D*>& all = LiveColliders();
    std::vector<Contact> now;
    bool anyTrigger = std::any_of(all.begin(), all.end(), [](const BoxCollider2D* c) { return c->isTrigger; });
    if (anyTrigger) {
        if (s.boundsAt != s.collidersAt || s.bounds.size() != all.size()) {
            // A new list keeps the bounds of the colliders it still holds: whatever a collider's
            // place in it, StillHolds tells whether they are its own.
            std::unordered_map<const BoxCollider2D*, KeptBounds> kept;
            for (size_t i = 0; i < s.bounds.size() && i < s.boundsOf.size(); ++i)
                kept.emplace(s.boundsOf[i], std::move(s.bounds[i]));
            s.bounds.assign(all.size(), KeptBounds{});
            for (size_t i = 0; i < all.size(); ++i)
                if (auto it = kept.find(all[i]); it != kept.end()) s.bounds[i] = std::move(it->second);
            s.boundsOf.assign(all.begin(), all.end());
            s.boundsAt = s.collidersAt;
        }
        // No handler runs while the bounds are read: parents shared by many colliders compare once.
        Transform::HoldStill still;
        for (size_t i = 0; i < all.size(); ++i) {
            KeptBounds& k = s.bounds[i];
            const BoxCollider2D& box = *all[i];
            if (StillHolds(k, box)) continue;
            // Depth left out: the 2D overlap reads x and y only, which it does not change.
            k.bounds = BoxBounds(box, box.transform()->localToWorldMatrix(), 0);
            k.size = box.size;
            k.offset = box.offset;
            k.transform = box.transform();
            k.stamp = box.transform()->WorldStamp();
            k.made = true;
        }
    }
    for (size_t i = 0; anyTrigger && i < all.size(); ++i) {
        BoxCollider2D* t = all[i];
        if (!t->isTrigger) continue;
        for (size_t j = 0; j < all.size(); ++j) {
            BoxCollider2D* o = all[j];
            if (o != t && o->gameObject() != t->gameObject() && s.bounds[i].bounds.Intersects2D(s.bounds[j].bounds))
                now.push_back({t, o});
        }
    }
    // The live pairs of a contact list, sorted for lookups (a crowd makes hundreds of contacts).
    using Pair = std::pair<const BoxCollider2D*, const BoxCollider2D*>;
    auto livePairs = [](const std::vector<Contact>& list) {
        std::vector<Pair> pairs;
        pairs.reserve(list.size());
        for (const Contact& c : list)
            if (c.trigger && c.other) pairs.emplace_back(c.trigger.get(), c.other.get());
        std::sort(pairs.begin(), pairs.end());
        return pairs;
    };
    auto holds = [](const std::vector<Pair>& pairs, const Contact& c) {
        return std::binary_search(pairs.begin(), pairs.end(), Pair{c.trigger.get(), c.other.get()});
    };
    std::vector<Contact> before = std::move(s.contacts);
    s.contacts = now;
    const std::vector<Pair> nowPairs = livePairs(now), beforePairs = livePairs(before);
    for (const Contact& c : before) {
        bool still = c.trigger && c.other && holds(nowPairs, c);
        if (still) continue;
        // A collider that went away still says goodbye to a zone that is alive.
        BoxCollider2D* t = c.trigger.raw();
        BoxCollider2D* o = c.other.raw();
        if (c.trigger && c.other.token() && !c.other.token()->freed)
            ForHandlers(t->gameObject(), [&](ITrigger2DHandler& h) { h.OnTriggerExit2D(*o); });
        if (c.other && c.trigger.token() && !c.trigger.token()->freed)
            ForHandlers(o->gameObject(), [&](ITrigger2DHandler& h) { h.OnTriggerExit2D(*t); });
    }
    for (const Contact& c : now) {
        if (c.trigger && c.other && holds(beforePairs, c)) continue;  // an old contact
        BoxCollider2D* t = c.trigger.get();
        BoxCollider2D* o = c.other.get();
        if (!t || !o) continue;
        ForHandlers(t->gameObject(), [&](ITrigger2DHandler& h) { h.OnTriggerEnter2D(*o); });
        if ((t = c.trigger.get()) && (o = c.other.get()))
            ForHandlers(o->gameObject(), [&](ITrigger2DHandler& h) { h.OnTriggerEnter2D(*t); });
    }
}

void Physics2D::EnsureHooked() {
    State& s = S();
    Runtime* rt = Runtime::TryCurrent();
    if (!rt || (s.runtime == rt && !s.hooked.expired())) return;
    s.contacts.clear();
    s.pressed.reset();
    auto token = std::make_shared<char>(0);
    s.hooked = token;
    s.runtime = rt;
    rt->AddPhaseHook(Phase::PreUpdate, [token] { UpdateMouse(); });
    rt->AddPhaseHook(Phase::Update, [token] { UpdateTriggers(); });
}

}  // namespace engine
