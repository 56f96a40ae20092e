#pragma once
// The battle scene's data assets as the settings provider loaded them: the scene-mark templates, the
// client settings and their touch-control radii (each under its own type), and the settings the
// battlefield's views read (ambient light, marks, ground types, animals, location views).
#include <memory>

#include "platform/di/DiContainer.h"

namespace Halvrek::Client {
struct AmbientSettingsSO;
struct BattleAnimalsSO;
struct BattleLocationsSO;
struct BattleMarksSettings;
struct BattleSceneUISO;
struct ClientSettingsSO;
struct GroundTypeSettings;
}  // namespace Halvrek::Client

namespace Halvrek::Client::Battle {

// The settings of the battlefield's views; a missing one leaves its view without settings.
struct BattleViewSettings {
    std::shared_ptr<const AmbientSettingsSO> ambient;
    std::shared_ptr<const BattleMarksSettings> marks;
    std::shared_ptr<const GroundTypeSettings> ground;
    std::shared_ptr<const BattleAnimalsSO> animals;
    std::shared_ptr<const BattleLocationsSO> locations;
};

class BattleSettingsInstaller final : public DI::IInstaller {
public:
    struct Assets {
        std::shared_ptr<const BattleSceneUISO> battleSceneUI;
        std::shared_ptr<const ClientSettingsSO> clientSettings;
        BattleViewSettings views;
    };
    explicit BattleSettingsInstaller(Assets assets) : assets_(std::move(assets)) {}
    // A missing scene-mark or client settings asset is bound as an empty one (no templates, radii 0).
    void InstallBindings(DI::DiContainer& container) override;

private:
    Assets assets_;
};

}  // namespace Halvrek::Client::Battle
