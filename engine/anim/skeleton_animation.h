#pragma once
// The skeletal-animation stand-in: a figure made from skeleton data, with its bones as child
// objects (attachment points that others follow or move), skins, and an animation state that
// plays named animations on tracks, looped or once, and reports start, completion (each cycle),
// end and the data's timed events. Nothing is drawn from keys: an animation is its name and its
// duration, which is all the game's logic reads.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

// A list of handlers, added with += and run in order; a handler's exception is logged.
template <typename... Args>
class EventList {
public:
    EventList& operator+=(std::function<void(Args...)> fn) {
        if (fn) fns_.push_back(std::move(fn));
        return *this;
    }
    void Clear() { fns_.clear(); }
    bool empty() const { return fns_.empty(); }
    void Invoke(Args... args) const {
        auto copy = fns_;  // a handler may add or clear handlers
        for (auto& f : copy) {
            try {
                f(args...);
            } catch (...) {
                Debug::LogCurrentException("skeleton animation handler");
            }
        }
    }

private:
    std::vector<std::function<void(Args...)>> fns_;
};

class TrackEntry {
public:
    int trackIndex = 0;
    const AnimationData* animation = nullptr;
    bool loop = false;
    float trackTime = 0;  // seconds played
    float timeScale = 1;
    float delay = 0;      // seconds to wait before a queued entry starts
    float mixDuration = 0;

    EventList<TrackEntry&> Start, End, Complete;
    EventList<TrackEntry&, const EventData&> Event;

    const std::string& animationName() const;
    float AnimationEnd() const { return animation ? animation->duration : 0; }
    // Time within the current cycle.
    float AnimationTime() const;
    bool IsComplete() const { return trackTime >= AnimationEnd(); }

private:
    friend class AnimationState;
    std::shared_ptr<TrackEntry> next_;
    bool started_ = false;
    bool ended_ = false;
};

class AnimationState {
public:
    float TimeScale = 1;
    float defaultMix = 0;  // kept for callers that set it; animations switch at once here
    EventList<TrackEntry&> Start, End, Complete;
    EventList<TrackEntry&, const EventData&> Event;

    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* Data() const { return data_.get(); }

    // Null and an error line ("Animation not found: <name>") when the skeleton has no such
    // animation; the track is then left as it was.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animationName, bool loop);
    // Queued after the track's current entry: `delay` > 0 is seconds from that entry's start;
    // <= 0 is from its end (plus the delay, minus the mix).
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view animationName, bool loop, float delay);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    int TrackCount() const { return static_cast<int>(tracks_.size()); }

    void Update(float delta);

private:
    const AnimationData* Find(std::string_view name) const;
    void Begin(int track, std::shared_ptr<TrackEntry> e);
    void EndEntry(TrackEntry& e);
    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
};

class Skeleton {
public:
    struct Bone {
        const BoneData* data = nullptr;
        Transform* node = nullptr;  // the bone's child object
        const std::string& name() const { return data->name; }
    };
    float ScaleX = 1, ScaleY = 1;  // -1 mirrors the figure
    Color color = Color::white();

    const SkeletonData* Data() const { return data_.get(); }
    const std::string& Skin() const { return skin_; }
    // False and an error line ("Skin not found: <name>") when the data has no such skin.
    bool SetSkin(std::string_view skinName);
    void SetToSetupPose() { SetBonesToSetupPose(); }
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose() { SetBonesToSetupPose(); }
    Bone* FindBone(std::string_view boneName);
    const std::vector<Bone>& Bones() const { return bones_; }

private:
    friend class SkeletonAnimation;
    std::shared_ptr<const SkeletonData> data_;
    std::string skin_;
    std::vector<Bone> bones_;
};

// A skeletal figure in the scene.
class SkeletonAnimation : public Cloneable<SkeletonAnimation> {
public:
    SkeletonAnimation() = default;
    SkeletonAnimation(const SkeletonAnimation& o);  // settings only; a copy builds its own state

    std::shared_ptr<const SkeletonData> skeletonDataAsset;
    std::string initialSkinName = "default";
    std::string startingAnimation;
    bool startingLoop = false;
    float timeScale = 1;
    bool unscaledTime = false;
    bool freeze = false;
    // Drawn in this body colour instead of its data's: one body worn in other clothes.
    std::optional<Color> bodyColor;

    Skeleton skeleton;
    AnimationState state;

    // Builds the skeleton (bone objects, skin) and the state from the data; `overwrite` starts
    // over when it was built already.
    void Initialize(bool overwrite = false);
    bool valid() const { return skeleton.Data() != nullptr; }
    // The animation playing on a track, or "".
    std::string CurrentAnimationName(int track = 0) const;

    // A new object named after the data, carrying a figure made from it.
    static SkeletonAnimation* NewSkeletonAnimationGameObject(std::shared_ptr<const SkeletonData> data,
                                                             Transform* parent = nullptr);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

// Splits a figure's drawing around its attachments so that objects can be drawn between its parts;
// only its enabled flag is read (a figure draws whole either way here).
class SkeletonRenderSeparator : public Cloneable<SkeletonRenderSeparator> {};

// A skeletal figure drawn in the UI.
class SkeletonGraphic : public Cloneable<SkeletonGraphic, SkeletonAnimation> {
public:
    std::string material = "SkeletonGraphicDefault";
    static SkeletonGraphic* NewSkeletonGraphicGameObject(std::shared_ptr<const SkeletonData> data, Transform* parent,
                                                         std::string material = "SkeletonGraphicDefault");
};

}  // namespace engine
