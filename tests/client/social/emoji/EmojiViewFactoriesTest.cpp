// The emoji view factories over downloadable templates, the emoji atlas and the real emoji commands.
#include "client/social/emoji/EmojiViewFactories.h"

#include "client/shell/settings/ClientSettingsAssets.h"
#include "client/shell/util/LocalizationTable.h"
#include "meta/model/MetaModel.h"
#include "tests/client/services/MetaServicesRig.h"
#include "tests/client/social/emoji/EmojiViewFactoriesSetUp.h"
#include "tests/client/social/emoji/EmojiViewRig.h"
#include "tests/client/ui/WidgetRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Social;
using Client::UI::Testing::Builders;
using Client::UI::Testing::WidgetRig;

class TestPool final : public Client::BaseSceneObjectsPool {
public:
    using BaseSceneObjectsPool::BaseSceneObjectsPool;
    [[nodiscard]] bool IsGlobal() const override { return false; }
};

struct ViewSource final : IEmojiViewSource {
    std::shared_ptr<const Client::EmojiViewSO> EmojiView() const override { return asset; }
    std::shared_ptr<Client::EmojiViewSO> asset = std::make_shared<Client::EmojiViewSO>();
};

class EmojiViewFactoriesTest : public ::testing::Test {
protected:
    EmojiViewFactoriesTest() {
        Builders()["emoji"] = [](Engine::GameObject& root) { BuildEmojiViewOn(root.world(), root, nullptr); };
        Builders()["chest"] = [](Engine::GameObject& root) {
            auto& chest = root.AddComponent<ChestEmojiUI>();
            auto& icon = root.world().CreateUIObject("Icon");
            icon.transform().SetParent(&root.transform());
            ChestEmojiUI::EmojiData image;
            image._emojiType = EmojiGroup::Image;
            image._emojiIcon.Set(chest, &icon.AddComponent<UI::Image>());
            chest._emojiData.push_back(image);
        };
        Builders()["animated"] = [](Engine::GameObject& root) {
            root.AddComponent<Engine::Animation>().clips = {{"show_smile", 0.5f}, {"reset_smile", 0.5f}};
        };

        InstallFactoryEmojis(meta);

        auto& table = Client::LocalizationTable::Current();
        table.SetText("TextEmoji/hello", "Hello!");
        table.SetText("TextEmoji/locked", "Locked");
        using Settings = Client::EmojiViewSO::EmojiSettings;
        views.asset->emojiSettingsBackground = {
            Settings{EmojiGroup::Image, EmojiRarity::Rare, "rare_bg", "rare_enemy", "", {}},
            Settings{EmojiGroup::Text, EmojiRarity::Common, "text_bg", "text_enemy", "text_sel", {0, 0, 1, 1}}};
        views.asset->_defaultEmojiSettingsBackground = Settings{EmojiGroup::Text, EmojiRarity::Common, "def_bg", "def_enemy", "def_sel", {}};
    }
    ~EmojiViewFactoriesTest() override { Client::LocalizationTable::Current().Clear(); }

    static std::vector<Client::Testing::ContentEntry> Content() {
        return {{"UI/EmojiBaseUI", "emoji.tpl", {}, "template:emoji"},
                {"UI/EmojiBaseUI_TR", "emoji_tr.tpl", {}, "template:emoji"},
                {"UI/ChestEmojiUI", "chest.tpl", {}, "template:chest"},
                {"Emoji/smile", "smile.tpl", {}, "template:animated"},
                {"UI/Atlasses/EmojiContent", "atlas.txt", {}, "smile\nplain\nDefaultEmojiContent\n"}};
    }
    [[nodiscard]] static float LookScale(const EmojiBaseUI& view, EmojiGroup group) {
        for (const auto& look : view._typeSettings)
            if (look.type == group) return look.root.Get(view)->localScale().x;
        return -1;
    }

    MetaServicesRig meta;
    EmojiDirector director{meta, meta, meta};
    WidgetRig widgets{Content()};
    std::shared_ptr<TestPool> pool = Client::BaseSceneObjectsPool::Create<TestPool>(widgets.templatesFactory);
    Client::CommonSpritesProvider sprites{widgets.assets};
    ViewSource views;
    LobbyUIEmojiFactory lobby{widgets.assets, widgets.provider, views, widgets.templatesFactory, director, *pool, sprites};
    Engine::Transform& parent = widgets.sceneRoot.transform();
};

TEST_F(EmojiViewFactoriesTest, EachPlaceGetsItsScaleAndTheCollectionShowsLockNewAndEffects) {
    using Make = bool (BaseUIEmojiFactory::*)(const std::string&, Engine::Transform*, EmojiBaseUI*&);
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
        EXPECT_NEAR(LookScale(*view, EmojiGroup::Text), c.scale, 1e-5);
        EXPECT_EQ(view->Emoji.Code, "hello");
        EXPECT_TRUE(view->Emoji.CanUse);
        EXPECT_TRUE(view->Emoji.IsNew);
        EXPECT_EQ(view->baseSprite, "text_bg");
        EXPECT_EQ(view->selectableSprite, "text_sel");
        EXPECT_EQ(view->enemySprite, "text_enemy");
        EXPECT_EQ(view->_typeSettings[0].textContent.Get(*view)->text, "Hello!");
        EXPECT_EQ(view->_typeSettings[0].textContent.Get(*view)->color.b, 1);
        view->Dispose();
    }
    EmojiBaseUI* view = nullptr;
    ASSERT_TRUE(lobby.TryCreateCollectionEmojiUI("hello", &parent, view));
    EXPECT_TRUE(view->_info.Get(*view)->gameObject().activeSelf());
    EXPECT_FALSE(view->_lock.Get(*view)->gameObject().activeSelf());
    EmojiBaseUI* locked = nullptr;
    ASSERT_TRUE(lobby.TryCreateCollectionEmojiUI("locked", &parent, locked));
    EXPECT_TRUE(locked->_lock.Get(*locked)->gameObject().activeSelf());
    EXPECT_TRUE(locked->_effects[0].Get(*locked)->enabled());
    EXPECT_FALSE(locked->Emoji.CanUse);
}

TEST_F(EmojiViewFactoriesTest, ImageEmojisTakeTheAtlasSpriteOrItsDefaultAndAnAnimatedTemplateWhenThereIsOne) {
    EmojiBaseUI* smile = nullptr;
    ASSERT_TRUE(lobby.TryCreateDeckEmojiUI("smile", &parent, smile));
    EXPECT_EQ(smile->ImageContentName(), "smile");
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
    EXPECT_EQ(odd->_typeSettings[0].textContent.Get(*odd)->color.a, 0);
}

TEST_F(EmojiViewFactoriesTest, UnknownCodesGiveNoPooledViewButARewardResultViewAndMissingAssetsAreLogged) {
    Log::ScopedLogCapture logs;
    EmojiBaseUI* view = nullptr;
    EXPECT_FALSE(lobby.TryCreateDeckEmojiUI("", &parent, view));
    EXPECT_TRUE(logs.Entries().empty());
    // Known to the settings but not in the player's collection.
    meta.model->emojiCollection->Emojies->pop_back();
    EXPECT_FALSE(lobby.TryCreateDeckEmojiUI("odd", &parent, view));
    EXPECT_EQ(view, nullptr);
    ChestEmojiUI* chest = nullptr;
    ASSERT_TRUE(lobby.TryCreateChestEmojiUI("odd", &parent, chest));
    EXPECT_TRUE(chest->emoji.CanUse);
    EXPECT_EQ(chest->_emojiData[0]._emojiIcon.Get(*chest)->sprite, "DefaultEmojiContent");
    EXPECT_FALSE(lobby.TryCreateChestEmojiUI("nothing", &parent, chest));
    EXPECT_EQ(chest, nullptr);

    views.asset.reset();
    const size_t children = parent.childCount();
    EXPECT_FALSE(lobby.TryCreateDeckEmojiUI("hello", &parent, view));
    EXPECT_FALSE(lobby.TryCreateChestEmojiUI("hello", &parent, chest));
    EXPECT_EQ(parent.childCount(), children) << "no view is left under the parent without its look";
    bool logged = false;
    for (const auto& entry : logs.Entries()) logged |= entry.text.find("Can't find emoji settings with code \"hello\"") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(EmojiViewFactoriesTest, TheLobbyWarmsOneViewPerEmojiAndSlotAndTheBattleEight) {
    Client::Lobby::WarmCounts counts;
    lobby.Warm(counts);
    ASSERT_EQ(counts.Entries().size(), 1u);
    EXPECT_EQ(counts.Entries()[0].second, 5 + 4);

    BattleUIEmojiFactory battle{widgets.assets, widgets.provider, views, widgets.templatesFactory, director, *pool, sprites,
                                widgets.rig.loop};
    auto warm = battle.Warm();
    for (int i = 0; i < 20 && !warm.IsCompleted(); ++i) widgets.rig.Frame();
    ASSERT_TRUE(warm.IsCompleted());
    EXPECT_EQ(pool->FreeCount("EmojiBaseUI"), 8u);
}

}  // namespace
}  // namespace Halvrek::Testing
