#pragma once
// The battle scene's application-side ports over the real services: the local player as the battle
// sends it into the simulation and the battle tutorials' hand lock.
#include <optional>
#include <string>
#include <vector>

#include "client/battle/scene/BattleServices.h"
#include "client/room/RoomServices.h"

namespace Halvrek::Client {

class SettingsProvider;

// The profile's name and experience level. The battle deck stays empty until the decks are bound for
// real (the simulation then deals the player no cards).
class BattlePlayer final : public Battle::IBattlePlayerSource {
public:
    BattlePlayer(const IRoomPlayerProfile& profile, const IBattleSettingsSource& settings) : profile_(&profile), settings_(&settings) {}
    [[nodiscard]] std::string PlayerName() const override { return profile_->Name(); }
    [[nodiscard]] int32_t PlayerLevelIndex() const override;
    [[nodiscard]] std::vector<Systems::DeckSlot> CurrentBattleDeck() const override { return {}; }

private:
    const IRoomPlayerProfile* profile_;
    const IBattleSettingsSource* settings_;
};

// The settings provider's battle tutorial of that code and mode (else the code's default one).
class TutorialLockSettings final : public Battle::ITutorialSettingsSource {
public:
    explicit TutorialLockSettings(const SettingsProvider& provider) : provider_(&provider) {}
    [[nodiscard]] std::optional<bool> OnStartLockPlayerActions(const std::string& tutorialCode, Systems::BattleMode mode) const override;

private:
    const SettingsProvider* provider_;
};

}  // namespace Halvrek::Client
