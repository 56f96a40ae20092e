#pragma once
// The one service through which the client reports analytics events: it names every event key, holds
// back the events sent before all receivers are ready and replays them in order, asks the receivers to
// upload after a few key events, and turns application signals and shop purchases into events.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "client/shell/util/ShellSignals.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/FrameLoop.h"

namespace Halvrek::SharedLogic::Shop {
class PurchasableProduct;
}

namespace Halvrek::Client::Integrations::Analytics {

// An enumeration value as a parameter: its number and its member name.
struct AnalyticEnum {
    int64_t value = 0;
    std::string name;
    friend bool operator==(const AnalyticEnum&, const AnalyticEnum&) = default;
};
using AnalyticValue = std::variant<std::string, std::vector<std::string>, int32_t, int64_t, float, double, bool, AnalyticEnum>;

// Parameter name -> value, in the order set (a name set again keeps its place).
class AnalyticParameters {
public:
    AnalyticParameters() = default;
    AnalyticParameters(std::initializer_list<std::pair<std::string, AnalyticValue>> entries) {
        for (const auto& [k, v] : entries) Set(k, v);
    }
    void Set(const std::string& name, AnalyticValue value);
    [[nodiscard]] const AnalyticValue* Find(const std::string& name) const;
    void Clear() { entries_.clear(); }
    [[nodiscard]] bool Empty() const { return entries_.empty(); }
    [[nodiscard]] size_t Size() const { return entries_.size(); }
    [[nodiscard]] const std::vector<std::pair<std::string, AnalyticValue>>& Entries() const { return entries_; }
    friend bool operator==(const AnalyticParameters&, const AnalyticParameters&) = default;

private:
    std::vector<std::pair<std::string, AnalyticValue>> entries_;
};

class IAnalyticsReceiver {
public:
    virtual ~IAnalyticsReceiver() = default;
    [[nodiscard]] virtual bool IsInitialized() = 0;
    virtual void Initialize(const std::string& userId) = 0;
    virtual void ForcePush() = 0;
    virtual void SendEvent(AnalyticEvents key, const AnalyticParameters& data) = 0;
    virtual void SendEvent(AnalyticEvents key, const std::string& data) = 0;
    virtual void SendEvent(AnalyticEvents key) = 0;
    virtual void SendEvent(const std::string& key) = 0;
    virtual void SendEvent(const std::string& key, const AnalyticParameters& data) = 0;
};

class AnalyticsDirector {
public:
    static constexpr const char* EmptyUserId = "empty";
    static constexpr const char* UpdateUserIdSignalId = "UpdateUserId";
    // Events held back before the receivers are ready; past this the oldest go, so a client that never
    // signs in does not grow without end.
    static constexpr size_t MaxCachedEvents = 512;

    // receivers in binding order; the director subscribes to the analytics signals the hub declares.
    AnalyticsDirector(std::vector<std::shared_ptr<IAnalyticsReceiver>> receivers, Signals::SignalHub& signalBus, Tasks::FrameLoop& loop,
                      std::function<int32_t()> currentArenaLevel = {}, std::function<int32_t()> trophies = {});
    ~AnalyticsDirector();
    AnalyticsDirector(const AnalyticsDirector&) = delete;
    AnalyticsDirector& operator=(const AnalyticsDirector&) = delete;

    std::string UserId = EmptyUserId;
    bool enabled = true;

    [[nodiscard]] bool CanInitialize() const { return enabled && UserId != EmptyUserId && !isInitialized; }
    [[nodiscard]] bool IsInitialized() const { return isInitialized; }
    [[nodiscard]] size_t CachedCount() const { return cachedEvents.size(); }
    [[nodiscard]] size_t DroppedCount() const { return droppedEvents_; }
    void Initialize();
    void OnUpdateUserId(const std::string& userId);

    void SendEvent(const std::string& key);
    void SendEvent(const std::string& key, const AnalyticParameters& data);
    void SendEvent(AnalyticEvents key, const AnalyticParameters& data);
    void SendEvent(AnalyticEvents key, const std::string& value);
    void SendEvent(AnalyticEvents key);

    // The key's member name with every later capital turned into a blank and the lower-case letter.
    [[nodiscard]] static std::string GetEventName(AnalyticEvents key);
    [[nodiscard]] static std::string_view EventKeyName(AnalyticEvents key);

    void PurchaseProduct(const SharedLogic::Shop::PurchasableProduct& product);

private:
    struct CachedEvent {
        std::variant<AnalyticEvents, std::string> key;
        std::variant<std::monostate, AnalyticParameters, std::string> value;
    };
    void CheckReady();
    void Cache(CachedEvent event);
    void ApplyCachedEvents();
    void ForcePushAfter(AnalyticEvents key);
    template <class Signal, class Handler>
    void Listen(Handler handler);

    std::vector<std::shared_ptr<IAnalyticsReceiver>> receivers;
    Signals::SignalHub& signalBus_;
    Tasks::FrameLoop& loop_;
    std::function<int32_t()> currentArenaLevel_, trophies_;
    bool isInitialized = false;
    bool waiting_ = false;
    std::deque<CachedEvent> cachedEvents;
    size_t droppedEvents_ = 0;
    AnalyticParameters data;
    std::vector<Signals::SignalSubscription> subscriptions_;
    Tasks::FrameHook readyHook_;
};

}  // namespace Halvrek::Client::Integrations::Analytics
