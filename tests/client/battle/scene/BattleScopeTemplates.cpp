// The battle scope's content templates in a test (the views the battle's screens and army are made of)
// and the factories that make them.
#include "BattleScopeKit.h"

#include "client/battle/hud/HandCardUI.h"
#include "client/battle/hud/MainBattlePanelViewUI.h"
#include "client/battle/screen/CountdownBattlePanel.h"
#include "client/battle/tutorial/TutorialBattlePanel.h"
#include "client/battlefield/views/ArmyView.h"
#include "client/shell/assets/ObjectsFactory.h"
#include "client/ui/UIFactory.h"

namespace Halvrek::Client::Battle::Testing {

// The asset's bytes act as the template's name here. They are captured by value, since the asset
// is only a reference parameter and the returned builder runs after this call is over. The builder
// then picks by name which components the root object gets.
TemplatesProvider::TemplateReader BattleScopeRig::Reader() {
        return [](const Asset& asset) {
            return [name = asset.bytes](Engine::GameObject& root) {
                if (name == "CountdownBattlePanel") {
                    root.AddComponent<Screens::CountdownBattlePanelViewUI>();
                } else if (name == "HandCardUI") {
                    root.AddComponent<Hud::HandCardUI>();
                } else if (name == "MainBattlePanel") {
                    // The panel needs its hand and both mana texts in place, so they are built as
                    // child objects and linked through the views' reference fields.
                    auto& view = root.AddComponent<Hud::MainBattlePanelViewUI>();
                    auto& handObject = root.world().CreateUIObject("Hand");
                    handObject.transform().SetParent(&root.transform());
                    auto& hand = handObject.AddComponent<Hud::HandViewUI>();
                    // Walking the addresses of the two fields lets Set write to the hand's own
                    // members; a list of values would fill copies.
                    for (auto* text : {&hand._manaPointsText, &hand._maxManaPointsText}) {
                        auto& textObject = root.world().CreateUIObject("Mana");
                        textObject.transform().SetParent(&handObject.transform());
                        text->Set(hand, &textObject.AddComponent<Halvrek::UI::Text>());
                    }
                    view.handViewUI.Set(view, &hand);
                } else if (name == "TutorialBattlePanel") {
                    auto& view = root.AddComponent<TutorialBattlePanelViewUI>();
                    for (const char* code : {"welcome", "play_knight"}) {
                        auto& message = root.world().CreateUIObject(code);
                        message.transform().SetParent(&root.transform());
                        TutorialBattlePanelViewUI::StepMessage step;
                        step._code = code;
                        step._root.Set(view, &message);
                        // The string_view makes this a comparison of characters, not of pointers:
                        // "welcome" gives true, "play_knight" false.
                        step._onTapEvent = std::string_view(code) == "welcome";
                        view._stepMessages.push_back(step);
                    }
                } else {
                    // A name without a branch of its own still builds, with a probe as its
                    // component; "Army" gets the probe and an ArmyView.
                    root.AddComponent<ScopeProbe>();
                    if (name == "Army") root.AddComponent<ArmyView>();
                }
            };
        };
    }

// Two of these methods capture the rig and read its world, templates and provider when they run,
// so the rig has to be alive whenever they are called.
void BattleScopeRig::BindFactories() {
    // The application's own four of the battle's re-bound services.
    app.Bind<TemplatesFactory>().AsSingle().FromMethod(
        [this](DI::DiContainer& c) { return std::make_shared<TemplatesFactory>(c, rig.world, templates); });
    app.Bind<ObjectsFactory>().AsSingle().FromMethod([](DI::DiContainer& c) { return std::make_shared<ObjectsFactory>(c); });
    app.Bind<UI::UIFactory>().AsSingle().FromMethod([this](DI::DiContainer& c) {
        return std::make_shared<UI::UIFactory>(c, provider, *c.Resolve<TemplatesFactory>(), UI::ScreenTable{});
    });
    // Resolves the two factories bound above from the container it is given.
    app.Bind<UI::DirectorUI>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<UI::DirectorUI>(*c.Resolve<UI::UIFactory>(), *c.Resolve<TemplatesFactory>()); });
}

}  // namespace Halvrek::Client::Battle::Testing
