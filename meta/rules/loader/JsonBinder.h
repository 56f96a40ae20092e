#pragma once
// Fills settings records from the JSON of the design tables. The member names are the records' wire
// names (their key tables), matched exactly first and then without regard to letter case; members the
// JSON does not name keep their constructor values; unknown names are ignored. Records written as
// arrays on the wire name their JSON members in JsonFields<T>. Enumerations read as numbers or as
// member names (any letter case) from EnumNames<E>; dates as ISO 8601 text; byte arrays as arrays of
// whole numbers 0 to 255. Any mismatch throws JsonBindError naming the member path.
//
// Heavy: include only where records are bound (the loader's .cpp files and tests).
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "meta/model/Box.h"
#include "meta/rules/loader/JsonBindError.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Utils::Json {

struct EnumMember {
    std::string_view Name;
    int64_t Value;
};

// Specialise with `static constexpr std::array<EnumMember, N> Members{...}` for every enumeration
// a settings record holds.
template <class E>
struct EnumNames;

// JSON member names of a record whose wire form is positional; a MapRecord of Key<"name">.
template <class T>
struct JsonFields;

namespace Detail {

template <class T>
concept HasJsonFields = requires { JsonFields<T>::Get(); };

template <class T>
constexpr auto JsonTableOf() {
    if constexpr (HasJsonFields<T>) return JsonFields<T>::Get();
    else return Wire::KeyTableOf<T>();
}

template <class T>
concept BindableRecord = HasJsonFields<T> || Wire::Record<T>;

template <class T>
struct IsBox : std::false_type {};
template <class T>
struct IsBox<Box<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsSharedConst : std::false_type {};
template <class T>
struct IsSharedConst<std::shared_ptr<const T>> : std::true_type {};

// Where a value sits, built into text only when reading it fails.
struct Path {
    const Path* parent = nullptr;
    std::string_view name;  // a member name, or empty for an array element
    size_t index = 0;
    [[nodiscard]] std::string ToString() const;
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
const char* KindOf(const nlohmann::ordered_json& j);
[[noreturn]] void Fail(const Path& path, std::string_view what, const nlohmann::ordered_json& j);
int64_t ReadInteger(const nlohmann::ordered_json& j, const Path& path, int64_t min, int64_t max);
int64_t ReadEnum(const nlohmann::ordered_json& j, const Path& path, std::span<const EnumMember> members);
Wire::DateTime ReadDate(const nlohmann::ordered_json& j, const Path& path);
std::vector<uint8_t> ReadBytes(const nlohmann::ordered_json& j, const Path& path);
// Parses json into out; false for a text of white space only. Broken JSON throws JsonBindError.
// Compiled once: the parser is the costliest part of the library to instantiate.
bool ParseJson(std::string_view json, nlohmann::ordered_json& out);

template <class M>
void Bind(const nlohmann::ordered_json& j, M& out, const Path& path);

template <class T>
void BindRecord(const nlohmann::ordered_json& j, T& obj, const Path& path) {
    if (!j.is_object()) Fail(path, "an object", j);
    static constexpr auto table = JsonTableOf<T>();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& name = it.key();
        // An exact name wins over one that differs in letter case only.
        bool bound = Wire::ApplyFields(
            [&](const auto&... f) {
                return ((std::string_view(std::remove_cvref_t<decltype(f)>::KeyType::Text.value,
                                          std::remove_cvref_t<decltype(f)>::KeyType::Length) == name &&
                         (Bind(it.value(), obj.*(f.member), Path{&path, name}), true)) ||
                        ...);
            },
            table.fields);
        if (!bound)
            Wire::ApplyFields(
                [&](const auto&... f) {
                    return ((EqualsIgnoreCase(std::string_view(std::remove_cvref_t<decltype(f)>::KeyType::Text.value,
                                                               std::remove_cvref_t<decltype(f)>::KeyType::Length),
                                              name) &&
                             (Bind(it.value(), obj.*(f.member), Path{&path, name}), true)) ||
                            ...);
                },
                table.fields);
    }
}

template <class M>
void Bind(const nlohmann::ordered_json& j, M& out, const Path& path) {
    if constexpr (std::is_same_v<M, bool>) {
        if (!j.is_boolean()) Fail(path, "true or false", j);
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<M>) {
        using U = std::underlying_type_t<M>;
        const int64_t v = ReadEnum(j, path, EnumNames<M>::Members);
        if (v < static_cast<int64_t>(std::numeric_limits<U>::min()) ||
            v > static_cast<int64_t>(std::numeric_limits<U>::max()))
            Fail(path, "a member of the enumeration", j);
        out = static_cast<M>(v);
    } else if constexpr (std::is_integral_v<M>) {
        out = static_cast<M>(
            ReadInteger(j, path, std::numeric_limits<M>::min(), static_cast<int64_t>(std::numeric_limits<M>::max())));
    } else if constexpr (std::is_floating_point_v<M>) {
        if (!j.is_number()) Fail(path, "a number", j);
        out = static_cast<M>(j.get<double>());
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (!j.is_string()) Fail(path, "a text", j);
        out = j.get<std::string>();
    } else if constexpr (std::is_same_v<M, Wire::DateTime>) {
        out = ReadDate(j, path);
    } else if constexpr (std::is_same_v<M, std::optional<std::vector<uint8_t>>>) {
        if (j.is_null()) out.reset();
        else out = ReadBytes(j, path);
    } else if constexpr (IsOptional<M>::value) {
        if (j.is_null()) {
            out.reset();
        } else {
            typename M::value_type v{};
            Bind(j, v, path);
            out = std::move(v);
        }
    } else if constexpr (IsBox<M>::value) {
        using R = std::remove_cvref_t<decltype(*out)>;
        if (j.is_null()) {
            out.Reset();
        } else {
            R v{};
            Bind(j, v, path);
            out.Emplace(std::move(v));
        }
    } else if constexpr (IsSharedConst<M>::value) {
        using R = typename M::element_type;
        if (j.is_null()) {
            out.reset();
        } else {
            std::remove_const_t<R> v{};
            Bind(j, v, path);
            out = std::make_shared<R>(std::move(v));
        }
    } else if constexpr (IsVector<M>::value) {
        if (!j.is_array()) Fail(path, "an array", j);
        M v;
        v.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            typename M::value_type e{};
            Bind(j[i], e, Path{&path, {}, i});
            v.push_back(std::move(e));
        }
        out = std::move(v);
    } else if constexpr (BindableRecord<M>) {
        BindRecord(j, out, path);
    } else {
        static_assert(sizeof(M) == 0, "no JSON reading for this member type");
    }
}

}  // namespace Detail

// Parses `json` and fills a new T (its constructor values first). JSON null or an empty text gives
// none. Broken JSON or a member of the wrong form throws JsonBindError.
template <class T>
[[nodiscard]] std::optional<T> ReadRecord(std::string_view json) {
    nlohmann::ordered_json j;
    if (!Detail::ParseJson(json, j) || j.is_null()) return std::nullopt;
    T value{};
    Detail::Bind(j, value, Detail::Path{});
    return value;
}

}  // namespace Halvrek::SharedLogic::Utils::Json
