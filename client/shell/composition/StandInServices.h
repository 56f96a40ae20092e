#pragma once
// Stand-ins for the long-lived services of the client's other subsystems, so that the installers bind
// every service in its real scope, form and creation mode now. Each records its creation and the
// lifecycle calls it receives in the composition journal; the subsystems' own work replaces them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/connection/ConnectionServices.h"
#include "client/shell/scenes/GameRestartDirector.h"
#include "client/ui/lobby/LobbyPool.h"
#include "client/shell/settings/ClientSettingsAssets.h"
#include "client/shell/settings/MigrationServices.h"
#include "client/shell/startup/StartSceneServices.h"
#include "platform/di/Lifecycle.h"
#include "platform/simkit/SessionSettings.h"
#include "sim/schema/start/RuntimeConfig.h"

namespace Halvrek::Client {

// What the stand-ins did, in order ("TopUIConductor created", "TopUIConductor.Initialize", ...).
class CompositionJournal {
public:
    static void Add(std::string entry) { Entries().push_back(std::move(entry)); }
    static std::vector<std::string>& Entries() {
        static std::vector<std::string> entries;
        return entries;
    }
    static void Clear() { Entries().clear(); }
};

template <class D>
struct StandIn {
    StandIn() { CompositionJournal::Add(std::string(D::Name) + " created"); }
};
template <class D>
struct Initializes : DI::IInitializable {
    void Initialize() override { CompositionJournal::Add(std::string(D::Name) + ".Initialize"); }
};
template <class D>
struct Ticks : DI::ITickable {
    void Tick() override { CompositionJournal::Add(std::string(D::Name) + ".Tick"); }
};
template <class D>
struct LateTicks : DI::ILateTickable {
    void LateTick() override { CompositionJournal::Add(std::string(D::Name) + ".LateTick"); }
};
template <class D>
struct Disposes : DI::IDisposable {
    void Dispose() override { CompositionJournal::Add(std::string(D::Name) + ".Dispose"); }
};

// Interfaces some services are reached by.
struct IAnalyticsReceiver {
    virtual ~IAnalyticsReceiver() = default;
};
struct IQuestProcessor {
    virtual ~IQuestProcessor() = default;
};
struct IQuestUIAdapter {
    virtual ~IQuestUIAdapter() = default;
};
struct ILobbyWarmer {
    virtual ~ILobbyWarmer() = default;
};
struct IRoomServiceCallbacks {
    virtual ~IRoomServiceCallbacks() = default;
};

// Engine objects the installers bind: a scene object's transform, the screen resolution.
struct SceneTransform {
    std::string objectName;
};
struct ScreenResolution {
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const ScreenResolution&, const ScreenResolution&) = default;
};

// The six settings objects of the settings-asset installer are the settings provider's asset types
// (ClientSettingsAssets.h) and the simulation's session settings and runtime configuration.
using SimKit::SessionSettings;
using Systems::RuntimeConfig;

// ---- services with more than a stand-in's behaviour ----

// The stand-ins the start scene's sequence and the migrations reach: each answers at once, as a
// reachable server with a signed-in guest and no saved battle would.
struct AuthDirector final : StandIn<AuthDirector>, IAuthDirector {
    static constexpr std::string_view Name = "AuthDirector";
    Tasks::Task<void> LoginProcess() override {
        CompositionJournal::Add("AuthDirector.LoginProcess");
        co_return;
    }
    Tasks::Task<void> GetGuestAuthenticationAccessToken() override {
        CompositionJournal::Add("AuthDirector.GetGuestAuthenticationAccessToken");
        co_return;
    }
    Tasks::Task<bool> TryLoginWithLastAuthService() override {
        CompositionJournal::Add("AuthDirector.TryLoginWithLastAuthService");
        co_return true;
    }
    std::string GetGuestId() override { return {}; }
};

// Answers with the settings it was given (none by default).
struct BackendDirector final : StandIn<BackendDirector>, IBackendDirector {
    static constexpr std::string_view Name = "BackendDirector";
    Tasks::Task<GameSettingsRef> GetGameSettings() override {
        CompositionJournal::Add("BackendDirector.GetGameSettings");
        co_return gameSettings;
    }
    GameSettingsRef gameSettings;
};

struct AdsDirector final : StandIn<AdsDirector>, IAdsDirector {
    static constexpr std::string_view Name = "AdsDirector";
    void SetUserId(const std::string&) override { CompositionJournal::Add("AdsDirector.SetUserId"); }
};

// The top UI layer: closes its panels, opens the restart panel and closes the connection-error
// dialog as soon as it is shown.
struct TopUIConductor final : StandIn<TopUIConductor>, ITopUIConductor, IRestartGamePanel, Network::IConnectionErrorDialog,
                              Initializes<TopUIConductor>, Ticks<TopUIConductor>, Disposes<TopUIConductor> {
    static constexpr std::string_view Name = "TopUIConductor";
    bool IsConnectionErrorModelOpen() override { return false; }
    Tasks::Task<void> ShowConnectionErrorModal(ServerCommunicationResult result) override {
        CompositionJournal::Add(std::string("TopUIConductor.ShowConnectionErrorModal:") + ToString(result));
        co_return;
    }
    void CloseAllPanels() override { CompositionJournal::Add("TopUIConductor.CloseAllPanels"); }
    void OpenRestartGamePanel() override { CompositionJournal::Add("TopUIConductor.OpenRestartGamePanel"); }
};

// The stored user info; with none stored, the recorded client version is the running one.
struct UserInfoDirector final : StandIn<UserInfoDirector>, IUserInfoDirector, Ticks<UserInfoDirector> {
    static constexpr std::string_view Name = "UserInfoDirector";
    std::string OldVersion() const override { return runningVersion; }
    std::string UserId;
    std::string Nickname;
    bool IsFirstSession = true;
    bool IsFirstDay = true;
    bool ClientVersionWasUpdated = false;
    std::string runningVersion;
};

// No battle was interrupted: there is never a room to rejoin.
struct RoomDirector final : StandIn<RoomDirector>, IRoomServiceCallbacks, IRoomDirector, Initializes<RoomDirector>,
                            Ticks<RoomDirector> {
    static constexpr std::string_view Name = "RoomDirector";
    explicit RoomDirector(std::shared_ptr<RoomServiceSettings> settings) : settings(std::move(settings)) {}
    bool HaveActiveGame() override { return false; }
    bool TryHardReconnect() override { return false; }
    ServiceEvent& OnJoinedRoomEvent() override { return joined; }
    ServiceEvent& OnJoinRoomFailedEvent() override { return failed; }
    std::shared_ptr<RoomServiceSettings> settings;
    ServiceEvent joined, failed;
};




struct AmplitudeDirector final : StandIn<AmplitudeDirector>, IAnalyticsReceiver {
    static constexpr std::string_view Name = "AmplitudeDirector";
    explicit AmplitudeDirector(std::shared_ptr<AmplitudeSettings> settings) : settings(std::move(settings)) {}
    std::shared_ptr<AmplitudeSettings> settings;
};


struct GameDirector final : StandIn<GameDirector>, Initializes<GameDirector>, Disposes<GameDirector> {
    static constexpr std::string_view Name = "GameDirector";
    GameDirector(std::shared_ptr<SessionSettings> session, std::shared_ptr<RuntimeConfig> config)
        : session(std::move(session)), config(std::move(config)) {}
    std::shared_ptr<SessionSettings> session;
    std::shared_ptr<RuntimeConfig> config;
};

// Implements Dispose but is bound as itself: the container never calls it.
struct PlayerExperienceDirector final : StandIn<PlayerExperienceDirector>, Disposes<PlayerExperienceDirector> {
    static constexpr std::string_view Name = "PlayerExperienceDirector";
};

// Registers itself with the application's real proxy, and lets go of it when it ends, so a warm
// asked for after the lobby has gone reaches no freed warmer.
struct LobbyResourceWarmer final : StandIn<LobbyResourceWarmer>, UI::Lobby::ILobbyResourceWarmer {
    static constexpr std::string_view Name = "LobbyResourceWarmer";
    LobbyResourceWarmer(std::vector<std::shared_ptr<ILobbyWarmer>> warmers, std::shared_ptr<UI::Lobby::LobbyWarmerProxy> proxy)
        : warmers(std::move(warmers)), proxy(std::move(proxy)) {
        this->proxy->SetWarmer(this);
    }
    ~LobbyResourceWarmer() override {
        if (proxy && proxy->Warmer() == this) proxy->SetWarmer(nullptr);
    }
    void Warm() override { CompositionJournal::Add("LobbyResourceWarmer.Warm"); }
    std::vector<std::shared_ptr<ILobbyWarmer>> warmers;
    std::shared_ptr<UI::Lobby::LobbyWarmerProxy> proxy;
};

struct QuestDirector final : StandIn<QuestDirector> {
    static constexpr std::string_view Name = "QuestDirector";
    explicit QuestDirector(std::vector<std::shared_ptr<IQuestProcessor>> processors) : processors(std::move(processors)) {}
    std::vector<std::shared_ptr<IQuestProcessor>> processors;
};

struct UIQuestFactory final : StandIn<UIQuestFactory> {
    static constexpr std::string_view Name = "UIQuestFactory";
    explicit UIQuestFactory(std::vector<std::shared_ptr<IQuestUIAdapter>> adapters) : adapters(std::move(adapters)) {}
    std::vector<std::shared_ptr<IQuestUIAdapter>> adapters;
};

struct AnalyticsDirector final : StandIn<AnalyticsDirector>, Initializes<AnalyticsDirector> {
    static constexpr std::string_view Name = "AnalyticsDirector";
    explicit AnalyticsDirector(std::vector<std::shared_ptr<IAnalyticsReceiver>> receivers) : receivers(std::move(receivers)) {}
    std::vector<std::shared_ptr<IAnalyticsReceiver>> receivers;
};

struct AppsFlyerAnalyticsReceiver final : StandIn<AppsFlyerAnalyticsReceiver>, IAnalyticsReceiver {
    static constexpr std::string_view Name = "AppsFlyerAnalyticsReceiver";
};

// Found in the loaded lobby scene and bound from that instance.
struct LobbyCameraDirector final : StandIn<LobbyCameraDirector> {
    static constexpr std::string_view Name = "LobbyCameraDirector";
};

// ---- plain stand-ins ----

struct SentryDirector final : StandIn<SentryDirector> {
    static constexpr std::string_view Name = "SentryDirector";
};
struct MetaCommandFactory final : StandIn<MetaCommandFactory> {
    static constexpr std::string_view Name = "MetaCommandFactory";
};
struct BotClientData final : StandIn<BotClientData> {
    static constexpr std::string_view Name = "BotClientData";
};
struct GameStateDirector final : StandIn<GameStateDirector> {
    static constexpr std::string_view Name = "GameStateDirector";
};
struct AdsRewardsDirector final : StandIn<AdsRewardsDirector>, Initializes<AdsRewardsDirector> {
    static constexpr std::string_view Name = "AdsRewardsDirector";
};
struct AutoBattleDirector final : StandIn<AutoBattleDirector>, Initializes<AutoBattleDirector>, Disposes<AutoBattleDirector> {
    static constexpr std::string_view Name = "AutoBattleDirector";
};
struct DevToDevDirector final : StandIn<DevToDevDirector>, IAnalyticsReceiver {
    static constexpr std::string_view Name = "DevToDevDirector";
};
struct FirebaseDirector final : StandIn<FirebaseDirector>, IAnalyticsReceiver {
    static constexpr std::string_view Name = "FirebaseDirector";
};
struct DebugAnalyticsReceiver final : StandIn<DebugAnalyticsReceiver>, IAnalyticsReceiver {
    static constexpr std::string_view Name = "DebugAnalyticsReceiver";
};
struct DirectorUI final : StandIn<DirectorUI> {
    static constexpr std::string_view Name = "DirectorUI";
};
struct LocationsDirector final : StandIn<LocationsDirector> {
    static constexpr std::string_view Name = "LocationsDirector";
};
struct GameEntryDirector final : StandIn<GameEntryDirector> {
    static constexpr std::string_view Name = "GameEntryDirector";
};
struct AndroidPerformanceTunerWrapper final : StandIn<AndroidPerformanceTunerWrapper> {
    static constexpr std::string_view Name = "AndroidPerformanceTunerWrapper";
};
struct FPSCounter final : StandIn<FPSCounter>, LateTicks<FPSCounter> {
    static constexpr std::string_view Name = "FPSCounter";
};
struct UIFactory final : StandIn<UIFactory> {
    static constexpr std::string_view Name = "UIFactory";
};
struct DragController final : StandIn<DragController> {
    static constexpr std::string_view Name = "DragController";
};
struct EmojiDragController final : StandIn<EmojiDragController> {
    static constexpr std::string_view Name = "EmojiDragController";
};
struct LobbyConductorUI final : StandIn<LobbyConductorUI>, Initializes<LobbyConductorUI>, Disposes<LobbyConductorUI> {
    static constexpr std::string_view Name = "LobbyConductorUI";
};
struct TopLobbyConductorUI final : StandIn<TopLobbyConductorUI>, Initializes<TopLobbyConductorUI>, Disposes<TopLobbyConductorUI> {
    static constexpr std::string_view Name = "TopLobbyConductorUI";
};
struct UINotificationDirector final : StandIn<UINotificationDirector>, Disposes<UINotificationDirector> {
    static constexpr std::string_view Name = "UINotificationDirector";
};
struct GooglePlayReviewDirector final : StandIn<GooglePlayReviewDirector>, Initializes<GooglePlayReviewDirector> {
    static constexpr std::string_view Name = "GooglePlayReviewDirector";
};
struct NotificationDirector final : StandIn<NotificationDirector>, Initializes<NotificationDirector> {
    static constexpr std::string_view Name = "NotificationDirector";
};
struct LobbyEntryDirector final : StandIn<LobbyEntryDirector> {
    static constexpr std::string_view Name = "LobbyEntryDirector";
};
struct LobbyTutorialManager final : StandIn<LobbyTutorialManager>, Disposes<LobbyTutorialManager> {
    static constexpr std::string_view Name = "LobbyTutorialManager";
};
struct LobbyTutorialStepProcessorsFactory final : StandIn<LobbyTutorialStepProcessorsFactory> {
    static constexpr std::string_view Name = "LobbyTutorialStepProcessorsFactory";
};
struct LobbySoftTipsFactory final : StandIn<LobbySoftTipsFactory> {
    static constexpr std::string_view Name = "LobbySoftTipsFactory";
};
struct LobbyUITemplatesProvider final : StandIn<LobbyUITemplatesProvider> {
    static constexpr std::string_view Name = "LobbyUITemplatesProvider";
};
struct UIRewardFactory final : StandIn<UIRewardFactory>, ILobbyWarmer {
    static constexpr std::string_view Name = "UIRewardFactory";
};
struct LobbyPool final : StandIn<LobbyPool>, Disposes<LobbyPool> {
    static constexpr std::string_view Name = "LobbyPool";
};
struct LobbySettingsProvider final : StandIn<LobbySettingsProvider>, ILobbyWarmer {
    static constexpr std::string_view Name = "LobbySettingsProvider";
};
struct LobbySpritesProvider final : StandIn<LobbySpritesProvider>, ILobbyWarmer {
    static constexpr std::string_view Name = "LobbySpritesProvider";
};
struct LobbyFriendsProvider final : StandIn<LobbyFriendsProvider>, Initializes<LobbyFriendsProvider>, Disposes<LobbyFriendsProvider> {
    static constexpr std::string_view Name = "LobbyFriendsProvider";
};
struct UICardFactory final : StandIn<UICardFactory>, ILobbyWarmer {
    static constexpr std::string_view Name = "UICardFactory";
};
struct LobbyUIEmojiFactory final : StandIn<LobbyUIEmojiFactory>, ILobbyWarmer {
    static constexpr std::string_view Name = "LobbyUIEmojiFactory";
};
struct FlagCaptureQuestProcessor final : StandIn<FlagCaptureQuestProcessor>, IQuestProcessor {
    static constexpr std::string_view Name = "FlagCaptureQuestProcessor";
};
struct MakeCardUpgradeQuestProcessor final : StandIn<MakeCardUpgradeQuestProcessor>, IQuestProcessor {
    static constexpr std::string_view Name = "MakeCardUpgradeQuestProcessor";
};
struct DefeatAnyUnitsQuestProcessor final : StandIn<DefeatAnyUnitsQuestProcessor>, IQuestProcessor {
    static constexpr std::string_view Name = "DefeatAnyUnitsQuestProcessor";
};
struct DefeatUnitsWhitCardTypeQuestProcessor final : StandIn<DefeatUnitsWhitCardTypeQuestProcessor>, IQuestProcessor {
    static constexpr std::string_view Name = "DefeatUnitsWhitCardTypeQuestProcessor";
};
struct WinInBattleLocationQuestProcessor final : StandIn<WinInBattleLocationQuestProcessor>, IQuestProcessor {
    static constexpr std::string_view Name = "WinInBattleLocationQuestProcessor";
};
struct PlayCardWithCardTypeQuestProcessor final : StandIn<PlayCardWithCardTypeQuestProcessor>, IQuestProcessor {
    static constexpr std::string_view Name = "PlayCardWithCardTypeQuestProcessor";
};
struct WinByEarningPointsQuestProcessor final : StandIn<WinByEarningPointsQuestProcessor>, IQuestProcessor {
    static constexpr std::string_view Name = "WinByEarningPointsQuestProcessor";
};
struct DefeatSquadQuestProcessor final : StandIn<DefeatSquadQuestProcessor>, IQuestProcessor {
    static constexpr std::string_view Name = "DefeatSquadQuestProcessor";
};
struct WinByCapturingAllFlagsQuestProcessor final : StandIn<WinByCapturingAllFlagsQuestProcessor>, IQuestProcessor {
    static constexpr std::string_view Name = "WinByCapturingAllFlagsQuestProcessor";
};
struct CaptureOpponentsFlagQuestProcessor final : StandIn<CaptureOpponentsFlagQuestProcessor>, IQuestProcessor {
    static constexpr std::string_view Name = "CaptureOpponentsFlagQuestProcessor";
};
struct WinByDefeatingAllEnemySquadsQuestProcessor final : StandIn<WinByDefeatingAllEnemySquadsQuestProcessor>, IQuestProcessor {
    static constexpr std::string_view Name = "WinByDefeatingAllEnemySquadsQuestProcessor";
};
struct WinBeforeTimeRunsOutQuestProcessor final : StandIn<WinBeforeTimeRunsOutQuestProcessor>, IQuestProcessor {
    static constexpr std::string_view Name = "WinBeforeTimeRunsOutQuestProcessor";
};
struct WinBattleWithCardQuestProcessor final : StandIn<WinBattleWithCardQuestProcessor>, IQuestProcessor {
    static constexpr std::string_view Name = "WinBattleWithCardQuestProcessor";
};
struct PlaySquadQuestProcessor final : StandIn<PlaySquadQuestProcessor>, IQuestProcessor {
    static constexpr std::string_view Name = "PlaySquadQuestProcessor";
};
struct PlayInBattleModeQuestProcessor final : StandIn<PlayInBattleModeQuestProcessor>, IQuestProcessor {
    static constexpr std::string_view Name = "PlayInBattleModeQuestProcessor";
};
struct WinInBattleModeQuestProcessor final : StandIn<WinInBattleModeQuestProcessor>, IQuestProcessor {
    static constexpr std::string_view Name = "WinInBattleModeQuestProcessor";
};
struct WatchAdsQuestProcessor final : StandIn<WatchAdsQuestProcessor>, IQuestProcessor {
    static constexpr std::string_view Name = "WatchAdsQuestProcessor";
};
struct AddFriendQuestProcessor final : StandIn<AddFriendQuestProcessor>, IQuestProcessor {
    static constexpr std::string_view Name = "AddFriendQuestProcessor";
};
struct WinBattleQuestProcessor final : StandIn<WinBattleQuestProcessor>, IQuestProcessor {
    static constexpr std::string_view Name = "WinBattleQuestProcessor";
};
struct PlayBattleQuestProcessor final : StandIn<PlayBattleQuestProcessor>, IQuestProcessor {
    static constexpr std::string_view Name = "PlayBattleQuestProcessor";
};
struct SpendGoldQuestProcessor final : StandIn<SpendGoldQuestProcessor>, IQuestProcessor {
    static constexpr std::string_view Name = "SpendGoldQuestProcessor";
};
struct SpendGemsQuestProcessor final : StandIn<SpendGemsQuestProcessor>, IQuestProcessor {
    static constexpr std::string_view Name = "SpendGemsQuestProcessor";
};
struct OpenChestQuestProcessor final : StandIn<OpenChestQuestProcessor>, IQuestProcessor {
    static constexpr std::string_view Name = "OpenChestQuestProcessor";
};
struct FlagCaptureQuestUIAdapter final : StandIn<FlagCaptureQuestUIAdapter>, IQuestUIAdapter {
    static constexpr std::string_view Name = "FlagCaptureQuestUIAdapter";
};
struct MakeCardUpgradeQuestUIAdapter final : StandIn<MakeCardUpgradeQuestUIAdapter>, IQuestUIAdapter {
    static constexpr std::string_view Name = "MakeCardUpgradeQuestUIAdapter";
};
struct DefeatSquadsUIAdapter final : StandIn<DefeatSquadsUIAdapter>, IQuestUIAdapter {
    static constexpr std::string_view Name = "DefeatSquadsUIAdapter";
};
struct DefeatUnitsWhitCardTypeQuestUIAdapter final : StandIn<DefeatUnitsWhitCardTypeQuestUIAdapter>, IQuestUIAdapter {
    static constexpr std::string_view Name = "DefeatUnitsWhitCardTypeQuestUIAdapter";
};
struct WinInBattleLocationQuestUIAdapter final : StandIn<WinInBattleLocationQuestUIAdapter>, IQuestUIAdapter {
    static constexpr std::string_view Name = "WinInBattleLocationQuestUIAdapter";
};
struct WinByCapturingAllFlagsQuestUIAdapter final : StandIn<WinByCapturingAllFlagsQuestUIAdapter>, IQuestUIAdapter {
    static constexpr std::string_view Name = "WinByCapturingAllFlagsQuestUIAdapter";
};
struct PlayCardWithCardTypeQuestUIAdapter final : StandIn<PlayCardWithCardTypeQuestUIAdapter>, IQuestUIAdapter {
    static constexpr std::string_view Name = "PlayCardWithCardTypeQuestUIAdapter";
};
struct WinByEarningPointsQuestUIAdapter final : StandIn<WinByEarningPointsQuestUIAdapter>, IQuestUIAdapter {
    static constexpr std::string_view Name = "WinByEarningPointsQuestUIAdapter";
};
struct DefeatSquadsQuestUIAdapter final : StandIn<DefeatSquadsQuestUIAdapter>, IQuestUIAdapter {
    static constexpr std::string_view Name = "DefeatSquadsQuestUIAdapter";
};
struct WinByDefeatingAllEnemySquadsQuestUIAdapter final : StandIn<WinByDefeatingAllEnemySquadsQuestUIAdapter>, IQuestUIAdapter {
    static constexpr std::string_view Name = "WinByDefeatingAllEnemySquadsQuestUIAdapter";
};
struct WinBeforeTimeRunsOutQuestUIAdapter final : StandIn<WinBeforeTimeRunsOutQuestUIAdapter>, IQuestUIAdapter {
    static constexpr std::string_view Name = "WinBeforeTimeRunsOutQuestUIAdapter";
};
struct CaptureOpponentsFlagQuestUIAdapter final : StandIn<CaptureOpponentsFlagQuestUIAdapter>, IQuestUIAdapter {
    static constexpr std::string_view Name = "CaptureOpponentsFlagQuestUIAdapter";
};
struct WinBattleWithCardQuestUIAdapter final : StandIn<WinBattleWithCardQuestUIAdapter>, IQuestUIAdapter {
    static constexpr std::string_view Name = "WinBattleWithCardQuestUIAdapter";
};
struct PlaySquadQuestUIAdapter final : StandIn<PlaySquadQuestUIAdapter>, IQuestUIAdapter {
    static constexpr std::string_view Name = "PlaySquadQuestUIAdapter";
};
struct PlayInBattleModeQuestUIAdapter final : StandIn<PlayInBattleModeQuestUIAdapter>, IQuestUIAdapter {
    static constexpr std::string_view Name = "PlayInBattleModeQuestUIAdapter";
};
struct WinInBattleModeQuestUIAdapter final : StandIn<WinInBattleModeQuestUIAdapter>, IQuestUIAdapter {
    static constexpr std::string_view Name = "WinInBattleModeQuestUIAdapter";
};
struct WatchAdsQuestUIAdapter final : StandIn<WatchAdsQuestUIAdapter>, IQuestUIAdapter {
    static constexpr std::string_view Name = "WatchAdsQuestUIAdapter";
};
struct AddFriendQuestUIAdapter final : StandIn<AddFriendQuestUIAdapter>, IQuestUIAdapter {
    static constexpr std::string_view Name = "AddFriendQuestUIAdapter";
};
struct OpenChestQuestUIAdapter final : StandIn<OpenChestQuestUIAdapter>, IQuestUIAdapter {
    static constexpr std::string_view Name = "OpenChestQuestUIAdapter";
};
struct SpendGemsQuestUIAdapter final : StandIn<SpendGemsQuestUIAdapter>, IQuestUIAdapter {
    static constexpr std::string_view Name = "SpendGemsQuestUIAdapter";
};
struct SpendGoldQuestUIAdapter final : StandIn<SpendGoldQuestUIAdapter>, IQuestUIAdapter {
    static constexpr std::string_view Name = "SpendGoldQuestUIAdapter";
};
struct WinBattleQuestUIAdapter final : StandIn<WinBattleQuestUIAdapter>, IQuestUIAdapter {
    static constexpr std::string_view Name = "WinBattleQuestUIAdapter";
};
struct PlayBattleQuestUIAdapter final : StandIn<PlayBattleQuestUIAdapter>, IQuestUIAdapter {
    static constexpr std::string_view Name = "PlayBattleQuestUIAdapter";
};

} // namespace Halvrek::Client
