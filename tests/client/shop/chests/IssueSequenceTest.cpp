// The issue sequences: the chains the animators build, what a tap does in each step, the chest's
// skeleton and clips, the tap hint and the closing grid.
#include "client/shop/chests/IssueRewardAnimation.h"

#include "tests/client/shop/chests/ChestRig.h"

namespace Halvrek::Testing {
namespace {

using Shop::ItemSound;

// Records each call in order, true for show and false for hide, so a test can check how often the
// hint came as well as whether it did.
class Hint final : public Shop::INotificationView {
public:
    void ShowNotification() override { shown.push_back(true); }
    void HideNotification() override { shown.push_back(false); }
    std::vector<bool> shown;
};

// Fixture for the animator tests. Its constructor fills the data the steps work on, Item and its
// callers add reward views with short clips, and Start plays an animator over them. Tests then
// alternate Run, which moves time on, with taps, and read the scene objects, the counter, the
// sounds and the number of ends.
class IssueSequenceTest : public ::testing::Test {
protected:
    IssueSequenceTest() {
        // The aspect of 1.6 is one at which the grid halves its spacing. With the cells below,
        // neighbours stand 200 + 20 / 2 = 210 apart, and the position checks rely on that.
        rig.world.screen.SetResolution(1600, 1000, true);
        screen = &rig.world.CreateUIObject("Screen");
        data = std::make_shared<Shop::IssueRewardAnimationData>();
        data->screenLife = screen->LifeToken();
        data->CountRevards = &ChestRig::Widget<UI::Text>(rig.world, *screen, "count");
        data->Header = &ChestRig::Widget<UI::Text>(rig.world, *screen, "header");
        data->RootChestGO = &Child("chest");
        data->ChestSkeleton = &data->RootChestGO->AddComponent<Shop::ChestSkeletonGraphic>();
        // The tests' waits are chosen against these lengths and those of the clips below. Changing
        // one can make a Run end in the wrong step.
        data->ChestSkeleton->animationLengths = {{"awake", 0.5f}, {"awake2", 0.5f}, {"drop_c", 0.15f}, {"idle_c", 1},
                                                 {"drop_r", 0.15f}, {"idle_r", 1}};
        data->AnimationReference = {Reference(Shop::Rarity::Common, "c"), Reference(Shop::Rarity::Rare, "r")};
        data->ChestAnimation = &data->RootChestGO->AddComponent<Engine::Animation>();
        data->ChestAnimation->clips = {{"OpenChestAnimation(Awake)", 0.3f}, {"OpenChestAnimation(Move)", 0.5f}};
        data->GoldItemTransform = &Item(*screen, "gold", {"Gold"});
        data->cardsRootTransform = &Child("cards").transform();
        auto& grid = data->cardsRootTransform->gameObject().AddComponent<UI::GridLayoutGroup>();
        grid.cellSize = {200, 300};
        grid.spacing = {20, 0};
        data->OnTapNotificationView = &hint;
        data->NewCardEffect = &Child("nextIsNew");
        data->NewCardEffect->SetActive(false);
        // Rare is the one rarity with a background here, so a Common card has none to switch on.
        data->BackgroundEffects = {{Shop::Rarity::Rare, &Child("rareBackground")}};
        data->BackgroundEffects[0]._backgroundGO->SetActive(false);
        // Plays back the scripted picks in a loop: {1, 0, 1} gives 1, 0, 1, then 1 again. The
        // upper bound is ignored, so a test must script only valid indices. With no picks it
        // returns 0 and draws doesn't advance. The list is read at each call, so a test may fill
        // it after construction.
        data->random = [this](int32_t) { return picks.empty() ? 0 : picks[(draws++) % picks.size()]; };
    }
    // The tag makes the drop and idle names differ by rarity, so the name on track 0 tells which
    // reference was used. Both rarities share the awake names.
    static Client::ChestViewSO::AnimationReference Reference(Shop::Rarity rarity, const std::string& tag) {
        Client::ChestViewSO::AnimationReference r;
        r._rarity = rarity;
        r._dropAnimation = "drop_" + tag;
        r._idleAnimation = "idle_" + tag;
        r._awakeAnimation = "awake";
        r._awake2Animation = "awake2";
        return r;
    }
    Engine::GameObject& Child(const std::string& name) {
        Engine::GameObject& o = rig.world.CreateUIObject(name);
        o.transform().SetParent(&screen->transform());
        return o;
    }
    // A reward view with its group alpha and its Show/Hide/Reset clips of each name.
    Engine::GameObject& Item(Engine::GameObject& parent, const std::string& objectName, const std::vector<std::string>& names) {
        Engine::GameObject& o = rig.world.CreateUIObject(objectName);
        o.transform().SetParent(&parent.transform());
        o.AddComponent<UI::CanvasGroup>();
        auto& clips = o.AddComponent<Engine::Animation>();
        // Each name gives three clips of 0.1 seconds, so "Card" yields ShowCard, HideCard and
        // ResetCard. The names have to match those the steps ask for.
        for (const std::string& n : names)
            for (const char* prefix : {"Show", "Hide", "Reset"}) clips.clips.push_back({prefix + n, 0.1f});
        Engine::GameObject& child = rig.world.CreateUIObject("face");
        child.transform().SetParent(&o.transform());
        // Items start hidden, so an active one later proves that a step showed it.
        o.SetActive(false);
        return o;
    }
    // Sets the new-card mark on the rig's own card, not on a copy, which lets a test see the
    // sequence use it up. The clip for a new card ends in the card's stand index, so the name is
    // built from the card's view.
    Shop::ChestRewardCard CardReward(const std::string& code, bool isNew) {
        Cards::Card& card = rig.Card(code);
        card.NeedShowNewAnimation = isNew;
        const std::string stand = std::to_string(card.View()._indexStand);
        Engine::GameObject& o = Item(data->cardsRootTransform->gameObject(), code, {"Card", "Card_NewPod_" + stand});
        return {1, &card, &o.AddComponent<Shop::ChestCardUI>()};
    }
    Shop::RuneReward RuneReward(const std::string& name) {
        Engine::GameObject& o = Item(data->cardsRootTransform->gameObject(), name, {"Rune"});
        return {&o.AddComponent<Shop::ChestRuneUI>()};
    }
    template <class TAnimator>
    TAnimator& Start(int32_t gold, std::vector<Shop::RuneReward> runes, std::vector<Shop::ChestRewardCard> cards) {
        // Both events are subscribed before Play, since the first step may already raise a sound
        // while Play runs. Moving the pointer into owned afterwards doesn't move the animator, so
        // the returned reference stays valid until the next Start or the end of the test.
        auto animator = std::make_unique<TAnimator>(rig.loop);
        TAnimator& ref = *animator;
        animator->SubscribeToOnEndEvent([this] { ++ends; });
        animator->SubscribeToOnPlaySoundEvent([this](ItemSound s) { sounds.push_back(s); });
        animator->Play(gold, runes, {}, {}, nullptr, cards, data);
        owned = std::move(animator);
        return ref;
    }
    void Run(float seconds) { rig.RunFor(seconds); }
    // Returns a readable word for an empty track, so a failed comparison prints it and no null
    // entry is read.
    [[nodiscard]] std::string Track0() const {
        auto entry = data->ChestSkeleton->Current(0);
        return entry ? entry->animation : "<none>";
    }

    ChestRig rig;
    Engine::GameObject* screen = nullptr;
    std::shared_ptr<Shop::IssueRewardAnimationData> data;
    Hint hint;
    std::vector<int32_t> picks;
    size_t draws = 0;
    int ends = 0;
    std::vector<ItemSound> sounds;
    // Declared last and so destroyed first: the animator's callbacks write to ends and sounds, and
    // its data points at the hint and at objects in the rig's world.
    std::unique_ptr<Shop::IIssueRewardAnimatorUI> owned;
};

TEST_F(IssueSequenceTest, AChestWalksSpawnOpenGoldRunesCardsAndTheGridOneTapAtATime) {
    const auto rune = RuneReward("rune");
    const auto owned1 = CardReward("archer", false);
    const auto fresh = CardReward("knight", true);  // Rare
    auto& animator = Start<Shop::OpenChestAnimatorUI>(50, {rune}, {owned1, fresh});
    // One gold item, one rune and two cards make 4. The counter shows what is still to come, so it
    // drops to 3 as soon as the gold step starts.
    EXPECT_EQ(data->CountRevards->text, "4");

    // Spawn: taps before the arrival clip has ended are ignored.
    animator.Tap();
    EXPECT_NE(dynamic_cast<Shop::SpawnChestAnimationStepControllerUi*>(animator.CurrentStep()), nullptr);
    // Longer than the 0.3 second arrival clip, so the next tap counts.
    Run(0.4f);
    EXPECT_EQ(Track0(), "awake");
    animator.Tap();
    // Open: ends at the first tap although its clip still plays.
    ASSERT_NE(dynamic_cast<Shop::OpenChestAnimationStepControllerUI*>(animator.CurrentStep()), nullptr);
    EXPECT_EQ(data->ChestAnimation->playingClip(), "OpenChestAnimation(Move)");
    animator.Tap();
    ASSERT_NE(dynamic_cast<Shop::IssueGoldAnimationStepControllerUI*>(animator.CurrentStep()), nullptr);
    EXPECT_TRUE(data->ChestAnimation->isPlaying());
    EXPECT_EQ(data->CountRevards->text, "3");
    EXPECT_EQ(Track0(), "drop_c");
    // Longer than the 0.15 second drop, after which the track goes on to the idle animation of the
    // same rarity.
    Run(0.3f);
    EXPECT_EQ(Track0(), "idle_c");

    // Gold: shown, tapped away, hidden.
    animator.Tap();
    // Enough for the 0.1 second hide clip to finish and the next item to appear.
    Run(0.2f);
    EXPECT_FALSE(data->GoldItemTransform->activeSelf());
    auto* runeObject = &rune.RuneView->gameObject();
    EXPECT_TRUE(runeObject->activeSelf());
    // The rune is not last in a chest with cards.
    Run(0.2f);
    animator.Tap();
    Run(0.2f);
    EXPECT_FALSE(runeObject->activeSelf());
    // The first card is shown while the next one is new.
    EXPECT_TRUE(data->NewCardEffect->activeSelf());
    EXPECT_TRUE(data->RootChestGO->activeSelf());
    animator.Tap();
    Run(0.2f);
    // The new card: the chest steps aside, the rarity's background shows, the mark is used up.
    EXPECT_FALSE(data->NewCardEffect->activeSelf());
    EXPECT_FALSE(data->RootChestGO->activeSelf());
    EXPECT_TRUE(data->BackgroundEffects[0]._backgroundGO->activeSelf());
    EXPECT_FALSE(fresh.Card->NeedShowNewAnimation);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the stand index at the end is left open.
    EXPECT_EQ(fresh.View->gameObject().GetComponent<Engine::Animation>()->playingClip().rfind("ShowCard_NewPod_", 0), 0u);
    EXPECT_EQ(Track0(), "drop_r");  // the card's rarity; the hidden chest's skeleton does not run on
    animator.Tap();
    Run(0.02f);
    // The grid: everything shown again in one row, the header says so.
    ASSERT_NE(dynamic_cast<Shop::RewardGridAnimationStepControllerUI*>(animator.CurrentStep()), nullptr);
    EXPECT_EQ(data->Header->text, "youGot");
    EXPECT_FALSE(data->RootChestGO->activeSelf());
    for (auto* o : {data->GoldItemTransform, runeObject, &owned1.View->gameObject(), &fresh.View->gameObject()}) EXPECT_TRUE(o->activeSelf());
    EXPECT_TRUE(fresh.View->gameObject().activeSelf());  // the last card stayed
    // Time for the glide to come to rest, since the positions below are compared exactly.
    Run(3);
    EXPECT_EQ(data->GoldItemTransform->transform().localPosition().x, -315.0f);  // 4 items, half = (200 + 0.5 * 20) / 2
    // The four items stand at -315, -105, 105 and 315, odd multiples of the half step of 105.
    EXPECT_EQ(fresh.View->transform().localPosition().x, 315.0f);
    EXPECT_EQ(ends, 0);
    animator.Tap();
    EXPECT_EQ(ends, 1);
    // A tap after the end must not raise the end event a second time.
    animator.Tap();
    EXPECT_EQ(ends, 1);
    // One sound for the opening and one for each item: the rune uses Emoji, and the new card has
    // its own. The grid adds none, although it shows all the items again.
    EXPECT_EQ(sounds, (std::vector<ItemSound>{ItemSound::OpenChest, ItemSound::Gold, ItemSound::Emoji, ItemSound::Card, ItemSound::NewCard}));
}

TEST_F(IssueSequenceTest, ATapDuringTheShowClipOnlyFinishesItAndTheNextTapEnds) {
    const auto card = CardReward("archer", false);
    auto& animator = Start<Shop::IssueOneCardAnimatorUI>(0, {}, {card});
    EXPECT_EQ(data->CountRevards->text, "1");
    auto* clips = card.View->gameObject().GetComponent<Engine::Animation>();
    EXPECT_EQ(clips->playingClip(), "ShowCard");
    EXPECT_EQ(card.View->gameObject().GetComponent<UI::CanvasGroup>()->alpha, 0.0f);
    animator.Tap();
    // Shorter than the 0.1 second show clip, so a sound at this point can only mean that the tap
    // cut the clip short.
    Run(0.04f);
    EXPECT_FALSE(sounds.empty());  // the show ended early: the card's sound came
    EXPECT_EQ(ends, 0);
    animator.Tap();
    Run(0.04f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(card.View->gameObject().activeSelf());  // a single card is last: it stays
    EXPECT_EQ(sounds, std::vector<ItemSound>{ItemSound::Card});
    EXPECT_FALSE(data->RootChestGO->activeSelf());  // no chest part for a single card
    EXPECT_EQ(data->ChestSkeleton->Current(0), nullptr);
}

TEST_F(IssueSequenceTest, WithoutGoldAndCardsTheLastRuneStaysAndTheCounterCountsRunes) {
    const auto first = RuneReward("first");
    const auto second = RuneReward("second");
    auto& animator = Start<Shop::OpenChestAnimatorUI>(0, {first, second}, {});
    EXPECT_EQ(data->CountRevards->text, "2");
    Run(0.4f);
    // Two taps with no frame between them: the spawn step hands over to the open step at once, so
    // the second tap already reaches the new step.
    animator.Tap();  // spawn
    animator.Tap();  // open
    ASSERT_NE(dynamic_cast<Shop::IssueRuneRewardAnimationStepControllerUI*>(animator.CurrentStep()), nullptr);
    Run(0.2f);
    animator.Tap();
    Run(0.2f);
    EXPECT_FALSE(first.RuneView->gameObject().activeSelf());
    animator.Tap();
    Run(0.2f);
    EXPECT_TRUE(second.RuneView->gameObject().activeSelf());
    // The counter went from 2 to 1 with the first rune and to 0 with the second, as it leaves out
    // the item on show.
    EXPECT_EQ(data->CountRevards->text, "0");
    ASSERT_NE(dynamic_cast<Shop::RewardGridAnimationStepControllerUI*>(animator.CurrentStep()), nullptr);
}

TEST_F(IssueSequenceTest, TheHintShowsFourSecondsAfterTheWaitingPointUnlessTheStepEnded) {
    const auto card = CardReward("archer", false);
    auto& animator = Start<Shop::IssueWildCardAnimatorUI>(0, {}, {card});
    Run(0.2f);  // the show clip has ended: the wait for a tap starts
    // The show clip ends after about 0.1 seconds, so by now the wait has lasted about 3.8 of its 4
    // seconds. The next 0.3 seconds take it past the limit.
    Run(3.7f);
    EXPECT_TRUE(hint.shown.empty());
    Run(0.3f);
    EXPECT_EQ(hint.shown, std::vector<bool>{true});
    animator.Tap();
    Run(0.04f);
    EXPECT_EQ(hint.shown, (std::vector<bool>{true, false}));
    // The wild-card grid after the card: one item, a tap once it has slowed ends the sequence.
    ASSERT_NE(dynamic_cast<Shop::RewardGridAnimationStepControllerUI*>(animator.CurrentStep()), nullptr);
    EXPECT_FALSE(data->RootChestGO->activeSelf());
    // Lets the grid slow down; a tap during a fast glide would snap the item into place and not
    // end the sequence.
    Run(3);
    animator.Tap();
    EXPECT_EQ(ends, 1);
}

// A still chest (its awake animations take no time) picks again every frame while it waits; its hint still
// comes once, four seconds on, not once a frame from then.
TEST_F(IssueSequenceTest, AStillChestShowsItsHintOnceAfterFourSeconds) {
    // With no length, an awake animation is complete as soon as it starts, so a new pick follows
    // each frame.
    data->ChestSkeleton->animationLengths["awake"] = 0;
    data->ChestSkeleton->animationLengths["awake2"] = 0;
    picks = {0, 1};
    Start<Shop::OpenChestAnimatorUI>(0, {}, {});
    Run(0.4f);  // arrived: the wait for the opening tap starts
    // The arrival takes 0.3 of the first 0.4 seconds, so the wait is now about 3.5 seconds old.
    // One more second brings it to about 4.5, leaving half a second in which a repeated hint would
    // show up as extra entries.
    Run(3.4f);
    EXPECT_TRUE(hint.shown.empty());
    Run(1.0f);
    EXPECT_EQ(hint.shown, std::vector<bool>{true});
    EXPECT_GT(draws, 10u) << "the still chest picked again each frame";
}

TEST_F(IssueSequenceTest, AGridTapDuringAFastGlideSnapsTheItemsAndTheNextEnds) {
    const auto a = CardReward("archer", false);
    const auto b = CardReward("knight", false);
    auto& animator = Start<Shop::IssueWildCardAnimatorUI>(0, {}, {a, b});
    // Each round lets one card's show clip finish and then taps it away; after two rounds the grid
    // is next.
    for (int i = 0; i < 2; ++i) {
        Run(0.2f);
        animator.Tap();
    }
    Run(0.02f);  // the tap is read at the end of the frame
    auto* grid = dynamic_cast<Shop::RewardGridAnimationStepControllerUI*>(animator.CurrentStep());
    ASSERT_NE(grid, nullptr);
    Run(0.04f);
    // Makes sure the items are still moving fast, or the next tap would end the sequence and the
    // snap would go untested.
    EXPECT_GT(grid->VelocityMagnitude(), 0.1f);
    animator.Tap();
    EXPECT_EQ(ends, 0);
    Run(0.04f);
    // Two items stand half a step either side of the centre: 210 / 2 = 105.
    EXPECT_EQ(a.View->transform().localPosition().x, -105.0f);
    EXPECT_EQ(b.View->transform().localPosition().x, 105.0f);
    animator.Tap();
    EXPECT_EQ(ends, 1);
}

TEST(RewardGridTargets, ARowCentredOnTheRootWithTheSpacingHalvedOnMiddleAspects) {
    Tasks::FrameLoop loop;
    Engine::World world(loop);
    Engine::GameObject& root = world.CreateUIObject("cards");
    auto& grid = root.AddComponent<UI::GridLayoutGroup>();
    grid.cellSize = {200, 300};
    grid.spacing = {20, 0};
    struct Case {
        int width, height;
        float half;
    };
    // At 1.6 the half step is (200 + 10) / 2 = 105. At 2.0, 1.44 and 1.78 the spacing stays whole,
    // giving (200 + 20) / 2 = 110. The last two lie close to the limits of the middle range.
    for (const Case& c : {Case{1600, 1000, 105}, Case{2000, 1000, 110}, Case{1440, 1000, 110}, Case{1780, 1000, 110}}) {
        // The targets depend on the screen's aspect while items are added, so the resolution has
        // to be set first.
        world.screen.SetResolution(c.width, c.height, true);
        Shop::RewardGridAnimationStepInfo info;
        // The caller doesn't give the number of items in advance, so each addition has to shift
        // the targets already in the list to keep the row centred.
        for (int i = 0; i < 3; ++i) info.AddItemGrid(&world.CreateUIObject("item").transform(), &root.transform(), "ResetCard");
        EXPECT_EQ(info.GridItems[0]._targetPosition.x, -2 * c.half) << c.width;
        EXPECT_EQ(info.GridItems[1]._targetPosition.x, 0.0f) << c.width;
        EXPECT_EQ(info.GridItems[2]._targetPosition.x, 2 * c.half) << c.width;
    }
}

TEST_F(IssueSequenceTest, EveryCompletedAwakeAnimationPicksAgain) {
    // Arrival ends at 0.3 seconds and each awake animation lasts 0.5, so picks fall at about 0.3,
    // 0.8 and 1.3. The checks at 0.32, 0.87 and 1.42 each land just after one.
    picks = {1, 0, 1};
    auto& animator = Start<Shop::OpenChestAnimatorUI>(0, {}, {});
    Run(0.32f);
    EXPECT_EQ(Track0(), "awake2");
    Run(0.55f);
    EXPECT_EQ(Track0(), "awake");
    Run(0.55f);
    EXPECT_EQ(Track0(), "awake2");
    EXPECT_EQ(draws, 3u);
    animator.Tap();
    ASSERT_NE(dynamic_cast<Shop::OpenChestAnimationStepControllerUI*>(animator.CurrentStep()), nullptr);
    Run(0.6f);  // the open clip ends by itself: with nothing inside, the grid comes next
    ASSERT_NE(dynamic_cast<Shop::RewardGridAnimationStepControllerUI*>(animator.CurrentStep()), nullptr);
    // A grid with no items has nothing to glide, so the first tap ends the sequence.
    animator.Tap();
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace Halvrek::Testing
