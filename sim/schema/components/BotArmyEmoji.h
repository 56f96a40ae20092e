/*
 * Records which emoji reactions a computer-played army has tried, has at hand or is due to send,
 * along with the times these depend on. The component reaches its two lists through frame handles,
 * and its template holds the same data in vectors. The Fields tables of the two types agree in
 * names and order. Both handles go through a single ClearListHandles call when the component is
 * removed.
 */
#pragma once
// Emoji reactions of an army the computer plays; on the army entity.
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameBool.h"
#include "platform/simkit/FrameHeapRef.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/EmojiWithType.h"
#include "sim/schema/components/ListHandles.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct BotArmyEmoji {
    // No value is reserved here for "none", so a 0 cannot be told from the untouched default by
    // looking at this field alone.
    int32_t SendIndex = 0;
    SimKit::FrameBool IsNeedSend;
    // The list runs parallel to the time-triggered reactions: with three of them it needs three
    // flags, and flag 2 belongs to the third. Reordering one side without the other would mark the
    // wrong reaction as tried.
    SimKit::FrameListPtr<SimKit::FrameBool> ByTimeTrySendStatusesPtr;  // one per time-triggered reaction, set once tried
    SimKit::FrameListPtr<EmojiWithType> EmojisPtr;
    AssetRefBotEmojiReactionSettings ReactionSettings;
    // The teams have separate fields rather than a list, so code that picks one by team number has
    // to branch on 0 or 1.
    SimKit::FixedPoint TimeLastSquadDeadTeam0;
    SimKit::FixedPoint TimeLastSquadDeadTeam1;
    SimKit::FixedPoint TimeSend;

    static constexpr std::string_view TypeName = "BotArmyEmoji";

    [[nodiscard]] SimKit::FrameListPtr<SimKit::FrameBool> ByTimeTrySendStatuses() const { return ByTimeTrySendStatusesPtr; }
    // Stores the handle without comparing the list's length with the number of reactions; the
    // caller has to provide one of the right size.
    void ByTimeTrySendStatuses(SimKit::FrameListPtr<SimKit::FrameBool> list) { ByTimeTrySendStatusesPtr = list; }
    [[nodiscard]] SimKit::FrameListPtr<EmojiWithType> Emojis() const { return EmojisPtr; }
    void Emojis(SimKit::FrameListPtr<EmojiWithType> list) { EmojisPtr = list; }

    // Neither parameter is used, hence the commented-out names. They keep the signature in line
    // with the other components that hold lists.
    void ClearPointers(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entity*/) { ClearListHandles(*this); }
    static void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, BotArmyEmoji* component) {
        component->ClearPointers(frame, entity);
    }

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1571); }

    // Both list rows drop the Ptr suffix of their members, so the names equal those of the
    // template's vectors. Renaming a row on one side alone would break that match.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"SendIndex", &BotArmyEmoji::SendIndex},
        SimKit::Field{"IsNeedSend", &BotArmyEmoji::IsNeedSend},
        SimKit::Field{"ByTimeTrySendStatuses", &BotArmyEmoji::ByTimeTrySendStatusesPtr},
        SimKit::Field{"Emojis", &BotArmyEmoji::EmojisPtr},
        SimKit::Field{"ReactionSettings", &BotArmyEmoji::ReactionSettings},
        SimKit::Field{"TimeLastSquadDeadTeam0", &BotArmyEmoji::TimeLastSquadDeadTeam0},
        SimKit::Field{"TimeLastSquadDeadTeam1", &BotArmyEmoji::TimeLastSquadDeadTeam1},
        SimKit::Field{"TimeSend", &BotArmyEmoji::TimeSend},
    };
};

class BotArmyEmoji_Prototype : public ComponentPrototype<BotArmyEmoji_Prototype, BotArmyEmoji> {
public:
    int32_t SendIndex = 0;
    SimKit::FrameBool IsNeedSend;
    std::vector<SimKit::FrameBool> ByTimeTrySendStatuses;
    // Holds EmojiWithType_Prototype rather than EmojiWithType, so each element still has to be
    // turned into its runtime form when the component's list is filled.
    std::vector<EmojiWithType_Prototype> Emojis;
    AssetRefBotEmojiReactionSettings ReactionSettings;
    SimKit::FixedPoint TimeLastSquadDeadTeam0;
    SimKit::FixedPoint TimeLastSquadDeadTeam1;
    SimKit::FixedPoint TimeSend;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"SendIndex", &BotArmyEmoji_Prototype::SendIndex},
        SimKit::Field{"IsNeedSend", &BotArmyEmoji_Prototype::IsNeedSend},
        SimKit::Field{"ByTimeTrySendStatuses", &BotArmyEmoji_Prototype::ByTimeTrySendStatuses},
        SimKit::Field{"Emojis", &BotArmyEmoji_Prototype::Emojis},
        SimKit::Field{"ReactionSettings", &BotArmyEmoji_Prototype::ReactionSettings},
        SimKit::Field{"TimeLastSquadDeadTeam0", &BotArmyEmoji_Prototype::TimeLastSquadDeadTeam0},
        SimKit::Field{"TimeLastSquadDeadTeam1", &BotArmyEmoji_Prototype::TimeLastSquadDeadTeam1},
        SimKit::Field{"TimeSend", &BotArmyEmoji_Prototype::TimeSend},
    };
};

// The base is instantiated explicitly in one source file; without that definition, code that uses
// its non-inline members compiles but does not link.
extern template class ComponentPrototype<BotArmyEmoji_Prototype, BotArmyEmoji>;

}  // namespace Halvrek::Systems
