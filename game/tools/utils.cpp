/*
 * Turns plain values into other plain values: server milliseconds into UTC+8 wall time and back,
 * seconds and counts into label text, weights into a random index, control points into curve
 * points. No call leaves state behind here, so apart from the random draws a result depends on its
 * arguments and the constants below. The two time conversions have to agree on one zone offset,
 * and both integer picks run through one shared walk. CalculateParabola works out a control point
 * and passes it to BesselTool, whose list builders sample its point functions at rising values of
 * t.
 */
#include "game/tools/utils.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/text_format.h"

namespace Tolmek_HotFix {

using engine::Color;
using engine::DateTime;
using engine::TimeSpan;
using engine::Vector3;

// ConvertTimeStamp has the same eight hours written into its origin date, so a change here must be
// made there too or a round trip shifts.
const TimeSpan Utils::kServerZoneOffset = TimeSpan(0, 8, 0, 0);
// GetTextColorStr holds these four colours again as hex text, for example 0.772549 * 255 = 197 =
// C5 for red; change both together.
const Color Utils::TextColor_White{0.9960784f, 0.9921569f, 0.9058824f, 1};
const Color Utils::TextColor_Red{0.772549f, 0.172549f, 0.172549f, 1};
const Color Utils::TextColor_Brown{0.2862745f, 0.2078431f, 0.2f, 1};
const Color Utils::TextColor_Green{0.372549f, 0.6470588f, 0.3019608f, 1};

DateTime Utils::ConvertTimeStamp(double milliseconds) {
    // Starting at 08:00 adds the zone offset in one step: a stamp of 0 gives 1970-01-01 08:00. The
    // stamp is rounded to a whole millisecond first.
    DateTime origin(1970, 1, 1, 8, 0, 0);
    return origin.AddMilliseconds(std::nearbyint(milliseconds));
}

double Utils::ConverDateTimeToTimeStamp(const DateTime& wallTime) {
    TimeSpan since = wallTime - DateTime(1970, 1, 1) - kServerZoneOffset;
    // Floor drops a part of a millisecond downwards, also for times before 1970, where a cast
    // would round up towards zero.
    return std::floor(since.TotalMilliseconds());
}

DateTime Utils::ConvertExcelTime(const std::string& text) {
    return DateTime::ParseExact(text, "yyyy-MM-dd-HH:mm:ss");
}

std::string Utils::FormatSToHMS(int t) {
    auto [h, m, s] = FormatSToHMS2(t);
    // Below an hour the hour field is left out: 75 gives 01:15, while 3725 gives 01:02:05.
    if (t < 3600) return engine::Format("{0:00}:{1:00}", {m, s});
    return engine::Format("{0:00}:{1:00}:{2:00}", {h, m, s});
}

std::tuple<int, int, int> Utils::FormatSToHMS2(int t) {
    if (t < 3600) return {0, t / 60, t < 60 ? t : t % 60};
    // 3725 leaves r = 125, which splits into 2 minutes and 5 seconds beside the 1 hour.
    int r = t % 3600;
    return {t / 3600, r / 60, r % 60};
}

std::string Utils::FormatSToHMS3(int t) {
    if (t >= 3600) {
        int h = t / 3600, r = t % 3600;
        // A rest below one minute is not shown beside hours, so 3630 reads the same as 3600; 3725
        // shows all three parts.
        if (r < 60) return engine::Format("{0}小时", {h});
        if (r % 60 == 0) return engine::Format("{0}小时{1}分", {h, r / 60});
        return engine::Format("{0}小时{1}分{2}秒", {h, r / 60, r % 60});
    }
    int m = t / 60, s = t < 60 ? t : t % 60;
    // Both patterns start at {1}, so the leading 0 only fills the unused hour place. 120 shows
    // minutes alone, and 45 shows 0 minutes and 45 seconds.
    if (s <= 0) return engine::Format("{1}分", {0, m});
    return engine::Format("{1}分{2}秒", {0, m, s});
}

std::string Utils::ConvertToThousand(float value, int decimalPlaces, bool toFLoor) {
    // The limit is tested before rounding, so 9999.6 comes out as 10000 without a K.
    if (value < 10000.0f) {
        double r = std::nearbyint(static_cast<double>(value));  // ties to even
        return std::to_string(static_cast<int64_t>(r));
    }
    // Cuts to the last decimal that will be shown, so that the rounding below cannot raise it.
    // With 2 places step is 10: 19999 becomes 19990 and shows 19.99, where rounding would reach
    // 20.
    if (toFLoor) {
        float step = static_cast<float>(std::pow(10.0, -decimalPlaces) * 1000.0);
        value = static_cast<float>(std::trunc(value / step)) * step;
    }
    double thousands = static_cast<double>(value / 1000.0f);
    // From ten million on the decimals are dropped: 12345678 gives 12346K.
    if (value < 10000000.0f) return engine::FormatDouble(engine::RoundHalfEven(thousands, decimalPlaces)) + "K";
    return std::to_string(static_cast<int64_t>(std::nearbyint(thousands))) + "K";
}

std::string Utils::ConvertToLetter(int number) {
    if (number < 1 || number > 26) throw ArgumentOutOfRangeException("number", "Number should be between 1 and 26.");
    return std::string(1, static_cast<char>('A' + number - 1));
}

Color Utils::GetTextColor(eColorType type) {
    switch (type) {
        case eColorType::Red: return TextColor_Red;
        case eColorType::Brown: return TextColor_Brown;
        case eColorType::Green: return TextColor_Green;
        // Also catches values outside the enum, so a bad cast still gets a readable colour.
        default: return TextColor_White;
    }
}

std::string Utils::GetTextColorStr(eColorType type) {
    switch (type) {
        case eColorType::Red: return "#C52C2C";
        case eColorType::Brown: return "#493533";
        case eColorType::Green: return "#5FA54D";
        default: return "#FEFDE7";
    }
}

float Utils::ReMap(float src, float minSrc, float maxSrc, float remapMin, float remapMax) {
    // Not clamped: a src outside its range lands outside the target range. 5 from 0..10 to
    // 100..200 gives 150. minSrc and maxSrc must differ, as their difference is the divisor.
    return (src - minSrc) / (maxSrc - minSrc) * (remapMax - remapMin) + remapMin;
}

namespace {
// Draws a number from 1 up and returns the first index whose running sum reaches it. With weights
// 2, 0, 3 a draw of 1 or 2 picks index 0 and 3 to 5 picks index 2. Starting at 1 is what keeps a
// zero weight from being picked. The total is summed in 64 bits but drawn in 32, so total + 1 must
// fit an int32_t.
template <typename T>
int WalkInts(const T& weights, int none) {
    int64_t sum = 0;
    for (int w : weights) sum += w;
    int64_t r = engine::Random::Range(1, static_cast<int32_t>(sum + 1));
    int64_t run = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        run += weights[i];
        if (run >= r) return static_cast<int>(i);
    }
    return none;
}
}  // namespace

// The argument's type chooses the fallback. From this overload a 0 may be a real pick of the first
// entry or no pick at all; the vector overload keeps the two apart.
int Utils::MeetWeightIndex(std::span<const int> weights) { return WalkInts(weights, 0); }
int Utils::MeetWeightIndex(const std::vector<int>& weights) { return WalkInts(weights, -1); }

int Utils::MeetWeightIndex(std::span<const float> weights) {
    float sum = 0;
    for (float w : weights) sum += w;
    // Unlike the integer walk this draw can be 0, so weights that are all zero give index 0 rather
    // than -1; an empty array gives -1.
    float r = engine::Random::Range(0.0f, sum);
    float run = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        run += weights[i];
        if (run >= r) return static_cast<int>(i);
    }
    return -1;
}

Vector3 Utils::CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
    // Quadratic, with three points: at t = 0.5 the weights are 0.25, 0.5 and 0.25. Same curve as
    // Bezier_2, but t comes first in the arguments.
    float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

std::vector<Vector3> Utils::GetBeizerList(Vector3 start, Vector3 control, Vector3 end, int segmentNum) {
    std::vector<Vector3> out;
    // Begins at 1, so the start point is left out: 4 segments give t = 0.25, 0.5, 0.75 and 1. The
    // BesselTool lists begin at 0 and hold one point more.
    for (int i = 1; i <= segmentNum; ++i)
        out.push_back(CalculateCubicBezierPoint(static_cast<float>(i) / static_cast<float>(segmentNum), start, control, end));
    return out;
}

Vector3 Utils::Parabola(Vector3 start, Vector3 end, float height, float t) {
    float ct = engine::Clamp01(t);
    Vector3 mid = Vector3::Lerp(start, end, ct);
    // The added arc is 0 at both ends and equals height at t = 0.5. It uses the unclamped t, so
    // past 1 the point stays over the end in x and z while y keeps falling.
    return {mid.x, mid.y + 4 * (height * t - height * t * t), mid.z};
}

Vector3 Utils::CalculateParabola(Vector3 start, Vector3 end, float t) {
    // A quadratic curve rises only half as far as its control point: for level points 10 apart the
    // control sits 3 above the middle and the path peaks at 1.5.
    Vector3 control = (start + end) * 0.5f + Vector3(0, 1, 0) * (0.3f * Vector3::Distance(start, end));
    return BesselTool::Bezier_2(start, control, end, t);
}

// ---- BesselTool ----

Vector3 BesselTool::Bezier_2(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    float u = 1 - t;
    return (p0 * u + p1 * t) * u + (p1 * u + p2 * t) * t;
}

Vector3 BesselTool::Bezier_3(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float u = 1 - t;
    auto lerp = [&](Vector3 x, Vector3 y) { return x * u + y * t; };
    Vector3 a = lerp(p0, p1), b = lerp(p1, p2), c = lerp(p2, p3);
    return lerp(lerp(a, b), lerp(b, c));
}

Vector3 BesselTool::Bezier_n(std::vector<Vector3> pts, float t) {
    if (pts.empty()) return {};
    t = engine::Clamp01(t);
    size_t n = pts.size();
    // Each pass blends neighbours and leaves one point fewer until pts[0] is the result. Going
    // upwards in place works because pts[k + 1] still holds the previous pass's value; pts is a
    // by-value copy, so the caller's points stay unchanged.
    for (size_t j = 0; j + 1 < n; ++j)
        for (size_t k = 0; k + j + 1 < n; ++k) pts[k] = pts[k] + (pts[k + 1] - pts[k]) * t;
    return pts[0];
}

std::vector<Vector3> BesselTool::GetBeizerList_2(Vector3 start, Vector3 control, Vector3 end, int segmentNum) {
    std::vector<Vector3> out;
    // Includes both ends, giving segmentNum + 1 points; segmentNum must be at least 1, as it is
    // the divisor.
    for (int i = 0; i <= segmentNum; ++i)
        out.push_back(Bezier_2(start, control, end, static_cast<float>(i) / static_cast<float>(segmentNum)));
    return out;
}

std::vector<Vector3> BesselTool::GetBeizerList_3(Vector3 start, Vector3 c1, Vector3 c2, Vector3 end, int segmentNum) {
    std::vector<Vector3> out;
    for (int i = 0; i <= segmentNum; ++i)
        out.push_back(Bezier_3(start, c1, c2, end, static_cast<float>(i) / static_cast<float>(segmentNum)));
    return out;
}

std::vector<Vector3> BesselTool::GetBeizerList_n(const std::vector<Vector3>& points, int vertexCount) {
    std::vector<Vector3> out;
    // A negative count would make step negative, and t would never pass 1 to end the loop.
    if (vertexCount <= 0) return out;
    const float step = 1.0f / static_cast<float>(vertexCount);
    for (float t = 0; t <= 1.0f; t += step) out.push_back(Bezier_n(points, t));
    return out;
}

}  // namespace Tolmek_HotFix
