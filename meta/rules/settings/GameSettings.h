#pragma once
// The whole static configuration of the meta game. The producing side fills it from the design
// spreadsheets; clients receive it over the wire. Every command reads it, so both sides must hold
// equal settings. Each of the 22 parts may be null (a new root has all of them null); the parts own
// their records, and a copy of the root shares nothing with the original.
//
// The members are the wire members, in wire order, under their wire names (six begin with a small
// letter). It is not read-only: the endless trophy-road reward writes into a reward held here.
#include <string_view>

#include "meta/model/ModelSupport.h"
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
#include "meta/rules/settings/dailylogin/DailyLoginSettings.h"
#include "meta/rules/settings/decks/DeckBuildingsSettings.h"
#include "meta/rules/settings/emoji/EmojiSystemSettings.h"
#include "meta/rules/settings/progression/BattleRewardSettings.h"
#include "meta/rules/settings/progression/ExperienceSettings.h"
#include "meta/rules/settings/progression/TrophyRoadSettings.h"
#include "meta/rules/settings/specialevents/SpecialEventsSettings.h"
#include "meta/rules/settings/tutorials/TutorialSettings.h"
#include "meta/rules/settings/warpass/WarPassSettings.h"
#include "wire/core/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class GameSettings {
public:
    // Wire members, in order.
    Box<Source::GameSettings::CardsSettings::CollectionSettings> CollectionSettings;
    Box<Source::GameSettings::CardsSettings::CommandersMetaSettings> CommandersMetaSettings;
    Box<Source::GameSettings::CardsSettings::CardsSettings> CardsSettings;
    Box<Source::GameSettings::CardsSettings::CardsMetaSettings> CardsMetaSettings;
    Box<Source::GameSettings::CardsSettings::PerksMetaSettings> PerksMetaSettings;
    Box<Source::GameSettings::DeckBuildingsSettings::DeckBuildingsSettings> DeckBuildingsSettings;
    Box<Battle::BattleLocationsSettings> BattleLocations;
    Box<GameSettingsModels::BattleVariantsSettings> BattleVariants;
    Box<SharedLogic::SpecialEvents::SpecialEventsSettings> SpecialEvents;
    Box<GameSettingsModels::AutoBattleSettings> AutoBattleSettings;
    Box<Tutorials::TutorialSettings> Tutorial;
    Box<GameSettingsModels::ApplicationSettings> ApplicationSettings;
    Box<WarPass::WarPassSettings> WarPassSettings;
    Box<GameSettingsModels::TrophyRoadSettings> TrophyRoadSettings;
    Box<BattleRewardSettings> battleRewardSettings;
    Box<ExperienceSettings> experienceSettings;
    Box<Source::GameSettings::QuestsSettings::QuestsSettings> QuestsSettings;
    Box<GameSettingsModels::ChestSettings> ChestSettings;
    Box<SharedLogics::EmojiSystemSettings> emojiSystemSettings;
    Box<Source::GameSettings::Ads::AdsRewardSettings> adsRewardSettings;
    Box<Source::GameSettings::DailyLogins::DailyLoginSettings> dailyLoginSettings;
    RecordArray<Shop::PurchasableProduct> shopProducts;

    static constexpr std::string_view MessagePackTypeName =
        "Halvrek.SharedLogic.GameSettingsModels.GameSettings";

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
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

    friend bool operator==(const GameSettings&, const GameSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
