#include "sim/rules/armies/BattleObjectsSpawnSystem.h"

#include "platform/simkit/EntityTemplate.h"
#include "platform/simkit/FixedQuaternion.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/rules/settings/PrototypeAssetRefs.h"
#include "sim/rules/settings/SettingsAccess.h"
#include "sim/schema/components/Flag.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/signals/ISignalOnFlagsSpawned.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::Frame;

void BattleObjectsSpawnSystem::SetPositionAndRotation(Frame& frame, EntityHandle entity, const MapSettings::PointWithRotation& point) {
    const SimKit::FixedVector3 r = point._rotation;
    frame.Set(entity, SimKit::EntityTransform{point._position, SimKit::FixedQuaternion::Euler(r.X, r.Y, r.Z)});
}

void BattleObjectsSpawnSystem::SpawnFlags(Frame& frame) {
    const MapSettings* map = FindMapSettings(frame);
    if (map != nullptr) {
        const auto* refs = frame.FindAsset<PrototypeAssetRefs>(GetRuntimeConfig(frame).PrototypeAssetRefs);
        const SimKit::EntityTemplate* flagTemplate = refs != nullptr ? frame.FindAsset<SimKit::EntityTemplate>(refs->Flag.Id) : nullptr;
        const BattleSettings::FlagSettings& settings = GetBattleSettings(frame).Container.Flag;
        for (const MapSettings::FlagData& data : map->Flags) {
            const EntityHandle entity = flagTemplate != nullptr ? frame.Create(*flagTemplate) : frame.Create();
            if (!frame.Exists(entity)) break;  // out of entities: logged by the frame
            SetPositionAndRotation(frame, entity, data.Point);
            // A template without a flag still gives one: its other fields start at zero.
            Flag flag;
            if (!frame.TryGet(entity, flag)) flag = Flag{};
            flag.Type = data.Type;
            flag.IdInvader = -1;
            flag.IdOwner = -1;
            flag.IdOwnerProgress = -1;
            flag.Radius = settings.Radius;
            flag.CaptureVelocity = settings.CaptureVelocity;
            flag.CoolingVelocity = settings.CoolingVelocity;
            frame.Set(entity, flag);
        }
    }
    frame.Signals().Raise(&ISignalOnFlagsSpawned::OnFlagsSpawned);
}

}  // namespace Halvrek::Systems
