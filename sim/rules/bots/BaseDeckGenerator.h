#pragma once
// The computer opponent's generated deck: about the mana cost and the sum of card and perk grades of
// player 0's deck, shifted by the bot's difficulty, from the cards of the current arena. Every draw
// comes from the frame's random source, so every participant builds the same deck. The Limited
// generator matches the cost and the grades, the Endless one the grades only.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "sim/rules/settings/BotBattleSettings.h"
#include "sim/schema/components/ArmySlot.h"

namespace Halvrek::Systems {

class CardSettings;
class MetaSettings;

class BaseDeckGenerator {
public:
    // amount copies of one card.
    struct Slot {
        const CardSettings* card = nullptr;
        int32_t amount = 0;
        int32_t idGrade = 0;
        std::vector<int32_t> perkGrades;
        [[nodiscard]] bool IsEmpty() const { return card == nullptr; }
    };

    virtual ~BaseDeckGenerator() = default;

    // The whole job: five attempts at most, the one nearest to the player's grade sum kept, its perk
    // grades matched, the EventBotInitialized report raised. An empty list (logged) when the bot
    // battle settings allow no generation (CopiesInSlot below 1).
    [[nodiscard]] std::vector<ArmySlot> GetBestGeneratedEquivalentSetup(SimKit::Frame& frame,
                                                                        const std::vector<ArmySlot>& playerSlots) const;

    // Each generator's choice of cards.
    [[nodiscard]] virtual std::vector<Slot> GetBestGeneratedSlots(SimKit::Frame& frame,
                                                                  const BotBattleSettings::DeckSettings& deckSettings,
                                                                  const MetaSettings& metaSettings,
                                                                  std::vector<const CardSettings*>& availableCards,
                                                                  int32_t targetCost) const = 0;

    // ---- steps, public for the tests ----
    [[nodiscard]] static std::vector<Slot> CreateEmptySlots(int32_t amount);
    [[nodiscard]] std::vector<Slot> GetEquivalentSetup(SimKit::Frame& frame, const std::vector<ArmySlot>& playerSlots,
                                                       const BotBattleSettings::DeckSettings& deckSettings,
                                                       const MetaSettings& metaSettings,
                                                       const BotBattleSettings::DifficultySettings& difficulty,
                                                       int32_t& delta) const;
    // The arena's squad and spell cards in order, without the excluded codes and unknown ones.
    [[nodiscard]] static std::vector<const CardSettings*> GetAvailableCards(SimKit::Frame& frame,
                                                                            const BotBattleSettings::DeckSettings& deckSettings);
    static void SetupEquivalentGrades(SimKit::Frame& frame, const BotBattleSettings::DeckSettings& deckSettings,
                                      const MetaSettings& metaSettings, std::vector<Slot>& slots,
                                      SimKit::FixedPoint playerAverage, int32_t gradeBonus, int32_t& delta);
    static void ReplaceCardForLowerRarities(SimKit::Frame& frame, const BotBattleSettings::DeckSettings& deckSettings,
                                            const MetaSettings& metaSettings, std::vector<Slot>& slots, int32_t& delta);
    static void IncreaseCardGrades(const MetaSettings& metaSettings, std::vector<Slot>& slots, int32_t& delta);
    static void SetupPerkGrades(SimKit::Frame& frame, const std::vector<ArmySlot>& playerSlots,
                                const MetaSettings& metaSettings, std::vector<Slot>& slots);
    // false when no slot holds a perk entry below its cap.
    static bool TryGetMinIdGradePerk(const MetaSettings& metaSettings, const std::vector<Slot>& slots, int32_t& slotIndex,
                                     int32_t& perkIndex);
    static void AddCardToSlot(const CardSettings* card, int32_t idGrade, std::vector<Slot>& slots, int32_t& amountInSlot);
    [[nodiscard]] static bool IsAllSlotsFilled(const std::vector<Slot>& slots);
    [[nodiscard]] static std::vector<ArmySlot> ConvertInternalSlotsToArmy(SimKit::Frame& frame, const std::vector<Slot>& slots);
    // "lvl={0}, cost={1}/{2}, avg_lvl={3}/{4} (p/b) at {5}/{6}it"
    [[nodiscard]] static std::string GenerationStatistics(SimKit::Frame& frame, int32_t level,
                                                          const std::vector<ArmySlot>& playerSlots,
                                                          const std::vector<Slot>& generatedSlots, int32_t attempt);

    // ---- measures ----
    [[nodiscard]] static int32_t GetSlotsCost(SimKit::Frame& frame, const std::vector<ArmySlot>& slots);
    [[nodiscard]] static int32_t GetSlotsCost(const std::vector<Slot>& slots);
    [[nodiscard]] static SimKit::FixedPoint GetArmySlotsAverageGrade(const std::vector<ArmySlot>& slots);
    [[nodiscard]] static SimKit::FixedPoint GetGeneratedSlotsAverageGrade(const std::vector<Slot>& slots);
    [[nodiscard]] static int32_t GetAmountCards(const std::vector<Slot>& slots);
    [[nodiscard]] static int32_t GetSumPerkGrades(SimKit::Frame& frame, const std::vector<ArmySlot>& slots);
    [[nodiscard]] static int32_t GetSumPerkGrades(const std::vector<Slot>& slots);

    static constexpr int32_t MaxAttempts = 5;
};

class LimitedDeckGenerator final : public BaseDeckGenerator {
public:
    [[nodiscard]] std::vector<Slot> GetBestGeneratedSlots(SimKit::Frame& frame, const BotBattleSettings::DeckSettings& deckSettings,
                                                          const MetaSettings& metaSettings,
                                                          std::vector<const CardSettings*>& availableCards,
                                                          int32_t targetCost) const override;
    static void FillSlots(SimKit::Frame& frame, const MetaSettings& metaSettings, int32_t targetCost, int32_t maxAmountInSlot,
                          std::vector<const CardSettings*>& availableCards, std::vector<Slot>& slots);
    static void AddCardsToSlots(SimKit::Frame& frame, int32_t targetCost, int32_t maxAmountInSlot, std::vector<Slot>& slots);
};

class EndlessDeckGenerator final : public BaseDeckGenerator {
public:
    [[nodiscard]] std::vector<Slot> GetBestGeneratedSlots(SimKit::Frame& frame, const BotBattleSettings::DeckSettings& deckSettings,
                                                          const MetaSettings& metaSettings,
                                                          std::vector<const CardSettings*>& availableCards,
                                                          int32_t targetCost) const override;
    static void FillSlots(SimKit::Frame& frame, const MetaSettings& metaSettings, int32_t maxAmountInSlot,
                          std::vector<const CardSettings*>& availableCards, std::vector<Slot>& slots);
};

}  // namespace Halvrek::Systems
