/*
 * Runs tweens and sequences on a hand-driven frame loop and checks values, callbacks and counts
 * after known amounts of time. TweenRig ties a TweenManager to the rig's loop, so a call to Frame
 * moves the clock and the tweens together. Most timed tests set a linear ease to make the expected
 * values simple fractions of the way. The later tests cover killing, destroyed targets and growth
 * of the capacity.
 */
#include <gtest/gtest.h>

#include "platform/engine/Tweens.h"
#include "platform/log/EngineLog.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace Halvrek::Engine {
namespace {

// The manager takes the loop of the base class, which is constructed before this member.
struct TweenRig : Testing::Rig {
    TweenManager tweens{loop};
};

TEST(Tweens, Easings) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Worked examples: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutCubic at 0.25 is 4 *
    // 0.25^3 = 0.0625. OutBack passes 1 on its way and still ends on 1. A time of 2 is held to the
    // end value.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.5f, 0.5f},    {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBack, 0.0f, 0.0f},       {Ease::OutBack, 1.0f, 1.0f},       {Ease::InOutCubic, 2.0f, 1.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " " << c.t;
    EXPECT_EQ(DefaultEase, Ease::OutQuad);
}

TEST(Tweens, AFloatTweenOnTheDrivenClock) {
    TweenRig rig;
    float value = 10;
    int updates = 0, completes = 0;
    auto t = rig.tweens.To([&] { return value; }, [&](float v) { value = v; }, 20, 1.0f);
    t->ease = Ease::Linear;
    t->onUpdate = [&] { ++updates; };
    t->onComplete = [&] { ++completes; };
    value = 12; // the start value is read when the tween starts, not when it is made
    // A quarter of the way from 12 to 20 is 14; a start value read at creation would have given
    // 12.5.
    rig.Frame(0.25);
    EXPECT_NEAR(value, 14, 1e-4f);
    rig.Frame(0.25);
    EXPECT_NEAR(value, 16, 1e-4f);
    rig.Frame(0.5);
    EXPECT_NEAR(value, 20, 1e-4f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(t->IsActive());
    // A finished tween must neither write nor call back again, so the update count stays at 3.
    rig.Frame(0.5);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(rig.tweens.ActiveTweens(), 0);
}

TEST(Tweens, DelayAndTimeScale) {
    TweenRig rig;
    float value = 0;
    auto t = rig.tweens.To([&] { return value; }, [&](float v) { value = v; }, 1, 1.0f);
    t->ease = Ease::Linear;
    t->delay = 0.5f;
    // Still inside the delay of 0.5, so nothing has been written.
    rig.Frame(0.4);
    EXPECT_EQ(value, 0);
    rig.loop.SetTimeScale(0.5f);
    rig.Frame(0.4); // 0.2 of game time: 0.1 past the delay
    EXPECT_NEAR(value, 0.1f, 1e-4f);
}

TEST(Tweens, SequenceAppendAndJoin) {
    TweenRig rig;
    Transform& t = rig.world.CreateGameObject().transform();
    std::vector<std::string> events;
    auto seq = rig.tweens.Sequence();
    auto move = rig.tweens.DOLocalMove(t, {10, 0, 0}, 1.0f);
    move->ease = Ease::Linear;
    auto scale = rig.tweens.DOScale(t, 3, 0.5f);
    scale->ease = Ease::Linear;
    auto rotate = rig.tweens.DOLocalRotate(t, {0, 90, 0}, 1.0f);
    rotate->ease = Ease::Linear;
    // The move fills 0 to 1 s and the scale, joined to it, starts at 0 as well. The callback sits
    // at 1 s and the turn fills 1 to 2 s. The joined step is shorter than the move and adds no
    // time, so the whole lasts 2 s.
    seq->Append(move).Join(scale).AppendCallback([&] { events.push_back("mid"); }).Append(rotate);
    seq->onComplete = [&] { events.push_back("done"); };
    EXPECT_FLOAT_EQ(seq->Duration(), 2.0f);

    rig.Frame(0.25);
    EXPECT_NEAR(t.localPosition().x, 2.5f, 1e-4f);
    EXPECT_NEAR(t.localScale().x, 2.0f, 1e-4f); // the joined step runs alongside, from 1 to 3 in 0.5 s
    // Now at 0.75 s: the scale ended at 0.5 s and stays at 3, while the callback at 1 s is still
    // ahead.
    rig.Frame(0.5);
    EXPECT_NEAR(t.localPosition().x, 7.5f, 1e-4f);
    EXPECT_NEAR(t.localScale().x, 3.0f, 1e-4f);
    EXPECT_TRUE(events.empty());
    rig.Frame(0.5); // 1.25 s: the callback, then a quarter of the turn
    EXPECT_NEAR(t.localPosition().x, 10.0f, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"mid"}));
    EXPECT_NEAR(t.localEulerAngles().y, 22.5f, 1e-2f);
    // This goes to 2.25 s, past the end: the turn must land on 90 and not overshoot.
    rig.Frame(1.0);
    EXPECT_NEAR(t.localEulerAngles().y, 90.0f, 1e-2f);
    EXPECT_EQ(events, (std::vector<std::string>{"mid", "done"}));
    EXPECT_EQ(rig.tweens.ActiveSequences(), 0);
    EXPECT_EQ(rig.tweens.ActiveTweens(), 0);
}

TEST(Tweens, ASequenceEndingARoundingShortOfItsLastStepCompletesItOnce) {
    TweenRig rig;
    float value = 1;
    int ends = 0;
    auto seq = rig.tweens.Sequence();
    // The fade runs from 2.0 to 2.3 s. Summing float steps can leave the sequence's clock slightly
    // off the fade's end, and the fade must still reach 0 and complete.
    seq->AppendInterval(2.0f);
    auto fade = rig.tweens.To([&] { return value; }, [&](float v) { value = v; }, 0.0f, 0.3f);
    fade->onComplete = [&] { ++ends; };
    seq->Append(fade);
    for (int i = 0; i < 48; ++i) rig.Frame(0.05);  // 2.0 + 0.3 in float steps, and a little on
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(ends, 1);
    // A further frame shows that the end isn't reported a second time.
    rig.Frame(0.5);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(rig.tweens.ActiveTweens(), 0);
}

TEST(Tweens, KillWithAndWithoutCompleting) {
    TweenRig rig;
    float a = 0, b = 0;
    int completes = 0;
    auto ta = rig.tweens.To([&] { return a; }, [&](float v) { a = v; }, 1, 1.0f);
    auto tb = rig.tweens.To([&] { return b; }, [&](float v) { b = v; }, 1, 1.0f);
    ta->onComplete = [&] { ++completes; };
    tb->onComplete = [&] { ++completes; };
    rig.Frame(0.1);
    // Recorded and not computed, so the check doesn't depend on the ease in use.
    const float aAtKill = a;
    ta->Kill();
    // Killing with true first takes the tween to its end value and calls onComplete; the plain
    // kill leaves the value where it was. Hence one completion for two kills.
    tb->Kill(true);
    rig.Frame(0.5);
    EXPECT_EQ(a, aAtKill);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(completes, 1);

    // Killing a sequence stops its steps too.
    float c = 0;
    auto seq = rig.tweens.Sequence();
    seq->Append(rig.tweens.To([&] { return c; }, [&](float v) { c = v; }, 1, 1.0f));
    rig.Frame(0.1);
    const float cAtKill = c;
    seq->Kill();
    rig.Frame(0.5);
    EXPECT_EQ(c, cAtKill);
}

TEST(Tweens, KillTweensOfATargetAndStopOnDestroyedTargets) {
    TweenRig rig;
    GameObject& o = rig.world.CreateGameObject("O");
    GameObject& other = rig.world.CreateGameObject("Other");
    auto move = rig.tweens.DOLocalMove(o.transform(), {5, 0, 0}, 1.0f);
    auto scale = rig.tweens.DOScale(o.transform(), 2, 1.0f);
    auto keep = rig.tweens.DOScale(other.transform(), 2, 1.0f);
    // Tweens are matched by the transform they act on: the move and the scale of O make 2, and the
    // one on Other goes on.
    EXPECT_EQ(rig.tweens.KillTweensOf(&o.transform()), 2);
    EXPECT_FALSE(move->IsActive());
    EXPECT_TRUE(keep->IsActive());
    rig.world.Destroy(other);
    rig.Frame(0.1); // freed at the end of this frame; the tween stops instead of writing to it
    EXPECT_FALSE(keep->IsActive());
    // Inactive but not complete tells a tween that was stopped from one that reached its end.
    EXPECT_FALSE(keep->IsComplete());
}

TEST(Tweens, CapacityHoldsRaisedLimitsAndGrowsBeyond) {
    TweenRig rig;
    Log::ScopedLogCapture capture;
    rig.tweens.SetTweensCapacity(1250, 50);
    EXPECT_EQ(rig.tweens.tweenCapacity(), 1250);
    EXPECT_EQ(rig.tweens.sequenceCapacity(), 50);
    // Sized once for all the tweens, since the setters write into it by index until the last
    // frame.
    std::vector<float> values(1251);
    std::vector<TweenHandle> handles;
    for (size_t i = 0; i < 1250; ++i)
        handles.push_back(rig.tweens.To([&values, i] { return values[i]; }, [&values, i](float v) { values[i] = v; }, 1, 1.0f));
    // Sequences have a capacity of their own: 1250 tweens and 50 sequences fit exactly, without
    // growth.
    for (int i = 0; i < 50; ++i) handles.push_back(rig.tweens.Sequence());
    EXPECT_EQ(rig.tweens.growths(), 0);
    EXPECT_EQ(rig.tweens.ActiveTweens(), 1250);
    // Tween 1251 is one too many, so the capacity doubles from 1250 to 2500 and one Info line is
    // logged.
    handles.push_back(rig.tweens.To([&values] { return values[1250]; }, [&values](float v) { values[1250] = v; }, 1, 1.0f));
    EXPECT_EQ(rig.tweens.growths(), 1);
    EXPECT_EQ(rig.tweens.tweenCapacity(), 2500);
    EXPECT_EQ(capture.Count(Log::LogLevel::Info), 1u);
    rig.Frame(1.0);
    // The first tween was made before the growth and the last one caused it; both must still run
    // to their end.
    EXPECT_EQ(values[0], 1.0f);
    EXPECT_EQ(values[1250], 1.0f);
}

} // namespace
} // namespace Halvrek::Engine
