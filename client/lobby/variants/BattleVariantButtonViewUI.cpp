#include "client/lobby/variants/BattleVariantButtonViewUI.h"

#include "client/shell/util/StringExtensions.h"

namespace Halvrek::Client::Lobby {

void BattleVariantButtonViewUI::SetupHalf(Halvrek::UI::Text* name, Halvrek::UI::Image* icon, const BattleVariantView& variant,
                                          const std::string& iconSprite) {
    if (name) {
        name->text = Extensions::StringExtensions::Localize("BattleMode/" + std::string(BattleModeName(variant.battleMode)) + "/Name");
        name->color = variant.battleModeColor;
    }
    if (icon) icon->sprite = iconSprite;
    if (_frameGO) _frameGO->SetActive(variant.isSpecialEvent);
    if (variant.isSpecialEvent && !variant.frameTopSprite.empty())
        for (auto* image : _frameImages) image->sprite = variant.frameTopSprite;
}

void BattleVariantButtonViewUI::SetupCuerrentButtonView(const BattleVariantView& battleVariant, const std::string& battleVariantIcon) {
    SetupHalf(_currentBattleVariantNameText, _currentBattleVariantIcon, battleVariant, battleVariantIcon);
}

void BattleVariantButtonViewUI::SetupNextButtonView(const BattleVariantView& nextBattleVariant, const std::string& nextBattleVariantIcon) {
    SetupHalf(_nextBattleVariantNameText, _nextBattleVariantIcon, nextBattleVariant, nextBattleVariantIcon);
}

void BattleVariantButtonViewUI::PlayGameModeChangeAnimation() {
    if (_gameModeChangeAnimation) _gameModeChangeAnimation->Play();
}

}  // namespace Halvrek::Client::Lobby
