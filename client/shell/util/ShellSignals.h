#pragma once
// The signal records and outcomes that the shell's own services fire and return, below the composition
// root that declares them: scene flow, soft restart, content delivery and the start scene's progress.
#include <cstdint>
#include <map>
#include <string>

namespace Halvrek::Client {

enum class LoadingStep : int32_t { ConnectingToServer = 0, LoadingGameData = 1, LoadingLobby = 2 };

// The start scene's loading progress, delivered asynchronously.
struct StartSceneLoadingDataSignal {
    bool Pending = true; // no real progress figure known yet
    float ProgressPercent = 0;
    Client::LoadingStep LoadingStep = Client::LoadingStep::ConnectingToServer;
    int32_t ContentSizeMB = 0;
    int32_t DownloadedContentMB = 0;
    float DownloadingSpeedMB = 0;
};

// Which loading panel the start scene shows; fired as a value signal with the id "LoadingStage".
enum class LoadingStage : int32_t { DownloadingContent = 0, Loading = 1 };

// The identity the start scene's loading panels show.
struct StartSceneLogPlayerInfoSignal {
    std::string Text;
};

// Every service that holds state derived from the server's data drops it.
struct GameRestartedSignal {};

struct BeforeSceneLoadSignal {
    std::string SceneName;
};
struct SceneLoadedSignal {
    std::string SceneName;
};
struct BattleSceneLoadedSignal {};

enum class AnalyticEvents : int32_t {
    BattleRequest = 0,
    BattleCancel = 1,
    BattleStart1 = 2,
    BattleStart2 = 3,
    BattleStart3 = 4,
    BattleStart = 5,
    BattleFinish = 6,
    TrainingStart = 7,
    TrainingFinish = 8,
    FriendlyBattleStart = 9,
    FriendlyBattleFinish = 10,
    TutorialBattleStart = 11,
    TutorialBattleFinish = 12,
    TutorialLobbyStart = 13,
    TutorialStep = 14,
    TutorialLobbyFinish = 15,
    TutorialComplete = 16,
    TutorialBattleRepeat = 17,
    TutorialRewardReceived = 18,
    BattleArmyBotControl = 19,
    BattleSpeed = 20,
    CardUpgrade = 21,
    ArenaUnlock = 22,
    AvatarChange = 23,
    NameChange = 24,
    RewardClaim = 25,
    ArenaStepReached = 26,
    CardUnlock = 27,
    QuestComplete = 28,
    GraphicQualityChangedInBattle = 29,
    LostConnectionInBattle = 30,
    CardUsed = 31,
    Disconnected = 32,
    WarpassLevel = 33,
    ApplicationOnFocus = 34,
    LoadBundles = 35,
};

// An analytics event with its text parameters, for the analytics front end.
struct AnalyticSignal {
    AnalyticEvents Event = AnalyticEvents::LoadBundles;
    std::map<std::string, std::string> Parameters;
};

// The outcome of a server or content exchange.
enum class ServerCommunicationResult : int32_t {
    Ok = 0,
    ServerNotAvailable = 1,
    WrongVersion = 2,
    InternetNotAvailable = 3,
    NotEnoughSpaceOnDisk = 4,
    ServerOnMaintenance = 5,
    Unknown = 6,
};

// The running battle's link to its room: lost (false) and back (true).
struct ChangeConnectionStateSignal {
    bool Connected = true;
};

} // namespace Halvrek::Client
