// The filled event, tutorial, application, chest (with every chest kind), emoji, ads and daily-login settings.
#include "tests/wire/settings/SettingsWireSupport.h"

namespace Halvrek::SettingsWireTesting {

// Specialises Filler::Make for seven settings types by forwarding to MakeFilled, and turns a
// number into one of four concrete chest kinds. The chest part also goes through Make, one
// specialisation per kind, and hands the result back as a polymorphic value of the base chest
// type.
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

// The return type is the polymorphic wrapper, so each concrete result is converted on return.
Wire::Polymorphic<GSM::BaseChestSettings> Filler::MakeChest(int kind) {
    switch (kind) {
        case 0: return Make<GSM::WildChestSettings>();
        case 1: return Make<GSM::StaticChestSettings>();
        case 2: return Make<GSM::StaticCardSettings>();
        // Takes 3 and every other number, negative ones included: 2 gives a StaticCardSettings,
        // while 3, 7 and -1 all give a RandomChestSettings.
        default: return Make<GSM::RandomChestSettings>();
    }
}

}  // namespace Halvrek::SettingsWireTesting
