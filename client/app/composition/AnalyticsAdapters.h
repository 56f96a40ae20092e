#pragma once
// The outside analytics, crash-log, error-report, attribution and performance-tuner services are not
// part of this client build: these stand in their place and send nothing anywhere. Each keeps the names of the last events
// it was handed (never their parameters or the user's id), so a developer can see what would have gone.
// Also the migrations' view of the user info.
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "client/integrations/analytics/AnalyticsServicePorts.h"
#include "client/integrations/device/DeviceServicePorts.h"
#include "client/shell/settings/MigrationServices.h"

namespace Halvrek::Client {

namespace Integrations::Analytics {
class UserInfoDirector;
}

// The names of the events handed to the offline services, oldest first, at most `Capacity`.
class OfflineAnalyticsJournal {
public:
    static constexpr size_t Capacity = 256;
    void Add(std::string entry);
    [[nodiscard]] std::vector<std::string> Entries() const { return {entries_.begin(), entries_.end()}; }

private:
    std::deque<std::string> entries_;
};

class OfflineEventAnalytics final : public Integrations::Analytics::IEventAnalyticsService,
                                    private Integrations::Analytics::IEventAnalyticsClient {
public:
    explicit OfflineEventAnalytics(std::shared_ptr<OfflineAnalyticsJournal> journal) : journal_(std::move(journal)) {}
    Integrations::Analytics::IEventAnalyticsClient& GetInstance(const std::string&) override { return *this; }

private:
    void SetServerEndpoint(const std::string&) override {}
    void SetLogging(bool) override {}
    void SetAutoSessionEvents(bool) override {}
    void Initialize(const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void SetUserProperties(const Integrations::Analytics::UserProperties&) override {}
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const Integrations::Analytics::AnalyticParameters&) override;
    void UploadEvents() override {}

    std::shared_ptr<OfflineAnalyticsJournal> journal_;
};

// Ready as soon as it is initialised: there is nothing to wait for.
class OfflineGameAnalytics final : public Integrations::Analytics::IGameAnalyticsService {
public:
    explicit OfflineGameAnalytics(std::shared_ptr<OfflineAnalyticsJournal> journal) : journal_(std::move(journal)) {}
    void SetInitializationCallback(std::function<void()> onInitialized) override { onInitialized_ = std::move(onInitialized); }
    void Initialize(const std::string&, const Integrations::Analytics::GameAnalyticsConfig&) override;
    void CustomEvent(const std::string& name) override;
    void CustomEvent(const std::string& name, const Integrations::Analytics::GameAnalyticsParameters&) override;
    void UserCardSetName(const std::string&) override {}
    void UserCardSet(const std::string&, int64_t) override {}
    void UserCardSet(const std::string&, const std::string&) override {}
    void UserCardSet(const std::string&, bool) override {}
    void ProgressionStart(const std::string&, int32_t) override {}
    void ProgressionFinish(const std::string&, bool, int32_t, const Integrations::Analytics::ResourceAmounts&,
                           const Integrations::Analytics::ResourceAmounts&) override {}
    void CurrencyAccrual(const std::string&, int32_t, const std::string&, Integrations::Analytics::CurrencyAccrualType) override {}
    void VirtualCurrencyPayment(const std::string&, const std::string&, int32_t, int32_t, const std::string&) override {}
    void LevelUp(int32_t, const Integrations::Analytics::ResourceAmounts&) override {}
    void Tutorial(int32_t) override {}
    void SendBufferedEvents() override {}

private:
    std::shared_ptr<OfflineAnalyticsJournal> journal_;
    std::function<void()> onInitialized_;
};

// Its dependency check answers that the service is missing, so crash logging stays off.
class OfflineCrashLog final : public Integrations::Analytics::ICrashLogService {
public:
    void SetUserId(const std::string&) override {}
    void CheckAndFixDependencies(std::function<void(Integrations::Analytics::CrashLogDependencyStatus)> done) override;
    void ObtainDefaultInstance() override {}
};

class OfflineErrorReports final : public Integrations::Analytics::IErrorReportService {
public:
    void Initialize(const Integrations::Analytics::ErrorReportOptions&) override {}
};

class OfflineAttribution final : public Integrations::Analytics::IAttributionService {
public:
    explicit OfflineAttribution(std::shared_ptr<OfflineAnalyticsJournal> journal) : journal_(std::move(journal)) {}
    void SetDebug(bool) override {}
    void Initialize(const std::string&, const std::string&, Integrations::Analytics::IAttributionCallbacks&) override {}
    void Start() override {}
    void SendEvent(const std::string& name, const Integrations::Analytics::AttributionValues&) override;
    void Log(const std::string&, const std::string&) override {}

private:
    std::shared_ptr<OfflineAnalyticsJournal> journal_;
};

// There is no game activity for a tuner to attach to.
class OfflinePerformanceTuner final : public Integrations::Device::IPerformanceTuner {
public:
    Integrations::Device::TunerErrorCode Start() override { return Integrations::Device::TunerErrorCode::NoGameActivity; }
    void SetUploadCallback(std::function<void(const std::string&)>) override {}
};

// The version recorded in the stored user info, for the migrations.
class MigrationUserInfo final : public IUserInfoDirector {
public:
    explicit MigrationUserInfo(const Integrations::Analytics::UserInfoDirector& userInfo) : userInfo_(&userInfo) {}
    [[nodiscard]] std::string OldVersion() const override;

private:
    const Integrations::Analytics::UserInfoDirector* userInfo_;
};

} // namespace Halvrek::Client
