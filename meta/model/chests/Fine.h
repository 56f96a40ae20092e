#pragma once
#include <cstdint>
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Chests {

// One pity counter: TypeId is a card rarity (copy and new-card counters) or a rune kind.
class Fine {
public:
    int32_t TypeId = 0;
    int32_t Value = 0;

    Fine() = default;
    explicit Fine(int32_t typeId) : TypeId(typeId) {}

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"TypeId">(&Fine::TypeId),
                         Key<"Value">(&Fine::Value));
    }

    friend bool operator==(const Fine&, const Fine&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Chests
