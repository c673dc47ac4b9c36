#pragma once
// Scene objects and components.
//
// A GameObject is owned by its parent's transform, or by its scene when it is a root. Destroy is
// deferred to the end of the frame, but the object reads as gone at once: Ref<T> handles turn
// null, finds and component look-ups skip it. Raw pointers stay valid until the frame ends.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;
class Component;
class Transform;
class Scene;
class Runtime;
class Coroutine;
class Routine;
using CoroutineRef = std::shared_ptr<Coroutine>;

// Counts changes to the shape of the objects: made, freed, destroyed, re-parented, reordered, turned
// on or off; components attached, enabled, disabled or destroyed; layout rectangles set. A walk that
// keeps what it found compares this count to know that nothing of that kind changed since.
class ShapeVersion {
public:
    static uint64_t Current() { return value_; }
    static void Bump() { ++value_; }

private:
    static inline uint64_t value_ = 1;
};

// Counts components attached anywhere. With OrderVersion (which moves with every new parent) it tells
// a walk up the parents for components of a kind that the list it made still stands.
class AttachVersion {
public:
    static uint64_t Current() { return value_; }
    static void Bump() { ++value_; }

private:
    static inline uint64_t value_ = 1;
};

struct LifeToken {
    bool alive = true;   // false once Destroy was asked for
    bool freed = false;  // true once the memory is gone
};

class Object {
public:
    Object() : token_(std::make_shared<LifeToken>()) {}
    Object(const Object&) : token_(std::make_shared<LifeToken>()) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    bool IsAlive() const { return alive_; }
    const std::shared_ptr<LifeToken>& Token() const { return token_; }

    // Deferred to the end of the frame (teardown hooks run then).
    static void Destroy(Object* obj);
    // Runs the teardown now; use only where a Part asks for it (and in tests).
    static void DestroyImmediate(Object* obj);
    // Destroys after `seconds` of scaled time.
    static void Destroy(Object* obj, float seconds);

protected:
    friend class Runtime;
    void MarkNotAlive() {
        token_->alive = false;
        alive_ = false;
        ShapeVersion::Bump();
    }
    std::shared_ptr<LifeToken> token_;
    bool alive_ = true;  // the token's flag, kept beside the object for the walks that read it often
};

// Null-checking weak handle: reads as null once the object is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* p) : ptr_(p), token_(p ? p->Token() : nullptr) {}  // NOLINT
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : ptr_(o.raw()), token_(o.token()) {}  // NOLINT

    T* get() const { return (ptr_ && token_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }
    // For conversions only; may point at a destroyed object.
    T* raw() const { return ptr_; }
    const std::shared_ptr<LifeToken>& token() const { return token_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

class Transform {
public:
    Vector3 localPosition;
    Vector3 localEulerAngles;
    Vector3 localScale{1, 1, 1};

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    Transform* root();
    // worldPositionStays keeps world position, rotation about Z and scale.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    bool IsChildOf(const Transform* other) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A child by name, or a path "a/b/c" below this transform; inactive children included.
    Transform* Find(std::string_view path) const;

    // The matrix of this transform's own three fields (kept while none of them changes).
    const Matrix4x4& localMatrix() const;
    // Moves whenever the world matrix would come out different: the newest stamp of the chain.
    uint64_t WorldStamp() const;
    // While one is open, nothing changes the transforms' fields (a pass reading many chains that
    // share parents), so each transform compares its fields once instead of at every read.
    class HoldStill {
    public:
        HoldStill() : outer_(still_) { still_ = NextStamp(); }
        ~HoldStill() { still_ = outer_; }
        HoldStill(const HoldStill&) = delete;
        HoldStill& operator=(const HoldStill&) = delete;

    private:
        uint64_t outer_;
    };
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vector3 position() const;
    void SetPosition(Vector3 world);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 world);
    Vector3 lossyScale() const;
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

    // Children in order, destroyed ones included until the frame ends.
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }

private:
    friend class GameObject;
    friend class Runtime;
    friend class Scene;
    explicit Transform(GameObject* owner) : owner_(owner) {}
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    // localMatrix() and the fields it was made from; most transforms stand still most frames.
    mutable Matrix4x4 local_;
    mutable Vector3 localMadeFrom_[3];
    mutable bool localMade_ = false;
    // Stamps are unique across the process: each local matrix made and each change of parent takes
    // a new one, so the newest stamp of a chain moves whenever anything the world matrix reads does.
    mutable uint64_t localStamp_ = 0;
    mutable Matrix4x4 world_;
    mutable uint64_t worldAt_ = 0;  // the newest stamp of the chain `world_` was made at; 0 none
    static uint64_t NextStamp() {
        static uint64_t stamp = 0;
        return ++stamp;
    }
    void ParentChanged() { localStamp_ = NextStamp(); }
    static inline uint64_t still_ = 0;  // the open HoldStill's id; 0 none
    mutable uint64_t checkedIn_ = 0;    // the HoldStill in which the fields were last compared
};

class Component : public Object {
public:
    Component() = default;
    // A copy (for Instantiate) takes the settings, never the engine's bookkeeping.
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool HasAwoken() const { return awoken_; }
    bool HasStarted() const { return started_; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Waiting routines hosted by this component. The body runs at once up to its first wait.
    CoroutineRef StartCoroutine(Routine routine);
    void StopCoroutine(const CoroutineRef& c);
    void StopAllCoroutines();

    // Instantiate copies the components that return a copy here.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

    // Hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // A per-class tag a subsystem's walks look up once per component and keep here (0: not yet).
    uint32_t& walkTag() const { return walkTag_; }
    // The number of this component's own class, given when it is attached (0: not attached yet).
    uint32_t classId() const { return classId_; }
    // Which of Update, LateUpdate and FixedUpdate its class has of its own (FrameHook bits); the
    // runtime calls only those. A class never added by AddComponent counts as having all three.
    uint8_t frameHooks() const { return frameHooks_; }

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* gameObject_ = nullptr;
    mutable uint32_t walkTag_ = 0;
    uint32_t classId_ = 0;
    int32_t tickSlot_ = -1;  // in the runtime's list of components with frame hooks
    uint8_t frameHooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool registered_ = false;  // in the runtime's per-frame list
    bool tornDown_ = false;
    int32_t slot_ = -1;
};

// Copying components: derive from Cloneable<MyComponent> instead of Component.
template <typename Derived, typename Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// The number of a component class, the same for every component of that class (1, 2, ...).
uint32_t ComponentClassId(const std::type_info& type);

enum FrameHook : uint8_t { kHookUpdate = 1, kHookLateUpdate = 2, kHookFixedUpdate = 4, kAllFrameHooks = 7 };

// The frame hooks class T declares itself or inherits from a class between it and Component. Found
// from the member's type: `&T::Update` is a `void (Component::*)()` only when no class below
// Component declares an Update; anything else (an own one, an ambiguous one) counts as own.
template <typename T>
constexpr uint8_t OwnFrameHooks() {
    using Hook = void (Component::*)();
    uint8_t bits = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Hook>; }) bits |= kHookUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Hook>; }) bits |= kHookLateUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Hook>; }) bits |= kHookFixedUpdate;
    return bits;
}
// Records the frame hooks of a class number (AddComponent does, before attaching).
void NoteFrameHooks(uint32_t classId, uint8_t hooks);

// A component seen as T, as dynamic_cast would give it, without a type search per call: the
// answer of dynamic_cast is kept per component class (no, or the offset of the T inside it), so a
// look-up after the first one of a class is an index and an add. Main thread only.
template <typename T>
T* ComponentAs(Component* c) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return c;
    } else {
        constexpr int32_t kUnknown = INT32_MIN, kNone = INT32_MIN + 1;
        uint32_t id = c->classId();
        if (id == 0) return dynamic_cast<T*>(c);
        static std::vector<int32_t> offsets;  // by class number; facts of the classes, never stale
        if (id >= offsets.size()) offsets.resize(id + 1, kUnknown);
        int32_t off = offsets[id];
        if (off == kUnknown) {
            T* t = dynamic_cast<T*>(c);
            off = t ? static_cast<int32_t>(reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c)) : kNone;
            offsets[id] = off;
        }
        return off == kNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + off);
    }
}

class GameObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool isStatic = false;

    // Made under `parent`, or as a root of the active scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Copies the tree of `original` (names, flags, transforms and cloneable components).
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    // An active object by name, or by a path "root/child" from a root.
    static GameObject* Find(std::string_view nameOrPath);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    Scene* scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);
    bool CompareTag(std::string_view t) const { return tag == t; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        NoteFrameHooks(ComponentClassId(typeid(T)), OwnFrameHooks<T>());
        AttachComponent(std::move(c));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (c->IsAlive())
                if (auto* t = ComponentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    T* GetOrAddComponent() {
        if (T* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (c->IsAlive())
                if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!IsAlive() || (!includeInactive && !activeInHierarchy_)) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : transform_.children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->transform_.parent_ ? g->transform_.parent_->owner_ : nullptr)
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Survives single-mode scene loads.
    void DontDestroyOnLoad();

private:
    friend class Transform;
    friend class Runtime;
    friend class Scene;
    friend class Object;
    explicit GameObject(std::string n);
    void AttachComponent(std::unique_ptr<Component> c);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!IsAlive() || (!includeInactive && !activeInHierarchy_)) return;
        for (auto& c : components_)
            if (c->IsAlive())
                if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
        for (auto& ch : transform_.children_) ch->CollectInChildren<T>(out, includeInactive);
    }

    Transform transform_{this};
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;  // set on roots; children ask their root
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool freeing_ = false;
};

template <typename T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}

}  // namespace engine
