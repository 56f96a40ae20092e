/*
 * Tells the JSON binder how enumerations and positional records are spelled in the design tables,
 * through specialisations of its EnumNames and JsonFields templates. Enumerations get a
 * compile-time list of name and number pairs, either numbered from an existing name table by
 * Names::Sequential or written out by hand. Records get a list of key and member pointer pairs
 * from Get. The specialisations must be visible before the binder first uses them for a type,
 * which is why the headers that define the readers include this one.
 */
#pragma once
// The JSON names the design tables use for the settings' enumerations and for the records whose
// wire form is positional. Heavy: include only where records are bound.
#include <array>

#include "meta/model/quests/QuestSquadType.h"
#include "meta/model/quests/QuestType.h"
#include "meta/model/resources/RuneType.h"
#include "meta/model/rewards/RewardType.h"
#include "meta/model/shop/CurrencyType.h"
#include "meta/model/shop/ShopItemCategory.h"
#include "meta/rules/loader/JsonBinder.h"
#include "meta/rules/settings/ads/AdsType.h"
#include "meta/rules/settings/battle/BattleMode.h"
#include "meta/rules/settings/battle/BattleVariantRewardType.h"
#include "meta/rules/settings/battle/BattleVariantType.h"
#include "meta/rules/settings/cards/CardType.h"
#include "meta/rules/settings/cards/Nation.h"
#include "meta/rules/settings/cards/Rarity.h"
#include "meta/rules/settings/emoji/EmojiGroup.h"
#include "meta/rules/settings/emoji/EmojiType.h"
#include "meta/rules/settings/progression/BattleReward.h"
#include "meta/rules/settings/progression/BattleRewardSettings.h"
#include "meta/rules/settings/progression/ExperienceSettings.h"
#include "meta/rules/settings/progression/PlayerLevel.h"
#include "meta/rules/settings/tutorials/BattleTutorialStartType.h"

namespace Halvrek::SharedLogic::Utils::Json {

namespace Names {
// Members numbered from 0 in the order of a name table.
template <size_t N>
constexpr std::array<EnumMember, N> Sequential(const std::array<std::string_view, N>& names) {
    // The loop fills every slot, so the result has exactly as many members as the name table; an
    // empty table gives an empty array.
    std::array<EnumMember, N> out{};
    // A name's position becomes its number: the third name, at index 2, gets 2. The table must
    // therefore follow the numbering of the enumeration without gaps, and a name inserted in the
    // middle moves all later numbers up by one. The cast is needed because a braced list rejects
    // the narrowing conversion from size_t to a signed integer.
    for (size_t i = 0; i < N; ++i) out[i] = {names[i], static_cast<int64_t>(i)};
    return out;
}
}  // namespace Names

// Reuses the name table kept beside the enumeration, so a name added at its end is picked up here
// with no change to this header. This suits only enumerations numbered 0, 1, 2 and so on.
template <>
struct EnumNames<Source::GameSettings::CardsSettings::Rarity> {
    static constexpr auto Members = Names::Sequential(Source::GameSettings::CardsSettings::RarityNames);
};
template <>
struct EnumNames<Source::GameSettings::CardsSettings::Nation> {
    static constexpr auto Members = Names::Sequential(Source::GameSettings::CardsSettings::NationNames);
};
template <>
struct EnumNames<Source::CardData::CardType> {
    static constexpr auto Members = Names::Sequential(Source::CardData::CardTypeNames);
};
template <>
struct EnumNames<PlayerData::CardsData::BattleMode> {
    static constexpr auto Members = Names::Sequential(PlayerData::CardsData::BattleModeNames);
};
// The source table is called RuneKindNames, unlike the tables above, which carry the name of their
// enumeration.
template <>
struct EnumNames<MetaModels::ResourceModel::RuneType> {
    static constexpr auto Members = Names::Sequential(MetaModels::ResourceModel::RuneKindNames);
};
template <>
struct EnumNames<GameSettingsModels::BattleVariantType> {
    // The outer braces are for std::array, the next pair for the array inside it, and the
    // innermost for one member. Dropping a level makes the list fail to compile.
    static constexpr std::array<EnumMember, 2> Members{{{"Default", 0}, {"SpecialEvent", 1}}};
};
template <>
struct EnumNames<GameSettingsModels::BattleVariantRewardType> {
    // "Default" is 1 here but 0 in BattleVariantType, so a number only has meaning together with
    // its enumeration and rows cannot be copied between the two lists.
    static constexpr std::array<EnumMember, 5> Members{
        {{"Empty", 0}, {"Default", 1}, {"RuneChest", 2}, {"CardChest", 3}, {"CardExperienceMultiplier", 4}}};
};
template <>
struct EnumNames<Source::GameSettings::Ads::AdsType> {
    // With a single member the nested braces look redundant, but they keep the same three levels
    // as the longer lists.
    static constexpr std::array<EnumMember, 1> Members{{{"Rewarded", 0}}};
};
template <>
struct EnumNames<SharedLogics::EmojiGroup> {
    static constexpr std::array<EnumMember, 2> Members{{{"Text", 0}, {"Image", 1}}};
};
template <>
struct EnumNames<SharedLogics::EmojiType> {
    // The array size is written by hand: 11 members, numbered 0 to 10. More rows than the size do
    // not compile, but a size larger than the number of rows does, and leaves default members at
    // the end.
    static constexpr std::array<EnumMember, 11> Members{{{"Undefined", 0},
                                                         {"Grinning", 1},
                                                         {"Hushed", 2},
                                                         {"Wink", 3},
                                                         {"Anguished", 4},
                                                         {"Angry", 5},
                                                         {"KissingHeart", 6},
                                                         {"Joy", 7},
                                                         {"Sob", 8},
                                                         {"HeartEyes", 9},
                                                         {"Rage", 10}}};
};
template <>
struct EnumNames<Tutorials::BattleTutorialStartType> {
    static constexpr std::array<EnumMember, 3> Members{{{"Fast", 0}, {"PressPlay", 1}, {"Optional", 2}}};
};
template <>
struct EnumNames<Quests::QuestType> {
    // "Special" is 3 here and 4 in QuestSquadType. BaseQuestSettings starts its QuestType at
    // Daily, the first row.
    static constexpr std::array<EnumMember, 4> Members{{{"Daily", 0}, {"Season", 1}, {"Event", 2}, {"Special", 3}}};
};
template <>
struct EnumNames<Quests::QuestSquadType> {
    static constexpr std::array<EnumMember, 7> Members{{{"Swordsman", 0},
                                                        {"Spearman", 1},
                                                        {"Archer", 2},
                                                        {"Horse", 3},
                                                        {"Special", 4},
                                                        {"Spell", 5},
                                                        {"WarMachine", 6}}};
};
template <>
struct EnumNames<Source::RewardData::RewardType> {
    // Numbers run from 0 to 17 without a gap, so a further reward takes 18 and raises the size to
    // 19. The spellings are this enumeration's own: "Gem" and "Warpass" here, but "Gems" and
    // "WarPass" in ShopItemCategory.
    static constexpr std::array<EnumMember, 18> Members{{{"None", 0},
                                                         {"Chest", 1},
                                                         {"Gold", 2},
                                                         {"Card", 3},
                                                         {"Gem", 4},
                                                         {"Exp", 5},
                                                         {"Bundle", 6},
                                                         {"Warpass", 7},
                                                         {"AccessToQuests", 8},
                                                         {"AccessMap", 9},
                                                         {"AccessBattleMode", 10},
                                                         {"TokenDoublers", 11},
                                                         {"RandomCardByRarity", 12},
                                                         {"Emoji", 13},
                                                         {"Rune", 14},
                                                         {"Random", 15},
                                                         {"Arena", 16},
                                                         {"SupplyPack", 17}}};
};
template <>
struct EnumNames<Shop::CurrencyType> {
    // "TokenDoublers" is 4 as a currency and 11 as a reward type; the text matches but the numbers
    // do not.
    static constexpr std::array<EnumMember, 6> Members{
        {{"Money", 0}, {"Gems", 1}, {"Gold", 2}, {"Free", 3}, {"TokenDoublers", 4}, {"Ads", 5}}};
};
template <>
struct EnumNames<Shop::ShopItemCategory> {
    // "Gems" is 0 here and 1 in CurrencyType, while "Gold" is 2 in both, so equal numbers for one
    // name are no sign that the two lists can be exchanged.
    static constexpr std::array<EnumMember, 8> Members{{{"Gems", 0},
                                                        {"SpecialOffers", 1},
                                                        {"Gold", 2},
                                                        {"DailyOffers", 3},
                                                        {"Chests", 4},
                                                        {"Resources", 5},
                                                        {"WarPass", 6},
                                                        {"Content", 7}}};
};

// Positional wire records: their JSON names are the member names.
template <>
struct JsonFields<GameSettingsModels::PlayerLevel> {
    // The deduced return type carries the keys and member pointers as types, so the body has to
    // stay in the header for the binder to see it. The using declarations are inside the function
    // so that the Wire names do not leak into files that include this one.
    static constexpr auto Get() {
        using namespace Halvrek::Wire;
        using S = GameSettingsModels::PlayerLevel;
        // Key text is matched to the JSON, so letter case counts as written: levelIndex starts in
        // lower case, the other two in upper case. Renaming a member needs a change to the pointer
        // only; changing the text changes what the design tables must contain.
        return MapRecord(Key<"levelIndex">(&S::levelIndex), Key<"MinExperience">(&S::MinExperience),
                         Key<"LevelRank">(&S::LevelRank));
    }
};
template <>
struct JsonFields<GameSettingsModels::ExperienceSettings> {
    static constexpr auto Get() {
        using namespace Halvrek::Wire;
        using S = GameSettingsModels::ExperienceSettings;
        // The leading underscores are part of the JSON names. Taking the member pointers here also
        // requires both members to be accessible from outside the record.
        return MapRecord(Key<"_levels">(&S::_levels),
                         Key<"_experiencePerCardUpgradeLevel">(&S::_experiencePerCardUpgradeLevel));
    }
};
template <>
struct JsonFields<GameSettingsModels::BattleRewardSettings> {
    static constexpr auto Get() {
        using namespace Halvrek::Wire;
        using S = GameSettingsModels::BattleRewardSettings;
        // A member added to the record is not bound until it has a Key here, since this list is
        // the only link between the JSON names and the members.
        return MapRecord(Key<"_ratingWinFactor">(&S::_ratingWinFactor), Key<"_ratingLoseFactor">(&S::_ratingLoseFactor),
                         Key<"_minRatingForLose">(&S::_minRatingForLose),
                         Key<"_consolationPrize">(&S::_consolationPrize));
    }
};
template <>
struct JsonFields<GameSettingsModels::BattleReward> {
    static constexpr auto Get() {
        using namespace Halvrek::Wire;
        using S = GameSettingsModels::BattleReward;
        // "RaitingReward" is spelled this way in the JSON name as well as in the member, so the
        // text must stay in step with the design tables.
        return MapRecord(Key<"RaitingReward">(&S::RaitingReward), Key<"ChestReward">(&S::ChestReward),
                         Key<"ExperienceReward">(&S::ExperienceReward), Key<"GoldReward">(&S::GoldReward),
                         Key<"GemReward">(&S::GemReward), Key<"TokenReward">(&S::TokenReward),
                         Key<"TokenDoublersUsed">(&S::TokenDoublersUsed));
    }
};

}  // namespace Halvrek::SharedLogic::Utils::Json
