#pragma once
// Meta-model records read from and written as byte literals, for the read-rule and worked-example tests.
#include <string>
#include <string_view>

#include "platform/msgpack/MessagePackSerializer.h"
#include "tests/platform/msgpack/Hex.h"
#include "tests/wire/meta_model/Wire.h"

namespace Halvrek::SharedLogic::MetaModels {

template <class T>
T Read(std::string_view w) {
    return Halvrek::Wire::MessagePackSerializer::Deserialize<T>(Halvrek::Wire::Testing::W(w));
}

template <class T>
std::string Written(const T& value) {
    return Halvrek::Wire::Testing::ToHex(Halvrek::Wire::MessagePackSerializer::Serialize(value));
}
inline std::string Expected(std::string_view w) { return Halvrek::Wire::Testing::ToHex(Halvrek::Wire::Testing::W(w)); }

}  // namespace Halvrek::SharedLogic::MetaModels
