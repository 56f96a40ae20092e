#pragma once
// The seasonal war pass: the seasons the player has taken part in and the battle token pool.
// Its notifications are raised at once; the war-pass commands call them from queued actions.
#include <cstdint>
#include <stdexcept>

#include "meta/model/Event.h"
#include "meta/model/ModelSupport.h"
#include "meta/model/progression/warpass/SeasonModel.h"
#include "meta/model/progression/warpass/TokenPoolModel.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel {

class WarPassModel {
public:
    Event<int32_t> OnSeasonStart;                  // season id
    Event<int32_t, int32_t> OnTokensAdded;         // season id, amount
    Event<int32_t, int32_t> OnTokensForBattleAdded;  // tokens from the pool, token doublers
    Event<int32_t, int32_t> OnWarPassLevelUnlocked;  // season id, level index
    Event<int32_t> OnActivatePremiumPass;          // season id

    // Wire members, in order (the misspelt name is the wire key).
    int32_t CurrenSeasonId = -1;
    RecordArray<SeasonModel> Seasons = std::vector<Box<SeasonModel>>{};
    Box<TokenPoolModel> TokenPool = TokenPoolModel{};

    [[nodiscard]] SeasonModel* GetSeason(int32_t seasonId) { return Find(seasonId); }
    [[nodiscard]] SeasonModel* GetCurrentSeason() { return Find(CurrenSeasonId); }

    // The season must exist and the level index must lie inside its levels: anything else is a
    // fault of the calling command and throws (std::out_of_range or NullReferenceError).
    void IssueFreeReward(int32_t seasonId, int32_t level) { LevelOf(seasonId, level).freeRewardModel->IsObtained = true; }
    void IssuePremiumReward(int32_t seasonId, int32_t level) {
        LevelOf(seasonId, level).premiumRewardModel->IsObtained = true;
    }

    void InvokeOnTokensAdded(int32_t seasonId, int32_t amount) { OnTokensAdded.Invoke(seasonId, amount); }
    void InvokeOnTokensForBattleAdded(int32_t tokensFromPool, int32_t tokenDoublers) {
        OnTokensForBattleAdded.Invoke(tokensFromPool, tokenDoublers);
    }
    void InvokeOnWarPassLevelUnlocked(int32_t seasonId, int32_t level) { OnWarPassLevelUnlocked.Invoke(seasonId, level); }
    void InvokeOnSeasonStart(int32_t seasonId) { OnSeasonStart.Invoke(seasonId); }
    void InvokeOnActivatePremiumPass(int32_t seasonId) { OnActivatePremiumPass.Invoke(seasonId); }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"CurrenSeasonId">(&WarPassModel::CurrenSeasonId),
                         Key<"Seasons">(&WarPassModel::Seasons),
                         Key<"TokenPool">(&WarPassModel::TokenPool));
    }

    friend bool operator==(const WarPassModel&, const WarPassModel&) = default;

private:
    SeasonModel* Find(int32_t seasonId) {
        if (!Seasons) throw NullReferenceError("null season list");
        for (auto& s : *Seasons)
            if (s->SeasonId == seasonId) return s.Get();
        return nullptr;
    }
    WarPassLevel& LevelOf(int32_t seasonId, int32_t level) {
        SeasonModel* season = Find(seasonId);
        if (!season) throw NullReferenceError("no war-pass season with that id");
        if (!season->Levels) throw NullReferenceError("null war-pass level array");
        auto& levels = *season->Levels;
        if (level < 0 || static_cast<size_t>(level) >= levels.size()) throw std::out_of_range("war-pass level index");
        return *levels[static_cast<size_t>(level)];
    }
};

}  // namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel
