/*
 * Checks what the provider holds as soon as it is made from the built-in content, before any
 * server settings or database arrive. The rig supplies the resources and counts the signals, and
 * content with one asset taken out shows that a gap stays confined to its own property. The static
 * loaders are run beside the provider to show that they answer the same shared assets. The last
 * test hands in game settings and follows the shop list, which is shared and not copied, so later
 * changes to it reach those who read the shop asset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "meta/rules/settings/GameSettings.h"
#include "platform/log/EngineLog.h"
#include "sim/rules/settings/CardSettings.h"
#include "tests/client/shell/settings/SettingsTestSupport.h"

namespace Halvrek::Client {
namespace {

using Testing::ContentWithout;
using Testing::ProviderRig;

TEST(SettingsProvider, BuiltInContentFillsEveryProperty) {
    ProviderRig rig;
    // The capture is opened before Make, so errors logged while the provider is being constructed
    // are counted as well.
    Log::ScopedLogCapture log;
    SettingsProvider& p = rig.Make();
    EXPECT_EQ(log.Count(Log::LogLevel::Error), 0u);

    // There are three levels to pass: the asset, the pointer to its container, and the optional
    // list inside the container. Any of them may be empty, so all three are asserted.
    ASSERT_TRUE(p.ShopProducts() && p.ShopProducts()->Container() && p.ShopProducts()->Container()->has_value());
    EXPECT_TRUE(p.BattleMarksSettings() && p.BattleSceneUI() && p.LobbySoftTipsSettings() && p.LobbyReward());
    ASSERT_TRUE(p.ClientSettings());
    EXPECT_FLOAT_EQ(p.ClientSettings()->_container._control._radiusFindAllySquad, 2.5f);
    EXPECT_FLOAT_EQ(p.ClientSettings()->_container._control._radiusFindOpponentSquad, 3.0f);
    EXPECT_TRUE(p.AmbientSettings());
    ASSERT_TRUE(p.ServerSettings());
    EXPECT_EQ(p.ServerSettings()->port, 5055);
    ASSERT_TRUE(p.RuntimeConfig());
    EXPECT_EQ(p.RuntimeConfig()->BattleSettings.Value, 4002);
    EXPECT_EQ(p.RuntimeConfig()->BotStaticDeckIndex, -1); // untouched default
    ASSERT_TRUE(p.SessionSettings());
    EXPECT_EQ(p.SessionSettings()->InputDelay, 2);
    EXPECT_TRUE(p.OstrelSettings() && p.AnalyticsSettings());
    EXPECT_EQ(p.ReleaseVersion(), "0.14.0");

    // The meadow and the proving ground, which lays its ground colliders over the meadow's scene.
    ASSERT_EQ(p.Maps().size(), 2u);
    // Both maps must name the same scene and the same nav mesh, so a map cannot be identified by
    // its scene name.
    for (const auto& map : p.Maps()) {
        EXPECT_EQ(map->Settings->SceneName, "meadow");
        EXPECT_EQ(map->Settings->NavMesh.Value, 5101);
    }
    EXPECT_EQ(p.MapsSettings().size(), 2u);
    EXPECT_EQ(p.BotMapsSettings().size(), 1u);
    EXPECT_EQ(p.BattleSettingsAssets().size(), 6u);
    EXPECT_EQ(p.BotBattleSettingsAssets().size(), 6u);
    ASSERT_TRUE(p.BotStaticDecksSettingsAsset());
    EXPECT_EQ(p.BotStaticDecksSettingsAsset()->Settings->Id.Value, 8501);
    EXPECT_EQ(p.BotEmojiReactionSettingsAssets().size(), 1u);
    EXPECT_EQ(p.BattleTutorialSettings().size(), 1u);
    // The expected number is counted from the rig, so a new attack needs no edit here. The lower
    // bound on the next line keeps the test from passing when both counts drop together.
    EXPECT_EQ(p.SquadAttackAssets().size(), rig.CountOf<Systems::AttackSettings>());
    EXPECT_GE(p.SquadAttackAssets().size(), 9u);
    // This walks the real content for what a squad attack lookup depends on: one holder of an
    // unknown kind would make lookups beyond it throw.
    for (const auto& attack : p.SquadAttackAssets()) EXPECT_TRUE(IsAttackHolderKind(attack->HolderClassName())) << attack->HolderClassName();
    ASSERT_TRUE(p.PlayerNames());
    EXPECT_EQ(p.PlayerNames()->_realNames.size(), 4u);
    EXPECT_TRUE(p.BattleVariantViews());
    ASSERT_TRUE(p.BattleLocationViews());
    EXPECT_EQ(p.BattleLocationViews()->_views.at(0)._code, "meadow");
    // A card view for every catalogue card a player can own or play: the troops and the spells, not the
    // commander, portal or tower, nor the poison, a spell the client draws no view for.
    std::vector<std::string> viewed, ownable;
    for (const auto& view : p.CardsSOs()) viewed.push_back(view->_code);
    for (const auto& card : p.CardsSettingsAssets()) {
        const Systems::CardType type = card->Settings->CardType;
        // The exclusions are by card type, except for the poison, which is left out by its code. A
        // new card of any other type is expected to have a view.
        if (type != Systems::CardType::Commander && type != Systems::CardType::Portal && type != Systems::CardType::Tower &&
            card->Settings->Code != "poison")
            ownable.push_back(card->Settings->Code);
    }
    // Views and cards need not come in the same order, so both lists are sorted before they are
    // compared.
    std::sort(viewed.begin(), viewed.end());
    std::sort(ownable.begin(), ownable.end());
    EXPECT_EQ(viewed, ownable);
    // Two empty lists would also be equal, so a minimum size is required as well.
    EXPECT_GE(ownable.size(), 25u);
    EXPECT_EQ(p.EmojiSOs().size(), 1u);
    EXPECT_TRUE(p.EmojiSettingsSOs());
    EXPECT_EQ(p.CardsSettingsAssets().size(), rig.CountOf<Systems::CardSettings>());
    EXPECT_GE(p.CardsSettingsAssets().size(), 16u);
    ASSERT_TRUE(p.SimulationMetaSettingsAsset());
    EXPECT_EQ(p.SimulationMetaSettingsAsset()->Settings->Id.Value, 6001);
    EXPECT_TRUE(p.BattleAnimalsSO() && p.GroundTypeSettings());
    ASSERT_TRUE(p.AudioSettingsSO());
    EXPECT_EQ(p.AudioSettingsSO()->GetMixerGroup(MixerGroup::UI), "UI");

    // Nothing of the server or the database yet.
    EXPECT_FALSE(p.GameSettings());
    EXPECT_FALSE(p.ClientSettingsLoaded());
    EXPECT_TRUE(p.SquadEffects().empty());
    EXPECT_EQ(rig.clientSettingsSignals, 0);

    // Static loaders read afresh and answer the same assets.
    const Engine::Resources& r = rig.resources;
    EXPECT_TRUE(SettingsProvider::LoadResoucesURLsSettings(r));
    // The pointers themselves are compared: a second load hands out the object the provider
    // already holds, so a change made through one is seen through the other.
    EXPECT_EQ(SettingsProvider::LoadClientSettings(r), p.ClientSettings());
    EXPECT_EQ(SettingsProvider::LoadBotCardsSettingsAsset(r)->Settings->Id.Value, 8401);
    EXPECT_EQ(SettingsProvider::LoadBotEmojisSettingsAsset(r)->Settings->Id.Value, 8601);
    // The provider's attack list has the same size as the regular folder alone, so the built-in
    // content adds none from the tutorial folder.
    EXPECT_EQ(SettingsProvider::LoadAttackSettingsAssets(r).size(), p.SquadAttackAssets().size()); // no tutorial attacks
    // The loader answers two tutorials while the provider's own list above holds one, so the two
    // cannot be used in place of each other.
    EXPECT_EQ(SettingsProvider::LoadBattleTutorialSettings(r).size(), 2u);
    auto graphics = SettingsProvider::LoadAndroidGraphicsQualitySettings(r);
    ASSERT_TRUE(graphics);
    EXPECT_EQ(graphics->_defaultLevelSettings._default, GraphicsQualityLevel::Medium);
    // The size is asserted first because the next line indexes into the list.
    ASSERT_EQ(graphics->_autoLevelSettings._levelsByCurrentLevels.size(), 2u);
    EXPECT_FLOAT_EQ(graphics->_autoLevelSettings._levelsByCurrentLevels[0]._levelsFPS[1].y, 14.99f);
    ASSERT_EQ(graphics->_levelSettings.size(), 4u);
    EXPECT_EQ(graphics->_levelSettings[2]._textureQuality, TextureQuality::Quarter);
    EXPECT_FLOAT_EQ(graphics->_levelSettings[1]._battleSettings._resolutionFactors[1].minHeight, 1080);
    EXPECT_FALSE(SettingsProvider::LoadIOSGraphicsQualitySettings(r)); // this client ships for one platform
}

// The emoji settings hold the preset patterns of a whole deck, as authored.
TEST(SettingsProvider, TheEmojiSettingsCarryTheirPresetPatterns) {
    ProviderRig rig;
    SettingsProvider& p = rig.Make();
    ASSERT_TRUE(p.EmojiSettingsSOs());
    // Each preset is a single comma-separated string and is compared exactly, so the spacing and
    // the order of the names matter.
    EXPECT_EQ(p.EmojiSettingsSOs()->_presets, (std::vector<std::string>{"Grinning, Wink, Angry", "Wink, Angry, Grinning"}));
}

// Each case takes one asset out of the content and pairs it with a check of the one property it
// feeds and the number of errors that its absence may log.
TEST(SettingsProvider, AMissingAssetLeavesOnlyItsPropertyEmpty) {
    struct Case {
        const char* path;
        std::function<bool(const SettingsProvider&)> empty;
        size_t errors;
    };
    const std::vector<Case> cases{
        {"Audio/AudioSettingsSO", [](const SettingsProvider& p) { return !p.AudioSettingsSO(); }, 1},
        {"RuntimeConfigSO", [](const SettingsProvider& p) { return !p.RuntimeConfig().has_value(); }, 0},
        {"DeterministicConfig", [](const SettingsProvider& p) { return !p.SessionSettings().has_value(); }, 0},
        {"ReleaseVersion", [](const SettingsProvider& p) { return p.ReleaseVersion().empty(); }, 0},
        {"Data/PlayerNames", [](const SettingsProvider& p) { return !p.PlayerNames(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ProviderRig rig(ContentWithout(c.path));
        Log::ScopedLogCapture log;
        // Make must succeed in spite of the gap; a missing asset is not allowed to stop
        // construction.
        const SettingsProvider& p = rig.Make();
        EXPECT_TRUE(c.empty(p));
        ASSERT_EQ(log.Count(Log::LogLevel::Error), c.errors);
        if (c.errors) {
            // This compares the last entry of any level, so the error must also be the last thing
            // that construction logs.
            EXPECT_EQ(log.Entries().back().text, SettingsProvider::MissingAudioSettingsLine);
        }
        // Everything else is still there.
        EXPECT_TRUE(p.ClientSettings());
        EXPECT_EQ(p.BattleSettingsAssets().size(), 6u);
        // One line serves all five cases: the audio settings must be present exactly when the
        // asset taken out was a different one.
        EXPECT_EQ(static_cast<bool>(p.AudioSettingsSO()), std::string(c.path) != "Audio/AudioSettingsSO");
    }
}

TEST(SettingsProvider, SetGameSettingsAliasesTheShopListAndFiresOnce) {
    ProviderRig rig;
    SettingsProvider& p = rig.Make();
    auto settings = std::make_shared<SharedLogic::GameSettingsModels::GameSettings>();
    // The shop list is optional, so it has to be created before a product can be added.
    settings->shopProducts.emplace();
    settings->shopProducts->push_back(SharedLogic::Box<SharedLogic::Shop::PurchasableProduct>(SharedLogic::Shop::PurchasableProduct{}));
    settings->shopProducts->back()->productId = "gems_small";

    p.SetGameSettings(settings);
    EXPECT_EQ(p.GameSettings(), settings);
    // The container must be the very list inside the game settings. The addresses are compared,
    // since a copy with equal content would miss later changes.
    EXPECT_EQ(p.ShopProducts()->Container().get(), &settings->shopProducts);
    EXPECT_EQ(rig.gameSettingsSignals, 1);
    EXPECT_EQ(rig.lastGameSettings, settings);
    // Every reader of the shared asset sees the server's list, later changes included.
    settings->shopProducts->push_back(SharedLogic::Box<SharedLogic::Shop::PurchasableProduct>(SharedLogic::Shop::PurchasableProduct{}));
    EXPECT_EQ(SettingsProvider::LoadClientSettings(rig.resources), p.ClientSettings());
    // The second product was added after SetGameSettings, yet the asset loaded from the resources
    // shows two, because it reads the same list.
    EXPECT_EQ(rig.resources.LoadAll<ShopProductsSO>("Settings").front()->Container()->value().size(), 2u);

    // This list is present but has no products, which is a different state from an optional
    // without a value.
    auto other = std::make_shared<ShopProductList>(std::vector<SharedLogic::Box<SharedLogic::Shop::PurchasableProduct>>{});
    p.SetShopSettings(other);
    EXPECT_EQ(p.ShopProducts()->Container(), other);
    // Replacing only the shop list sends no game settings signal, so the count stays at the 1 that
    // SetGameSettings caused.
    EXPECT_EQ(rig.gameSettingsSignals, 1);
}

} // namespace
} // namespace Halvrek::Client
