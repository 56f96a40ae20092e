// The profile panel's fixture: its backends' routines and its set-up, compiled once.
#include "tests/client/progression/profile/ProfilePanelRig.h"

#include "meta/model/cards/DeckSlotModel.h"
#include "tests/client/progression/profile/ProfileRigSettings.h"

namespace Halvrek::Testing::Profile {

Tasks::Task<std::optional<Msg::LeaderboardEntries::Boards>> Hub::LoadLeaderboards(Text) { co_return std::nullopt; }

// Counts each run, so a test can tell one save from two.
Tasks::Task<bool> Hub::AddLeaderboardEntry(Msg::LeaderboardEntry) {
    ++saves;
    co_return true;
}

// An empty profile reads as a failed load. The member is copied, not moved, so the same profile
// can be loaded again.
Tasks::Task<std::optional<Msg::PlayerProfileData>> Hub::LoadRemotePlayerProfile(Text) { co_return profile; }

Tasks::Task<std::optional<Msg::UserData>> Backend::GetPlayerData() { co_return std::nullopt; }

Tasks::Task<std::optional<std::string>> Backend::PostPlayerData(Msg::SharedPlayerData) { co_return std::nullopt; }

// Builds a set with a single deck whose slots follow the given pairs in order. An empty code is
// kept as a slot of its own, which lets a test put gaps into a deck.
DeckSetModel DeckSet(int32_t mode, std::vector<std::pair<std::string, int32_t>> slots) {
    DeckSetModel set;
    set.BattleModeId = mode;
    // The list of decks has to be created before use. The slots are not created here, so the deck
    // relies on its constructor for them.
    set.Decks.emplace();
    DeckModel deck(0);
    for (auto& [code, amount] : slots) {
        SharedLogic::MetaModels::Cards::Decks::DeckSlotModel s;
        s.CardCode = code;
        s.Amount = amount;
        deck.Slots->emplace_back(s);
    }
    set.Decks->emplace_back(deck);
    return set;
}

ProfilePanelTest::ProfilePanelTest() {
    // The routes, settings and model edit have to be on the rig by the time Install runs.
    PrepareModelAndSettings(rig);
    rig.Install();
    playerData.Name = "Me";
    playerData.IdAvatar = 1;
    auto& root = world.CreateUIObject("Profile");
    view = &root.AddComponent<ProfileLobbyPanelViewUI>();
    const auto text = [this](const char* n) { return &world.CreateUIObject(n).AddComponent<::Halvrek::UI::Text>(); };
    view->_battlesText = text("Battles");
    view->_loseText = text("Lose");
    view->_accountText = text("Account");
    view->_rankValueText = text("Rank");
    view->_experienceText = text("Exp");
    view->_progressText = text("Progress");
    view->_arenaIdText = text("ArenaId");
    view->_rankNameText = text("RankName");
    view->_cardsText = text("Cards");
    view->_averageCostText = text("Average");
    view->_notificationText = text("Notification");
    view->_experienceBar = &world.CreateUIObject("Bar").AddComponent<::Halvrek::UI::Slider>();
    view->_nicknameField = &world.CreateUIObject("Nick").AddComponent<::Halvrek::UI::InputField>();
    view->_editMarker = &world.CreateUIObject("Edit");
    // Starts hidden, so a test that finds it active knows that the mediator showed it.
    view->_editMarker->SetActive(false);
    view->_arenaImage = &world.CreateUIObject("ArenaImage").AddComponent<::Halvrek::UI::Image>();
    view->_armyCostRoot = &world.CreateUIObject("Army");
    view->_copyButton = &world.CreateUIObject("Copy");
    view->_loader = &world.CreateUIObject("Loader");
    view->_notificationObject = &world.CreateUIObject("NotificationObject");
    view->_copyNotification = &world.CreateUIObject("CopyNote").AddComponent<::Halvrek::UI::CanvasGroup>();
    view->_deckView = &strip;
    // The navigation goes in twice, as navigation and as identity, and the pictures three times,
    // once for each interface they implement.
    mediator = std::make_unique<ProfileLobbyPanelMediatorUI>(
        *view, ProfileLobbyPanelMediatorUI::Services{navigation, navigation, playerData, director, rig, rig, rig, pictures,
                                                     pictures, pictures, decks, routines, tweens});
    // Comes last, when the widgets above have been assigned. The view wires its controls only when
    // it starts, so a test that uses them runs a frame first.
    mediator->Initialize();
}

ProfilePanelTest::~ProfilePanelTest() = default;

}  // namespace Halvrek::Testing::Profile
