/*
 * Decides from the recorded and the running client version which data migrations are due, and runs
 * them in table order. ClientDataMigrationStep creates a MigrationsDirector for each attempt; its
 * constructor reads the versions, and its Run selects, awaits and disposes the migrations. The
 * running version is recorded only after all selected ones have succeeded, so a failed attempt is
 * repeated in full. Failures travel upwards as exceptions to the step, whose count of consecutive
 * failures chooses between a reload of the start scene and an error message.
 */
#include "client/shell/settings/MigrationsDirector.h"

#include <chrono>
#include <stdexcept>
#include <tuple>

#include <nlohmann/json.hpp>

#include "client/shell/util/Logger.h"
#include "client/shell/util/PlayerPrefsHelper.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Client {
namespace {

// Tuples compare part by part, so 0.10.0 ranks above 0.9.3 because 10 is greater than 9. A
// comparison of the texts would order them the other way round.
auto Numbers(const VersionFormatter& v) { return std::tuple(v.FirstPart, v.SecondPart, v.ThirdPart); }

// A fresh guest sign-in.
Tasks::Task<void> SignInAsGuest(DI::DiContainer& container) {
    // The result of the login attempt is dropped and the guest token is requested either way. Only
    // an exception from the login prevents that request.
    auto auth = container.Resolve<IAuthDirector>();
    (void)co_await auth->TryLoginWithLastAuthService();
    co_await auth->GetGuestAuthenticationAccessToken();
}

// The failure names the text, so that the error shown says which version is broken.
VersionFormatter Parse(std::string_view text, const char* which) {
    try {
        return VersionFormatter(text);
    } catch (const std::exception& e) {
        throw std::invalid_argument(std::string("The ") + which + " client version \"" + std::string(text) + "\" does not parse: " + e.what());
    }
}

} // namespace

// Equality counts as inside on both ends, so a recorded 0.7.0 meets a range that starts at 0.7.0.
bool VersionsRange::IsGreaterThanStart(const VersionFormatter& v) const { return Numbers(v) >= Numbers(startVersion); }
bool VersionsRange::IsLowerThanEnd(const VersionFormatter& v) const { return Numbers(v) <= Numbers(endVersion); }

// ---- the migrations ----

Tasks::Task<void> FirstMigration::Run(DI::DiContainer& container) {
    Logger::LogMigration("The first migration started.");
    auto auth = container.Resolve<IAuthDirector>();
    // The guest id is sent as the access token of the refresh request. The steps build on each
    // other: refresh, guest sign-in, then the snapshot upload, and an exception in one skips the
    // rest.
    const std::string guestId = auth->GetGuestId();
    // The answer is not looked at.
    IWebRequestLayer::Headers headers;
    headers.emplace_back(std::string("accessToken"), guestId);
    headers.emplace_back(std::string("authServiceType"), std::string("Guest"));
    std::string path("RefreshClientToken/");
    co_await container.Resolve<IWebRequestLayer>()->Get(std::move(path), std::move(headers));
    co_await SignInAsGuest(container);
    container.Resolve<IPlayerData>()->UploadPlayerDataSnapshot();
    Logger::LogMigration("The first migration finished.");
}
void FirstMigration::Dispose() { Logger::LogMigration("The first migration disposed."); }

Tasks::Task<void> SecondMigration::Run(DI::DiContainer& container) {
    Logger::LogMigration("The second migration started.");
    co_await SignInAsGuest(container);
    Logger::LogMigration("The second migration finished.");
}
void SecondMigration::Dispose() { Logger::LogMigration("The second migration disposed."); }

Tasks::Task<void> ThirdMigration::Run(DI::DiContainer& container) {
    Logger::LogMigration("The Third migration started.");
    co_await SignInAsGuest(container);
}
void ThirdMigration::Dispose() { Logger::LogMigration("The Third migration disposed."); }

Tasks::Task<void> FourthMigration::Run(DI::DiContainer& container) {
    Logger::LogMigration("The FourthMigration started.");
    co_await SignInAsGuest(container);
    int32_t trophies = 0;
    // Without stored points 0 is passed on, and the controller's own minimum then decides the
    // amount. The reward is requested only after the sign-in has succeeded.
    if (!PlayerPrefsHelper::TryGetInt(TrophyRoadPointsKey, trophies)) trophies = 0;
    auto reward = container.Resolve<IRewardForDataWipeController>();
    reward->SetNeedIssueReward();
    reward->SetTrophies(trophies);
    Logger::LogMigration("The FourthMigration finished.");
}
void FourthMigration::Dispose() { Logger::LogMigration("The Fourth Migration disposed."); }

// The co_return makes this a coroutine, so the director can await it like the others.
Tasks::Task<void> FifthMigration::Run(DI::DiContainer&) { co_return; }
void FifthMigration::Dispose() { Logger::LogMigration("The Fifth migration disposed"); }

// ---- the stored user info's fix ----

std::vector<std::string> UserInfoFix::SplitOldList(std::string_view text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // Only text closed by a semicolon becomes a piece: "a;b" gives [a], "a;;b;" gives [a, empty,
    // b], and an empty text gives an empty list.
    for (size_t semi = text.find(';'); semi != std::string_view::npos; semi = text.find(';', start)) {
        pieces.emplace_back(text.substr(start, semi - start));
        start = semi + 1;
    }
    return pieces; // the piece after the last ";" is dropped
}

std::optional<std::vector<std::string>> UserInfoFix::ReadPurchasedProducts(const nlohmann::json& value) {
    if (value.is_string()) return SplitOldList(value.get<std::string>());
    if (value.is_null()) return std::nullopt;
    return value.get<std::vector<std::string>>();
}

std::optional<bool> UserInfoFix::ReadWinFirstBattle(const nlohmann::json& value) {
    // A null becomes false rather than an empty optional, so the result always holds a value.
    if (value.is_null()) return false;
    return value.get<bool>();
}

// ---- the director ----

MigrationsDirector::MigrationsDirector(DI::DiContainer& container, std::string_view applicationVersion)
    : container(&container) {
    // Turns a type tag into a factory. The table thus stores no migration objects, and each
    // selection creates new ones.
    auto make = [](auto tag) -> Factory {
        return [] { return std::make_unique<typename decltype(tag)::type>(); };
    };
    // The order of the entries is the order of execution, and ranges may overlap. From 0.11.20 to
    // 0.11.40 the third, fourth and fifth match; the first two drop out because 0.11.40 lies
    // beyond their ends.
    updatersByVersions.push_back({make(std::type_identity<FirstMigration>{}), VersionsRange("0.7.0", "0.8.24")});
    updatersByVersions.push_back({make(std::type_identity<SecondMigration>{}), VersionsRange("0.9.3", "0.10.0")});
    updatersByVersions.push_back({make(std::type_identity<ThirdMigration>{}), VersionsRange("0.10.0", "0.11.50")});
    updatersByVersions.push_back({make(std::type_identity<FourthMigration>{}), VersionsRange("0.11.0", "0.12.250")});
    updatersByVersions.push_back({make(std::type_identity<FifthMigration>{}), VersionsRange("0.10.0", "0.13.0")});

    std::string recorded;
    // Without a recorded version the stored user info supplies it. If that service is not bound
    // either, the running version stands in, both are equal and nothing is migrated.
    if (!PlayerPrefsHelper::TryGetString(LastVersionPrefsKey, recorded)) {
        auto userInfo = container.TryResolve<IUserInfoDirector>();
        recorded = userInfo ? userInfo->OldVersion() : std::string(applicationVersion);
    }
    lastVersion_ = Parse(recorded, "recorded");
    currentVersion_ = Parse(applicationVersion, "running");
    // Any difference allows migrations, including a running version lower than the recorded one.
    // The ranges then decide what runs.
    migrationsAllowed_ = !currentVersion_.Equals(lastVersion_);
}

std::vector<std::unique_ptr<IMigration>> MigrationsDirector::SelectMigrations(const VersionFormatter& old,
                                                                              const VersionFormatter& current) const {
    std::vector<std::unique_ptr<IMigration>> selected;
    for (const Entry& entry : updatersByVersions)
        if (entry.range.IsMigrationRequired(old, current)) selected.push_back(entry.create());
    return selected;
}

Tasks::Task<void> MigrationsDirector::Run() {
    if (!migrationsAllowed_) co_return;
    Logger::LogMigration("Run migrations!");
    co_await container->Loop().Delay(std::chrono::seconds(2), Tasks::DelayType::Realtime);
    std::exception_ptr failure;
    try {
        auto selected = SelectMigrations(lastVersion_, currentVersion_);
        // One migration finishes before the next starts, and the first exception ends the loop.
        for (auto& migration : selected) {
            co_await migration->Run(*container);
            migration->Dispose();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Logger::LogError(failure);
        // Leaving here keeps the old recorded version. The next attempt selects the same
        // migrations again, including those that had finished, so each must tolerate being
        // repeated.
        std::rethrow_exception(failure);
    }
    // Written at the store's next flush.
    PlayerPrefsHelper::Store().SetString(LastVersionPrefsKey, currentVersion_.ToString());
    Logger::LogMigration("Migrations finished!");
}

void MigrationsDirector::Dispose() { Logger::LogMigration("Dispose migration director."); }

// ---- the start scene's step ----

Tasks::Task<bool> ClientDataMigrationStep::ProceedMigration(DI::DiContainer& sceneContainer) {
    std::exception_ptr failure;
    try {
        co_await Run(sceneContainer);
    } catch (...) {
        failure = std::current_exception();
    }
    // True also covers a second failure in a row, because Run then shows the error and returns
    // normally.
    if (!failure) co_return true;
    Log::EngineLog::Exception(failure);
    flow_->LoadStartScene();
    co_return false;
}

Tasks::Task<void> ClientDataMigrationStep::Run(DI::DiContainer& container) {
    std::exception_ptr failure;
    // Declared outside the try block so that it can be disposed after a failure. It stays null
    // when the constructor throws, for instance on a version that does not parse.
    std::unique_ptr<MigrationsDirector> director;
    try {
        director = std::make_unique<MigrationsDirector>(container, applicationVersion_);
        co_await director->Run();
    } catch (...) {
        failure = std::current_exception();
    }
    if (director) director->Dispose();
    if (!failure) {
        consecutiveFailures_ = 0;
        co_return;
    }
    // The first failure raises the count to 1 and is rethrown; the second makes it 2 and falls
    // through to the message. Only a success resets the count, so further failures are shown as
    // well.
    if (++consecutiveFailures_ < 2) std::rethrow_exception(failure);
    Log::EngineLog::Exception(failure);
    flow_->ShowMigrationError(Log::EngineLog::ExceptionText(failure));
}

} // namespace Halvrek::Client
