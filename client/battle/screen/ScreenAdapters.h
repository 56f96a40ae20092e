/*
 * Adapters that let the battle screens depend on narrow interfaces instead of whole application
 * services. Each one keeps references to the services it was built with and forwards to them,
 * holding no state of its own beyond an optional colour lookup. None of them owns a service, so
 * the services have to outlive the adapters.
 */
#pragma once
// The battle screens' ports over the application services that answer them.
#include "client/battle/screen/BattleScreens.h"
#include "client/battle/screen/CountdownBattlePanel.h"
#include "client/battle/screen/LoadingBattlePanel.h"

namespace Halvrek::Client {
// Declarations are enough here because the adapters hold references; the full types are needed
// where the methods are defined, in the .cpp.
class GameDirector;
class ScenesDirector;
}  // namespace Halvrek::Client
namespace Halvrek::Integrations::Auth {
class AuthDirector;
}

namespace Halvrek::Client::Battle::Screens {

// Defined inline, unlike its neighbours, because the conductor's full type already comes in
// through LoadingBattlePanel.h.
class TopUIConductorLayer final : public IBattleTopLayer {
public:
    explicit TopUIConductorLayer(Halvrek::UI::Common::TopUIConductor& top) : top_(top) {}
    Tasks::Task<void> OpenInfoModal(std::string header, std::string information, std::string buttonText) override {
        // The strings arrive by value and are moved on, so forwarding adds no copies.
        return top_.OpenInfoModal(std::move(header), std::move(information), std::move(buttonText));
    }
    void ClosePanel(const std::shared_ptr<UI::IMediatorUI>& panel) override { top_.ClosePanel(panel); }

private:
    Halvrek::UI::Common::TopUIConductor& top_;
};

class GameDirectorFinisher final : public IBattleGameFinisher {
public:
    explicit GameDirectorFinisher(GameDirector& director) : director_(director) {}
    void FinishGame() override;

private:
    GameDirector& director_;
};

// Bridges two shapes of progress query: the port returns the value, while the director fills an
// out parameter.
class ScenesDirectorLobbyLoader final : public ILobbySceneLoader {
public:
    explicit ScenesDirectorLobbyLoader(ScenesDirector& scenes) : scenes_(scenes) {}
    void LoadLobby() override;
    [[nodiscard]] float GetCurrentSceneLoadingProgress() const override;

private:
    ScenesDirector& scenes_;
};

class AuthDirectorConnectOffer final : public IAuthConnectOffer {
public:
    explicit AuthDirectorConnectOffer(::Halvrek::Integrations::Auth::AuthDirector& auth) : auth_(auth) {}
    [[nodiscard]] bool RequireShowConnectPanel() const override;
    void OpenAuthServiceOffer() override;

private:
    ::Halvrek::Integrations::Auth::AuthDirector& auth_;
};

}  // namespace Halvrek::Client::Battle::Screens

namespace Halvrek::Client {
// Declared in a second block because these types serve the countdown adapter alone.
class CommonSpritesProvider;
class IBattleSettingsSource;
class IRoomPlayerProfile;
}  // namespace Halvrek::Client
namespace Halvrek::Client::Services {
class TrophyRoadSystem;
class BattleVariantsDirector;
}  // namespace Halvrek::Client::Services

namespace Halvrek::Client::Battle::Screens {

// The countdown's meta reads over the trophy road, the player's profile and experience, the battle
// variants and the common sprites. The mode colour of the current variant's view comes from the lobby's
// variant views, handed in as a lookup by battle mode.
class CountdownMetaAdapter final : public ICountdownMetaInfo {
public:
    using VariantColour = std::function<std::optional<Mathf::Color>(Systems::BattleMode)>;
    // variantColour may be left out; CurrentVariantColour then returns none and the countdown's
    // mode label keeps its authored colour.
    CountdownMetaAdapter(const Services::TrophyRoadSystem& trophyRoad, const IRoomPlayerProfile& profile,
                         const IBattleSettingsSource& settings, const Services::BattleVariantsDirector& variants,
                         CommonSpritesProvider& sprites, VariantColour variantColour = {})
        : trophyRoad_(trophyRoad), profile_(profile), settings_(settings), variants_(variants), sprites_(sprites),
          variantColour_(std::move(variantColour)) {}
    [[nodiscard]] int32_t CurrentArenaLevel() const override;
    [[nodiscard]] std::string CurrentArenaSprite() const override;
    [[nodiscard]] CountdownPlayerPlate LocalPlayer() const override;
    [[nodiscard]] Systems::BattleMode CurrentVariantBattleMode() const override;
    [[nodiscard]] std::optional<Mathf::Color> CurrentVariantColour() const override;

private:
    const Services::TrophyRoadSystem& trophyRoad_;
    const IRoomPlayerProfile& profile_;
    const IBattleSettingsSource& settings_;
    const Services::BattleVariantsDirector& variants_;
    // The one service held without const. The const getters can still call its non-const methods,
    // because constness does not pass through a reference member.
    CommonSpritesProvider& sprites_;
    VariantColour variantColour_;
};

}  // namespace Halvrek::Client::Battle::Screens
