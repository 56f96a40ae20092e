#pragma once
#include <cstdint>
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::ResourceModel {

// A stack of one rune kind; TypeId holds a RuneType value.
class TypeRuneModel {
public:
    int32_t TypeId = 0;
    int32_t Amount = 0;

    TypeRuneModel() = default;
    TypeRuneModel(int32_t typeId, int32_t amount) : TypeId(typeId), Amount(amount) {}

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"TypeId">(&TypeRuneModel::TypeId),
                         Key<"Amount">(&TypeRuneModel::Amount));
    }

    friend bool operator==(const TypeRuneModel&, const TypeRuneModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::ResourceModel
