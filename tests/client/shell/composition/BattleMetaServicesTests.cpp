// The battle scene's meta services in the application scope, on the real rewards, trophy road, war pass,
// cards, command executor and hub: a won battle's reward changes the model as the trophy road and the
// war pass rule it, and a card's battle experience goes through its meta signal into the model.
#include <gtest/gtest.h>

#include <algorithm>
#include <typeindex>

#include "client/battle/scene/BattleServices.h"
#include "client/battle/screen/ScreenAdapters.h"
#include "client/battlefield/effects/PortAdapters.h"
#include "client/ui/UIServices.h"
#include "client/connection/MetaModelDirector.h"
#include "client/hub/HubMethodId.h"
#include "client/meta/SignalCommandsExecutioner.h"
#include "client/quests/WarPassSystem.h"
#include "client/services/CardsDirector.h"
#include "client/services/TrophyRoadSystem.h"
#include "client/shell/composition/BattleMetaAdapters.h"
#include "client/shell/composition/RoomAdapters.h"
#include "client/shell/settings/SettingsProvider.h"
#include "platform/simkit/AssetDatabase.h"
#include "sim/rules/settings/CardSettings.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/shell/composition/BattleMetaFixtures.h"
#include "tests/client/shell/composition/CompositionRig.h"
#include "tests/client/shell/composition/support/BattleRoomRig.h"

namespace Halvrek::Client {
namespace {

// What both fixtures check of the application scope.
struct BattleMetaChecks {
    Testing::CompositionRig& rig;
    DI::DiContainer& app;
    bool LoadModel() {
        auto load = app.Resolve<Meta::MetaModelDirector>()->LoadMetaModel();
        return rig.FramesUntil([&] { return load.IsCompleted(); }) && load.GetResult();
    }
    bool SentOne(std::string_view suffix) {
        for (const auto& t : app.Resolve<Meta::SignalCommandsExecutioner>()->TransactionList())
            if (t->commandType.value_or("").ends_with(suffix)) return true;
        return false;
    }
    bool HubApproved(std::string_view command) {
        for (const auto& call : rig.hub.Calls())
            if (call.methodId == SharedLogic::Hub::HubMethods::ApproveCommands &&
                std::search(call.argument.begin(), call.argument.end(), command.begin(), command.end()) != call.argument.end())
                return true;
        return false;
    }
    // The battle content's card asset of the code.
    int64_t CardAsset(const std::string& code) {
        for (const SimKit::SimAsset* asset : app.Resolve<BattleContentDatabase>()->assets->All())
            if (const auto* card = dynamic_cast<const Systems::CardSettings*>(asset); card && card->Code == code) return card->Id.Value;
        return 0;
    }
};

struct BattleMetaServicesTest : Testing::SignedInApplicationTest {
    BattleMetaChecks Checks() { return BattleMetaChecks{*this, App()}; }
};
// With the built-in battle content the sessions run on: its card assets name the cards.
struct BattleMetaContentTest : Testing::VeteranApplicationTest {
    BattleMetaChecks Checks() { return BattleMetaChecks{*this, App()}; }
};

TEST_F(BattleMetaServicesTest, TheBattleMetaContractsResolveToTheirRealClassesOnce) {
    auto row = [](const char* service, auto resolve, std::type_index expected) { return Testing::Resolution(service, resolve, expected); };
    auto& app = App();
    const std::vector<Testing::ResolutionRow> table{
        row("IBattleMetaServices", [&] { return app.Resolve<Battle::IBattleMetaServices>(); }, typeid(BattleMetaServices)),
        row("BattleRewardManager", [&] { return app.Resolve<BattleRewardManager>(); }, typeid(BattleRewardManager)),
        row("ICardPrototypes", [&] { return app.Resolve<Battle::ICardPrototypes>(); }, typeid(Battle::CardsDirectorPrototypes)),
        row("IEffectSounds", [&] { return app.Resolve<Battle::IEffectSounds>(); }, typeid(Battle::EffectsAudioSounds)),
        row("ICardsLookup", [&] { return app.Resolve<UI::ICardsLookup>(); }, typeid(UI::CardsDirectorLookup)),
        row("IBattleGameFinisher", [&] { return app.Resolve<Battle::Screens::IBattleGameFinisher>(); },
            typeid(Battle::Screens::GameDirectorFinisher)),
        row("ICountdownMetaInfo", [&] { return app.Resolve<Battle::Screens::ICountdownMetaInfo>(); },
            typeid(Battle::Screens::CountdownMetaAdapter)),
    };
    Testing::ExpectRealAndSingle(table);
}

// A won rated battle through the meta services: the trophy road adds what its own rule gives for the
// win, the war pass adds its tokens, the reward tells both, and the commands reach the hub.
TEST_F(BattleMetaServicesTest, AWinsRewardChangesTheModelAsTheTrophyRoadAndWarPassRuleIt) {
    auto checks = Checks();
    ASSERT_TRUE(checks.LoadModel());
    auto meta = App().Resolve<Battle::IBattleMetaServices>();
    auto road = App().Resolve<Services::TrophyRoadSystem>();
    auto warPass = App().Resolve<WarPass::WarPassSystem>();
    const int32_t trophies = road->Trophies();
    const int32_t tokens = warPass->Tokens();
    const int32_t gain = meta->CalculateTrophiesReward(LocalPlayerBattleResult::Win, trophies, 0, GameType::Multiplayer);
    EXPECT_EQ(gain, road->CalculateTrophiesReward(Services::LocalPlayerBattleResult::Win, trophies, 0, GameType::Multiplayer));
    ASSERT_GT(gain, 0);
    EXPECT_EQ(meta->CalculateTrophiesReward(LocalPlayerBattleResult::Draw, trophies, 0, GameType::Multiplayer), 0);

    meta->CachePlayerData();
    const BattleReward reward = meta->ApplyReward(LocalPlayerBattleResult::Win, GameType::Multiplayer, 0, false);
    EXPECT_EQ(road->Trophies(), trophies + gain);
    EXPECT_EQ(reward.RaitingReward, gain);
    EXPECT_EQ(reward.TokenReward, warPass->Tokens() - tokens);
    // The battle scope's reward manager is this one: the results read the same record.
    ASSERT_TRUE(App().Resolve<BattleRewardManager>()->GetLastReward().has_value());
    EXPECT_EQ(App().Resolve<BattleRewardManager>()->GetLastReward()->RaitingReward, gain);
    EXPECT_EQ(App().Resolve<BattleRewardManager>()->RatingOnStartBattle(), trophies);
    EXPECT_TRUE(checks.SentOne(".AddRewardForBattleTrophyRoadCommand"));
    EXPECT_TRUE(checks.SentOne(".AddTokensForBattleWarPassCommand"));
    EXPECT_TRUE(FramesUntil([&] { return checks.HubApproved("AddRewardForBattleTrophyRoadCommand"); }));
}

// The battle's card experience: the card asset's code is the card's, its experience rises by the
// experience table's win share through the real meta signal and command, and the command reaches the
// hub; an asset that is no card of the player has no code, a code without a card no experience.
TEST_F(BattleMetaContentTest, ACardsExperienceGoesThroughItsMetaSignalIntoTheModel) {
    auto provider = App().Resolve<SettingsProvider>();
    provider->SetGameSettings(Testing::CardExperienceGameSettings(*provider->GameSettings()));
    auto checks = Checks();
    ASSERT_TRUE(checks.LoadModel());
    auto meta = App().Resolve<Battle::IBattleMetaServices>();
    const int64_t knight = checks.CardAsset("knight");
    ASSERT_NE(knight, 0);
    EXPECT_EQ(meta->CardCodeOfAsset(knight), std::optional<std::string>("knight"));
    EXPECT_EQ(meta->CardCodeOfAsset(0), std::nullopt);
    EXPECT_EQ(meta->CardCodeOfAsset(checks.CardAsset("horseman")), std::nullopt);  // no view: not a card of the client
    EXPECT_EQ(meta->CardExperience("no-such-card"), std::nullopt);
    const std::optional<int64_t> before = meta->CardExperience("knight");
    ASSERT_TRUE(before.has_value());

    meta->AddExperienceCard("knight", 1.0f, Systems::BattleMode::WinPoints, LocalPlayerBattleResult::Win);
    // 2 (a win) x 1.0 x 100 per battle.
    EXPECT_EQ(meta->CardExperience("knight"), *before + 200);
    meta->AddExperienceCard("knight", 0.5f, Systems::BattleMode::WinPoints, LocalPlayerBattleResult::Lose);
    EXPECT_EQ(meta->CardExperience("knight"), *before + 250);
    EXPECT_TRUE(checks.SentOne(".AddExperienceCardMetaCommand"));
    EXPECT_TRUE(FramesUntil([&] { return checks.HubApproved("AddExperienceCardMetaCommand"); }));
}

}  // namespace
}  // namespace Halvrek::Client
