/*
 * Gathers ten entity template references into one asset, so that a battle finds its prototypes
 * through a single configured reference. The class has no logic: the field table ties each data
 * key to its member for code that reads or walks the asset.
 */
#pragma once
// The entity templates the battle creates its entities from; named by RuntimeConfig.PrototypeAssetRefs.
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/SimAsset.h"
#include "sim/schema/assets/AssetRefEntityTemplate.h"
#include "sim/schema/assets/AssetRefs.h"

namespace Halvrek::Systems {

// Passes its own type to AssetBase, so the base can reach ClassName and Fields at compile time.
class PrototypeAssetRefs : public SimKit::AssetBase<PrototypeAssetRefs> {
public:
    static constexpr std::string_view ClassName = "PrototypeAssetRefs";

    AssetRefEntityTemplate Flag;
    AssetRefEntityTemplate Army;
    AssetRefEntityTemplate Unit;
    AssetRefEntityTemplate Squad;
    AssetRefEntityTemplate AuraSceneHolder;
    AssetRefEntityTemplate Tutorial;
    AssetRefEntityTemplate Commander;
    AssetRefEntityTemplate Trap;
    AssetRefEntityTemplate Portal;
    AssetRefEntityTemplate Tower;

    // Must stay below the members, because a static initializer inside a class can only name
    // members already declared. A new reference needs an entry here to be seen by table-driven
    // code.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Flag", &PrototypeAssetRefs::Flag},
        SimKit::Field{"Army", &PrototypeAssetRefs::Army},
        SimKit::Field{"Unit", &PrototypeAssetRefs::Unit},
        SimKit::Field{"Squad", &PrototypeAssetRefs::Squad},
        SimKit::Field{"AuraSceneHolder", &PrototypeAssetRefs::AuraSceneHolder},
        SimKit::Field{"Tutorial", &PrototypeAssetRefs::Tutorial},
        SimKit::Field{"Commander", &PrototypeAssetRefs::Commander},
        SimKit::Field{"Trap", &PrototypeAssetRefs::Trap},
        SimKit::Field{"Portal", &PrototypeAssetRefs::Portal},
        SimKit::Field{"Tower", &PrototypeAssetRefs::Tower},
    };
};

}  // namespace Halvrek::Systems
