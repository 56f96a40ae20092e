#pragma once
// How an effect settings class is made loadable (see EffectSettingsClasses.h for the asset form).
// The perk kinds are registered from several files, a few kinds each: every kind compiles its own
// field reader, grade tables and reference walk, which in one file made it the slowest of the build.
#include <memory>
#include <string>
#include <vector>

#include "sim/rules/settings/BattleContentRegistration.h"
#include "sim/rules/settings/ContentReferences.h"

namespace Halvrek::Systems::EffectRegistration {

template <class T>
std::unique_ptr<SimKit::SimAsset> ReadEffectAsset(const nlohmann::json& data, std::string& error) {
    auto asset = std::make_unique<T>();
    if (!SimKit::JsonRead::AssetFields<T>(data, *asset, error)) return nullptr;
    auto variants = data.find("Variants");
    if (variants == data.end()) return asset;
    if (!variants->is_array()) {
        error = "Variants: expected an array";
        return nullptr;
    }
    std::vector<std::string> texts;
    texts.reserve(variants->size());
    for (const nlohmann::json& v : *variants) texts.push_back(v.dump());
    std::string inner;
    if (!asset->SetJSONData(texts, inner)) {
        error = "Variants: " + inner;
        return nullptr;
    }
    return asset;
}

template <class T>
void Register(BattleContent& content) {
    content.RegisterFactory(std::string(T::ClassName), &ReadEffectAsset<T>, &T::StaticClass(),
                            [](const SimKit::SimAsset& asset, const SimKit::AssetDatabase& db, std::string& error) {
                                return ContentReferences::CheckAsset(static_cast<const T&>(asset), db, error);
                            });
}

// The perk kinds in their registration order, in four parts (PerkSettingsClasses1-4.cpp).
void RegisterPerkSettingsClasses1(BattleContent& content);
void RegisterPerkSettingsClasses2(BattleContent& content);
void RegisterPerkSettingsClasses3(BattleContent& content);
void RegisterPerkSettingsClasses4(BattleContent& content);

}  // namespace Halvrek::Systems::EffectRegistration
