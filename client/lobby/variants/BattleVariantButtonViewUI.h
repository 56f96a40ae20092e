#pragma once
// The main lobby's battle-mode button: the current variant and, after a change the player has not
// seen yet, the previous one and the new one with a change animation.
#include <string>
#include <vector>

#include "client/lobby/variants/BattleVariantsScreen.h"

namespace Halvrek::Client::Lobby {

class BattleVariantButtonViewUI final : public Engine::Cloneable<BattleVariantButtonViewUI> {
public:
    Halvrek::UI::Text *_currentBattleVariantNameText = nullptr, *_nextBattleVariantNameText = nullptr;
    Halvrek::UI::Image *_currentBattleVariantIcon = nullptr, *_nextBattleVariantIcon = nullptr;
    Engine::GameObject* _frameGO = nullptr;
    std::vector<Halvrek::UI::Image*> _frameImages;
    IAnimationPlayer* _gameModeChangeAnimation = nullptr;

    Halvrek::UI::UIEvent<> OnUpdateBattleMode;

    void SetupCuerrentButtonView(const BattleVariantView& battleVariant, const std::string& battleVariantIcon);
    void SetupNextButtonView(const BattleVariantView& nextBattleVariant, const std::string& nextBattleVariantIcon);
    void PlayGameModeChangeAnimation();
    // Bound in the template (animation event or control).
    void UpdateBattleMode() { OnUpdateBattleMode.Invoke(); }

private:
    void SetupHalf(Halvrek::UI::Text* name, Halvrek::UI::Image* icon, const BattleVariantView& variant, const std::string& iconSprite);
};

}  // namespace Halvrek::Client::Lobby
