#pragma once
// The game's static utilities: time stamps and dates, duration and count texts, colours,
// weighted picks over index lists, and curve points. Features that need the clock, screens or
// sound add their operations here beside these.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/coroutine.h"
#include "engine/core/datetime.h"
#include "engine/core/hook.h"
#include "engine/core/math.h"
#include "framework/tools/ordered_map.h"
#include "game/core/loader_base.h"
#include "game/extensions/game_random.h"

namespace engine {
class AnimatorController;
class Texture2D;
class RectTransform;
}  // namespace engine

namespace Tolmek_HotFix {

class ArgumentOutOfRangeException : public std::out_of_range {
public:
    ArgumentOutOfRangeException(std::string paramName, const std::string& message)
        : std::out_of_range(message + " (Parameter '" + paramName + "')"), paramName(std::move(paramName)) {}
    std::string paramName;
};

enum class eColorType { White = 0, Red = 1, Brown = 2, Green = 3 };

class Utils {
public:
    // ---- time stamps (milliseconds since 1970-01-01 00:00 UTC) ----
    // Server time stamps shown as wall-clock time in UTC+8, whatever the device's zone.
    static engine::DateTime ConvertTimeStamp(double milliseconds);
    // The way back also reads the wall time as UTC+8, so a round trip keeps the instant on any device.
    static double ConverDateTimeToTimeStamp(const engine::DateTime& wallTime);
    // "yyyy-MM-dd-HH:mm:ss"; throws engine::FormatError on anything else.
    static engine::DateTime ConvertExcelTime(const std::string& text);
    static const engine::TimeSpan kServerZoneOffset;  // +8 h

    // ---- duration texts (whole seconds) ----
    static std::string FormatSToHMS(int seconds);
    static std::tuple<int, int, int> FormatSToHMS2(int seconds);
    static std::string FormatSToHMS3(int seconds);

    // ---- counts and texts ----
    static std::string ConvertToThousand(float value, int decimalPlaces = 2, bool toFLoor = false);
    static std::string ConvertToLetter(int number);
    static engine::Color GetTextColor(eColorType type);
    static std::string GetTextColorStr(eColorType type);
    static float ReMap(float src, float minSrc, float maxSrc, float remapMin, float remapMax);
    static const engine::Color TextColor_White, TextColor_Red, TextColor_Brown, TextColor_Green;

    // ---- weighted picks ----
    // An integer array: 0 when nothing is picked.
    static int MeetWeightIndex(std::span<const int> weights);
    // An integer list: -1 when nothing is picked.
    static int MeetWeightIndex(const std::vector<int>& weights);
    // A float array: -1 when nothing is picked.
    static int MeetWeightIndex(std::span<const float> weights);

    // A map from key to weight: r in [1, total], the first key whose running sum reaches it; the first key
    // when none does (all weights 0). A null map gives the default; an empty one throws std::out_of_range.
    template <typename T>
    static T GetRandomValueByWeight(const NorraModules::OrderedMap<T, int32_t>* weights) {
        if (!weights) return T{};
        std::vector<T> keys;
        std::vector<int32_t> values;
        int64_t sum = 0;
        for (const auto& kv : *weights) {
            keys.push_back(kv.first);
            values.push_back(kv.second);
            sum += kv.second;
        }
        if (keys.empty()) throw std::out_of_range("GetRandomValueByWeight: the map is empty");
        int32_t r = GameRandom::Range(1, static_cast<int32_t>(sum + 1));
        int64_t running = 0;
        for (size_t i = 0; i < keys.size(); ++i) {
            running += values[i];
            if (running >= r) return keys[i];
        }
        return keys.front();
    }

    // ---- curves ----
    static engine::Vector3 CalculateCubicBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2);
    static std::vector<engine::Vector3> GetBeizerList(engine::Vector3 start, engine::Vector3 control, engine::Vector3 end,
                                                      int segmentNum);
    static engine::Vector3 Parabola(engine::Vector3 start, engine::Vector3 end, float height, float t);
    static engine::Vector3 CalculateParabola(engine::Vector3 start, engine::Vector3 end, float t);

    // ---- the real clock ----
    // The current real time stamp in milliseconds: server time from the game's real clock, never the
    // device clock. The clock installs itself as the source when it starts.
    static double GetCurTimestamp();
    static void SetRealTimeSource(std::function<double()> source);
    static bool HasRealTimeSource();
    // Whole seconds of the real clock since 1970.
    static int64_t GetTimeStamp();
    // Whole seconds since 1970 of a date: a UTC date as it is, a wall time (local or unspecified) read
    // as UTC+8 like every date the game makes from server time.
    static int64_t GetTimeStamp(const engine::DateTime& date);

    // ---- flights (start and end on the UI layer) ----
    static void FlyMoney(engine::Vector3 from, engine::Vector3 to, int count = 10);
    static void SceneFlyMoney(engine::Vector3 sceneFrom, engine::Vector3 to, int count = 10);
    static void FlyDiamond(engine::Vector3 from, engine::Vector3 to, int count = 10);
    static void FlyPurpleHeart(engine::Vector3 from, engine::Vector3 to, int count = 10);
    static void FlyActivityCoin(engine::Vector3 from, engine::Vector3 to, int count = 10);
    static void FlyStamp(engine::Vector3 from, engine::Vector3 to, int count = 10);
    static void FlyExp(engine::Vector3 from, engine::Vector3 to, int count = 10);
    static void FlyDecExp(engine::Vector3 from, engine::Vector3 to, int count = 10);
    static void FlyStrength(engine::Vector3 from, engine::Vector3 to, int count = 10);

    // ---- screens and platform ----
    // The main camera's screen point in canvas units of the screen manager's canvas (z = 0); in
    // screen units while there is no screen manager.
    static engine::Vector3 WorldToScreenPoint(engine::Vector3 world);
    // The screen manager's canvas rectangle, bound by the screen manager; null while it has none.
    static engine::Hook<engine::RectTransform*()> canvasRect;
    static engine::Vector3 ScreenToWorldPoint(engine::Vector3 screen);
    static bool IsPointerOverUIObject(engine::Vector2 screenPosition);
    // True when the player has granted the permission; otherwise the request is shown and the
    // answer is false at once (ask again after the player has answered).
    static bool HasAndroidPermision(const std::string& permission);
    static float GetClipLength(const engine::AnimatorController* controller, const std::string& clipName);
    static std::string platform();
    static void Copy(const std::string& text);
    // Writes the PNG of the texture, replacing any file; false when it cannot be written.
    static bool SaveTexture2D(const std::string& path, const engine::Texture2D& texture);
    static std::shared_ptr<void> EditorLoad(const std::string& key);
    // The player id under the device key "_unicode"; a null or empty value leaves the stored one.
    static std::optional<std::string> Unicode();
    static void SetUnicode(const std::optional<std::string>& value);
    static constexpr const char* unicode = "_unicode";
    // (screen width / 2, screen height / 2), taken at first use.
    static engine::Vector2 ScreenCenter();

    // ---- loading and waiting ----
    // Shared by features that load outside their own loader; never cleared as a whole.
    static LoaderBase& Loader();
    // Completes when that many milliseconds of real time have passed (at once when not playing).
    static std::shared_ptr<engine::AsyncOperation> Delay(int milliseconds);
    // One shared wait object per length (game time).
    static engine::WaitForSeconds& GetWaitForSeconds(float seconds);
};

// A weighted pick over the caller's map of id to weight (held by reference, not copied), with the
// draw rule of IEnumerableExtensions::mWeightRandom.
class WeightRandom {
public:
    WeightRandom(NorraModules::OrderedMap<std::string, int32_t>& weightDict, std::string defaultValue)
        : weightDict(weightDict), defaultValue(std::move(defaultValue)) {}
    std::string GetRanId() const;
    // `count` distinct ids, each removed from the caller's map; the default once it is exhausted.
    std::vector<std::string> GetRanIds(int count);

private:
    NorraModules::OrderedMap<std::string, int32_t>& weightDict;
    std::string defaultValue;
};

// The small icon of an item row (Configs::GameItemItem) on an image: from its atlas when it names one.
class Extension {
public:
    template <typename Row>
    static void SetSpriteIcon(LoaderBase& loader, engine::Image* image, const Row& row) {
        if (row.atlas.empty())
            loader.SetSpriteIcon(image, row.iconSmall, nullptr, true);
        else
            loader.GetSpriteAtlas(image, row.atlas, row.iconSmall);
    }
};

// Bezier point lists of any order.
class BesselTool {
public:
    static std::vector<engine::Vector3> GetBeizerList_2(engine::Vector3 start, engine::Vector3 control,
                                                        engine::Vector3 end, int segmentNum);
    static std::vector<engine::Vector3> GetBeizerList_3(engine::Vector3 start, engine::Vector3 c1, engine::Vector3 c2,
                                                        engine::Vector3 end, int segmentNum);
    static std::vector<engine::Vector3> GetBeizerList_n(const std::vector<engine::Vector3>& points, int vertexCount);
    static engine::Vector3 Bezier_2(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t);

private:
    friend class BesselToolTest;
    static engine::Vector3 Bezier_3(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3,
                                    float t);
    static engine::Vector3 Bezier_n(std::vector<engine::Vector3> points, float t);
};

}  // namespace Tolmek_HotFix
