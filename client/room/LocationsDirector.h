#pragma once
// The client's list of battle locations, mirrored from the meta model, and the random choice of the
// next battle's location by the rules of the selected battle variant.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/room/GameDirector.h"
#include "client/room/RoomServices.h"
#include "client/shell/contracts/ClientSignals.h"
#include "meta/model/MetaModelForward.h"
#include "meta/model/battle/BattleLocationModel.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Client {

struct LocationWithProbability {
    std::string Code;
    float Probability = 0;
};


// What the locations director reads of battle variants and the trophy road, and the meta signals it fires.
class ILocationRules {
public:
    virtual ~ILocationRules() = default;
    [[nodiscard]] virtual bool CurrentVariantIsSpecialEvent() const = 0;
    [[nodiscard]] virtual std::vector<LocationWithProbability> CurrentAvailableLocations() const = 0;
    [[nodiscard]] virtual std::vector<std::string> CurrentArenaLocations() const = 0;
    // The locations of the first battle variant of the game settings with that mode; none without one.
    [[nodiscard]] virtual std::optional<std::vector<LocationWithProbability>> FirstVariantLocations(Systems::BattleMode mode) const = 0;
    virtual void FireUnlockBattleLocation(const std::string& code) = 0;
    virtual void FireCheckStateBattleLocations() = 0;
};

class BattleLocation {
public:
    BattleLocation(SharedLogic::MetaModels::Battle::BattleLocationModel& model, Signals::SignalHub& signals);
    ~BattleLocation();
    BattleLocation(const BattleLocation&) = delete;
    BattleLocation& operator=(const BattleLocation&) = delete;
    [[nodiscard]] std::string Code() const { return model_ ? model_->Code.value_or("") : code_; }
    [[nodiscard]] bool IsUnlocked() const { return model_ ? model_->IsUnlocked : false; }
    // Stops listening to the model (soft restart).
    void Release();

private:
    SharedLogic::MetaModels::Battle::BattleLocationModel* model_;
    Signals::SignalHub& signals_;
    std::string code_;
    uint64_t token_ = 0;
};

class LocationsDirector final : public ILocationChooser {
public:
    LocationsDirector(Signals::SignalHub& signals, ILocationRules& rules, IClientRandom& random);
    ~LocationsDirector() override;

    // On every installed meta model (the model must outlive the next update or restart).
    void OnMetaModelUpdated(SharedLogic::MetaModels::MetaModel& model);
    void OnGameRestarted();

    [[nodiscard]] const std::vector<std::unique_ptr<BattleLocation>>& Locations() const { return locations_; }
    void Unlock(const std::string& code) { rules_.FireUnlockBattleLocation(code); }
    [[nodiscard]] bool IsAvailableForCurrentBattleVariant(const std::string& code) const;
    [[nodiscard]] std::string GetRandom() override;
    [[nodiscard]] std::string GetRandomLocationByBattleMode(Systems::BattleMode mode) override;
    // The weighted draw: false only for an empty list.
    bool TryRandomizeLocation(const std::vector<LocationWithProbability>& available, float probabilityFactor, std::string& code);

private:
    void Update();
    Signals::SignalHub& signals_;
    ILocationRules& rules_;
    IClientRandom& random_;
    SharedLogic::MetaModels::MetaModel* metaModel_ = nullptr;
    uint64_t updatedToken_ = 0;
    std::vector<std::unique_ptr<BattleLocation>> locations_;
};

}  // namespace Halvrek::Client
