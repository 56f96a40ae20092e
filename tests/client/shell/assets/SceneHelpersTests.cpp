/*
 * Covers sprite lookup by name in text atlases, with a fallback to the atlas's default, and the
 * behaviours that tie tweens, focus changes and stepped coroutines to a game object. The lookup
 * tests go through the catalog and the asset provider, while parsing is also tried on assets made
 * in memory. The behaviour tests need just the rig: they add a component, run frames, and then
 * check what a change of focus, a removal or a destroyed object does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/shell/assets/CommonSpritesProvider.h"
#include "client/shell/assets/SceneBehaviours.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client {
namespace {

using Testing::ContentFolder;

// The quest atlas holds both icons and backgrounds, told apart by prefix. The emoji atlas uses
// "\r\n" and has two incomplete lines, "half=" and "=orphan". The battle-variant atlas has no
// default, so a miss there has nothing to fall back to.
struct SpritesTest : ::testing::Test {
    ContentFolder folder{{{"UI/Atlasses/QuestAtlas", "quest.txt", {}, "QuestIcon_default\nQuestIcon_win\nQuestBG_Claim\n"},
                          {"UI/Atlasses/EmojiContent", "emoji.txt", {}, "DefaultEmojiContent\r\nsmile\r\nangry=emojis/Angry\r\nhalf=\n=orphan\n"},
                          {"UI/Atlasses/BattleVariantsAtlas", "variants.txt", {}, "BattleVariantIcon_flags\n"}}};
    Testing::LoopRig rig;
    Engine::ContentCatalog catalog{rig.loop, folder.root};
    RemoteAssetProvider assets{rig.loop, catalog, rig.scenes};
    CommonSpritesProvider sprites{assets};
    // The catalog is initialised directly instead of through the provider's Initialize; that is
    // enough for the provider to load from it.
    void SetUp() override { ASSERT_EQ(catalog.Initialize().kind, Engine::CatalogErrorKind::None); }
};

TEST_F(SpritesTest, MissingSpritesFallBackToTheDefaultOfTheirAtlas) {
    // The getter adds the prefix: "win" becomes QuestIcon_win, while "lose" has no entry and gives
    // QuestIcon_default. Emoji names take no prefix, and "smile" is found only if the "\r" at the
    // end of its line is stripped.
    EXPECT_EQ(sprites.GetQuestIconSprite("win"), "QuestIcon_win");
    EXPECT_EQ(sprites.GetQuestIconSprite("lose"), "QuestIcon_default");
    EXPECT_EQ(sprites.GetEmojiContentSprite("smile"), "smile");
    EXPECT_EQ(sprites.GetEmojiContentSprite("frown"), "DefaultEmojiContent");
    // "name=key": the name is drawn by the sprite of that key; a line without a name or a key is no sprite.
    EXPECT_EQ(sprites.GetEmojiContentSprite("angry"), "emojis/Angry");
    EXPECT_EQ(sprites.GetEmojiContentSprite("half"), "DefaultEmojiContent");
    EXPECT_EQ(sprites.GetEmojiContentSprite("orphan"), "DefaultEmojiContent");
    EXPECT_EQ(sprites.GetBattleVariantSprite("flags"), "BattleVariantIcon_flags");
    // The battle-variant atlas has no default sprite: none.
    EXPECT_EQ(sprites.GetBattleVariantSprite("points"), std::nullopt);
    // Backgrounds have no fallback.
    EXPECT_EQ(sprites.GetQuestBGSprite("Claim"), "QuestBG_Claim");
    EXPECT_EQ(sprites.GetQuestBGSprite("Locked"), std::nullopt);
    // The trophy-road atlas is not in the content: none, nothing thrown.
    EXPECT_EQ(sprites.GetTrophyRoadArenaSprite("forest"), std::nullopt);
    // Starts with a value so that the check shows a miss clears the output instead of leaving the
    // old sprite in it.
    std::optional<std::string> sprite = "stale";
    EXPECT_FALSE(CommonSpritesProvider::TryGetSprite("smile", nullptr, sprite));
    EXPECT_EQ(sprite, std::nullopt);
}

// An atlas asset lists its sprite names one a line or, as a content file, as JSON; a JSON atlas that does
// not read, or an entry that is not a name, lists nothing rather than the file's text.
TEST(SpriteAtlasNames, AnAtlasListsItsNamesByLineOrAsJsonAndABrokenJsonAtlasListsNothing) {
    struct Case {
        const char* bytes;
        std::vector<std::string> names;
    };
    // Expected names are in sorted order, not file order: knight precedes archer in the JSON and
    // follows it in the result. A space before the brace still counts as JSON. In the mixed list
    // the number, the empty string and the object are skipped and "x" stays; a string in place of
    // the list, or a list left open, gives no names.
    const Case cases[] = {
        {"a\nb/c\r\n\n", {"a", "b/c"}},
        {R"( {"sprites": ["cards/knight", "cards/archer"]})", {"cards/archer", "cards/knight"}},
        {R"({"sprites": ["x", 3, "", {"y": 1}]})", {"x"}},
        {R"({"sprites": "x"})", {}},
        {R"({"sprites": ["x")", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        Asset asset;
        asset.key = "UI/Atlasses/Any";
        asset.bytes = c.bytes;
        const SpriteAtlasRef atlas = CommonSpritesProvider::ReadSpriteNames(asset);
        // Even a broken atlas gives an object with an empty list, so callers can tell "no names"
        // from "no atlas".
        ASSERT_NE(atlas, nullptr);
        EXPECT_EQ(std::vector<std::string>(atlas->sprites.begin(), atlas->sprites.end()), c.names);
        EXPECT_EQ(atlas->key, "UI/Atlasses/Any");
    }
}

TEST(SceneBehaviours, DestroyingATweenOwnerStopsRunningTweensAndLeavesFinishedOnesAlone) {
    Testing::LoopRig rig;
    Engine::TweenManager tweens{rig.loop};
    Engine::GameObject& object = rig.world.CreateUIObject("Badge");
    auto& owner = object.AddComponent<TweenOwner>();
    owner.SetTweenManager(tweens);
    EXPECT_TRUE(owner.IsUIElement());

    // Lasts 0.1 s, so the three frames of 0.1 s below finish it, while the 5 s tweens are still
    // running.
    auto finished = tweens.DOScale(rig.world.CreateGameObject("Other").transform(), 2, 0.1f);
    auto sequence = tweens.Sequence();
    sequence->Append(tweens.DOScale(rig.world.CreateGameObject("Copy").transform(), 3, 5));
    // The registered tweens scale other objects, so destroying the badge can reach them just
    // through the owner's list.
    owner.AddTween(finished);
    owner.AddTween(sequence);
    auto onNode = tweens.DOLocalMove(object.transform(), {1, 0, 0}, 5); // not registered, targets the node
    rig.Frames(3);
    ASSERT_TRUE(finished->IsComplete());
    ASSERT_TRUE(sequence->IsActive());
    ASSERT_TRUE(onNode->IsActive());

    // No frame follows: the tweens have to be stopped by the time Destroy returns.
    rig.world.Destroy(object);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_FALSE(sequence->IsComplete()); // killed without completing
    EXPECT_FALSE(onNode->IsActive());
    EXPECT_TRUE(finished->IsComplete());
}

TEST(SceneBehaviours, FocusChangesBecomeTheFocusSignal) {
    Testing::LoopRig rig;
    Signals::SignalHub hub{rig.loop, "ProjectContext"};
    // The signal is declared before anything subscribes to it or fires it.
    hub.DeclareSignalWithId<bool>("OnApplicationFocus");
    std::vector<bool> seen;
    auto sub = hub.SubscribeId<bool>("OnApplicationFocus", [&](const bool& f) { seen.push_back(f); });
    rig.world.CreateGameObject("Events").AddComponent<EngineEventsProvider>().Construct(hub);
    // Lets the new component go through its first frame before the focus changes.
    rig.Frame();
    rig.world.SetApplicationFocus(false);
    rig.world.SetApplicationFocus(true);
    // Two changes give two values at once, in order, and nothing is sent for the state at startup.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

// Never returns by itself: it counts once when started and once more per frame, so n frames give n
// + 1. The counter is held by reference and must outlive the task.
Tasks::Task<void> Count(Tasks::FrameLoop& loop, int& steps) {
    for (;;) {
        ++steps;
        co_await loop.NextFrame();
    }
}

TEST(SceneBehaviours, RoutinesStepOncePerFrameUntilRemovedOrTheirHolderIsGone) {
    Testing::LoopRig rig;
    Engine::GameObject& holderObject = rig.world.CreateGameObject("StepRoutinesHolder");
    auto& holder = holderObject.AddComponent<StepRoutinesHolder>();
    int a = 0, b = 0;
    const auto first = holder.AddStepRoutine(Count(rig.loop, a));
    holder.AddStepRoutine(Count(rig.loop, b));
    rig.Frames(3);
    // 1 at the start plus 3 frames.
    EXPECT_EQ(a, 4);
    holder.RemoveStepRoutine(first);
    EXPECT_FALSE(holder.IsRunning(first));
    rig.Frames(2);
    EXPECT_EQ(a, 4);
    // The routine left in place has 1 + 5 steps, while the removed one stays at 4.
    EXPECT_EQ(b, 6);
    // Destroying the holder's object has to end the routines it still runs; otherwise b would
    // reach 8.
    rig.world.Destroy(holderObject);
    rig.Frames(2);
    EXPECT_EQ(b, 6);
}

} // namespace
} // namespace Halvrek::Client
