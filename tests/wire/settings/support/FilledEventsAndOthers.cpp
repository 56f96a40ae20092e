// The filled event, tutorial, application, chest, emoji, ads and daily-login settings.
#include "tests/wire/settings/SettingsWireSupport.h"

namespace Halvrek::SettingsWireTesting {

template <>
Events::SpecialEventsSettings Filler::Make<Events::SpecialEventsSettings>() {
    return MakeFilled<Events::SpecialEventsSettings>();
}
template <>
Tut::TutorialSettings Filler::Make<Tut::TutorialSettings>() {
    return MakeFilled<Tut::TutorialSettings>();
}
template <>
GSM::ApplicationSettings Filler::Make<GSM::ApplicationSettings>() {
    return MakeFilled<GSM::ApplicationSettings>();
}
template <>
GSM::ChestSettings Filler::Make<GSM::ChestSettings>() {
    return MakeFilled<GSM::ChestSettings>();
}
template <>
Emoji::EmojiSystemSettings Filler::Make<Emoji::EmojiSystemSettings>() {
    return MakeFilled<Emoji::EmojiSystemSettings>();
}
template <>
Ads::AdsRewardSettings Filler::Make<Ads::AdsRewardSettings>() {
    return MakeFilled<Ads::AdsRewardSettings>();
}
template <>
Daily::DailyLoginSettings Filler::Make<Daily::DailyLoginSettings>() {
    return MakeFilled<Daily::DailyLoginSettings>();
}

}  // namespace Halvrek::SettingsWireTesting
