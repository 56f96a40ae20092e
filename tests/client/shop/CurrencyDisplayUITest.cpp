// The counters' fly-in and spend count-down with the worked numbers.
#include "client/shop/CurrencyDisplayUI.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"

namespace Halvrek::Testing {
namespace {

namespace Shop = Client::Shop;
using Client::PlayCurrencyGainAnimationSignal;
using SharedLogic::Shop::CurrencyType;

// Stands in for the player's balances and the reward sounds. Tests set the balance to its value
// after the gain or spend before firing the signal, and read the sound calls back in order.
class Services final : public Shop::ICurrencyDisplayServices {
public:
    int32_t Gold() const override { return gold; }
    int32_t Gems() const override { return gems; }
    void PlayGoldReward() override { sounds.push_back("gold"); }
    void PlayGemReward() override { sounds.push_back("gem"); }
    int32_t gold = 100, gems = 40;
    std::vector<std::string> sounds;
};

// Builds a display with a gold and a gem counter, each with its text, icon template and blink
// emitter. The loop is declared first because the hub, world and tweens are constructed on it and
// must be destroyed before it.
class CurrencyDisplayTest : public ::testing::Test {
protected:
    CurrencyDisplayTest() : hub(loop, "lobby"), world(loop), tweens(loop) {
        // Both signals are declared on the hub before Setup receives it and before a test fires
        // them.
        hub.DeclareSignal<PlayCurrencyGainAnimationSignal>();
        hub.DeclareSignal<Shop::PlayCurrencySpendAnimationSignal>();
        Engine::GameObject& root = world.CreateUIObject("Currency");
        display = &root.AddComponent<Shop::CurrencyDisplayUI>();
        for (auto* settings : {&display->goldSettings, &display->gemSettings}) {
            Engine::GameObject& counter = world.CreateUIObject("counter");
            counter.transform().SetParent(&root.transform());
            settings->endRectTransform = &static_cast<Engine::RectTransform&>(counter.transform());
            settings->valueText = &counter.AddComponent<UI::Text>();
            Engine::GameObject& icon = world.CreateUIObject("icon");
            icon.AddComponent<UI::Image>();
            settings->rewardAnimItem = &icon;
            Engine::GameObject& blink = world.CreateUIObject("blink");
            settings->blinkParticleSystem.push_back(&blink.AddComponent<Shop::ParticleEmitter>());
        }
        // The callback returns the same vector at each call, so what depends on it does not vary
        // between runs.
        display->Setup(hub, tweens, services, [] { return Engine::Vector2{0.5f, -0.5f}; });
    }
    // Runs frames and notes every change of the gold text, in order.
    void Run(float seconds) {
        // The text is sampled after each 0.01 s frame and kept only when it differs from the last
        // entry. After a clear, the first sample is kept even if the number has not moved.
        for (float t = 0; t < seconds; t += 0.01f) {
            loop.RunFrame(0.01);
            const std::string& text = display->goldSettings.valueText->text;
            if (texts.empty() || texts.back() != text) texts.push_back(text);
        }
    }

    Tasks::FrameLoop loop;
    Signals::SignalHub hub;
    Engine::World world;
    Engine::TweenManager tweens;
    Services services;
    Shop::CurrencyDisplayUI* display = nullptr;
    std::vector<std::string> texts;
};

TEST(FlyInIcons, CountIsTheRoundedLerpWithHalvesToEven) {
    struct Case {
        int32_t amount, icons;
    };
    // The count runs from 1 to 20 as the amount goes from 0 to 20, and stays at 20 above that. For
    // 3 it is 1 + 19 * 0.15 = 3.85, so 4; for 10 it is 10.5, a half that goes to the even 10.
    for (const Case c : {Case{1, 2}, Case{3, 4}, Case{10, 10}, Case{20, 20}, Case{45, 20}, Case{0, 1}}) {
        EXPECT_EQ(Shop::FlyInIconCount(c.amount, 20), c.icons) << c.amount;
    }
}

TEST_F(CurrencyDisplayTest, AGoldRewardOfThreeLandsFourIconsAndEndsOnTheFullValue) {
    hub.Fire(PlayCurrencyGainAnimationSignal{CurrencyType::Gold, {0, 0, 0}, 3, 0});
    // The balance of 100 already includes the reward, so the counter steps back to 100 - 3 = 97
    // and climbs from there.
    EXPECT_EQ(display->goldSettings.valueText->text, "97");
    EXPECT_EQ(display->AnimationController()->AnimItems().size(), 4u);
    EXPECT_EQ(services.sounds, std::vector<std::string>{"gold"});
    texts.clear();
    Run(1.09f);
    EXPECT_EQ(display->goldSettings.blinkParticleSystem[0]->emitted, 0) << "the first arrives at 1.1 s";
    Run(0.6f);
    EXPECT_EQ(display->goldSettings.blinkParticleSystem[0]->emitted, 4);
    // Three gold over four icons is zero whole gold per icon, so the number stands still until the
    // last icon brings the exact balance.
    EXPECT_EQ(texts, (std::vector<std::string>{"97", "100"}));
    Run(0.1f);
    EXPECT_EQ(world.Find("icon(Clone)"), nullptr) << "the icons are gone";
}

TEST_F(CurrencyDisplayTest, AGoldRewardOfFortyFiveCountsUpInStepsOfTwo) {
    hub.Fire(PlayCurrencyGainAnimationSignal{CurrencyType::Gold, {0, 0, 0}, 45, 0});
    EXPECT_EQ(display->goldSettings.valueText->text, "55");
    texts.clear();
    Run(2.0f);
    std::vector<std::string> expected{"55"};
    // 45 over 20 icons gives 2 each by whole division. Nineteen icons take 55 up to 93, and the
    // last one sets 100, making up the remainder of 7.
    for (int v = 57; v <= 93; v += 2) expected.push_back(std::to_string(v));
    expected.push_back("100");
    EXPECT_EQ(texts, expected);
}

TEST_F(CurrencyDisplayTest, GainsOfNothingOrOfOtherCurrenciesChangeNothing) {
    // Gives both counters a known text first, so an unwanted change by the signals below would
    // show.
    display->UpdateView(100, 40);
    for (const CurrencyType type : {CurrencyType::Free, CurrencyType::TokenDoublers, CurrencyType::Ads})
        hub.Fire(PlayCurrencyGainAnimationSignal{type, {0, 0, 0}, 5, 0});
    hub.Fire(PlayCurrencyGainAnimationSignal{CurrencyType::Gold, {0, 0, 0}, 0, 0});
    EXPECT_EQ(display->goldSettings.valueText->text, "100");
    EXPECT_EQ(display->gemSettings.valueText->text, "40");
    EXPECT_TRUE(services.sounds.empty());
    // A gem gain does move its counter, to 40 - 4 = 36, which shows that the silence above was not
    // due to a dead subscription.
    hub.Fire(PlayCurrencyGainAnimationSignal{CurrencyType::Gems, {0, 0, 0}, 4, 0});
    EXPECT_EQ(display->gemSettings.valueText->text, "36");
}

TEST_F(CurrencyDisplayTest, SpendingCountsDownInTenStepsAndASecondSpendCompletesTheFirst) {
    // The balance is what remains after the spend, so the count starts at 75 + 25 = 100.
    services.gold = 75;
    hub.Fire(Shop::PlayCurrencySpendAnimationSignal{CurrencyType::Gold, 25});
    texts.clear();
    Run(1.2f);
    // 25 over ten steps is 2 each: nine steps reach 82 and the tenth sets the true balance of 75.
    // The 100 is absent because the first frame already takes a step.
    EXPECT_EQ(texts, (std::vector<std::string>{"98", "96", "94", "92", "90", "88", "86", "84", "82", "75"}));

    services.gold = 50;
    hub.Fire(Shop::PlayCurrencySpendAnimationSignal{CurrencyType::Gold, 25});
    Run(0.25f);
    // The first spend is still running here. The second one starts from 40 + 10 = 50, which is
    // also where the first was to end, so the number does not jump backwards.
    services.gold = 40;
    hub.Fire(Shop::PlayCurrencySpendAnimationSignal{CurrencyType::Gold, 10});
    EXPECT_EQ(display->goldSettings.valueText->text, "50") << "the first jumped to its end";
    loop.RunFrame(0.01);
    EXPECT_EQ(display->goldSettings.valueText->text, "49") << "then the second began from 50";
    Run(1.2f);
    EXPECT_EQ(display->goldSettings.valueText->text, "40");
    // The counter must be back at normal scale even though one spend was cut short by another.
    EXPECT_NEAR(display->goldSettings.endRectTransform->localScale().x, 1.0f, 1e-4f);
}

TEST_F(CurrencyDisplayTest, TheCardScreensSpendRequestReachesTheCounters) {
    services.gold = 80;
    Shop::CurrencySpendAnimationSignaller signaller(hub);
    // The request goes through the interface the card screen uses; the signaller turns it into the
    // hub signal that the display listens to.
    Client::Collection::ICurrencySpendAnimation& port = signaller;
    texts.clear();
    port.PlayCurrencySpendAnimation(CurrencyType::Gold, 20);
    Run(1.2f);
    ASSERT_EQ(texts.size(), 10u) << "counted down in ten steps";
    EXPECT_EQ(texts.front(), "98");
    EXPECT_EQ(display->goldSettings.valueText->text, "80");
    Client::Collection::ICurrencyCountersView& counters = *display;
    counters.UpdateView(7, 9);
    EXPECT_EQ(display->goldSettings.valueText->text, "7");
    EXPECT_EQ(display->gemSettings.valueText->text, "9");
}

}  // namespace

}  // namespace Halvrek::Testing

namespace Halvrek::Testing {
namespace {

// An icon template that holds the counter it flies to (a template linking one object as both) would copy
// itself into its own tree without end: nothing flies, and the counter keeps its number.
TEST_F(CurrencyDisplayTest, AnIconTemplateHoldingItsCounterFliesNoIcon) {
    // The first round uses one object as both icon and counter, the second puts the counter below
    // the icon. Each round makes new objects and points the gold settings at them.
    for (bool counterIsTheIcon : {true, false}) {
        SCOPED_TRACE(counterIsTheIcon);
        Engine::GameObject& counter = world.CreateUIObject("counter");
        Engine::GameObject& icon = counterIsTheIcon ? counter : world.CreateUIObject("icon");
        if (!counterIsTheIcon) counter.transform().SetParent(&icon.transform());
        display->goldSettings.endRectTransform = &static_cast<Engine::RectTransform&>(counter.transform());
        display->goldSettings.rewardAnimItem = &icon;
        display->goldSettings.valueText->text = "100";
        hub.Fire(PlayCurrencyGainAnimationSignal{CurrencyType::Gold, {0, 0, 0}, 3, 0});
        EXPECT_EQ(display->AnimationController()->AnimItems().size(), 0u);
        EXPECT_EQ(counter.transform().childCount(), 0u);
        // A gain that started would have set the text back to 97, so 100 shows that it was refused
        // before the number was touched.
        EXPECT_EQ(display->goldSettings.valueText->text, "100");
    }
}

}  // namespace
}  // namespace Halvrek::Testing
