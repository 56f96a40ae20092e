/*
 * Stands in for the services and the user profile that the receivers work with, and turns calls
 * into text through the shared Text overloads. The doubles don't answer by themselves: callbacks
 * are kept in onInitialized and pending until a test runs them. User card lines go to a list apart
 * from the other game-analytics calls, so the order between the two lists is not recorded.
 * TempPrefs is no double but a real store on disk, which a test reopens to play the next run.
 */
#pragma once
// Recording doubles of the outside analytics services and a profile to read from: every call becomes
// one line of text, so a test compares what reached a service, in order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "client/integrations/analytics/AnalyticsReceivers.h"
#include "client/integrations/analytics/AnalyticsServicePorts.h"
#include "platform/prefs/PrefsStore.h"

namespace Halvrek::Testing {

using namespace Client::Integrations::Analytics;

// A space comes before each pair, so the result can be appended straight to an event name. Arena
// with 3 gives " Arena=3", and an empty set gives an empty string.
inline std::string Text(const AnalyticParameters& p) {
    std::string line;
    for (const auto& [k, v] : p.Entries()) line += " " + k + "=" + AnalyticValueText(v);
    return line;
}

inline std::string Text(const GameAnalyticsValue& v) {
    // The prefix tells which type is held, so the integer 7 and the text "7" differ as i:7 and
    // s:7. The lambda names its return type because std::visit needs the same one from each
    // branch, and the boolean branch yields a character pointer.
    return std::visit(
        [](const auto& x) -> std::string {
            using V = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<V, std::string>) return "s:" + x;
            else if constexpr (std::is_same_v<V, bool>) return x ? "b:true" : "b:false";
            else if constexpr (std::is_same_v<V, double>) return fmt::format("d:{}", x);
            else return fmt::format("i:{}", x);
        },
        v);
}

inline std::string Text(const ResourceAmounts& amounts) {
    std::string line;
    for (const auto& [k, v] : amounts) line += fmt::format(" {}={}", k, v);
    return line;
}

struct RecordingEventClient final : IEventAnalyticsClient {
    void SetServerEndpoint(const std::string& url) override { calls.push_back("endpoint " + url); }
    void SetLogging(bool on) override { calls.push_back(on ? "logging on" : "logging off"); }
    void SetAutoSessionEvents(bool on) override { calls.push_back(on ? "sessions on" : "sessions off"); }
    void Initialize(const std::string& apiKey) override { calls.push_back("init " + apiKey); }
    void SetUserId(const std::string& userId) override { calls.push_back("user " + userId); }
    // Records how many properties came, not their values, so a test can see that a refresh
    // happened but not what it held.
    void SetUserProperties(const UserProperties& p) override { calls.push_back(fmt::format("properties {}", p.size())); }
    void LogEvent(const std::string& name) override { calls.push_back("event " + name); }
    void LogEvent(const std::string& name, const AnalyticParameters& p) override { calls.push_back("event " + name + Text(p)); }
    void UploadEvents() override { calls.push_back("upload"); }
    std::vector<std::string> calls;
};

struct RecordingEventService final : IEventAnalyticsService {
    IEventAnalyticsClient& GetInstance(const std::string& name) override {
        // The same client is returned for any name. Just this list shows which instance was asked
        // for.
        instances.push_back(name);
        return client;
    }
    std::vector<std::string> instances;
    RecordingEventClient client;
};

struct RecordingGameAnalytics final : IGameAnalyticsService {
    // Kept and not run, so a test can look at the receiver before the service is ready and then
    // call it.
    void SetInitializationCallback(std::function<void()> cb) override { onInitialized = std::move(cb); }
    void Initialize(const std::string& appKey, const GameAnalyticsConfig& c) override {
        // The two enum settings are cast to integers for printing, so the line shows their numeric
        // values.
        calls.push_back(fmt::format("init {} log:{} tracking:{} version:{} user:{}", appKey, static_cast<int>(c.logLevel),
                                    static_cast<int>(c.trackingAvailability), c.appVersion, c.userId));
    }
    void CustomEvent(const std::string& name) override { calls.push_back("custom " + name); }
    void CustomEvent(const std::string& name, const GameAnalyticsParameters& p) override {
        std::string line = "custom " + name;
        for (const auto& [k, v] : p) line += " " + k + "=" + Text(v);
        calls.push_back(line);
    }
    void UserCardSetName(const std::string& name) override { card.push_back("name=" + name); }
    void UserCardSet(const std::string& key, int64_t v) override { card.push_back(fmt::format("{}={}", key, v)); }
    void UserCardSet(const std::string& key, const std::string& v) override { card.push_back(key + "=" + v); }
    // A string literal would pick this overload, since a pointer turns into bool more readily than
    // into std::string. Text for the card has to be passed as a std::string.
    void UserCardSet(const std::string& key, bool v) override { card.push_back(key + (v ? "=true" : "=false")); }
    void ProgressionStart(const std::string& id, int32_t difficulty) override { calls.push_back(fmt::format("start {} {}", id, difficulty)); }
    void ProgressionFinish(const std::string& id, bool ok, int32_t duration, const ResourceAmounts& spent, const ResourceAmounts& earned) override {
        calls.push_back(fmt::format("finish {} {} {} spent{} earned{}", id, ok, duration, Text(spent), Text(earned)));
    }
    void CurrencyAccrual(const std::string& currency, int32_t amount, const std::string& source, CurrencyAccrualType type) override {
        // Whatever is not Bought is written as Earned.
        calls.push_back(fmt::format("accrual {} {} {} {}", currency, amount, source, type == CurrencyAccrualType::Bought ? "Bought" : "Earned"));
    }
    void VirtualCurrencyPayment(const std::string& id, const std::string& type, int32_t amount, int32_t price, const std::string& currency) override {
        calls.push_back(fmt::format("payment {} {} {} {} {}", id, type, amount, price, currency));
    }
    void LevelUp(int32_t level, const ResourceAmounts& balance) override { calls.push_back(fmt::format("level {}{}", level, Text(balance))); }
    void Tutorial(int32_t step) override { calls.push_back(fmt::format("tutorial {}", step)); }
    void SendBufferedEvents() override { calls.push_back("send"); }
    std::function<void()> onInitialized;
    std::vector<std::string> calls, card;
};

struct RecordingCrashLog final : ICrashLogService {
    void SetUserId(const std::string& id) override { userIds.push_back(id); }
    // A further check replaces the callback of the one before, so pending is the latest.
    void CheckAndFixDependencies(std::function<void(CrashLogDependencyStatus)> done) override { pending = std::move(done); }
    void ObtainDefaultInstance() override { ++instances; }
    std::vector<std::string> userIds;
    std::function<void(CrashLogDependencyStatus)> pending;
    int instances = 0;
};

struct FakeUserInfo final : IAnalyticsUserInfo {
    UserInfo Info() const override { return info; }
    Wire::DateTime RegistrationDateTime() const override { return info.CreationDate; }
    // Two entries, which is where the "properties 2" lines in the event tests come from.
    UserProperties GetUserInfoForEventAnalytics() const override { return {{"Trophies", int64_t{info.Statistics.Trophies}}, {"Username", info.Nickname}}; }
    void onConversionDataSuccess(const std::map<std::string, std::optional<std::string>>& data) override { conversions.push_back(data); }
    UserInfo info;
    std::vector<std::map<std::string, std::optional<std::string>>> conversions;
};

// A preferences store in a folder of its own for one test; Reopen() starts a "new process" on the same file.
struct TempPrefs {
    TempPrefs() {
        // Null when no test is running, hence the fallback names below.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite, test name and process id keep test processes that run side by side apart. Two of
        // these objects within one test would share a folder.
        dir = std::filesystem::temp_directory_path() /
              ("integrations-" + std::string(test ? test->test_suite_name() : "suite") + "-" + std::string(test ? test->name() : "test") +
               "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        Reopen();
    }
    ~TempPrefs() {
        // Closes the store before its folder is removed.
        store.reset();
        std::filesystem::remove_all(dir);
    }
    void Reopen() {
        // Frees the old store first. The assignment alone would build the new one while the old
        // one still had the file open. References taken from the old store are invalid from here
        // on.
        store.reset();
        store = std::make_unique<Prefs::PrefsStore>(dir / "prefs.db");
    }
    Prefs::PrefsStore& operator*() { return *store; }
    Prefs::PrefsStore* operator->() { return store.get(); }
    std::filesystem::path dir;
    std::unique_ptr<Prefs::PrefsStore> store;
};

}  // namespace Halvrek::Testing
