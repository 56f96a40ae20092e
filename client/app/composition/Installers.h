#pragma once
// The installers that compose the client: the application scope (ProjectInstaller with
// CommonInstaller and SharedLogicInstaller, plus the settings-asset installer) and the scene scopes
// of the start scene and the lobby.
// Only the declarations: each installer's file includes the services it binds (the settings-asset
// installer is in GameSettingsInstaller.h).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/app/composition/CompositionValues.h"
#include "platform/di/DiContainer.h"

namespace Halvrek::Meta {
class SignalsCommandsBinder;
}
namespace Halvrek::Tasks {
class StepRoutines;
template <class T>
class Task;
}

namespace Halvrek::Client {

class CommonInstaller final : public DI::IInstaller {
public:
    explicit CommonInstaller(std::function<ScreenResolution()> currentScreen) : currentScreen_(std::move(currentScreen)) {}
    void InstallBindings(DI::DiContainer& container) override;

private:
    void BindQuestUIFactory(DI::DiContainer& container);
    void BindConnectionDirector(DI::DiContainer& container);
    // The locations, the room and game directors over the room service, and the game entry.
    void BindRoomServices(DI::DiContainer& container);
    void BindRoomPorts(DI::DiContainer& container);
    // The shop director over the hub and the remote assets, also one of the lobby's warmers.
    void BindShop(DI::DiContainer& container);
    void BindUserActions(DI::DiContainer& container);
    void BindEmoji(DI::DiContainer& container);
    // The cards director, the player's decks and the chest data over the real card services.
    void BindCards(DI::DiContainer& container);
    // The tutorial director over the cards and decks, and the emoji decks it locks.
    void BindTutorial(DI::DiContainer& container);
    void BindRewardProcessors(DI::DiContainer& container);
    void BindAudio(DI::DiContainer& container);
    void BindFactories(DI::DiContainer& container);
    void BindProviders(DI::DiContainer& container);
    void BindInstances(DI::DiContainer& container);
    void BindAnalytics(DI::DiContainer& container);
    // The analytics receivers over the offline stand-ins of the outside services.
    void BindAnalyticsReceivers(DI::DiContainer& container);
    // The performance tuner's wrapper and the frame-rate counter.
    void BindFrameRate(DI::DiContainer& container);
    static void DeclareAnalyticsSignals(Signals::SignalHub& hub);
    static void DeclareSignals(Signals::SignalHub& hub);
    // Developer tools stay unbound in the running client.
    void DeclareCheats(DI::DiContainer&) {}
    void DeclareCheatsSignals(DI::DiContainer&) {}

    std::function<ScreenResolution()> currentScreen_;
};

class SharedLogicInstaller final : public DI::IInstaller {
public:
    void InstallBindings(DI::DiContainer& container) override;

private:
    static void DeclareSignals(Signals::SignalHub& hub);
    void BindHubServices(DI::DiContainer& container);
    // Binds every meta signal to its command; the binder declares each on the hub.
    static void BindSignalsAndCommands(Meta::SignalsCommandsBinder& binder);
    void BindCheatSignals(DI::DiContainer&) {}
};

// The application scope's root object: its transform ("TopUI") and its step-routines component.
class ProjectInstaller final : public DI::IInstaller {
public:
    ProjectInstaller(SceneTransform topUI, std::shared_ptr<Tasks::StepRoutines> stepRoutinesHolder,
                     std::function<ScreenResolution()> currentScreen)
        : topUI_(std::move(topUI)), stepRoutinesHolder_(std::move(stepRoutinesHolder)),
          currentScreen_(std::move(currentScreen)) {}
    void InstallBindings(DI::DiContainer& container) override;

private:
    // The top UI layer over the application's scene object, and the screens it opens.
    void BindTopUI(DI::DiContainer& container);
    // The guest sign-in over the HTTP API, and the top layer's screens' views of it.
    void BindAuth(DI::DiContainer& container);
    // The rewarded ads over the provider this machine has (none), and their reward rules.
    void BindAds(DI::DiContainer& container);
    // The factory the command executor makes every meta command with.
    void BindMetaCommandFactory(DI::DiContainer& container);
    // The player's experience, read from the installed model and the settings.
    void BindPlayerExperience(DI::DiContainer& container);
    void BindQuestProcessors(DI::DiContainer& container);
    // The quest processors' ports over the application's services.
    void BindQuestPorts(DI::DiContainer& container);
    // The stored user info and its view for the migrations; the game-state trail.
    void BindAnalyticsServices(DI::DiContainer& container);
    void BindGameState(DI::DiContainer& container);
    void BindErrorReports(DI::DiContainer& container);
    // The crash catcher on its own scene object, over the preferences and the previous run's trail.
    void BindCrashCatcher(DI::DiContainer& container);
    // The battle-variant notifications' highlight rules over the variants, the special events and the preferences.
    void BindVariantHighlights(DI::DiContainer& container);
    void BindFromUserInfo(DI::DiContainer& container);
    void BindConnectionServices(DI::DiContainer& container);
    // The meta services' ports (model feed, meta signals, settings, clock) and the services over them.
    void BindMetaPorts(DI::DiContainer& container);
    void BindMetaServices(DI::DiContainer& container);
    // The profile over the HTTP API, the leaderboard over the hub, and the trophy road that reports to it.
    void BindProfileServices(DI::DiContainer& container);
    // The computer opponent's rating, auto battle and the battle scene's ports over the game and room
    // directors, the running session, the profile and the settings.
    void BindBattleServices(DI::DiContainer& container);
    // The card and deck factories over the player's resources, the model and the settings.
    void BindCardFactories(DI::DiContainer& container);
    // The reward director over the war pass and the trophy road, which books an abandoned battle.
    void BindRewardDirector(DI::DiContainer& container);
    // The friends service over the hub connection and the profile.
    void BindFriends(DI::DiContainer& container);
    static void DeclareSignals(Signals::SignalHub& hub);
    static void DeclareNetworkedSignals(Signals::SignalHub& hub);
    static void DeclareStatisticSignals(Signals::SignalHub& hub);
    static void DeclareTutorialSignals(Signals::SignalHub& hub);
    static void DeclareSoftTipSignals(Signals::SignalHub& hub);

    SceneTransform topUI_;
    std::shared_ptr<Tasks::StepRoutines> stepRoutinesHolder_;
    std::function<ScreenResolution()> currentScreen_;
};

// The start scene's installer starts its scope late: its start hook yields to the frame loop ten
// times, then starts the scene's container.
class StartSceneInstaller final : public DI::IInstaller {
public:
    StartSceneInstaller(DI::DiContainer& sceneContainer, Tasks::StepRoutines& objectRoutines)
        : container_(&sceneContainer), routines_(&objectRoutines) {}
    void InstallBindings(DI::DiContainer& container) override;
    // The scene object's start hook.
    void OnStart();
    [[nodiscard]] const std::vector<std::string>& StartErrors() const { return startErrors_; }

    static constexpr int StartDelayFrames = 10;

private:
    Tasks::Task<void> Initialize();
    DI::DiContainer* container_;
    Tasks::StepRoutines* routines_;
    std::vector<std::string> startErrors_;
};

class LobbyInstaller final : public DI::IInstaller {
public:
    explicit LobbyInstaller(SceneTransform lobby) : lobby_(std::move(lobby)) {}
    void InstallBindings(DI::DiContainer& container) override;
    // The installer object is destroyed with its scene: release the destroy-on-clear assets.
    void OnDestroy(DI::DiContainer& container);

private:
    static void DeclareSignals(Signals::SignalHub& hub);
    // The lobby's frame: its UI factory and director, the conductors and their screens, the pool, the
    // templates, the warmer and the lobby's providers.
    void BindFrame(DI::DiContainer& container);
    // The screens the conductors open, with the services and ports they take.
    void BindScreens(DI::DiContainer& container);
    // The main screen's player, trophy road, war pass, rewards, shop and friends over the application's services.
    void BindMainPanel(DI::DiContainer& container);
    // The store review and the local reminders over the device ports, and the lobby tutorial's step processors.
    void BindDevice(DI::DiContainer& container);
    // The emoji views and their drag, and the card views when the application has its cards director.
    void BindCardViews(DI::DiContainer& container);
    // The lobby tutorial's manager and entry director over the application's tutorial director, and the soft tips.
    void BindTutorial(DI::DiContainer& container);
    // The friends provider over the application's friends director, and the friendly-battle rooms.
    void BindFriends(DI::DiContainer& container);
    // The card drag over the lobby's card factory; the camera director of the loaded scenes.
    void BindDrag(DI::DiContainer& container);
    void BindCamera(DI::DiContainer& container);
    SceneTransform lobby_;
};

} // namespace Halvrek::Client
