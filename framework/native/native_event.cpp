#include "framework/native/native_event.h"

#include <algorithm>
#include <cmath>

#include "engine/core/resets.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/ui/input.h"

namespace NorraModules {

INativeEvent* NativeEvent::nativeEvent = nullptr;

void INativeEvent::Register() {
    if (!NativeEvent::nativeEvent) NativeEvent::nativeEvent = this;
}

void NativeEvent::OnCreate() {
    MonoSingle<NativeEvent>::OnCreate();
    if (!nativeEvent) nativeEvent = StandardNativeEvent::Inst();
    if (nativeEvent) nativeEvent->SetHandler(this);
}

template <typename T>
void NativeEvent::Swap(std::atomic<List<T>>& list, const Callback<T>& l, bool add) {
    List<T> seen = list.load();
    for (;;) {
        auto next = std::make_shared<std::vector<Callback<T>>>(*seen);
        if (add) {
            next->push_back(l);
        } else {
            auto it = std::find(next->begin(), next->end(), l);
            if (it == next->end()) return;
            next->erase(it);
        }
        List<T> replacement = std::move(next);
        if (list.compare_exchange_weak(seen, replacement)) return;
    }
}

void NativeEvent::AddSpeedListener(Callback<void(float)> l) {
    speedListeners_.push_back(std::move(l));
    UpdateGyro();
}
void NativeEvent::RemoveSpeedListener(const Callback<void(float)>& l) {
    auto it = std::find(speedListeners_.begin(), speedListeners_.end(), l);
    if (it != speedListeners_.end()) speedListeners_.erase(it);
    UpdateGyro();
}
void NativeEvent::AddAngleListener(Callback<void(int)> l) {
    angleListeners_.push_back(std::move(l));
    UpdateGyro();
}
void NativeEvent::RemoveAngleListener(const Callback<void(int)>& l) {
    auto it = std::find(angleListeners_.begin(), angleListeners_.end(), l);
    if (it != angleListeners_.end()) angleListeners_.erase(it);
    UpdateGyro();
}
void NativeEvent::AddFocusListener(Callback<void(bool)> l) { Swap(focusListeners_, l, true); }
void NativeEvent::RemoveFocusListener(const Callback<void(bool)>& l) { Swap(focusListeners_, l, false); }
void NativeEvent::AddKeyListener(Callback<void(const std::string&)> l) { Swap(keyListeners_, l, true); }
void NativeEvent::RemoveKeyListener(const Callback<void(const std::string&)>& l) { Swap(keyListeners_, l, false); }

std::string NativeEvent::Name() { return nativeEvent ? nativeEvent->Name() : std::string(); }

void NativeEvent::UpdateGyro() {
    if (!nativeEvent || !nativeEvent->HasGyro()) return;
    bool wanted = !speedListeners_.empty() || !angleListeners_.empty();
    if (wanted && !useGyro) {
        nativeEvent->StartGyro();
        useGyro = true;
    } else if (!wanted && useGyro) {
        nativeEvent->StopGyro();
        useGyro = false;
    }
}

// Listeners run on a copy, so one may remove itself while it is called.
void NativeEvent::CallSpeedEvent(float speed) {
    auto list = speedListeners_;
    for (auto& l : list) l(speed);
}
void NativeEvent::CallAngleEvent(int angle) {
    auto list = angleListeners_;
    for (auto& l : list) l(angle);
}
void NativeEvent::CallFocusEvent(bool focus) {
    auto list = focusListeners_.load();
    for (auto& l : *list) l(focus);
}
void NativeEvent::CallKeyEvent(const std::string& key) {
    auto list = keyListeners_.load();
    for (auto& l : *list) l(key);
}

int NativeEvent::AngleOf(float gx, float gy, float gz, float threshold) {
    if (std::fabs(gz) > 1 - threshold) return -1;
    double a = std::nearbyint(std::atan2(static_cast<double>(gx), static_cast<double>(gy)) * 180.0 / M_PI);
    int angle = static_cast<int>(180 - a);
    // atan2 answers -180 for a gravity of (-0, -1): the same upright position as 0.
    return angle >= 360 ? angle - 360 : angle;
}

void NativeEvent::ResetForTests() { nativeEvent = nullptr; }

void StandardNativeEvent::SetHandler(INativeEventSender* sender) {
    sender_ = sender;
    waitRealtime_ = sender ? sender->UpdateInterval() : 0.125f;
}

bool StandardNativeEvent::HasGyro() { return engine::Gyroscope::supported; }

void StandardNativeEvent::StartGyro() {
    engine::Gyroscope::enabled = true;
    engine::Gyroscope::updateInterval = waitRealtime_;
    if (routine_) StopCoroutine(routine_);
    routine_ = StartCoroutine(GyroLoop());
}

void StandardNativeEvent::StopGyro() {
    engine::Gyroscope::enabled = false;
    if (routine_) StopCoroutine(routine_);
    routine_.reset();
}

engine::Routine StandardNativeEvent::GyroLoop() {
    engine::WaitForSecondsRealtime wait(waitRealtime_);
    for (;;) {
        co_await wait;
        if (!sender_) continue;
        engine::Vector3 acc = engine::Gyroscope::userAcceleration;
        float length = std::sqrt(acc.x * acc.x + acc.y * acc.y + acc.z * acc.z);
        sender_->CallSpeedEvent(length * static_cast<float>(sender_->SpeedMultiplier()));
        engine::Vector3 g = engine::Gyroscope::gravity;
        sender_->CallAngleEvent(NativeEvent::AngleOf(g.x, g.y, g.z, sender_->FlatLayThreshold()));
    }
}

void StandardNativeEvent::OnKeyDown(const std::string& key) {
    if (sender_) sender_->CallKeyEvent(key);
}

void StandardNativeEvent::OnApplicationFocus(bool focus) {
    if (sender_) sender_->CallFocusEvent(focus);
}

void StandardNativeEvent::OnTeardown() {
    // The source goes with the object that hosts it; a later hub picks a live one.
    if (NativeEvent::nativeEvent == this) NativeEvent::nativeEvent = nullptr;
    MonoSingle<StandardNativeEvent>::OnTeardown();
}

void StandardNativeEvent::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnKeyDown("Escape");
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Framework, &NativeEvent::ResetForTests);
}  // namespace

}  // namespace NorraModules
