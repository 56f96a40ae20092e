#pragma once
// The install-attribution service: the receiver sends a new player's milestones (the first three
// multiplayer battles, trophy-road progress after every battle, the tutorial funnel, the fourth ad view
// and each whole minute of play up to the first hour); the callback object starts the service and
// hands its conversion data (where the install came from) to the user info.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/integrations/analytics/AnalyticsDirector.h"
#include "client/integrations/analytics/AnalyticsServicePorts.h"
#include "client/integrations/analytics/UserInfo.h"
#include "client/shell/util/AsyncAwaitLoop.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/FrameLoop.h"

namespace Halvrek::Client::Integrations::Analytics {

class AttributionAnalyticsReceiver final : public IAnalyticsReceiver {
public:
    static constexpr const char* TimerKey = "attributionPlaySeconds";
    static constexpr const char* TrackedSecondsKey = "attributionTrackedSeconds";
    static constexpr const char* AllGameTimeInMinuteKey = "allGameTimeInMinute";
    static constexpr const char* OnWatchNTimesKey = "attributionAdViewed4Times";
    static constexpr int32_t LastMinute = 60;
    static constexpr float TimerPeriodSeconds = 5.0f;

    // Play time is the loop's real time since start minus the time spent out of focus (told by the
    // "OnApplicationFocus" signal).
    AttributionAnalyticsReceiver(IAttributionService& service, Signals::SignalHub& hub, Tasks::FrameLoop& loop, Prefs::PrefsStore& prefs,
                                 IAnalyticsUserInfo& userInfoDirector);
    ~AttributionAnalyticsReceiver() override;
    AttributionAnalyticsReceiver(const AttributionAnalyticsReceiver&) = delete;
    AttributionAnalyticsReceiver& operator=(const AttributionAnalyticsReceiver&) = delete;

    bool IsInitialized() override { return true; }
    void Initialize(const std::string& userId) override;
    void ForcePush() override {}
    void SendEvent(AnalyticEvents key, const AnalyticParameters&) override { SendBattleStart(key); }
    void SendEvent(AnalyticEvents key, const std::string&) override { SendBattleStart(key); }
    void SendEvent(AnalyticEvents key) override { SendBattleStart(key); }
    void SendEvent(const std::string&) override {}
    void SendEvent(const std::string&, const AnalyticParameters&) override {}

    [[nodiscard]] int32_t AllGameTimeInMinute() const { return allGameTimeInMinute; }
    [[nodiscard]] bool IsOnWatchNTimes() const { return IsOnWatchNTimes_; }
    [[nodiscard]] double PlayTime() const;
    void SendTimerEvent();

private:
    void SendBattleStart(AnalyticEvents key);
    void StartTimer();
    void OnFocus(bool hasFocus);

    IAttributionService& service_;
    Signals::SignalHub& hub_;
    Tasks::FrameLoop& loop_;
    Prefs::PrefsStore& prefs_;
    IAnalyticsUserInfo& userInfoDirector;
    std::unique_ptr<AsyncAwaitLoop> timerTask;
    int32_t allGameTimeInMinute = 0;
    int32_t trackedSeconds = 0;
    float timer = 0;
    double timerOnHide = 0;
    double lastTrackedTime = 0;
    std::optional<Wire::DateTime> timeOnHideGame;
    bool hasFocus_ = true;
    bool initialized_ = false;
    bool IsOnWatchNTimes_ = false;
    Signals::SignalSubscription focus_;
    std::vector<Signals::SignalSubscription> subscriptions_;
};

// Starts the attribution service and receives its callbacks. One lives per process: a second one
// created while the first lives stays inert.
class AttributionCallbackObject final : public IAttributionCallbacks {
public:
    AttributionCallbackObject(IAttributionService& service, std::string devKey, std::string appID);
    ~AttributionCallbackObject() override;
    AttributionCallbackObject(const AttributionCallbackObject&) = delete;
    AttributionCallbackObject& operator=(const AttributionCallbackObject&) = delete;

    [[nodiscard]] bool IsInstance() const { return instance == this; }
    void ResolveDependencies(IAnalyticsUserInfo& userInfo);

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

    // The callback's JSON object as text -> text (null stays none, numbers and flags as their JSON
    // text); anything that is not a JSON object gives an empty dictionary.
    [[nodiscard]] static std::map<std::string, std::optional<std::string>> CallbackToDictionary(const std::string& text);

private:
    static AttributionCallbackObject* instance;
    IAttributionService& service_;
    std::string devKey, appID;
    IAnalyticsUserInfo* userInfoDirector = nullptr;
};

}  // namespace Halvrek::Client::Integrations::Analytics
