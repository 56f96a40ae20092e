/*
 * A caller gives a chest code and a level to the provider, which resolves the code to its settings
 * and forwards the question to the calculator for their class. The calculators share one interface
 * and keep no results, so each answer is computed from the settings current at the time of the
 * call. Only the static-chest calculator needs outside help, a rarity lookup, because its settings
 * list cards by code.
 */
#pragma once
// What a chest would hold at a trophy-road level, for the trophy-road screen: a gold range, a card
// count and card counts by rarity. Display estimates only; the chest commands decide the content.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "client/services/MetaServicePorts.h"
#include "meta/rules/settings/cards/Rarity.h"
#include "meta/rules/settings/chests/BaseChestSettings.h"

namespace Halvrek::Client::Services {

using ChestRarity = SharedLogic::Source::GameSettings::CardsSettings::Rarity;

// Both ends are inclusive, and equal ends stand for an exact amount. Nothing here enforces that
// Min is not above Max.
struct MinMax {
    int32_t Min = 0;
    int32_t Max = 0;
    static MinMax Zero() { return {}; }
    friend bool operator==(const MinMax&, const MinMax&) = default;
};

struct RarityMinMaxData {
    ChestRarity Rarity = ChestRarity::Common;
    // The type is qualified because the member has the same name and would otherwise hide it
    // inside the struct.
    Services::MinMax MinMax;
    friend bool operator==(const RarityMinMaxData&, const RarityMinMaxData&) = default;
};

// The cards director's lookup of a card's rarity by code.
class ICardRarityLookup {
public:
    virtual ~ICardRarityLookup() = default;
    // The caller should read rarity only after a true result, as StaticChestData does.
    [[nodiscard]] virtual bool TryGetCardRarity(const std::string& code, ChestRarity& rarity) const = 0;
};

// Each implementation casts the chest to its own settings class without a check, so the object
// passed must be of that class; ChestDataProvider ensures this by choosing through DataFor.
class BaseChestData {
public:
    virtual ~BaseChestData() = default;
    [[nodiscard]] virtual MinMax GetAmountGold(const SharedLogic::GameSettingsModels::BaseChestSettings& chest,
                                               int32_t trophyRoadLevel) const = 0;
    [[nodiscard]] virtual int32_t GetAmountCards(const SharedLogic::GameSettingsModels::BaseChestSettings& chest,
                                                 int32_t trophyRoadLevel) const = 0;
    // One entry per rarity, rarest first.
    [[nodiscard]] virtual std::vector<RarityMinMaxData> GetAmountCardsByRarity(
        const SharedLogic::GameSettingsModels::BaseChestSettings& chest, int32_t trophyRoadLevel) const = 0;
};

// The one kind here whose amounts depend on the level, and whose card counts can be real ranges.
class RandomChestData final : public BaseChestData {
public:
    MinMax GetAmountGold(const SharedLogic::GameSettingsModels::BaseChestSettings& chest, int32_t level) const override;
    int32_t GetAmountCards(const SharedLogic::GameSettingsModels::BaseChestSettings& chest, int32_t level) const override;
    std::vector<RarityMinMaxData> GetAmountCardsByRarity(const SharedLogic::GameSettingsModels::BaseChestSettings& chest,
                                                         int32_t level) const override;
};

class StaticChestData final : public BaseChestData {
public:
    // Keeps a reference, so the lookup must outlive this object.
    explicit StaticChestData(const ICardRarityLookup& cardsDirector) : cardsDirector_(cardsDirector) {}
    MinMax GetAmountGold(const SharedLogic::GameSettingsModels::BaseChestSettings& chest, int32_t level) const override;
    int32_t GetAmountCards(const SharedLogic::GameSettingsModels::BaseChestSettings& chest, int32_t level) const override;
    std::vector<RarityMinMaxData> GetAmountCardsByRarity(const SharedLogic::GameSettingsModels::BaseChestSettings& chest,
                                                         int32_t level) const override;

private:
    const ICardRarityLookup& cardsDirector_;
};

// Its settings give amounts by rarity directly, so it needs no card lookup.
class WildCardChestData final : public BaseChestData {
public:
    MinMax GetAmountGold(const SharedLogic::GameSettingsModels::BaseChestSettings& chest, int32_t level) const override;
    int32_t GetAmountCards(const SharedLogic::GameSettingsModels::BaseChestSettings& chest, int32_t level) const override;
    std::vector<RarityMinMaxData> GetAmountCardsByRarity(const SharedLogic::GameSettingsModels::BaseChestSettings& chest,
                                                         int32_t level) const override;
};

// Holds one calculator per supported chest class and looks the settings up anew for each query.
class ChestDataProvider {
public:
    // The settings source and the lookup are both kept by reference and must outlive the provider.
    ChestDataProvider(IGameSettingsSource& settingsProvider, const ICardRarityLookup& cardsDirector);

    // The last chest with the code wins.
    bool TryGetSettings(const std::string& code, const SharedLogic::GameSettingsModels::BaseChestSettings*& chest) const;
    // None (0 for the count) when no chest has the code, or for a chest kind without an estimate
    // (the static-card kind).
    [[nodiscard]] std::optional<MinMax> GetAmountGold(const std::string& code, int32_t trophyRoadLevel) const;
    [[nodiscard]] int32_t GetAmountCards(const std::string& code, int32_t trophyRoadLevel) const;
    [[nodiscard]] std::optional<std::vector<RarityMinMaxData>> GetAmountCardsByRarity(const std::string& code,
                                                                                     int32_t trophyRoadLevel) const;

private:
    // On success chest is set along with the returned calculator. A null result may still leave
    // chest set, when the code was found but its class has no calculator.
    [[nodiscard]] const BaseChestData* DataFor(const std::string& code,
                                               const SharedLogic::GameSettingsModels::BaseChestSettings*& chest) const;

    // Asked on each query and not cached, so replaced settings take effect at once.
    IGameSettingsSource& settingsProvider_;
    // Keyed by the settings class, filled in the constructor and only read afterwards.
    std::map<std::type_index, std::unique_ptr<BaseChestData>> datas_;
};

}  // namespace Halvrek::Client::Services
