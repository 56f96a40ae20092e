#pragma once
// A rune kind a random chest can hold.
#include <cstdint>
#include <optional>
#include <vector>

#include "meta/model/resources/RuneType.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class RuneTypeSettings {
public:
    // Wire members, in order.
    MetaModels::ResourceModel::RuneType _runeType = MetaModels::ResourceModel::RuneType::Universal;
    int32_t _probability = 0;                          // N of the one-in-N chance of the rune slot
    std::optional<std::vector<int32_t>> _maxPerArena;  // most runes of the kind per arena level

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"_runeType">(&RuneTypeSettings::_runeType),
                         Key<"_probability">(&RuneTypeSettings::_probability),
                         Key<"_maxPerArena">(&RuneTypeSettings::_maxPerArena));
    }

    friend bool operator==(const RuneTypeSettings&, const RuneTypeSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
