/*
 * Checks how JSON assets and sprite atlases become the records and sprites that the UI asks for.
 * The tests serve assets from text written here, look entries up and compare them with what was
 * authored. The lookups follow different rules: some go by position, some take the first matching
 * field, some fall back to a default sprite, and the data is laid out so that mixing them up
 * changes the result. Clearing the asset pool between calls shows which provider loads again and
 * which one holds on to what it read.
 */
#include <gtest/gtest.h>

#include "client/ui/common/UIDataProvider.h"
#include "client/ui/lobby/LobbySettingsProvider.h"
#include "client/ui/lobby/LobbySpritesProvider.h"
#include "tests/client/ui/WidgetRig.h"

namespace Halvrek::Client::UI::Testing {
namespace {

using namespace Common;

// Rarity entries claim other rarities on purpose: the rarity tables go by position.
const char* const CommonCardDataJson = R"({
  "cardTypeIcons": [
    {"cardType": 0, "_mainSprite": "sword", "_secondarySprite": "shield", "_bannerSprite": "banner"},
    {"cardType": 2, "_mainSprite": "bow"},
    {"cardType": 0, "_mainSprite": "second-sword"}],
  "rarityDatas": [
    {"_cardSpecCircleSprite": "c0", "_handCardCopies": ["h1", "h2", "h3", "h4"], "_namesColor": [1, 0, 0, 1]},
    {"_cardSpecCircleSprite": "c1", "_handCardCopies": ["r1", "r2", "r3", "r4"], "_levelColor": [0, 0.5, 0, 1]},
    {"_cardSpecCircleSprite": "c2"}, {"_cardSpecCircleSprite": "c3"}, {"_cardSpecCircleSprite": "c4"}]})";
// Has entries for positions 0 and 1 alone, so a request for Epic, position 2, runs past the end.
const char* const LobbyCardDataJson = R"({"rarityDatas": [
    {"_contentCardCopies": ["k1", "k2", "k3", "k4"], "_deckCardCopies": ["d1", "d2", "d3", "d4"], "_popoutCard": "pop",
     "_shirtCard": "shirt", "WildCard": "wild0"},
    {"WildCard": "wild1"}]})";
// upgradeRarityData lists rarity 2 before rarity 0, so reading that table by position would return
// the wrong shield.
const char* const LobbyUIDataJson = R"({
  "upgradeButtonData": {"_activeUpgradeSprite": "up", "_notEnoughGoldColor": [1, 0.25, 0, 1]},
  "nationData": [{"_cardNation": 3, "_nationFlagSprite": "china-flag"}],
  "runeDatas": [{"_runeName": "Common", "_runeType": 1, "_runeIcon": "rune-common"}],
  "upgradeRarityData": [{"_rarity": 2, "_shieldFillSprite": "epic-shield",
                          "_gradientColor": {"colorKeys": [{"time": 0.5, "color": [1, 1, 1, 1]}]}},
                         {"_rarity": 0, "_shieldFillSprite": "common-shield"}],
  "mapDatas": [{"_mapCode": "meadow", "_mapSprite": "meadow-map"}]})";

struct UIDataFixture : ::testing::Test {
    WidgetRig rig{{{UIDataProvider::CommonCardDataSOAddress, "common.json", {}, CommonCardDataJson},
                   {UIDataProvider::LobbyCardDataSOAddress, "lobbycards.json", {}, LobbyCardDataJson},
                   {UIDataProvider::LobbyUIDataSOAddress, "lobbyui.json", {}, LobbyUIDataJson},
                   {UIDataProvider::AvatarSpritesSOAddress, "avatars.json", {}, R"({"_sprites": ["a0", "a1", "a2"]})"},
                   {UIDataProvider::TrophyRoadArenasSOAddress, "arenas.json", {}, R"({"_sprites": ["arena0", "", "arena2"]})"},
                   {"Atlas/Cards", "cards.atlas", {}, "archer_small\narcher_large\n"},
                   {"Sprites/Stand", "stand.png", {}, "png"}}};
    std::vector<std::pair<int32_t, int32_t>> draws;
    // The random source is replaced by one that records its bounds and returns max - 1, the
    // highest value when the upper bound is exclusive. It writes to draws, so draws is declared
    // first and destroyed last.
    UIDataProvider provider{rig.assets, [this](int32_t min, int32_t max) {
                                draws.emplace_back(min, max);
                                return max - 1;
                            }};
};

TEST_F(UIDataFixture, RarityTablesGoByPositionAndCopiesPickOneOfFourBackgrounds) {
    EXPECT_EQ(provider.GetCardRarityCommonData(Rarity::Rare)._cardSpecCircleSprite, "c1");
    EXPECT_EQ(provider.GetCardRarityCommonData(Rarity::Hero)._cardSpecCircleSprite, "c4");
    EXPECT_EQ(provider.GetCardRarityCommonData(Rarity::Common)._namesColor, (Color{1, 0, 0, 1}));
    const auto common = provider.GetCardRarityCommonData(Rarity::Common);
    const auto lobby = provider.GetCardRarityLobbyData(Rarity::Common);
    // Copies 1 to 4 take the element at copies - 1. The other counts tried, 7, 0 and -2, take the
    // fourth.
    const struct {
        int32_t copies;
        const char *hand, *content, *deck;
    } cases[] = {{1, "h1", "k1", "d1"}, {2, "h2", "k2", "d2"}, {3, "h3", "k3", "d3"}, {4, "h4", "k4", "d4"},
                 {7, "h4", "k4", "d4"}, {0, "h4", "k4", "d4"}, {-2, "h4", "k4", "d4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copies);
        EXPECT_EQ(common.GetHandCardBgSprite(c.copies), c.hand);
        EXPECT_EQ(lobby.GetContentCardBgSprite(c.copies), c.content);
        EXPECT_EQ(lobby.GetDeckCardBgSprite(c.copies), c.deck);
    }
    EXPECT_EQ(lobby.GetPopoutCardBgSprite(), "pop");
    EXPECT_EQ(lobby.GetShirtCardBgSprite(), "shirt");
    EXPECT_EQ(provider.GetCardRarityLobbyData(Rarity::Rare).WildCard, "wild1");
    // An index the authored table does not reach reads as the empty record.
    EXPECT_EQ(provider.GetCardRarityLobbyData(Rarity::Epic), CardRarityLobbyData{});
}

TEST_F(UIDataFixture, SearchedTablesGiveTheFirstMatchOrTheEmptyRecord) {
    // Two entries share card type 0, and the first one wins over second-sword.
    EXPECT_EQ(provider.GetCardTypeIcon(CardType::Swordsman)._mainSprite, "sword");
    EXPECT_EQ(provider.GetCardTypeIcon(CardType::Swordsman)._secondarySprite, "shield");
    // The entry for type 2 has no _bannerSprite, and its _mainSprite is what comes back.
    EXPECT_EQ(provider.GetSquadTypeBannerIcon(static_cast<CardType>(2)), "bow");
    const CardTypeIcon missing = provider.GetCardTypeIcon(static_cast<CardType>(5));
    EXPECT_TRUE(missing._mainSprite.empty());
    EXPECT_TRUE(missing._secondarySprite.empty());
    EXPECT_TRUE(provider.GetSquadTypeBannerIcon(static_cast<CardType>(5)).empty());

    EXPECT_EQ(provider.GetRuneData("Common")._runeIcon, "rune-common");
    EXPECT_EQ(provider.GetRuneData("Common")._runeType, RuneType::Common);
    // Names are compared with case: common does not find Common, just as Meadow below does not
    // find meadow.
    EXPECT_EQ(provider.GetRuneData("common"), RuneData{});
    EXPECT_EQ(provider.GetNationData(Nation::China)._nationFlagSprite, "china-flag");
    EXPECT_EQ(provider.GetNationData(Nation::Rome), NationData{});
    EXPECT_EQ(provider.GetNationData(Nation::Rome)._nationNameColor, (Color{0, 0, 0, 0}));
    // Unlike the rarity tables, this one is searched by its rarity field.
    EXPECT_EQ(provider.GetUpgradeRarityData(Rarity::Common)._shieldFillSprite, "common-shield");
    EXPECT_EQ(provider.GetUpgradeRarityData(Rarity::Epic)._gradientColor.colorKeys.size(), 1u);
    EXPECT_EQ(provider.GetUpgradeRarityData(Rarity::Hero), UpgradeRarityData{});
    EXPECT_EQ(provider.GetMapData("meadow")._mapSprite, "meadow-map");
    EXPECT_EQ(provider.GetMapData("Meadow"), MapUIData{});
    EXPECT_EQ(provider.GetUpgradeButtonInfo()._activeUpgradeSprite, "up");
    EXPECT_EQ(provider.GetUpgradeButtonInfo()._notEnoughGoldColor, (Color{1, 0.25f, 0, 1}));
    EXPECT_EQ(provider.GetLevelUpButtonInfo(), LevelUpButtonData{});
}

TEST_F(UIDataFixture, ArenasAvatarsAndSpriteReferences) {
    // Levels are positions in a list of three, so 3 is past the end and -1 before the start. The
    // sprite starts as stale because a failed call must also clear it.
    const struct {
        int32_t level;
        bool found;
        const char* sprite;
    } arenas[] = {{0, true, "arena0"}, {1, false, ""}, {2, true, "arena2"}, {3, false, ""}, {-1, false, ""}};
    for (const auto& c : arenas) {
        SCOPED_TRACE(c.level);
        Sprite sprite = "stale";
        EXPECT_EQ(provider.TryGetArena(c.level, sprite), c.found);
        EXPECT_EQ(sprite, c.sprite);
    }
    EXPECT_EQ(provider.GetAvatarIcon(2), "a2");
    EXPECT_TRUE(provider.GetAvatarIcon(3).empty());
    // The range asked for is 0 to 3 with 3 exclusive, one value per avatar; the recording source
    // answers 3 - 1 = 2.
    EXPECT_EQ(provider.GetRandomAvatarId(), 2);
    EXPECT_EQ(draws, (std::vector<std::pair<int32_t, int32_t>>{{0, 3}}));

    // An atlas lookup needs both the address and a name listed in that atlas. A plain sprite is
    // represented by its own address, provided an asset is there.
    EXPECT_EQ(provider.GetSpriteFromAtlas({{"Atlas/Cards"}, "archer_small"}), "archer_small");
    EXPECT_TRUE(provider.GetSpriteFromAtlas({{"Atlas/Cards"}, "knight_small"}).empty());
    EXPECT_EQ(provider.GetSprite({"Sprites/Stand"}), "Sprites/Stand");
    EXPECT_TRUE(provider.GetSprite({"Sprites/Missing"}).empty());
}

TEST_F(UIDataFixture, EveryLookupAsksTheAssetProviderSoAClearedPoolIsLoadedAgain) {
    EXPECT_EQ(provider.GetCardRarityCommonData(Rarity::Rare)._cardSpecCircleSprite, "c1");
    EXPECT_TRUE(rig.Held(UIDataProvider::CommonCardDataSOAddress));
    rig.assets.ClearMemory();
    EXPECT_FALSE(rig.Held(UIDataProvider::CommonCardDataSOAddress));
    // Asks for another table of the same asset. The lookup has to bring the asset back into the
    // pool, which it would not do if the provider had kept its first read.
    EXPECT_EQ(provider.GetCardTypeIcon(CardType::Swordsman)._mainSprite, "sword");
    EXPECT_TRUE(rig.Held(UIDataProvider::CommonCardDataSOAddress));
}

TEST(UIDataProviderContent, AnUnreadableAssetReadsAsEmptyAndSaysWhichMember) {
    // One asset is valid JSON with a colour of just two numbers, the other is no JSON at all. Both
    // lookups still answer with an empty record and log one error each.
    WidgetRig rig{{{UIDataProvider::CommonCardDataSOAddress, "common.json", {}, R"({"rarityDatas": [{"_namesColor": [1, 2]}]})"},
                   {UIDataProvider::LobbyUIDataSOAddress, "lobbyui.json", {}, "not json"}}};
    UIDataProvider provider{rig.assets};
    EXPECT_EQ(provider.GetCardRarityCommonData(Rarity::Common), CardRarityCommonData{});
    EXPECT_EQ(provider.GetMapData("meadow"), MapUIData{});
    // Taken before the calls at the end of the test, which can add messages of their own.
    const auto errors = rig.Errors();
    ASSERT_EQ(errors.size(), 2u);
    // The first error gives the path down to the wrong member, with its array index. Text that
    // cannot be parsed has no such path, so the second names the asset.
    EXPECT_NE(errors[0].find("rarityDatas[0]._namesColor"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("LobbyUIData"), std::string::npos) << errors[1];
    // A missing asset: the provider's own message, then the empty record.
    Sprite sprite;
    EXPECT_FALSE(provider.TryGetArena(0, sprite));
    EXPECT_EQ(provider.GetRandomAvatarId(), 0);
}

TEST(LobbySpritesProvider, NamedSpritesFallBackToTheDefaultOfTheirAtlas) {
    using Lobby::LobbySpritesProvider;
    // Names are put together from a fixed part and the code, such as meadow + ArenaPlaceholder or
    // BattleVariantIcon_ + duel, and a name the atlas does not list falls back to the default
    // name. The entry with an equals sign gives a name a sprite with a different key.
    WidgetRig rig{{{LobbySpritesProvider::TrophyRoadAtlasAddress, "tr.atlas", {}, "meadowArenaPlaceholder\nDefaultArenaPlaceholder\nRewardMap_hills\n"},
                   {LobbySpritesProvider::BattleVariantsAtlasAddress, "bv.atlas", {}, "BattleVariantIcon_duel\nBattleVariantIcon_default\nBattleVariantGrayIcon_duel\n"
                                                                               "BattleVariantIcon_hold=modes/hold\n"},
                   {LobbySpritesProvider::QuestAtlasAddress, "q.atlas", {}, "MapUIdefault\nMapUIhills\n"}}};
    LobbySpritesProvider sprites{rig.assets};
    EXPECT_EQ(sprites.GetTrophyRoadArenaSprite("meadow"), "meadowArenaPlaceholder");
    EXPECT_EQ(sprites.GetTrophyRoadArenaSprite("hills"), "DefaultArenaPlaceholder");
    EXPECT_EQ(sprites.GetTrophyRoadMapRewardSprite("hills"), "RewardMap_hills");
    EXPECT_EQ(sprites.GetTrophyRoadMapRewardSprite("meadow"), ""); // no "DefaultRewardMap" in the atlas
    EXPECT_EQ(sprites.GetBattleVariantSprite("duel"), "BattleVariantIcon_duel");
    EXPECT_EQ(sprites.GetBattleVariantSprite("siege"), "BattleVariantIcon_default");
    EXPECT_EQ(sprites.GetBattleVariantGraySprite("duel"), "BattleVariantGrayIcon_duel");
    // The atlas lists a default for the coloured icons but none for the grey ones, and the
    // coloured default does not step in.
    EXPECT_EQ(sprites.GetBattleVariantGraySprite("siege"), "");
    // A name the atlas draws with a sprite of another key gives that key.
    EXPECT_EQ(sprites.GetBattleVariantSprite("hold"), "modes/hold");
    // The quest atlas, not the trophy-road atlas.
    EXPECT_EQ(sprites.GetChestAccessMapBgSprite("hills"), "MapUIhills");
    EXPECT_EQ(sprites.GetChestAccessMapBgSprite("meadow"), "MapUIdefault");

    // Emptied so that what is held afterwards was loaded by Warm and not by the lookups above.
    // Warm fetches two of the three atlases and leaves the quest atlas out.
    rig.assets.ClearMemory();
    Lobby::WarmCounts counts;
    sprites.Warm(counts);
    EXPECT_TRUE(counts.Entries().empty());
    EXPECT_TRUE(rig.Held(LobbySpritesProvider::TrophyRoadAtlasAddress));
    EXPECT_TRUE(rig.Held(LobbySpritesProvider::BattleVariantsAtlasAddress));
    EXPECT_FALSE(rig.Held(LobbySpritesProvider::QuestAtlasAddress));

    std::string sprite = "stale";
    // A null atlas is accepted: the call returns false and clears the stale sprite.
    EXPECT_FALSE(LobbySpritesProvider::TryGetSprite("x", nullptr, sprite));
    EXPECT_TRUE(sprite.empty());
}

TEST(LobbySettingsProvider, TheChestDatabaseIsLoadedOnceAndSearchedByExactCode) {
    using Lobby::LobbySettingsProvider;
    WidgetRig rig{{{LobbySettingsProvider::ChestsDatabaseAddress, "chests.json", {},
                    R"({"chests": [{"_code": "wood"}, {"_code": "gold"}, {"_code": "wood"}]})"}}};
    LobbySettingsProvider settings{rig.assets};
    Lobby::WarmCounts counts;
    settings.Warm(counts);
    EXPECT_TRUE(settings.DatabaseLoaded());
    // With the pool emptied, the searches below have to be answered from the database that Warm
    // left in the provider.
    rig.assets.ClearMemory();
    std::shared_ptr<const ChestViewSO> chest;
    ASSERT_TRUE(settings.TryGetChest("wood", chest));
    // Compares pointers, so of the two wood entries this must be the one at index 0 and not the
    // one at index 2.
    EXPECT_EQ(chest, settings.GetChests()[0]);
    // chest still holds the wood entry here; a failed search has to reset it to null.
    EXPECT_FALSE(settings.TryGetChest("Gold", chest));
    EXPECT_EQ(chest, nullptr);
    EXPECT_EQ(settings.GetChests().size(), 3u);
    // Held on to, not loaded again after the pool was cleared.
    EXPECT_FALSE(rig.Held(LobbySettingsProvider::ChestsDatabaseAddress));
}


// The reader is called directly with an asset, without a provider in between, so a wrong member
// reaches the test as an exception.
TEST(LobbySettingsProvider, AChestReadsItsKindLooksAndAnimationsAndAWrongMemberIsNamed) {
    const Asset good{"chests", R"({"chests": [{"_code": "wild", "_type": 2, "_ui": {"_chestIcon": "icon", "_chestEffectGO": "fx"},
        "_skeletonData": {"_sceletonDataAsset": "skel", "_material": "mat",
        "_animationReferences": [{"_rarity": 3, "_dropAnimation": "drop", "_idleAnimation": "idle", "_awake2Animation": "a2"}]}}]})"};
    const auto database = Lobby::ReadChestsDatabase(good);
    ASSERT_EQ(database->chests.size(), 1u);
    const ChestViewSO& chest = *database->chests[0];
    EXPECT_EQ(chest._type, ChestType::WildCard);
    EXPECT_EQ(chest._ui._chestIcon, "icon");
    EXPECT_EQ(chest._ui._chestEffectGO, "fx");
    EXPECT_EQ(chest._skeletonData._sceletonDataAsset, "skel");
    EXPECT_EQ(chest._skeletonData._material, "mat");
    ASSERT_EQ(chest._skeletonData._animationReferences.size(), 1u);
    const auto& reference = chest._skeletonData._animationReferences[0];
    EXPECT_EQ(static_cast<int>(reference._rarity), 3);
    EXPECT_EQ(reference._dropAnimation, "drop");
    EXPECT_EQ(reference._idleAnimation, "idle");
    EXPECT_EQ(reference._awake2Animation, "a2");
    // The JSON fills _awake2Animation but not _awakeAnimation, which therefore stays empty.
    EXPECT_TRUE(reference._awakeAnimation.empty());

    // _idleAnimation is a number here. The reader throws instead of turning 4 into text, and its
    // message gives the path with both array indexes.
    const Asset bad{"chests", R"({"chests": [{"_code": "a", "_skeletonData": {"_animationReferences": [{"_idleAnimation": 4}]}}]})"};
    try {
        (void)Lobby::ReadChestsDatabase(bad);
        // Reached only if nothing was thrown; without it a read that succeeds would let the test
        // pass.
        ADD_FAILURE() << "a number where a text belongs was read";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("chests[0]._skeletonData._animationReferences[0]._idleAnimation"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace Halvrek::Client::UI::Testing
