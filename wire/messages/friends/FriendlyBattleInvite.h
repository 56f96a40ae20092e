#pragma once
// An invitation to a friendly battle (hub callback OnFriendlyBattleInviteArrived).
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/battle/BattleMode.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Messages {

class FriendlyBattleInvite {
public:
    int32_t trophyPoints = 0;      // the inviter's
    int32_t sourceExperience = 0;  // the inviter's experience points
    NullableString nickname;
    NullableString avatarId;  // the inviter's avatar number as decimal text
    NullableString sourceUserId;
    NullableString targetUserId;
    NullableString roomId;  // the battle room to join
    int32_t timeout = 0;    // lifetime of the invitation in seconds
    PlayerData::CardsData::BattleMode battleMode = PlayerData::CardsData::BattleMode::FlagCapture;
    NullableString locationCode;

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"trophyPoints">(&FriendlyBattleInvite::trophyPoints),
                         Key<"sourceExperience">(&FriendlyBattleInvite::sourceExperience),
                         Key<"nickname">(&FriendlyBattleInvite::nickname),
                         Key<"avatarId">(&FriendlyBattleInvite::avatarId),
                         Key<"sourceUserId">(&FriendlyBattleInvite::sourceUserId),
                         Key<"targetUserId">(&FriendlyBattleInvite::targetUserId),
                         Key<"roomId">(&FriendlyBattleInvite::roomId), Key<"timeout">(&FriendlyBattleInvite::timeout),
                         Key<"battleMode">(&FriendlyBattleInvite::battleMode),
                         Key<"locationCode">(&FriendlyBattleInvite::locationCode));
    }

    friend bool operator==(const FriendlyBattleInvite&, const FriendlyBattleInvite&) = default;
};

}  // namespace Halvrek::SharedLogic::Messages
