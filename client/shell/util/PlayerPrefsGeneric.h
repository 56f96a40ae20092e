#pragma once
// PlayerPrefsHelper's values of any type as JSON text: apart from its header, so that the files that only
// read and write plain preferences do not compile the JSON library.
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "client/shell/util/PlayerPrefsHelper.h"

namespace Halvrek::Client {

template <class T>
void PlayerPrefsHelper::SetGeneric(std::string_view key, const T& value) {
    Store().SetString(key, ToJson(value));
    Store().Save();
}

template <class T>
bool PlayerPrefsHelper::TryGetGeneric(std::string_view key, T& value) {
    value = T{};
    std::string text;
    if (!TryGetString(key, text)) return false;
    try {
        value = FromJson<T>(text);
        return true;
    } catch (...) {
        LogFailure();
        value = T{};
        return false;
    }
}

template <class T>
std::string PlayerPrefsHelper::ToJson(const T& value) {
    if constexpr (std::is_same_v<T, Wire::DateTime>)
        return nlohmann::json(PrefsJson::DateTimeText(value)).dump();
    else
        return nlohmann::json(value).dump();
}

template <class T>
T PlayerPrefsHelper::FromJson(const std::string& text) {
    if constexpr (std::is_same_v<T, Wire::DateTime>)
        return PrefsJson::ParseDateTime(text);
    else
        return nlohmann::json::parse(text).get<T>();
}

} // namespace Halvrek::Client
