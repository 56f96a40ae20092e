// The progress-track reward items: state looks, taps, pooling and the kinds' fills.
#include "client/shop/ProgressRewardItemsUI.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"

namespace Halvrek::Testing {
namespace {

namespace Shop = Client::Shop;
using State = Shop::ProgressRewardState;

// Builds reward items by hand and drives them with frames. The loop comes first in the members
// because the world and tweens are constructed on it; the world holds the objects that the tests
// refer to by reference.
class ProgressRewardItemsTest : public ::testing::Test {
protected:
    ProgressRewardItemsTest() : world(loop), tweens(loop) {}

    Engine::GameObject& Object(Engine::GameObject& parent, const std::string& name) {
        Engine::GameObject& o = world.CreateUIObject(name);
        o.transform().SetParent(&parent.transform());
        return o;
    }
    // Creates an item of the given kind and links the parts that the kinds share, each as a child
    // of its root. A test for a special kind has to add that kind's own links before using it.
    template <class T>
    T& Build() {
        Engine::GameObject& root = world.CreateUIObject("Item");
        auto& item = root.AddComponent<T>();
        item.poolKey = "UI/Rewards/TrophyRoad/Gold";
        item._labelText = &Object(root, "label").AddComponent<UI::Text>();
        item._obtainedImages = {&Object(root, "obtained1"), &Object(root, "obtained2")};
        item._lockedImage = &Object(root, "locked");
        item._readyToObtainImage = &Object(root, "ready");
        item._icon = &Object(root, "icon").AddComponent<UI::Image>();
        item._effectTransform = &Object(root, "effect").transform();
        item.buttonsGroup = &Object(root, "buttons").AddComponent<UI::CanvasGroup>();
        item._BlockedImage = &Object(root, "blocked");
        // The bounce runs on this manager, so without it the item has nothing to animate with.
        item.tweens = &tweens;
        return item;
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) loop.RunFrame(0.02);
    }

    Tasks::FrameLoop loop;
    Engine::World world;
    Engine::TweenManager tweens;
};

TEST_F(ProgressRewardItemsTest, EachStateShowsItsPictureAndTapsReportByState) {
    auto& item = Build<Shop::CurrencyProgressRewardItemUI>();
    std::vector<std::string> taps;
    // One item carries a trophy-road id and a war-pass id at once, so the taps below show which of
    // the two actions fire and with which id.
    item.SetTrophyRoadRewardId({2, 1});
    item.SetWarPassRewardId({5, Shop::WarPassRewardId::WarPassRewardType::PremiumReward});
    item.TrophyRoadReadyToObtainButtonClickAction.Subscribe(
        [&](Client::Services::TrophyRoadRewardId id, Engine::Transform&) { taps.push_back("road " + std::to_string(id.ArenaLevel)); });
    item.WarPassReadyToObtainButtonClickAction.Subscribe(
        [&](Shop::WarPassRewardId id, Engine::Transform&) { taps.push_back("pass " + std::to_string(id.LevelIndex)); });
    item.LockedButtonClickAction.Subscribe([&] { taps.push_back("locked"); });
    struct Case {
        State state;
        bool obtained, locked, ready;
        std::vector<std::string> taps;
    };
    // Locked reports only the locked tap, Available raises both reward actions, road before pass,
    // and Obtained reports nothing. The loop reuses one item, so each state must also switch off
    // the picture of the one before.
    for (const Case& c : {Case{State::Locked, false, true, false, {"locked"}}, Case{State::Available, false, false, true, {"road 2", "pass 5"}},
                          Case{State::Obtained, true, false, false, {}}}) {
        taps.clear();
        item.UpdateState(c.state);
        for (auto* o : item._obtainedImages) EXPECT_EQ(o->activeSelf(), c.obtained) << static_cast<int>(c.state);
        EXPECT_EQ(item._lockedImage->activeSelf(), c.locked);
        EXPECT_EQ(item._readyToObtainImage->activeSelf(), c.ready);
        item.OnClick();
        EXPECT_EQ(taps, c.taps) << static_cast<int>(c.state);
    }
    // The last state was Obtained, so the obtained pictures are on at this point and the call has
    // something to hide.
    item.DisableBackgrounds();
    EXPECT_FALSE(item._obtainedImages[0]->activeSelf());
    EXPECT_FALSE(item._lockedImage->activeSelf());
    EXPECT_FALSE(item._readyToObtainImage->activeSelf());
}

TEST_F(ProgressRewardItemsTest, AReturnedItemReportsOnlyToItsNextOwner) {
    auto& item = Build<Shop::CurrencyProgressRewardItemUI>();
    Engine::GameObject& effect = world.CreateUIObject("Effect");
    // The effect is passed as a template: the item makes its own instance and parents it to the
    // effect transform.
    item.UpdateView("gold-icon", "<sprite=1> 150", &effect);
    EXPECT_EQ(item._icon->sprite, "gold-icon");
    EXPECT_EQ(item._labelText->text, "<sprite=1> 150");
    ASSERT_NE(item.EffectInstance(), nullptr);
    EXPECT_EQ(item.EffectInstance()->transform().parent(), item._effectTransform);
    int returned = 0;
    item.ReturnToPool().Subscribe([&](Client::IPoolableGO&) { ++returned; });
    std::vector<std::string> taps;
    item.WarPassReadyToObtainButtonClickAction.Subscribe([&](Shop::WarPassRewardId, Engine::Transform&) { taps.push_back("pass"); });
    // Returning notifies the pool's subscriber once, drops the effect instance and removes the tap
    // handlers. The pass handler subscribed above must therefore stay silent later on.
    item.CallReturnToPool();
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(item.EffectInstance(), nullptr);
    item.TrophyRoadReadyToObtainButtonClickAction.Subscribe([&](Client::Services::TrophyRoadRewardId, Engine::Transform&) { taps.push_back("road"); });
    item.UpdateState(State::Available);
    item.OnClick();
    // An Available tap raises both reward actions, so a pass handler left over from the first
    // owner would have added "pass" to this list.
    EXPECT_EQ(taps, (std::vector<std::string>{"road"}));
}

TEST_F(ProgressRewardItemsTest, TheBounceRunsUntilTheStateIsSetAgain) {
    auto& item = Build<Shop::CurrencyProgressRewardItemUI>();
    item.SetFirstAvailableState();
    // Still bouncing after half a second: the bounce does not end by itself in that time, and
    // setting a state is what stops it.
    Run(0.5f);
    EXPECT_TRUE(item.Bouncing());
    item.UpdateState(State::Locked);
    EXPECT_FALSE(item.Bouncing());
    // More frames run after the stop, so a tween left alive would move the scale away from 1
    // before the check.
    Run(0.5f);
    EXPECT_FLOAT_EQ(item.buttonsGroup->transform().localScale().x, 1.0f);
    // Unlocking turns the blocked picture on and raises a count, which lets a test see the call
    // without following the animation.
    item.PlayUnlockAnimation();
    EXPECT_TRUE(item._BlockedImage->activeSelf());
    EXPECT_EQ(item.unlockAnimationsPlayed, 1);
}

TEST_F(ProgressRewardItemsTest, AMapItemPaintsItsOwnBackgroundsInsteadOfTheBaseLook) {
    auto& item = Build<Shop::ProgressMapRewardItemUI>();
    item._mapBgImage = &Object(item.gameObject(), "bg").AddComponent<UI::Image>();
    item._obtainedIconGO = &Object(item.gameObject(), "tick");
    Client::UI::Common::MapUIData data;
    data._mapSprite = "map";
    data._lockedMapBgSprite = "bg-locked";
    data._availableMapBgSprite = "bg-available";
    data._obtainedMapBgSprite = "bg-obtained";
    // The map data has to be set before the states, since UpdateState takes only a state and picks
    // the background from the sprites given here.
    item.InitMap(data);
    EXPECT_EQ(item._icon->sprite, "map");
    // Switched off by hand first: the base look would turn it on for Locked, so its staying off
    // proves that the map item replaces that look instead of adding to it.
    item._lockedImage->SetActive(false);
    struct Case {
        State state;
        const char* bg;
        bool tick;
    };
    for (const Case c : {Case{State::Locked, "bg-locked", false}, Case{State::Available, "bg-available", false}, Case{State::Obtained, "bg-obtained", true}}) {
        item.UpdateState(c.state);
        EXPECT_EQ(item._mapBgImage->sprite, c.bg);
        EXPECT_EQ(item._obtainedIconGO->activeSelf(), c.tick);
        EXPECT_FALSE(item._lockedImage->activeSelf()) << "the base pictures are untouched";
    }
}

TEST_F(ProgressRewardItemsTest, AWildCardItemShowsTheContainerSizedForItsInfos) {
    auto& item = Build<Shop::WildeCardRewardItemUI>();
    // Three containers with one, two and three displays, so each number of infos up to three has a
    // container that fits exactly.
    for (int n = 1; n <= 3; ++n) {
        Shop::WildeCardRewardItemUI::CardDisplaysContainer c;
        c.Root = &Object(item.gameObject(), "container");
        for (int i = 0; i < n; ++i)
            c.Displays.push_back({&Object(*c.Root, "img").AddComponent<UI::Image>(), &Object(*c.Root, "count").AddComponent<UI::Text>(),
                                  &Object(*c.Root, "rarity").AddComponent<UI::Text>()});
        // The container is copied into the item, so its displays have to be filled in before this
        // point.
        item._cardDisplays.push_back(c);
    }
    // Two infos select the container with two displays, at index 1, and hide the others. Each info
    // gives a colour, a sprite, a count and a rarity name, in that order.
    item.UpdateView({{{1, 0, 0, 1}, "common-wild", 5, "Common"}, {{0, 0, 1, 1}, "rare-wild", 2, "Rare"}});
    EXPECT_FALSE(item._cardDisplays[0].Root->activeSelf());
    EXPECT_TRUE(item._cardDisplays[1].Root->activeSelf());
    EXPECT_FALSE(item._cardDisplays[2].Root->activeSelf());
    const auto& second = item._cardDisplays[1].Displays[1];
    EXPECT_EQ(second.Image->sprite, "rare-wild");
    EXPECT_EQ(second.CountText->text, "x2");
    EXPECT_EQ(second.RarotyText->text, "Rare");
    // Blue is 1 only in the second info's colour and 0 in the first, so this also catches displays
    // filled in the wrong order.
    EXPECT_FLOAT_EQ(second.RarotyText->color.b, 1.0f);
}

TEST_F(ProgressRewardItemsTest, ARuneItemShowsItsAmountAndTypeInTheRuneColour) {
    auto& item = Build<Shop::ProgressRuneRewardItemUI>();
    // These three links belong to the rune kind alone, so Build does not fill them.
    item._runeTypeText = &Object(item.gameObject(), "type").AddComponent<UI::Text>();
    item._amountRunesText = &Object(item.gameObject(), "amount").AddComponent<UI::Text>();
    item._runeImage = &Object(item.gameObject(), "rune").AddComponent<UI::Image>();
    item.SetupRune(12, "Fire rune", "rune-fire", {1, 0.5f, 0, 1});
    EXPECT_EQ(item._amountRunesText->text, "x12");
    EXPECT_EQ(item._runeTypeText->text, "Fire rune");
    EXPECT_EQ(item._runeImage->sprite, "rune-fire");
    // The green part of 0.5 comes from the colour passed in, which shows that the amount text is
    // tinted with it.
    EXPECT_FLOAT_EQ(item._amountRunesText->color.g, 0.5f);
}

}  // namespace
}  // namespace Halvrek::Testing
