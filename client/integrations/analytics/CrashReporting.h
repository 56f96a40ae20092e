#pragma once
// Crash and error reporting: the error-report service's start with its sample rates and the stamp on
// every report, the crash-log service's start once its dependencies are in place, and the catcher that
// tells at the next start that the previous run ended in the foreground, and writes what it knew then.
// Ids go into reports only as their digests.
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "client/integrations/analytics/AnalyticsServicePorts.h"
#include "client/integrations/analytics/UserInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/log/EngineLog.h"
#include "platform/prefs/PrefsStore.h"

namespace Halvrek::Client::Integrations::Analytics {

struct ErrorReportSettings {
    std::string dsnDevelopment, dsnRelease;
};

class ErrorReportDirector {
public:
    // `secondsSinceStart` is the application's run time; `deviceUniqueIdentifier` is read from the system.
    ErrorReportDirector(IErrorReportService& service, IAnalyticsUserInfo& userInfoDirector, ErrorReportSettings settings,
                        bool developmentBuild, std::string deviceUniqueIdentifier, std::function<double()> secondsSinceStart);

    // scheme://<32 hexadecimal digits>@host/<project number>
    [[nodiscard]] static bool IsValidDsn(const std::string& dsn);
    [[nodiscard]] bool Started() const { return started_; }
    IErrorReport* OnBeforeSend(IErrorReport& report);

private:
    IAnalyticsUserInfo& userInfoDirector;
    std::string deviceUniqueIdentifier;
    std::function<double()> secondsSinceStart_;
    bool started_ = false;
};

class CrashLogInitializer {
public:
    explicit CrashLogInitializer(ICrashLogService& service) : service_(service) {}
    ~CrashLogInitializer() { *alive_ = false; }
    CrashLogInitializer(const CrashLogInitializer&) = delete;
    CrashLogInitializer& operator=(const CrashLogInitializer&) = delete;

    void Start();

private:
    ICrashLogService& service_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Listens to the engine's log and to the application's pause and quit notices. One lives per process:
// a second one created while the first lives stays inert, and when it is put on a scene object, that
// object is destroyed. It is not copied into clones.
class CrashCatcher final : public Engine::Component, private Log::ILogSink {
public:
    static constexpr const char* LastErrorKey = "lastError";
    static constexpr const char* LastStackKey = "lastStack";
    static constexpr const char* AppClosedCorrectlyKey = "appClosedCorrectly";
    static constexpr size_t MaxStoredLength = 4096;

    // `previousTrail` gives the game-state trail of the run before this one.
    CrashCatcher(Prefs::PrefsStore& prefs, std::function<std::string()> previousTrail);
    ~CrashCatcher() override;
    CrashCatcher(const CrashCatcher&) = delete;
    CrashCatcher& operator=(const CrashCatcher&) = delete;

    [[nodiscard]] bool IsInstance() const { return instance == this; }
    [[nodiscard]] bool CrashDetected() const { return crashDetected_; }
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The calling thread's stack, one frame a line.
    [[nodiscard]] static std::string CurrentStack();

private:
    void Write(Log::LogLevel level, std::string_view text) override;
    void SetClosedCorrectly(int32_t value);
    void ReportCrash();
    void Release();

    static CrashCatcher* instance;
    Prefs::PrefsStore& prefs_;
    std::function<std::string()> previousTrail_;
    std::thread::id mainThread_ = std::this_thread::get_id();
    bool crashDetected_ = false;
};

}  // namespace Halvrek::Client::Integrations::Analytics
