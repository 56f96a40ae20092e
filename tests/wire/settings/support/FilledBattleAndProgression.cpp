// The filled battle, war-pass, trophy-road, reward and experience settings.
#include "tests/wire/settings/SettingsWireSupport.h"

namespace Halvrek::SettingsWireTesting {

// Gives Filler::Make its explicit specialisations for seven battle and progression settings types.
// Each one forwards to MakeFilled for the same type, so no field values are chosen here. The
// bodies keep no state and can be called in any order.
template <>
Locations::BattleLocationsSettings Filler::Make<Locations::BattleLocationsSettings>() {
    return MakeFilled<Locations::BattleLocationsSettings>();
}
// A full specialisation is an ordinary non-inline function, so it may be defined in one .cpp only;
// a second definition elsewhere breaks the one-definition rule.
template <>
GSM::BattleVariantsSettings Filler::Make<GSM::BattleVariantsSettings>() {
    return MakeFilled<GSM::BattleVariantsSettings>();
}
template <>
GSM::AutoBattleSettings Filler::Make<GSM::AutoBattleSettings>() {
    return MakeFilled<GSM::AutoBattleSettings>();
}
template <>
WarPass::WarPassSettings Filler::Make<WarPass::WarPassSettings>() {
    return MakeFilled<WarPass::WarPassSettings>();
}
template <>
GSM::TrophyRoadSettings Filler::Make<GSM::TrophyRoadSettings>() {
    return MakeFilled<GSM::TrophyRoadSettings>();
}
template <>
GSM::BattleRewardSettings Filler::Make<GSM::BattleRewardSettings>() {
    return MakeFilled<GSM::BattleRewardSettings>();
}
template <>
GSM::ExperienceSettings Filler::Make<GSM::ExperienceSettings>() {
    return MakeFilled<GSM::ExperienceSettings>();
}

}  // namespace Halvrek::SettingsWireTesting
