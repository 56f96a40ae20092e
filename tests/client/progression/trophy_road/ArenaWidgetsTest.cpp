// The arena card: locked and reached arenas, themed art, the bounce, game names and taps.
#include <gtest/gtest.h>

#include "tests/client/progression/trophy_road/ArenaWidgetsRig.h"

namespace Halvrek::Testing::ArenaWidgets {
namespace {

// Pins the edge of the lock for an arena that needs 200 trophies: 199 is locked and 200 is open.
// In the last case the outside lock keeps the arena locked at 500. The reward state is Locked
// throughout, which shows that it does not decide how the arena itself looks.
TEST_F(ArenaWidgetsTest, TheCardOfALockedAndOfAReachedArena) {
    auto& card = Card();
    struct Case {
        int32_t level, rating;
        bool outsideLock, locked;
    };
    const Case cases[] = {{0, 0, false, false}, {1, 199, false, true}, {1, 200, false, false}, {1, 500, true, true}};
    for (const auto& c : cases) {
        card.UpdateArena(c.rating, road.GetArenaByLevel(c.level), nullptr, nullptr, State::Locked, "mapSprite", c.outsideLock,
                         GameType::Multiplayer);
        const std::string what = std::to_string(c.level) + "@" + std::to_string(c.rating);
        // The shown number is the level plus one, so level 0 reads "Arena 1", while ArenaId below
        // returns the level unchanged.
        EXPECT_EQ(card._arenaIdText->text, "Arena " + std::to_string(c.level + 1)) << what;
        EXPECT_EQ(card._arenaNameText->text, c.level == 0 ? "Meadow" : "Hills") << what;
        EXPECT_EQ(card._lockImageCanvasGroup->alpha, c.locked ? 1.0f : 0.0f) << what;
        EXPECT_EQ(card._headerBgImage->sprite, c.locked ? "headerOff" : "headerOn") << what;
        EXPECT_EQ(card._arenaNameText->color, c.locked ? card._inactiveHeaderColor : card._activeHeaderColor) << what;
        EXPECT_EQ(card._lockedArenaGO->activeSelf(), c.locked) << what;
        EXPECT_EQ(card._unlockedArenaGO->activeSelf(), !c.locked) << what;
        // No level has themed art in this test, so the themed picture stays hidden and the plain
        // locked or unlocked object shows.
        EXPECT_FALSE(card._themedArenaImage->gameObject().activeSelf()) << what;
        EXPECT_EQ(card._arenaImages[1]->sprite, "mapSprite") << what;
        EXPECT_EQ(card._arenaElement->minWidth, 320) << what;
        EXPECT_EQ(card._lockImageCanvasGroup->transform().localPosition(), (Engine::Vector3{-15, 12, 3})) << what;
        EXPECT_EQ(card.ArenaId(), c.level) << what;
    }
    // The argument widens the card by 40, the same step as between the minimum width of 320 here
    // and the 360 that the themed card gets in the next test.
    EXPECT_EQ(card.GetSize(false), (Engine::Vector2{344, 420}));
    EXPECT_EQ(card.GetSize(true), (Engine::Vector2{384, 420}));
}

// Follows lent art through a whole loan: taken from the pool, shown on the card, given back by
// DeInit, after which the still picture takes over.
TEST_F(ArenaWidgetsTest, AThemedArenaGreysWhenLockedAndTakesTheLentAnimatedArt) {
    data.themed[1] = "themed1";
    auto& card = Card();
    auto& pool = world.CreateUIObject("Pool");
    auto& art = world.CreateUIObject("AnimatedArena").AddComponent<AnimatedArena>();
    art.transform().SetParent(&pool.transform());
    // A scale of 2 and the inactive state differ from what the card must set, so the checks below
    // fail if it skips either reset.
    art.transform().SetLocalScale({2, 2, 2});
    art.gameObject().SetActive(false);

    // A rating of 100 is below arena 1's minimum of 200, so the effect factor is 1 and the art is
    // told it is locked. Passing the pool's transform tells the card where the art goes back to.
    card.UpdateArena(100, road.GetArenaByLevel(1), &art, &pool.transform(), State::Locked, "map", false, GameType::Multiplayer);
    EXPECT_EQ(card._themedArenaEffect->effectFactor, 1.0f);
    EXPECT_EQ(card._lockImageCanvasGroup->transform().localPosition(), (Engine::Vector3{-2, 7, 3}));
    EXPECT_EQ(card._arenaElement->minWidth, 360);
    EXPECT_FALSE(card._lockedArenaGO->activeSelf());
    EXPECT_FALSE(card._unlockedArenaGO->activeSelf());
    EXPECT_FALSE(card._themedArenaImage->gameObject().activeSelf());  // the animated art shows instead
    EXPECT_EQ(art.transform().parent(), card._animationArenaRoot);
    EXPECT_EQ(art.transform().localScale(), (Engine::Vector3{1, 1, 1}));
    EXPECT_TRUE(art.gameObject().activeSelf());
    EXPECT_EQ(art.lockStates, std::vector<bool>{true});

    // The card must let go of the art before it is set up again: DeInit puts it back under the
    // pool and switches it off.
    card.DeInit();
    EXPECT_EQ(art.transform().parent(), &pool.transform());
    EXPECT_FALSE(art.gameObject().activeSelf());
    // Now 300 is past the minimum and no art is lent, so the themed picture itself shows, with the
    // effect at 0.
    card.UpdateArena(300, road.GetArenaByLevel(1), nullptr, nullptr, State::Locked, "map", false, GameType::Multiplayer);
    EXPECT_EQ(card._themedArenaEffect->effectFactor, 0.0f);
    EXPECT_TRUE(card._themedArenaImage->gameObject().activeSelf());
    EXPECT_EQ(card._themedArenaImage->sprite, "themed1");
}

// Time moves only through RunFrame, so every check sits at an exact point of the tween. Half a
// punch takes ten frames of 0.05 s, which makes a whole one last a second.
TEST_F(ArenaWidgetsTest, TheBounceScalesInThenPunchesWithoutEndAndStopsBackAtOne) {
    auto& card = Card();
    auto& header = card._rootArenaNameGO->transform();
    // Starts away from 1 so that the scaling in can be seen.
    header.SetLocalScale({0.5f, 0.5f, 0.5f});
    card.UpdateArena(500, road.GetArenaByLevel(0), nullptr, nullptr, State::Available, "m", false, GameType::Multiplayer);
    for (int i = 0; i < 5; ++i) rig.loop.RunFrame(0.05);  // 0.25 s: scaled in
    EXPECT_NEAR(header.localScale().x, 1.0f, 1e-4);
    for (int i = 0; i < 10; ++i) rig.loop.RunFrame(0.05);  // half a punch: at its deepest
    EXPECT_NEAR(header.localScale().x, 0.9f, 1e-3);
    // That is 0.5 + 2.25 = 2.75 s of punching, inside the third punch. A bounce that ended after
    // one or two would be back at 1 here.
    for (int i = 0; i < 45; ++i) rig.loop.RunFrame(0.05);  // 2.25 s later, three quarters into a punch
    EXPECT_TRUE(card.HeaderBounces());
    EXPECT_LT(header.localScale().x, 1.0f - 1e-3);
    // Stopping in the middle of a punch must not leave the header shrunk: it is back at 1 within
    // 0.3 s and still there a second later.
    card.UpdateArena(500, road.GetArenaByLevel(0), nullptr, nullptr, State::Obtained, "m", false, GameType::Multiplayer);
    for (int i = 0; i < 6; ++i) rig.loop.RunFrame(0.05);
    EXPECT_NEAR(header.localScale().x, 1.0f, 1e-4);
    for (int i = 0; i < 20; ++i) rig.loop.RunFrame(0.05);
    EXPECT_NEAR(header.localScale().x, 1.0f, 1e-4);
}

// Covers both ways of filling a card: UpdateArena with an arena from the road, and
// UpdateNetworkArena with a name and an arena number.
TEST_F(ArenaWidgetsTest, TrainingAndTutorialGamesNameTheGameAndHideTheNumber) {
    auto& card = Card();
    struct Case {
        GameType type;
        std::string name;
        bool numberShown;
    };
    // Friendly stands for the ordinary case: it keeps the arena's own name and its number.
    const Case cases[] = {{GameType::Tutorial, "Tutorial", false}, {GameType::Training, "Training", false},
                          {GameType::Friendly, "Meadow", true}};
    for (const auto& c : cases) {
        card.UpdateArena(0, road.GetArenaByLevel(0), nullptr, nullptr, State::Locked, "m", false, c.type);
        EXPECT_EQ(card._arenaNameText->text, c.name);
        EXPECT_EQ(card._arenaIdText->gameObject().activeSelf(), c.numberShown);
    }
    // The matchmaking fill: the mode's name, or the game kind's; the picture of level currentArena - 1.
    data.themed[0] = "themed0";
    // Number 1 means level 0 here, so the art comes from themed[0].
    card.UpdateNetworkArena("Win points", 1, "m", GameType::Multiplayer);
    EXPECT_EQ(card._arenaNameText->text, "Win points");
    EXPECT_EQ(card._themedArenaImage->sprite, "themed0");
    EXPECT_EQ(card._themedArenaEffect->effectFactor, 0.0f);
    // The number of the battle's arena, shown but in training and the tutorial.
    card._arenaIdText->text = "sample";
    // The number is printed as given, without the plus one that UpdateArena applies to a level.
    // The road has just two arenas, so this also shows that the text does not need arena 3 to
    // exist.
    card.UpdateNetworkArena("Win points", 3, "m", GameType::Multiplayer);
    EXPECT_EQ(card._arenaIdText->text, "Arena 3");
    EXPECT_TRUE(card._arenaIdText->gameObject().activeSelf());
    // Training overrides the passed name as well as hiding the number.
    card.UpdateNetworkArena("Win points", 2, "map2", GameType::Training);
    EXPECT_EQ(card._arenaNameText->text, "Training");
    EXPECT_FALSE(card._arenaIdText->gameObject().activeSelf());
    EXPECT_EQ(card._arenaImages[0]->sprite, "map2");
}

// A tap reports the level of the arena last set, here 1 and not the displayed number 2. After
// DeInit the same tap reaches nobody, so the count stays at one.
TEST_F(ArenaWidgetsTest, ATapRaisesTheArenaLevelAndDeInitDropsTheListeners) {
    auto& card = Card();
    std::vector<int32_t> taps;
    card.SubscribeOnClickArena([&](int32_t level) { taps.push_back(level); });
    card.UpdateArena(500, road.GetArenaByLevel(1), nullptr, nullptr, State::Locked, "m", false, GameType::Multiplayer);
    card.OnTapArena();
    EXPECT_EQ(taps, std::vector<int32_t>{1});
    card.DeInit();
    card.OnTapArena();
    EXPECT_EQ(taps.size(), 1u);
    // The unlock clip still plays after DeInit, since it depends on the animation player and not
    // on the listeners.
    card.PlayArenaUnlockAnimation();
    EXPECT_EQ(card._arenaUnlockAnimation->lastPlayed, "ArenaUnlock");
}

}  // namespace
}  // namespace Halvrek::Testing::ArenaWidgets
