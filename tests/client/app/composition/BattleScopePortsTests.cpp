// The battle scope's card lookup, providers' settings, banner icons and emoji views in the application scope, over the real
// cards director, settings provider and UI data provider.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <typeindex>

#include "client/app/composition/BattleScopeAdapters.h"
#include "client/app/composition/LobbyAdapters.h"
#include "client/app/composition/ProviderSettingsAdapter.h"
#include "client/battle/input/OrderManager.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/social/emoji/EmojiViewFactories.h"
#include "tests/client/app/composition/BattleScopeFixture.h"

namespace Halvrek::Client {
namespace {

using BattleScopePortsTest = Testing::SettingsLoadedApplicationTest;

TEST_F(BattleScopePortsTest, TheBattleScopePortsResolveToTheirRealClassesOnce) {
    auto row = [](const char* service, auto resolve, std::type_index expected) { return Testing::Resolution(service, resolve, expected); };
    auto& app = App();
    Testing::ExpectRealAndSingle({
        row("IBattleCardLookup", [&] { return app.Resolve<Battle::IBattleCardLookup>(); }, typeid(CardsDirectorBattleLookup)),
        row("IProviderSettings", [&] { return app.Resolve<Battle::IProviderSettings>(); }, typeid(SettingsProviderBattleSettings)),
        row("IBannerIcons", [&] { return app.Resolve<Battle::IBannerIcons>(); }, typeid(CardSettingsBannerIcons)),
        row("IEmojiViewSource", [&] { return app.Resolve<Social::IEmojiViewSource>(); }, typeid(SettingsEmojiView)),
    });
}

// The kinds come from the cards director's groups: a card without a client view (the horseman) is
// neither, whatever its battle settings say.
TEST_F(BattleScopePortsTest, TheCardLookupTellsSquadsAndSpellsByTheCardsDirectorsGroups) {
    auto cards = App().Resolve<Battle::IBattleCardLookup>();
    struct Case {
        const char* code;
        bool squad, spell;
    };
    for (const Case& c : {Case{"knight", true, false}, Case{"archer", true, false}, Case{"fireball", false, true},
                          Case{"horseman", false, false}, Case{"no-such-card", false, false}}) {
        EXPECT_EQ(cards->IsSquadCard(c.code), c.squad) << c.code;
        EXPECT_EQ(cards->IsSpellCard(c.code), c.spell) << c.code;
    }
    // No perk of the built-in squads brings a squad in; a spell or an unknown code has no effect slots.
    for (const char* code : {"knight", "archer", "fireball", "no-such-card"}) EXPECT_TRUE(cards->GetDependentSquads(code).empty()) << code;
}

// The built-in troops carry the counter perk in their static slot: the content's variant of each says
// which card types it counters (the archer the swordsmen), and the order-efficiency rule reads them
// through the application's card types: good for the counter, bad the other way round.
TEST_F(BattleScopePortsTest, TheBuiltInTroopsCounterTheTypesTheirStaticPerkNames) {
    auto types = App().Resolve<Battle::ISquadCardTypes>();
    const auto knight = types->TryGetSquadCard("knight");
    const auto archer = types->TryGetSquadCard("archer");
    ASSERT_TRUE(knight && archer);
    EXPECT_EQ(knight->CardType, 0);
    EXPECT_EQ(knight->EffectiveAgainst, std::vector<int32_t>{1});  // spearmen
    EXPECT_EQ(archer->CardType, 2);
    EXPECT_EQ(archer->EffectiveAgainst, std::vector<int32_t>{0});  // swordsmen
    EXPECT_EQ(types->TryGetSquadCard("fireball"), std::nullopt);
    using E = Battle::OrderEfficiencyManager::EfficiencyType;
    struct Case {
        const char *selected, *target;
        E expected;
    };
    for (const Case& c : {Case{"archer", "knight", E::Good}, Case{"knight", "archer", E::Bad}, Case{"knight", "knight", E::Neutral},
                          Case{"archer", "archer", E::Neutral}})
        EXPECT_EQ(Battle::OrderEfficiencyManager::GetEfficiency(types->TryGetSquadCard(c.selected), types->TryGetSquadCard(c.target)),
                  c.expected)
            << c.selected << " on " << c.target;
}

// The icon follows the card type of the card's battle settings (knight: swordsman, archer: archer).
TEST_F(BattleScopePortsTest, TheBannerIconIsTheUIDataOfTheCardsSettingsType) {
    auto icons = App().Resolve<Battle::IBannerIcons>();
    EXPECT_EQ(icons->SquadTypeBannerIcon("knight"), std::optional<std::string>("sword"));
    EXPECT_EQ(icons->SquadTypeBannerIcon("archer"), std::optional<std::string>("bow"));
    EXPECT_EQ(icons->SquadTypeBannerIcon("spearman"), std::optional<std::string>(""));  // a type without an icon
    EXPECT_EQ(icons->SquadTypeBannerIcon("no-such-card"), std::nullopt);
}

TEST_F(BattleScopePortsTest, TheEmojiViewsAreTheSettingsProvidersDatabaseRecord) {
    const auto view = App().Resolve<Social::IEmojiViewSource>()->EmojiView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view, App().Resolve<SettingsProvider>()->EmojiView());
}

}  // namespace
}  // namespace Halvrek::Client
