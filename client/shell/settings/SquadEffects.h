#pragma once
// A squad effect as the client describes it: its view from the client settings database, its
// simulation settings and their holder. Auras and perks share the form; Code is the view's code.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "client/shell/settings/ClientSettingsAssets.h"
#include "client/shell/settings/SimAssetHolders.h"

namespace Halvrek::Client {

enum class EffectType : int32_t { Perk = 0, Aura = 1 };

class EffectData {
public:
    EffectData(std::shared_ptr<const BaseEffectViewSO> view, std::shared_ptr<const Systems::EffectSettings> settings,
               std::shared_ptr<const EffectSettingsAsset> settingsAsset)
        : view(std::move(view)), settings(std::move(settings)), settingsAsset(std::move(settingsAsset)) {}
    virtual ~EffectData() = default;
    [[nodiscard]] virtual EffectType Type() const = 0;
    [[nodiscard]] const std::string& Code() const { return view->_code; }

    std::shared_ptr<const BaseEffectViewSO> view;
    std::shared_ptr<const Systems::EffectSettings> settings;
    std::shared_ptr<const EffectSettingsAsset> settingsAsset;
};

class AuraData final : public EffectData {
public:
    using EffectData::EffectData;
    [[nodiscard]] EffectType Type() const override { return EffectType::Aura; }
    [[nodiscard]] const AuraViewSO* View() const { return dynamic_cast<const AuraViewSO*>(view.get()); }
    // The effect key of the first entry for the aura key when it names one, else the view's default key.
    [[nodiscard]] std::string GetEffectKey(std::string_view auraKey) const {
        const AuraViewSO* v = View();
        if (v == nullptr) return {};
        for (const auto& entry : v->_specificEffectsPerKeys)
            if (entry.AuraKey == auraKey) return entry.EffectKey.empty() ? v->_effectKey : entry.EffectKey;
        return v->_effectKey;
    }
    [[nodiscard]] bool IsHideIfNoTargets(std::string_view auraKey) const {
        const AuraViewSO* v = View();
        if (v == nullptr) return false;
        for (const auto& entry : v->_specificEffectsPerKeys)
            if (entry.AuraKey == auraKey) return entry.HideIfNoTargets;
        return v->_hideIfNoTargets;
    }
};

class PerkData final : public EffectData {
public:
    using EffectData::EffectData;
    [[nodiscard]] EffectType Type() const override { return EffectType::Perk; }
    [[nodiscard]] const PerkViewSO* View() const { return dynamic_cast<const PerkViewSO*>(view.get()); }
};

} // namespace Halvrek::Client
