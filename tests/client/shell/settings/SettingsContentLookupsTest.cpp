// The settings lookups on the built-in content, and the random picks.
#include <gtest/gtest.h>

#include "meta/rules/commands/rewards/ClaimedCompensationChangingGraphicsRewardCommand.h"

#include <set>

#include "client/shell/settings/ClientSettingsJson.h"
#include "tests/client/shell/settings/SettingsLookupRig.h"

namespace Halvrek::Client {
namespace {

using Systems::BattleMode;
using Testing::LookupRig;

TEST(SettingsLookups, ModesMapsAndCodesOnTheBuiltInContent) {
    Testing::SettingsRig rig;
    Engine::Resources r;
    std::string error;
    ASSERT_TRUE(RegisterDefaultBuiltInResources(r, error)) << error;
    // A null argument leaves the database key out of the content, so the lookups in this test are
    // answered without any database load.
    rig.WriteCatalog(nullptr);
    Engine::ContentCatalog catalog(rig.loop, rig.root);
    (void)catalog.Initialize();
    SettingsProvider p(rig.hub, r, catalog, rig.loop);

    SettingsProvider::Ptr<Systems::BattleSettings> battle;
    ASSERT_TRUE(p.TryGetBattleSettings(BattleMode::WinPoints, battle));
    EXPECT_EQ(battle->Id.Value, 4002);
    // The reference starts at 5, a value no lookup here returns, so reading 4006 afterwards proves
    // that the call wrote the out-parameter.
    Systems::AssetRefBattleSettings battleRef{SimKit::SimAssetId{5}};
    EXPECT_TRUE(p.TryGetBattleSettingsAsset(BattleMode::AutoBattle, battleRef));
    EXPECT_EQ(battleRef.Id.Value, 4006);
    // Mode 9 has no battle settings. The miss must also overwrite the reference, which still holds
    // 4006 from the hit before it, with 0.
    EXPECT_FALSE(p.TryGetBattleSettingsAsset(static_cast<BattleMode>(9), battleRef));
    EXPECT_EQ(battleRef.Id.Value, 0);
    Systems::AssetRefBotBattleSettings botRef;
    EXPECT_TRUE(p.TryGetBotBattleSettingsAsset(BattleMode::EndlessDeck, botRef));
    EXPECT_EQ(botRef.Id.Value, 8004);
    SettingsProvider::Ptr<Systems::BotBattleSettings> bot;
    EXPECT_FALSE(p.TryGetBotBattleSettings(static_cast<BattleMode>(9), bot));
    EXPECT_EQ(bot, nullptr);

    SettingsProvider::Ptr<MapAsset> map;
    EXPECT_TRUE(p.TryGetMap("meadow", map));
    EXPECT_FALSE(p.TryGetMap("Meadow", map)); // exact, case-sensitive
    // The pointer held the meadow from the first lookup, so null here shows that a miss clears the
    // old result and does not leave it for a caller who ignores the return value.
    EXPECT_EQ(map, nullptr);
    SettingsProvider::Ptr<MapSettingsAsset> mapSettings;
    EXPECT_TRUE(p.TryGetMapSettings("meadow", mapSettings));
    SettingsProvider::Ptr<BotMapSettingsAsset> botMap;
    // The mode is read from the content's own bot map, so the test does not pin which mode that
    // map is authored for.
    const BattleMode botMapMode = p.BotMapsSettings().at(0)->Settings->BattleMode;
    EXPECT_TRUE(p.TryGetBotMapSettings("meadow", botMapMode, botMap));
    // The name still matches and only the mode is one higher, so this miss proves that both parts
    // of the key count.
    EXPECT_FALSE(p.TryGetBotMapSettings("meadow", static_cast<BattleMode>(static_cast<int>(botMapMode) + 1), botMap));
    EXPECT_EQ(botMap, nullptr);

    SettingsProvider::Ptr<LobbyTutorialSettingsSO> lobbyTutorial;
    // The shipped lobby tutorials carry the codes of the tutorial settings, each with its steps.
    for (const char* code : {"open_chest", "upgrade_card"}) {
        // The assertion has to stop the test on a miss, because the next lines dereference the
        // pointer.
        ASSERT_TRUE(p.TryGetLobbyTutorialSettings(code, lobbyTutorial)) << code;
        EXPECT_EQ(lobbyTutorial->_code, code);
        EXPECT_FALSE(lobbyTutorial->_steps.empty()) << code;
    }
    EXPECT_FALSE(p.TryGetLobbyTutorialSettings("none", lobbyTutorial));

    // The compensation the options screen shows is the gems the claim pays.
    ASSERT_NE(p.LobbyReward(), nullptr);
    // The reward is authored in the content while the amount paid is a constant of the command, so
    // a change to either one alone fails here.
    EXPECT_EQ(p.LobbyReward()->_compensationChangingGraphicsReward.RewardType, 4);
    EXPECT_EQ(p.LobbyReward()->_compensationChangingGraphicsReward.Value,
              SharedLogic::MetaModels::Commands::ClaimedCompensationChangingGraphicsRewardCommand::CompensationGems);

    SettingsProvider::Ptr<TutorialSettingsAsset> tutorial;
    EXPECT_TRUE(p.TryGetBattleTutorialSettingsAsset("first_battle", BattleMode::FlagCapture, tutorial)); // by IsDefault

    // Random picks stay inside their lists.
    const std::set<std::string> real(p.PlayerNames()->_realNames.begin(), p.PlayerNames()->_realNames.end());
    const std::set<std::string> male(p.PlayerNames()->_maleNames.begin(), p.PlayerNames()->_maleNames.end());
    // The picks are random, so twenty rounds only sample them. The sets turn each check into a
    // membership test that does not depend on which name was drawn.
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(real.count(p.GetRandomPlayerNameReal()));
        EXPECT_TRUE(male.count(p.GetRandomPlayerNameRome()));
        // The built-in content has a single reaction asset, so each pick must be element 0. A
        // second asset would make this equality fail on some runs.
        EXPECT_EQ(p.GetRandomBotEmojiReactionSettingsAsset(), p.BotEmojiReactionSettingsAssets()[0]);
    }
}

TEST(SettingsLookups, RandomPicksRefuseAnEmptyList) {
    LookupRig rig;
    auto names = std::make_shared<PlayerNamesSO>();
    // The names asset is registered but nothing was put in its lists, so the pick meets an empty
    // list and not a missing asset.
    rig.r.Register<PlayerNamesSO>(std::string(BuiltInPaths::PlayerNames), names);
    const SettingsProvider& p = rig.Make();
    EXPECT_THROW((void)p.GetRandomPlayerNameReal(), std::out_of_range);
    // No reaction asset is registered in this rig at all, and that empty list must throw as well,
    // not yield a null pointer.
    EXPECT_THROW((void)p.GetRandomBotEmojiReactionSettingsAsset(), std::out_of_range);
}

} // namespace
} // namespace Halvrek::Client
