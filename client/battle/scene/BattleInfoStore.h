#pragma once
// The saved record of a rated battle ("BattleInfo" in the preferences, JSON of BattleInfo with its
// fields in declaration order at every level), so that a battle the player walked out of is still
// counted when the lobby next shows its main screen.
#include <optional>
#include <string>
#include <string_view>

#include "client/services/BattleRewardManager.h"
#include "platform/prefs/PrefsStore.h"

namespace Halvrek::Client::Battle {

class BattleInfoStore final : public IBattleStatusStore {
public:
    static constexpr std::string_view BattleInfoKey = "BattleInfo";

    explicit BattleInfoStore(Prefs::PrefsStore& prefs) : prefs_(prefs) {}

    void SaveBattleInfo(const BattleInfo& record);
    // None when the key is missing, empty or does not read as a record.
    [[nodiscard]] std::optional<BattleInfo> GetBattleStatus() const override;
    void ResetBattleStatus() override;

    [[nodiscard]] static std::string ToJson(const BattleInfo& record);
    [[nodiscard]] static std::optional<BattleInfo> FromJson(std::string_view text);

private:
    Prefs::PrefsStore& prefs_;
};

}  // namespace Halvrek::Client::Battle
