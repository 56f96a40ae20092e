#pragma once
// The base of every attack asset: which processor performs the attack, whether it is ranged, its
// numbers, and the Attack record a unit carries for it.
#include <string>
#include <string_view>
#include <tuple>

#include "platform/simkit/Frame.h"
#include "platform/simkit/SimAsset.h"
#include "sim/rules/settings/AttackProcessorType.h"
#include "sim/rules/settings/AttackSettingsContainer.h"
#include "sim/rules/settings/SettingsJsonForward.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/Attack.h"

namespace Halvrek::Systems {

class AttackSettings : public SimKit::AssetBase<AttackSettings> {
public:
    static constexpr std::string_view ClassName = "AttackSettings";

    [[nodiscard]] virtual const AttackSettingsContainer& GetSettings() const = 0;
    [[nodiscard]] virtual Systems::AttackProcessorType AttackProcessorType() const = 0;
    // A fresh attack record for this attack, its speed-multiplier list allocated on the frame.
    [[nodiscard]] virtual Attack GetAttack(SimKit::Frame& frame, AssetRefAttackSettings refAttackSettings) const = 0;
    [[nodiscard]] virtual bool IsRanged() const = 0;
    virtual bool SetJSONData(std::string_view json, std::string& error) = 0;

protected:
    // What every kind's record starts with.
    [[nodiscard]] static Attack NewAttack(SimKit::Frame& frame, AssetRefAttackSettings refAttackSettings);
};

// One attack kind: its container, its processor and whether it is ranged.
template <class Self, class TContainer, Systems::AttackProcessorType Processor, bool Ranged>
class AttackSettingsOf : public SimKit::AssetBase<Self, AttackSettings> {
public:
    using ContainerType = TContainer;

    TContainer Container;
    Systems::AttackProcessorType attackProcessorType = Processor;

    [[nodiscard]] const AttackSettingsContainer& GetSettings() const override { return Container; }
    [[nodiscard]] Systems::AttackProcessorType AttackProcessorType() const override { return attackProcessorType; }
    [[nodiscard]] bool IsRanged() const override { return Ranged; }
    bool SetJSONData(std::string_view json, std::string& error) override { return Container.SetJSONData(json, error); }

    // The processor type is fixed by the class, not read from content.
    static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"Container", &AttackSettingsOf::Container}};
};

}  // namespace Halvrek::Systems
