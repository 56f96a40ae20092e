// The scene UI rig's set-up: the settings, the location and the marker templates.
#include "tests/client/battlefield/sceneui/SceneUIRig.h"

#include "client/battlefield/buildings/TrapViews.h"
#include "client/battlefield/sceneui/BuildingZoneView.h"
#include "client/battlefield/sceneui/ReserveTargetPoint.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Battle::Testing {

void SceneUIRig::SetUp() {
    ViewsRig::SetUp();
    container.BindInstance<BattlePool>(pool);
    // These keys have to match the names under which the templates are added below; a changed key
    // needs its template renamed too.
    settings.OrderTrajectoryKey = "Main/Arrow";
    settings.TapEffectKey = "Main/Tap";
    settings.ReserveTargetPointKey = "Main/Reserve";
    // SetUp adds no template for the two tutorial keys, and loader->tutorial starts empty, so a
    // test that needs the rings supplies them.
    settings._tutorial._targetPointHighlightKey = "TutorialPoint";
    settings._tutorial._squadViewRadiusPrefixKey = "TutorialRadius_";
    BattleLocationView view;
    // Taken from the active scene, so the location's code matches whatever name the rig's world
    // gives its scene.
    view._code = world.activeScene().name();
    view._averageZHeight = 0.5f;
    view._mapBorderKey = "Main/Border";
    // The list takes a copy, so the fields of view have to be filled before this line.
    locations._views.push_back(view);
    Template<Border>("Main/Border");
    // The builder gives the marker a child for each reference it holds: name, mana, cost and a
    // warning group. One object each for squad and spell lets a test tell which of the two kinds
    // is shown.
    Template<ReserveTargetPoint>("Main/Reserve", [](Engine::GameObject& root, ReserveTargetPoint& marker) {
        marker._nameText = Ref(root, Child(root, "name").AddComponent<Halvrek::UI::Text>());
        marker._currentManaText = Ref(root, Child(root, "mana").AddComponent<Halvrek::UI::Text>());
        marker._targetManaText = Ref(root, Child(root, "cost").AddComponent<Halvrek::UI::Text>());
        marker._notEnoughManaCanvasGroup = Ref(root, Child(root, "warning").AddComponent<Halvrek::UI::CanvasGroup>());
        marker._squadObjects.push_back(Ref(root, Child(root, "squad").transform()));
        marker._spellObjects.push_back(Ref(root, Child(root, "spell").transform()));
    });
    Template<Effects::OrderProjectileTrajectory>("Main/Arrow", [](Engine::GameObject& root, Effects::OrderProjectileTrajectory& arrow) {
        // The arrow's end marker is a child of its own, so it can be moved apart from the arrow's
        // root.
        arrow._targetPositionMarkerTransform = Ref(root, Child(root, "end").transform());
    });
    Template<Effects::TapEffect>("Main/Tap");
    templates.Add(SpawnHolderView::BuildingZoneTemplateKey, Halvrek::UI::TemplateSource::Downloadable, [](Engine::GameObject& root) {
        // The view carries the same key it is registered under, so the key read from an instance
        // leads back to this template.
        root.AddComponent<BuildingZoneView>()._key = SpawnHolderView::BuildingZoneTemplateKey;
    }, false);
    templates.Add("Views/Portal", Halvrek::UI::TemplateSource::Downloadable, [](Engine::GameObject& root) {
        root.AddComponent<SimEntityView>();
        // FakeTroopView defaults to Squad, so the type has to be set here for the view to count as
        // a portal. The template has no TroopBanner, which makes FadeBanner do nothing on it.
        root.AddComponent<FakeTroopView>().type = Troops::TroopType::Portal;
        root.AddComponent<SpawnHolderView>();
    }, false);
}

}  // namespace Halvrek::Client::Battle::Testing
