// The emoji view factories over downloadable templates, the emoji atlas and the real emoji commands.
#include "tests/client/social/emoji/EmojiViewFactoriesRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Social;
using namespace EmojiFactories;

TEST_F(EmojiViewFactoriesTest, EachPlaceGetsItsScaleAndTheCollectionShowsLockNewAndEffects) {
    using Make = bool (BaseUIEmojiFactory::*)(const std::string&, Engine::Transform*, EmojiBaseUI*&);
    // Pairs a creating method, held as a pointer to a member of the base factory, with the look
    // scale it should leave, so one loop can check the five places.
    struct Case {
        Make make;
        float scale;
    };
    const Case cases[] = {{&BaseUIEmojiFactory::TryCreateDeckEmojiUI, 1.1f},
                          {&BaseUIEmojiFactory::TryCreateCollectionEmojiUI, 1.1f},
                          {&BaseUIEmojiFactory::TryCreateBattleEmojiUI, 1.3f},
                          {&BaseUIEmojiFactory::TryCreateBattleHandEmojiUI, 1.0f},
                          {&BaseUIEmojiFactory::TryCreateProgressRewardEmojiUI, 1.0f}};
    for (const Case& c : cases) {
        EmojiBaseUI* view = nullptr;
        ASSERT_TRUE((lobby.*c.make)("hello", &parent, view));
        EXPECT_EQ(view->transform().parent(), &parent);
        // The scale is read from the text look because "hello" is in the Text group; the image
        // look is not checked here.
        EXPECT_NEAR(LookScale(*view, EmojiGroup::Text), c.scale, 1e-5);
        EXPECT_EQ(view->Emoji.Code, "hello");
        EXPECT_TRUE(view->Emoji.CanUse);
        EXPECT_TRUE(view->Emoji.IsNew);
        EXPECT_EQ(view->baseSprite, "text_bg");
        EXPECT_EQ(view->selectableSprite, "text_sel");
        EXPECT_EQ(view->enemySprite, "text_enemy");
        // Index 0 of _typeSettings is the text look and index 1 the image look, an order these
        // tests rely on.
        EXPECT_EQ(view->_typeSettings[0].textContent.Get(*view)->text, "Hello!");
        EXPECT_EQ(view->_typeSettings[0].textContent.Get(*view)->color.b, 1);
        // Gives the view up before the next round. The factories share one pool, so a view that
        // comes round again has to lose its old look, such as the 1.3 of the battle case before
        // the 1.0 of the hand case.
        view->Dispose();
    }
    EmojiBaseUI* view = nullptr;
    ASSERT_TRUE(lobby.TryCreateCollectionEmojiUI("hello", &parent, view));
    // "hello" was marked new in the set-up and is available on start, so the new badge shows and
    // the lock does not.
    EXPECT_TRUE(view->_info.Get(*view)->gameObject().activeSelf());
    EXPECT_FALSE(view->_lock.Get(*view)->gameObject().activeSelf());
    EmojiBaseUI* locked = nullptr;
    // "locked" is the one emoji not available on start, which turns the lock and the effect on and
    // CanUse off.
    ASSERT_TRUE(lobby.TryCreateCollectionEmojiUI("locked", &parent, locked));
    EXPECT_TRUE(locked->_lock.Get(*locked)->gameObject().activeSelf());
    EXPECT_TRUE(locked->_effects[0].Get(*locked)->enabled());
    EXPECT_FALSE(locked->Emoji.CanUse);
}

TEST_F(EmojiViewFactoriesTest, ImageEmojisTakeTheAtlasSpriteOrItsDefaultAndAnAnimatedTemplateWhenThereIsOne) {
    EmojiBaseUI* smile = nullptr;
    ASSERT_TRUE(lobby.TryCreateDeckEmojiUI("smile", &parent, smile));
    EXPECT_EQ(smile->ImageContentName(), "smile");
    // The content has an "Emoji/smile" template but none for "plain". That alone decides between
    // the animated instance, with the static image switched off, and the static image further
    // down.
    ASSERT_NE(smile->SpriteAnimation(), nullptr);
    EXPECT_FALSE(smile->_typeSettings[1].imageContent.Get(*smile)->enabled());
    // The missing selected sprite of the entry comes from the default entry.
    EXPECT_EQ(smile->baseSprite, "rare_bg");
    EXPECT_EQ(smile->selectableSprite, "def_sel");

    EmojiBaseUI* plain = nullptr;
    ASSERT_TRUE(lobby.TryCreateDeckEmojiUI("plain", &parent, plain));
    EXPECT_EQ(plain->SpriteAnimation(), nullptr);
    EXPECT_TRUE(plain->_typeSettings[1].imageContent.Get(*plain)->enabled());

    // An emoji without an entry of its own takes the default sprites, the text look and a clear colour.
    EmojiBaseUI* odd = nullptr;
    ASSERT_TRUE(lobby.TryCreateDeckEmojiUI("odd", &parent, odd));
    EXPECT_EQ(odd->baseSprite, "def_bg");
    // "odd" is in the Image group by its settings, yet the colour is read from the text look at
    // index 0, because the missing view entry decides the look here.
    EXPECT_EQ(odd->_typeSettings[0].textContent.Get(*odd)->color.a, 0);
}

TEST_F(EmojiViewFactoriesTest, TheLobbyWarmsOneViewPerEmojiAndSlotAndTheBattleEight) {
    Client::Lobby::WarmCounts counts;
    lobby.Warm(counts);
    ASSERT_EQ(counts.Entries().size(), 1u);
    // One view for each of the five emojis and one for each of the four slots of a deck, 9 in all,
    // under a single entry.
    EXPECT_EQ(counts.Entries()[0].second, 5 + 4);

    // Unlike the lobby factory it also takes the loop, since its warm-up is spread over frames and
    // finishes only while they run.
    BattleUIEmojiFactory battle{widgets.assets, widgets.provider, views, widgets.templatesFactory, director, *pool, sprites,
                                widgets.rig.loop};
    auto warm = battle.Warm();
    // The limit of 20 frames turns a warm-up that never ends into a failed assertion instead of a
    // hanging test.
    for (int i = 0; i < 20 && !warm.IsCompleted(); ++i) widgets.rig.Frame();
    ASSERT_TRUE(warm.IsCompleted());
    // The pool is asked by the template's name without its "UI/" folder. It is the pool the lobby
    // factory uses too, so the exact eight also shows that the lobby's Warm added no views to it.
    EXPECT_EQ(pool->FreeCount("EmojiBaseUI"), 8u);
}

}  // namespace
}  // namespace Halvrek::Testing
