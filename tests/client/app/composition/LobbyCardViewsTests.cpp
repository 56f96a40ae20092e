// The lobby's card views, bound with the application's cards director, and the lobby's warmers as the
// resource warmer takes them.
#include <gtest/gtest.h>

#include <typeindex>

#include "client/services/CardsDirector.h"
#include "client/social/emoji/EmojiViewFactories.h"
#include "client/app/composition/ShopAdapters.h"
#include "client/shop/chests/UIRewardFactory.h"
#include "client/ui/cards/UICardFactory.h"
#include "client/ui/lobby/LobbySettingsProvider.h"
#include "client/ui/lobby/LobbySpritesProvider.h"
#include "tests/client/app/composition/LobbyFrameRig.h"

namespace Halvrek::Client {
namespace {

using Testing::LobbyFrameTest;

// The card views need the player's cards: the lobby binds them with the application's cards director.
TEST_F(LobbyFrameTest, TheLobbysCardViewsComeWithTheApplicationsCardsDirector) {
    LoadReturningPlayersModel();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    const bool cards = App().HasBinding<Cards::CardsDirector>();
    EXPECT_EQ(Lobby().HasBinding<UI::Lobby::UICardFactory>(), cards);
    if (cards) {
        auto& lobby = Lobby();
        Testing::ExpectRealAndSingle({Testing::Resolution(
            "UICardFactory", [&] { return lobby.Resolve<UI::Lobby::UICardFactory>(); }, typeid(UI::Lobby::UICardFactory))});
    }
}

// The resource warmer takes every lobby warmer of the lobby scope (the providers, the emoji and card views),
// then the application's (the shop).
TEST_F(LobbyFrameTest, TheLobbysWarmersAreItsProvidersAndCardViewsThenTheApplicationsShop) {
    LoadReturningPlayersModel();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    std::vector<std::string> warmers;
    for (const auto& w : Lobby().ResolveAll<Lobby::ILobbyWarmer>()) {
        auto* p = w.get();
        warmers.push_back(dynamic_cast<Lobby::LobbySettingsProvider*>(p)  ? "settings"
                          : dynamic_cast<Lobby::LobbySpritesProvider*>(p) ? "sprites"
                          : dynamic_cast<Shop::UIRewardFactory*>(p)       ? "rewards"
                          : dynamic_cast<Social::LobbyUIEmojiFactory*>(p) ? "emoji"
                          : dynamic_cast<UI::Lobby::UICardFactory*>(p)    ? "cards"
                          : dynamic_cast<ShopWarmer*>(p)                  ? "shop"
                                                                          : "other");
    }
    std::vector<std::string> expected{"settings", "sprites", "rewards", "emoji"};
    if (App().HasBinding<Cards::CardsDirector>()) expected.push_back("cards");
    expected.push_back("shop");
    EXPECT_EQ(warmers, expected);
}

} // namespace
} // namespace Halvrek::Client
