#pragma once
#include <cstdint>
#include <string_view>

#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::ResourceModel {

// The full type name of the stack model of a kind, as the error texts give it.
template <class Kind>
inline constexpr std::string_view StackModelTypeName{};

// A stack of one kind of a stacked resource; TypeId holds a Kind value (RuneType, BookType).
template <class Kind>
class TypeStackModel {
public:
    static constexpr std::string_view MessagePackTypeName = StackModelTypeName<Kind>;

    int32_t TypeId = 0;
    int32_t Amount = 0;

    TypeStackModel() = default;
    TypeStackModel(int32_t typeId, int32_t amount) : TypeId(typeId), Amount(amount) {}

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"TypeId">(&TypeStackModel::TypeId),
                         Key<"Amount">(&TypeStackModel::Amount));
    }

    friend bool operator==(const TypeStackModel&, const TypeStackModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::ResourceModel
