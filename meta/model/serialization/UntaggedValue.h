#pragma once
// One argument value of a command transaction, written without a type marker: its form follows from
// its own kind. Integers take FIXED widths here (an int32 of 1 is D2 00 00 00 01), unlike record
// members; a character is its 16-bit code in the smallest unsigned form. Reading gives the kind the
// marker names (fixint and CC an uint8, D2 an int32, a map a Map...), so an enumeration comes back as a
// plain integer and an array as a List.
//
// Kinds without an untagged form are held as Unsupported (with the type's name) and fail to write with
// "Not supported primitive object resolver. type:" + that name. A value that is written by its own
// formatter (a record argument, see Encoded) is the caller's explicit choice.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/MessagePackReader.h"
#include "platform/msgpack/MessagePackWriter.h"
#include "platform/msgpack/SerializerOptions.h"

namespace Halvrek::SharedLogic::MetaModels {

class UntaggedValue {
public:
    using List = std::vector<UntaggedValue>;
    using Map = std::vector<std::pair<UntaggedValue, UntaggedValue>>; // enumeration order is wire order
    // Bytes of one complete MessagePack value made by another formatter, copied as they are.
    struct Encoded {
        std::vector<uint8_t> Bytes;
        friend bool operator==(const Encoded&, const Encoded&) = default;
    };
    struct Unsupported {
        std::string TypeName;
        friend bool operator==(const Unsupported&, const Unsupported&) = default;
    };
    using Value = std::variant<std::monostate, bool, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t,
                               uint64_t, char16_t, float, double, Wire::DateTime, std::string, std::vector<uint8_t>,
                               List, Map, Encoded, Unsupported>;

    // The constructors, copies and comparison are compiled once (UntaggedValue.cpp): each is a
    // visit over every kind, and the value is in every command's header.
    UntaggedValue() noexcept;
    UntaggedValue(std::nullptr_t) noexcept;
    UntaggedValue(bool v);
    UntaggedValue(int8_t v);
    UntaggedValue(uint8_t v);
    UntaggedValue(int16_t v);
    UntaggedValue(uint16_t v);
    UntaggedValue(int32_t v);
    UntaggedValue(uint32_t v);
    UntaggedValue(int64_t v);
    UntaggedValue(uint64_t v);
    UntaggedValue(char16_t v);
    UntaggedValue(float v);
    UntaggedValue(double v);
    UntaggedValue(Wire::DateTime v);
    UntaggedValue(std::string v);
    UntaggedValue(const char* v);
    UntaggedValue(std::vector<uint8_t> v);
    UntaggedValue(List v);
    UntaggedValue(Map v);
    UntaggedValue(Encoded v);
    UntaggedValue(Unsupported v);
    UntaggedValue(const UntaggedValue& other);
    UntaggedValue(UntaggedValue&& other) noexcept;
    UntaggedValue& operator=(const UntaggedValue& other);
    UntaggedValue& operator=(UntaggedValue&& other) noexcept;
    ~UntaggedValue();

    // An enumeration value: its underlying integer at the fixed width of the underlying type.
    template <class E>
        requires std::is_enum_v<E>
    [[nodiscard]] static UntaggedValue FromEnum(E e) {
        return UntaggedValue(static_cast<std::underlying_type_t<E>>(e));
    }
    // A text that may be null.
    [[nodiscard]] static UntaggedValue FromText(const std::optional<std::string>& text) {
        return text ? UntaggedValue(*text) : UntaggedValue();
    }

    [[nodiscard]] const Value& Get() const { return value_; }
    [[nodiscard]] bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    template <class T>
    [[nodiscard]] bool Is() const {
        return std::holds_alternative<T>(value_);
    }
    // Throws std::bad_variant_access for another kind.
    template <class T>
    [[nodiscard]] const T& As() const {
        return std::get<T>(value_);
    }
    // Any integer kind as a 64-bit value (uint64 above INT64_MAX throws std::overflow_error); no value
    // for a non-integer. Rebuilding a command from a read transaction needs this: integers come back in
    // the width their marker names.
    [[nodiscard]] std::optional<int64_t> AsInteger() const;

    friend bool operator==(const UntaggedValue& a, const UntaggedValue& b);

    void Serialize(Wire::MessagePackWriter& writer, const Wire::SerializerOptions& options) const;
    [[nodiscard]] static UntaggedValue Deserialize(Wire::MessagePackReader& reader, const Wire::SerializerOptions& options);

private:
    Value value_;
};

} // namespace Halvrek::SharedLogic::MetaModels
