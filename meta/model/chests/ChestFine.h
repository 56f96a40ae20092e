/*
 * Pairs a chest code with its counter groups; ChestsModel finds the object by Code and adds groups
 * through AddFineTypeGroup as counters are first set.
 */
#pragma once
// The pity counters of one chest code.
#include <cstdint>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/model/chests/FineTypeGroup.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Chests {

class ChestFine {
public:
    static constexpr int32_t DefaultFine = 0;
    static constexpr int32_t DefaultNationalRuneType = 6;  // RuneType Rome

    NullableString Code;
    RecordArray<FineTypeGroup> FineTypeGroups;

    ChestFine() = default;
    // Starts with an empty array rather than a null one, so groups can be added at once.
    explicit ChestFine(NullableString code) : Code(std::move(code)), FineTypeGroups(std::vector<Box<FineTypeGroup>>{}) {}

    // Does not look for an existing group: SetFine searches first, and since lookups stop at the
    // first match, a duplicate would stay unread.
    FineTypeGroup& AddFineTypeGroup(int32_t fineType) {
        if (!FineTypeGroups) throw NullReferenceError("null fine group array");
        return *FineTypeGroups->emplace_back(FineTypeGroup(fineType));
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"Code">(&ChestFine::Code),
                         Key<"FineTypeGroups">(&ChestFine::FineTypeGroups));
    }

    friend bool operator==(const ChestFine&, const ChestFine&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Chests
