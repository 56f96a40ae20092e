#pragma once
// The receivers behind the analytics front end: the event-analytics service (every event with the user
// properties), the game-analytics service (custom events, the user card, battle progression, currency
// flows, trophy-road levels and the tutorial funnel), the crash-log service (the user id only) and the
// engine's log.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/integrations/analytics/AnalyticsDirector.h"
#include "client/integrations/analytics/AnalyticsServicePorts.h"
#include "client/integrations/analytics/UserInfo.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Client::Integrations::Analytics {

// A parameter value as text: lists joined with ", ", enumerations by member name.
[[nodiscard]] std::string AnalyticValueText(const AnalyticValue& value);

struct EventAnalyticsSettings {
    std::string ProjectId, ProjectIdDev, APIKey, APIKeyDev;
};

class EventAnalyticsDirector final : public IAnalyticsReceiver {
public:
    static constexpr const char* InstancePrefix = "halvrek-";

    EventAnalyticsDirector(IEventAnalyticsService& service, IAnalyticsUserInfo& userInfo, EventAnalyticsSettings settings,
                           std::string serverEndpoint, bool developmentBuild);

    // "7" -> "00007"; ids of five or more characters stay as they are.
    [[nodiscard]] static std::string PadUserId(const std::string& userId);

    bool IsInitialized() override { return true; }
    void Initialize(const std::string& userId) override;
    void ForcePush() override;
    void SendEvent(AnalyticEvents key, const AnalyticParameters& data) override;
    void SendEvent(AnalyticEvents key, const std::string& value) override;
    void SendEvent(AnalyticEvents key) override;
    void SendEvent(const std::string& key) override;
    void SendEvent(const std::string& key, const AnalyticParameters& data) override;

private:
    void RefreshUserProperties();

    IEventAnalyticsService& service_;
    IEventAnalyticsClient* client_ = nullptr;
    IAnalyticsUserInfo& userInfo;
    EventAnalyticsSettings settings;
    std::string serverEndpoint_;
    bool developmentBuild_;
};

// Fires the tutorial funnel's steps from the first tutorial battle's start and finish, once per installation.
class TutorialAnalyticsController {
public:
    static constexpr const char* FinishKey = "FinisTrackTutorial";
    static constexpr int32_t FinishedStep = -2;

    TutorialAnalyticsController(Signals::SignalHub& hub, Prefs::PrefsStore& prefs);
    void OnTutorialBattleStateChanged(AnalyticEvents key, const AnalyticParameters& data);
    [[nodiscard]] bool TutorialIsFinish() const { return tutorialIsFinish; }

private:
    std::map<std::string, int32_t> tutorialSteps{{"TutorialBattleStart | 1_battle-first", 1},
                                                 {"TutorialBattleFinish | 1_battle-first", 2}};
    bool tutorialIsFinish = false;
    Signals::SignalHub& hub_;
    Prefs::PrefsStore& prefs_;
};

struct ResourceBalance {
    int32_t gold = 0, gems = 0, tokenDoublers = 0;
};

class GameAnalyticsDirector final : public IAnalyticsReceiver {
public:
    static constexpr size_t MaxParameters = 20;

    // `appKey` is the service's application key (a GUID-form build setting).
    GameAnalyticsDirector(IGameAnalyticsService& service, Signals::SignalHub& hub, Prefs::PrefsStore& prefs,
                          std::function<ResourceBalance()> playerResources, IAnalyticsUserInfo& userInfo, std::string appKey,
                          std::string clientVersion);
    ~GameAnalyticsDirector() override;
    GameAnalyticsDirector(const GameAnalyticsDirector&) = delete;
    GameAnalyticsDirector& operator=(const GameAnalyticsDirector&) = delete;

    std::string UserId;

    bool IsInitialized() override { return isInitialized; }
    void Initialize(const std::string& userId) override;
    void ForcePush() override { service_.SendBufferedEvents(); }
    void SendEvent(AnalyticEvents key, const AnalyticParameters& data) override;
    void SendEvent(AnalyticEvents key, const std::string& value) override;
    void SendEvent(AnalyticEvents key) override;
    void SendEvent(const std::string& key) override;
    void SendEvent(const std::string& key, const AnalyticParameters& data) override;

    // The service's parameters: more than 20 entries give none; a value of no kind the service takes is left out.
    [[nodiscard]] static GameAnalyticsParameters CreateCustomEvent(const AnalyticParameters& data);
    [[nodiscard]] TutorialAnalyticsController& Tutorial() { return *tutorialAnalyticsController; }

private:
    void UpdateUserProperties();
    template <class Signal, class Handler>
    void Listen(Handler handler);

    IGameAnalyticsService& service_;
    Signals::SignalHub& hub_;
    std::function<ResourceBalance()> playerResourceDirector;
    IAnalyticsUserInfo& userInfo;
    std::unique_ptr<TutorialAnalyticsController> tutorialAnalyticsController;
    std::string appKey_, clientVersion_;
    bool isInitialized = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<Signals::SignalSubscription> subscriptions_;
};

// Tells the crash-log service who the user is, and nothing else.
class CrashLogAnalyticsReceiver final : public IAnalyticsReceiver {
public:
    explicit CrashLogAnalyticsReceiver(ICrashLogService& service) : service_(service) {}
    bool IsInitialized() override { return true; }
    void Initialize(const std::string& userId) override { service_.SetUserId(userId); }
    void ForcePush() override {}
    void SendEvent(AnalyticEvents, const AnalyticParameters&) override {}
    void SendEvent(AnalyticEvents, const std::string&) override {}
    void SendEvent(AnalyticEvents) override {}
    void SendEvent(const std::string&) override {}
    void SendEvent(const std::string&, const AnalyticParameters&) override {}

private:
    ICrashLogService& service_;
};

// Writes every event to the engine's log; the user id only as its digest.
class DebugAnalyticsReceiver final : public IAnalyticsReceiver {
public:
    bool IsInitialized() override { return true; }
    void Initialize(const std::string& userId) override;
    void ForcePush() override;
    void SendEvent(AnalyticEvents key, const AnalyticParameters& data) override;
    void SendEvent(AnalyticEvents key, const std::string& value) override;
    void SendEvent(AnalyticEvents key) override;
    void SendEvent(const std::string& key) override;
    void SendEvent(const std::string& key, const AnalyticParameters& data) override;
};

}  // namespace Halvrek::Client::Integrations::Analytics
