#pragma once
// Stand-ins for the long-lived services of the client's other subsystems, so that the installers bind
// every service in its real scope, form and creation mode now. Each records its creation and the
// lifecycle calls it receives in the composition journal; the subsystems' own work replaces them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/connection/ConnectionServices.h"
#include "client/shell/scenes/GameRestartDirector.h"
#include "client/ui/lobby/LobbyPool.h"
#include "client/shell/settings/ClientSettingsAssets.h"
#include "client/shell/settings/MigrationServices.h"
#include "client/shell/startup/StartSceneServices.h"
#include "platform/di/Lifecycle.h"
#include "platform/simkit/SessionSettings.h"
#include "sim/schema/start/RuntimeConfig.h"

namespace Halvrek::Client {

// What the stand-ins did, in order ("TopUIConductor created", "TopUIConductor.Initialize", ...).
class CompositionJournal {
public:
    static void Add(std::string entry) { Entries().push_back(std::move(entry)); }
    static std::vector<std::string>& Entries() {
        static std::vector<std::string> entries;
        return entries;
    }
    static void Clear() { Entries().clear(); }
};

template <class D>
struct StandIn {
    StandIn() { CompositionJournal::Add(std::string(D::Name) + " created"); }
};
template <class D>
struct Initializes : DI::IInitializable {
    void Initialize() override { CompositionJournal::Add(std::string(D::Name) + ".Initialize"); }
};
template <class D>
struct Ticks : DI::ITickable {
    void Tick() override { CompositionJournal::Add(std::string(D::Name) + ".Tick"); }
};
template <class D>
struct LateTicks : DI::ILateTickable {
    void LateTick() override { CompositionJournal::Add(std::string(D::Name) + ".LateTick"); }
};
template <class D>
struct Disposes : DI::IDisposable {
    void Dispose() override { CompositionJournal::Add(std::string(D::Name) + ".Dispose"); }
};

// Engine objects the installers bind: a scene object's transform, the screen resolution.
struct SceneTransform {
    std::string objectName;
};
struct ScreenResolution {
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const ScreenResolution&, const ScreenResolution&) = default;
};

// The six settings objects of the settings-asset installer are the settings provider's asset types
// (ClientSettingsAssets.h) and the simulation's session settings and runtime configuration.
using SimKit::SessionSettings;
using Systems::RuntimeConfig;

// ---- services with more than a stand-in's behaviour ----


} // namespace Halvrek::Client
