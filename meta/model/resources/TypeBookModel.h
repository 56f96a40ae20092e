#pragma once
#include <cstdint>
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::ResourceModel {

// A stack of one book kind; TypeId holds a BookType value.
class TypeBookModel {
public:
    int32_t TypeId = 0;
    int32_t Amount = 0;

    TypeBookModel() = default;
    TypeBookModel(int32_t typeId, int32_t amount) : TypeId(typeId), Amount(amount) {}

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"TypeId">(&TypeBookModel::TypeId),
                         Key<"Amount">(&TypeBookModel::Amount));
    }

    friend bool operator==(const TypeBookModel&, const TypeBookModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::ResourceModel
