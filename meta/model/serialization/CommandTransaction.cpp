/*
 * Converts command transactions to and from MessagePack bytes, with custom forms for the command
 * type and its arguments. The type is held in memory as a plain full name but travels
 * assembly-qualified, and reading accepts only registered names. Arguments travel as an array of
 * untagged values. Both forms write an absent value as nil.
 */
#include "meta/model/serialization/CommandTransaction.h"

#include "meta/model/serialization/CommandTypeName.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "platform/msgpack/TypeNameRegistry.h"

namespace Halvrek::SharedLogic::MetaModels {

void CommandTypeFormatter::Serialize(Wire::MessagePackWriter& w, const std::optional<std::string>& fullName,
                                     const Wire::SerializerOptions&) {
    if (!fullName) {
        w.WriteNil();
        return;
    }
    w.WriteString(CommandTypeName::AssemblyQualified(*fullName));
}

std::optional<std::string> CommandTypeFormatter::Deserialize(Wire::MessagePackReader& r, const Wire::SerializerOptions& o) {
    std::optional<std::string> name = r.ReadString();
    if (!name) return std::nullopt;
    const auto& suffix = CommandTypeName::AssemblySuffix;
    // The name must be registered and end with the suffix, with text before it. The length test
    // comes first because the unsigned subtraction would otherwise wrap for a shorter name.
    const bool known = o.TypeNames != nullptr && o.TypeNames->Contains(*name) && name->size() > suffix.size() &&
                       std::string_view(*name).substr(name->size() - suffix.size()) == suffix;
    if (!known) {
        throw Wire::MessagePackSerializationException(Wire::MessagePackErrorKind::UnknownType,
                                                      "Could not load type '" + *name + "'.");
    }
    // Undoes what Serialize added: with a 30-character suffix, a 50-character name comes back as
    // its first 20.
    name->resize(name->size() - suffix.size());
    return name;
}

void UntaggedArgsFormatter::Serialize(Wire::MessagePackWriter& w, const std::optional<std::vector<UntaggedValue>>& args,
                                      const Wire::SerializerOptions& o) {
    if (!args) {
        w.WriteNil();
        return;
    }
    w.WriteArrayHeader(static_cast<uint32_t>(args->size()));
    for (const auto& a : *args) a.Serialize(w, o);
}

std::optional<std::vector<UntaggedValue>> UntaggedArgsFormatter::Deserialize(Wire::MessagePackReader& r,
                                                                            const Wire::SerializerOptions& o) {
    // Nil and an empty array stay distinct: nil gives nullopt, a header of 0 gives an empty
    // vector.
    if (r.TryReadNil()) return std::nullopt;
    const uint32_t n = r.ReadArrayHeader();
    Wire::DepthScope depth(r);
    std::vector<UntaggedValue> out;
    out.reserve(Wire::ReserveFor(n));
    for (uint32_t i = 0; i < n; ++i) out.push_back(UntaggedValue::Deserialize(r, o));
    return out;
}

std::vector<uint8_t> CommandTransaction::Serialize() const { return Wire::MessagePackSerializer::Serialize(*this); }

CommandTransaction CommandTransaction::Deserialize(std::span<const uint8_t> bytes) {
    return Wire::MessagePackSerializer::Deserialize<CommandTransaction>(bytes);
}

} // namespace Halvrek::SharedLogic::MetaModels
