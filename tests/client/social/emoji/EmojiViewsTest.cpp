// The pooled emoji view and the reward-result emoji view.
#include <gtest/gtest.h>

#include "client/shell/util/LocalizationTable.h"
#include "client/social/emoji/ChestEmojiUI.h"
#include "client/social/emoji/EmojiBaseUI.h"
#include "tests/client/social/emoji/EmojiViewRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Social;

// Drives one view on a world of its own. The tweens hang on the rig's loop, so nothing moves until
// a test runs frames.
class EmojiViewsTest : public ::testing::Test {
protected:
    Client::Testing::LoopRig rig;
    Engine::TweenManager tweens{rig.loop};
    // Needs the world and the tweens above it, and view below refers into the result, so these
    // members have to keep their order.
    EmojiViewParts parts = BuildEmojiView(rig.world, tweens);
    EmojiBaseUI& view = *parts.view;

    // A group other than Text reads the image root.
    [[nodiscard]] float LookScale(EmojiGroup group) const {
        return (group == EmojiGroup::Text ? parts.textRoot : parts.imageRoot)->localScale().x;
    }
};

TEST_F(EmojiViewsTest, SetupShowsTheLookOfTheGroupWithItsSpritesAndText) {
    Emoji text{"hello", EmojiGroup::Text};
    // The last two arguments depend on the group: a text emoji passes its text and colour, an
    // image emoji its sprite name and an animation, or null when it has none.
    view.Setup(text, "bg", "sel", "enemy", "Hi!", Mathf::Color{1, 0, 0, 1});
    EXPECT_TRUE(parts.textRoot->gameObject().activeSelf());
    EXPECT_FALSE(parts.imageRoot->gameObject().activeSelf());
    EXPECT_EQ(parts.textBg->sprite, "bg");
    EXPECT_EQ(parts.label->text, "Hi!");
    // The colour passed in is pure red, so a green of 0 shows that it reached the label.
    EXPECT_EQ(parts.label->color.g, 0);

    Emoji image{"smile", EmojiGroup::Image};
    view.Setup(image, "ibg", "isel", "ienemy", "smile_sprite", nullptr);
    // The same view is set up twice on purpose: the second set-up has to hide the look that the
    // first one showed.
    EXPECT_FALSE(parts.textRoot->gameObject().activeSelf());
    EXPECT_TRUE(parts.imageRoot->gameObject().activeSelf());
    EXPECT_EQ(parts.imageBg->sprite, "ibg");
    EXPECT_EQ(view.ImageContentName(), "smile_sprite");
    EXPECT_EQ(view.ImageContentRoot(), &parts.content->transform());

    // The three backgrounds, and the mirrored opponent look turned back by the plain one.
    view.SetAsNotSelectedImage();
    // The second sprite, "isel", belongs to the not-selected state, and the selected state goes
    // back to the first, "ibg". The two are easy to swap.
    EXPECT_EQ(parts.imageBg->sprite, "isel");
    view.SetAsMirroredEnemyImage();
    EXPECT_EQ(parts.imageBg->sprite, "ienemy");
    // Mirroring is a half turn of the background about y. It stays on the transform, so the plain
    // enemy look has to set the angle back to 0 itself.
    EXPECT_NEAR(parts.imageBg->transform().localEulerAngles().y, 180, 0.01);
    view.SetAsEnemyImage();
    EXPECT_NEAR(parts.imageBg->transform().localEulerAngles().y, 0, 0.01);
    view.SetAsSelectedImage();
    EXPECT_EQ(parts.imageBg->sprite, "ibg");
}

TEST_F(EmojiViewsTest, AnAnimatedTemplateReplacesTheStaticImageAndPlaysShowThenReset) {
    auto& animated = rig.world.CreateUIObject("Animated");
    // The instance is placed under the content image before the set-up, which receives only its
    // animation.
    animated.transform().SetParent(&parts.content->transform());
    auto& animation = animated.AddComponent<Engine::Animation>();
    animation.clips = {{"show_smile", 0.25f}, {"reset_smile", 0.25f}};
    // The display time is a component on the animated object, so it comes and goes with that
    // instance.
    animated.AddComponent<Client::Collection::OverrideVisibleTime>()._time = 4.5f;
    view.Setup(Emoji{"smile", EmojiGroup::Image}, "bg", "sel", "enemy", "sprite", &animation);
    EXPECT_FALSE(parts.content->enabled());
    // The animation stays disabled after the set-up, until AnimatedEmoji starts it.
    EXPECT_FALSE(animation.enabled());
    float visible = 0;
    EXPECT_TRUE(view.TryGetOverrideVisibleTime(visible));
    EXPECT_FLOAT_EQ(visible, 4.5f);

    int done = 0;
    view.AnimatedEmoji(3, [&] { ++done; });
    EXPECT_EQ(animation.playingClip(), "show_smile");
    // Four frames outlast the show clip of 0.25 s but not both clips, which take 0.5 s together;
    // eight frames outlast both.
    rig.Frames(4);
    EXPECT_EQ(animation.playingClip(), "reset_smile");
    EXPECT_EQ(done, 0);
    rig.Frames(4);
    // The callback comes once, after the reset clip. The 3 passed in does not set the length here:
    // eight frames are enough, while the static test below allows 31 for the same 3.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(animation.enabled());

    // A fresh set-up drops the animated instance, and a static emoji has no display time of its own.
    view.Setup(Emoji{"plain", EmojiGroup::Image}, "bg", "sel", "enemy", "sprite", nullptr);
    EXPECT_TRUE(animated.IsDestroyed());
    EXPECT_FALSE(view.TryGetOverrideVisibleTime(visible));
    // visible still held 4.5 from the earlier call, so 0 shows that a failed call writes its out
    // parameter too.
    EXPECT_EQ(visible, 0);
    EXPECT_TRUE(parts.content->enabled());
}

TEST_F(EmojiViewsTest, StaticShowAnimationsCompleteAfterTheirDurationAndRestoreTheContent) {
    view.Setup(Emoji{"plain", EmojiGroup::Image}, "bg", "sel", "enemy", "sprite", nullptr);
    // Taken after the set-up and before the animation, as the resting place that the shake has to
    // return to.
    const Engine::Vector3 start = parts.content->transform().localPosition();
    int done = 0;
    view.AnimatedEmoji(3, [&] { ++done; });
    // Five frames stop in the middle of the animation, when the content is off its place and the
    // background is enlarged.
    rig.Frames(5);
    EXPECT_NE(parts.content->transform().localPosition().x, start.x);  // shaking
    EXPECT_GT(parts.imageBg->transform().localScale().x, 1.0f);        // pulsing
    // With the five above this makes 31 frames, just enough to outlast a duration of 3. The end
    // has to put the content back, or the next show would start from a shifted place.
    rig.Frames(26);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(parts.content->transform().localPosition().x, start.x, 1e-4);
    EXPECT_NEAR(parts.content->transform().localScale().x, 1, 1e-4);

    view.Setup(Emoji{"t", EmojiGroup::Text}, "bg", "sel", "enemy", "T", Mathf::Color{});
    view.AnimatedEmoji(1, [&] { ++done; });
    rig.Frames(11);
    // Both callbacks add to the same counter, so 2 means one call for the image and one for the
    // text.
    EXPECT_EQ(done, 2);
}

TEST_F(EmojiViewsTest, DeckAnimationsScaleTheLookAndBadgesToTheirTargets) {
    view.Setup(Emoji{"t", EmojiGroup::Text}, "bg", "sel", "enemy", "T", Mathf::Color{});
    struct Case {
        void (EmojiBaseUI::*step)();
        float scale;
        bool enlarged;
    };
    // The order matters, as each step starts from the state the one before it left. A press
    // multiplies the resting scale by 0.95: 1.18 gives 1.121 while enlarged, and 1.1 gives 1.045
    // otherwise.
    const Case cases[] = {
        {&EmojiBaseUI::OnDeckItemScaleUp, 1.18f, true},
        {&EmojiBaseUI::OnDeckItemPressed, 1.18f * 0.95f, true},
        {&EmojiBaseUI::OnEnlargedDeckItemChanged, 1.18f, true},
        {&EmojiBaseUI::OnDeckItemScaleDown, 1.1f, false},
        {&EmojiBaseUI::OnDeckItemPressed, 1.045f, false},
        {&EmojiBaseUI::OnNormalDeckItemChanged, 1.1f, false},
    };
    for (const Case& c : cases) {
        (view.*c.step)();
        // Lets the tween reach its end, since the scales below are the targets and not values on
        // the way.
        rig.Frames(5);
        EXPECT_NEAR(LookScale(EmojiGroup::Text), c.scale, 1e-3);
        EXPECT_NEAR(parts.badges->localScale().x, c.scale, 1e-3);
        // Scaling up and down switches the flag; a press or a change keeps it, and that is how the
        // same press leads to two different targets.
        EXPECT_EQ(view.useAndDetailsIsActive, c.enlarged);
    }
    // Repeated presses restart from the current scale: no drift.
    for (int i = 0; i < 4; ++i) {
        // A single short frame cuts into each press before the next. If presses multiplied the
        // current scale, four of them would take 1.1 down to about 0.896 instead of 1.045.
        view.OnDeckItemPressed();
        rig.Frame(0.05);
    }
    rig.Frames(3);
    EXPECT_NEAR(LookScale(EmojiGroup::Text), 1.045f, 1e-3);
}

TEST_F(EmojiViewsTest, AlphaMovesTowardsItsTargetAtTwoUnitsASecond) {
    view.Obscure(true, true);
    rig.Frame();
    EXPECT_FLOAT_EQ(parts.canvas->alpha, 1);
    view.Obscure(true, false);
    rig.Frame(0.1);
    // One step of 0.1 s at two units a second takes 0.2 off, from 1 to 0.8.
    EXPECT_NEAR(parts.canvas->alpha, 0.8f, 1e-4);
    rig.Frames(2, 0.1);
    // Two more steps would reach 0.4, but the movement stops at its target of 0.5.
    EXPECT_NEAR(parts.canvas->alpha, 0.5f, 1e-4);
    view.HardObscure(7);
    // No frame runs after HardObscure, so it sets the alpha at once, and the out-of-range 7 ends
    // as 1 in both the alpha and its target.
    EXPECT_FLOAT_EQ(parts.canvas->alpha, 1);
    EXPECT_FLOAT_EQ(view.targetAlpha, 1);
}

TEST_F(EmojiViewsTest, DisposeResetsBadgesAndHandlersThenReturnsToThePoolOrIsDestroyed) {
    view.Setup(Emoji{"t", EmojiGroup::Text}, "bg", "sel", "enemy", "T", Mathf::Color{});
    // The badges and the effect are all switched on first, so that Dispose has something to undo.
    view.SetActiveInfo(true);
    view.SetActiveLock(true);
    view.SetActiveCheckMark(true);
    view.SetActiveEffect(true);
    // The lock recolours the label with the view's own _lockedTextColor in place of the colour
    // given to Setup.
    EXPECT_EQ(parts.label->color.r, view._lockedTextColor.r);
    int pointer = 0, destroyed = 0, returned = 0;
    view.OnPointerUpHandler.AddListener([&](const auto&, DeckItemUI*) { ++pointer; });
    view.OnItemDestroy.AddListener([&](DeckItemUI*) { ++destroyed; });
    // This subscription decides the view's fate: with a listener it is handed back and lives on,
    // without one, like the lonely view below, it is destroyed.
    view.ReturnToPool().Subscribe([&](Client::IPoolableGO&) { ++returned; });
    view.targetAlpha = 0.5f;
    view.Dispose();
    // Listeners of OnItemDestroy still hear of the disposal, while the pointer listener is gone
    // afterwards, so a reused view does not call its former owner.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(returned, 1);
    EXPECT_FALSE(parts.info->gameObject().activeSelf());
    EXPECT_FALSE(parts.lock->gameObject().activeSelf());
    EXPECT_FALSE(parts.check->gameObject().activeSelf());
    EXPECT_FALSE(parts.effect->enabled());
    EXPECT_EQ(view.targetAlpha, 1);
    view.OnPointerUp({});
    EXPECT_EQ(pointer, 0);
    EXPECT_FALSE(view.gameObject().IsDestroyed());

    EmojiViewParts lonely = BuildEmojiView(rig.world, tweens);
    lonely.view->Dispose();
    EXPECT_TRUE(lonely.view->gameObject().IsDestroyed());
}

TEST_F(EmojiViewsTest, ButtonsReachTheItemsButtonEventAndTheTooltipMovesToItsParent) {
    rig.Frame();  // Start routes the buttons
    std::vector<EmojiAction> actions;
    view.OnDeckItemButtonHandler.AddListener([&](EmojiAction a, DeckItemUI* item) {
        EXPECT_EQ(item, &view);
        actions.push_back(a);
    });
    ASSERT_TRUE(parts.useButton->Press());
    EXPECT_EQ(actions, std::vector<EmojiAction>{EmojiAction::OnClickUse});

    auto& overlay = rig.world.CreateUIObject("Overlay");
    Engine::Transform* center = nullptr;
    // An empty header picks the variant with text only; the one with a header stays hidden.
    view.ShowTooltip("", "Buy me", false, center);
    EXPECT_EQ(parts.description->text, "Buy me");
    EXPECT_FALSE(parts.withHeader->activeSelf());
    EXPECT_TRUE(parts.textOnly->activeSelf());
    view.SetTooltipActive(true, &overlay.transform());
    EXPECT_EQ(parts.tooltip->parent(), &overlay.transform());
    EXPECT_TRUE(view.TooltipShown());
    view.SetTooltipActive(false, &overlay.transform());
    // Hiding moves the tooltip back to its own anchor and not to the parent passed in, so it does
    // not stay behind in the overlay.
    EXPECT_EQ(parts.tooltip->parent(), parts.anchor);
    EXPECT_FALSE(view.TooltipShown());
}

TEST_F(EmojiViewsTest, ChangeParentResetsTheLooksToScaleOne) {
    auto& parent = rig.world.CreateUIObject("Parent");
    view.SetEmojiScale(0.3f);
    // SetEmojiScale takes an offset from 1, so 0.3 gives 1.3, and it reaches the image look though
    // no group was set up.
    EXPECT_NEAR(LookScale(EmojiGroup::Image), 1.3f, 1e-5);
    view.ChangeParent(&parent.transform());
    EXPECT_EQ(view.transform().parent(), &parent.transform());
    // Moving to a new parent drops the scale, so a caller that wants one has to set it after the
    // move.
    EXPECT_NEAR(LookScale(EmojiGroup::Image), 1.0f, 1e-5);
}

TEST(ChestEmojiViewTest, TheNameComesFromTheCodesFirstPartAndOnlyTheGroupsRootShows) {
    Client::Testing::LoopRig rig;
    // The table is shared beyond this test, which is why it is cleared at the end.
    auto& table = Client::LocalizationTable::Current();
    table.SetText("RewardEmojiText/cat", "Cat");
    table.SetText("RewardEmojiText/dog", "Dog");
    auto& root = rig.world.CreateUIObject("Chest");
    auto& chest = root.AddComponent<ChestEmojiUI>();
    auto child = [&](const char* name, Engine::Transform& parent) -> Engine::GameObject& {
        auto& o = rig.world.CreateUIObject(name);
        o.transform().SetParent(&parent);
        return o;
    };
    auto& name = child("Name", root.transform()).AddComponent<UI::Text>();
    chest._emojiNameText.Set(chest, &name);
    std::vector<UI::Image*> icons;
    // Text comes first, so index 0 of _emojiData and of icons is the text entry and index 1 the
    // image entry in the checks below.
    for (EmojiGroup group : {EmojiGroup::Text, EmojiGroup::Image}) {
        auto& dataRoot = child("Data", root.transform());
        ChestEmojiUI::EmojiData data;
        data._emojiType = group;
        data._emojiRootGO.Set(chest, &dataRoot);
        data._bgImage.Set(chest, &child("Bg", dataRoot.transform()).AddComponent<UI::Image>());
        auto& icon = child("Icon", dataRoot.transform()).AddComponent<UI::Image>();
        icons.push_back(&icon);
        data._emojiIcon.Set(chest, &icon);
        data._emojiText.Set(chest, &child("Text", dataRoot.transform()).AddComponent<UI::Text>());
        chest._emojiData.push_back(data);
    }
    chest.Setup(Emoji{"cat_grin_2", EmojiGroup::Image}, "bg", "cat_icon", "", EmojiGroup::Image, nullptr);
    // The code is cut at its first underscore: "cat_grin_2" gives "cat", looked up as
    // "RewardEmojiText/cat".
    EXPECT_EQ(name.text, "Cat");
    EXPECT_EQ(icons[1]->sprite, "cat_icon");
    EXPECT_FALSE(chest._emojiData[0]._emojiRootGO.Get(chest)->activeSelf());
    EXPECT_TRUE(chest._emojiData[1]._emojiRootGO.Get(chest)->activeSelf());

    chest.Setup(Emoji{"dog", EmojiGroup::Text}, "bg", "", ":-)", EmojiGroup::Text, nullptr);
    // "dog" has no underscore, so the whole code is the key.
    EXPECT_EQ(name.text, "Dog");
    EXPECT_EQ(chest._emojiData[0]._emojiText.Get(chest)->text, ":-)");
    EXPECT_TRUE(chest._emojiData[0]._emojiRootGO.Get(chest)->activeSelf());

    // The reveal plays show, then reset, then stops.
    auto& animated = child("Anim", *chest.RootAnimatedEmoji());
    auto& animation = animated.AddComponent<Engine::Animation>();
    animation.clips = {{"show_cat", 0.2f}, {"reset_cat", 0.2f}};
    chest.Setup(Emoji{"cat", EmojiGroup::Image}, "bg", "icon", "", EmojiGroup::Image, &animation);
    // As with the pooled view, the set-up leaves the animation off until the reveal is started.
    EXPECT_FALSE(animation.enabled());
    chest.StarAnimateEmoji();
    EXPECT_EQ(animation.playingClip(), "show_cat");
    rig.Frames(3);
    // Three frames outlast the 0.2 s show clip but not both clips; the seven in total outlast the
    // 0.4 s of both.
    EXPECT_EQ(animation.playingClip(), "reset_cat");
    rig.Frames(4);
    EXPECT_FALSE(chest.Revealing());
    EXPECT_FALSE(animation.enabled());
    table.Clear();
}

}  // namespace
}  // namespace Halvrek::Testing
