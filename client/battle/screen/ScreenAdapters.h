#pragma once
// The battle screens' ports over the application services that answer them.
#include "client/battle/screen/BattleScreens.h"
#include "client/battle/screen/LoadingBattlePanel.h"

namespace Halvrek::Client {
class GameDirector;
class ScenesDirector;
}  // namespace Halvrek::Client
namespace Halvrek::Integrations::Auth {
class AuthDirector;
}

namespace Halvrek::Client::Battle::Screens {

class TopUIConductorLayer final : public IBattleTopLayer {
public:
    explicit TopUIConductorLayer(Halvrek::UI::Common::TopUIConductor& top) : top_(top) {}
    Tasks::Task<void> OpenInfoModal(std::string header, std::string information, std::string buttonText) override {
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
    explicit AuthDirectorConnectOffer(Integrations::Auth::AuthDirector& auth) : auth_(auth) {}
    [[nodiscard]] bool RequireShowConnectPanel() const override;
    void OpenAuthServiceOffer() override;

private:
    Integrations::Auth::AuthDirector& auth_;
};

}  // namespace Halvrek::Client::Battle::Screens
