#include "engine/physics/colliders.h"

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/ui/input.h"

namespace engine {

Bounds WorldBounds(const BoxCollider2D& box) {
    const Transform* t = box.transform();
    Matrix4x4 m = t->localToWorldMatrix();
    Vector3 lo{1e30f, 1e30f, 0}, hi{-1e30f, -1e30f, 0};
    for (int i = 0; i < 4; ++i) {
        float sx = (i & 1) ? 0.5f : -0.5f, sy = (i & 2) ? 0.5f : -0.5f;
        Vector3 p = m.MultiplyPoint({box.offset.x + sx * box.size.x, box.offset.y + sy * box.size.y, 0});
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), 0};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), 0};
    }
    float z = t->position().z;
    lo.z = hi.z = z;
    return Bounds::FromMinMax(lo, hi);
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

struct State {
    std::weak_ptr<char> hooked;
    Runtime* runtime = nullptr;
    std::vector<Contact> contacts;
    Ref<GameObject> pressed;
};

State& S() {
    static State s;
    return s;
}

// Contacts and a held press belong to one run.
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Engine, [] { S() = State{}; });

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
    for (BoxCollider2D* c : Physics2D::AllColliders()) {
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

std::vector<BoxCollider2D*> Physics2D::AllColliders() {
    Runtime* rt = Runtime::TryCurrent();
    if (!rt) return {};
    return rt->FindObjectsOfType<BoxCollider2D>();
}

BoxCollider2D* Physics2D::OverlapPoint(Vector2 world) {
    BoxCollider2D* best = nullptr;
    for (BoxCollider2D* c : AllColliders())
        if (c->OverlapPoint(world)) best = c;
    return best;
}

void Physics2D::UpdateTriggers() {
    State& s = S();
    std::vector<BoxCollider2D*> all = AllColliders();
    std::vector<Contact> now;
    for (BoxCollider2D* t : all) {
        if (!t->isTrigger) continue;
        Bounds tb = WorldBounds(*t);
        for (BoxCollider2D* o : all)
            if (o != t && o->gameObject() != t->gameObject() && tb.Intersects2D(WorldBounds(*o))) now.push_back({t, o});
    }
    auto same = [](const Contact& a, const Contact& b) { return a.trigger == b.trigger.get() && a.other == b.other.get(); };
    std::vector<Contact> before = std::move(s.contacts);
    s.contacts = now;
    for (const Contact& c : before) {
        bool still = c.trigger && c.other &&
                     std::any_of(now.begin(), now.end(), [&](const Contact& n) { return same(n, c); });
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
        bool old = std::any_of(before.begin(), before.end(), [&](const Contact& b) { return same(b, c); });
        if (old) continue;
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
