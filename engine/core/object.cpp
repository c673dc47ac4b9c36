/*
 * Builds and edits the tree of scene objects and turns the local fields of transforms into world
 * matrices. A child is owned by its parent transform's list, while a root is handed to the
 * runtime, which also carries out destruction, routines and changes of active state. Edits bump
 * the version counters, so that walks which keep their findings can tell that these are out of
 * date. World matrices are kept by stamp: localMatrix takes a new stamp when the fields differ,
 * WorldStamp finds the newest in the chain, and localToWorldMatrix multiplies again only when that
 * has moved.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <cstring>
#include <typeindex>
#include <unordered_map>

#include "engine/core/coroutine.h"
#include "engine/core/log.h"
#include "engine/core/order_version.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {
// After a reset no walk may trust what it kept.
[[maybe_unused]] const bool kShapeJoined = Resets::Join(Resets::Floor::Engine, [] { ShapeVersion::Bump(); });
}  // namespace

uint32_t ComponentClassId(const std::type_info& type) {
    // Numbers name classes, which never change while the program runs, so no reset forgets them.
    static std::unordered_map<std::type_index, uint32_t> ids;
    // The size is read before the insertion, so the first class gets 1 and the second 2, and 0
    // stays free to mean "not attached". A class already present keeps its number.
    return ids.try_emplace(std::type_index(type), static_cast<uint32_t>(ids.size() + 1)).first->second;
}

namespace {
// Frame hooks by class number; unknown classes (made only by copying) tick in every pass.
std::vector<uint8_t>& FrameHooksByClass() {
    static std::vector<uint8_t> v;
    return v;
}
// The top bit marks a class as recorded, which tells one without hooks (0x80) from one never noted
// (0). Update with FixedUpdate is 1 | 4 = 5, stored as 0x85 and read back as 5.
uint8_t FrameHooksOf(uint32_t classId) {
    auto& v = FrameHooksByClass();
    if (classId < v.size() && (v[classId] & 0x80)) return static_cast<uint8_t>(v[classId] & 0x7f);
    return kAllFrameHooks;
}
}  // namespace

void NoteFrameHooks(uint32_t classId, uint8_t hooks) {
    auto& v = FrameHooksByClass();
    // Classes skipped over by the growth are filled with 0 and so still read as unknown.
    if (classId >= v.size()) v.resize(classId + 1, 0);
    v[classId] = static_cast<uint8_t>(0x80 | hooks);
}

// ---- Object ----

Object::~Object() { token_->freed = true; token_->alive = false; }

// An object no longer alive is passed over, so asking again has no effect.
void Object::Destroy(Object* obj) {
    if (obj && obj->IsAlive()) Runtime::Current().RequestDestroy(obj);
}

void Object::DestroyImmediate(Object* obj) {
    // Tests freed and not alive, so an object already waiting for its deferred destruction can
    // still be torn down now.
    if (obj && !obj->token_->freed) Runtime::Current().DestroyNow(obj);
}

void Object::Destroy(Object* obj, float seconds) {
    if (!obj || !obj->IsAlive()) return;
    // A delay of zero or less is an ordinary deferred destroy, not an immediate one.
    if (seconds <= 0)
        Destroy(obj);
    else
        Runtime::Current().DestroyAfter(obj, seconds);
}

// ---- Component ----

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    // The result is a reference, so an unattached component needs a lasting empty string to refer
    // to.
    static const std::string empty;
    return gameObject_ ? gameObject_->name : empty;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    // The flag is set before the runtime is told, so code run from there sees the new state. With
    // no current runtime only the flag and the version change.
    enabled_ = on;
    ShapeVersion::Bump();
    if (auto* r = Runtime::TryCurrent()) r->SetComponentEnabled(this, on);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && IsAlive() && gameObject_ && gameObject_->activeInHierarchy();
}

CoroutineRef Component::StartCoroutine(Routine routine) {
    return Runtime::Current().StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(const CoroutineRef& c) {
    if (c) Runtime::Current().StopRoutine(c);
}

void Component::StopAllCoroutines() {
    if (auto* r = Runtime::TryCurrent()) r->StopRoutinesOf(this);
}

// ---- GameObject ----

GameObject::GameObject(std::string n) : name(std::move(n)) {}

// Left to themselves, members go in reverse order of declaration, which would free the components
// before the transform's children. Clearing both by hand fixes the order.
GameObject::~GameObject() {
    // Children first, then components, so nothing outlives what it points at.
    transform_.children_.clear();
    components_.clear();
    ShapeVersion::Bump();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Runtime& rt = Runtime::Current();
    std::unique_ptr<GameObject> g(new GameObject(std::move(name)));
    // Taken now because g is empty once ownership has moved to the parent or the scene.
    GameObject* raw = g.get();
    ShapeVersion::Bump();
    if (parent) {
        raw->transform_.parent_ = parent;
        raw->transform_.ParentChanged();
        // A child made under an inactive parent starts inactive in the hierarchy, though its own
        // activeSelf_ stays true.
        raw->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
        parent->children_.push_back(std::move(g));
    } else {
        rt.AdoptRoot(std::move(g), rt.activeScene());
    }
    return raw;
}

GameObject* GameObject::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) {
        Debug::LogError("Instantiate: the object to copy is null");
        return nullptr;
    }
    // Build the copy inactive so no hook runs before the whole tree exists.
    GameObject* copy = Create(original->name, parent);
    copy->activeSelf_ = false;
    copy->activeInHierarchy_ = false;
    ShapeVersion::Bump();
    copy->tag = original->tag;
    copy->layer = original->layer;
    copy->isStatic = original->isStatic;
    copy->transform_.localPosition = original->transform_.localPosition;
    copy->transform_.localEulerAngles = original->transform_.localEulerAngles;
    copy->transform_.localScale = original->transform_.localScale;
    // Only the position is carried over in world space; rotation and scale remain the original's
    // local values. It has to follow the copying of localPosition, which would overwrite it.
    if (worldPositionStays && parent) copy->transform_.SetPosition(original->transform_.position());
    for (auto& c : original->components_) {
        if (!c->IsAlive()) continue;
        // A component whose Clone returns null is left out of the copy.
        if (auto cc = c->Clone()) copy->AttachComponent(std::move(cc));
    }
    for (auto& ch : original->transform_.children_) {
        if (!ch->IsAlive()) continue;
        // Children keep their local values, which mean the same under the copied parent as under
        // the original one.
        Instantiate(ch.get(), &copy->transform_, false);
    }
    // In a nested call the parent copy is still inactive, so this only records the child's own
    // flag. The outermost call comes last and can turn the whole finished tree on at once.
    copy->SetActive(original->activeSelf_);
    return copy;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    Runtime& rt = Runtime::Current();
    auto slash = nameOrPath.find('/');
    // Without a slash, or with only a leading one, the search is by name: "/Player" finds the same
    // object as "Player".
    if (slash == std::string_view::npos || slash == 0) {
        std::string_view n = slash == 0 ? nameOrPath.substr(1) : nameOrPath;
        GameObject* found = nullptr;
        rt.ForEachObject(
            [&](GameObject* g) {
                // The walk is not cut short; later matches are visited but the first one is kept.
                if (!found && g->name == n) found = g;
            },
            false);
        return found;
    }
    std::string_view rootName = nameOrPath.substr(0, slash);
    for (Scene* s : rt.LoadedScenes())
        for (GameObject* r : s->GetRootGameObjects()) {
            // For "Enemies/Boss/Gun" the root must be "Enemies" and "Boss/Gun" is looked up below
            // it. If that fails, the search goes on with other roots of the same name.
            if (r->name != rootName || !r->activeInHierarchy()) continue;
            Transform* t = r->transform()->Find(nameOrPath.substr(slash + 1));
            // Transform::Find also returns inactive objects, so activity is checked here.
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Runtime::Current().ForEachObject(
        [&](GameObject* g) {
            if (g->tag == tag) out.push_back(g);
        },
        false);
    return out;
}

Scene* GameObject::scene() const {
    // Only a root carries scene_, so the answer for a child comes from climbing to the top.
    const GameObject* g = this;
    while (g->transform_.parent_) g = g->transform_.parent_->owner_;
    return g->scene_;
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    ShapeVersion::Bump();
    bool parentActive = !transform_.parent_ || transform_.parent_->owner_->activeInHierarchy_;
    bool now = on && parentActive;
    // The runtime hears of it only when the effective state changes. Turning an object on under an
    // inactive parent just records the flag, which counts once the parent becomes active.
    if (now != activeInHierarchy_) Runtime::Current().OnHierarchyActiveChanged(this, now);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    Component* raw = c.get();
    // typeid on the object gives its most derived class, so a clone held as a plain Component gets
    // the right number. The hooks are looked up by that number, so NoteFrameHooks must have run
    // before.
    c->classId_ = ComponentClassId(typeid(*raw));
    c->frameHooks_ = FrameHooksOf(c->classId_);
    components_.push_back(std::move(c));
    ShapeVersion::Bump();
    AttachVersion::Bump();
    // Told last, when the component is in the list and its owner, class number and hooks are set.
    Runtime::Current().OnComponentAttached(raw);
}

void GameObject::DontDestroyOnLoad() {
    Runtime& rt = Runtime::Current();
    // Scenes own roots only, so the whole tree this object belongs to moves to the persistent
    // scene.
    GameObject* root = this;
    while (root->transform_.parent_) root = root->transform_.parent_->owner_;
    if (root->scene_ == rt.persistentScene()) return;
    auto owned = rt.ReleaseRoot(root);
    if (owned) rt.AdoptRoot(std::move(owned), rt.persistentScene());
}

// ---- Transform ----

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as its own child here; SetParent relies on that to refuse making an object
// its own parent.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    // The index counts destroyed children that are still in the list.
    if (index < 0 || index >= childCount()) return nullptr;
    return &children_[index]->transform_;
}

int Transform::GetSiblingIndex() const {
    const std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (parent_)
        list = &parent_->children_;
    else if (owner_->scene_)
        list = &owner_->scene_->roots_;
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == owner_) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (parent_)
        list = &parent_->children_;
    else if (owner_->scene_)
        list = &owner_->scene_->roots_;
    if (!list) return;
    int from = GetSiblingIndex();
    int n = static_cast<int>(list->size());
    // Negative values mean first and too large ones last; SetAsLastSibling depends on the upper
    // limit.
    index = std::clamp(index, 0, n - 1);
    if (from == index) return;
    ShapeVersion::Bump();
    OrderVersion::Bump();
    // Moved out first, so that erase removes an empty pointer and does not free the object. The
    // index is the final place: in A B C D, moving A to 2 leaves B C D, then B C A D.
    auto item = std::move((*list)[from]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + index, std::move(item));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Takes the first living child that matches at each step and never goes back: with two children
// "a" of which only the second has "b", "a/b" gives null. An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& ch : cur->children_)
            if (ch->IsAlive() && ch->name == part) {
                next = &ch->transform_;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

namespace {
// Zero when the two hold the same bits.
inline uint64_t FieldBits(const Vector3& a, const Vector3& b) {
    uint64_t a01, b01;
    uint32_t a2, b2;
    std::memcpy(&a01, &a.x, sizeof a01);
    std::memcpy(&b01, &b.x, sizeof b01);
    std::memcpy(&a2, &a.z, sizeof a2);
    std::memcpy(&b2, &b.z, sizeof b2);
    // XOR leaves zero only for equal bits, so +0 and -0 count as different, while a NaN matches
    // the same NaN.
    return (a01 ^ b01) | (a2 ^ b2);
}
}  // namespace

const Matrix4x4& Transform::localMatrix() const {
    // Within one HoldStill the fields are compared once; a write after that comparison goes unseen
    // until the hold ends. With none open, still_ is 0 and the comparison runs at each call.
    if (localMade_ && still_ != 0 && checkedIn_ == still_) return local_;
    checkedIn_ = still_;
    // Compared bit for bit: the kept matrix is exactly the one the fields would make now. Word by
    // word in line (every transform of every chain is compared each frame; a call to memcmp costs
    // more than the comparison).
    if (!localMade_ || (FieldBits(localPosition, localMadeFrom_[0]) | FieldBits(localEulerAngles, localMadeFrom_[1]) |
                        FieldBits(localScale, localMadeFrom_[2])) != 0) {
        local_ = Matrix4x4::TRS(localPosition, localEulerAngles, localScale);
        localMadeFrom_[0] = localPosition;
        localMadeFrom_[1] = localEulerAngles;
        localMadeFrom_[2] = localScale;
        localMade_ = true;
        // The new stamp is larger than those given before, so it becomes the newest for this
        // transform and those below it.
        localStamp_ = NextStamp();
    }
    return local_;
}

uint64_t Transform::WorldStamp() const {
    uint64_t newest = 0;
    for (const Transform* t = this; t; t = t->parent_) {
        // Called for its effect: it refreshes local_ and the stamp of this level. With stamps 5, 9
        // and 3 up the chain the result is 9; a change at the top takes a number above 9.
        t->localMatrix();
        newest = std::max(newest, t->localStamp_);
    }
    return newest;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    // The fields are public, so each level is still compared; only the products are kept.
    const uint64_t newest = WorldStamp();
    if (worldAt_ == newest) return world_;
    // Multiplied from this end up, as always, so the kept matrix is the same bit for bit.
    Matrix4x4 m = local_;
    // Reads local_ directly, which is current only because WorldStamp has just gone through the
    // whole chain.
    for (const Transform* p = parent_; p; p = p->parent_) m = p->local_ * m;
    world_ = m;
    worldAt_ = newest;
    return m;
}

Vector3 Transform::position() const {
    if (!parent_) return localPosition;
    // An object's own rotation and scale do not move its origin, so the parent's matrix is enough.
    return parent_->localToWorldMatrix().MultiplyPoint(localPosition);
}

void Transform::SetPosition(Vector3 world) {
    localPosition = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint(world) : world;
}

Vector3 Transform::eulerAngles() const {
    Vector3 e = localEulerAngles;
    // Adding angles is right for turns about Z alone: 30 under a parent at 45 gives 75. The sum is
    // not wrapped at 360.
    for (const Transform* p = parent_; p; p = p->parent_) e += p->localEulerAngles;
    return e;
}

void Transform::SetEulerAngles(Vector3 world) {
    localEulerAngles = parent_ ? world - parent_->eulerAngles() : world;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    // Multiplies axis by axis and takes no account of rotations between the levels.
    for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale);
    return s;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Debug::LogError("SetParent: cannot parent an object under its own child");
        return;
    }
    Runtime& rt = Runtime::Current();
    // Read before the parent changes, since afterwards the same calls would answer for the new
    // place.
    Vector3 wp = position(), we = eulerAngles(), ws = lossyScale();

    std::unique_ptr<GameObject> owned;
    // Also read before the move, so an object taken off its parent becomes a root of the scene it
    // was in.
    Scene* oldScene = owner_->scene();
    if (parent_) {
        auto& list = parent_->children_;
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == owner_) {
                owned = std::move(*it);
                list.erase(it);
                // The erase has made the iterator invalid, so the loop must end here.
                break;
            }
    } else {
        owned = rt.ReleaseRoot(owner_);
    }
    // Nothing has been changed yet at this point, so giving up leaves the tree as it was.
    if (!owned) return;
    ShapeVersion::Bump();
    OrderVersion::Bump();
    parent_ = newParent;
    // A new stamp is needed because the new chain's stamps may all be older than the one the kept
    // world matrix was made at.
    ParentChanged();
    if (newParent) {
        newParent->children_.push_back(std::move(owned));
    } else {
        rt.AdoptRoot(std::move(owned), oldScene ? oldScene : rt.activeScene());
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetEulerAngles(we);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // Divides the parents' scale out: world scale 6 under a parent of 2 gives 3. On an axis
        // where the parent's scale is 0, the world value is stored undivided.
        localScale = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z};
    }
    // The new parent may be active where the old one was not, or the reverse. activeSelf_ stays as
    // it was, and the runtime is told after the transform has settled.
    bool now = owner_->activeSelf_ && (!parent_ || parent_->owner_->activeInHierarchy_);
    if (now != owner_->activeInHierarchy_) rt.OnHierarchyActiveChanged(owner_, now);
}

}  // namespace engine
