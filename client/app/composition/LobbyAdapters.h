#pragma once
// The lobby scope's narrow ports over the real services of the application scope: the warmer
// registration with the application's proxy, the crash-report breadcrumbs, the tutorial state, the
// daily login, the shop, the release version and the battle entry of the loading decision.
#include <memory>
#include <string>
#include <string_view>

#include "client/lobby/conductor/LoadingLobbyPanel.h"
#include "client/lobby/conductor/LobbyServices.h"
#include "client/lobby/conductor/LobbyWarming.h"
#include "client/social/emoji/EmojiViewFactories.h"
#include "client/ui/ConductorUI.h"
#include "client/ui/lobby/LobbyPool.h"
#include "platform/di/DiContainer.h"

namespace Halvrek::Client {

class GameDirector;
class GameEntryDirector;
class SettingsProvider;
namespace Services {
class DailyLoginDirector;
class ShopDirector;
} // namespace Services
namespace Tutorial {
class TutorialDirector;
}

// The lobby's resource warmer as the application's proxy knows it: the proxy warms the registered
// lobby and lets go of it when that lobby's warmer goes.
class LobbyWarmerRegistry final : public Lobby::ILobbyWarmerRegistry {
public:
    explicit LobbyWarmerRegistry(std::shared_ptr<UI::Lobby::LobbyWarmerProxy> proxy) : proxy_(std::move(proxy)) {}
    void Register(Lobby::LobbyResourceWarmer* warmer) override;
    void Unregister(Lobby::LobbyResourceWarmer* warmer) override;

private:
    class Registered final : public UI::Lobby::ILobbyResourceWarmer {
    public:
        Lobby::LobbyResourceWarmer* warmer = nullptr;
        void Warm() override {
            if (warmer) warmer->Warm();
        }
    };
    std::shared_ptr<UI::Lobby::LobbyWarmerProxy> proxy_;
    Registered registered_;
};

// The layers' breadcrumbs go to the application's crash-report trail when one is bound; until then
// they are dropped.
class LobbyBreadcrumbs final : public UI::IGameStateDirector {
public:
    explicit LobbyBreadcrumbs(std::shared_ptr<UI::IGameStateDirector> trail) : trail_(std::move(trail)) {}
    void SendEvent(UI::GameStateEventType type, std::string_view text) override {
        if (trail_) trail_->SendEvent(type, text);
    }
    [[nodiscard]] bool Recording() const { return trail_ != nullptr; }

private:
    std::shared_ptr<UI::IGameStateDirector> trail_;
};

// The tutorial director's state as the lobby reads it. Without a tutorial director bound in the
// application scope no tutorial is in progress and no reward is due.
class LobbyTutorialState final : public Lobby::ITutorialDirector {
public:
    explicit LobbyTutorialState(std::shared_ptr<Tutorial::TutorialDirector> director) : director_(std::move(director)) {}
    // Over the application's tutorial director, when it has one.
    [[nodiscard]] static std::shared_ptr<LobbyTutorialState> From(DI::DiContainer& container);
    [[nodiscard]] bool IsBattleInProgress() const override;
    [[nodiscard]] bool IsLobbyInProgress() const override;
    [[nodiscard]] bool CanFastStartBattle() const override;
    [[nodiscard]] bool IsCanReceiveRewardForComplete() const override;
    void ReceiveRewardForComplete() override;

private:
    std::shared_ptr<Tutorial::TutorialDirector> director_;
};

class LobbyDailyLogin final : public Lobby::IDailyLoginRewards {
public:
    explicit LobbyDailyLogin(std::shared_ptr<Services::DailyLoginDirector> director) : director_(std::move(director)) {}
    [[nodiscard]] bool CanViewRewardsToday() const override;
    [[nodiscard]] bool HasReadyToClaimReward() const override;
    void SaveViewRewardsToday() override;

private:
    std::shared_ptr<Services::DailyLoginDirector> director_;
};

class LobbyShopAvailability final : public Lobby::IShopAvailability {
public:
    explicit LobbyShopAvailability(std::shared_ptr<Services::ShopDirector> shop) : shop_(std::move(shop)) {}
    [[nodiscard]] bool IsFreeProductAvailable() const override;
    [[nodiscard]] bool CanBuy(const SharedLogic::Shop::PurchasableProduct& product) const override;

private:
    std::shared_ptr<Services::ShopDirector> shop_;
};

class LobbyReleaseVersion final : public Lobby::IReleaseVersionSource {
public:
    explicit LobbyReleaseVersion(std::shared_ptr<SettingsProvider> provider) : provider_(std::move(provider)) {}
    [[nodiscard]] std::string ReleaseVersion() const override;

private:
    std::shared_ptr<SettingsProvider> provider_;
};

// The client settings database's emoji views, as the emoji factories read them.
class SettingsEmojiView final : public Social::IEmojiViewSource {
public:
    explicit SettingsEmojiView(std::shared_ptr<SettingsProvider> provider) : provider_(std::move(provider)) {}
    [[nodiscard]] std::shared_ptr<const EmojiViewSO> EmojiView() const override;

private:
    std::shared_ptr<SettingsProvider> provider_;
};

// The loading decision's battle entry over the application's game director (rejoining a battle)
// and game-entry director (the fast start and the battle, training and tutorial requests).
class LobbyBattleEntry final : public Lobby::ILobbyBattleEntry {
public:
    LobbyBattleEntry(std::shared_ptr<GameDirector> game, std::shared_ptr<GameEntryDirector> entry)
        : game_(std::move(game)), entry_(std::move(entry)) {}
    [[nodiscard]] static std::shared_ptr<LobbyBattleEntry> From(DI::DiContainer& container);
    [[nodiscard]] bool IsReconnected() const override;
    void ReconnectInBattle() override;
    [[nodiscard]] bool IsFastStart() const override;
    void ResetFastBattle() override;
    Tasks::Task<void> FindPVP() override;
    void StartTutorial() override;
    void StartTraining() override;

private:
    std::shared_ptr<GameDirector> game_;
    std::shared_ptr<GameEntryDirector> entry_;
};

// The lobby installer's own object in the loaded scene: the root the lobby's layers are built under.
class LobbySceneObject {
public:
    LobbySceneObject(Engine::World& world, const std::string& name) : object_(&world.CreateGameObject(name)) {}
    [[nodiscard]] Engine::Transform* Root() const { return &object_->transform(); }

private:
    Engine::GameObject* object_;
};

} // namespace Halvrek::Client
