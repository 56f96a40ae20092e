/*
 * Turns battle, tutorial and ad signals, battle-start events and played time into events on the
 * attribution service, and passes the service's conversion data on to the user info. The
 * receiver's Initialize subscribes to the signals, loads the saved minute counters and starts a
 * repeating task whose ticks run SendTimerEvent, which reads play time corrected by OnFocus.
 * Counters and the ad flag live in the prefs store, so progress continues across launches. The
 * callback object works apart from the receiver: ResolveDependencies starts the service, which
 * then reports back with JSON text.
 */
#include "client/integrations/analytics/AttributionReceiver.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/JsonText.h"

#include "client/integrations/ads/ShowAdResult.h"
#include "client/shell/contracts/ClientSignals.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Client::Integrations::Analytics {

namespace {
constexpr const char* FocusSignalId = "OnApplicationFocus";
const AttributionValues EmptyEntry{{"", ""}};
}  // namespace

AttributionAnalyticsReceiver::AttributionAnalyticsReceiver(IAttributionService& service, Signals::SignalHub& hub, Tasks::FrameLoop& loop,
                                                           Prefs::PrefsStore& prefs, IAnalyticsUserInfo& userInfo)
    : service_(service), hub_(hub), loop_(loop), prefs_(prefs), userInfoDirector(userInfo),
      timerTask(std::make_unique<AsyncAwaitLoop>(loop, [this] { SendTimerEvent(); }, TimerPeriodSeconds)) {
    // Where the signal is not declared, hasFocus_ stays true and nothing is subtracted, so play
    // time equals the loop's real time.
    if (hub_.IsDeclaredWithId<bool>(FocusSignalId))
        focus_ = hub_.SubscribeId<bool>(FocusSignalId, std::function<void(const bool&)>([this](const bool& f) { OnFocus(f); }));
}

// The task's callback uses members declared after timerTask, which would be destroyed before it;
// resetting it here ends it while they still exist.
AttributionAnalyticsReceiver::~AttributionAnalyticsReceiver() { timerTask.reset(); }

// An absence is subtracted when focus returns, not while it lasts, so SendTimerEvent must not read
// this out of focus.
double AttributionAnalyticsReceiver::PlayTime() const { return loop_.RealtimeSinceStartup() - timerOnHide; }

void AttributionAnalyticsReceiver::OnFocus(bool hasFocus) {
    hasFocus_ = hasFocus;
    if (!hasFocus) {
        timeOnHideGame = loop_.UtcNow();
        return;
    }
    // A gain without a recorded loss adds nothing; a clock set back adds nothing either.
    if (!timeOnHideGame) return;
    timerOnHide += std::max(0.0, (loop_.UtcNow() - *timeOnHideGame).TotalSeconds());
    timeOnHideGame.reset();
}

// The user id is not used. A second call returns at once, since subscribing again would send each
// milestone twice.
void AttributionAnalyticsReceiver::Initialize(const std::string&) {
    if (initialized_) return;
    initialized_ = true;
    if (hub_.IsDeclared<FinishBattleAnalyticsSignal>())
        subscriptions_.push_back(hub_.Subscribe<FinishBattleAnalyticsSignal>(
            std::function<void(const FinishBattleAnalyticsSignal&)>([this](const FinishBattleAnalyticsSignal& s) {
                service_.SendEvent("progress", {{"level", std::to_string(s.trophyRoadStep)}, {"status", s.battleOutcome}});
            })));
    if (hub_.IsDeclared<TutorialStepCompletedSignal>())
        subscriptions_.push_back(hub_.Subscribe<TutorialStepCompletedSignal>(
            std::function<void(const TutorialStepCompletedSignal&)>([this](const TutorialStepCompletedSignal& s) {
                // Step -1 sends nothing and -2 marks the end of the tutorial; any other value goes
                // out as the step number.
                if (s.Step == -1) return;
                if (s.Step == -2) return service_.SendEvent("tutorial_finish", EmptyEntry);
                service_.SendEvent("tutorial", {{"step", std::to_string(s.Step)}});
            })));
    if (hub_.IsDeclared<Ads::WatchAdsCompleteSignal>())
        subscriptions_.push_back(hub_.Subscribe<Ads::WatchAdsCompleteSignal>(
            std::function<void(const Ads::WatchAdsCompleteSignal&)>([this](const Ads::WatchAdsCompleteSignal&) {
                // Testing for at least 4, not exactly 4, still reports a player whose count is
                // already past it. The saved flag keeps the event from repeating in later
                // launches.
                if (IsOnWatchNTimes_ || userInfoDirector.Info().AdsWatchCount < 4) return;
                service_.SendEvent("ad_viewed_4_times", {});
                IsOnWatchNTimes_ = true;
                prefs_.SetInt(OnWatchNTimesKey, 1);
                prefs_.Save();
            })));
    StartTimer();
    IsOnWatchNTimes_ = prefs_.GetInt(OnWatchNTimesKey, 0) == 1;
}

void AttributionAnalyticsReceiver::StartTimer() {
    trackedSeconds = prefs_.GetInt(TrackedSecondsKey, 0);
    // Seconds played before Initialize are added here, and lastTrackedTime starts at the same
    // point so the first tick does not add them again. With 130 saved and 8 played, timer is 138;
    // a tick at 13 makes it 143.
    timer = prefs_.GetFloat(TimerKey, 0) + static_cast<float>(PlayTime());
    lastTrackedTime = PlayTime();
    allGameTimeInMinute = prefs_.GetInt(AllGameTimeInMinuteKey, allGameTimeInMinute);
    if (allGameTimeInMinute < LastMinute) timerTask->Start();
}

void AttributionAnalyticsReceiver::SendTimerEvent() {
    // Returning without moving lastTrackedTime keeps the seconds between the last tick and the
    // focus loss; the next tick in focus adds them.
    if (!hasFocus_ || allGameTimeInMinute >= LastMinute) return;
    const double now = PlayTime();
    timer += static_cast<float>(now - lastTrackedTime);
    lastTrackedTime = now;
    prefs_.SetFloat(TimerKey, timer);
    prefs_.Save();
    // Seconds not yet reported as whole minutes. With timer 185 and trackedSeconds 60 this is 125,
    // so two minutes are added in one event, trackedSeconds becomes 180 and 5 seconds carry over.
    const auto whole = static_cast<int32_t>(timer - static_cast<float>(trackedSeconds));
    if (whole < 60) return;
    const int32_t minutes = whole / 60;
    // A long stall past the hour still reports the hour, never a minute beyond it.
    allGameTimeInMinute = std::min(LastMinute, allGameTimeInMinute + minutes);
    trackedSeconds += minutes * 60;
    service_.SendEvent("timer", {{"minute", std::to_string(allGameTimeInMinute)}});
    prefs_.SetInt(AllGameTimeInMinuteKey, allGameTimeInMinute);
    prefs_.SetInt(TrackedSecondsKey, trackedSeconds);
    prefs_.Save();
}

void AttributionAnalyticsReceiver::SendBattleStart(AnalyticEvents key) {
    // The three overloads that take an event key end here, and their parameters are dropped. Keys
    // other than the first three battle starts send nothing.
    if (key != AnalyticEvents::BattleStart1 && key != AnalyticEvents::BattleStart2 && key != AnalyticEvents::BattleStart3) return;
    service_.SendEvent(std::string(AnalyticsDirector::EventKeyName(key)), EmptyEntry);
}

// ---- callbacks ----

AttributionCallbackObject* AttributionCallbackObject::instance = nullptr;

AttributionCallbackObject::AttributionCallbackObject(IAttributionService& service, std::string key, std::string id)
    : service_(service), devKey(std::move(key)), appID(std::move(id)) {
    // The slot is claimed at construction only, so an object made while another holds it stays
    // inert even after that one is gone.
    if (!instance) instance = this;
}

AttributionCallbackObject::~AttributionCallbackObject() {
    if (instance == this) instance = nullptr;
}

void AttributionCallbackObject::ResolveDependencies(IAnalyticsUserInfo& userInfo) {
    // A set userInfoDirector also marks the service as started, so a repeated call does nothing.
    // It is set before Initialize so that a callback arriving during the start already finds it.
    if (!IsInstance() || userInfoDirector) return;
    userInfoDirector = &userInfo;
    service_.SetDebug(false);
    service_.Initialize(devKey, appID, *this);
    service_.Start();
}

std::map<std::string, std::optional<std::string>> AttributionCallbackObject::CallbackToDictionary(const std::string& text) {
    std::map<std::string, std::optional<std::string>> dictionary;
    const nlohmann::json json = Halvrek::Engine::ParseJsonOrDiscarded(text);
    // Valid JSON of another kind, such as [1], is refused like unreadable text.
    if (json.is_discarded() || !json.is_object()) {
        Log::EngineLog::Error("Attribution callback data is not a JSON object");
        return dictionary;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_null())
            dictionary[key] = std::nullopt;
        else if (value.is_string())
            dictionary[key] = value.get<std::string>();
        else
            dictionary[key] = Halvrek::Engine::JsonText(value);
    }
    return dictionary;
}

void AttributionCallbackObject::onConversionDataSuccess(const std::string& conversionData) {
    service_.Log("didReceiveConversionData", conversionData);
    const auto dictionary = CallbackToDictionary(conversionData);
    // An empty dictionary, from refused text or from {}, is not passed on, so the user info keeps
    // what it has.
    if (userInfoDirector && !dictionary.empty()) userInfoDirector->onConversionDataSuccess(dictionary);
}

void AttributionCallbackObject::onConversionDataFail(const std::string& error) { service_.Log("didReceiveConversionDataWithError", error); }

void AttributionCallbackObject::onAppOpenAttribution(const std::string& attributionData) {
    service_.Log("onAppOpenAttribution", attributionData);
}

void AttributionCallbackObject::onAppOpenAttributionFailure(const std::string& error) {
    service_.Log("onAppOpenAttributionFailure", error);
}

}  // namespace Halvrek::Client::Integrations::Analytics
