#pragma once
// Brings stored client data in line after the client was updated: compares the version recorded
// after the last migration run with the running one, runs the migrations whose version ranges match
// the pair one after another, and records the running version.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "client/shell/settings/MigrationServices.h"
#include "meta/model/serialization/VersionFormatter.h"
#include "platform/di/DiContainer.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client {

using SharedLogic::VersionFormatter;

// Both bounds inclusive; versions compare by their three numbers.
class VersionsRange {
public:
    VersionsRange(std::string_view start, std::string_view end) : startVersion(start), endVersion(end) {}
    [[nodiscard]] bool IsGreaterThanStart(const VersionFormatter& v) const;
    [[nodiscard]] bool IsLowerThanEnd(const VersionFormatter& v) const;
    // old is the recorded version, current the running one.
    [[nodiscard]] bool IsMigrationRequired(const VersionFormatter& old, const VersionFormatter& current) const {
        return IsGreaterThanStart(old) && IsLowerThanEnd(current);
    }

    VersionFormatter startVersion;
    VersionFormatter endVersion;
};

class IMigration {
public:
    virtual ~IMigration() = default;
    virtual Tasks::Task<void> Run(DI::DiContainer& container) = 0;
    virtual void Dispose() = 0;
    [[nodiscard]] virtual std::string_view Name() const = 0;
};

class FirstMigration final : public IMigration {
public:
    Tasks::Task<void> Run(DI::DiContainer& container) override;
    void Dispose() override;
    [[nodiscard]] std::string_view Name() const override { return "FirstMigration"; }
};
class SecondMigration final : public IMigration {
public:
    Tasks::Task<void> Run(DI::DiContainer& container) override;
    void Dispose() override;
    [[nodiscard]] std::string_view Name() const override { return "SecondMigration"; }
};
class ThirdMigration final : public IMigration {
public:
    Tasks::Task<void> Run(DI::DiContainer& container) override;
    void Dispose() override;
    [[nodiscard]] std::string_view Name() const override { return "ThirdMigration"; }
};
class FourthMigration final : public IMigration {
public:
    static constexpr const char* TrophyRoadPointsKey = "TrophyRoad_points";
    Tasks::Task<void> Run(DI::DiContainer& container) override;
    void Dispose() override;
    [[nodiscard]] std::string_view Name() const override { return "FourthMigration"; }
};
// Runs nothing: its fix is the reading of the stored user info's two statistics fields (UserInfoFix).
class FifthMigration final : public IMigration {
public:
    Tasks::Task<void> Run(DI::DiContainer& container) override;
    void Dispose() override;
    [[nodiscard]] std::string_view Name() const override { return "FifthMigration"; }
};

// Reads both the old and the new stored form of the user info's PurchasedProducts (list of texts)
// and WinFirstBattle (optional boolean).
namespace UserInfoFix {
// "a;b;c;" -> [a, b, c]: every piece but the last.
[[nodiscard]] std::vector<std::string> SplitOldList(std::string_view text);
// A text: its old form; an array: a list of texts; null: no list (not false, which is no list of
// texts); anything else: a failure of the ordinary reading (nlohmann::json::type_error).
[[nodiscard]] std::optional<std::vector<std::string>> ReadPurchasedProducts(const nlohmann::json& value);
// null: false; a boolean: itself; anything else: a failure of the ordinary reading.
[[nodiscard]] std::optional<bool> ReadWinFirstBattle(const nlohmann::json& value);
} // namespace UserInfoFix

class MigrationsDirector {
public:
    static constexpr const char* LastVersionPrefsKey = "migration_last_client_version";
    using Factory = std::function<std::unique_ptr<IMigration>()>;
    struct Entry {
        Factory create;
        VersionsRange range;
    };

    // Reads the two versions; a version text that does not parse throws (std::invalid_argument or
    // std::runtime_error), which the start scene treats as a failed migration.
    MigrationsDirector(DI::DiContainer& container, std::string_view applicationVersion);

    Tasks::Task<void> Run();
    [[nodiscard]] std::vector<std::unique_ptr<IMigration>> SelectMigrations(const VersionFormatter& old,
                                                                            const VersionFormatter& current) const;
    void Dispose();

    [[nodiscard]] bool migrationsAllowed() const { return migrationsAllowed_; }
    [[nodiscard]] const VersionFormatter& lastVersion() const { return lastVersion_; }
    [[nodiscard]] const VersionFormatter& currentVersion() const { return currentVersion_; }

private:
    std::vector<Entry> updatersByVersions;
    DI::DiContainer* container;
    VersionFormatter lastVersion_;
    VersionFormatter currentVersion_;
    bool migrationsAllowed_ = false;
};

// The start scene's migration step. A failed run reloads the start scene; a second failure in a row
// (a stored version that never parses, a migration that keeps failing) shows the error instead and
// lets the sequence go on with the data as they are, so the start scene is not reloaded forever.
// Lives at application scope, so the count outlasts the reloads.
class ClientDataMigrationStep {
public:
    ClientDataMigrationStep(IMigrationSceneFlow& flow, std::string applicationVersion)
        : flow_(&flow), applicationVersion_(std::move(applicationVersion)) {}
    // True when the sequence may go on; after a first failure the start scene is reloaded.
    Tasks::Task<bool> ProceedMigration(DI::DiContainer& sceneContainer);
    // The same count for a sequence that reloads the start scene itself: a failure is rethrown (the
    // first in a row) or, from the second in a row, shown and let go.
    Tasks::Task<void> Run(DI::DiContainer& container);
    [[nodiscard]] int ConsecutiveFailures() const { return consecutiveFailures_; }

private:
    IMigrationSceneFlow* flow_;
    std::string applicationVersion_;
    int consecutiveFailures_ = 0;
};

} // namespace Halvrek::Client
