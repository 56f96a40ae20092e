#pragma once
// A player command: the only input from a participant to a battle. The session bit-serialises it,
// delivers it to every participant and hands it to the frame at the same tick for the sending player
// (Frame::GetPlayerCommand). Commands reach the rules only after they have been read back from bytes
// and checked, on the sender as on every peer, so all participants see the same value.
//
// Declare a command once, with its field table (serialisation order):
//
//     struct ApplyCardCommand : SimulationCommandOf<ApplyCardCommand> {
//         int32_t SlotID = 0;
//         bool HasTargetPosition = false;
//         FixedVector3 TargetPosition;
//         EntityHandle TargetSquadEntity;
//         static constexpr auto Fields = FieldTable{&ApplyCardCommand::SlotID,
//         &ApplyCardCommand::HasTargetPosition,
//                                                   &ApplyCardCommand::TargetPosition,
//                                                   &ApplyCardCommand::TargetSquadEntity};
//     };
//
// Field forms: bool, FrameBool, integers, enums (32 bits), FixedPoint, FixedVector2/3, EntityHandle,
// std::string and std::optional<std::string> (texts). A command may instead override Serialize and
// HandlesInRange by hand.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/simkit/BitBuffer.h"
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"

namespace Halvrek::SimKit {

class SimulationCommand {
public:
    virtual ~SimulationCommand() = default;
    // Writes or reads every field, depending on the buffer's mode.
    virtual void Serialize(BitBuffer& buffer) = 0;
    // False when a handle the command carries cannot name an entity of a frame with this capacity;
    // such a command is dropped before it reaches the rules.
    [[nodiscard]] virtual bool HandlesInRange(int32_t entityCapacity) const {
        (void)entityCapacity;
        return true;
    }

    // The none handle, or an index inside the capacity with a live-able version.
    [[nodiscard]] static constexpr bool HandleInRange(EntityHandle h, int32_t entityCapacity) {
        if (h.Version == 0) return h.Index == 0;
        return h.Version > 0 && h.Index >= 0 && h.Index < entityCapacity;
    }
};

namespace Detail {
template <class T>
void SerializeCommandField(BitBuffer& buffer, T& value) {
    if constexpr (std::is_enum_v<T>) {
        auto raw = static_cast<int32_t>(value);
        buffer.Serialize(raw);
        if (buffer.IsReading()) value = static_cast<T>(raw);
    } else {
        buffer.Serialize(value);
    }
}
}  // namespace Detail

// Serialize and the handle check derived from Self::Fields.
template <class Self>
class SimulationCommandOf : public SimulationCommand {
public:
    void Serialize(BitBuffer& buffer) override {
        if constexpr (HasFieldTable<Self>) {
            ForEachFieldOf(static_cast<Self&>(*this), [&](std::string_view, auto& value) {
                Detail::SerializeCommandField(buffer, value);
            });
        }
    }
    [[nodiscard]] bool HandlesInRange(int32_t entityCapacity) const override {
        bool ok = true;
        if constexpr (HasFieldTable<Self>) {
            ForEachFieldOf(static_cast<const Self&>(*this), [&](std::string_view, const auto& value) {
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, EntityHandle>) {
                    ok = ok && HandleInRange(value, entityCapacity);
                }
            });
        }
        return ok;
    }
};

}  // namespace Halvrek::SimKit
