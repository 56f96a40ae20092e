// The rune counters and the rune cost bar on a live world with tweens.
#include "client/collection/RuneWidgets.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/engine/World.h"

namespace Halvrek::Testing {
namespace {

namespace Col = Client::Collection;
namespace Cards = Client::Cards;

// Checks how a rune cost is split over rarity, nation and universal runes, and how the cost bar
// and the counters display and animate that split. The provider answers each lookup with texts
// derived from the requested name and keeps the names, so tests can check both the look and the
// lookup order. The fixture puts both widgets on one root object and gives them the same provider
// and tween manager. Setup calls take effect at once, while the spend animations need frames run
// on the shared loop.
class ScriptedRunes final : public Col::IRuneDataProvider {
public:
    Col::RuneData GetRuneData(const std::string& name) const override {
        asked.push_back(name);
        Col::RuneData d;
        d._runeName = name;
        d._runeIcon = "icon-" + name;
        d._runeMaterial = "mat-" + name;
        // The alpha of 0.5 matches neither expected result. Tests want 1 on a part that covers
        // something and 0 on an empty one, so the bar has to set the alpha itself and take only
        // the other channels from here.
        d._runeColor = {0.2f, 0.4f, 0.6f, 0.5f};
        return d;
    }
    // Mutable because the lookup is const in the interface but still has to record its argument.
    mutable std::vector<std::string> asked;
};

class RuneWidgetsTest : public ::testing::Test {
protected:
    RuneWidgetsTest() : world(loop), tweens(loop) {
        Engine::GameObject& root = world.CreateUIObject("runes");
        bar = &root.AddComponent<Col::RunesDisplayUI>();
        bar->SetServices(runes, tweens);
        // Full width of the bar. A part's width is its share of the cost times 300, so 3 of 20
        // runes give 45.
        bar->_progressLength = 300;
        bar->_progressText = &Child<UI::Text>(root, "text");
        for (Col::RunesDisplayUI::Progress* p : {&bar->_rarityRunes, &bar->_nationRunes, &bar->_universalRunes}) {
            p->_progressImage = &Child<UI::Image>(root, "part");
            // The starting width of 50 is none of the widths the tests expect, so a part that
            // setup leaves alone is noticed.
            static_cast<Engine::RectTransform&>(p->_progressImage->transform()).sizeDelta = {50, 20};
            p->_runeImage = &Child<UI::Image>(root, "icon");
        }
        counters = &root.AddComponent<Col::RuneCounterDisplayUI>();
        counters->SetServices(runes, tweens);
        // Pairs each counter's display with its animation data, so both halves of a kind are wired
        // to the same child objects.
        for (auto [display, anim] : {std::pair{&counters->_rarityRuneDisplay, &counters->_rarityRuneAnimationData},
                                     std::pair{&counters->_nationRuneDisplay, &counters->_nationRuneAnimationData},
                                     std::pair{&counters->_universalRuneDisplay, &counters->_universalRuneAnimationData}}) {
            display->_runeImage = &Child<UI::Image>(root, "rune");
            display->_uiParticleSystem = &Child<UI::Image>(root, "effect");
            display->_amountRunes = &Child<UI::Text>(root, "amount");
            // The animation writes to the very text the display shows, so the countdown replaces
            // the amount set during setup.
            anim->valueText = display->_amountRunes;
            // The rune image is also the target that pulses on each counting step.
            anim->endRectTransform = &display->_runeImage->transform();
            anim->flyParticleSystem = &Child<Engine::ParticleSystem>(root, "fly");
        }
        attractor = &Child<Col::ParticleForceField>(root, "perk");
    }
    // Adds a child object with one component and returns that component. The world owns it, so the
    // widgets can hold plain pointers to it.
    template <class T>
    T& Child(Engine::GameObject& parent, const std::string& name) {
        Engine::GameObject& o = world.CreateUIObject(name);
        o.transform().SetParent(&parent.transform());
        return o.AddComponent<T>();
    }
    // Reads the width from the image's transform; the cast relies on the part being a UI object.
    static float Width(const Col::RunesDisplayUI::Progress& p) {
        return static_cast<Engine::RectTransform&>(p._progressImage->transform()).sizeDelta.x;
    }
    // Steps of 0.02 s, rounded up to whole frames: 0.35 s runs 18 frames, or 0.36 s. The margin
    // absorbs rounding in the float sum.
    void RunFor(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) loop.RunFrame(0.02f);
    }

    // The loop comes first because world and tweens are constructed from it and must be destroyed
    // before it.
    Tasks::FrameLoop loop;
    Engine::World world;
    Engine::TweenManager tweens;
    ScriptedRunes runes;
    Col::RunesDisplayUI* bar = nullptr;
    Col::RuneCounterDisplayUI* counters = nullptr;
    Col::ParticleForceField* attractor = nullptr;
};

TEST(RuneParts, CostIsCoveredKindByKindInSpendingOrder) {
    struct Case {
        int32_t cost, r, n, u;
        Col::RuneParts parts;
    };
    // Rarity runes are used up first, then nation, then universal. A cost of 12 takes 10 and 2,
    // and 15 takes 10, 3 and 2. At 16 all runes are used, so a cost of 30 gives the same parts and
    // leaves 14 uncovered.
    for (const Case& c : {Case{5, 10, 3, 3, {5, 0, 0}}, Case{10, 10, 3, 3, {10, 0, 0}}, Case{12, 10, 3, 3, {10, 2, 0}},
                          Case{15, 10, 3, 3, {10, 3, 2}}, Case{16, 10, 3, 3, {10, 3, 3}}, Case{30, 10, 3, 3, {10, 3, 3}},
                          Case{0, 0, 0, 0, {0, 0, 0}}}) {
        const Col::RuneParts got = Col::GetAmountDisplayedRunes(c.cost, c.r, c.n, c.u);
        EXPECT_EQ(got, c.parts) << c.cost;
    }
}

TEST_F(RuneWidgetsTest, NoCostShowsDashesAndAnEmptyBar) {
    // Runes are owned here, but with a cost of 0 there is no share to compute, so the text shows
    // dashes and the parts get no width.
    bar->SetupProgress(0, 4, Cards::Rarity::Epic, 2, Cards::Nation::Hun, 1);
    EXPECT_EQ(bar->_progressText->text, "- / -");
    for (const auto* p : {&bar->_rarityRunes, &bar->_nationRunes, &bar->_universalRunes}) {
        EXPECT_FLOAT_EQ(Width(*p), 0);
        EXPECT_FALSE(p->_runeImage->gameObject().activeSelf());
    }
    // The three lookups happen in this order even when nothing is covered.
    EXPECT_EQ(runes.asked, (std::vector<std::string>{"Epic", "Hun", "Universal"}));
}

TEST_F(RuneWidgetsTest, PartsShowTheCoveredShareOfTheCost) {
    bar->SetupProgress(10, 12, Cards::Rarity::Rare, 5, Cards::Nation::Rome, 5);
    // The text counts all owned runes, 12 + 5 + 5, while the bar stops at the cost: rarity alone
    // covers 10 of 10, so the other parts stay empty.
    EXPECT_EQ(bar->_progressText->text, "22/10");
    EXPECT_FLOAT_EQ(Width(bar->_rarityRunes), 300);
    EXPECT_FLOAT_EQ(bar->_rarityRunes._progressImage->color.a, 1);
    EXPECT_FLOAT_EQ(bar->_rarityRunes._progressImage->color.r, 0.2f);
    EXPECT_EQ(bar->_rarityRunes._runeImage->sprite, "icon-Rare");
    EXPECT_FLOAT_EQ(Width(bar->_nationRunes), 0);
    EXPECT_FLOAT_EQ(bar->_nationRunes._progressImage->color.a, 0);
    EXPECT_FALSE(bar->_nationRunes._runeImage->gameObject().activeSelf());

    // Six runes against a cost of 20 leave most of the bar free: 300 times 3/20, 2/20 and 1/20
    // gives 45, 30 and 15. The second setup on the same bar also has to bring back parts that were
    // empty before.
    bar->SetupProgress(20, 3, Cards::Rarity::Rare, 2, Cards::Nation::Rome, 1);
    EXPECT_EQ(bar->_progressText->text, "6/20");
    EXPECT_FLOAT_EQ(Width(bar->_rarityRunes), 45);
    EXPECT_FLOAT_EQ(Width(bar->_nationRunes), 30);
    EXPECT_FLOAT_EQ(Width(bar->_universalRunes), 15);
    EXPECT_TRUE(bar->_universalRunes._runeImage->gameObject().activeSelf());
    EXPECT_EQ(bar->_universalRunes._runeImage->sprite, "icon-Universal");
}

TEST_F(RuneWidgetsTest, SpendCountsTheTextDownAndReshapesTheParts) {
    int ended = 0;
    bar->OnEndLevelUpAnimation.Subscribe([&] { ++ended; });
    bar->SetupProgress(10, 6, Cards::Rarity::Common, 5, Cards::Nation::Celt, 0);  // parts 6, 4, 0
    // 10 runes paid: 6 of the rarity, 4 of the nation; the next level costs 15.
    bar->PlayRuneSpendAnimation(15, 0, 1, 0);
    EXPECT_EQ(bar->_progressText->text, "11/10") << "the count starts on the next step";
    RunFor(0.35f);
    // Three counting steps have passed, so 11 has become 8. The right side keeps the old cost
    // until the animation ends, then switches to 15.
    EXPECT_EQ(bar->_progressText->text, "8/10");
    EXPECT_EQ(ended, 0);
    EXPECT_FLOAT_EQ(bar->_rarityRunes._progressImage->color.a, 1) << "a shrinking part keeps its look until the end";
    RunFor(0.75f);
    EXPECT_EQ(bar->_progressText->text, "1/15");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(bar->PrevAmountRunes(), 1);
    EXPECT_EQ(bar->PrevAllRunes(), 15);
    EXPECT_FLOAT_EQ(Width(bar->_rarityRunes), 0);
    EXPECT_FLOAT_EQ(bar->_rarityRunes._progressImage->color.a, 0);
    EXPECT_FALSE(bar->_rarityRunes._runeImage->gameObject().activeSelf());
    // One nation rune of a cost of 15 is 300 / 15 = 20 wide.
    EXPECT_NEAR(Width(bar->_nationRunes), 20, 1e-3);
    EXPECT_EQ(bar->Shown(), (Col::RuneParts{0, 1, 0}));
    // Extra time after the end, so that a second end signal would be caught.
    RunFor(0.5f);
    EXPECT_EQ(ended, 1) << "once per upgrade";
}

TEST_F(RuneWidgetsTest, AGrowingPartTakesItsLookFirst) {
    bar->SetupProgress(4, 0, Cards::Rarity::Common, 0, Cards::Nation::Celt, 10);  // parts 0, 0, 4
    bar->PlayRuneSpendAnimation(8, 5, 0, 6);  // runes added elsewhere: parts 5, 0, 3
    EXPECT_FLOAT_EQ(bar->_rarityRunes._progressImage->color.a, 1);
    EXPECT_TRUE(bar->_rarityRunes._runeImage->gameObject().activeSelf());
    // The look is already switched on right after the call while the width has barely started to
    // grow, because the width is animated over the following frames.
    EXPECT_LT(Width(bar->_rarityRunes), 1);
    RunFor(1.1f);
    // With a cost of 8 the parts 5 and 3 end at 300 * 5/8 = 187.5 and 300 * 3/8 = 112.5.
    EXPECT_NEAR(Width(bar->_rarityRunes), 187.5f, 1e-3);
    EXPECT_NEAR(Width(bar->_universalRunes), 112.5f, 1e-3);
}

TEST_F(RuneWidgetsTest, AFreeUpgradeEndsAtOnce) {
    int ended = 0;
    bar->OnEndLevelUpAnimation.Subscribe([&] { ++ended; });
    bar->SetupProgress(0, 4, Cards::Rarity::Common, 0, Cards::Nation::Celt, 0);
    bar->PlayRuneSpendAnimation(6, 4, 0, 0);
    // No frame has run yet. The old cost was 0, so there is nothing to count down and the end
    // signal comes from inside the call itself.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(bar->_progressText->text, "4/6");
}

TEST_F(RuneWidgetsTest, CountersShowTheKindsAndCountDownWithAtMostTenFlyingRunes) {
    counters->SetupRuneCounterDisplay(28, Cards::Rarity::Legendary, 4, Cards::Nation::China, 9);
    EXPECT_EQ(counters->_rarityRuneDisplay._amountRunes->text, "28");
    EXPECT_EQ(counters->_nationRuneDisplay._runeImage->sprite, "icon-China");
    EXPECT_EQ(counters->_universalRuneDisplay._uiParticleSystem->material, "mat-Universal");

    // Spends 25 runes and leaves 3. The text still reads 28 right after the call, since the first
    // count comes with a later step.
    counters->PlayRaritySpendAnimation(25, 3, attractor);
    auto& rarity = counters->_rarityRuneAnimationData;
    EXPECT_EQ(rarity.valueText->text, "28");
    Engine::ParticleSystem* fly = rarity.flyParticleSystem;
    EXPECT_TRUE(fly->isPlaying());
    EXPECT_FLOAT_EQ(fly->time(), 0);
    // The fixture does not add this component, so the widget has to put it on the particle object.
    auto* emission = fly->gameObject().GetComponent<Col::ParticleEmission>();
    ASSERT_NE(emission, nullptr);
    ASSERT_EQ(emission->bursts.size(), 1u);
    // The burst is limited to 10 although 25 runes are spent; the nation spend of 3 below stays
    // under the limit and keeps its own count.
    EXPECT_EQ(emission->bursts[0].count, 10);
    // The same object pulls the particles as a force field and, through its transform, serves as
    // the plane they collide with.
    EXPECT_EQ(emission->externalForces, std::vector<Col::ParticleForceField*>{attractor});
    EXPECT_EQ(emission->collisionPlanes, std::vector<Engine::Transform*>{&attractor->transform()});
    RunFor(0.1f);  // 2.5 steps of 0.04 s
    EXPECT_EQ(rarity.valueText->text, "26");
    EXPECT_NE(rarity.endRectTransform->localScale(), (Mathf::Vector3{1, 1, 1})) << "each step pulses";
    // 25 steps of 0.04 s take 1 s, so at 1.1 s the count has reached 3 and the pulsed image is
    // back at its normal scale.
    RunFor(1.0f);
    EXPECT_EQ(rarity.valueText->text, "3");
    EXPECT_EQ(rarity.endRectTransform->localScale(), (Mathf::Vector3{1, 1, 1}));

    counters->PlayNationSpendAnimation(3, 1, attractor);
    EXPECT_EQ(counters->_nationRuneAnimationData.flyParticleSystem->gameObject().GetComponent<Col::ParticleEmission>()->bursts[0].count, 3);
}

}  // namespace
}  // namespace Halvrek::Testing
