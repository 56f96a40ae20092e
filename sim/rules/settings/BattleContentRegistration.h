#pragma once
// BattleContent::RegisterClass, for the files that register settings classes.
#include <concepts>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/simkit/AssetLoader.h"
#include "sim/rules/settings/BattleContent.h"
#include "sim/rules/settings/ContentReferences.h"
// RegisterClass reads typed asset references as plain ids: their JSON form must be visible in every
// file that registers a class, or a reference would silently be read as a record.
#include "sim/rules/settings/SettingsJson.h"

namespace Halvrek::Systems {

template <class T>
void BattleContent::RegisterClass() {
    loader_->RegisterFactory(std::string(T::ClassName), [](const nlohmann::json& data, std::string& error) -> std::unique_ptr<SimKit::SimAsset> {
        auto asset = std::make_unique<T>();
        if (!SimKit::JsonRead::AssetFields<T>(data, *asset, error)) return nullptr;
        if constexpr (requires(const T& t, std::string& e) { { t.Validate(e) } -> std::convertible_to<bool>; }) {
            if (!asset->Validate(error)) return nullptr;
        }
        return asset;
    });
    checks_[&T::StaticClass()] = [](const SimKit::SimAsset& asset, const SimKit::AssetDatabase& db, std::string& error) {
        return ContentReferences::CheckAsset(static_cast<const T&>(asset), db, error);
    };
}

}  // namespace Halvrek::Systems
