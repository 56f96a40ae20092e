/*
 * Places and sizes one zone's rectangle from its borders.
 */
#include "client/battlefield/sceneui/BuildingZoneView.h"

#include <cmath>

#include "client/battlefield/views/FrameValues.h"

namespace Halvrek::Client::Battle {

void BuildingZoneView::Setup(const Systems::BuildingZone& buildingZone, float mapAverageHeight) {
    const float x1 = ToFloat(buildingZone.XBorder.X), x2 = ToFloat(buildingZone.XBorder.Y);
    const float z1 = ToFloat(buildingZone.ZBorder.X), z2 = ToFloat(buildingZone.ZBorder.Y);
    transform().SetPosition({(x1 + x2) / 2, mapAverageHeight, (z1 + z2) / 2});
    // X borders of 4 and 10 give a centre of 7 and a width of 6; fabs keeps the size positive when
    // the borders come in reverse order.
    if (Engine::RectTransform* rect = _canvasRectTransform.Resolve(gameObject())) rect->sizeDelta = {std::fabs(x1 - x2), std::fabs(z1 - z2)};
}

}  // namespace Halvrek::Client::Battle
