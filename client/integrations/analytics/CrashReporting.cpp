/*
 * Starts error reports and crash logs, and detects on launch that the previous session ended while
 * in the foreground. The error-report director checks the address, starts its service and tags
 * each report before it goes out. The crash catcher keeps a marker in the prefs store, 1 in the
 * foreground and 0 after a pause or quit, and stores the last main-thread exception beside it. The
 * next launch reads both before setting the marker again.
 */
#include "client/integrations/analytics/CrashReporting.h"
#include "platform/engine/World.h"

#include <execinfo.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace Halvrek::Client::Integrations::Analytics {

// ---- error reports ----

bool ErrorReportDirector::IsValidDsn(const std::string& dsn) {
    // The accepted shape is a scheme, "://", 32 hexadecimal digits, '@', a host and a last path
    // part made of decimal digits.
    const auto scheme = dsn.find("://");
    if (scheme == std::string::npos || scheme == 0) return false;
    const auto keyStart = scheme + 3;
    const auto at = dsn.find('@', keyStart);
    if (at == std::string::npos || at - keyStart != 32) return false;
    for (size_t i = keyStart; i < at; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(dsn[i]))) return false;
    const auto slash = dsn.rfind('/');
    // The host needs at least one character. With no slash after the '@', rfind lands on one in
    // "://", which this test refuses as well.
    if (slash == std::string::npos || slash <= at + 1 || slash + 1 == dsn.size()) return false;
    for (size_t i = slash + 1; i < dsn.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(dsn[i]))) return false;
    return true;
}

ErrorReportDirector::ErrorReportDirector(IErrorReportService& service, IAnalyticsUserInfo& userInfo, ErrorReportSettings settings,
                                         bool developmentBuild, std::string deviceId, std::function<double()> secondsSinceStart)
    : userInfoDirector(userInfo), deviceUniqueIdentifier(std::move(deviceId)), secondsSinceStart_(std::move(secondsSinceStart)) {
    ErrorReportOptions options;
    options.dsn = developmentBuild ? settings.dsnDevelopment : settings.dsnRelease;
    if (!IsValidDsn(options.dsn)) {
        // Normal where no report address is set (this build has no report service): information, not a fault.
        Log::EngineLog::Info("Error reports are off: the report address setting is not a valid DSN");
        return;
    }
    options.debug = false;
    // The hook holds this object, so the director must outlive the service's use of it.
    options.beforeSend = [this](IErrorReport& report) { return OnBeforeSend(report); };
    options.sampleRate = developmentBuild ? 1.0 : 0.5;
    options.tracesSampleRate = developmentBuild ? 1.0 : 0.5;
    options.androidNativeSupport = true;
    options.iosNativeSupport = true;
    service.Initialize(options);
    started_ = true;
}

IErrorReport* ErrorReportDirector::OnBeforeSend(IErrorReport& report) {
    // Read anew for each report, so reports after the sign-in carry the signed-in user.
    const std::string userId = userInfoDirector.Info().Id;
    report.SetTag("deviceId", IdDigest(deviceUniqueIdentifier));
    // The placeholder before the sign-in tells nobody apart and stays readable.
    report.SetTag("userId", userId == "empty" ? userId : IdDigest(userId));
    report.SetExtra("TimeSinceGameStart", static_cast<float>(secondsSinceStart_ ? secondsSinceStart_() : 0.0));
    return &report;
}

// ---- crash log ----

void CrashLogInitializer::Start() {
    // The check completes later, perhaps after this object is gone, so the callback tests the flag
    // before touching any member.
    std::weak_ptr<bool> alive = alive_;
    service_.CheckAndFixDependencies([this, alive](CrashLogDependencyStatus status) {
        if (auto a = alive.lock(); !a || !*a) return;
        if (status == CrashLogDependencyStatus::Available)
            service_.ObtainDefaultInstance();
        else
            Log::EngineLog::Info(std::string("Crash logs are off: their dependencies are ") + CrashLogDependencyStatusName(status));
    });
}

// ---- crash catcher ----

CrashCatcher* CrashCatcher::instance = nullptr;

CrashCatcher::CrashCatcher(Prefs::PrefsStore& prefs, std::function<std::string()> previousTrail)
    : prefs_(prefs), previousTrail_(std::move(previousTrail)) {
    if (instance) return;
    instance = this;
    // The marker is still 1 if the last session ended without a pause or quit. It must be read
    // before SetClosedCorrectly(1) overwrites it; a first launch reads 0 and reports nothing.
    crashDetected_ = prefs_.GetInt(AppClosedCorrectlyKey, 0) == 1;
    if (crashDetected_) ReportCrash();
    // A listener, not the sink: whatever replaces the sink later, the catcher still hears every entry.
    Log::EngineLog::AddListener(this);
    // The application is in the foreground from here until its first pause.
    SetClosedCorrectly(1);
}

CrashCatcher::~CrashCatcher() { Release(); }

// A destroyed object's components are freed at the end of the frame; the catcher ends with its object.
void CrashCatcher::OnDestroy() { Release(); }

void CrashCatcher::Release() {
    // Runs from both OnDestroy and the destructor; the second run finds instance cleared and does
    // nothing. A duplicate catcher leaves the active one registered.
    if (instance != this) return;
    Log::EngineLog::RemoveListener(this);
    instance = nullptr;
}

void CrashCatcher::Awake() {
    if (!IsInstance()) world().Destroy(gameObject());
}

void CrashCatcher::Write(Log::LogLevel level, std::string_view text) {
    // The store belongs to the main thread; entries of other threads are not kept.
    if (level != Log::LogLevel::Exception || std::this_thread::get_id() != mainThread_) return;
    // Each exception replaces the one before, and the save follows at once because the process may
    // not live much longer.
    prefs_.SetString(LastErrorKey, text.substr(0, MaxStoredLength));
    prefs_.SetString(LastStackKey, CurrentStack().substr(0, MaxStoredLength));
    prefs_.Save();
}

std::string CrashCatcher::CurrentStack() {
    void* frames[32];
    const int count = backtrace(frames, 32);
    // Gives one allocated block for all the names, so a single free is enough. On failure it is
    // null, and every frame becomes "?".
    char** symbols = backtrace_symbols(frames, count);
    std::string stack;
    for (int i = 0; i < count; ++i) {
        stack += symbols ? symbols[i] : "?";
        stack += '\n';
    }
    std::free(symbols);
    return stack;
}

void CrashCatcher::SetClosedCorrectly(int32_t value) {
    prefs_.SetInt(AppClosedCorrectlyKey, value);
    prefs_.Save();
}

void CrashCatcher::OnApplicationPause(bool paused) {
    // Returning to the foreground sets the marker to 1 again, so an end while paused does not
    // count as a crash.
    if (IsInstance()) SetClosedCorrectly(paused ? 0 : 1);
}

void CrashCatcher::OnApplicationQuit() {
    if (IsInstance()) SetClosedCorrectly(0);
}

// Called before the catcher starts listening, so the stored error is still the previous session's.
void CrashCatcher::ReportCrash() {
    Log::EngineLog::Info("-----");
    Log::EngineLog::Info("last error: " + prefs_.GetString(LastErrorKey, ""));
    Log::EngineLog::Info("last stack: " + prefs_.GetString(LastStackKey, ""));
    Log::EngineLog::Info(previousTrail_ ? previousTrail_() : std::string());
    Log::EngineLog::Info("-----");
    Log::EngineLog::Error("crash detected in last session");
}

}  // namespace Halvrek::Client::Integrations::Analytics
