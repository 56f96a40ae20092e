#pragma once
// The outside analytics, crash-log and error-report services as the receivers use them. Each is a
// platform library on a device; a device build adapts it behind these ports, tests record the calls.
// Every call and callback happens on the main thread.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "client/integrations/analytics/AnalyticsDirector.h"
#include "client/integrations/analytics/UserInfo.h"

namespace Halvrek::Client::Integrations::Analytics {

// One named client of the event-analytics service.
class IEventAnalyticsClient {
public:
    virtual ~IEventAnalyticsClient() = default;
    virtual void SetServerEndpoint(const std::string& url) = 0;
    virtual void SetLogging(bool on) = 0;
    virtual void SetAutoSessionEvents(bool on) = 0;
    virtual void Initialize(const std::string& apiKey) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperties(const UserProperties& properties) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticParameters& properties) = 0;
    virtual void UploadEvents() = 0;
};

class IEventAnalyticsService {
public:
    virtual ~IEventAnalyticsService() = default;
    virtual IEventAnalyticsClient& GetInstance(const std::string& name) = 0;
};

// The game-analytics service.
using GameAnalyticsValue = std::variant<std::string, int64_t, double, bool>;
using GameAnalyticsParameters = std::vector<std::pair<std::string, GameAnalyticsValue>>;
// Resource name -> amount, in the order given.
using ResourceAmounts = std::vector<std::pair<std::string, int64_t>>;

enum class GameAnalyticsLogLevel : int32_t { Verbose = 0, No = 1 };
enum class GameAnalyticsTracking : int32_t { Disable = 0, Enable = 1 };
enum class CurrencyAccrualType : int32_t { Earned = 0, Bought = 1 };

struct GameAnalyticsConfig {
    GameAnalyticsLogLevel logLevel = GameAnalyticsLogLevel::No;
    GameAnalyticsTracking trackingAvailability = GameAnalyticsTracking::Enable;
    std::string appVersion;
    std::string userId;
};

class IGameAnalyticsService {
public:
    virtual ~IGameAnalyticsService() = default;
    virtual void SetInitializationCallback(std::function<void()> onInitialized) = 0;
    virtual void Initialize(const std::string& appKey, const GameAnalyticsConfig& config) = 0;
    virtual void CustomEvent(const std::string& name) = 0;
    virtual void CustomEvent(const std::string& name, const GameAnalyticsParameters& parameters) = 0;
    virtual void UserCardSetName(const std::string& name) = 0;
    virtual void UserCardSet(const std::string& key, int64_t value) = 0;
    virtual void UserCardSet(const std::string& key, const std::string& value) = 0;
    virtual void UserCardSet(const std::string& key, bool value) = 0;
    virtual void ProgressionStart(const std::string& id, int32_t difficulty) = 0;
    virtual void ProgressionFinish(const std::string& id, bool successfulCompletion, int32_t duration, const ResourceAmounts& spent,
                                   const ResourceAmounts& earned) = 0;
    virtual void CurrencyAccrual(const std::string& currency, int32_t amount, const std::string& source, CurrencyAccrualType type) = 0;
    virtual void VirtualCurrencyPayment(const std::string& purchaseId, const std::string& purchaseType, int32_t amount, int32_t price,
                                        const std::string& currency) = 0;
    virtual void LevelUp(int32_t level, const ResourceAmounts& balance) = 0;
    virtual void Tutorial(int32_t step) = 0;
    virtual void SendBufferedEvents() = 0;
};

// The crash-log service: who the user is, its dependency check and its start.
enum class CrashLogDependencyStatus : int32_t {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};
[[nodiscard]] const char* CrashLogDependencyStatusName(CrashLogDependencyStatus status);

class ICrashLogService {
public:
    virtual ~ICrashLogService() = default;
    virtual void SetUserId(const std::string& userId) = 0;
    // Completes later, on the main thread.
    virtual void CheckAndFixDependencies(std::function<void(CrashLogDependencyStatus)> done) = 0;
    // Obtaining the default application instance starts crash logging.
    virtual void ObtainDefaultInstance() = 0;
};

// The error-report service: its options and the report handed to the before-send hook.
class IErrorReport {
public:
    virtual ~IErrorReport() = default;
    virtual void SetTag(const std::string& name, const std::string& value) = 0;
    virtual void SetExtra(const std::string& name, float value) = 0;
};

struct ErrorReportOptions {
    std::string dsn;
    bool debug = false;
    // Returns the report to send (null drops it).
    std::function<IErrorReport*(IErrorReport&)> beforeSend;
    double sampleRate = 1.0;
    double tracesSampleRate = 1.0;
    bool androidNativeSupport = true;
    bool iosNativeSupport = true;
};

class IErrorReportService {
public:
    virtual ~IErrorReportService() = default;
    virtual void Initialize(const ErrorReportOptions& options) = 0;
};

// The install-attribution service and the receiver of its conversion callbacks.
using AttributionValues = std::vector<std::pair<std::string, std::string>>;

class IAttributionCallbacks {
public:
    virtual ~IAttributionCallbacks() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    virtual void SetDebug(bool on) = 0;
    virtual void Initialize(const std::string& devKey, const std::string& appId, IAttributionCallbacks& callbacks) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const AttributionValues& values) = 0;
    virtual void Log(const std::string& tag, const std::string& text) = 0;
};

// A one-way digest of an identifier (16 hexadecimal digits of its SHA-256), for reports and log lines
// that must tell users or devices apart without carrying their ids.
[[nodiscard]] std::string IdDigest(const std::string& id);

}  // namespace Halvrek::Client::Integrations::Analytics
