/*
 * Creates battle card views and sets them up before the caller receives them. For a hand card,
 * BattleHandCardFactory picks the parent through its roots function, BattleUICardFactory builds
 * the view under it, and the result is wrapped in a handle for the hand controller.
 */
#include "client/battle/assets/BattleUICardFactory.h"

#include "client/battle/hud/HandCardUI.h"
#include "client/ui/cards/GameResultCardUI.h"

namespace Halvrek::Client::Battle {

bool BattleUICardFactory::TryCreateBattleResultCardUI(const Cards::CardPrototype& card, Engine::Transform* parent,
                                                      int32_t amountCopies, int32_t level, bool isBestSquad, bool isSmallDeck,
                                                      bool isLocal, int32_t experience,
                                                      Halvrek::UI::GameResultCardUI*& gameResultCardUI) {
    if (!TryGetCard(battleResultCardAddress, parent, gameResultCardUI)) return false;
    gameResultCardUI->Setup(card, amountCopies, level, isBestSquad, *uiDataProvider, isSmallDeck, isLocal, experience);
    return true;
}

bool BattleUICardFactory::TryCreateBattleHandCardUI(const std::string& cardCode, int32_t cardsAmount, int32_t idGrade,
                                                    Engine::Transform* parent, Hud::HandCardUI*& gameHandItemUI) {
    gameHandItemUI = nullptr;
    const Cards::CardPrototype* prototype = nullptr;
    // The code is resolved before a view is created, so an unknown one leaves no blank card under
    // the parent.
    if (!cardsDirector || !cardsDirector->TryGetCardPrototype(cardCode, prototype) || !prototype) return false;
    if (!TryCreateCard(gameHandCardAddress, parent, gameHandItemUI)) return false;
    gameHandItemUI->Setup(*prototype, cardsAmount, idGrade);
    return true;
}

bool BattleHandCardFactory::TryCreateBattleHandCardUI(const std::string& cardCode, int32_t cardsAmount, int32_t idGrade,
                                                      bool underNextRoot, std::shared_ptr<IHandCard>& card) {
    // Cleared first, so that after a failure the caller doesn't still hold an earlier card.
    card.reset();
    Hud::HandCardUI* view = nullptr;
    // Without a roots function the view is requested with a null parent.
    if (!factory_->TryCreateBattleHandCardUI(cardCode, cardsAmount, idGrade, roots_ ? roots_(underNextRoot) : nullptr, view))
        return false;
    card = std::make_shared<Hud::HandCardHandle>(*view);
    return true;
}

}  // namespace Halvrek::Client::Battle
