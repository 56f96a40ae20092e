// The application scope's tutorial director and emoji decks on the real cards, decks, model director
// and hub: an unfinished battle tutorial locks both kinds of deck, and its completion opens them.
#include <gtest/gtest.h>

#include <typeindex>

#include "client/integrations/analytics/UserInfoDirector.h"
#include "client/meta/SignalCommandsExecutioner.h"
#include "client/quests/TutorialDirector.h"
#include "client/services/PlayerDecks.h"
#include "client/app/composition/TutorialAdapters.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/social/emoji/EmojiPlayerDecks.h"
#include "tests/client/app/composition/CardSettingsFixtures.h"
#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Client {
namespace {

struct TutorialServicesTest : Testing::SignedInApplicationTest {
    size_t Sent() { return App().Resolve<Meta::SignalCommandsExecutioner>()->TransactionList().size(); }
    std::string LastSent() {
        const auto& list = App().Resolve<Meta::SignalCommandsExecutioner>()->TransactionList();
        return list.empty() ? std::string() : list.back()->commandType.value_or("");
    }
    // The rig's settings with the tutorials switched on and one battle tutorial to play.
    void GiveTutorialSettings() {
        auto provider = App().Resolve<SettingsProvider>();
        provider->SetGameSettings(Testing::TutorialGameSettings(*provider->GameSettings()));
    }
};

TEST_F(TutorialServicesTest, TheTutorialContractsResolveToTheirRealClassesOnce) {
    auto row = [](const char* service, auto resolve, std::type_index expected) { return Testing::Resolution(service, resolve, expected); };
    auto& app = App();
    const std::vector<Testing::ResolutionRow> table{
        row("TutorialDirector", [&] { return app.Resolve<Tutorial::TutorialDirector>(); }, typeid(Tutorial::TutorialDirector)),
        row("ILobbyTutorialScenarios", [&] { return app.Resolve<Tutorial::ILobbyTutorialScenarios>(); }, typeid(LobbyTutorialScenarios)),
        row("ILobbyTutorialConditions", [&] { return app.Resolve<Tutorial::ILobbyTutorialConditions>(); },
            typeid(LobbyTutorialConditions)),
        row("IUserInfo", [&] { return app.Resolve<Tutorial::IUserInfo>(); }, typeid(TutorialUserStatistics)),
        row("ITutorialDeckLock", [&] { return app.Resolve<Social::ITutorialDeckLock>(); }, typeid(TutorialDeckLock)),
        row("EmojiPlayerDecks", [&] { return app.Resolve<Social::EmojiPlayerDecks>(); }, typeid(Social::EmojiPlayerDecks)),
    };
    Testing::ExpectRealAndSingle(table);
}

// The director started with the scope: the model's check creates the battle tutorial the settings name,
// which locks the card decks and the emoji decks; its completion through the meta signal unlocks both,
// marks the user's tutorial done and lets a deck change reach the hub.
TEST_F(TutorialServicesTest, AnUnfinishedBattleTutorialLocksTheDecksUntilItIsCompleted) {
    GiveTutorialSettings();
    ASSERT_TRUE(LoadModel());
    auto tutorial = App().Resolve<Tutorial::TutorialDirector>();
    ASSERT_NE(tutorial->GetTutorial("battle-intro"), nullptr);
    EXPECT_TRUE(tutorial->IsBattleInProgress());
    EXPECT_EQ(tutorial->GetFirstBattleCode(), std::optional<std::string>("battle-intro"));

    auto decks = App().Resolve<PlayerDecks>();
    auto emoji = App().Resolve<Social::EmojiPlayerDecks>();
    decks->CurrentBattleMode = BattleMode::WinPoints;
    std::vector<std::string> messages;
    decks->OnShowCollectionMessage.Subscribe([&](const std::string& text) { messages.push_back(text); });
    const size_t before = Sent();
    decks->AddCardIntoCurrentDeck("knight", 1, "");
    EXPECT_EQ(messages, std::vector<std::string>{"LockedInBattleTutorial"});
    EXPECT_EQ(decks->GetSlotFromCurrentDeck("knight"), nullptr);
    EXPECT_EQ(Sent(), before);
    EXPECT_TRUE(emoji->TryProceedTutorialLock());

    tutorial->CompleteBattle("battle-intro");
    EXPECT_TRUE(LastSent().ends_with(".CompleteBattleTutorialMetaCommand")) << LastSent();
    EXPECT_TRUE(tutorial->GetTutorial("battle-intro")->IsCompleted());
    EXPECT_FALSE(tutorial->IsBattleInProgress());
    EXPECT_TRUE(App().Resolve<TutorialUserStatistics>()->TutorialComplete());
    EXPECT_TRUE(App().Resolve<Integrations::Analytics::UserInfoDirector>()->Info().Statistics.TutorialComplete);
    EXPECT_FALSE(emoji->TryProceedTutorialLock());
    decks->AddCardIntoCurrentDeck("knight", 1, "");
    ASSERT_NE(decks->GetSlotFromCurrentDeck("knight"), nullptr);
    EXPECT_TRUE(LastSent().ends_with(".AddCardInDeckCommand")) << LastSent();
    EXPECT_EQ(messages.size(), 1u);
}

// Without tutorial settings nothing is locked, and the conditions read the real decks and cards.
TEST_F(TutorialServicesTest, TheStartConditionsReadTheRealCardsAndDecks) {
    ASSERT_TRUE(LoadModel());
    EXPECT_TRUE(App().Resolve<Social::ITutorialDeckLock>()->CanChangeDeck());
    auto conditions = App().Resolve<Tutorial::ILobbyTutorialConditions>();
    bool firstGrade = false;
    EXPECT_TRUE(conditions->TryGetCardIsFirstGrade("knight", firstGrade));
    EXPECT_TRUE(firstGrade);
    EXPECT_FALSE(conditions->TryGetCardIsFirstGrade("horseman", firstGrade));
    EXPECT_EQ(conditions->CurrentBattleVariantMode(), BattleMode::WinPoints);
    auto decks = App().Resolve<PlayerDecks>();
    decks->CurrentBattleMode = BattleMode::WinPoints;
    decks->AddCardIntoCurrentDeck("fireball", 2, "");
    const auto deck = conditions->PressPlayDeck();
    ASSERT_EQ(deck.size(), 4u);
    EXPECT_EQ(deck[0].Code, "fireball");
    EXPECT_EQ(deck[0].Amount, 2);
    EXPECT_EQ(deck[1].Code, "");
}

} // namespace
} // namespace Halvrek::Client
