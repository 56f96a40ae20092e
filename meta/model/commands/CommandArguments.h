#pragma once
// A command's arguments as transaction values, and back. Commands declare their argument list
// explicitly (GetArgs); the factory rebuilds a command from read-back values by the constructor
// signatures its table lists.
//
// To a value: integers, booleans, floats, dates and texts as themselves (a null text as null),
// enumerations as their underlying integer, arrays and lists element by element (null as null),
// records and polymorphic records as their own MessagePack bytes.
// From a value: integers convert to any integer type that holds them (wire integers carry no width)
// and to enumerations; a record is read from its bytes or from the map it came back as; anything
// else must be of the parameter's own kind. A value that does not fit gives no result.
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "meta/model/Box.h"
#include "meta/model/commands/CommandArgs.h"
#include "meta/model/serialization/UntaggedValue.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "platform/msgpack/MessagePackWriter.h"
#include "platform/msgpack/Polymorphic.h"
#include "platform/msgpack/PolymorphicEnvelope.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels {

namespace CommandArguments {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsBox : std::false_type {};
template <class T>
struct IsBox<Box<T>> : std::true_type {};
template <class T>
struct IsPolymorphic : std::false_type {};
template <class T>
struct IsPolymorphic<Wire::Polymorphic<T>> : std::true_type {};

template <class T>
UntaggedValue ToArg(const T& value);

template <class T>
UntaggedValue EncodeRecord(const T& value) {
    return UntaggedValue(UntaggedValue::Encoded{Wire::MessagePackSerializer::Serialize(value)});
}

template <class T>
UntaggedValue ToArg(const T& value) {
    if constexpr (std::is_same_v<T, UntaggedValue>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return UntaggedValue::FromEnum(value);
    } else if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_floating_point_v<T> ||
                         std::is_same_v<T, Wire::DateTime> || std::is_same_v<T, std::string>) {
        return UntaggedValue(value);
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        return UntaggedValue::FromText(value);
    } else if constexpr (IsVector<T>::value) {
        UntaggedValue::List list;
        list.reserve(value.size());
        for (const auto& e : value) list.push_back(ToArg(e));
        return UntaggedValue(std::move(list));
    } else if constexpr (IsOptional<T>::value) {
        return value ? ToArg(*value) : UntaggedValue();
    } else if constexpr (IsBox<T>::value) {
        return value.HasValue() ? ToArg(*value) : UntaggedValue();
    } else if constexpr (IsPolymorphic<T>::value || Wire::Record<T>) {
        return EncodeRecord(value);
    } else {
        static_assert(sizeof(T) == 0, "this argument kind has no transaction form");
    }
}

// The arguments in the order given.
template <class... T>
CommandArgs Args(const T&... values) {
    return CommandArgs{ToArg(values)...};
}
// The own class's arguments, then the base's.
inline CommandArgs Then(CommandArgs own, const CommandArgs& base) {
    own.insert(own.end(), base.begin(), base.end());
    return own;
}

// The bytes of one value, for reading a record back through its own formatter.
inline std::vector<uint8_t> BytesOf(const UntaggedValue& v) {
    if (v.Is<UntaggedValue::Encoded>()) return v.As<UntaggedValue::Encoded>().Bytes;
    Wire::MessagePackWriter w;
    v.Serialize(w, Wire::SerializerOptions::Default());
    return w.TakeBytes();
}

template <class T>
std::optional<T> FromArg(const UntaggedValue& v) {
    if constexpr (std::is_same_v<T, UntaggedValue>) {
        return v;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!v.Is<bool>()) return std::nullopt;
        return v.As<bool>();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        using I = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
        std::optional<int64_t> n;
        try {
            n = v.AsInteger();
        } catch (const std::overflow_error&) {
            return std::nullopt;
        }
        if (!n) return std::nullopt;
        if constexpr (std::is_unsigned_v<I>) {
            if (*n < 0 || static_cast<uint64_t>(*n) > std::numeric_limits<I>::max()) return std::nullopt;
        } else {
            if (*n < std::numeric_limits<I>::min() || *n > std::numeric_limits<I>::max()) return std::nullopt;
        }
        return static_cast<T>(static_cast<I>(*n));
    } else if constexpr (std::is_same_v<T, float>) {
        if (!v.Is<float>()) return std::nullopt;
        return v.As<float>();
    } else if constexpr (std::is_same_v<T, double>) {
        if (v.Is<double>()) return v.As<double>();
        if (v.Is<float>()) return static_cast<double>(v.As<float>());
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, Wire::DateTime>) {
        if (!v.Is<Wire::DateTime>()) return std::nullopt;
        return v.As<Wire::DateTime>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.Is<std::string>()) return std::nullopt;
        return v.As<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (!v.Is<UntaggedValue::List>()) return std::nullopt;
        T out;
        for (const auto& e : v.As<UntaggedValue::List>()) {
            auto x = FromArg<typename T::value_type>(e);
            if (!x) return std::nullopt;
            out.push_back(std::move(*x));
        }
        return out;
    } else if constexpr (IsOptional<T>::value) {
        if (v.IsNull()) return T{};
        auto x = FromArg<typename T::value_type>(v);
        if (!x) return std::nullopt;
        return T{std::move(*x)};
    } else if constexpr (IsBox<T>::value) {
        if (v.IsNull()) return T{};
        auto x = FromArg<std::remove_cvref_t<decltype(*std::declval<const T&>())>>(v);
        if (!x) return std::nullopt;
        return T{std::move(*x)};
    } else if constexpr (IsPolymorphic<T>::value || Wire::Record<T>) {
        if (!v.Is<UntaggedValue::Encoded>() && !v.Is<UntaggedValue::Map>() && !v.Is<UntaggedValue::List>() &&
            !v.IsNull())
            return std::nullopt;
        try {
            return Wire::MessagePackSerializer::Deserialize<T>(BytesOf(v));
        } catch (const std::exception&) {
            return std::nullopt;
        }
    } else {
        static_assert(sizeof(T) == 0, "this parameter kind cannot be rebuilt from a transaction value");
    }
}

}  // namespace CommandArguments
}  // namespace Halvrek::SharedLogic::MetaModels
