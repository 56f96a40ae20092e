#pragma once
// The battle scope's application ports over the real card services: the asset providers' card kinds
// and dependent squads (the cards director's groups and the settings provider's card and squad-effect
// settings), and the banners' squad-type icons (the card's settings and the UI data provider).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/battle/assets/BattleResourceProvider.h"
#include "client/battle/input/OrderManager.h"
#include "client/battlefield/ui/TroopBanner.h"
#include "client/battlefield/effects/AuraView.h"
#include "client/battlefield/units/SquadAudio.h"
#include "client/battlefield/units/UnitPorts.h"
#include "client/battlefield/views/BannerPlacements.h"

namespace Halvrek::Systems {
class CardSettings;
}
namespace Halvrek::Engine {
class World;
}
namespace Halvrek::Client {
class SettingsProvider;
namespace Cards {
class CardsDirector;
}
namespace UI::Common {
class UIDataProvider;
}
}  // namespace Halvrek::Client

namespace Halvrek::Client {

// The settings provider's simulation settings of the card; null for an unknown code or an empty holder.
[[nodiscard]] const Systems::CardSettings* FindCardSettings(const SettingsProvider& provider, const std::string& code);

class CardsDirectorBattleLookup final : public Battle::IBattleCardLookup {
public:
    CardsDirectorBattleLookup(std::shared_ptr<Cards::CardsDirector> cards, std::shared_ptr<SettingsProvider> settings)
        : cards_(std::move(cards)), settings_(std::move(settings)) {}
    [[nodiscard]] bool IsSquadCard(const std::string& code) const override;
    [[nodiscard]] bool IsSpellCard(const std::string& code) const override;
    // Each effect key of the squad (the static slot first, then the perk slots) is looked up by its base
    // code; the effect's settings add the squads it brings in.
    [[nodiscard]] std::vector<std::string> GetDependentSquads(const std::string& code) const override;

private:
    std::shared_ptr<Cards::CardsDirector> cards_;
    std::shared_ptr<SettingsProvider> settings_;
};

class CardSettingsBannerIcons final : public Battle::IBannerIcons {
public:
    CardSettingsBannerIcons(std::shared_ptr<SettingsProvider> settings, std::shared_ptr<UI::Common::UIDataProvider> data)
        : settings_(std::move(settings)), data_(std::move(data)) {}
    [[nodiscard]] std::optional<std::string> SquadTypeBannerIcon(const std::string& cardCode) const override;

private:
    std::shared_ptr<SettingsProvider> settings_;
    std::shared_ptr<UI::Common::UIDataProvider> data_;
};

// The banners' places from the authored card views (their team offsets) and the battle location views
// (portal and tower banners), the location being the active scene's name.
class SettingsBannerPlacements final : public Battle::IBannerPlacements {
public:
    SettingsBannerPlacements(std::shared_ptr<SettingsProvider> settings, std::shared_ptr<Engine::World> world)
        : settings_(std::move(settings)), world_(std::move(world)) {}
    [[nodiscard]] std::optional<Mathf::Vector3> TeamBannerOffset(const std::string& cardCode, int side) const override;
    [[nodiscard]] std::optional<Battle::BuildingBannerPlacement> BuildingBanner(Battle::Troops::TroopType type, int side) const override;

private:
    std::shared_ptr<SettingsProvider> settings_;
    std::shared_ptr<Engine::World> world_;
};

// What the soldiers' and squads' views read of the authored card views: the chance a body stays on the
// ground and the squad's voices (none for a card without a view or without voices).
class SettingsUnitCardViews final : public Battle::IUnitCardViews {
public:
    explicit SettingsUnitCardViews(std::shared_ptr<SettingsProvider> settings) : settings_(std::move(settings)) {}
    [[nodiscard]] std::optional<float> StayOnGroundAfterDeathProbability(const std::string& cardCode) const override;
    [[nodiscard]] const Battle::SquadCardAudioSettings* AudioSettings(const std::string& cardCode) const override;

private:
    std::shared_ptr<SettingsProvider> settings_;
    mutable std::map<std::string, Battle::SquadCardAudioSettings, std::less<>> voices_;  // by card, made once
};

// The auras' client views by their settings' code, from the settings provider.
class SettingsAuraLookup final : public Battle::IAuraLookup {
public:
    explicit SettingsAuraLookup(std::shared_ptr<SettingsProvider> settings) : settings_(std::move(settings)) {}
    bool TryGetSquadAura(std::string_view code, std::shared_ptr<const AuraData>& aura) const override;

private:
    std::shared_ptr<SettingsProvider> settings_;
};

// A squad card's type and the types its static counter perk is strong against.
class CardSettingsSquadTypes final : public Battle::ISquadCardTypes {
public:
    CardSettingsSquadTypes(std::shared_ptr<Cards::CardsDirector> cards, std::shared_ptr<SettingsProvider> settings)
        : cards_(std::move(cards)), settings_(std::move(settings)) {}
    [[nodiscard]] std::optional<Battle::SquadCardTypes> TryGetSquadCard(const std::string& code) const override;

private:
    std::shared_ptr<Cards::CardsDirector> cards_;
    std::shared_ptr<SettingsProvider> settings_;
};

}  // namespace Halvrek::Client
