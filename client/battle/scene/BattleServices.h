#pragma once
// What the battle scene uses of services owned by other parts of the client, each seen through the
// calls made on it: the meta services that settle a battle's outcome, the statistics collector, the
// scene's presentation cues, the deck warmer and the tutorial's hand lock. The game director's current
// battle and the running simulation are in BattleGameInfo.h.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/battle/scene/BattleGameInfo.h"
#include "client/services/BattleRewardManager.h"
#include "platform/msgpack/DateTime.h"
#include "platform/tasks/Task.h"
#include "sim/schema/components/BattleMode.h"
#include "sim/schema/components/BattleResultInfo.h"
#include "sim/schema/components/BattleStatisticsInfo.h"
#include "sim/schema/start/DeckSlot.h"
#include "wire/messages/profile/BattleResultData.h"

namespace Halvrek::Client::Battle {

// The local player as the battle sends it into the simulation (player data, decks, experience).
class IBattlePlayerSource {
public:
    virtual ~IBattlePlayerSource() = default;
    [[nodiscard]] virtual std::string PlayerName() const = 0;
    // 0-based level of the player's experience (ExperienceSettings.GetLevel).
    [[nodiscard]] virtual int32_t PlayerLevelIndex() const = 0;
    // The current battle deck as the simulation's deck slots (empty slots skipped).
    [[nodiscard]] virtual std::vector<Systems::DeckSlot> CurrentBattleDeck() const = 0;
};

// The meta services that settle a battle's outcome.
class IBattleMetaServices {
public:
    virtual ~IBattleMetaServices() = default;
    virtual void CachePlayerData() = 0;
    virtual BattleReward ApplyReward(LocalPlayerBattleResult result, GameType gameType, int32_t opponentRating,
                                     bool isFriendlyBattle) = 0;
    [[nodiscard]] virtual int32_t CalculateTrophiesReward(LocalPlayerBattleResult result, int32_t playerTrophies,
                                                          int32_t opponentTrophies, GameType gameType) const = 0;
    virtual void SaveBattleResult(const SharedLogic::Messages::BattleResultData& data) = 0;
    // The code of the card a simulation card asset belongs to, none when no settings group has it.
    [[nodiscard]] virtual std::optional<std::string> CardCodeOfAsset(int64_t cardAssetId) const = 0;
    // The experience of the player's card, none when the code is not a card of the player.
    [[nodiscard]] virtual std::optional<int64_t> CardExperience(const std::string& code) const = 0;
    // Fires AddExperienceCardMetaSignal; the bound command runs at once on the local model.
    virtual void AddExperienceCard(const std::string& code, float value, Systems::BattleMode mode,
                                   LocalPlayerBattleResult result) = 0;
    [[nodiscard]] virtual Wire::DateTime GetNow() const = 0;
    virtual void TryResetNeedPlayOnNewLocation(const std::string& location) = 0;
    // The victory-chest offer of the rewarded ads.
    [[nodiscard]] virtual bool HasActiveVictoryChest() const = 0;
    virtual void CreateNewVictoryChest() = 0;
    [[nodiscard]] virtual bool IsTutorialStartedFromLobbyMenu() const = 0;
    // The crash-report breadcrumb "location: ...; battleMode: ...; gameType: ...; playerDeck: ...; opponentDeck: ...".
    virtual void SendGameStateBattleInfo(const std::string& line) = 0;
};

// The battle's statistics and analytics collector.
class IBattleStatisticsCollector {
public:
    virtual ~IBattleStatisticsCollector() = default;
    virtual void Start(GameType gameType, const std::string& battleId, bool vsBot, int32_t opponentRating) = 0;
    virtual void SetEnemyArmyInfo(int32_t cardsAmount, float armyCost, int32_t armyLevel, bool isReconnected) = 0;
    // The local army's whole win points, kept up to date by its army view.
    virtual void SetWinPointsCount(int32_t winPoints) = 0;
    virtual void Finish(const Systems::BattleResultInfo& result, const Systems::BattleStatisticsInfo& statistics,
                        bool win, const BattleReward& reward, int32_t localTeam) = 0;
};

// The presentation cues the battle manager starts: jingles, the camera's finish move, map animals, marks.
class IBattlePresentationCues {
public:
    virtual ~IBattlePresentationCues() = default;
    virtual void PlayStartBattleSound() = 0;
    virtual void PlayFinishBattleSound(bool isWin) = 0;
    virtual void SetFinishBattleCameraState() = 0;
    virtual void StartInitialAnimalsAnimation() = 0;
    virtual void PlayManaBoostBackground() = 0;
    virtual void ShowDoubleManaPopup() = 0;
    virtual void Show10SecondsLeftPopup() = 0;
    // The name of the active scene (the battle location's scene).
    [[nodiscard]] virtual std::string ActiveSceneName() const = 0;
};

// Warms the assets of a deck before the battle (the battle resource warmer).
class IDeckWarmer {
public:
    virtual ~IDeckWarmer() = default;
    virtual Tasks::Task<void> WarmDecks(Systems::BattleMode mode, std::vector<Systems::DeckSlot> deck) = 0;
};

// The tutorial lock of the hand (the hand controller).
class IHandTutorialLock {
public:
    virtual ~IHandTutorialLock() = default;
    virtual void SetTutorialLock(bool isTutorial) = 0;
};

// Whether the battle tutorial locks the player's hand from its start.
class ITutorialSettingsSource {
public:
    virtual ~ITutorialSettingsSource() = default;
    // The settings of the tutorial of that code and mode: none when there is none, else OnStartLockPlayerActions.
    [[nodiscard]] virtual std::optional<bool> OnStartLockPlayerActions(const std::string& tutorialCode,
                                                                      Systems::BattleMode mode) const = 0;
};

}  // namespace Halvrek::Client::Battle
