#pragma once
// The tutorial lines as far as the start of the game uses them: whether each is finished, and
// TryGuide. The guide graphs (their steps, focus masks and dialogue) are not built yet;
// until then an unfinished beginner guide is recorded as finished when it is offered, so that a new
// player reaches the main screen, and the feature guides only report that they would start.
#include <functional>
#include <string>

#include "game/core/singleton.h"

namespace Tolmek_HotFix {

class GuideManager : public Singleton<GuideManager> {
public:
    static constexpr const char* kLastStep = "125";
    std::function<void()> callback;

    // The saved step compared with "125" as text is at least 0.
    bool GuideFinished() const;
    void TryGuide(std::function<void()> cb);

private:
    void StartGuide();
    void OnGuideEnd();
};

// The feature guide lines share one shape: a finished test and a start.
class FeatureGuide {
public:
    virtual ~FeatureGuide() = default;
    virtual bool GuideFinished() const = 0;
    virtual const char* LineName() const = 0;
    // Starts the line when it is not finished; with a finished line calls the callback when given.
    void TryGuide(std::function<void()> cb = {});
    // How often a start was asked for an unfinished line (the graphs are not in the game yet).
    int startsAsked = 0;
};

class MergeGuideManager : public Singleton<MergeGuideManager>, public FeatureGuide {
public:
    bool GuideFinished() const override;
    const char* LineName() const override { return "合成引导"; }
};
class EmployeeGuideManager : public Singleton<EmployeeGuideManager>, public FeatureGuide {
public:
    bool GuideFinished() const override;  // employeeGuideStep >= "407" as text
    const char* LineName() const override { return "员工引导"; }
};
class EvaluateGuideManager : public Singleton<EvaluateGuideManager>, public FeatureGuide {
public:
    bool GuideFinished() const override;
    const char* LineName() const override { return "评价引导"; }
};
class RecipeGuideManager : public Singleton<RecipeGuideManager>, public FeatureGuide {
public:
    bool GuideFinished() const override;
    const char* LineName() const override { return "菜谱引导"; }
};

}  // namespace Tolmek_HotFix
