/*
 * Carries what a chain-lightning spell has to remember from one jump to the next: whose it is,
 * what it has struck, and the values for the hit to come. The bodies already struck sit in a frame
 * list reached through a handle, which is cleared when the component is removed. The template
 * describes the same state, but names those bodies by integer map references in a vector. Nothing
 * here advances the chain; the type stores its state and gives access to it.
 */
#pragma once
// A chain-lightning spell between its jumps; on an entity of its own.
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameHeapRef.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/ListHandles.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct ChainLightningSpellHolder {
    int32_t OwnerTeam = 0;
    // A signed count with no lower bound enforced here, so code that lowers it has to stop at zero
    // itself.
    int32_t ResidueAmountHits = 0;
    // Entries are handles, not copies of the bodies, so a body may be gone while its handle is
    // still listed. Keep the order when editing the list, since it records the sequence of
    // strikes.
    SimKit::FrameListPtr<SimKit::EntityHandle> ExcludedEntitiesPtr;  // bodies already struck, in order
    AssetRefChainLightningSpellCardSettings Settings;
    SimKit::FixedPoint NextDamage;
    SimKit::FixedPoint TimeNextHit;
    SimKit::FixedVector3 Position;
    SimKit::FixedVector3 PrePositionTarget;

    static constexpr std::string_view TypeName = "ChainLightningSpellHolder";

    [[nodiscard]] SimKit::FrameListPtr<SimKit::EntityHandle> ExcludedEntities() const { return ExcludedEntitiesPtr; }
    // Takes over the given handle as it is; entries of the previous list are not carried across,
    // so bodies listed only there would no longer count as struck.
    void ExcludedEntities(SimKit::FrameListPtr<SimKit::EntityHandle> list) { ExcludedEntitiesPtr = list; }

    // Works on this component's handles and touches neither the frame nor the struck entities.
    void ClearPointers(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entity*/) { ClearListHandles(*this); }
    static void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, ChainLightningSpellHolder* component) {
        component->ClearPointers(frame, entity);
    }

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1823); }

    // Rows follow the order of the members and of the template's table. "ExcludedEntities" is the
    // one name that differs from its member, which ends in Ptr.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"OwnerTeam", &ChainLightningSpellHolder::OwnerTeam},
        SimKit::Field{"ResidueAmountHits", &ChainLightningSpellHolder::ResidueAmountHits},
        SimKit::Field{"ExcludedEntities", &ChainLightningSpellHolder::ExcludedEntitiesPtr},
        SimKit::Field{"Settings", &ChainLightningSpellHolder::Settings},
        SimKit::Field{"NextDamage", &ChainLightningSpellHolder::NextDamage},
        SimKit::Field{"TimeNextHit", &ChainLightningSpellHolder::TimeNextHit},
        SimKit::Field{"Position", &ChainLightningSpellHolder::Position},
        SimKit::Field{"PrePositionTarget", &ChainLightningSpellHolder::PrePositionTarget},
    };
};

class ChainLightningSpellHolder_Prototype : public ComponentPrototype<ChainLightningSpellHolder_Prototype, ChainLightningSpellHolder> {
public:
    int32_t OwnerTeam = 0;
    int32_t ResidueAmountHits = 0;
    // The element type differs from the component's EntityHandle, so a number cannot be copied
    // across as it stands; it must first be resolved to an entity.
    std::vector<int32_t> ExcludedEntities;  // map entity references
    AssetRefChainLightningSpellCardSettings Settings;
    SimKit::FixedPoint NextDamage;
    SimKit::FixedPoint TimeNextHit;
    SimKit::FixedVector3 Position;
    SimKit::FixedVector3 PrePositionTarget;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"OwnerTeam", &ChainLightningSpellHolder_Prototype::OwnerTeam},
        SimKit::Field{"ResidueAmountHits", &ChainLightningSpellHolder_Prototype::ResidueAmountHits},
        SimKit::Field{"ExcludedEntities", &ChainLightningSpellHolder_Prototype::ExcludedEntities},
        SimKit::Field{"Settings", &ChainLightningSpellHolder_Prototype::Settings},
        SimKit::Field{"NextDamage", &ChainLightningSpellHolder_Prototype::NextDamage},
        SimKit::Field{"TimeNextHit", &ChainLightningSpellHolder_Prototype::TimeNextHit},
        SimKit::Field{"Position", &ChainLightningSpellHolder_Prototype::Position},
        SimKit::Field{"PrePositionTarget", &ChainLightningSpellHolder_Prototype::PrePositionTarget},
    };
};

// Matches an explicit instantiation that must exist in exactly one source file of the program.
extern template class ComponentPrototype<ChainLightningSpellHolder_Prototype, ChainLightningSpellHolder>;

}  // namespace Halvrek::Systems
