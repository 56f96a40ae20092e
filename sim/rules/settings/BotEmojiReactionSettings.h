/*
 * Holds the data that governs the computer opponent's emojis. Each occasion has a settings type
 * built on a common base of emojis and a chance, extended with whatever that occasion must match,
 * such as a card, a time or an owner. The asset at the end keeps one list per occasion and one
 * send delay shared by all of them. There is no logic here: the field tables name the members for
 * loading.
 */
#pragma once
// When and with what the computer opponent sends emojis: one list of send settings per occasion.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector2.h"
#include "platform/simkit/SimAsset.h"
#include "sim/rules/settings/SettingsJsonForward.h"
#include "sim/schema/components/CardType.h"
#include "sim/schema/components/EmojiType.h"

namespace Halvrek::Systems {

// What every occasion's settings have: the emojis that may be sent and the chance of sending.
struct BaseEmojiSendSettings {
    std::vector<EmojiType> SuitableSendTypes;
    // Has no range check here, so the data must supply a sensible chance.
    SimKit::FixedPoint Probability;
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"SuitableSendTypes", &BaseEmojiSendSettings::SuitableSendTypes},
        SimKit::Field{"Probability", &BaseEmojiSendSettings::Probability},
    };
};
// Pairs the emojis to answer, listed here, with the possible answers, which are in the inherited
// SuitableSendTypes.
struct ReplyEmojiSendSettings : BaseEmojiSendSettings {
    std::vector<EmojiType> SuitableIncomingTypes;  // incoming emojis that it answers
    // A derived Fields hides the one in the base. Joining them keeps SuitableSendTypes and
    // Probability in the table; listing only the new member would drop both.
    static constexpr auto Fields = SimKit::JoinFields(
        BaseEmojiSendSettings::Fields,
        SimKit::FieldTable{SimKit::Field{"SuitableIncomingTypes", &ReplyEmojiSendSettings::SuitableIncomingTypes}});
};
// Narrows the occasion by who played the card and by card code and card type.
struct ApplyCardEmojiSendSettings : BaseEmojiSendSettings {
    // Starts at 0, so an entry that leaves it unset looks the same as one that names index 0.
    int32_t PlayerIndex = 0;
    std::vector<std::string> Codes;
    std::vector<CardType> CardTypes;
    static constexpr auto Fields = SimKit::JoinFields(
        BaseEmojiSendSettings::Fields,
        SimKit::FieldTable{SimKit::Field{"PlayerIndex", &ApplyCardEmojiSendSettings::PlayerIndex},
                   SimKit::Field{"Codes", &ApplyCardEmojiSendSettings::Codes},
                   SimKit::Field{"CardTypes", &ApplyCardEmojiSendSettings::CardTypes}});
};
// Needs nothing beyond the base, so it inherits Fields unchanged. Being a type of its own, it can
// gain members without affecting the other occasions.
struct OnStartBattleEmojiSendSettings : BaseEmojiSendSettings {};
struct OnEndBattleEmojiSendSettings : BaseEmojiSendSettings {
    // Also 0 when unset, which cannot be told apart from an explicit 0.
    int32_t IdWinner = 0;
    static constexpr auto Fields = SimKit::JoinFields(
        BaseEmojiSendSettings::Fields, SimKit::FieldTable{SimKit::Field{"IdWinner", &OnEndBattleEmojiSendSettings::IdWinner}});
};
struct ByTimeEmojiSendSettings : BaseEmojiSendSettings {
    // Being an integer, it cannot express fractions of a second.
    int32_t Time = 0;  // whole seconds of battle time from which the entry may send, once per battle
    static constexpr auto Fields = SimKit::JoinFields(
        BaseEmojiSendSettings::Fields, SimKit::FieldTable{SimKit::Field{"Time", &ByTimeEmojiSendSettings::Time}});
};
struct OnFlagCapturedEmojiSendSettings : BaseEmojiSendSettings {
    // Tells captures apart by the flag's owner, so reactions to different owners need separate
    // entries.
    int32_t IdOwner = 0;
    static constexpr auto Fields = SimKit::JoinFields(
        BaseEmojiSendSettings::Fields, SimKit::FieldTable{SimKit::Field{"IdOwner", &OnFlagCapturedEmojiSendSettings::IdOwner}});
};
struct OnSquadDeadEmojiSendSettings : BaseEmojiSendSettings {
    int32_t PlayerIndex = 0;
    static constexpr auto Fields = SimKit::JoinFields(
        BaseEmojiSendSettings::Fields,
        SimKit::FieldTable{SimKit::Field{"PlayerIndex", &OnSquadDeadEmojiSendSettings::PlayerIndex}});
};

class BotEmojiReactionSettings : public SimKit::AssetBase<BotEmojiReactionSettings> {
public:
    static constexpr std::string_view ClassName = "BotEmojiReactionSettings";

    // A single range for the whole asset; individual entries cannot override it.
    SimKit::FixedVector2 DelaySend;  // (minimum, maximum) seconds before a chosen emoji is sent
    // The lists hold their entries by value and by exact type, so the additional members of each
    // occasion are kept.
    std::vector<ReplyEmojiSendSettings> ReplySettings;
    std::vector<ApplyCardEmojiSendSettings> ApplyCardSettings;
    std::vector<OnStartBattleEmojiSendSettings> OnStartBattleSettings;
    std::vector<OnEndBattleEmojiSendSettings> OnEndBattleSettings;
    std::vector<ByTimeEmojiSendSettings> ByTimeSettings;
    std::vector<OnFlagCapturedEmojiSendSettings> OnFlagCapturedSettings;
    std::vector<OnSquadDeadEmojiSendSettings> OnSquadDeadSettings;
    // Uses the same entry type as OnSquadDeadSettings, so a member added to that type appears in
    // both lists. Only the list an entry stands in tells the two occasions apart.
    std::vector<OnSquadDeadEmojiSendSettings> OnSquadGroupDeadSettings;

    // A new occasion needs an entry here as well as a member above. The quoted names are the ones
    // used in the content, so changing one also changes the data format.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"DelaySend", &BotEmojiReactionSettings::DelaySend},
        SimKit::Field{"ReplySettings", &BotEmojiReactionSettings::ReplySettings},
        SimKit::Field{"ApplyCardSettings", &BotEmojiReactionSettings::ApplyCardSettings},
        SimKit::Field{"OnStartBattleSettings", &BotEmojiReactionSettings::OnStartBattleSettings},
        SimKit::Field{"OnEndBattleSettings", &BotEmojiReactionSettings::OnEndBattleSettings},
        SimKit::Field{"ByTimeSettings", &BotEmojiReactionSettings::ByTimeSettings},
        SimKit::Field{"OnFlagCapturedSettings", &BotEmojiReactionSettings::OnFlagCapturedSettings},
        SimKit::Field{"OnSquadDeadSettings", &BotEmojiReactionSettings::OnSquadDeadSettings},
        SimKit::Field{"OnSquadGroupDeadSettings", &BotEmojiReactionSettings::OnSquadGroupDeadSettings},
    };
};

}  // namespace Halvrek::Systems
