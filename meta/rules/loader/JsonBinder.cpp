/*
 * Turns parsed JSON values into integers, enumeration values, dates and bytes for the Bind
 * templates, and reports a mismatch by throwing from Fail. Each reader is handed a Path, a chain
 * of pointers to enclosing Path objects, so a caller must keep the parents alive during the call.
 * ReadInteger does the range checking that ReadEnum and ReadBytes rely on.
 */
#include "meta/rules/loader/JsonBinder.h"

#include <cctype>

#include "meta/rules/settings/sheets/SheetTables.h"

namespace Halvrek::SharedLogic::Utils::Json::Detail {

std::string Path::ToString() const {
    if (!parent) return "$";
    return parent->ToString() + (name.empty() ? "[" + std::to_string(index) + "]" : "." + std::string(name));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts are needed because std::tolower is undefined for negative char values, which bytes
    // of non-ASCII text can be.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

const char* KindOf(const nlohmann::ordered_json& j) {
    return j.type_name();
}

void Fail(const Path& path, std::string_view what, const nlohmann::ordered_json& j) {
    std::string shown = j.dump();
    if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
    throw JsonBindError(path.ToString() + ": expected " + std::string(what) + ", found " + KindOf(j) + " " + shown);
}

int64_t ReadInteger(const nlohmann::ordered_json& j, const Path& path, int64_t min, int64_t max) {
    int64_t v = 0;
    // Tested first because is_number_integer is also true for unsigned values. Comparing before
    // the cast keeps a number above the int64_t range from wrapping to a negative one. With a
    // range of 0 to 255, 300 fails here, while -1 takes the signed branch and fails at the last
    // check.
    if (j.is_number_unsigned()) {
        const uint64_t u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(max)) Fail(path, "a whole number in range", j);
        v = static_cast<int64_t>(u);
    } else if (j.is_number_integer()) {
        v = j.get<int64_t>();
    } else {
        Fail(path, "a whole number", j);
    }
    if (v < min || v > max) Fail(path, "a whole number in range", j);
    return v;
}

int64_t ReadEnum(const nlohmann::ordered_json& j, const Path& path, std::span<const EnumMember> members) {
    // A number must be one of the members too: a value no code knows (Rarity 99999) would pass the
    // load and fail only where it is used.
    const auto member = [&](int64_t v) {
        for (const EnumMember& m : members)
            if (m.Value == v) return v;
        Fail(path, "a member of the enumeration", j);
    };
    if (j.is_number_integer() || j.is_number_unsigned())
        return member(ReadInteger(j, path, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()));
    if (j.is_string()) {
        const std::string& text = j.get_ref<const std::string&>();
        // Exact names get a full pass first, so members differing only in letter case stay
        // distinguishable.
        for (const EnumMember& m : members)
            if (m.Name == text) return m.Value;
        for (const EnumMember& m : members)
            if (EqualsIgnoreCase(m.Name, text)) return m.Value;
        int32_t number = 0;
        // Text such as "2" is accepted last, and only if some member has the value 2.
        if (Sheets::SheetTables::TryParseInt(text, number)) return member(number);
    }
    Fail(path, "a member of the enumeration", j);
}

Wire::DateTime ReadDate(const nlohmann::ordered_json& j, const Path& path) {
    if (j.is_string()) {
        if (const auto d = Wire::DateTime::TryParse(j.get_ref<const std::string&>())) return *d;
    }
    Fail(path, "an ISO 8601 date and time", j);
}

std::vector<uint8_t> ReadBytes(const nlohmann::ordered_json& j, const Path& path) {
    if (!j.is_array()) Fail(path, "an array of bytes", j);
    std::vector<uint8_t> out;
    out.reserve(j.size());
    // A bad third element is reported with "[2]" after the array's path.
    for (size_t i = 0; i < j.size(); ++i)
        out.push_back(static_cast<uint8_t>(ReadInteger(j[i], Path{&path, {}, i}, 0, 255)));
    return out;
}

bool ParseJson(std::string_view json, nlohmann::ordered_json& out) {
    try {
        out = nlohmann::ordered_json::parse(json);
    } catch (const nlohmann::json::parse_error& e) {
        // Blank text also makes the parser throw, so it is told apart from broken JSON here; out
        // is then unchanged.
        if (json.find_first_not_of(" \t\r\n") == std::string_view::npos) return false;
        throw JsonBindError(std::string("not JSON: ") + e.what());
    }
    return true;
}

}  // namespace Halvrek::SharedLogic::Utils::Json::Detail
