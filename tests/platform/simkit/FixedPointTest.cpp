#include "platform/simkit/FixedPoint.h"

#include <gtest/gtest.h>

using Halvrek::SimKit::FixedPoint;

TEST(FixedPointCore, MultiplyFloorsAndDivideTruncates) {
    EXPECT_EQ((FixedPoint::FromInt(3) * FixedPoint::FromRaw(32768)).RawValue, 98304);
    EXPECT_EQ((FixedPoint::FromRaw(-1) * FixedPoint::FromRaw(32768)).RawValue, -1);  // floor, not toward zero
    EXPECT_EQ((FixedPoint::FromInt(1) / FixedPoint::FromInt(3)).RawValue, 21845);
    EXPECT_EQ((FixedPoint::FromInt(-1) / FixedPoint::FromInt(3)).RawValue, -21845);
    EXPECT_EQ((FixedPoint::One / FixedPoint::Zero).RawValue, 0);
}
