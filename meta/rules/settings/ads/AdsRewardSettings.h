/*
 * Groups one limits record for each rewarded-ad place with a table of possible chest rewards. The
 * places share a single record type, so they differ only in their values. MessagePackKeys pairs
 * the members with string keys for the wire, and equality covers the same members.
 */
#pragma once
// Rewarded-ad limits per place and the victory-chest reward pool.
#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/ads/BaseSettingsForAdsReward.h"
#include "meta/rules/settings/ads/ConstBaseSettingsForAdsReward.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Source::GameSettings::Ads {

class AdsRewardSettings {
public:
    // Wire members, in order.
    Box<BaseSettingsForAdsReward> TokenPoolSettings;
    Box<BaseSettingsForAdsReward> DailyDealsSettings;
    Box<BaseSettingsForAdsReward> DailyQuestsSettings;
    Box<BaseSettingsForAdsReward> AutoBattleSettings;
    Box<BaseSettingsForAdsReward> ShopChestSettings;
    Box<BaseSettingsForAdsReward> VictoryChestSettings;
    // A nullable table with nullable entries, so readers must check both levels. Each entry
    // carries its own drop chance, lifetime and extra views, separate from the limits in
    // VictoryChestSettings.
    RecordArray<ConstBaseSettingsForAdsReward> VictoryChestConstSettings;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"TokenPoolSettings">(&AdsRewardSettings::TokenPoolSettings),
                         Key<"DailyDealsSettings">(&AdsRewardSettings::DailyDealsSettings),
                         Key<"DailyQuestsSettings">(&AdsRewardSettings::DailyQuestsSettings),
                         Key<"AutoBattleSettings">(&AdsRewardSettings::AutoBattleSettings),
                         Key<"ShopChestSettings">(&AdsRewardSettings::ShopChestSettings),
                         Key<"VictoryChestSettings">(&AdsRewardSettings::VictoryChestSettings),
                         Key<"VictoryChestConstSettings">(&AdsRewardSettings::VictoryChestConstSettings));
    }

    // A new member joins this comparison automatically, but must be added to MessagePackKeys by
    // hand.
    friend bool operator==(const AdsRewardSettings&, const AdsRewardSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Source::GameSettings::Ads
