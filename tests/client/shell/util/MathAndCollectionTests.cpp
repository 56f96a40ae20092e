/*
 * Pins down the exact results of the small helpers for maths, collections, dates, keys and debug
 * drawing, above all at their edges: halves, wrapped angles, empty input and partly parsed text.
 * The tests are independent of each other, apart from the engine's random state and the debug
 * drawer, which they set for the whole process. The two enums at the top exist to check how enum
 * values are sorted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "client/shell/util/CollectionExtensions.h"
#include "client/shell/util/ConditionalHideAttribute.h"
#include "client/shell/util/DebugDrawExtension.h"
#include "client/shell/util/FixedSizeQueue.h"
#include "client/shell/util/KeyUtility.h"
#include "client/shell/util/MathExtended.h"
#include "client/shell/util/SerializableDate.h"
#include "meta/model/rewards/RewardType.h"
#include "platform/mathf/EngineRandom.h"

namespace Halvrek::Client {

// The values are declared out of numeric order, so a sorted result cannot come from the
// declaration order. The enum and its specialisation stay outside the unnamed namespace, because a
// template can be specialised only in a scope that encloses it.
enum class Tint : uint8_t { Blue = 3, Red = 1, Max = 255, Green = 2 };
template <>
struct EnumValues<Tint> {
    static constexpr std::array values{Tint::Blue, Tint::Red, Tint::Max, Tint::Green};
};
// As an unsigned 32-bit number, -1 is 4294967295, which is why it sorts after 0 and 1.
enum class Signed : int32_t { Minus = -1, Zero = 0, One = 1 };
template <>
struct EnumValues<Signed> {
    static constexpr std::array values{Signed::Minus, Signed::Zero, Signed::One};
};

namespace {

namespace ME = MathExtended;
using Mathf::Vector2;
using Mathf::Vector3;

TEST(MathExtendedTest, RoundGoesToAccuracyMinusOneDecimalsWithHalvesToEven) {
    // Accuracy 2 keeps one decimal, so 1.26 becomes 1.3 and 0.25, a half, goes to the even 0.2.
    // Accuracy 0 or below acts like 1: 2.5 with -4 gives 2.
    struct Case {
        float value;
        int accuracy;
        float expected;
    } cases[] = {{2.5f, 1, 2}, {3.5f, 1, 4}, {-2.5f, 1, -2}, {-3.5f, 1, -4}, {0.25f, 2, 0.2f},
                 {1.26f, 2, 1.3f}, {7.0f, 0, 7}, {2.5f, -4, 2}, {2.6f, 0, 3}, {-2.6f, 1, -3}, {1.005f, 3, 1.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ME::Round(c.value, c.accuracy), c.expected) << c.value << " " << c.accuracy;
}

TEST(MathExtendedTest, AnglesWrapReflectAndClamp) {
    EXPECT_FLOAT_EQ(ME::ReflectAngle(30), 150);
    // The reflection is 180 minus the angle, brought into one turn: 180 - 200 is -20, which
    // becomes 340.
    EXPECT_FLOAT_EQ(ME::ReflectAngle(200), 340);
    EXPECT_FLOAT_EQ(ME::ReflectAngle(-30), 210);
    EXPECT_FLOAT_EQ(ME::ConvertAngle180(270), -90);
    // 180 itself stays positive, so the upper end of the range is included.
    EXPECT_FLOAT_EQ(ME::ConvertAngle180(180), 180);
    EXPECT_FLOAT_EQ(ME::ConvertAngle360(-90), 270);
    // The angle is wrapped before it is clamped: 350 becomes -10, which is within the limits.
    // Clamping first would give 30.
    EXPECT_FLOAT_EQ(ME::ClampAngle(350, -30, 30), -10);
    EXPECT_FLOAT_EQ(ME::ClampAngle(90, -30, 30), 30);
    // X passes through, Y is reflected as above (180 - 30), and Z changes from 270 to 90.
    const Vector3 r = ME::ReflectAngleZAxis({10, 30, 270});
    EXPECT_FLOAT_EQ(r.x, 10);
    EXPECT_FLOAT_EQ(r.y, 150);
    EXPECT_FLOAT_EQ(r.z, 90);
}

TEST(MathExtendedTest, SignedAnglesAndGroundPlaneHelpers) {
    EXPECT_NEAR(ME::AngleSignY({0, 0, 1}, {1, 0, 0}), 90, 1e-4);  // cross Y positive
    EXPECT_NEAR(ME::AngleSignY({1, 0, 0}, {0, 0, 1}), -90, 1e-4); // cross Y negative
    EXPECT_NEAR(ME::AngleSignY({1, 0, 0}, {2, 0, 0}), 0, 1e-4);   // parallel: zero component counts positive
    // Opposite vectors also have a zero cross product, so the result is +180 and not -180.
    EXPECT_NEAR(ME::AngleSignY({1, 0, 0}, {-1, 0, 0}), 180, 1e-4);
    EXPECT_NEAR(ME::AngleSignZ({1, 0, 0}, {0, 1, 0}), 90, 1e-4);
    EXPECT_NEAR(ME::AngleSignZ({0, 1, 0}, {1, 0, 0}), -90, 1e-4);
    // The height is left out: steps of 3 and 4 on the ground give 5.
    EXPECT_FLOAT_EQ(ME::DistanceOnPlane({0, 5, 0}, {3, -2, 4}), 5);
    // The difference (0, -3, 4) loses its height and is then scaled to length 1, so Z ends at 1.
    const Vector3 d = ME::DirectionProjectY({1, 3, 1}, {1, 0, 5});
    EXPECT_FLOAT_EQ(d.z, 1);
    EXPECT_FLOAT_EQ(d.y, 0);
    // Points that differ only in height leave nothing to scale, and the result is zero instead of
    // a division by zero.
    EXPECT_EQ(ME::DirectionProjectY({1, 3, 1}, {1, -7, 1}), Vector3::Zero());
    // A transform at the origin looking along +Z, target to its right (+X).
    EXPECT_NEAR(ME::AngleSignPojectY({0, 0, 0}, {0, 0, 1}, {4, 9, 0}), 90, 1e-4);
}

TEST(MathExtendedTest, ClockTimeRandomValuesAndSegmentIntersection) {
    // 125 seconds are 2 minutes and 5 seconds. The seconds are padded to two digits, the minutes
    // are not.
    EXPECT_EQ(ME::SecondsToClockTime(125), "2:05");
    EXPECT_EQ(ME::SecondsToClockTime(59), "0:59");
    EXPECT_EQ(ME::SecondsToClockTime(60), "1:00");
    EXPECT_EQ(ME::SecondsToClockTime(70), "1:10");
    // The fixed seed makes the 2000 draws the same on each run. The argument is the one value the
    // draw must avoid, within -1000 up to but not including 1000.
    Mathf::EngineRandom::InitState(12345);
    for (int i = 0; i < 2000; ++i) {
        const int v = ME::GetRandomIntValue(5);
        EXPECT_NE(v, 5);
        EXPECT_GE(v, -1000);
        EXPECT_LT(v, 1000);
    }
    // The odd starting value makes it visible that the call writes to hit, which matters below,
    // where a miss resets it to zero.
    Vector2 hit{9, 9};
    EXPECT_TRUE(ME::LineSegmentsIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}, hit));
    EXPECT_FLOAT_EQ(hit.x, 1);
    EXPECT_FLOAT_EQ(hit.y, 1);
    EXPECT_TRUE(ME::LineSegmentsIntersection({0, 0}, {2, 0}, {2, 0}, {2, 5}, hit)); // touching at an end point
    EXPECT_FLOAT_EQ(hit.x, 2);
    hit = {9, 9};
    EXPECT_FALSE(ME::LineSegmentsIntersection({0, 0}, {1, 1}, {1, 0}, {2, 1}, hit)); // parallel
    EXPECT_EQ(hit, (Vector2{0, 0}));
    hit = {9, 9};
    // The lines would meet at x = 3, but the first segment ends at x = 1.
    EXPECT_FALSE(ME::LineSegmentsIntersection({0, 0}, {1, 0}, {3, -1}, {3, 1}, hit)); // the lines cross beyond p2
    EXPECT_EQ(hit, (Vector2{0, 0}));
}

TEST(CollectionsTest, AddSafeShuffleEnumValuesAndArrays) {
    Wire::OrderedMap<int, int> map;
    // The key is new here, so 2 is stored as it is. The second call finds it and combines 2 and 5
    // into 7.
    DictionaryExtensions::AddSafe(map, 3, 2, [](int a, int b) { return a + b; });
    DictionaryExtensions::AddSafe(map, 3, 5, [](int a, int b) { return a + b; });
    EXPECT_EQ(map.At(3), 7);

    Wire::OrderedMap<int, int> source;
    // Each value is the square of its key, so the check after shuffling can tell that the pairs
    // stayed together.
    for (int i = 0; i < 20; ++i) source.InsertOrAssign(i, i * i);
    // The seed alone decides the order: 42 twice gives the same keys in the same places, and 43
    // gives others.
    const auto a = DictionaryExtensions::Shuffle(source, 42);
    const auto b = DictionaryExtensions::Shuffle(source, 42);
    const auto c = DictionaryExtensions::Shuffle(source, 43);
    ASSERT_EQ(a.size(), 20u);
    std::vector<int> ka, kb, kc;
    for (const auto& [k, v] : a) {
        ka.push_back(k);
        EXPECT_EQ(v, k * k);
    }
    for (const auto& [k, v] : b) kb.push_back(k);
    for (const auto& [k, v] : c) kc.push_back(k);
    EXPECT_EQ(ka, kb);
    EXPECT_NE(ka, kc);
    EXPECT_EQ(source.begin()->first, 0); // the source keeps its order

    // The argument serves to pick the enum type, and the whole set comes back in rising order: 1,
    // 2, 3, 255.
    EXPECT_EQ(EnumExtensions::ConvertToValuesArray(Tint::Max),
              (std::vector<Tint>{Tint::Red, Tint::Green, Tint::Blue, Tint::Max}));
    // Compared as unsigned: -1 is the largest.
    EXPECT_EQ(EnumExtensions::ConvertToValuesArray(Signed::Zero),
              (std::vector<Signed>{Signed::Zero, Signed::One, Signed::Minus}));

    EXPECT_TRUE(ArrayExtensions::IsNullOrEmpty(std::optional<std::vector<int>>{}));
    EXPECT_TRUE(ArrayExtensions::IsNullOrEmpty(std::optional<std::vector<int>>{std::vector<int>{}}));
    EXPECT_FALSE(ArrayExtensions::IsNullOrEmpty(std::optional<std::vector<int>>{std::vector<int>{1}}));
    // The cast selects the overload for pointers, where null counts as empty.
    EXPECT_TRUE(ArrayExtensions::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
}

TEST(CollectionsTest, FixedSizeQueueDropsTheOldest) {
    FixedSizeQueue<int> q(3);
    // The fourth value pushes out 1, because the queue holds three.
    for (int i = 1; i <= 4; ++i) q.Enqueue(i);
    EXPECT_EQ(q.ToArray(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(q.Dequeue(), 2);
    q.Enqueue(5);
    // After the Dequeue the queue holds 3 and 4, so 5 still fits and 6 pushes out 3.
    q.Enqueue(6);
    EXPECT_EQ(q.ToArray(), (std::vector<int>{4, 5, 6}));
}

TEST(RecordsTest, SerializableDateAndTimeSpan) {
    using Wire::DateTime;
    // The 33 seconds and the UTC kind are not stored, so the date read back has zero seconds and
    // an unspecified kind.
    const Common::SerializableDate date(DateTime(2026, 7, 14, 9, 45, 33, Wire::DateTimeKind::Utc));
    EXPECT_EQ(date.Day, 14);
    EXPECT_EQ(date.Month, 7);
    EXPECT_EQ(date.Year, 2026);
    EXPECT_EQ(date.Hour, 9);
    EXPECT_EQ(date.Minute, 45);
    EXPECT_EQ(date.DateTime(), DateTime(2026, 7, 14, 9, 45, 0));
    EXPECT_EQ(date.DateTime().Kind(), Wire::DateTimeKind::Unspecified);

    Common::SerializableDate set = date;
    // The text is month, day, year. The time of day is not touched, so the hour stays 9.
    set.SetDate("12/31/2027");
    EXPECT_EQ(set.Month, 12);
    EXPECT_EQ(set.Day, 31);
    EXPECT_EQ(set.Year, 2027);
    EXPECT_EQ(set.Hour, 9);

    // SetDate stores each piece as soon as it is parsed, so a caller that catches the error is
    // left with a mix of old and new parts.
    Common::SerializableDate partial = date;
    EXPECT_THROW(partial.SetDate("3/x/2020"), std::invalid_argument);
    EXPECT_EQ(partial.Month, 3); // parsed before the failing piece
    EXPECT_EQ(partial.Day, 14);
    // The month and the day are taken over before the missing year makes the call throw, so the
    // year stays 2026.
    EXPECT_THROW(partial.SetDate("4/5"), std::invalid_argument);
    EXPECT_EQ(partial.Day, 5);
    EXPECT_EQ(partial.Year, 2026);

    // The arguments are days, hours, minutes and seconds. The 59 seconds are lost, as with the
    // date.
    const Common::SerializableTimeSpan span(Wire::TimeSpan(2, 5, 30, 59));
    EXPECT_EQ(span.Day, 2);
    EXPECT_EQ(span.Hour, 5);
    EXPECT_EQ(span.Minute, 30);
    EXPECT_EQ(span.TimeSpan(), Wire::TimeSpan(2, 5, 30, 0));
}

TEST(KeysTest, VisualEffectKeysAndEditorAnnotation) {
    using Systems::Size;
    EXPECT_EQ(KeyUtility::CreateTypeKeyForUniversalVisualEffectOnUnit("Burn"), "VisualEffectBurn");
    EXPECT_EQ(KeyUtility::CreateFullKeyForUniversalVisualEffectOnUnit("Burn"), "VisualEffectBurnUniversal");
    EXPECT_EQ(KeyUtility::CreateFullKeyForSizedVisualEffectOnUnit("Burn", Size::Medium), "VisualEffectBurnMedium");
    // The size counts only while the last argument is false. With true, the key ends in
    // "Universal" whatever the size.
    EXPECT_EQ(KeyUtility::CreateFullKeyForVisualEffectOnUnit("Burn", Size::Large, false), "VisualEffectBurnLarge");
    EXPECT_EQ(KeyUtility::CreateFullKeyForVisualEffectOnUnit("Burn", Size::Large, true), "VisualEffectBurnUniversal");

    using SharedLogic::Source::RewardData::RewardType;
    // The enum value is stored as its number, and the attribute hides the field and does not
    // invert the condition unless told otherwise.
    const ConditionalHideAttribute byReward("rewardType", RewardType::Gold);
    EXPECT_EQ(byReward.ConditionalSourceField, "rewardType");
    EXPECT_EQ(byReward.CheckValue, 2);
    EXPECT_TRUE(byReward.HideInEditor);
    EXPECT_FALSE(byReward.Inverse);
    // With two flags and no value to compare, the first flag is the hiding and the second the
    // inversion. CheckValue stays empty.
    const ConditionalHideAttribute flags("enabled", false, true);
    EXPECT_FALSE(flags.HideInEditor);
    EXPECT_TRUE(flags.Inverse);
    EXPECT_FALSE(flags.CheckValue.has_value());
    // The list form fills the plural field and leaves the single one empty.
    const ConditionalHideAttribute many({"a", "b"}, {true, false}, true, false);
    EXPECT_EQ(many.ConditionalSourceFields.size(), 2u);
    EXPECT_TRUE(many.ConditionalSourceField.empty());
}

// Keeps the end points of each line and ignores the colour, so the shapes below can be checked by
// counting lines.
struct RecordingDrawer : IDebugLineDrawer {
    std::vector<std::pair<Vector3, Vector3>> lines;
    void DrawLine(Vector3 a, Vector3 b, Mathf::Color) override { lines.emplace_back(a, b); }
};

TEST(DebugDrawTest, CirclePointsAndShapes) {
    auto five = DebugDrawExtension::GetCirclePoints({1, 2, 3}, 1);
    ASSERT_EQ(five.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        // Radius 1 gives five points, so they are 72 degrees apart. Dividing by 57.29578 turns
        // degrees into radians. The circle lies flat at the height of its centre.
        const float a = static_cast<float>(i) * 72.0f / 57.29578f;
        EXPECT_NEAR(five[i].x, 1 + std::cos(a), 1e-5);
        EXPECT_FLOAT_EQ(five[i].y, 2);
        EXPECT_NEAR(five[i].z, 3 + std::sin(a), 1e-5);
    }
    // The number of points is five times the radius, with halves going to the even number: 2.5
    // goes down, while 1.5 and 3.5 go up.
    EXPECT_EQ(DebugDrawExtension::GetCirclePoints({}, 0.5f).size(), 2u); // 2.5 rounds to 2
    EXPECT_EQ(DebugDrawExtension::GetCirclePoints({}, 0.3f).size(), 2u); // 1.5 rounds to 2
    EXPECT_EQ(DebugDrawExtension::GetCirclePoints({}, 0.7f).size(), 4u); // 3.5 rounds to 4

    RecordingDrawer drawer;
    // The drawer is shared by the process and this one lives on the stack, so the previous one is
    // kept and put back at the end.
    auto* previous = DebugDrawExtension::SetDrawer(&drawer);
    DebugDrawExtension::Circle({}, 1, {});
    EXPECT_EQ(drawer.lines.size(), 5u); // closed chain
    drawer.lines.clear();
    // Dashes join the points in pairs, so the fifth point has no partner and is left out.
    DebugDrawExtension::DashCircle({}, 1, {});
    EXPECT_EQ(drawer.lines.size(), 2u); // 0-1, 2-3
    drawer.lines.clear();
    DebugDrawExtension::FilledCircle({}, 1, {});
    // Two lines for each of the five points.
    EXPECT_EQ(drawer.lines.size(), 10u);
    drawer.lines.clear();
    // An inner radius of 0.5 would have only two points by itself. It takes the outer count of
    // five so that the spokes can pair the points: 5 + 5 + 5.
    DebugDrawExtension::Ring({}, 0.5f, 1, {});
    EXPECT_EQ(drawer.lines.size(), 15u); // outer, inner with the outer's count, spokes
    drawer.lines.clear();
    // With an inner radius of zero there is no inner circle to draw, which leaves ten lines.
    DebugDrawExtension::Ring({}, 0, 1, {});
    EXPECT_EQ(drawer.lines.size(), 10u);
    drawer.lines.clear();
    DebugDrawExtension::Circle({}, 0, {});
    // An outer radius of zero draws nothing, even though the inner one is larger.
    DebugDrawExtension::Ring({}, 0.5f, 0, {});
    EXPECT_TRUE(drawer.lines.empty());
    DebugDrawExtension::SetDrawer(previous);
}

} // namespace
} // namespace Halvrek::Client
