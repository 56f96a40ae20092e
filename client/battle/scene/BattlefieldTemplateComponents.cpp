#include "client/battle/scene/BattlefieldTemplateComponents.h"

#include "client/battlefield/views/ArmyView.h"
#include "client/battlefield/views/FrameShapeView.h"
#include "client/battlefield/views/TroopView.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Renderer.h"

namespace Halvrek::Client {

void AddBattlefieldTemplateComponents(UI::TemplateComponents& components) {
    components.Add<Engine::SpriteRenderer>("SpriteRenderer")
        .Field("sprite", &Engine::SpriteRenderer::sprite)
        .Field("color", &Engine::SpriteRenderer::color);
    components.Add<Engine::LineRenderer>("LineRenderer").Field("useWorldSpace", &Engine::LineRenderer::useWorldSpace);
    using Shape = Battle::FrameShapeView;
    components.Add<Shape>("FrameShapeView")
        .Field("team0Color", &Shape::team0Color)
        .Field("team1Color", &Shape::team1Color)
        .Field("neutralColor", &Shape::neutralColor)
        .Field("size", &Shape::size)
        .Field("lift", &Shape::lift)
        .Named<Engine::SpriteRenderer>("Body", "SpriteRenderer");
    components.Add<Battle::ArmyView>("ArmyView");
    components.Add<Battle::TroopView>("TroopView").Field("_bannerTemplateRef", &Battle::TroopView::_bannerTemplateRef);
}

} // namespace Halvrek::Client
