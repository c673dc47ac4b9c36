/*
 * Plays skeleton animations on numbered tracks and builds the bones as child objects. Each frame
 * SkeletonAnimation passes its scaled time to AnimationState, which advances the track entries,
 * raises their events and completions, and starts queued entries through Begin. Handlers may
 * change tracks while they run, so the update holds entries by shared pointer and checks again
 * after callbacks that the entry is still current. Initialize ties the parts together: it clears
 * the tracks, rebuilds the bone list, picks a skin and only then starts the first animation.
 */
#include "engine/anim/skeleton_animation.h"

#include <cmath>

#include "engine/core/runtime.h"

namespace engine {

namespace {
// Limits how many past cycles one update replays. With a 0.01 s loop and a step of 5 s, about 500
// cycles pass but only the last hundred or so raise events.
constexpr int kMaxCyclesPerUpdate = 100;
// Has static lifetime because animationName returns a reference to it when an entry has no
// animation.
const std::string kEmpty;

// Searches depth first, a child's whole subtree before its next sibling, and skips objects that
// are no longer alive. The root itself is not tested.
Transform* FindDescendant(Transform* root, std::string_view name) {
    for (auto& ch : root->Children()) {
        if (!ch->IsAlive()) continue;
        if (ch->name == name) return ch->transform();
        if (Transform* t = FindDescendant(ch->transform(), name)) return t;
    }
    return nullptr;
}
}  // namespace

// ---- track entries ----

const std::string& TrackEntry::animationName() const { return animation ? animation->name : kEmpty; }

float TrackEntry::AnimationTime() const {
    float d = AnimationEnd();
    // Guards fmod against a zero length. For a length of 2 and a track time of 5, a looping entry
    // gives 1 and a non-looping one gives 2.
    if (d <= 0) return 0;
    if (loop) return std::fmod(trackTime, d);
    return std::min(trackTime, d);
}

// ---- state ----

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    // Tracks go first because their entries point into the old data; the End handlers thus run
    // while that data is still held.
    ClearTracks();
    data_ = std::move(data);
    defaultMix = data_ ? data_->defaultMix : 0;
}

const AnimationData* AnimationState::Find(std::string_view name) const {
    return data_ ? data_->FindAnimation(name) : nullptr;
}

void AnimationState::EndEntry(TrackEntry& e) {
    if (e.ended_) return;
    // Set before the handlers run, so a handler that ends the same entry again does not raise End
    // twice.
    e.ended_ = true;
    e.End.Invoke(e);
    End.Invoke(e);
}

void AnimationState::Begin(int track, std::shared_ptr<TrackEntry> e) {
    if (track >= static_cast<int>(tracks_.size())) tracks_.resize(static_cast<size_t>(track) + 1);
    std::shared_ptr<TrackEntry> old = tracks_[static_cast<size_t>(track)];
    // The new entry is in place before the old one ends, so an End handler already sees it as
    // current and may replace it in turn.
    tracks_[static_cast<size_t>(track)] = e;
    // The old entry can be the same one: a delayed entry already occupies its track when Update
    // begins it.
    if (old && old != e) EndEntry(*old);
    if (tracks_[static_cast<size_t>(track)] != e) return;  // an end handler replaced it
    e->started_ = true;
    e->Start.Invoke(*e);
    Start.Invoke(*e);
}

// Replaces whatever the track plays, along with its queue, which hangs off the replaced entry.
// Start has already been raised when the entry is returned, so a handler added to it afterwards is
// too late for that event.
std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    if (track < 0) return nullptr;
    const AnimationData* a = Find(name);
    if (!a) {
        Debug::LogError("Animation not found: " + std::string(name));
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    e->trackIndex = track;
    e->animation = a;
    e->loop = loop;
    e->mixDuration = defaultMix;
    Begin(track, e);
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    if (track < 0) return nullptr;
    const AnimationData* a = Find(name);
    if (!a) {
        Debug::LogError("Animation not found: " + std::string(name));
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    e->trackIndex = track;
    e->animation = a;
    e->loop = loop;
    e->mixDuration = defaultMix;
    std::shared_ptr<TrackEntry> last = GetCurrent(track);
    // On an empty track there is no entry to wait behind. A positive delay parks the new one in
    // the slot unstarted, and Update counts the delay down.
    if (!last) {
        e->delay = delay > 0 ? delay : 0;
        if (e->delay <= 0) {
            Begin(track, e);
        } else {
            if (track >= static_cast<int>(tracks_.size())) tracks_.resize(static_cast<size_t>(track) + 1);
            tracks_[static_cast<size_t>(track)] = e;  // starts when its delay has passed
        }
        return e;
    }
    while (last->next_) last = last->next_;
    // The delay is measured in the track time of the entry before. A value of 0 or less counts
    // back from that entry's end: with an end of 2 and a mix of 0.2, a delay of 0 becomes 1.8 and
    // -0.5 becomes 1.3, never below 0.
    e->delay = delay > 0 ? delay : std::max(0.0f, last->AnimationEnd() + delay - e->mixDuration);
    last->next_ = e;
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[static_cast<size_t>(track)];
}

void AnimationState::ClearTrack(int track) {
    auto e = GetCurrent(track);
    if (!e) return;
    // The slot is emptied before End is raised, so a handler finds the track free. An entry still
    // waiting for its delay never started and gets no End.
    tracks_[static_cast<size_t>(track)] = nullptr;
    if (e->started_) EndEntry(*e);
    for (auto n = e->next_; n; n = n->next_) n->ended_ = true;  // queued ones never start
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
    tracks_.clear();
}

void AnimationState::Update(float delta) {
    for (size_t i = 0; i < tracks_.size(); ++i) {
        // The copy keeps the entry alive even if a handler removes it from the track.
        std::shared_ptr<TrackEntry> e = tracks_[i];
        if (!e) continue;
        float d = delta * TimeScale * e->timeScale;
        // Track time never runs backwards; a negative product of step and scales counts as no
        // time.
        if (d < 0) d = 0;
        if (!e->started_) {  // added with a delay on an empty track
            e->delay -= d;
            if (e->delay > 0) continue;
            // Time beyond the delay is played at once: a delay of 0.3 and a step of 0.5 leave 0.2
            // for the entry.
            d = -e->delay;
            e->delay = 0;
            Begin(static_cast<int>(i), e);
            if (tracks_[i] != e) continue;
        }
        const float before = e->trackTime;
        const float after = before + d;
        const float dur = e->AnimationEnd();
        // The size is tested first because a handler may clear all tracks and empty the vector.
        auto still = [&] { return i < tracks_.size() && tracks_[i] == e; };
        e->trackTime = after;
        // Events and completions, cycle by cycle.
        if (dur > 0) {
            // With a length of 1 and a step from 0.8 to 2.3, cycles 0 to 2 are visited. Cycles 0
            // and 1 complete, and an event at 0.5 fires once, in cycle 1.
            int firstCycle = static_cast<int>(std::floor(before / dur));
            int lastCycle = static_cast<int>(std::floor(after / dur));
            // A non-looping entry has only cycle 0; once its time is past the end, nothing more is
            // crossed.
            if (!e->loop) lastCycle = std::min(lastCycle, 0), firstCycle = std::min(firstCycle, 0);
            if (lastCycle - firstCycle > kMaxCyclesPerUpdate) firstCycle = lastCycle - kMaxCyclesPerUpdate;
            for (int c = firstCycle; c <= lastCycle && still(); ++c) {
                float cycleStart = static_cast<float>(c) * dur;
                float from = before - cycleStart, to = after - cycleStart;
                for (auto& ev : e->animation->events) {
                    if (!still()) break;
                    // The interval excludes its start and includes its end, so an event exactly on
                    // a step boundary is not raised again by the next step. The second condition
                    // admits events at time 0 on the first pass, which the strict comparison would
                    // miss.
                    bool crossed = (ev.time > from || (ev.time == 0 && from <= 0 && before == 0 && c == 0)) && ev.time <= to;
                    if (!crossed || ev.time > dur) continue;
                    e->Event.Invoke(*e, ev);
                    if (still()) Event.Invoke(*e, ev);
                }
                // True only in the step that crosses the end of this cycle, so a cycle completes
                // once.
                bool completes = from < dur && to >= dur;
                if (completes && still()) {
                    e->Complete.Invoke(*e);
                    if (still()) Complete.Invoke(*e);
                }
            }
        } else if (before == 0 && d > 0 && still()) {
            // An empty animation completes on its first update.
            e->Complete.Invoke(*e);
            if (still()) Complete.Invoke(*e);
        }
        // A queued entry takes over once its delay is reached.
        if (still() && e->next_ && e->trackTime >= e->next_->delay) {
            std::shared_ptr<TrackEntry> n = e->next_;
            // If the queued delay is 1.8 and the track has reached 2.0, the new entry continues
            // from 0.2. The time is set after Begin, and only if no handler has replaced the
            // entry.
            float overflow = e->trackTime - n->delay;
            n->delay = 0;
            Begin(static_cast<int>(i), n);
            if (i < tracks_.size() && tracks_[i] == n) n->trackTime = overflow;
        }
    }
}

// ---- skeleton ----

bool Skeleton::SetSkin(std::string_view skinName) {
    // An unknown skin is reported and the current one stays.
    if (!data_ || !data_->HasSkin(skinName)) {
        Debug::LogError("Skin not found: " + std::string(skinName));
        return false;
    }
    skin_ = std::string(skinName);
    return true;
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& b : bones_) {
        if (!b.node) continue;
        b.node->localPosition = {b.data->x, b.data->y, 0};
        b.node->localEulerAngles = {0, 0, b.data->rotation};
        b.node->localScale = {b.data->scaleX, b.data->scaleY, 1};
    }
}

// The pointer refers into bones_, so it must not be kept across an Initialize that rebuilds the
// list.
Skeleton::Bone* Skeleton::FindBone(std::string_view boneName) {
    for (auto& b : bones_)
        if (b.data->name == boneName) return &b;
    return nullptr;
}

// ---- components ----

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& o)
    : Cloneable(o),
      skeletonDataAsset(o.skeletonDataAsset),
      initialSkinName(o.initialSkinName),
      startingAnimation(o.startingAnimation),
      startingLoop(o.startingLoop),
      timeScale(o.timeScale),
      unscaledTime(o.unscaledTime),
      freeze(o.freeze),
      bodyColor(o.bodyColor) {
    // Only scale and colour are taken from the other skeleton. Its bone list points at the
    // original's own nodes, so bones, skin and tracks are left for Initialize to set up on the
    // copy.
    skeleton.ScaleX = o.skeleton.ScaleX;
    skeleton.ScaleY = o.skeleton.ScaleY;
    skeleton.color = o.skeleton.color;
}

void SkeletonAnimation::Initialize(bool overwrite) {
    if (valid() && !overwrite) return;
    // Clearing before the bone list is emptied lets End handlers still find the old bones.
    state.ClearTracks();
    skeleton.data_ = skeletonDataAsset;
    skeleton.bones_.clear();
    skeleton.skin_.clear();
    state.SetData(skeletonDataAsset);
    if (!skeletonDataAsset) return;
    const SkeletonData& d = *skeletonDataAsset;
    // Bones are child objects; a copy of a figure (or a rebuild) reuses those already there.
    std::vector<Transform*> nodes(d.bones.size(), nullptr);
    for (size_t i = 0; i < d.bones.size(); ++i) {
        const BoneData& b = d.bones[i];
        // A parent has to come before its children in the data, since its node is looked up by
        // index among those already filled in.
        Transform* parent = b.parent >= 0 ? nodes[static_cast<size_t>(b.parent)] : transform();
        Transform* node = FindDescendant(parent, b.name);
        // Only a newly created node gets the setup pose; one found by name keeps its present
        // position, rotation and scale.
        if (!node) {
            node = GameObject::Create(b.name, parent)->transform();
            node->gameObject()->layer = gameObject()->layer;
            node->localPosition = {b.x, b.y, 0};
            node->localEulerAngles = {0, 0, b.rotation};
            node->localScale = {b.scaleX, b.scaleY, 1};
        }
        nodes[i] = node;
        skeleton.bones_.push_back({&b, node});
    }
    if (!initialSkinName.empty() && d.HasSkin(initialSkinName))
        skeleton.skin_ = initialSkinName;
    else
        skeleton.skin_ = d.skins.empty() ? "default" : d.skins.front();
    // Comes last so that Start handlers find the bones and skin ready.
    if (!startingAnimation.empty()) state.SetAnimation(0, startingAnimation, startingLoop);
}

std::string SkeletonAnimation::CurrentAnimationName(int track) const {
    auto e = state.GetCurrent(track);
    return e ? e->animationName() : std::string();
}

void SkeletonAnimation::Awake() {
    if (skeletonDataAsset) Initialize(false);
}

void SkeletonAnimation::Update() {
    if (freeze || !valid()) return;
    float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Three scales multiply: this component's, the state's and the entry's own.
    state.Update(dt * timeScale);
}

void SkeletonAnimation::OnDestroy() {
    // Handlers belong to objects that may be going too; none runs after this.
    state.Start.Clear();
    state.End.Clear();
    state.Complete.Clear();
    state.Event.Clear();
    // ClearTracks raises End on started entries, so their own End handlers have to be removed
    // before it runs.
    for (int i = 0; i < state.TrackCount(); ++i)
        if (auto e = state.GetCurrent(i)) e->End.Clear();
    state.ClearTracks();
}

SkeletonAnimation* SkeletonAnimation::NewSkeletonAnimationGameObject(std::shared_ptr<const SkeletonData> data,
                                                                     Transform* parent) {
    GameObject* g = GameObject::Create(data ? data->name : "Skeleton", parent);
    auto* s = g->AddComponent<SkeletonAnimation>();
    // The asset is assigned after the component is added, so Initialize has to be called
    // explicitly here. The data's name was read before this move.
    s->skeletonDataAsset = std::move(data);
    s->Initialize(true);
    return s;
}

SkeletonGraphic* SkeletonGraphic::NewSkeletonGraphicGameObject(std::shared_ptr<const SkeletonData> data,
                                                               Transform* parent, std::string material) {
    GameObject* g = GameObject::Create(data ? data->name : "SkeletonGraphic", parent);
    auto* s = g->AddComponent<SkeletonGraphic>();
    s->material = std::move(material);
    s->skeletonDataAsset = std::move(data);
    // Same order as above: material and asset first, then the build that reads the asset.
    s->Initialize(true);
    return s;
}

}  // namespace engine
