#pragma once
// The battle layer's screens that other parts of the battle client build, opened by these contract
// types: each is implemented by the one mediator of that name (the main panel's in Hud, the others in
// Battle), which the battle scope's screen table makes under the contract; the template of each is
// "UI/" + its name without "MediatorUI". And what the battle screens ask of services outside the
// battle scope.
#include <string>

#include "client/ui/MediatorUI.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client::Battle::Screens {

class MainBattlePanelMediatorUI : public virtual UI::IMediatorUI {};
class TutorialBattlePanelMediatorUI : public virtual UI::IMediatorUI {};
class ResultsBattlePanelMediatorUI : public virtual UI::IMediatorUI {};
class TutorialResultsBattlePanelMediatorUI : public virtual UI::IMediatorUI {};

// The battle marks draw their floating numbers under the battle layer's root (BattleMarksDirector.UIRoot).
class IBattleMarksUIRoot {
public:
    virtual ~IBattleMarksUIRoot() = default;
    virtual void SetUIRoot(Engine::Transform* uiRoot) = 0;
};

// GameDirector.FinishGame: leaves the battle room, clears the tutorial, game type None.
class IBattleGameFinisher {
public:
    virtual ~IBattleGameFinisher() = default;
    virtual void FinishGame() = 0;
};

// The application's top UI layer (TopUIConductor).
class IBattleTopLayer {
public:
    virtual ~IBattleTopLayer() = default;
    // Completes when the player has closed it.
    virtual Tasks::Task<void> OpenInfoModal(std::string header, std::string information, std::string buttonText) = 0;
    // Closes that screen of the top layer.
    virtual void ClosePanel(const std::shared_ptr<UI::IMediatorUI>& panel) = 0;
};

}  // namespace Halvrek::Client::Battle::Screens
