/*
 * Gathers the configuration sections under one root and describes them twice: as members that own
 * the records, and as a key list that binds each member to its wire name. Copying and comparison
 * follow the members and the wire description follows the key list, so the two have to change
 * together. Below the class, three macro lists name records whose formatters are declared extern.
 * GameSettingsFormatters1.cpp expands the first list again with another macro to produce the
 * definitions. The quest helpers take the root by const reference and look their records up in it.
 */
#pragma once
// The whole static configuration of the meta game. The producing side fills it from the design
// spreadsheets; clients receive it over the wire. Every command reads it, so both sides must hold
// equal settings. Each of the 22 sections may be null (a new root has all of them null); the sections own
// their records, and a copy of the root shares nothing with the original.
//
// The members are the wire members, in wire order, under their wire names (six begin with a small
// letter). It is not read-only: the endless trophy-road reward writes into a reward held here.
#include <string_view>

#include "meta/model/ModelSupport.h"
#include "meta/model/rewards/RewardGroup.h"
#include "meta/model/shop/PurchasableProduct.h"
#include "meta/rules/quests/QuestsSettings.h"
#include "meta/rules/settings/ApplicationSettings.h"
#include "meta/rules/settings/ads/AdsRewardSettings.h"
#include "meta/rules/settings/battle/AutoBattleSettings.h"
#include "meta/rules/settings/battle/BattleLocationsSettings.h"
#include "meta/rules/settings/battle/BattleVariantsSettings.h"
#include "meta/rules/settings/cards/CardsMetaSettings.h"
#include "meta/rules/settings/cards/CardsSettings.h"
#include "meta/rules/settings/cards/CollectionSettings.h"
#include "meta/rules/settings/cards/CommandersMetaSettings.h"
#include "meta/rules/settings/cards/PerksMetaSettings.h"
#include "meta/rules/settings/chests/ChestSettings.h"
#include "meta/rules/settings/common/SerializableDate.h"
#include "meta/rules/settings/common/SerializableTimeSpan.h"
#include "meta/rules/settings/dailylogin/DailyLoginSettings.h"
#include "meta/rules/settings/decks/DeckBuildingsSettings.h"
#include "meta/rules/settings/emoji/EmojiSystemSettings.h"
#include "meta/rules/settings/progression/BattleReward.h"
#include "meta/rules/settings/progression/BattleRewardSettings.h"
#include "meta/rules/settings/progression/ExperienceSettings.h"
#include "meta/rules/settings/progression/TrophyRoadSettings.h"
#include "meta/rules/settings/specialevents/SpecialEventsSettings.h"
#include "meta/rules/settings/tutorials/TutorialSettings.h"
#include "meta/rules/settings/warpass/WarPassSettings.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

// GameSettingsForward.h declares this class too, so its name and namespace must stay the same in
// both headers. Code that sees only the forward declaration can pass references and pointers, but
// needs this header to read a section.
class GameSettings {
public:
    // Wire members, in order.
    Box<Source::GameSettings::CardsSettings::CollectionSettings> CollectionSettings;
    Box<Source::GameSettings::CardsSettings::CommandersMetaSettings> CommandersMetaSettings;
    // CardsSettings is a namespace, a class inside it and this member. The path starting at Source
    // keeps them apart, also for the members declared after this one.
    Box<Source::GameSettings::CardsSettings::CardsSettings> CardsSettings;
    Box<Source::GameSettings::CardsSettings::CardsMetaSettings> CardsMetaSettings;
    Box<Source::GameSettings::CardsSettings::PerksMetaSettings> PerksMetaSettings;
    Box<Source::GameSettings::DeckBuildingsSettings::DeckBuildingsSettings> DeckBuildingsSettings;
    Box<Battle::BattleLocationsSettings> BattleLocations;
    // Order matters here: when two special-event modes would start at the same moment, the search
    // in QuestUtils is declared to prefer the variant that comes first.
    Box<GameSettingsModels::BattleVariantsSettings> BattleVariants;
    Box<SharedLogic::SpecialEvents::SpecialEventsSettings> SpecialEvents;
    // The type is qualified because the member has the same name: from here on the plain name
    // means the member within the class, and using it for both is ill-formed.
    Box<GameSettingsModels::AutoBattleSettings> AutoBattleSettings;
    Box<Tutorials::TutorialSettings> Tutorial;
    Box<GameSettingsModels::ApplicationSettings> ApplicationSettings;
    Box<WarPass::WarPassSettings> WarPassSettings;
    Box<GameSettingsModels::TrophyRoadSettings> TrophyRoadSettings;
    // This member differs from its type in the case of the first letter, so the type needs no
    // qualification.
    Box<BattleRewardSettings> battleRewardSettings;
    Box<ExperienceSettings> experienceSettings;
    // Source::GameSettings is a namespace, not this class. Catalogue order counts: TryGetQuest
    // returns the first entry with the code, so of two entries that share a code the later one is
    // never found by it.
    Box<Source::GameSettings::QuestsSettings::QuestsSettings> QuestsSettings;
    Box<GameSettingsModels::ChestSettings> ChestSettings;
    // The namespace is SharedLogics, with a final s. It is a sibling of SharedLogic, found by
    // lookup in the enclosing Halvrek namespace.
    Box<SharedLogics::EmojiSystemSettings> emojiSystemSettings;
    Box<Source::GameSettings::Ads::AdsRewardSettings> adsRewardSettings;
    Box<Source::GameSettings::DailyLogins::DailyLoginSettings> dailyLoginSettings;
    RecordArray<Shop::PurchasableProduct> shopProducts;

    // Has to be spelled out, because declaring the copy and move constructors suppresses the
    // implicit default constructor.
    GameSettings() = default;
    // Copying, moving and destroying reach every record of the settings: compiled once, in
    // GameSettings.cpp.
    GameSettings(const GameSettings&);
    // The move members must be declared: with a user-declared copy constructor and destructor the
    // class would get no implicit moves, and moving a root would copy the whole tree. The noexcept
    // lets standard containers move elements when they grow, and it has to match the definition in
    // GameSettings.cpp.
    GameSettings(GameSettings&&) noexcept;
    // Lookups such as TryGetQuest hand out raw pointers to records held in this tree. Don't keep
    // such a pointer across an assignment to the root or past its lifetime; look the record up
    // again.
    GameSettings& operator=(const GameSettings&);
    GameSettings& operator=(GameSettings&&) noexcept;
    ~GameSettings();

    // A plain string that the compiler doesn't tie to the class, so renaming the class or a
    // namespace leaves it as it is.
    static constexpr std::string_view MessagePackTypeName =
        "Halvrek.SharedLogic.GameSettingsModels.GameSettings";

    // The using directive sits inside the function so that the Wire names don't leak into files
    // that include this header.
    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        // Each Key pairs a wire name with a pointer to member, and the two may differ from the
        // type name: "BattleLocations" carries a BattleLocationsSettings. A new section needs a
        // member above and a Key at the same position here. Without the Key it still compiles and
        // takes part in copies and comparison, but is absent from this description.
        return MapRecord(Key<"CollectionSettings">(&GameSettings::CollectionSettings),
                         Key<"CommandersMetaSettings">(&GameSettings::CommandersMetaSettings),
                         Key<"CardsSettings">(&GameSettings::CardsSettings),
                         Key<"CardsMetaSettings">(&GameSettings::CardsMetaSettings),
                         Key<"PerksMetaSettings">(&GameSettings::PerksMetaSettings),
                         Key<"DeckBuildingsSettings">(&GameSettings::DeckBuildingsSettings),
                         Key<"BattleLocations">(&GameSettings::BattleLocations),
                         Key<"BattleVariants">(&GameSettings::BattleVariants),
                         Key<"SpecialEvents">(&GameSettings::SpecialEvents),
                         Key<"AutoBattleSettings">(&GameSettings::AutoBattleSettings),
                         Key<"Tutorial">(&GameSettings::Tutorial),
                         Key<"ApplicationSettings">(&GameSettings::ApplicationSettings),
                         Key<"WarPassSettings">(&GameSettings::WarPassSettings),
                         Key<"TrophyRoadSettings">(&GameSettings::TrophyRoadSettings),
                         Key<"battleRewardSettings">(&GameSettings::battleRewardSettings),
                         Key<"experienceSettings">(&GameSettings::experienceSettings),
                         Key<"QuestsSettings">(&GameSettings::QuestsSettings),
                         Key<"ChestSettings">(&GameSettings::ChestSettings),
                         Key<"emojiSystemSettings">(&GameSettings::emojiSystemSettings),
                         Key<"adsRewardSettings">(&GameSettings::adsRewardSettings),
                         Key<"dailyLoginSettings">(&GameSettings::dailyLoginSettings),
                         Key<"shopProducts">(&GameSettings::shopProducts));
    }

    // Compares the members in declaration order and stops at the first difference. Each section's
    // type must be comparable itself, or this operator becomes deleted and comparing two roots no
    // longer compiles. C++20 derives != from it.
    friend bool operator==(const GameSettings&, const GameSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels

// The formatters of the settings records, compiled once in GameSettingsFormatters*.cpp: every file that
// reads or writes settings otherwise compiles the whole record tree again.
#define HALVREK_GAME_SETTINGS_RECORDS_1(X) \
    X(::Halvrek::SharedLogic::Source::GameSettings::Ads::AdsRewardSettings) \
    X(::Halvrek::SharedLogic::Source::GameSettings::CardsSettings::CardRaritySettings) \
    X(::Halvrek::SharedLogic::Source::GameSettings::CardsSettings::CardsSettings) \
    X(::Halvrek::SharedLogic::Source::GameSettings::CardsSettings::CommandersMetaSettings) \
    X(::Halvrek::SharedLogic::Common::DateSettings) \
    X(::Halvrek::SharedLogic::Common::TimeSpanSettings) \
    X(::Halvrek::SharedLogic::Source::GameSettings::DeckBuildingsSettings::DeckBuildingSettings) \
    X(::Halvrek::SharedLogic::Source::GameSettings::DeckBuildingsSettings::DeckSlotSettings) \
    X(::Halvrek::SharedLogics::EmojiSystemSettings) \
    X(::Halvrek::SharedLogic::SpecialEvents::SpecialEventsSettings) \
    X(::Halvrek::SharedLogic::GameSettingsModels::AutoBattleSettings) \
    X(::Halvrek::SharedLogic::GameSettingsModels::BattleRewardSettings) \
    X(::Halvrek::SharedLogic::GameSettingsModels::ChestSettings) \
    X(::Halvrek::SharedLogic::GameSettingsModels::GameSettings) \
    X(::Halvrek::SharedLogic::GameSettingsModels::PlayerLevel) \
    X(::Halvrek::SharedLogic::GameSettingsModels::RarityData) \
    X(::Halvrek::SharedLogic::GameSettingsModels::StaticCardsData) \
    X(::Halvrek::SharedLogic::GameSettingsModels::TrophyRoadRewardSettings) \
    X(::Halvrek::SharedLogic::Battle::BattleLocationSettings) \
    X(::Halvrek::SharedLogic::Source::RewardData::RewardGroup) \
    X(::Halvrek::SharedLogic::Tutorials::LobbyTutorialSettings) \
    X(::Halvrek::SharedLogic::GameSettingsModels::WarPass::SeasonSettings) \
    X(::Halvrek::SharedLogic::GameSettingsModels::WarPass::WarPassSettings)
// Names start with :: so that they mean the same wherever the list is expanded. Each line but the
// last ends in a backslash; a // comment within the list would swallow the entries after it,
// because lines are joined before comments are removed.
#define HALVREK_GAME_SETTINGS_RECORDS_2(X) \
    X(::Halvrek::SharedLogic::Source::GameSettings::Ads::BaseSettingsForAdsReward) \
    X(::Halvrek::SharedLogic::Source::GameSettings::CardsSettings::CardSettings) \
    X(::Halvrek::SharedLogic::Source::GameSettings::CardsSettings::CollectionSettings) \
    X(::Halvrek::SharedLogic::Source::GameSettings::CardsSettings::PerkRaritySettings) \
    X(::Halvrek::SharedLogic::Common::SerializableDate) \
    X(::Halvrek::SharedLogic::Source::GameSettings::DailyLogins::DailyLoginRewardSettings) \
    X(::Halvrek::SharedLogic::Source::GameSettings::DeckBuildingsSettings::DeckBuildingsSettings) \
    X(::Halvrek::SharedLogics::EmojiDeckSettings) \
    X(::Halvrek::SharedLogic::SpecialEvents::BaseSpecialEventSettings) \
    X(::Halvrek::SharedLogic::GameSettingsModels::ApplicationSettings) \
    X(::Halvrek::SharedLogic::GameSettingsModels::BaseChestSettings) \
    X(::Halvrek::SharedLogic::GameSettingsModels::BattleVariantSettings) \
    X(::Halvrek::SharedLogic::GameSettingsModels::EndlessSettings) \
    X(::Halvrek::SharedLogic::GameSettingsModels::LocationWithProbability) \
    X(::Halvrek::SharedLogic::GameSettingsModels::RandomChestSettings) \
    X(::Halvrek::SharedLogic::GameSettingsModels::RuneTypeSettings) \
    X(::Halvrek::SharedLogic::GameSettingsModels::StaticChestSettings) \
    X(::Halvrek::SharedLogic::GameSettingsModels::TrophyRoadSettings) \
    X(::Halvrek::SharedLogic::Battle::BattleLocationsSettings) \
    X(::Halvrek::SharedLogic::Tutorials::BaseTutorialSettings) \
    X(::Halvrek::SharedLogic::Tutorials::TutorialSettings) \
    X(::Halvrek::SharedLogic::GameSettingsModels::WarPass::TokenPoolSettings)
// A record belongs on just one of the three lists, since a second explicit instantiation of the
// same formatter breaks the one-definition rule. Being a section doesn't put a record on a list:
// QuestsSettings and PurchasableProduct are on none.
#define HALVREK_GAME_SETTINGS_RECORDS_3(X) \
    X(::Halvrek::SharedLogic::Source::GameSettings::Ads::ConstBaseSettingsForAdsReward) \
    X(::Halvrek::SharedLogic::Source::GameSettings::CardsSettings::CardsMetaSettings) \
    X(::Halvrek::SharedLogic::Source::GameSettings::CardsSettings::CommanderRaritySettings) \
    X(::Halvrek::SharedLogic::Source::GameSettings::CardsSettings::PerksMetaSettings) \
    X(::Halvrek::SharedLogic::Common::SerializableTimeSpan) \
    X(::Halvrek::SharedLogic::Source::GameSettings::DailyLogins::DailyLoginSettings) \
    X(::Halvrek::SharedLogic::Source::GameSettings::DeckBuildingsSettings::DeckCommanderSlotSettings) \
    X(::Halvrek::SharedLogics::EmojiSettings) \
    X(::Halvrek::SharedLogic::SpecialEvents::RepeatableSpecialEventSettings) \
    X(::Halvrek::SharedLogic::GameSettingsModels::ArenaSettings) \
    X(::Halvrek::SharedLogic::GameSettingsModels::BattleReward) \
    X(::Halvrek::SharedLogic::GameSettingsModels::BattleVariantsSettings) \
    X(::Halvrek::SharedLogic::GameSettingsModels::ExperienceSettings) \
    X(::Halvrek::SharedLogic::GameSettingsModels::MatchmakingSettings) \
    X(::Halvrek::SharedLogic::GameSettingsModels::Range) \
    X(::Halvrek::SharedLogic::GameSettingsModels::StaticCardSettings) \
    X(::Halvrek::SharedLogic::GameSettingsModels::TrophyRewardForBattleSettings) \
    X(::Halvrek::SharedLogic::GameSettingsModels::WildChestSettings) \
    X(::Halvrek::SharedLogic::Source::RewardData::BaseReward) \
    X(::Halvrek::SharedLogic::Tutorials::BattleTutorialSettings) \
    X(::Halvrek::SharedLogic::GameSettingsModels::WarPass::RepeatableRewardSettings) \
    X(::Halvrek::SharedLogic::GameSettingsModels::WarPass::WarPassLevelSettings)
// Promises that some source file instantiates the formatter. A listed record without that
// definition can compile everywhere and then fail at link time. Where a file holds both, this
// declaration must precede the definition, which including this header first ensures.
#define HALVREK_EXTERN_RECORD_FORMATTER(T) extern template struct ::Halvrek::Wire::RecordFormatter<T>;
// Expanded at global scope because an explicit instantiation must appear in a namespace that
// encloses its template, and the settings namespaces don't enclose Wire. The helper macro is
// dropped after the third list, while the lists stay defined for the source files that instantiate
// them.
HALVREK_GAME_SETTINGS_RECORDS_1(HALVREK_EXTERN_RECORD_FORMATTER)
HALVREK_GAME_SETTINGS_RECORDS_2(HALVREK_EXTERN_RECORD_FORMATTER)
HALVREK_GAME_SETTINGS_RECORDS_3(HALVREK_EXTERN_RECORD_FORMATTER)
#undef HALVREK_EXTERN_RECORD_FORMATTER
