// The soft-tip controller of one screen over scripted facts, stage and preferences.
#include "client/quests/LobbySoftTips.h"

#include "client/lobby/conductor/LobbySignals.h"
#include "platform/engine/World.h"
#include "tests/client/progression/PrefsScope.h"
#include "tests/client/quests/QuestsRig.h"

namespace Halvrek::Testing {
namespace {

namespace TD = Client::Tutorial;
using TD::SoftTipType;

// The answers the tips ask for, as plain fields that a test changes between two updates. The
// defaults give no tip a reason to show through new cards, perks or daily rewards, and the answers
// fixed to false keep unrelated tips out of the way.
struct Facts final : TD::ISoftTipFacts {
    std::vector<std::string> notViewed, upgradable;
    bool canStart = true, newLocation = false, dailyReward = false, perks = false;
    std::vector<DeckSlot> deck;
    int32_t maxCost = 10;
    std::vector<Card> available;
    [[nodiscard]] std::vector<std::string> NotViewedCards() const override { return notViewed; }
    [[nodiscard]] std::vector<std::string> UpgradableCards() const override { return upgradable; }
    [[nodiscard]] bool NeedShowCompensationChangingGraphics() const override { return false; }
    [[nodiscard]] bool PressPlayDeckCanStartBattle() const override { return canStart; }
    [[nodiscard]] bool NoticeChangeNameViewed() const override { return true; }
    [[nodiscard]] bool TrophyRoadHasRewards() const override { return false; }
    [[nodiscard]] bool IsFreeProductAvailable() const override { return false; }
    [[nodiscard]] bool QuestsUnlocked() const override { return false; }
    [[nodiscard]] bool CanStartFromNewLocation() const override { return newLocation; }
    [[nodiscard]] std::vector<DeckSlot> CurrentDeck() const override { return deck; }
    // Summed from the deck on each call, so a test that replaces the deck gets a matching cost
    // without setting it. An empty slot adds its mana of 0.
    [[nodiscard]] int32_t CurrentDeckCost() const override {
        int32_t cost = 0;
        for (const auto& slot : deck) cost += slot.Mana;
        return cost;
    }
    [[nodiscard]] int32_t CurrentDeckMaxCost() const override { return maxCost; }
    [[nodiscard]] std::vector<Card> AvailableCards() const override { return available; }
    [[nodiscard]] bool AnyPerkUpgradable() const override { return perks; }
    // Only the knight can have an upgradable perk, and only while the general flag is set, so a
    // test can tell one card's answer from another's.
    [[nodiscard]] bool PerkUpgradable(const std::string& code) const override { return perks && code == "knight"; }
    [[nodiscard]] bool HasDailyRewardToClaim() const override { return dailyReward; }
};
// Starts in the free stage with no tutorial, the state in which the tips of these tests may show.
struct Stage final : TD::ILobbyTutorialStage {
    bool tutorial = false;
    TD::LobbyGameStage stage = TD::LobbyGameStage::Free;
    [[nodiscard]] bool TutorialActiveOrWillStart() const override { return tutorial; }
    [[nodiscard]] TD::LobbyGameStage GetCurrentGameStage() const override { return stage; }
};
struct Battles final : TD::IUserInfo {
    // Five battles lie within the range that Tip leaves open, and below the minimum of 10 that one
    // test sets.
    int32_t count = 5;
    void CompleteTutorial() override {}
    [[nodiscard]] int32_t BattlesCount() const override { return count; }
};

// Makes a tip that is open up to 100 battles and saved under its own code, so that completing the
// tip "play" writes the key "soft-tip_play". Tests change further fields after the call, before
// the controller is made.
TD::SoftTipSettings Tip(const std::string& code, SoftTipType type, int32_t priority, bool endpoint = true) {
    TD::SoftTipSettings s;
    s._code = code;
    s._type = type;
    s._priority = priority;
    s._maxBattles = 100;
    s._saveKey = code;
    s._isEndpoint = endpoint;
    return s;
}

// The members are built in the order of their declaration, and services takes the hub, the store,
// the facts and the war pass from the ones above it, so it has to stay below them.
class LobbySoftTipsTest : public ::testing::Test {
protected:
    // The signals are declared and the season is set before Install. The season has a single row
    // at 0 tokens, so its free reward is reached from the start.
    LobbySoftTipsTest() {
        rig.Declare<Client::OnClickPlaySignal>();
        rig.Declare<Client::OnClickOpenCollectionSignal>();
        rig.Declare<Client::OnClickOpenFriendsSignal>();
        rig.Declare<Client::OnClickCardPerkSignal>();
        rig.Declare<Client::OnClickDailyRewardSignal>();
        rig.Declare<Client::OnClickPathToOptionsSignal>();
        rig.Declare<Client::OnClickProfileSignal>();
        rig.Declare<Client::OnClickOpenBattlePassSignal>();
        rig.Declare<Client::Lobby::PlayButtonAnimationSignal>();
        rig.UseSeason({0});
        rig.Install();
    }
    // The view's code has to equal a tip's code for the two to be paired. The object belongs to
    // the world and the view only points at it.
    TD::SoftTipView View(const std::string& code) { return {code, &world.CreateUIObject(code)}; }
    // Reads the tips and the battle count as they are now, so a test fills them before this call.
    // The facts and the stage may change later and are asked again on each update.
    std::unique_ptr<TD::LobbyPanelSoftTipsController> Controller(std::vector<TD::SoftTipView> views) {
        const TD::LobbySoftTipsFactory factory{services, tips, battles, stage};
        return factory.CreateController(views);
    }
    // Takes the full key, with the "soft-tip_" prefix.
    [[nodiscard]] bool Saved(const std::string& key) const { return prefs.store->HasKey(key); }
    PrefsScope prefs;
    QuestsRig rig;
    Engine::World world{rig.loop};
    Facts facts;
    Stage stage;
    Battles battles;
    TD::SoftTipServices services{rig.hub, *prefs.store, facts, rig.warPass};
    std::vector<TD::SoftTipSettings> tips;
};

// Among the tips whose stage fits, the one with the highest priority shows. Its click hides and
// saves it, so the next update moves on to the next tip, and a running tutorial hides them all.
TEST_F(LobbySoftTipsTest, OnlyTheHighestPriorityTipOfTheStageShows) {
    tips = {Tip("friends", SoftTipType::ClickFriends, 1), Tip("play", SoftTipType::ClickPlay, 5),
            Tip("later", SoftTipType::ClickFriends, 9)};
    // This tip has the highest priority, 9, but belongs to another stage, so it must lose to the
    // play tip with 5.
    tips[2]._gameStage = TD::LobbyGameStage::HaveNotCompletedBattleTutorial;
    auto views = std::vector{View("friends"), View("play"), View("later")};
    // The list keeps growing as signals are fired, so its last entry is the newest state of the
    // button animation: on while the tip shows, off once it is clicked.
    auto& animations = rig.Listen<Client::Lobby::PlayButtonAnimationSignal>();
    auto controller = Controller(views);
    ASSERT_TRUE(controller->Update(""));
    EXPECT_TRUE(views[1]._rootTransform->activeSelf());
    EXPECT_FALSE(views[0]._rootTransform->activeSelf());
    EXPECT_FALSE(views[2]._rootTransform->activeSelf());  // another stage
    ASSERT_FALSE(animations.empty());
    EXPECT_TRUE(animations.back().status);
    // The click alone completes the tip through its signal, with no update in between.
    rig.hub.Fire(Client::OnClickPlaySignal{});
    EXPECT_FALSE(views[1]._rootTransform->activeSelf());
    EXPECT_TRUE(Saved("soft-tip_play"));
    EXPECT_FALSE(animations.back().status);
    ASSERT_TRUE(controller->Update(""));  // the saved play tip gives way to the next one
    EXPECT_TRUE(views[0]._rootTransform->activeSelf());
    // The friends tip is still open at this point, so the update has to hide it as well as return
    // false.
    stage.tutorial = true;
    EXPECT_FALSE(controller->Update(""));
    EXPECT_FALSE(views[0]._rootTransform->activeSelf());
}

// Two reasons not to save: the friends tip is no endpoint, and the perk tip is set to show always.
// Both can therefore come back after their click.
TEST_F(LobbySoftTipsTest, NonEndpointAndShowAlwaysTipsAreNotSaved) {
    tips = {Tip("friends", SoftTipType::ClickFriends, 1, false), Tip("perks", SoftTipType::ReceivedUpgradePerk, 2)};
    tips[1]._showAlways = true;
    auto views = std::vector{View("friends"), View("perks")};
    auto controller = Controller(views);
    ASSERT_TRUE(controller->Update(""));
    EXPECT_TRUE(views[0]._rootTransform->activeSelf());  // no perk can be upgraded
    rig.hub.Fire(Client::OnClickOpenFriendsSignal{});
    EXPECT_FALSE(views[0]._rootTransform->activeSelf());
    EXPECT_FALSE(Saved("soft-tip_friends"));
    // Nothing was saved for the friends tip, so the next update shows it again.
    ASSERT_TRUE(controller->Update(""));
    EXPECT_TRUE(views[0]._rootTransform->activeSelf());
    // The perk tip has priority 2 against 1, so it takes over as soon as its condition holds.
    facts.perks = true;
    prefs.store->SetInt("soft-tip_perks", 0);  // an earlier click is ignored by a show-always perk tip
    ASSERT_TRUE(controller->Update(""));
    EXPECT_TRUE(views[1]._rootTransform->activeSelf());
    rig.hub.Fire(Client::OnClickOpenCollectionSignal{});
    EXPECT_FALSE(views[1]._rootTransform->activeSelf());
    EXPECT_EQ(prefs.store->GetInt("soft-tip_perks", -1), 0);  // not saved again by completion
}

// This tip saves a key for each card that was unviewed at the click instead of one key for itself.
// It returns only when a card without such a key is among the unviewed ones.
TEST_F(LobbySoftTipsTest, NewCardTipsRememberTheCardsSeenAtCompletion) {
    tips = {Tip("cards", SoftTipType::HasNewCard, 1)};
    auto views = std::vector{View("cards")};
    facts.notViewed = {"knight"};
    auto controller = Controller(views);
    ASSERT_TRUE(controller->Update(""));
    rig.hub.Fire(Client::OnClickOpenCollectionSignal{});
    EXPECT_TRUE(Saved("soft-tip_cards_card_viewed_knight"));
    EXPECT_FALSE(controller->Update(""));
    // The knight has its key already, so the archer alone brings the tip back.
    facts.notViewed = {"knight", "archer"};
    EXPECT_TRUE(controller->Update(""));
}

// Filtering happens when the controller is made: 5 battles are below the minimum of 10, the second
// tip is disabled and the third view has no tip settings. No processor is left, and an update
// simply returns false.
TEST_F(LobbySoftTipsTest, TipsOutsideTheBattleRangeAreNeverBuilt) {
    tips = {Tip("friends", SoftTipType::ClickFriends, 1), Tip("daily", SoftTipType::ClickDailyRewards, 1)};
    tips[0]._minBattles = 10;
    tips[1]._disabled = true;
    auto controller = Controller({View("friends"), View("daily"), View("unknown")});
    EXPECT_EQ(controller->ProcessorCount(), 0u);
    EXPECT_FALSE(controller->Update(""));
}

// Both tips need a card that fits the mana left, which is the maximum cost less the deck's cost.
// The empty slot tip looks for a card that can fill the slot, the copy tip for a deck card that
// can take one more copy.
TEST_F(LobbySoftTipsTest, DeckRules) {
    tips = {Tip("empty", SoftTipType::HasEmptySlot, 2), Tip("copy", SoftTipType::CanAddCopyInSlot, 1)};
    auto views = std::vector{View("empty"), View("copy")};
    auto controller = Controller(views);
    facts.maxCost = 10;
    facts.deck = {{"knight", 4, true}, {"", 0, false}};  // cost 4
    facts.available = {{"knight", 4}, {"catapult", 7}};
    EXPECT_FALSE(controller->Update(""));  // 6 left: the catapult costs 7, the knight is full
    // The archer costs 3 and fits the 6 that are left, so the empty slot can now be filled.
    facts.available.push_back({"archer", 3});
    ASSERT_TRUE(controller->Update(""));
    EXPECT_TRUE(views[0]._rootTransform->activeSelf());
    // No slot is empty any more, so only the copy tip is in question. The archer would fit with
    // its 3 but has no room for a copy.
    facts.deck = {{"knight", 4, false}, {"archer", 3, true}};  // 3 left: a knight copy does not fit
    EXPECT_FALSE(controller->Update(""));
    // 11 less the deck's 7 leaves 4, exactly the cost of a knight, so an equal cost still fits.
    facts.maxCost = 11;
    ASSERT_TRUE(controller->Update(""));
    EXPECT_TRUE(views[1]._rootTransform->activeSelf());
    // A maximum of 7 leaves nothing, and the copy tip goes away again.
    facts.maxCost = 7;
    EXPECT_FALSE(controller->Update(""));
}

// Update's argument is the code of the card on screen. It matters to this tip, while the tests of
// the other tips pass an empty string. After the click the saved tip stays away even for the
// matching card.
TEST_F(LobbySoftTipsTest, ThePerkTipOfOneCardAnswersByCardCode) {
    tips = {Tip("perk", SoftTipType::ReceivedUpgradePerkSpecificCard, 1)};
    auto views = std::vector{View("perk")};
    facts.perks = true;
    auto controller = Controller(views);
    EXPECT_FALSE(controller->Update("archer"));
    EXPECT_TRUE(controller->Update("knight"));
    rig.hub.Fire(Client::OnClickCardPerkSignal{});
    EXPECT_FALSE(controller->Update("knight"));
}

// The tip's condition comes from the war pass itself and not from the scripted facts, so the test
// changes it by issuing a real reward.
TEST_F(LobbySoftTipsTest, TheWarPassTipReflectsClaimableRewardsOfTheCurrentSeason) {
    tips = {Tip("pass", SoftTipType::BattlePassCanObtainReward, 1)};
    auto views = std::vector{View("pass")};
    auto controller = Controller(views);
    ASSERT_TRUE(controller->Update(""));  // row 0's free reward is reached at 0 tokens
    std::optional<BaseReward> reward;
    // Takes the only free reward that can be claimed, so nothing is left for the tip to point at.
    ASSERT_TRUE(rig.warPass.TryIssueReward(1, {0, Client::WarPass::WarPassRewardId::WarPassRewardType::FreeReward}, reward));
    EXPECT_TRUE(views[0]._rootTransform->activeSelf());  // a static tip stays until re-evaluated
    EXPECT_FALSE(controller->Update(""));
    EXPECT_FALSE(views[0]._rootTransform->activeSelf());
}

}  // namespace
}  // namespace Halvrek::Testing
