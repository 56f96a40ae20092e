// The copies bar and slider over real cards: what they show per ownership state and how they count.
#include "client/collection/CardCopiesBars.h"

#include "tests/client/collection/CollectionRig.h"

namespace Halvrek::Testing {
namespace {

class CardCopiesBarsTest : public ::testing::Test, public CollectionRig {
protected:
    // Wires both widgets by hand. Parts are assigned before any setup call, since setup writes to
    // them.
    CardCopiesBarsTest() {
        Engine::GameObject& root = world.CreateUIObject("bar");
        bar = &root.AddComponent<Col::ProgressBarStateHandlerUI>();
        bar->backgroundImage = &Widget<UI::Image>(root, "bg");
        bar->foregroundImage = &Widget<UI::Image>(root, "fg");
        bar->arrowImage = &Widget<UI::Image>(root, "arrow");
        bar->progressText = &Widget<UI::Text>(root, "text");
        bar->upgradeClipPlayer = &Widget<Col::ClipPlayer>(root, "clips");
        // The reset clip lasts 0.1 s, so running 0.2 s is enough to see it end.
        bar->upgradeClipPlayer->clips = {{"ArrowAnimationReset", 0.1f}, {"ArrowAnimationUpgradable", 1.0f}};
        bar->SetServices(uiData, tweens);

        Engine::GameObject& sroot = world.CreateUIObject("slider");
        slider = &sroot.AddComponent<Col::SliderBarStateHandlerUI>();
        slider->slider = &Widget<UI::Slider>(sroot, "slider");
        slider->copiesText = &Widget<UI::Text>(sroot, "text");
        slider->sliderFillerImage = &Widget<UI::Image>(sroot, "filler");
        slider->arrowImage = &Widget<UI::Image>(sroot, "arrow");
        slider->SetServices(uiData, tweens);
    }
    [[nodiscard]] float Width() const { return bar->foregroundImage->rectTransform()->sizeDelta.x; }
    // Looks at the foreground image only; the arrow and the text are separate objects and are
    // checked on their own.
    [[nodiscard]] bool PartsShown() const { return bar->foregroundImage->gameObject().activeSelf(); }

    Col::ProgressBarStateHandlerUI* bar = nullptr;
    Col::SliderBarStateHandlerUI* slider = nullptr;
};

TEST_F(CardCopiesBarsTest, BarShowsCopiesAgainstTheNextGradeByOwnership) {
    // The width of a full bar, which makes the expected widths easy to follow: 1 of 2 copies gives
    // 200 * 1/2 = 100, and 2 of 2 gives 200.
    bar->_progressBarImageWith = 200;
    bar->SetupCardProgress(&Card("knight"));
    EXPECT_FALSE(PartsShown()) << "a card not owned shows no bar";
    EXPECT_FALSE(bar->arrowImage->gameObject().activeSelf());
    EXPECT_FALSE(bar->progressText->gameObject().activeSelf());

    // The first copy makes the card owned, which is what brings the bar up.
    Card("archer").AddCopies(1);
    bar->SetupCardProgress(&Card("archer"));
    EXPECT_TRUE(PartsShown());
    EXPECT_EQ(bar->progressText->text, "1/2");
    EXPECT_FLOAT_EQ(Width(), 100);
    EXPECT_EQ(bar->foregroundImage->sprite, "bar");
    EXPECT_EQ(bar->arrowImage->sprite, "arrow");
    EXPECT_EQ(bar->upgradeClipPlayer->played.back(), "ArrowAnimationReset");
    RunFor(0.2f);
    EXPECT_FALSE(bar->upgradeClipPlayer->enabled()) << "the reset clip ends with the player off";

    Card("archer").AddCopies(1);
    // The gold goes in together with the second copy, so this step shows the card with everything
    // it needs for the upgrade: new sprite, green text and the upgradable clip.
    SetGold(20);
    bar->SetupCardProgress(&Card("archer"));
    EXPECT_EQ(bar->progressText->text, "2/2");
    EXPECT_FLOAT_EQ(Width(), 200) << "copies equal to the need fill the bar";
    EXPECT_EQ(bar->foregroundImage->sprite, "bar-up");
    EXPECT_EQ(bar->progressText->color, (Mathf::Color{0, 1, 0, 1}));
    EXPECT_TRUE(bar->upgradeClipPlayer->enabled());
    EXPECT_EQ(bar->upgradeClipPlayer->played.back(), "ArrowAnimationUpgradable");
}

TEST_F(CardCopiesBarsTest, CountingTakesHalfASecondBelowTenCopiesAndOneSecondFromTen) {
    struct Case {
        int32_t from, to;
        float seconds;
    };
    // Five copies take 0.5 / 5 = 0.1 s each and twenty take 1 / 20 = 0.05 s each. The last case
    // has nothing to count and must not start at all.
    for (const Case c : {Case{0, 5, 0.5f}, Case{0, 20, 1.0f}, Case{3, 3, 0.0f}}) {
        SCOPED_TRACE(c.to);
        bar->SetAddDataForChestCard(c.from, 40, c.to);
        bar->PlayAddCardCopies();
        const int32_t diff = c.to - c.from;
        if (diff == 0) {
            EXPECT_FALSE(bar->IsCounting()) << "no difference never steps";
            continue;
        }
        // Stops 0.05 s short of the end, where the last step must still be due; the next run goes
        // 0.01 s past the end. Together they pin the duration from both sides.
        RunFor(c.seconds - 0.05f, 0.01f);
        EXPECT_LT(bar->StepsCounted(), diff);
        RunFor(0.06f, 0.01f);
        EXPECT_EQ(bar->StepsCounted(), diff);
        EXPECT_FALSE(bar->IsCounting());
        EXPECT_EQ(bar->progressText->text, std::to_string(c.to) + "/40");
    }
    // Zero copies give a step of 0 instead of a division by zero.
    EXPECT_EQ(Col::CopiesCountStepSeconds(0), 0.0f);
    // The step doubles nearly at the border: nine copies share half a second, about 0.056 s each,
    // while ten share a whole second, 0.1 s each.
    EXPECT_FLOAT_EQ(Col::CopiesCountStepSeconds(9), 0.5f / 9);
    EXPECT_FLOAT_EQ(Col::CopiesCountStepSeconds(10), 0.1f);
}

TEST_F(CardCopiesBarsTest, SpendingCountsDownToTheCardsCopiesAfterTheUpgrade) {
    Card("archer").AddCopies(5);
    SetGold(100);
    bar->_progressBarImageWith = 100;
    bar->SetupCardProgress(&Card("archer"));
    // Has to come before BuyGrade, while the card still holds its 5 copies and its old need of 2:
    // the target is 5 - 2 = 3.
    bar->SetSpendDataForUpgrade(Card("archer"));
    EXPECT_EQ(bar->endAmountCopies, 3);
    Card("archer").BuyGrade();  // grade 2 -> copies 3, the next grade needs 4
    bar->PlaySpendCardCopies();
    // Two copies are below ten, so the count is over after half a second.
    RunFor(0.6f, 0.01f);
    EXPECT_EQ(bar->currentAmountCopies, 3);
    EXPECT_EQ(bar->progressText->text, "3/4") << "the end shows the card's own numbers";
    EXPECT_EQ(bar->foregroundImage->sprite, "bar");
    // With the 0.6 s above this makes 1.1 s, past the one second the width takes. It ends at 100 *
    // 3/4 = 75.
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(Width(), 75) << "the bar shrinks over a second";
}

TEST_F(CardCopiesBarsTest, SliderShowsMaxLevelAtTheLastGradeAndTheRatioOtherwise) {
    // The text is set before Setup, which writes it into the label.
    Client::LocalizationTable::Current().SetText("MaxLevel", "Max");
    slider->Setup(&Card("knight"));
    EXPECT_FALSE(slider->slider->gameObject().activeSelf());

    Card("archer").AddCopies(1);
    slider->Setup(&Card("archer"));
    EXPECT_TRUE(slider->slider->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(slider->slider->value(), 0.5f);
    EXPECT_EQ(slider->copiesText->text, "1/2");
    EXPECT_EQ(slider->sliderFillerImage->color, (Mathf::Color{0.5f, 0.5f, 0.5f, 1}));

    Card("archer").AddCopies(200);
    SetGold(100000);
    // The copies and gold above are far more than enough, so only the length of the grade table
    // limits the purchases. The assert below stops the test if twelve purchases do not reach the
    // last grade.
    for (int i = 0; i < 12; ++i) Card("archer").BuyGrade();
    ASSERT_TRUE(Card("archer").IsLastGrade());
    slider->Setup(&Card("archer"));
    // The slider object is hidden at the last grade, but its value is still set to full and the
    // text still changes, so hidden does not mean left alone.
    EXPECT_FALSE(slider->slider->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(slider->slider->value(), 1.0f);
    EXPECT_EQ(slider->copiesText->text, "Max");
}

}  // namespace
}  // namespace Halvrek::Testing
