#pragma once
// The stored state of the meta generator, as the meta model carries it ("lastRandomState").
// State holds the stream written by RandomExtensions::GetState; null when absent.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic {

class RandomState {
public:
    std::optional<std::vector<uint8_t>> State;

    RandomState() = default;
    explicit RandomState(std::optional<std::vector<uint8_t>> state) : State(std::move(state)) {}

    friend bool operator==(const RandomState&, const RandomState&) = default;

    static constexpr std::string_view MessagePackTypeName = "Halvrek.SharedLogic.RandomState";
    static constexpr auto MessagePackKeys() {
        return Wire::MapRecord(Wire::Key<"State">(&RandomState::State));
    }
};

} // namespace Halvrek::SharedLogic
