/*
 * Builds the lobby's card views in two stages: a card or prototype is resolved, then a view is
 * obtained by address through the inherited TryCreateCard or TryGetCard and filled with Setup. A
 * failed lookup or a missing view comes back as false, so callers should use the out pointer only
 * after true. The string overloads for collection and progress-reward cards only do the lookup and
 * pass the card to the overloads that fill the view. Shop render textures take their own path,
 * which combines a loaded texture with a viewer, a model and a stage.
 */
#include "client/ui/cards/UICardFactory.h"

#include "client/ui/cards/GameResultCardUI.h"

namespace Halvrek::Client::UI::Lobby {

// The card is looked up before the view is requested, so an unknown code returns false without
// creating anything under parent.
bool UICardFactory::TryCreateDeckCardUI(const std::string& code, int32_t cardsAmount, Engine::Transform* parent, DeckCardUI*& deckCard) {
    deckCard = nullptr;
    Cards::Card* card = nullptr;
    if (!TryFindCard(code, card)) return false;
    if (!TryCreateCard(deckCardAddress, parent, deckCard)) return false;
    const auto icon = uiDataProvider->GetCardTypeIcon(card->View()._container._cardType);
    const auto rarity = uiDataProvider->GetCardRarityCommonData(card->CardRarity());
    deckCard->Setup(*card, cardsAmount);
    deckCard->SetAbilityCard(rarity._cardSpecCircleSprite, icon._mainSprite, icon._secondarySprite);
    deckCard->UpdateStatusPerksUpgrade();
    return true;
}

// Works from a prototype instead of a Card. The director is tested first because the pointer may
// be null, and the short-circuit order keeps the call behind that test.
bool UICardFactory::TryCreateAvailableCardUI(const std::string& cardCode, Engine::Transform* parent,
                                             Halvrek::UI::SmallCardUI*& availableCardItemUI) {
    availableCardItemUI = nullptr;
    const Cards::CardPrototype* prototype = nullptr;
    if (!cardsDirector || !cardsDirector->TryGetCardPrototype(cardCode, prototype) || !prototype) return false;
    if (!TryGetCard(availableCardAdress, parent, availableCardItemUI)) return false;
    availableCardItemUI->Setup(*prototype);
    availableCardItemUI->SetAvailability();
    return true;
}

bool UICardFactory::TryCreateCollectionCardUI(const std::string& cardCode, Engine::Transform* parent, CollectionCardUI*& collectionCardUI) {
    collectionCardUI = nullptr;
    Cards::Card* card = nullptr;
    // A failed lookup stops the expression at &&, so card is dereferenced only once TryFindCard
    // has confirmed that it is not null.
    return TryFindCard(cardCode, card) && TryCreateCollectionCardUI(*card, false, parent, collectionCardUI);
}

bool UICardFactory::TryCreateCollectionCardUI(Cards::Card& card, bool, Engine::Transform* parent, CollectionCardUI*& collectionCardUI) {
    if (!TryCreateCard(collectionCardAddress, parent, collectionCardUI)) return false;
    collectionCardUI->Setup(card, trophyRoadSystem->GetCurrentArenaLevel(), 1);
    return true;
}

// Fills the view with the same Setup arguments as TryCreateCollectionCardUI, but obtains it
// through TryGetCard and then also calls ShowAvailableQuest.
bool UICardFactory::GetCollectionCard(Cards::Card& card, Engine::Transform* parent, CollectionCardUI*& collectionCardUI) {
    if (!TryGetCard(collectionCardAddress, parent, collectionCardUI)) return false;
    collectionCardUI->Setup(card, trophyRoadSystem->GetCurrentArenaLevel(), 1);
    collectionCardUI->ShowAvailableQuest();
    return true;
}

bool UICardFactory::TryCreateProgressdRewardCardUI(const std::string& cardCode, Engine::Transform* parent,
                                                   CollectionCardUI*& collectionCardUI) {
    collectionCardUI = nullptr;
    Cards::Card* card = nullptr;
    return TryFindCard(cardCode, card) && TryCreateProgressdRewardCardUI(*card, parent, collectionCardUI);
}

// Shares the CollectionCardUI type with the collection cards; the template address differs, and
// the last Setup argument is 3 instead of 1.
bool UICardFactory::TryCreateProgressdRewardCardUI(Cards::Card& card, Engine::Transform* parent, CollectionCardUI*& collectionCardUI) {
    if (!TryGetCard(ProgressRewardCardAddress, parent, collectionCardUI)) return false;
    collectionCardUI->Setup(card, trophyRoadSystem->GetCurrentArenaLevel(), 3);
    return true;
}

bool UICardFactory::TryCreateChestCardUI(Cards::Card& card, int32_t copies, Engine::Transform* parent, ChestCardUI*& chestCardUI) {
    const auto rarity = uiDataProvider->GetCardRarityCommonData(card.CardRarity());
    const auto lobbyRarity = uiDataProvider->GetCardRarityLobbyData(card.CardRarity());
    const auto icon = uiDataProvider->GetCardTypeIcon(card.View()._container._cardType);
    const auto& view = card.View();
    // Stays a default Sprite when the key is empty or the asset does not load. A missing preview
    // is not a failure: the card is still created and set up with the empty sprite.
    Sprite preview;
    if (!view._previewSpriteKey.empty())
        if (AssetRef asset = remoteAssetProvider->LoadAssetByKey(view._previewSpriteKey, KeepObjectsType::DestroyOnClear)) preview = asset->key;
    const Sprite largeIcon = uiDataProvider->GetSpriteFromAtlas(view.largeIconRef);
    const Sprite stand = uiDataProvider->GetSprite(view._standSpriteRef);
    if (!TryCreateCard(chestCollectionCardAddress, parent, chestCardUI)) return false;
    chestCardUI->Setup(card, preview, largeIcon, stand, copies, rarity._namesColor, rarity._levelColor);
    chestCardUI->SetBackgroundCard(lobbyRarity._popoutCard, lobbyRarity._shirtCard, 1);
    chestCardUI->SetAbilityCard(rarity._cardSpecCircleSprite, icon._mainSprite, icon._secondarySprite);
    return true;
}

bool UICardFactory::TryGetCardRenderTexture(const Cards::Card& card, Engine::Transform* parent, AssetRef& renderTexture) {
    // Cleared first, so a card with no texture address does not leave the caller holding a texture
    // from an earlier call.
    renderTexture = nullptr;
    const auto& view = card.View();
    if (view._shopProductRenderTextureAddress.empty()) return false;
    renderTexture = remoteAssetProvider->LoadAssetByKey(view._shopProductRenderTextureAddress, KeepObjectsType::DestroyOnClear);
    if (!renderTexture) return false;
    // Both keys are built by appending to a prefix: a card whose code is "A1" gives
    // "LobbyModel/A1", while the stage key is "LobbyModel/3DScene/" followed by the nation's enum
    // name.
    const std::string modelKey = ModelPath + card.Code();
    const std::string stageKey = ScenePath + std::string(SharedLogic::Source::GameSettings::CardsSettings::EnumName(card.CardNation()));
    const ObjectTemplate* viewerTemplate = LoadTemplate(ShopProductUnitViewAddress);
    const ObjectTemplate* model = nullptr;
    const ObjectTemplate* stage = nullptr;
    templatesProvider->TryGet3DModelTemplate(modelKey, model);
    templatesProvider->TryGetSceneFor3DUnit(stageKey, stage);
    // Everything is checked before instantiating, so a missing template, model or stage leaves no
    // viewer under parent. The results of the two TryGet calls are not used; the pointers start as
    // null and carry the outcome.
    if (!viewerTemplate || !viewerTemplate->GetComponent<ShopProductUnitViewer>() || !model || !stage) return false;
    auto* viewer = templatesFactory->InstantiateTemplate<ShopProductUnitViewer>(*viewerTemplate, parent);
    if (!viewer) return false;
    viewer->SetupScene(*model, *stage, view._3DUnitAngle, renderTexture);
    return true;
}

// A key whose template cannot be obtained adds nothing to the counts, and warming continues with
// the next key.
template <class TView>
void UICardFactory::Count(Client::Lobby::WarmCounts& counts, const char* key, int count) {
    TView* view = nullptr;
    if (TryGetCardTemplate(key, view)) counts.Add(*view, count);
}

void UICardFactory::Warm(Client::Lobby::WarmCounts& counts) {
    (void)remoteAssetProvider->LoadAssetsByKey(baseUIRootAddress, KeepObjectsType::DestroyOnClear);
    // CollectionCardUI is counted under two addresses because these are separate templates: 25
    // here and 10 for progress rewards. With all four templates found, the counts add up to 25 +
    // 12 + 45 + 10 = 92 views.
    Count<CollectionCardUI>(counts, collectionCardAddress, 25);
    Count<Halvrek::UI::GameResultCardUI>(counts, battleResultCardAddress, 12);
    Count<Halvrek::UI::SmallCardUI>(counts, availableCardAdress, 45);
    Count<CollectionCardUI>(counts, ProgressRewardCardAddress, 10);
    // Only the chest card's template is loaded here; no views are counted for it.
    WarmTemplate(chestCollectionCardAddress);
}

} // namespace Halvrek::Client::UI::Lobby
