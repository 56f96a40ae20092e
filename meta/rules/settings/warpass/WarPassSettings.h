#pragma once
// The war-pass seasons and the battle token pool.
#include <cstdint>
#include <optional>

#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/warpass/SeasonSettings.h"
#include "meta/rules/settings/warpass/TokenPoolSettings.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels::WarPass {

class WarPassSettings {
public:
    // Wire members, in order.
    RecordArray<SeasonSettings> Seasons;  // sheet order
    Box<WarPass::TokenPoolSettings> TokenPoolSettings;

    // The first season whose SeasonId equals `seasonId`; null when none does.
    [[nodiscard]] const SeasonSettings* GetSeason(int32_t seasonId) const;
    [[nodiscard]] SeasonSettings* GetSeason(int32_t seasonId);

    // The last level's MinTokens plus the repeatable reward's MinPoints. No value when the season,
    // its levels or its repeatable reward are missing.
    [[nodiscard]] std::optional<int32_t> GetMaxSeasonTokens(int32_t seasonId) const;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"Seasons">(&WarPassSettings::Seasons),
                         Key<"TokenPoolSettings">(&WarPassSettings::TokenPoolSettings));
    }

    friend bool operator==(const WarPassSettings&, const WarPassSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels::WarPass
