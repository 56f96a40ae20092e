#pragma once
#include <cstdint>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/model/chests/Fine.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Chests {

class FineTypeGroup {
public:
    int32_t TypeId = 0;  // a FineType value
    RecordArray<Fine> Fines;

    FineTypeGroup() = default;
    explicit FineTypeGroup(int32_t typeId) : TypeId(typeId), Fines(std::vector<Box<Fine>>{}) {}

    // Appends a new counter of that type id with value 0.
    Fine& AddFine(int32_t typeId) {
        if (!Fines) throw NullReferenceError("null fine array");
        return *Fines->emplace_back(Fine(typeId));
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"TypeId">(&FineTypeGroup::TypeId),
                         Key<"Fines">(&FineTypeGroup::Fines));
    }

    friend bool operator==(const FineTypeGroup&, const FineTypeGroup&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Chests
