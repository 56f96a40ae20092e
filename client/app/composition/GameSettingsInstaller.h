#pragma once
// The settings-asset installer: the six settings objects set when the client is authored. Their types are
// only named here, so that the composition's configuration needs no settings header; they are made and
// bound in GameSettingsInstaller.cpp.
#include <memory>

#include "platform/di/DiContainer.h"

namespace Halvrek::Client {
struct BattleLocationsSO;
struct RoomServiceSettings;
struct OstrelSettings;
struct AnalyticsSettings;
}  // namespace Halvrek::Client
namespace Halvrek::SimKit {
struct SessionSettings;
}
namespace Halvrek::Systems {
struct RuntimeConfig;
}

namespace Halvrek::Client {

// The six settings objects set when the client is authored, each bound as an instance of its type.
class GameSettingsInstaller final : public DI::IInstaller {
public:
    struct Objects {
        // Each a new default object; the battles' content references are the built-in content's, as
        // every program's battles (each battle's mode, map, seed and arena cards are filled in when it starts).
        Objects();
        std::shared_ptr<BattleLocationsSO> battleLocations;
        std::shared_ptr<RoomServiceSettings> roomService;
        std::shared_ptr<SimKit::SessionSettings> session;
        std::shared_ptr<Systems::RuntimeConfig> runtimeConfig;
        std::shared_ptr<OstrelSettings> ostrel;
        std::shared_ptr<AnalyticsSettings> analytics;
    };
    explicit GameSettingsInstaller(Objects objects) : objects_(std::move(objects)) {}
    void InstallBindings(DI::DiContainer& container) override;

private:
    Objects objects_;
};

} // namespace Halvrek::Client
