// The rig's hub peer and sign-in: here so that the model and message headers are compiled once.
#include "tests/client/shell/composition/CompositionRig.h"

#include "client/hub/HubMethodId.h"
#include "client/hub/HubPayloads.h"
#include "client/shell/settings/ClientSettingsJson.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/web/WebApiConfig.h"
#include "meta/model/MetaModel.h"
#include "meta/model/random/RandomExtensions.h"
#include "tests/client/hub/support/HubTestSupport.h"
#include "tests/client/shell/settings/SettingsTestSupport.h"
#include "tests/meta/rules/commands/RulesCommandFixture.h"
#include "wire/messages/account/AuthData.h"

namespace Halvrek::Client::Testing {

std::vector<ContentEntry> ClientContent() {
    std::vector<ContentEntry> entries{{"Boot/A", "boot-a.bin", {"preload"}, std::string(4096, 'a')},
                                      {"ClientSettingsDatabase", "ClientSettingsDatabase.json", {},
                                       EmbeddedFile("client/downloadable/ClientSettingsDatabase.json")}};
    for (const char* panel : {"LoadingLobbyPanel", "MainLobbyPanel", "CollectionLobbyPanel", "TrophyRoadLobbyPanel", "WarPassLobbyPanel"})
        entries.push_back({std::string("UI/") + panel, std::string(panel) + ".bin", {}, panel});
    entries.push_back({"UI/PopupLobbyPanel", "PopupLobbyPanel.bin", {}, "PopupLobbyPanel"});
    return entries;
}

void CompositionRig::ConstructEngine() {
    std::string error;
    EXPECT_TRUE(RegisterDefaultBuiltInResources(resources, error)) << error;
    // The start scene is the first of the build, as the direct reload expects.
    scenes.Install("StartScene", [this](Engine::World&, Engine::Scene&) { client->LoadStartScene(); });
    scenes.Install("Lobby", [this](Engine::World&, Engine::Scene&) {
        for (auto& e : client->LoadLobbyScene()) lobbyErrors.push_back(std::move(e));
    });
}

CompositionRig::CompositionRig() : hub(Halvrek::Testing::SharedCertificates(), Halvrek::Testing::TestToken) {
    ConstructEngine();
    // The spell's card view; the squads' views (knight, archer) and every card's battle settings ship
    // with the built-in content.
    auto fireball = std::make_shared<CardViewSO>();
    fireball->_code = "fireball";
    resources.Register<CardViewSO>("Cards/fireball", fireball);
    // A new player's model (every record a new account has), with a seed and its generator's stored state.
    SharedLogic::MetaModels::MetaModel model(*NewGameSettings());
    model.randomSeed = 11;
    model.lastRandomState = SharedLogic::RandomExtensions::GetState(SharedLogic::MetaRandom(77));
    // The player owns copies of the knight and the fireball.
    model.collection->Cards.emplace();
    for (const auto& [code, copies] : {std::pair{"knight", 6}, std::pair{"fireball", 2}}) {
        SharedLogic::MetaModels::CardsModel::CollectionModel::CardModel card;
        card.Code = code;
        card.Copies = copies;
        card.Grade = 1;
        model.collection->Cards->emplace_back(std::move(card));
    }
    hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
    // The server approves every batch of commands (true); the count tells a test that one came.
    hub.SetHandler(SharedLogic::Hub::HubMethods::ApproveCommands, [this](const SharedLogic::Hub::HubCall&) {
        ++approvedBatches;
        return Halvrek::Testing::TestHubServer::Reply::Answer({0xC3});
    });
}

std::shared_ptr<SharedLogic::GameSettingsModels::GameSettings> CompositionRig::NewGameSettings() {
    auto settings = std::make_shared<SharedLogic::GameSettingsModels::GameSettings>(SharedLogic::Testing::NewPlayerSettings());
    // The emoji deck starts without a preset.
    settings->emojiSystemSettings->EmojiPreset.emplace();
    // Two arenas, the second from 200 trophies.
    for (int32_t level : {0, 1}) {
        SharedLogic::GameSettingsModels::ArenaSettings arena;
        arena.Level = level;
        arena.MinTrophies = level * 200;
        arena.AvailableCards.emplace();
        arena.Rewards.emplace();
        arena.Locations = std::vector<SharedLogic::NullableString>{"field" + std::to_string(level)};
        settings->TrophyRoadSettings->Arenas->emplace_back(arena);
    }
    namespace WarPass = SharedLogic::GameSettingsModels::WarPass;
    settings->WarPassSettings = WarPass::WarPassSettings{};
    settings->WarPassSettings->Seasons.emplace();
    settings->WarPassSettings->TokenPoolSettings = WarPass::TokenPoolSettings{};
    // A first week of gold (10 to 16) and one later cycle of three days.
    namespace Daily = SharedLogic::Source::GameSettings::DailyLogins;
    using SharedLogic::Source::RewardData::BaseReward;
    using SharedLogic::Source::RewardData::RewardType;
    auto days = [](int32_t count, int32_t gold) {
        Daily::DailyLoginRewardSettings set;
        for (int32_t i = 0; i < count; ++i) set.Rewards->emplace_back(BaseReward(RewardType::Gold, gold + i));
        return set;
    };
    Daily::DailyLoginSettings daily;
    daily.FirstDailyRewards = days(7, 10);
    daily.DailyRewards->emplace_back(days(3, 100));
    settings->dailyLoginSettings = daily;
    // The default battle mode and the flag capture, open from the start and rewarding as usual.
    SharedLogic::GameSettingsModels::BattleVariantsSettings variants;
    variants.Variants.emplace();
    for (auto mode : {SharedLogic::PlayerData::CardsData::BattleMode::WinPoints, SharedLogic::PlayerData::CardsData::BattleMode::FlagCapture}) {
        SharedLogic::GameSettingsModels::BattleVariantSettings variant;
        variant.BattleMode = mode;
        variant.RewardType = SharedLogic::GameSettingsModels::BattleVariantRewardType::Default;
        variant.AvailableOnStart = true;
        variants.Variants->emplace_back(variant);
    }
    settings->BattleVariants = variants;
    // An even battle is worth half the factor: 30 / (10^0 + 1) = 15 trophies.
    SharedLogic::GameSettingsModels::BattleRewardSettings rating;
    rating._ratingWinFactor = 30;
    rating._ratingLoseFactor = 30;
    rating._minRatingForLose = 0;
    settings->battleRewardSettings = rating;
    // The card catalogue: a Rare squad and a Common spell with views, and a Common squad without one.
    namespace CardsSettings = SharedLogic::Source::GameSettings::CardsSettings;
    using SharedLogic::Source::CardData::CardType;
    auto card = [](const char* code, CardsSettings::Rarity rarity, int32_t cost, CardType type) {
        CardsSettings::CardSettings c;
        c.Code = code;
        c.Rarity = rarity;
        c.Cost = cost;
        c.Nation = CardsSettings::Nation::Rome;
        c.Type = type;
        return c;
    };
    CardsSettings::CardsSettings cards;
    cards.Cards = std::vector<SharedLogic::Box<CardsSettings::CardSettings>>{
        card("knight", CardsSettings::Rarity::Rare, 5, CardType::Swordsman), card("fireball", CardsSettings::Rarity::Common, 3, CardType::Spell),
        card("horseman", CardsSettings::Rarity::Common, 4, CardType::HorseSwordsman)};
    settings->CardsSettings = cards;
    CardsSettings::CardsMetaSettings cardsMeta;
    cardsMeta.CardRarities.emplace();
    for (auto rarity : {CardsSettings::Rarity::Common, CardsSettings::Rarity::Rare}) {
        CardsSettings::CardRaritySettings r;
        r.Rarity = rarity;
        r.StartGrade = 1;
        r.MaxGrade = 3;
        r.CopiesForUpgrade = std::vector<int32_t>{0, 0, 4, 8};
        r.GoldForUpgrade = std::vector<int32_t>{0, 0, 20, 40};
        cardsMeta.CardRarities->emplace_back(r);
    }
    settings->CardsMetaSettings = cardsMeta;
    // Decks of four slots of up to three copies in both modes.
    namespace Decks = SharedLogic::Source::GameSettings::DeckBuildingsSettings;
    Decks::DeckBuildingsSettings decks;
    decks.DeckBuildings.emplace();
    for (auto mode : {SharedLogic::PlayerData::CardsData::BattleMode::WinPoints, SharedLogic::PlayerData::CardsData::BattleMode::FlagCapture}) {
        Decks::DeckBuildingSettings building;
        building.BattleMode = mode;
        building.AmountSlots = 4;
        building.CopiesInSlot = 3;
        building.CardsDragAmount = 1;
        building.MinCards = 1;
        building.MaxCost = 40;
        decks.DeckBuildings->emplace_back(building);
    }
    settings->DeckBuildingsSettings = decks;
    return settings;
}

void CompositionRig::ServeNewAccountSettings() { client->Application().Resolve<BackendDirector>()->gameSettings = NewGameSettings(); }

void CompositionRig::GiveGameSettings() { client->Application().Resolve<SettingsProvider>()->SetGameSettings(NewGameSettings()); }

Rpc::RpcChannelConfig CompositionRig::HubEndpoint() const {
    Rpc::RpcChannelConfig config;
    config.target = hub.Target();
    config.pemRootCertificates = Halvrek::Testing::SharedCertificates().caPem;
    return config;
}

std::vector<std::string> CompositionRig::StartSignedIn() {
    auto errors = client->StartApplication();
    if (!errors.empty()) return errors;
    auto auth = std::make_shared<SharedLogic::Messages::AuthData>();
    auth->accessToken = std::string(Halvrek::Testing::TestToken);
    client->Application().Resolve<::Halvrek::Network::WebRequests::AuthSession>()->Replace(std::move(auth));
    return errors;
}

} // namespace Halvrek::Client::Testing
