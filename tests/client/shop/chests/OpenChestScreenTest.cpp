// The chest opening screen: what it builds from a chest or a single reward, which sequence it picks,
// the grid scale, its sounds, and how it ends (signal, close, completion).
#include "tests/client/shop/chests/OpenChestScreenRig.h"

namespace Halvrek::Testing {
namespace {

using Client::ChestType;
using Shop::BaseReward;
using Shop::RewardType;

// Seven rewards go in and five are counted: the gems only fill their own text, and the code nobody
// matches no card. The data is set first, the second Show opens the screen, and taps then run it
// to its end.
TEST_F(OpenChestScreenTest, AChestShowsItsTextsOrdersNewCardsLastAndEndsOnceFinished) {
    // The flag has to be set before Show, because it decides the order of the grid: knight leads
    // the cards in the group but ends up after archer and horse.
    rig.Card("knight").NeedShowNewAnimation = true;
    mediator->Show(Group("wood", {Reward(RewardType::Gold, "gold", 30), Reward(RewardType::Gem, "gems", 7),
                                  Reward(RewardType::Card, "knight", 1), Reward(RewardType::Rune, "fire", 4),
                                  Reward(RewardType::Card, "nobody", 2), Reward(RewardType::Card, "archer", 3),
                                  Reward(RewardType::Card, "horse", 2)}),
                   true);
    mediator->Show();
    EXPECT_FALSE(view->_chestNameText->transform().parent()->gameObject().activeSelf());
    EXPECT_EQ(view->_chestNameText->text, "Wooden chest");
    EXPECT_EQ(view->_goldRewardText->text, "<sprite=1> 30");
    EXPECT_EQ(view->_goldOnCardText->text, "<sprite=1> 30");
    EXPECT_EQ(view->_gemRewardText->text, "+7");
    EXPECT_EQ(view->_countRevards->text, "5");  // gold, one rune, three known cards
    EXPECT_EQ(view->_chestSkeleton->skeletonDataAsset, "wood_skeleton");
    EXPECT_EQ(rig.made, (std::vector<std::string>{"knight", "archer", "horse"}));
    EXPECT_EQ(view->_cardsRoot->localScale(), (Mathf::Vector3{1, 1, 1}));  // 5 + 1 rewards: no change
    ASSERT_NE(dynamic_cast<Shop::OpenChestAnimatorUI*>(view->CurrentAnimator()), nullptr);
    for (Engine::Transform* child : view->_cardsRoot->children()) EXPECT_FALSE(child->gameObject().activeSelf()) << child->gameObject().name();

    TapThrough(12);
    ASSERT_TRUE(mediator->IsCompleted());
    // The grid's row, in chain order: gold, rune, then the owned cards before the new one.
    auto x = [this](const std::string& name) {
        for (Engine::Transform* child : view->_cardsRoot->children())
            if (child->gameObject().name() == name) return child->localPosition().x;
        return -1.0f;
    };
    EXPECT_LT(x("ChestCardUI_archer"), x("ChestCardUI_horse"));
    EXPECT_LT(x("ChestCardUI_horse"), x("ChestCardUI_knight"));
    // The gold and each of the three cards have a sound, while the rune adds none. The two owned
    // cards come before new-card, as in the grid.
    EXPECT_EQ(Played(), (std::vector<std::string>{"open", "gold", "card", "card", "new-card", "button"}));
    EXPECT_EQ(completeSignals, 1);
    // The group was shown with true as its second argument, which makes the screen ask the
    // conductor to close it at the end; with false this count stays at 0.
    EXPECT_EQ(conductor.closed, 1);
}

// The height stays at 1000, so only the width changes the shape. Of the widths tried, 1750 alone
// gets the smaller scales, 0.85 for seven rewards and 0.8 for eight; the others give 0.95 and 0.9.
// Eleven rewards set the scale to 1.
TEST_F(OpenChestScreenTest, TheRewardRootShrinksOnlyForSevenOrEightRewardsAndMoreOnNarrowScreens) {
    struct Case {
        int width;
        int32_t rewards;
        float scale;
    };
    for (const Case& c : {Case{1750, 7, 0.85f}, Case{2000, 7, 0.95f}, Case{1750, 8, 0.8f}, Case{2000, 8, 0.9f}, Case{1700, 7, 0.95f},
                          Case{1800, 8, 0.9f}, Case{1750, 11, 1.0f}, Case{1750, 6, 0.5f}}) {
        rig.world.screen.SetResolution(c.width, 1000, true);
        // Starting from 0.5, which no shrinking case expects, tells a scale left alone from one
        // set to 1: six rewards keep 0.5, eleven end at 1.
        view->_cardsRoot->SetLocalScale({0.5f, 0.5f, 0.5f});
        view->SetupRewardGridScale(c.rewards);
        EXPECT_EQ(view->_cardsRoot->localScale().x, c.scale) << c.width << " " << c.rewards;
    }
}

// Both chests hold the same single archer, so the choice of sequence has to come from the chest
// and not from its contents.
TEST_F(OpenChestScreenTest, ACardChestPlaysTheWildCardOrTheOneCardSequenceByItsKind) {
    mediator->Show(Group("wild", {Reward(RewardType::Card, "archer", 1)}), false);
    EXPECT_NE(dynamic_cast<Shop::IssueWildCardAnimatorUI*>(view->CurrentAnimator()), nullptr);
    EXPECT_EQ(rig.made.size(), 1u);  // the set built once is the one played

    Engine::GameObject& other = rig.world.CreateUIObject("second");
    auto& secondView = other.AddComponent<Shop::OpenChestLobbyPanelViewUI>();
    secondView._cardsRoot = &other.transform();
    Shop::OpenChestLobbyPanelMediatorUI second(secondView, {&uiAudio, &rig, &conductor, &rig.hub, &rig.chests, &emojis, &factory, &rig.viewData, &rig.sprites});
    second.Initialize();
    second.Show(Group("fixed", {Reward(RewardType::Card, "archer", 1)}), false);
    EXPECT_NE(dynamic_cast<Shop::IssueOneCardAnimatorUI*>(secondView.CurrentAnimator()), nullptr);
}

TEST_F(OpenChestScreenTest, SingleRewardsPlayTheirSequenceSilentlyAndAnnounceTheirEnd) {
    struct Case {
        BaseReward reward;
        std::string shown;
    };
    for (const Case& c : {Case{Reward(RewardType::Rune, "fire", 2), "Rune(Clone)"}, Case{Reward(RewardType::Emoji, "smile", 1), "emoji_smile"},
                          Case{Reward(RewardType::AccessMap, "desert", 1), "AccessMap(Clone)"},
                          Case{Reward(RewardType::AccessToQuests, "quests", 1), "AccessToQuests(Clone)"}}) {
        Engine::GameObject& root = rig.world.CreateUIObject("screen");
        auto& single = root.AddComponent<Shop::OpenChestLobbyPanelViewUI>();
        single._cardsRoot = &root.transform();
        single._rootChestGO = &Child(root, "chest");
        Shop::OpenChestLobbyPanelMediatorUI m(single, {&uiAudio, &rig, &conductor, &rig.hub, &rig.chests, &emojis, &factory, &rig.viewData, &rig.sprites});
        m.Initialize();
        // The conductor and the signal subscription belong to the fixture and outlive each pass,
        // so both counts go back to zero to measure this reward alone.
        conductor.closed = 0;
        completeSignals = 0;
        m.Show(c.reward, false);
        ASSERT_NE(single.CurrentAnimator(), nullptr) << c.shown;
        ASSERT_EQ(root.transform().childCount(), 2u);
        Engine::GameObject& shown = root.transform().GetChild(1)->gameObject();
        EXPECT_EQ(shown.name(), c.shown);
        rig.RunFor(0.2f);
        EXPECT_TRUE(shown.activeSelf());
        EXPECT_FALSE(single._rootChestGO->activeSelf());
        // The tap comes once the reward is visible. A tap does not complete the screen at once, so
        // the following 0.04 s gives it the frames to finish in.
        single.OnPointerDown({});
        rig.RunFor(0.04f);
        EXPECT_TRUE(m.IsCompleted()) << c.shown;
        EXPECT_EQ(completeSignals, 1) << c.shown;
        EXPECT_EQ(conductor.closed, 0) << c.shown;  // not asked to close itself
        EXPECT_EQ(Played(), std::vector<std::string>{"button"}) << c.shown;
    }
}

TEST_F(OpenChestScreenTest, NothingToShowEndsTheOpeningOnTheNextFrame) {
    // A chest code without data gives no sequence, yet the screen must still end, or whoever
    // awaits it would wait for ever. Completion is held back to the next frame, so IsCompleted is
    // still false right after Show.
    mediator->Show(Group("unknown-chest", {Reward(RewardType::Gold, "gold", 5)}), true);
    EXPECT_EQ(view->CurrentAnimator(), nullptr);
    EXPECT_FALSE(mediator->IsCompleted());
    rig.RunFor(0.02f);
    EXPECT_TRUE(mediator->IsCompleted());
    EXPECT_EQ(completeSignals, 1);
    EXPECT_EQ(conductor.closed, 1);

    Engine::GameObject& root = rig.world.CreateUIObject("screen");
    auto& single = root.AddComponent<Shop::OpenChestLobbyPanelViewUI>();
    single._cardsRoot = &root.transform();
    Shop::OpenChestLobbyPanelMediatorUI m(single, {&uiAudio, &rig, &conductor, &rig.hub, &rig.chests, &emojis, &factory, &rig.viewData, &rig.sprites});
    m.Initialize();
    m.Show(Reward(RewardType::Card, "nobody", 1), true);  // a card code without a card
    rig.RunFor(0.02f);
    EXPECT_TRUE(m.IsCompleted());
    // The subscription hears both mediators and its count was not reset, so the first opening's
    // signal and this one make 2.
    EXPECT_EQ(completeSignals, 2);
}

TEST_F(OpenChestScreenTest, ResetGraphicEmptiesTrackZeroAndHidesTheChestAndTapsReachTheSequence) {
    view->_chestSkeleton->Initialize();
    view->_chestSkeleton->SetAnimation(0, "idle", true);
    // Hide is called here on a screen that was never shown, with idle running on track 0. The
    // track entry remains and only its animation is emptied, which is why Current(0) can still be
    // read.
    mediator->Hide();
    EXPECT_TRUE(view->_chestSkeleton->Current(0)->animation.empty());
    EXPECT_FALSE(view->_rootChestGO->activeSelf());

    int downs = 0;
    view->PointerDown.Subscribe([&] { ++downs; });
    // Opened through the lobby's screen contract, awaited through the reward presenter's.
    Client::Lobby::IOpenChestLobbyPanel& contract = *mediator;
    const Client::IChestPanel& panel = *mediator;
    contract.Show(Reward(RewardType::Card, "archer", 1), true);
    rig.RunFor(0.2f);
    view->OnPointerDown({});
    EXPECT_FALSE(panel.IsCompleted());
    rig.RunFor(0.04f);
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(panel.IsCompleted());
}

}  // namespace
}  // namespace Halvrek::Testing
