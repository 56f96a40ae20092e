#pragma once
// The battle's asset providers' lookups over the application's real services: card kinds and spell
// views from the cards director, the squad, tower, spell, attack, effect, aura and unit-effect settings
// from the settings provider, the footprints of the active battle scene's grounds, and the neutral
// auras of the game director's battle location.
#include <memory>

#include "client/battle/assets/ProviderSettings.h"

namespace Halvrek::Engine {
class World;
}
namespace Halvrek::Client {
class GameDirector;
class SettingsProvider;
namespace Cards {
class CardsDirector;
}
}  // namespace Halvrek::Client

namespace Halvrek::Client {

class SettingsProviderBattleSettings final : public Battle::IProviderSettings {
public:
    struct Sources {
        std::shared_ptr<Cards::CardsDirector> cards;
        std::shared_ptr<SettingsProvider> settings;
        std::shared_ptr<GameDirector> game;
        std::shared_ptr<Engine::World> world;
    };
    explicit SettingsProviderBattleSettings(Sources sources) : s_(std::move(sources)) {}

    [[nodiscard]] std::optional<Battle::ProviderCardKind> CardKind(const std::string& code) const override;
    [[nodiscard]] int32_t FormationPositionsCount(const std::string& squadCode) const override;
    [[nodiscard]] std::vector<std::string> AllUnitCodes(const std::string& squadCode) const override;
    [[nodiscard]] std::optional<std::string> StaticEffect(const std::string& squadCode) const override;
    [[nodiscard]] std::vector<std::string> EffectSlots(const std::string& squadCode) const override;
    [[nodiscard]] std::optional<Battle::RangedAttackCodes> RangedAttack(const std::string& cardCode) const override;
    [[nodiscard]] Battle::RangedAttackCodes SpellProjectile(const std::string& spellCode) const override;
    [[nodiscard]] bool IsTrapDamageSpell(const std::string& spellCode) const override;
    [[nodiscard]] std::string SpellViewCode(const std::string& spellCode) const override;
    [[nodiscard]] std::string SpellApplyEffect(const std::string& spellCode) const override;
    [[nodiscard]] std::vector<std::string> SpellAdditionalEffects(const std::string& spellCode) const override;
    [[nodiscard]] std::optional<std::string> SpellAura(const std::string& spellCode) const override;
    [[nodiscard]] std::vector<std::string> UnitEffectKeys(const std::string& unitCode) const override;
    [[nodiscard]] std::vector<std::string> GroundFootprints(const std::string& unitCode) const override;
    [[nodiscard]] std::optional<Battle::SquadEffectInfo> SquadEffect(const std::string& baseCode) const override;
    [[nodiscard]] std::optional<Battle::SquadAuraView> SquadAura(const std::string& baseCode) const override;
    [[nodiscard]] std::optional<std::vector<std::string>> CurrentMapNeutralAuras() const override;

private:
    Sources s_;
};

}  // namespace Halvrek::Client
