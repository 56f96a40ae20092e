#pragma once
// The settings lookups' rig: a provider over resources written by hand. One rig for every file of the
// lookups' tests.
#include <memory>
#include <string>
#include <string_view>

#include "platform/log/EngineLog.h"
#include "tests/client/shell/settings/SettingsTestSupport.h"

namespace Halvrek::Client::Testing {

// Resources written by hand, so each lookup's edge case has exactly the entries it needs.
struct LookupRig : Testing::SettingsRig {
    Log::ScopedLogCapture quiet; // hand-made resources have no audio settings
    Engine::Resources r;
    std::unique_ptr<Engine::ContentCatalog> catalog;
    std::unique_ptr<SettingsProvider> provider;

    template <class THolder, class TSettings>
    std::shared_ptr<TSettings> Hold(const std::string& path, std::shared_ptr<THolder> holder = std::make_shared<THolder>()) {
        auto settings = std::make_shared<TSettings>();
        holder->Settings = settings;
        r.Register<THolder>(path, holder);
        return settings;
    }
    void Tutorial(const std::string& name, const char* code, Systems::BattleMode mode, bool isDefault) {
        auto s = Hold<TutorialSettingsAsset, Systems::TutorialSettings>(std::string(SimResourcePaths::Tutorials) + "/" + name);
        s->Code = code;
        s->BattleMode = mode;
        s->IsDefault = isDefault;
    }
    template <class TAttack>
    void Attack(std::string_view folder, const std::string& name, int64_t id, const char* kind) {
        auto s = Hold<AttackSettingsAsset, TAttack>(std::string(folder) + "/" + name, std::make_shared<AttackSettingsAsset>(kind));
        s->Id = SimKit::SimAssetId{id};
    }
    SettingsProvider& Make() {
        WriteCatalog(nullptr);
        catalog = std::make_unique<Engine::ContentCatalog>(loop, root);
        (void)catalog->Initialize();
        provider = std::make_unique<SettingsProvider>(hub, r, *catalog, loop);
        return *provider;
    }
};

}  // namespace Halvrek::Client::Testing
