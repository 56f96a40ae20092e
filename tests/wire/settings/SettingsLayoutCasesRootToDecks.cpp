// The layout cases of the root, the rewards, cards, chests and deck building.
#include "tests/wire/settings/SettingsLayoutCase.h"

namespace Halvrek::SettingsWireTesting {

namespace {

// Supplies the first block of layout rows, headed by the settings root, whose expected dump is
// assembled from a key list instead of being spelled out. That works because every root member is
// nil in the zero record, so the key names and their order are all that varies. The finished
// string is stored in the root's row, and the test later compares it with what ZeroLayout gives
// for GameSettings.
std::string RootLayout() {
    // The opening brace makes the length exactly 1 before any key is added, which the loop uses to
    // recognise the first key.
    std::string s = "{";
    // The order here is the wire order, and the letter case is part of each key:
    // battleRewardSettings and shopProducts start in lower case while CollectionSettings does not.
    // A root member whose zero value is not nil could not be listed here, as the loop gives every
    // key the same value.
    const char* keys[] = {"CollectionSettings", "CommandersMetaSettings", "CardsSettings", "CardsMetaSettings",
                          "PerksMetaSettings", "DeckBuildingsSettings", "BattleLocations", "BattleVariants",
                          "SpecialEvents", "AutoBattleSettings", "Tutorial", "ApplicationSettings",
                          "WarPassSettings", "TrophyRoadSettings", "battleRewardSettings", "experienceSettings",
                          "QuestsSettings", "ChestSettings", "emojiSystemSettings", "adsRewardSettings",
                          "dailyLoginSettings", "shopProducts"};
    // The comma goes before each key but the first: at length 1 the text becomes
    // {s:CollectionSettings=nil, and from then on the length is above 1, so
    // ,s:CommandersMetaSettings=nil follows. The std::string around the conditional is needed
    // because its result is a plain character pointer, which cannot be added to the literal after
    // it.
    for (const char* k : keys) s += std::string(s.size() > 1 ? "," : "") + "s:" + k + "=nil";
    // Closing after the loop leaves no trailing comma, which would make the comparison with the
    // decoder's dump fail.
    return s + "}";
}

}  // namespace

// kLayouts starts from this vector and appends the other two blocks to it, so the root is the
// first record the test checks.
std::vector<LayoutCase> RootRewardsCardsAndChestsLayouts() {
    // RootLayout() runs while the list is built, unlike the ZeroLayout entries, which are just
    // addresses until the test calls them. BattleReward and BattleRewardSettings are array-form,
    // so a member's place is its only identity in their dumps. Each chest kind is read and written
    // as its own type, so its dump holds its members alone, with nothing that tells the kind.
    return {
        {"GameSettings", ZeroLayout<GSM::GameSettings>, RootLayout()},
        // Rewards
        {"BaseReward", ZeroLayout<Rewards::BaseReward>,
         "{s:RewardType=0,s:Code=nil,s:Value=0,s:MinValue=0,s:MaxValue=0,s:StepPerArena=0}"},
        {"RewardGroup", ZeroLayout<Rewards::RewardGroup>, "{s:rewardType=0,s:code=nil,s:Rewards=nil}"},
        {"BattleReward", ZeroLayout<GSM::BattleReward>, "[nil,0,nil,0,0,0,0,0]"},
        {"BattleRewardSettings", ZeroLayout<GSM::BattleRewardSettings>, "[nil,0,0,0,nil]"},
        // Cards, commanders, perks
        {"CollectionSettings", ZeroLayout<Cards::CollectionSettings>, "{s:AvailableOnStart=nil}"},
        {"CommandersMetaSettings", ZeroLayout<Cards::CommandersMetaSettings>, "{s:CommandersRarities=nil}"},
        {"CommanderRaritySettings", ZeroLayout<Cards::CommanderRaritySettings>,
         "{s:Rarity=0,s:GloryForUpgrade=nil,s:GoldForUpgrade=nil,s:StartGrade=0,s:MaxGrade=0,"
         "s:CommandersExpForRank=nil}"},
        {"CardsSettings", ZeroLayout<Cards::CardsSettings>, "{s:Cards=nil}"},
        {"CardSettings", ZeroLayout<Cards::CardSettings>, "{s:Code=nil,s:Rarity=0,s:Cost=0,s:Nation=0,s:Type=0}"},
        {"CardsMetaSettings", ZeroLayout<Cards::CardsMetaSettings>,
         "{s:CardRarities=nil,s:BaseCardExperience=nil,s:BattleResultExperienceMultipliers=nil}"},
        {"CardRaritySettings", ZeroLayout<Cards::CardRaritySettings>,
         "{s:Rarity=0,s:CopiesForUpgrade=nil,s:GoldForUpgrade=nil,s:StartGrade=0,s:MaxGrade=0}"},
        {"PerksMetaSettings", ZeroLayout<Cards::PerksMetaSettings>, "{s:PerkRarities=nil}"},
        {"PerkRaritySettings", ZeroLayout<Cards::PerkRaritySettings>,
         "{s:Rarity=0,s:RunesForUpgrade=nil,s:ExperienceForUpgrade=nil,s:UnlockSlotAtCardGrade=nil}"},
        // Chests (the kinds' own keys first, the base's Code last)
        {"ChestSettings", ZeroLayout<GSM::ChestSettings>, "{s:chestSettings=nil}"},
        {"BaseChestSettings", ZeroLayout<GSM::BaseChestSettings>, "{s:Code=nil}"},
        {"WildChestSettings", ZeroLayout<GSM::WildChestSettings>, "{s:_cardsData=nil,s:Code=nil}"},
        {"StaticChestSettings", ZeroLayout<GSM::StaticChestSettings>, "{s:_gold=0,s:_staticCardsData=nil,s:Code=nil}"},
        {"StaticCardSettings", ZeroLayout<GSM::StaticCardSettings>, "{s:_staticCardsData=nil,s:Code=nil}"},
        {"RandomChestSettings", ZeroLayout<GSM::RandomChestSettings>,
         "{s:_cardsPerArena=nil,s:_goldPerArena=nil,s:_copyCardRarityFactors=nil,s:_newCardMultiplierPerArena=nil,"
         "s:_maxNewCards=0,s:_newCardRarityFactors=nil,s:_uniqueCards=0,s:_uniqueCardsByRarity=nil,s:_runeTypes=nil,"
         "s:_maxRuneSlots=0,s:Code=nil}"},
        {"StaticCardsData", ZeroLayout<GSM::StaticCardsData>, "{s:_code=nil,s:_amount=0,s:_asNewCard=false}"},
        {"Range", ZeroLayout<GSM::Range>, "{s:_min=0,s:_max=0}"},
        {"RarityData", ZeroLayout<GSM::RarityData>, "{s:_rarity=0,s:_value=0}"},
        {"RuneTypeSettings", ZeroLayout<GSM::RuneTypeSettings>, "{s:_runeType=0,s:_probability=0,s:_maxPerArena=nil}"},
        // Deck building
        {"DeckBuildingsSettings", ZeroLayout<Decks::DeckBuildingsSettings>, "{s:DeckBuildings=nil}"},
        {"DeckBuildingSettings", ZeroLayout<Decks::DeckBuildingSettings>,
         "{s:BattleMode=0,s:AmountSlots=0,s:CopiesInSlot=0,s:CardsDragAmount=0,s:MinCards=0,s:CommanderSlot0=nil,"
         "s:CommanderSlot1=nil,s:CommanderSlot2=nil,s:Deck0=nil,s:Deck1=nil,s:Deck2=nil,s:MinCost=0,s:MaxCost=0}"},
        {"DeckSlotSettings", ZeroLayout<Decks::DeckSlotSettings>, "{s:Code=nil,s:Amount=0}"},
        {"DeckCommanderSlotSettings", ZeroLayout<Decks::DeckCommanderSlotSettings>, "{s:Code=nil}"},
    };
}

}  // namespace Halvrek::SettingsWireTesting
