#pragma once
// One building zone drawn on the ground: a rectangle over the zone at the playing surface's height.
#include <memory>

#include "client/battlefield/effects/PooledObject.h"
#include "client/battlefield/views/BuildingZoneMarker.h"
#include "client/battlefield/views/ChildRef.h"
#include "platform/engine/RectTransform.h"

namespace Halvrek::Client::Battle {

class BuildingZoneView : public Effects::BasePooledObject, public IBuildingZoneMarker {
public:
    ChildRef<Engine::RectTransform> _canvasRectTransform;

    using BasePooledObject::Setup;
    void Setup(const Systems::BuildingZone& buildingZone, float mapAverageHeight) override;
    [[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<BuildingZoneView>(*this); }
};

}  // namespace Halvrek::Client::Battle
