// The profile panel over a small model, the real player data and leaderboard director with scripted
// backends: the local and remote profiles, levels and progress, the deck strip, renames, deck copies
// and the avatar popup.
#include "client/progression/profile/ProfileLobbyPanel.h"

#include "client/shell/util/ShellSignals.h"
#include "meta/rules/commands/triggers/NoticeChangeNameViewedCommand.h"
#include "platform/engine/World.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Progression;
namespace Msg = SharedLogic::Messages;
namespace GS = SharedLogic::GameSettingsModels;
using SharedLogic::Source::RewardData::BaseReward;

struct Hub final : Client::Leaderboard::ILeaderboardHub {
    std::optional<Msg::PlayerProfileData> profile;
    int saves = 0;
    Tasks::Task<std::optional<Msg::LeaderboardEntries::Boards>> LoadLeaderboards(Text) override { co_return std::nullopt; }
    Tasks::Task<bool> AddLeaderboardEntry(Msg::LeaderboardEntry) override {
        ++saves;
        co_return true;
    }
    Tasks::Task<std::optional<Msg::PlayerProfileData>> LoadRemotePlayerProfile(Text) override { co_return profile; }
};
struct LeaderboardPlayer final : Client::Leaderboard::ILeaderboardPlayer {
    std::optional<std::string> UserId() const override { return "me"; }
    std::string Name() const override { return "Me"; }
    int32_t IdAvatar() const override { return 1; }
};
struct UserInfo final : Client::Services::IUserInfo {
    std::string UserId() const override { return "me"; }
    void UpdateNickname(const std::string& n) override { nicknames.push_back(n); }
    std::vector<std::string> nicknames;
};
struct Backend final : Client::Services::IPlayerDataBackend {
    bool IsAuthenticated() const override { return false; }
    Tasks::Task<std::optional<Msg::UserData>> GetPlayerData() override { co_return std::nullopt; }
    Tasks::Task<std::optional<std::string>> PostPlayerData(Msg::SharedPlayerData) override { co_return std::nullopt; }
};
struct Navigation final : IProfileNavigation, IProfileIdentity {
    void OpenAvatarChangePanel() override { lines.push_back("avatar"); }
    void OpenMainPanel() override { lines.push_back("main"); }
    void ClosePanel() override { lines.push_back("close"); }
    std::optional<std::string> GetPlayerId() const override { return "me"; }
    std::vector<std::string> lines;
};
struct Pictures final : IAvatarIcons, IUIDataProvider, ILobbySpritesProvider {
    std::string GetAvatarIcon(int32_t id) const override { return "avatar" + std::to_string(id); }
    bool TryGetArena(int32_t level, std::string& sprite) const override {
        if (level != 1) return false;
        sprite = "themed1";
        return true;
    }
    std::optional<MapUIData> GetMapData(const std::string&) const override { return std::nullopt; }
    std::string GetTrophyRoadArenaSprite(const std::string& code) const override { return code + "ArenaPlaceholder"; }
    std::string GetTrophyRoadMapRewardSprite(const std::string& code) const override { return code; }
};
struct Decks final : IProfileDecks {
    void GetDeckCost(const DeckModel& model, int32_t& cost, float& average) const override {
        cost = static_cast<int32_t>(model.Slots->size()) * 3;
        average = 3.5f;
    }
    void CopyDeck(int32_t mode, const DeckModel&) override { copies.push_back(mode); }
    bool HasSavedDeck() const override { return !copies.empty(); }
    bool CanChangeDeck() const override { return canChange; }
    int32_t DefaultBattleMode() const override { return defaultMode; }
    std::pair<int32_t, int32_t> GetFoundedAndAllCardsCount(const SharedLogic::RecordArray<CardModel>& cards) const override {
        return {static_cast<int32_t>(cards ? cards->size() : 0), 40};
    }
    std::vector<int32_t> copies;
    bool canChange = true;
    int32_t defaultMode = 2;
};
struct DeckStrip final : IProfileDeckView {
    void Setup(int32_t n) override {
        slots = n;
        cards.assign(static_cast<size_t>(n), "");
        obscured.assign(static_cast<size_t>(n), false);
    }
    int32_t SlotCount() const override { return slots; }
    bool TryPutCard(int32_t slot, const std::string& code, int32_t, std::optional<int32_t> grade) override {
        cards[static_cast<size_t>(slot)] = code + (grade ? ":" + std::to_string(*grade) : "");
        return true;
    }
    void Obscure(int32_t slot, bool status) override { obscured[static_cast<size_t>(slot)] = status; }
    int32_t slots = 0;
    std::vector<std::string> cards;
    std::vector<bool> obscured;
};

DeckSetModel DeckSet(int32_t mode, std::vector<std::pair<std::string, int32_t>> slots) {
    DeckSetModel set;
    set.BattleModeId = mode;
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

class ProfilePanelTest : public ::testing::Test {
protected:
    ProfilePanelTest() {
        rig.Route<SharedLogic::MetaModels::Commands::NoticeChangeNameViewedCommand>("NoticeChangeNameViewedMetaSignal");
        rig.Declare<Client::AnalyticSignal>();
        GS::ExperienceSettings experience;
        experience._levels.emplace();
        for (int32_t i = 0; i < 3; ++i) {
            GS::PlayerLevel level;
            level.levelIndex = i;
            level.MinExperience = i * 100;
            level.LevelRank = "rank" + std::to_string(i);
            experience._levels->emplace_back(level);
        }
        rig.settings.experienceSettings = experience;
        auto& road = *rig.settings.TrophyRoadSettings;
        for (int32_t i = 0; i < 3; ++i) {
            GS::ArenaSettings a;
            a.Level = i;
            a.MinTrophies = i * 200;
            a.Rewards.emplace();
            a.Locations = std::vector<SharedLogic::NullableString>{"forest", "desert" + std::to_string(i)};
            a.AvailableCards = std::vector<SharedLogic::NullableString>{};
            road.Arenas->emplace_back(a);
        }
        GS::EndlessSettings endless;
        endless.MinTrophies = 1000;
        endless.RewardStep = 100;
        endless.ScaleStep = 50;
        endless.Rewards = std::vector<SharedLogic::Box<BaseReward>>{BaseReward(SharedLogic::Source::RewardData::RewardType::Gold, 7)};
        road.Endless = endless;
        rig.edit = [](SharedLogic::MetaModels::MetaModel& m) {
            m.gameProgression->ExperienceModel->points = 130;
            m.gameProgression->TrophyRoadModel->Trophies->Value = 50;
            m.gameProgression->TrophyRoadModel->MaximumAchievedTrophies->Value = 125;
            m.gameStatistics->TotalBattles = 10;
            m.gameStatistics->TotalVictories = 6;
            m.gameStatistics->TotalDraw = 1;
            m.gameStatistics->VictoriesStrike = 3;
        };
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
        view->_editMarker->SetActive(false);
        view->_arenaImage = &world.CreateUIObject("ArenaImage").AddComponent<::Halvrek::UI::Image>();
        view->_armyCostRoot = &world.CreateUIObject("Army");
        view->_copyButton = &world.CreateUIObject("Copy");
        view->_loader = &world.CreateUIObject("Loader");
        view->_notificationObject = &world.CreateUIObject("NotificationObject");
        view->_copyNotification = &world.CreateUIObject("CopyNote").AddComponent<::Halvrek::UI::CanvasGroup>();
        view->_deckView = &strip;
        mediator = std::make_unique<ProfileLobbyPanelMediatorUI>(
            *view, ProfileLobbyPanelMediatorUI::Services{navigation, navigation, playerData, director, rig, rig, rig, pictures,
                                                         pictures, pictures, decks, routines, tweens});
        mediator->Initialize();
    }

    MetaServicesRig rig;
    Engine::World world{rig.loop};
    Engine::TweenManager tweens{rig.loop};
    Tasks::StepRoutines routines{rig.loop};
    std::shared_ptr<Hub> hub = std::make_shared<Hub>();
    Engine::DeviceInfo device;
    Client::Leaderboard::LeaderboardDirector director{hub, rig, std::make_shared<LeaderboardPlayer>(), device};
    UserInfo userInfo;
    Backend backend;
    Client::Services::PlayerData playerData{userInfo, rig.hub, backend};
    Navigation navigation;
    Pictures pictures;
    Decks decks;
    DeckStrip strip;
    ProfileLobbyPanelViewUI* view = nullptr;
    std::unique_ptr<ProfileLobbyPanelMediatorUI> mediator;
};

TEST_F(ProfilePanelTest, TheLocalProfileShowsTheModelAndOpensTheKeyboardOnce) {
    mediator->ShowLocalPlayer();
    EXPECT_EQ(view->_battlesText->text, "10");
    EXPECT_EQ(view->_loseText->text, "3");
    EXPECT_EQ(view->_accountText->text, "Profile/Account: #me");
    EXPECT_EQ(view->_rankValueText->text, "2");
    EXPECT_EQ(view->_experienceText->text, "30/100");
    EXPECT_FLOAT_EQ(view->_experienceBar->value(), 0.3f);
    EXPECT_EQ(view->_rankNameText->text, "RANK1");
    EXPECT_EQ(view->_arenaIdText->text, "Arena 1");
    EXPECT_EQ(view->_arenaImage->sprite, "desert0ArenaPlaceholder");  // the arena's last location
    EXPECT_EQ(view->_nicknameField->text(), "Me");
    EXPECT_FALSE(view->_copyButton->activeSelf());
    EXPECT_TRUE(view->_editMarker->activeSelf());
    EXPECT_TRUE(rig.model->gameStatistics->NoticeChangeNameViewed);
    view->_editMarker->SetActive(false);
    mediator->ShowLocalPlayer();
    EXPECT_FALSE(view->_editMarker->activeSelf());
}

TEST_F(ProfilePanelTest, TrophyRoadProgressRoundsHalvesToEven) {
    struct Case {
        int32_t maxTrophies;
        std::string text;
    };
    for (const Case& c : {Case{125, "12%"}, Case{135, "14%"}, Case{1000, "100%"}, Case{5000, "100%"}, Case{0, "0%"}}) {
        ProfileData data;
        data.maxTrophies = c.maxTrophies;
        mediator->UpdatePanel(data);
        EXPECT_EQ(view->_progressText->text, c.text) << c.maxTrophies;
    }
    ProfileData top;
    top.exp = 250;  // the highest level: the bar is full
    mediator->UpdatePanel(top);
    EXPECT_FLOAT_EQ(view->_experienceBar->value(), 1);
}

TEST_F(ProfilePanelTest, RemoteProfilesLoadAndTheOwnIdShowsTheLocalOne) {
    mediator->ShowRemotePlayer("me");
    EXPECT_FALSE(view->_copyButton->activeSelf());
    EXPECT_EQ(view->_accountText->text, "Profile/Account: #me");

    mediator->ShowRemotePlayer("other");  // the load fails: the loader stays
    rig.loop.RunFrame(0.1);
    EXPECT_TRUE(view->_loader->activeSelf());

    Msg::PlayerProfileData p;
    p.nickname = "Rival";
    p.avatar = "4";
    p.experience = 20;
    p.trophyPoints = 450;
    p.maxTrophyPoints = 500;
    p.gameStatistics = GameStatistics{};
    hub->profile = p;
    mediator->ShowRemotePlayer("other");
    rig.loop.RunFrame(0.1);
    EXPECT_FALSE(view->_loader->activeSelf());
    EXPECT_TRUE(view->_copyButton->activeSelf());
    EXPECT_EQ(view->_nicknameField->text(), "Rival");
    EXPECT_EQ(view->_arenaIdText->text, "Arena 3");
    EXPECT_FALSE(view->_nicknameField->interactable);
    EXPECT_FALSE(view->_editMarker->activeSelf());
}

TEST_F(ProfilePanelTest, NamesAreCheckedAndCutBeforeTheyAreSent) {
    struct Case {
        std::string typed;
        std::optional<std::string> sent;
    };
    const std::string pair = "\xF0\x9F\x98\x80";  // one character, two 16-bit units
    for (const Case& c : {Case{"AB", std::nullopt}, Case{"ABC", "ABC"}, Case{std::string(25, 'x'), std::string(20, 'x')},
                          Case{"\xC3\xA9\xC3\xA9", std::nullopt}, Case{std::string(19, 'y') + pair, std::string(19, 'y')}})
        EXPECT_EQ(ProfileLobbyPanelMediatorUI::NameToSend(c.typed), c.sent) << c.typed;
    rig.loop.RunFrame(0.1);  // the view wires its controls when it starts
    view->_nicknameField->SetTextWithoutNotify(std::string(25, 'z'));
    view->_nicknameField->EndEdit();
    EXPECT_EQ(playerData.Name, std::string(20, 'z'));
    EXPECT_EQ(hub->saves, 1);
    EXPECT_EQ(view->_nicknameField->text(), std::string(25, 'z'));  // the field keeps what was typed
}

TEST_F(ProfilePanelTest, TheDeckStripTakesTheDefaultModeOrWinPointsDeckWithoutGaps) {
    ProfileData data;
    data.cardModels.emplace();
    CardModel knight;
    knight.Code = "knight";
    knight.Grade = 4;
    data.cardModels->emplace_back(knight);
    data.deckSetModels.emplace();
    data.deckSetModels->emplace_back(DeckSet(1, {{"knight", 2}, {"", 0}, {"archer", 1}, {"", 0}, {"mage", 3}}));
    mediator->UpdatePanel(data);  // no deck set of mode 2: the WinPoints one
    EXPECT_EQ(strip.slots, 6);
    EXPECT_EQ(strip.cards, (std::vector<std::string>{"knight:4", "archer", "mage", "", "", ""}));
    EXPECT_EQ(view->_averageCostText->text, "3<voffset=9><size=20>.5</size></voffset>");
    data.deckSetModels->emplace_back(DeckSet(2, std::vector<std::pair<std::string, int32_t>>(10, {"mage", 1})));
    mediator->UpdatePanel(data);
    EXPECT_EQ(strip.slots, 8);
    EXPECT_EQ(strip.cards[7], "mage");
    data.cardModels->clear();
    mediator->UpdatePanel(data);
    EXPECT_FALSE(view->_armyCostRoot->activeSelf());
}

TEST_F(ProfilePanelTest, CopyingADeckIsRefusedDuringTheTutorialAndNotifiedOtherwise) {
    ProfileData data;
    data.cardModels.emplace();
    data.cardModels->emplace_back(CardModel{});
    data.deckSetModels.emplace();
    data.deckSetModels->emplace_back(DeckSet(2, {{"knight", 1}}));
    mediator->UpdatePanel(data);
    decks.canChange = false;
    view->OnClickCopyDeck.Invoke();
    EXPECT_TRUE(decks.copies.empty());
    EXPECT_EQ(view->_notificationText->text, "LockedInBattleTutorial");
    decks.canChange = true;
    view->OnClickCopyDeck.Invoke();
    EXPECT_EQ(decks.copies, std::vector<int32_t>{2});
    EXPECT_TRUE(view->NotificationRunning());
    EXPECT_TRUE(strip.obscured[0]);
    for (int i = 0; i < 20; ++i) rig.loop.RunFrame(0.1);
    EXPECT_FALSE(view->NotificationRunning());
    EXPECT_FALSE(strip.obscured[0]);
    EXPECT_FLOAT_EQ(view->_copyNotification->alpha, 0);
}

TEST_F(ProfilePanelTest, TheAvatarPopupConfirmsRefreshesAndCloses) {
    auto& root = world.CreateUIObject("Avatars");
    auto& popup = root.AddComponent<ChangeAvatarLobbyPanelViewUI>();
    for (int i = 0; i < 4; ++i) popup._availableAvatars.push_back(&world.CreateUIObject("Avatar"));
    popup._selectionGO = &world.CreateUIObject("Selection").transform();
    int refreshes = 0;
    ChangeAvatarLobbyPanelMediatorUI avatars(popup, director, playerData, navigation, [&] { ++refreshes; });
    avatars.Initialize();
    avatars.Show();
    EXPECT_EQ(popup._selectionGO->parent(), &popup._availableAvatars[1]->transform());
    popup.SelectAvatar(3);
    EXPECT_EQ(avatars.TemporaryId(), 3);
    avatars.OnNavigation(UINavigationAction::OnClickCancel);
    EXPECT_EQ(playerData.IdAvatar, 1);
    avatars.OnNavigation(UINavigationAction::OnClickConfirm);
    EXPECT_EQ(playerData.IdAvatar, 3);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(hub->saves, 1);
    EXPECT_EQ(navigation.lines, (std::vector<std::string>{"close", "close"}));
}

}  // namespace
}  // namespace Halvrek::Testing
