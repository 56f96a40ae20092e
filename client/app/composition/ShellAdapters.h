#pragma once
// The start scene's narrow views of the shell's real services: the settings provider, the client data
// migrations and the scene flow the migrations fall back on.
#include <memory>
#include <string>

#include "client/shell/scenes/ScenesDirector.h"
#include "client/shell/settings/MigrationsDirector.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/shell/startup/StartSceneServices.h"

namespace Halvrek::Client {

class StartSceneSettings final : public ISettingsProvider {
public:
    explicit StartSceneSettings(std::shared_ptr<SettingsProvider> provider) : provider_(std::move(provider)) {}
    void SetGameSettings(GameSettingsRef settings) override { provider_->SetGameSettings(std::move(settings)); }
    Tasks::Task<void> LoadDatabase() override { return provider_->LoadDatabase(); }

private:
    std::shared_ptr<SettingsProvider> provider_;
};

// One run of the migrations for the start scene's sequence, which logs a failure and reloads the start
// scene itself. The run counts through the application's migration step, so a failure that repeats
// after the reload is shown and let go instead of reloading for ever.
class StartSceneMigrations final : public IMigrationsDirector {
public:
    // The migrations resolve application services only; they run over the application's container,
    // which outlives a forced restart that ends the start scene's scope in the middle of a run.
    StartSceneMigrations(std::shared_ptr<ClientDataMigrationStep> step, DI::DiContainer& application)
        : step_(std::move(step)), application_(&application) {}
    Tasks::Task<void> Run() override { return step_->Run(*application_); }
    // The step disposes its director at the end of the run.
    void Dispose() override {}

private:
    std::shared_ptr<ClientDataMigrationStep> step_;
    DI::DiContainer* application_;
};

// The scene flow's direct reload; the error goes to the error log until the information dialog exists.
class MigrationSceneFlow final : public IMigrationSceneFlow {
public:
    explicit MigrationSceneFlow(std::shared_ptr<ScenesDirector> scenes) : scenes_(std::move(scenes)) {}
    void LoadStartScene() override { scenes_->LoadStartScene(); }
    void ShowMigrationError(const std::string& message) override;

private:
    std::shared_ptr<ScenesDirector> scenes_;
};

} // namespace Halvrek::Client
