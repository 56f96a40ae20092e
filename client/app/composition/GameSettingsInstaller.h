#pragma once
// The settings-asset installer: the six settings objects set when the client is authored.
#include <memory>

#include "client/app/composition/CompositionTypes.h"
#include "platform/di/DiContainer.h"
#include "sim/setup/BuiltInContentConfig.h"

namespace Halvrek::Client {

// The six settings objects set when the client is authored, each bound as an instance of its type.
class GameSettingsInstaller final : public DI::IInstaller {
public:
    struct Objects {
        std::shared_ptr<BattleLocationsSO> battleLocations = std::make_shared<BattleLocationsSO>();
        std::shared_ptr<RoomServiceSettings> roomService = std::make_shared<RoomServiceSettings>();
        std::shared_ptr<SessionSettings> session = std::make_shared<SessionSettings>();
        // The battles' content references: the built-in content's, as every program's battles; each
        // battle's mode, map, seed and arena cards are filled in when it starts.
        std::shared_ptr<RuntimeConfig> runtimeConfig =
            std::make_shared<RuntimeConfig>(Systems::BuiltInContentConfig(Systems::BattleMode::WinPoints));
        std::shared_ptr<OstrelSettings> ostrel = std::make_shared<OstrelSettings>();
        std::shared_ptr<AnalyticsSettings> analytics = std::make_shared<AnalyticsSettings>();
    };
    explicit GameSettingsInstaller(Objects objects) : objects_(std::move(objects)) {}
    void InstallBindings(DI::DiContainer& container) override;

private:
    Objects objects_;
};

} // namespace Halvrek::Client
