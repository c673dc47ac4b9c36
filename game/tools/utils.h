#pragma once
// The game's static utilities: time stamps and dates, duration and count texts, colours,
// weighted picks over index lists, and curve points. Features that need the clock, screens or
// sound add their operations here beside these.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/datetime.h"
#include "engine/core/math.h"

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

    // ---- curves ----
    static engine::Vector3 CalculateCubicBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2);
    static std::vector<engine::Vector3> GetBeizerList(engine::Vector3 start, engine::Vector3 control, engine::Vector3 end,
                                                      int segmentNum);
    static engine::Vector3 Parabola(engine::Vector3 start, engine::Vector3 end, float height, float t);
    static engine::Vector3 CalculateParabola(engine::Vector3 start, engine::Vector3 end, float t);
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
