#pragma once
// Auto-battle tokens. Every notification is queued.
#include <cstdint>
#include <string>

#include "meta/model/Event.h"
#include "meta/model/IPostExecutionEvents.h"
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::AutoBattle {

class AutoBattleModel {
public:
    Event<> OnUpdatedTokens;
    Event<int32_t> OnAddAutoBattlesInBattles;  // price
    Event<bool> OnCanActivate;

    // Wire members, in order.
    int32_t Tokens = 0;
    Wire::DateTime DateLastUpdateDailyTokens = Wire::DateTime(Wire::DateTime::UnixEpochTicks);
    NullableString ActiveBattleGuid = std::string();

    void SetTokens(int32_t value, Wire::DateTime date, IPostExecutionEvents& events) {
        Tokens = value;
        DateLastUpdateDailyTokens = date;
        QueueUpdatedTokens(events);
    }
    void AddTokens(int32_t value, IPostExecutionEvents& events) {
        Tokens = static_cast<int32_t>(static_cast<uint32_t>(Tokens) + static_cast<uint32_t>(value));
        QueueUpdatedTokens(events);
    }
    // Never below 0: a battle taken with no token left costs nothing rather than leaving -1.
    void UseTokenForBattle(NullableString battleGuid, IPostExecutionEvents& events) {
        ActiveBattleGuid = std::move(battleGuid);
        if (Tokens > 0) --Tokens;
        QueueUpdatedTokens(events);
        CanActivate(true, events);
    }
    void CanActivate(bool status, IPostExecutionEvents& events) {
        events.AddPostExecutionEvents([this, status] { OnCanActivate.Invoke(status); });
    }
    void InvokeOnAddAutoBattlesInBattles(int32_t price, IPostExecutionEvents& events) {
        events.AddPostExecutionEvents([this, price] { OnAddAutoBattlesInBattles.Invoke(price); });
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"Tokens">(&AutoBattleModel::Tokens),
                         Key<"DateLastUpdateDailyTokens">(&AutoBattleModel::DateLastUpdateDailyTokens),
                         Key<"ActiveBattleGuid">(&AutoBattleModel::ActiveBattleGuid));
    }

    friend bool operator==(const AutoBattleModel&, const AutoBattleModel&) = default;

private:
    // The subscribers of this moment: one added before the command ends is not told, and with
    // nobody listening nothing is queued.
    void QueueUpdatedTokens(IPostExecutionEvents& events) {
        if (!OnUpdatedTokens.HasSubscribers()) return;
        events.AddPostExecutionEvents([handlers = OnUpdatedTokens.Snapshot()] {
            for (const auto& h : handlers) h();
        });
    }
};

}  // namespace Halvrek::SharedLogic::MetaModels::AutoBattle
