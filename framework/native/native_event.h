#pragma once
// The device-event hub: application focus, movement speed and tilt angle from the gyroscope, and key
// names. Events come from a replaceable source (INativeEvent), by default StandardNativeEvent, which
// reads the engine's gyroscope and focus. The gyroscope runs only while a speed or angle listener
// exists. Focus and key listeners may be added and removed from any thread: their lists are
// replaced as a whole by compare-and-swap, never locked.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/coroutine.h"
#include "framework/core/single.h"
#include "framework/tools/callback.h"

namespace NorraModules {

class INativeEventSender {
public:
    virtual ~INativeEventSender() = default;
    virtual float UpdateInterval() const = 0;
    virtual int SpeedMultiplier() const = 0;
    virtual float FlatLayThreshold() const = 0;
    virtual void CallSpeedEvent(float speed) = 0;
    virtual void CallAngleEvent(int angle) = 0;
    virtual void CallFocusEvent(bool focus) = 0;
    virtual void CallKeyEvent(const std::string& key) = 0;
};

class INativeEvent {
public:
    virtual ~INativeEvent() = default;
    virtual std::string Name() = 0;
    virtual void SetHandler(INativeEventSender* sender) = 0;
    virtual bool HasGyro() = 0;
    virtual void StartGyro() = 0;
    virtual void StopGyro() = 0;
    // Becomes the source only when none is set yet.
    virtual void Register();
};

class NativeEvent : public MonoSingle<NativeEvent>, public INativeEventSender {
public:
    float updateInterval = 0.125f;
    int speedMultiplier = 30;
    float flatLayThreshold = 0.005f;
    bool useGyro = false;

    // The event source; not owned (the standard source is a component of its own).
    static INativeEvent* nativeEvent;

    void AddSpeedListener(Callback<void(float)> l);
    void RemoveSpeedListener(const Callback<void(float)>& l);
    void AddAngleListener(Callback<void(int)> l);
    void RemoveAngleListener(const Callback<void(int)>& l);
    void AddFocusListener(Callback<void(bool)> l);
    void RemoveFocusListener(const Callback<void(bool)>& l);
    void AddKeyListener(Callback<void(const std::string&)> l);
    void RemoveKeyListener(const Callback<void(const std::string&)>& l);

    std::string Name();

    float UpdateInterval() const override { return updateInterval; }
    int SpeedMultiplier() const override { return speedMultiplier; }
    float FlatLayThreshold() const override { return flatLayThreshold; }
    void CallSpeedEvent(float speed) override;
    void CallAngleEvent(int angle) override;
    void CallFocusEvent(bool focus) override;
    void CallKeyEvent(const std::string& key) override;

    // The angle for a gravity vector: -1 lying flat, else 0 upright, 90 and 270 on its sides.
    static int AngleOf(float gx, float gy, float gz, float flatLayThreshold);

    static void ResetForTests();

protected:
    void OnCreate() override;

private:
    template <typename T>
    using List = std::shared_ptr<const std::vector<Callback<T>>>;
    template <typename T>
    static void Swap(std::atomic<List<T>>& list, const Callback<T>& l, bool add);
    void UpdateGyro();

    std::vector<Callback<void(float)>> speedListeners_;
    std::vector<Callback<void(int)>> angleListeners_;
    std::atomic<List<void(bool)>> focusListeners_{std::make_shared<const std::vector<Callback<void(bool)>>>()};
    std::atomic<List<void(const std::string&)>> keyListeners_{
        std::make_shared<const std::vector<Callback<void(const std::string&)>>>()};
};

class StandardNativeEvent : public MonoSingle<StandardNativeEvent>, public INativeEvent {
public:
    std::string Name() override { return "Standard"; }
    void SetHandler(INativeEventSender* sender) override;
    bool HasGyro() override;
    void StartGyro() override;
    void StopGyro() override;
    void OnKeyDown(const std::string& key);

    void OnApplicationFocus(bool focus) override;
    // The back key of a phone is Escape on a desktop.
    void Update() override;

protected:
    void OnTeardown() override;

private:
    engine::Routine GyroLoop();
    INativeEventSender* sender_ = nullptr;
    float waitRealtime_ = 0.125f;
    engine::CoroutineRef routine_;
};

}  // namespace NorraModules
