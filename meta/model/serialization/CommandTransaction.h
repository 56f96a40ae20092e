#pragma once
// The transaction's wire form: a map of 3 entries, always in this order,
//   "commandType": the assembly-qualified class name (str8), or nil
//   "args":        an array of untagged values, or nil
//   "resultHash":  the 28-character model hash, or nil
// Reading takes entries by key, skips unknown keys and leaves a missing one empty; a class name that is
// not among the known command types (SerializerOptions::TypeNames) is refused.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "meta/model/serialization/ICommandTransaction.h"
#include "meta/model/serialization/UntaggedValue.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels {

// "commandType": the full class name in the model, the assembly-qualified name on the wire.
struct CommandTypeFormatter {
    static void Serialize(Wire::MessagePackWriter& w, const std::optional<std::string>& fullName,
                          const Wire::SerializerOptions& o);
    static std::optional<std::string> Deserialize(Wire::MessagePackReader& r, const Wire::SerializerOptions& o);
};

// "args": nil, or an array of untagged values.
struct UntaggedArgsFormatter {
    static void Serialize(Wire::MessagePackWriter& w, const std::optional<std::vector<UntaggedValue>>& args,
                          const Wire::SerializerOptions& o);
    static std::optional<std::vector<UntaggedValue>> Deserialize(Wire::MessagePackReader& r,
                                                                 const Wire::SerializerOptions& o);
};

class CommandTransaction : public ICommandTransaction {
public:
    std::optional<std::string> commandType;
    std::optional<std::vector<UntaggedValue>> args;
    std::optional<std::string> resultHash;

    CommandTransaction() = default;
    // Stores the three values as they are (the wire reader's constructor).
    CommandTransaction(std::optional<std::string> commandType, std::optional<std::vector<UntaggedValue>> args,
                       std::optional<std::string> resultHash)
        : commandType(std::move(commandType)), args(std::move(args)), resultHash(std::move(resultHash)) {}

    // Bytes under the default serializer options; a value without an untagged form fails to write.
    [[nodiscard]] std::vector<uint8_t> Serialize() const override;
    // Throws Wire::MessagePackSerializationException ("Failed to deserialize ..." around the cause).
    [[nodiscard]] static CommandTransaction Deserialize(std::span<const uint8_t> bytes);

    [[nodiscard]] const std::optional<std::string>& GetCommandType() const override { return commandType; }
    [[nodiscard]] const std::optional<std::vector<UntaggedValue>>& GetArgs() const override { return args; }
    [[nodiscard]] const std::optional<std::string>& GetResultHash() const override { return resultHash; }

    friend bool operator==(const CommandTransaction& a, const CommandTransaction& b) {
        return a.commandType == b.commandType && a.args == b.args && a.resultHash == b.resultHash;
    }

    static constexpr std::string_view MessagePackTypeName = "Halvrek.SharedLogic.MetaModels.CommandTransaction";
    static constexpr auto MessagePackKeys() {
        using namespace Wire;
        return MapRecord(Key<"commandType", CommandTypeFormatter>(&CommandTransaction::commandType),
                         Key<"args", UntaggedArgsFormatter>(&CommandTransaction::args),
                         Key<"resultHash">(&CommandTransaction::resultHash));
    }
};

} // namespace Halvrek::SharedLogic::MetaModels
