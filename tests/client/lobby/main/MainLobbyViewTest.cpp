/*
 * Drives the lobby's main panel view through its update methods and reads back which child objects
 * are switched on and which text or sprite they hold. MainViewTest owns the loop, the tweens and
 * the built view; ChestRig adds a container, templates and an object pool for the tests that spawn
 * chests. Several tests call one update more than once on the same view, and what a later call
 * leaves alone is checked too, so the order of calls inside a test matters.
 */
#include <gtest/gtest.h>

#include "client/lobby/widgets/TemplateBinding.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TemplateStore.h"
#include "client/shell/util/LocalizationTable.h"
#include "tests/client/lobby/main/MainViewRig.h"

namespace Halvrek::Client::Lobby::Testing {
namespace {

// Member order is initialisation order and has to stay as it is: tweens needs rig.loop, builder
// needs rig.world, and view refers to the component that builder.Build() returns.
struct MainViewTest : ::testing::Test {
    Client::Testing::LoopRig rig;
    Engine::TweenManager tweens{rig.loop};
    MainViewBuilder builder{rig.world};
    MainLobbyPanelViewUI& view = builder.Build();
    void SetUp() override {
        // The war pass test reads the view's running sequence, so the tween manager is handed over
        // before any update is called.
        view.SetTweens(&tweens);
        // The table is reached through Current() and not owned by the fixture, so it is emptied
        // before each test. The auto battle test counts on finding no entry and getting the
        // fallback wording.
        LocalizationTable::Current().Clear();
    }
};

// Free daily items win over offers, and offers over the plain "new" label: {1, 1, 2} shows only
// the daily label although two offers exist. {0, 0, 3} shows that offers alone are enough to raise
// the badge.
TEST_F(MainViewTest, TheShopBadgeShowsOneLabelByPriority) {
    struct Case {
        int supply, free, offers;
        bool badge, daily, offer, fresh;
    };
    builder.Child("x");  // labels start switched on
    for (const Case c : {Case{1, 1, 2, true, true, false, false}, Case{1, 0, 0, true, false, false, true},
                         Case{0, 0, 3, true, false, true, false}}) {
        view.SetShopNotificationStatus(c.supply, c.free, c.offers);
        EXPECT_EQ(builder.On("_shopNotificationGO"), c.badge);
        EXPECT_EQ(builder.On("_labelShopDailyItemsGO"), c.daily);
        EXPECT_EQ(builder.On("_labelNewOffersGO"), c.offer);
        EXPECT_EQ(builder.On("_shopLabelNewGO"), c.fresh);
    }
    view.SetShopNotificationStatus(0, 0, 0);  // labels stay as they were
    EXPECT_FALSE(builder.On("_shopNotificationGO"));
    // Still on from the last loop case, {0, 0, 3}. Reordering the cases would change which label
    // is left on here.
    EXPECT_TRUE(builder.On("_labelNewOffersGO"));
}

// The first argument picks the "new" label, while the number comes from the second one. Two new
// cards and no upgrades therefore show the new label with the text "0", not "2".
TEST_F(MainViewTest, TheCollectionBadgePrefersNewCardsAndAlwaysCountsUpgrades) {
    view.SetCollectionButtonNotification(0, 3);
    EXPECT_TRUE(builder.On("_labelUpgradesGO"));
    EXPECT_FALSE(builder.On("_labelNewGO"));
    EXPECT_EQ(builder.TextOf("_amountUpgradebleCardsText"), "3");
    EXPECT_TRUE(builder.On("_rootNotificationGO"));
    view.SetCollectionButtonNotification(2, 0);
    EXPECT_TRUE(builder.On("_labelNewGO"));
    EXPECT_FALSE(builder.On("_labelUpgradesGO"));
    EXPECT_EQ(builder.TextOf("_amountUpgradebleCardsText"), "0");
    view.SetCollectionButtonNotification(0, 0);
    EXPECT_FALSE(builder.On("_rootNotificationGO"));
    EXPECT_TRUE(builder.On("_labelNewGO"));  // left as it was
}

// The three calls walk down the badge's choices on one view. Completed quests give their count and
// a running sequence, a claimable reward gives its count with another sprite and no sequence, and
// a new quest replaces the reward badge. The last argument separately selects the premium or the
// free look.
TEST_F(MainViewTest, TheWarPassBadgeCountsCompletedQuestsFirstAndBouncesForThem) {
    view.UpdateWarPass(10, 100, 1, 2, 0, 0, /*claimable*/ 0, /*new*/ 0, /*completed*/ 2, /*premium*/ true);
    EXPECT_TRUE(builder.On("_warPassRewardGO"));
    EXPECT_EQ(builder.TextOf("_warPassRewardText"), "2");
    EXPECT_EQ(builder.SpriteOf("_warPassRewardImage"), view._newCardsSprite);
    // A fatal check, because the next line dereferences the sequence.
    ASSERT_NE(view.Sequence(), nullptr);
    EXPECT_TRUE(view.Sequence()->IsActive());
    EXPECT_TRUE(builder.On("_activeWarPassBgGO") && builder.On("_activeWarPassBgGO1"));
    EXPECT_EQ(builder.SpriteOf("_warPassImageBG"), view._activeWarPassSprite);
    EXPECT_TRUE(builder.On("_activeWarPassBannerGO"));
    EXPECT_FALSE(builder.On("_freeBannerGO"));

    view.UpdateWarPass(10, 100, 1, 2, 0, 0, 1, 0, 0, false);
    EXPECT_EQ(builder.TextOf("_warPassRewardText"), "1");
    EXPECT_EQ(builder.SpriteOf("_warPassRewardImage"), view._upgradebleCardsSprite);
    // The first call left a sequence running. With no completed quests the view has to let go of
    // it, otherwise the badge would go on bouncing for a plain reward.
    EXPECT_EQ(view.Sequence(), nullptr);
    EXPECT_EQ(view._warPassButton._pressedSprite, view._inactiveWarPassPressedSprite);
    EXPECT_TRUE(builder.On("_freeBannerGO"));

    // One claimable reward and one new quest together: the new-quest mark is shown and the reward
    // badge is switched off, although the call before showed that same reward.
    view.UpdateWarPass(10, 100, 1, 2, 0, 0, 1, 1, 0, false);
    EXPECT_TRUE(builder.On("_newQuestAvailableGO"));
    EXPECT_FALSE(builder.On("_warPassRewardGO"));
}

// Covers both ends of the pool: 0 of 5 with twelve minutes to wait, then 5 of 5 with no wait. The
// final flag of the update picks the token icon, the default one for false and the doubler one for
// true.
TEST_F(MainViewTest, AnEmptyTokenPoolShowsItsTimerAndAdButtonAndTheTimerEndAsksForARefresh) {
    LocalizationTable::Current().SetText("PlayButton/TokenTimer", "Next in {timer}");
    int refreshes = 0;
    view.OnTokenPoolRecoveryTimerEnd.AddListener([&] { ++refreshes; });
    view.UpdateTokenPoolRecoveryDisplay(Wire::TimeSpan::FromMinutes(12), 0, 5, false);
    EXPECT_EQ(builder.TextOf("_tokenPoolProgressText"), "0");
    // The slash belongs to the maximum's own text, so the two labels side by side read "0" and
    // "/5".
    EXPECT_EQ(builder.TextOf("_poolMaxProgressText"), "/5");
    EXPECT_TRUE(builder.On("_tokenPoolRecoveryTimerObject"));
    EXPECT_TRUE(builder.On("_tokenPoolAdsButtonRoot"));
    EXPECT_EQ(builder.SpriteOf("_tokenImage"), view._defaultTokenIcon);
    auto& timer = builder.Widget<FakeTimer>("_tokenPoolRecoveryTimerText");
    // The localized text reaches the timer with its {timer} placeholder still in it; filling in
    // the time is left to the timer widget.
    EXPECT_EQ(timer.textTemplate, "Next in {timer}");
    EXPECT_EQ(timer.duration, Wire::TimeSpan::FromMinutes(12));
    // FakeTimer has no clock, so the test runs the stored callback itself to play the moment the
    // wait ends. The view must pass that on to its own event exactly once.
    timer.onEnd();
    EXPECT_EQ(refreshes, 1);

    view.UpdateTokenPoolRecoveryDisplay(Wire::TimeSpan::Zero, 5, 5, true);
    EXPECT_FALSE(builder.On("_tokenPoolRecoveryTimerObject"));
    EXPECT_FALSE(builder.On("_tokenPoolAdsButtonRoot"));
    EXPECT_EQ(builder.SpriteOf("_tokenImage"), view._tokenDoublerIcon);
}

// Answers the view's questions about ads from plain fields that a test can change between two
// updates. The reward type is ignored by the queries and only shows up in the claim log.
struct ScriptedAds final : IAdsRewards {
    bool ready = true, active = true;
    std::string code = "victory";
    Wire::TimeSpan wait, life;
    int viewed = 0, maximum = 3;
    std::vector<std::string> calls;
    bool grant = true;
    bool ReadyToWatchRewarded() const override { return ready; }
    bool HasActiveConstReward(AdsRewardType) const override { return active; }
    std::string GetActiveConstRewardCode(AdsRewardType) const override { return code; }
    Wire::TimeSpan GetRemainingTimeToAccessAds(AdsRewardType) const override { return wait; }
    Wire::TimeSpan GetRemainingTimeToSelfDestroy(AdsRewardType) const override { return life; }
    int32_t CountViewedAdsRelativelyRewards(AdsRewardType) const override { return viewed; }
    int32_t CountMaxViewedAdsRelativelyRewards(AdsRewardType) const override { return maximum; }
    // Logs the type as its number and then runs onClaim before the task finishes. Setting grant to
    // false plays an ad that ends without a reward, and an empty callback is skipped.
    Tasks::Task<void> ClaimAdsReward(AdsRewardType type, std::function<void()> onClaim) override {
        calls.push_back("ad " + std::to_string(static_cast<int>(type)));
        if (grant && onClaim) onClaim();
        co_return;
    }
    void ClaimConstReward() override { calls.push_back("claim chest"); }
};

// A pool that reports itself as not global. It inherits the base constructors so that
// BaseSceneObjectsPool::Create can build it from the factory.
struct ChestPool final : BaseSceneObjectsPool {
    using BaseSceneObjectsPool::BaseSceneObjectsPool;
    [[nodiscard]] bool IsGlobal() const override { return false; }
};

// Adds what spawning a chest needs. The order of the members matters here too: the factory is
// built from the container, the world and the template store, so these come before it.
struct ChestRig : MainViewTest {
    DI::DiContainer container{rig.loop, "Lobby"};
    Halvrek::UI::TemplateStore templates{rig.world};
    TemplatesFactory factory{container, rig.world, templates};
    std::shared_ptr<ChestPool> pool;
    ScriptedAds ads;
    FakeChest* chestTemplate = nullptr;
    FakeEffect* effectTemplate = nullptr;
    std::vector<LobbyChestView> chests;

    void SetUp() override {
        // This override hides the base version, which still has to run to give the view its tweens
        // and to empty the text table.
        MainViewTest::SetUp();
        container.InstallSignalHub();
        // An empty result from Start counts as success. A fatal failure here keeps the test body
        // from running with a half-built rig.
        ASSERT_TRUE(container.Start().empty());
        templates.Add(Halvrek::UI::TemplateStore::UIRoot, Halvrek::UI::TemplateSource::BuiltIn,
                      [](Engine::GameObject& root) { root.AddComponent<Halvrek::UI::CanvasScaler>(); });
        templates.Add("ChestView/WithEffect", Halvrek::UI::TemplateSource::Downloadable,
                      [](Engine::GameObject& r) { r.AddComponent<FakeChest>(); });
        templates.Add("Effect/Glow", Halvrek::UI::TemplateSource::Downloadable, [](Engine::GameObject& r) { r.AddComponent<FakeEffect>(); });
        // The store hands out const objects, while the view and the chest entries take mutable
        // component pointers. Both templates must have been added before they are fetched, and the
        // pointers are only borrowed from the store.
        chestTemplate = const_cast<Engine::GameObject*>(templates.Get("ChestView/WithEffect"))->GetComponent<FakeChest>();
        effectTemplate = const_cast<Engine::GameObject*>(templates.Get("Effect/Glow"))->GetComponent<FakeEffect>();
        pool = BaseSceneObjectsPool::Create<ChestPool>(factory);
        // "victory" equals the code that ScriptedAds returns by default, so the ads chest test
        // finds the first entry. The second one is for the battle reward test. Both share one
        // effect template.
        chests = {{"victory", "icon-victory", "Glow", effectTemplate}, {"runeChest", "icon-rune", "Glow", effectTemplate}};
    }
    // Counts the direct children of the named object that are switched on and not destroyed, so a
    // view that was switched off on its return to the pool is left out. The name must exist, since
    // the lookup result is used unchecked.
    [[nodiscard]] size_t LiveUnder(const char* name) const {
        size_t n = 0;
        for (auto* c : FindDescendant(builder.root.transform(), name)->transform().children())
            n += c->gameObject().activeSelf() && !c->gameObject().IsDestroyed() ? 1 : 0;
        return n;
    }
};

// Takes one view through three states. No wait offers the claim with the active button; a
// three-minute wait shows the watch prompt, the countdown and the locked button; no active reward
// hides the chest root and its tip.
TEST_F(ChestRig, AVictoryChestWithNothingToWaitForIsReadyToClaim) {
    view.UpdateAdsVictoryChest(ads, *pool, chests, *chestTemplate);
    EXPECT_TRUE(builder.On("_adsVictoryChestRoot"));
    EXPECT_TRUE(builder.On("_readyToClaimTextRoot"));
    EXPECT_FALSE(builder.On("_readyToWatchRoot"));
    EXPECT_FALSE(builder.On("_recoveryTimeRoot"));
    EXPECT_EQ(builder.SpriteOf("_buttonImage"), view._activeButtonSettings._defaultSprite);
    EXPECT_EQ(builder.TextOf("_countLeftWathcAdsText"), "0/3");
    EXPECT_EQ(LiveUnder("_adsChestRoot"), 2u);  // the chest and its effect

    ads.wait = Wire::TimeSpan::FromMinutes(3);
    ads.viewed = 3;  // all views counted: shown as 0
    view.UpdateAdsVictoryChest(ads, *pool, chests, *chestTemplate);
    EXPECT_TRUE(builder.On("_readyToWatchRoot"));
    EXPECT_TRUE(builder.On("_recoveryTimeRoot"));
    EXPECT_EQ(builder.SpriteOf("_buttonImage"), view._lockedButtonSettings._defaultSprite);
    EXPECT_EQ(builder.TextOf("_countLeftWathcAdsText"), "0/3");
    EXPECT_EQ(LiveUnder("_adsChestRoot"), 2u);  // the earlier views went back to the pool

    ads.active = false;
    view.UpdateAdsVictoryChest(ads, *pool, chests, *chestTemplate);
    EXPECT_FALSE(builder.On("_adsVictoryChestRoot"));
    EXPECT_FALSE(builder.On("_victoryChestSoftTip"));
}

// Each refresh has to return the earlier chest and effect before spawning new ones. Three
// refreshes leave two live objects, one chest and one effect; without the return there would be
// six.
TEST_F(ChestRig, RepeatedRefreshesLeaveOneRewardChestInItsSlot) {
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(view.UpdateBattleRewardChest(true, &chests[1], pool.get(), chestTemplate));
    EXPECT_EQ(LiveUnder("_chestRoot"), 2u);
    EXPECT_TRUE(builder.On("_battleRewardChestRoot"));
    EXPECT_TRUE(builder.On("_runeIcon"));
    EXPECT_FALSE(builder.On("_cardIcon"));
    // An entry without an effect template cannot be shown, and the update reports that by
    // returning false.
    LobbyChestView broken{"cardChest", "icon", "NoEffect", nullptr};
    EXPECT_FALSE(view.UpdateBattleRewardChest(true, &broken, pool.get(), chestTemplate));
    // With the flag false the other arguments are not needed, so the test passes null for all of
    // them and expects the slot to be hidden.
    EXPECT_FALSE(view.UpdateBattleRewardChest(false, nullptr, nullptr, nullptr));
    EXPECT_FALSE(builder.On("_battleRewardChestRoot"));
}

TEST_F(MainViewTest, ButtonsRaiseTheirActionsThroughTheView) {
    auto& object = builder.Child("PlayButton");
    auto& button = object.AddComponent<Halvrek::UI::Button>();
    auto& action = object.AddComponent<LobbyMainPanelButton>();
    action._action = MainPanelAction::OnClickTraining;
    // Build already bound the view before this button existed, so Bind runs again to take it in,
    // and Start follows.
    view.Bind();
    view.Start();
    std::vector<MainPanelAction> pressed;
    view.OnClickMainPanelButton.AddListener([&](MainPanelAction a) { pressed.push_back(a); });
    button.Press();
    EXPECT_EQ(pressed, (std::vector<MainPanelAction>{MainPanelAction::OnClickTraining}));
}

// SetUp emptied the text table, so the built-in sentences appear with the numbers put in: 2 left,
// 3 daily and 5 more with the pass. At 0 left the ad image takes the place of the counter.
TEST_F(MainViewTest, TheAutoBattleTipsFallBackToTheirFormattedTexts) {
    view.UpdateAutoBattleView(2, 3, 5);
    EXPECT_EQ(builder.TextOf("_autoBattleCounterText"), "2");
    EXPECT_FALSE(builder.On("_autoBattleAdsImage"));
    EXPECT_EQ(builder.TextOf("_autoBattleTitleText"), "Auto battles left: 2");
    EXPECT_EQ(builder.TextOf("_autoBattleDescriptionText"), "You get 3 auto battles daily + 5 with Warpass");
    EXPECT_EQ(builder.TextOf("_autoBattleAdsCounterText"), "1");
    view.UpdateAutoBattleView(0, 3, 5);
    EXPECT_FALSE(builder.On("_autoBattleCounterText"));
    EXPECT_TRUE(builder.On("_autoBattleAdsImage"));
}

TEST_F(MainViewTest, ThePlayButtonHighlightRunsOrRewindsItsAnimation) {
    auto& animation = builder.Widget<FakeAnimation>("_playButtonAnimation");
    view.HighlightPlayButton(true);
    EXPECT_TRUE(builder.On("_playButtonNotificationGO"));
    view.HighlightPlayButton(false);
    EXPECT_FALSE(builder.On("_playButtonNotificationGO"));
    // Switching on enables and plays. Switching off rewinds, plays and samples before it stops and
    // disables, so that the button is put back in the clip's first pose and not frozen halfway.
    EXPECT_EQ(animation.calls, (std::vector<std::string>{"enable", "play", "rewind", "play", "sample", "stop", "disable"}));
}

}  // namespace
}  // namespace Halvrek::Client::Lobby::Testing
