#pragma once
// The placement controller of a battle: the map border, the placement marker and, where squads enter
// through building zones, the zones and a preview arrow. The battle scene UI manager makes one per
// battle and forwards every placement call to it.
#include <cstdint>
#include <memory>
#include <string>

#include "client/battle/assets/BattlePool.h"
#include "client/battlefield/effects/BattleViewPorts.h"
#include "client/battlefield/effects/PooledObject.h"
#include "client/battlefield/views/TroopData.h"
#include "client/shell/settings/ClientSettingsAssets.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Client::Battle {

class ReserveTargetPoint;

class BaseBattleSceneUIController {
public:
    struct Services {
        Engine::Transform* root;  // parent of the controller's scene objects
        const BattleSceneUISO& battleSceneUISO;
        BattlePool& pool;
        const BattleLocationsSO* battleLocations;  // the settings provider's location views
        IViewTemplateLoader& assets;               // the downloadable templates
    };
    explicit BaseBattleSceneUIController(Services services);
    BaseBattleSceneUIController(const BaseBattleSceneUIController&) = delete;
    BaseBattleSceneUIController& operator=(const BaseBattleSceneUIController&) = delete;
    virtual ~BaseBattleSceneUIController() = default;

    // Takes the scene objects from the pool, hidden.
    virtual void LoadFromPool() = 0;
    virtual void ReturnToPool() = 0;
    // Every rendered frame with the verified frame and the local player.
    virtual void Update(const SimKit::Frame& f, int32_t playerIndex) = 0;
    virtual void ShowSpawnArea(bool status, bool isSpell, bool isOrder) = 0;
    virtual void ShowReserveTargetPoint(bool isSpell, bool status, const std::string& name, int32_t cardLevel, float radius,
                                        int32_t targetMana) = 0;
    // isCardReturn: the pointer is back over the hand; targetTroopData: the troop under the pointer, or none.
    virtual void ShowReserveTargetPoint(bool status, bool isCardReturn, std::shared_ptr<Troops::TroopData> targetTroopData) = 0;
    virtual void SetPositionReserveTargetPoint(Mathf::Vector3 position) = 0;
    virtual void ShowNotEnoughManaReserveTargetPoint(bool status, int32_t currentMana) = 0;
    // The placement marker, none before LoadFromPool or when its template is missing.
    [[nodiscard]] virtual ReserveTargetPoint* Marker() const = 0;

protected:
    // An instance of the template under the key, taken from the pool under the root; none when the key
    // names no template carrying T.
    template <class T>
    T* TakeFromPool(const std::string& key) {
        const Engine::GameObject* objectTemplate = assets_.LoadTemplateByKey(key);
        T* component = objectTemplate == nullptr ? nullptr : objectTemplate->GetComponent<T>();
        return component == nullptr ? nullptr : pool.GetSceneObject(*component, root);
    }
    // The active location's map border placed at the playing surface's height; none when the location
    // has no view record or its template is missing.
    Effects::BasePooledObject* TakeMapBorder();
    static void Give(Effects::BasePooledObject* object);

    Engine::Transform* root;
    const BattleSceneUISO& battleSceneUISO;
    BattlePool& pool;
    const BattleLocationsSO* settingsProvider;

private:
    IViewTemplateLoader& assets_;
};

}  // namespace Halvrek::Client::Battle
