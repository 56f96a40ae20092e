#pragma once
// The battle scene's application-side ports over the real services: the local player as the battle
// sends it into the simulation and the battle tutorials' hand lock.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/battle/scene/BattleServices.h"
#include "client/room/RoomServices.h"

namespace Halvrek::Client {

class PlayerDecks;
class SettingsProvider;

// The profile's name and experience level, and the running battle mode's current deck (empty while
// that mode has no decks), looked up when the battle asks.
class BattlePlayer final : public Battle::IBattlePlayerSource {
public:
    using Decks = std::function<std::shared_ptr<PlayerDecks>()>;
    BattlePlayer(const IRoomPlayerProfile& profile, const IBattleSettingsSource& settings, Decks decks)
        : profile_(&profile), settings_(&settings), decks_(std::move(decks)) {}
    [[nodiscard]] std::string PlayerName() const override { return profile_->Name(); }
    [[nodiscard]] int32_t PlayerLevelIndex() const override;
    [[nodiscard]] std::vector<Systems::DeckSlot> CurrentBattleDeck() const override;

private:
    const IRoomPlayerProfile* profile_;
    const IBattleSettingsSource* settings_;
    Decks decks_;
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
