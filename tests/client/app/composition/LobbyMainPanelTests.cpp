// The main lobby screen over the real services: the signed-in player's standing from the hub peer's
// model, and a friendly-battle invite that reaches the friends service.
#include <gtest/gtest.h>

#include "client/connection/HubsDirector.h"
#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/matchmaking/NetworkLobbyPanel.h"
#include "client/lobby/popups/LobbyPopups.h"
#include "client/services/PlayerData.h"
#include "client/services/PlayerDecks.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/app/composition/LobbyAdapters.h"
#include "client/app/composition/MainLobbyAdapters.h"
#include "tests/client/app/composition/LobbyFrameRig.h"
#include "tests/client/app/composition/support/LobbyStanding.h"

namespace Halvrek::Client {
namespace {

// The widgets of other subsystems on the main panel, keeping what they were last shown.
struct ShownCurrency final : Engine::Cloneable<ShownCurrency>, Lobby::ICurrencyDisplay {
    // Both start at -1, a value no case's standing holds, so a widget that was never updated fails
    // the comparison instead of passing as zero.
    int32_t gold = -1, gems = -1;
    void UpdateView(int32_t g, int32_t m) override {
        gold = g;
        gems = m;
    }
};
struct ShownTrophies final : Engine::Cloneable<ShownTrophies>, Lobby::ITrophyDisplay {
    float fraction = -1;
    // Kept as the panel passes it, which is 1-based: the first arena arrives as 1. The -1 start
    // means no progress has been shown yet.
    int32_t arena = -1;
    void SetProgress(float f, int32_t a, const std::string&, bool, int32_t) override {
        fraction = f;
        arena = a;
    }
    void PlayTrophyRewardAnimation(int32_t, int32_t, Lobby::Vector3, float, float&) override {}
    void PlaySpendTrophyPointsAnimation(int32_t, int32_t) override {}
};
struct ShownFriends final : Engine::Cloneable<ShownFriends>, Lobby::IFriendsDisplay {
    // -1 means no invite has been shown. The invite test checks for it before the push, so the
    // later 7 can only come from that push.
    int32_t inviteAvatar = -1;
    int32_t CurrentDisplayedInvites() const override { return 0; }
    Lobby::IProfileAvatarTimer* AvatarTimer() override { return nullptr; }
    void RebuildRoot() override {}
    void SetupFriendInviteReceivedState(int32_t avatar, const std::string&) override { inviteAvatar = avatar; }
    void SetupFriendNormalState(int32_t) override {}
    void UpdateInvitesCounter(int32_t) override {}
};

// The lobby panels' views, the main panel with its player, trophy, currency and friends widgets.
struct LobbyMainPanelTest : Testing::LobbyFrameTest {
    // Wraps the plain reader: the popout template gets its view, the main panel gets the recording
    // widgets as children, and for other assets the plain result is returned unchanged.
    TemplatesProvider::TemplateReader Views() override {
        auto plain = Testing::LobbyViews();
        return [plain](const Asset& asset) -> std::function<void(Engine::GameObject&)> {
            auto fill = plain(asset);
            if (asset.bytes == "PopoutLobbyPanel")
                return [](Engine::GameObject& root) { root.AddComponent<Lobby::PopoutLobbyPanelViewUI>(); };
            if (asset.bytes != "MainLobbyPanel") return fill;
            // The plain fill is captured by value because the returned function runs after this
            // call has ended. The child helper inside may hold the root by reference, since it is
            // used only during that run.
            return [fill](Engine::GameObject& root) {
                auto child = [&root](const char* name) -> Engine::GameObject& {
                    Engine::GameObject& object = root.world().CreateUIObject(name);
                    object.transform().SetParent(&root.transform());
                    return object;
                };
                for (const char* label : {"_nickNameText", "_rankValueText", "_valueExperienceText", "_trophyValueText"})
                    child(label).AddComponent<Halvrek::UI::Text>();
                child("_currencyDisplayUi").AddComponent<ShownCurrency>();
                child("_trophyDisplayUi").AddComponent<ShownTrophies>();
                child("_friendsDisplayUi").AddComponent<ShownFriends>();
                // The plain fill comes last, so the widgets already hang under the root when it
                // adds the panel's own view.
                fill(root);
            };
        };
    }
    // The shown main panel's view under the lobby's root, and one of its widgets.
    Lobby::MainLobbyPanelViewUI* ShownView() {
        // Collects the views under the lobby's root and takes the first that is active in the
        // hierarchy. The activity check matters because inactive copies carry the same component;
        // null means no main panel is showing.
        std::vector<Lobby::MainLobbyPanelViewUI*> views;
        Lobby::CollectComponents(*Lobby().Resolve<LobbySceneObject>()->Root(), views);
        for (auto* view : views)
            if (view->gameObject().activeInHierarchy()) return view;
        return nullptr;
    }
    // Finds a widget by its object's name below the shown panel. It gives null when no panel
    // shows, when no descendant has the name, or when the object lacks the component, so callers
    // check before use. Its name hides the base fixture's Shown without arguments inside this
    // class and its tests.
    template <class T>
    T* Shown(const char* name) {
        auto* view = ShownView();
        Engine::GameObject* object = view ? Lobby::FindDescendant(view->transform(), name) : nullptr;
        return object ? object->GetComponent<T>() : nullptr;
    }
    std::string TextOf(const char* name) {
        auto* label = Shown<Halvrek::UI::Text>(name);
        // The marker keeps a missing label apart from one that is present but empty, and lets the
        // comparison report it without a null dereference.
        return label ? label->text : "<none>";
    }
};

TEST_F(LobbyMainPanelTest, EachOfTheMainPanelsPortsIsItsAdapterOverTheRealServices) {
    LoadReturningPlayersModel();
    // The scene has to be up before Lobby() is called, as that dereferences the scene scope; a
    // non-empty result stops the test here.
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    using Testing::Resolution;
    Testing::ExpectRealAndSingle({
        Resolution("player", [&] { return Lobby().Resolve<Lobby::IMainLobbyPlayer>(); }, typeid(MainLobbyPlayer)),
        Resolution("trophy road", [&] { return Lobby().Resolve<Lobby::ITrophyRoad>(); }, typeid(MainLobbyTrophyRoad)),
        Resolution("war pass", [&] { return Lobby().Resolve<Lobby::IWarPassProgress>(); }, typeid(MainLobbyWarPass)),
        Resolution("battle", [&] { return Lobby().Resolve<Lobby::IMainLobbyBattle>(); }, typeid(MainLobbyBattle)),
        Resolution("rewards", [&] { return Lobby().Resolve<Lobby::IBattleRewardsToView>(); }, typeid(MainLobbyRewards)),
        Resolution("shop", [&] { return Lobby().Resolve<Lobby::IMainLobbyShop>(); }, typeid(MainLobbyShop)),
        Resolution("friends", [&] { return Lobby().Resolve<Lobby::IMainLobbyFriends>(); }, typeid(MainLobbyFriends)),
    });
}

// Levels begin at 0, 100 and 250 experience; the second arena at 200 trophies.
TEST_F(LobbyMainPanelTest, TheMainPanelShowsThePlayersStandingFromTheHubsModel) {
    struct Case {
        Testing::Standing standing;
        const char* level;
        const char* experience;  // inside the level / the level's width
        int32_t arena;           // 1-based
    };
    // With 180 experience the player is past 100 but short of 250, so level 2, with 180 - 100 = 80
    // gained out of a width of 250 - 100 = 150. With 30 it is level 1 and 30 of 100. The first
    // case stays under the 200 trophies of the second arena and the other is over it.
    const std::vector<Case> cases = {
        {{40, 120, 7, 30}, "1", "30/100", 1},
        {{230, 5000, 80, 180}, "2", "80/150", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The standing and the name are set before the lobby opens, so the panel has them from its
        // first showing.
        Testing::ServeStanding(*this, c.standing);
        App().Resolve<Services::PlayerData>()->UpdateName("Ana");
        auto main = OpenMain();
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(TextOf("_nickNameText"), "Ana");
        EXPECT_EQ(TextOf("_rankValueText"), c.level);
        EXPECT_EQ(TextOf("_valueExperienceText"), c.experience);
        EXPECT_EQ(TextOf("_trophyValueText"), std::to_string(c.standing.trophies));
        auto* currency = Shown<ShownCurrency>("_currencyDisplayUi");
        ASSERT_NE(currency, nullptr);
        EXPECT_EQ(currency->gold, c.standing.gold);
        EXPECT_EQ(currency->gems, c.standing.gems);
        auto* trophies = Shown<ShownTrophies>("_trophyDisplayUi");
        ASSERT_NE(trophies, nullptr);
        EXPECT_EQ(trophies->arena, c.arena);
        // Ends this case's lobby so that the next one opens afresh on its own standing. The widget
        // pointers belong to this round and are looked up again in the next.
        client->UnloadScene();
    }
}

// The matchmaking screen's plate shows the rank of the player's level, as the room announces it.
TEST_F(LobbyMainPanelTest, TheMatchmakingPlatesRankIsThatOfThePlayersLevel) {
    // The keys count from 0 where the shown levels count from 1: 30 experience is level 1 and
    // Rank/0, 180 is level 2 and Rank/1, and 300, past the 250 mark, is level 3 and Rank/2.
    const std::vector<std::pair<int32_t, const char*>> cases = {{30, "Rank/0"}, {180, "Rank/1"}, {300, "Rank/2"}};
    for (const auto& [experience, rank] : cases) {
        SCOPED_TRACE(rank);
        Testing::Standing standing;
        standing.experience = experience;
        Testing::ServeStanding(*this, standing);
        ASSERT_NE(OpenMain(), nullptr);
        EXPECT_EQ(Lobby().Resolve<Lobby::IMatchmakingPlayer>()->RankKey(), rank);
        client->UnloadScene();
    }
}

// The hub's friendly-battle push reaches the friends service, whose request event refreshes the panel.
TEST_F(LobbyMainPanelTest, AFriendlyBattleInviteShowsTheInvitersAvatarOnTheMainPanel) {
    Testing::ServeStanding(*this, {});
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    auto* friends = Shown<ShownFriends>("_friendsDisplayUi");
    ASSERT_NE(friends, nullptr);
    EXPECT_EQ(friends->inviteAvatar, -1);
    // Fired straight on the application's signal hub instead of being sent through the hub peer.
    // The result is checked with no frame in between, so the whole path to the widget must run
    // within Fire. The avatar id travels as text, "7", and reaches the widget as the number 7.
    Network::FriendlyBattleRequestArrivedSignal pushed;
    pushed.invite.avatarId = "7";
    pushed.invite.sourceUserId = "friend-3";
    App().Hub()->Fire(pushed);
    EXPECT_EQ(friends->inviteAvatar, 7);
}

// The play button asks the real deck against the current variant's rule of at least one card: the
// empty deck gets the incomplete-army popout and no search; with a knight in it the search starts.
TEST_F(LobbyMainPanelTest, PlayOpensTheIncompleteArmyPopoutUntilTheDeckMeetsTheVariantsRules) {
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    int plays = 0;
    // Counts the play signal on the lobby's hub, which is how the test tells a started search from
    // a refused click.
    auto played = Lobby().Hub()->Subscribe<OnClickPlaySignal>(std::function<void()>([&] { ++plays; }));
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickPlay);
    EXPECT_EQ(plays, 0);
    EXPECT_NE(Conductor()->GetActivePanel<Lobby::PopoutLobbyPanelMediatorUI>(), nullptr);
    // Going home closes the popout. The stack is asserted so that the second click starts from the
    // bare main panel and the final null check cannot be confused by the first popout.
    Lobby().Hub()->Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Home});
    ASSERT_EQ(Stack(), std::vector<std::string>{"Main"});

    auto decks = App().Resolve<PlayerDecks>();
    // The mode is set before the card is added because the card goes into whichever deck is
    // current. One knight is enough for a rule of at least one card.
    decks->ResetBattleModeToBattleVariant();
    decks->AddCardIntoCurrentDeck("knight", 1, "");
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickPlay);
    // Exactly one: the refused click added nothing, and the accepted one fired the signal once.
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(Conductor()->GetActivePanel<Lobby::PopoutLobbyPanelMediatorUI>(), nullptr);
}

} // namespace
} // namespace Halvrek::Client
