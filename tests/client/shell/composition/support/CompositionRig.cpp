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
    // A new player's model (every record a new account has), with a seed and its generator's stored state.
    SharedLogic::MetaModels::MetaModel model(*NewGameSettings());
    model.randomSeed = 11;
    model.lastRandomState = SharedLogic::RandomExtensions::GetState(SharedLogic::MetaRandom(77));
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
