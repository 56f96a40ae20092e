/*
 * Asks for confirmation before the next war-pass level is bought and carries out the answer. Show
 * reads the next level from the war-pass system and fills the view's texts. A click goes from a
 * button to the view's one event and from there to OnAction, which buys, closes or leads to the
 * shop. The view has two windows: the question, and the one shown when the purchase did not go
 * through.
 */
#include "client/quests/ui/ConfirmationLobbyPanel.h"

#include "client/shell/util/StringExtensions.h"

namespace Halvrek::Client::WarPass {

namespace {
using Extensions::StringExtensions::Localize;
}

// Ends on the first window, so a panel opened again after a refused purchase starts with the
// question.
void ConfirmationLobbyPanelViewUI::SetPanelView(const std::string& header, const std::string& firstConfirmation,
                                                const std::string& secondConfirmation, int32_t price) {
    if (_headerText) _headerText->text = header;
    if (_firstConfirmationText) _firstConfirmationText->text = firstConfirmation;
    if (_secondConfirmationText) _secondConfirmationText->text = secondConfirmation;
    if (_priceText) _priceText->text = std::to_string(price);
    SetWindowGO(true);
}

void ConfirmationLobbyPanelViewUI::SetWindowGO(bool showFirstWindow) {
    if (_firstWindowGO) _firstWindowGO->SetActive(showFirstWindow);
    if (_secondWindowGO) _secondWindowGO->SetActive(!showFirstWindow);
}

void ConfirmationLobbyPanelViewUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_headerText, _firstConfirmationText, _secondConfirmationText, _priceText, _firstWindowGO, _secondWindowGO);
    map.Remap(confirmationButtons);
}

void ConfirmationLobbyPanelViewUI::Start() {
    for (auto* button : confirmationButtons)
        button->OnConfirmationActions.AddListener([this](ConfirmationAction a) { OnClickConfirmationButton.Invoke(a); });
}

// Each call adds a listener, so this runs once per view; a second one would make a single buy
// click try two purchases.
void ConfirmationLobbyPanelMediatorUI::Initialize() {
    if (auto* view = View.Get())
        view->OnClickConfirmationButton.AddListener([this](ConfirmationAction a) { OnAction(a); });
}

void ConfirmationLobbyPanelMediatorUI::Show() {
    auto* view = View.Get();
    if (!view) return;
    const int32_t season = warPassSystem_.CurrentSeasonId();
    const auto next = warPassSystem_.GetNextLevel(season);
    // The tokens still needed, not the size of the level: with 130 tokens and the next row at 200
    // the text says 70. Without a next level both this and the price are 0.
    const int32_t skipped = next ? next->MinTokens() - warPassSystem_.Tokens() : 0;
    const std::string first = Localize("WarPass/FirstConfirmationPart1") + " " + std::to_string(skipped) + " " +
                              Localize("WarPass/FirstConfirmationPart2");
    view->SetPanelView(Localize("WarPass/SkipTheLevel"), first, Localize("WarPass/SecondConfirmation"),
                       next ? next->Settings->SkipLevePrice : 0);  // the price of the row being bought
}

void ConfirmationLobbyPanelMediatorUI::OnAction(ConfirmationAction action) {
    switch (action) {
        case ConfirmationAction::OnClickClose: lobbyConductor_.ClosePanel(); break;
        case ConfirmationAction::OnClickBuy: {
            int32_t price = 0;
            // Whatever the reason for a refusal, the panel stays open and changes to its second
            // window.
            if (warPassSystem_.TryBuyLevel(price))
                lobbyConductor_.ClosePanel();
            else if (auto* view = View.Get())
                view->SetWindowGO(false);
            break;
        }
        case ConfirmationAction::OnClickContinue:
            // Closing comes first because ClosePanel takes the top panel, which after the next
            // call would be the shop.
            lobbyConductor_.ClosePanel();
            lobbyConductor_.OpenShopPanel(SharedLogic::Shop::ShopItemCategory::Gems);
            break;
        default: break;
    }
}

}  // namespace Halvrek::Client::WarPass
