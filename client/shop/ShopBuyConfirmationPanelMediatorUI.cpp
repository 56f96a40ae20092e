/*
 * Fills and answers the shop's purchase dialog. It has two forms: a confirmation page built from
 * the product's data and its tile template, or a live copy of the tile itself, whose own buy press
 * is the answer. In both, one callback carries the outcome: the product for a purchase, nullopt
 * for closing. The confirmation page is built in a coroutine that waits for the end of a frame
 * midway, so the view is looked up again after each wait. Cards, emojis and tiles made on the way
 * are remembered through references that can be checked later.
 */
#include "client/shop/ShopBuyConfirmationPanelMediatorUI.h"

#include "client/collection/SiblingOrder.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/shell/util/StringExtensions.h"
#include "client/shop/ShopUIUtils.h"
#include "client/social/emoji/ChestEmojiUI.h"
#include "platform/ui/UITweens.h"

namespace Halvrek::Client::Shop {

using Extensions::StringExtensions::Localize;
using SharedLogic::Shop::CurrencyType;

namespace {
// Accepts a null widget, so callers need not check optional parts of the prefab. The whole game
// object is switched, not just the component.
template <class W>
void SetShown(W* w, bool shown) {
    if (w) w->gameObject().SetActive(shown);
}
// For a plain game object pointer this overload wins over the template above.
void SetShown(Engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
// A product without a reward gets a shared default one, so callers can read the fields without a
// null check. The result is a reference, so the product must stay alive while it is used.
const SharedLogic::Source::RewardData::BaseReward& RewardOf(const PurchasableProduct& p) {
    static const SharedLogic::Source::RewardData::BaseReward none;
    return p.reward ? *p.reward : none;
}
// A null or non-rect transform fails the cast and nothing is rebuilt.
void Rebuild(Engine::Transform* t) {
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(t)) Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}
// A card shown in the dialog as the card copies' view is: pressed down while held, its details opened on
// release, at a little over half size and the given height.
void ShowPressableCard(Collection::CollectionCardUI& cardView, Signals::SignalHub* hub, Cards::Card* card, float anchoredY) {
    cardView.OnPointerDown.Subscribe([](const Collection::PointerEventData&, Collection::CollectionCardUI* c) { c->OnCardScaleDown(); });
    // The hub and the card are captured as plain pointers, so both must outlive the card view's
    // subscription.
    cardView.OnPointerUp.Subscribe([hub, card](Collection::CollectionCardUI* c) {
        c->OnCardScaleUp();
        // Without a hub the card still springs back, but no details open.
        if (hub) hub->Fire(Collection::OpenCardInfoSignal{card});
    });
    // The group is added when the card has none. It must block raycasts and be interactable for
    // the card to receive the presses subscribed to above.
    auto& group = cardView.gameObject().GetOrAddComponent<Halvrek::UI::CanvasGroup>();
    group.interactable = true;
    group.blocksRaycasts = true;
    cardView.transform().SetLocalScale({0.55f, 0.55f, 0.55f});
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&cardView.transform()))
        rect->SetAnchoredPosition({rect->anchoredPosition().x, anchoredY});
}

}  // namespace

// Each widget is bound under a string equal to its member's name, so a rename has to change both.
// The productViews map is not bound here and must be filled some other way.
void ShopBuyConfirmationPanelViewUI::Awake() {
    const Engine::Transform& r = transform();
    Lobby::RebindObject(r, "defaultItemViewRoot", defaultItemViewRoot);
    Lobby::RebindObject(r, "confirmationViewRoot", confirmationViewRoot);
    Lobby::RebindPlace(r, "defaultViewSpawnParent", defaultViewSpawnParent);
    Lobby::RebindChild(r, "canvasGroup", canvasGroup);
    Lobby::RebindChild(r, "messageDisplayUI", messageDisplayUI);
    Lobby::RebindChild(r, "title", title);
    Lobby::RebindChild(r, "arenaText", arenaText);
    Lobby::RebindChild(r, "description", description);
    Lobby::RebindChild(r, "titleDescription", titleDescription);
    Lobby::RebindChild(r, "openDescriptionButton", openDescriptionButton);
    Lobby::RebindChild(r, "confirmButton", confirmButton);
    Lobby::RebindChild(r, "closeButton", closeButton);
    Lobby::RebindChild(r, "closeButtonDefaultView", closeButtonDefaultView);
    Lobby::RebindChild(r, "closeButtonDescription", closeButtonDescription);
    Lobby::RebindChild(r, "bgCloseButton", bgCloseButton);
    Lobby::RebindChild(r, "icon", icon);
    Lobby::RebindObject(r, "warpassIcon", warpassIcon);
    Lobby::RebindChild(r, "bgImage", bgImage);
    Lobby::RebindChild(r, "bgFrame", bgFrame);
    Lobby::RebindChild(r, "currencyRewardImage", currencyRewardImage);
    Lobby::RebindChild(r, "currencyPriceImage", currencyPriceImage);
    Lobby::RebindObject(r, "modelViewGO", modelViewGO);
    Lobby::RebindChild(r, "modelViewRawImage", modelViewRawImage);
    Lobby::RebindObject(r, "defaultView", defaultView);
    Lobby::RebindChild(r, "rewardAmountText", rewardAmountText);
    Lobby::RebindChild(r, "priceText", priceText);
    Lobby::RebindChild(r, "cardAmountText", cardAmountText);
}

// Currencies other than gems and gold have no picture and give an empty string; SetConfirmBuyUI
// hides the image for them.
std::string ShopBuyConfirmationPanelViewUI::GetPriceCurrencySprite(CurrencyType currency) const {
    if (currency == CurrencyType::Gems) return gemSprite;
    if (currency == CurrencyType::Gold) return goldSprite;
    return {};
}

std::string ShopBuyConfirmationPanelViewUI::GetRewardCurrencySprite(RewardType type, const std::string& code,
                                                                    const Collection::IUIDataProvider* data) const {
    switch (type) {
        case RewardType::Gold: return goldSprite;
        case RewardType::Gem: return gemSprite;
        case RewardType::TokenDoublers: return tokenDoublersSprite;
        // Only runes need the data provider, as their picture depends on the code. Without a
        // provider the result is empty, as for reward types with no picture here.
        case RewardType::Rune: return data ? data->GetRuneIcon(code) : std::string();
        default: return {};
    }
}

Mathf::Color ShopBuyConfirmationPanelViewUI::GetRewardAmountTextColor(RewardType type) {
    switch (type) {
        case RewardType::Gold: return ShopUIUtils::Color32(255, 220, 96);
        case RewardType::Gem: return ShopUIUtils::Color32(255, 96, 230);
        case RewardType::TokenDoublers: return ShopUIUtils::Color32(200, 130, 255);
        case RewardType::Rune: return ShopUIUtils::Color32(0, 163, 255);
        // Reward types without a colour of their own are written in white.
        default: return {1, 1, 1, 1};
    }
}

void ShopBuyConfirmationPanelViewUI::ResetPriceTextPosition() {
    if (!priceText) return;
    // Only x is reset and the height stays. SetConfirmBuyUI calls this when no currency picture
    // stands beside the price.
    if (auto* rect = priceText->rectTransform()) rect->SetAnchoredPosition({0, rect->anchoredPosition().y});
}

void ShopBuyConfirmationPanelViewUI::SetThankYouUI(const std::string& dialogText, const std::string& buttonText,
                                                   std::function<void()> onPressOk) {
    // The same dialog is turned into a thank-you page: the message takes the description's place
    // and the close button goes, leaving the confirm button as the OK button.
    if (description) description->text = dialogText;
    SetShown(closeButton, false);
    if (!confirmButton) return;
    if (auto* label = confirmButton->gameObject().GetComponentInChildren<Halvrek::UI::Text>()) label->text = buttonText;
    SetShown(confirmButton, true);
    // The buy listener must go first, or pressing OK would also answer the purchase again.
    confirmButton->onClick.RemoveAllListeners();
    confirmButton->onClick.AddListener([ok = std::move(onPressOk)] {
        // An empty callback is allowed and makes the press do nothing.
        if (ok) ok();
    });
}

// Switches the dialog to the tile form. No confirm button is wired, since the buy press comes from
// the tile through InitializeProductView; the buttons here only close, by answering nullopt.
void ShopBuyConfirmationPanelViewUI::SetConfirmBuyAsProductItemUI(const ConfirmAnswer& onConfirm) {
    SetShown(defaultItemViewRoot, true);
    SetShown(confirmationViewRoot, false);
    if (bgCloseButton) {
        bgCloseButton->onClick.RemoveAllListeners();
        // Each listener keeps its own copy of the callback, because the parameter is a reference
        // that may end with the caller.
        bgCloseButton->onClick.AddListener([onConfirm] { onConfirm(std::nullopt); });
    }
    if (closeButtonDefaultView) {
        SetShown(closeButtonDefaultView, true);
        closeButtonDefaultView->onClick.RemoveAllListeners();
        closeButtonDefaultView->onClick.AddListener([onConfirm] { onConfirm(std::nullopt); });
    }
}

void ShopBuyConfirmationPanelMediatorUI::InitConfirmPurchase(const PurchasableProduct& product,
                                                             const std::string& renderTexture, ConfirmAnswer onConfirm) {
    // The task is stored in flow_ so the coroutine goes on after this call returns. Its product
    // and picture are passed by value, as the caller's references may be gone by the time it
    // resumes.
    flow_ = ConfirmPurchase(product, renderTexture, std::move(onConfirm));
}

void ShopBuyConfirmationPanelMediatorUI::InitConfirmPurchase(const PurchasableProduct& product, std::optional<std::string> picture,
                                                             std::function<void(std::optional<PurchasableProduct>)> answer) {
    // Passing a plain string picks the overload above. No picture becomes an empty string, which
    // SetConfirmBuyUI treats as having none.
    InitConfirmPurchase(product, picture.value_or(std::string()), ConfirmAnswer(std::move(answer)));
}

Tasks::Task<void> ShopBuyConfirmationPanelMediatorUI::ConfirmPurchase(PurchasableProduct product, std::string renderTexture,
                                                                      ConfirmAnswer onConfirm) {
    ShopBuyConfirmationPanelViewUI* view = View.Get();
    if (!view) co_return;
    // The dialog is made transparent while its parts are filled, so that half-built content is not
    // seen; the fade at the end brings it in.
    if (view->canvasGroup) view->canvasGroup->alpha = 0;
    if (s_.playOpenNotification) s_.playOpenNotification();
    co_await SetConfirmBuyUI(std::move(product), std::move(renderTexture), std::move(onConfirm));
    // The view may have been destroyed during the wait, so the earlier pointer must not be used
    // again.
    view = View.Get();
    if (view && view->canvasGroup && s_.tweens) fade_ = Halvrek::UI::DOFade(*s_.tweens, *view->canvasGroup, 1, 0.2f);
}

Tasks::Task<void> ShopBuyConfirmationPanelMediatorUI::SetConfirmBuyUI(PurchasableProduct product, std::string renderTexture,
                                                                      ConfirmAnswer onConfirm) {
    ShopBuyConfirmationPanelViewUI* view = View.Get();
    if (!view) co_return;
    // This reference tells after the wait, and in the description button's listener, whether the
    // view still exists.
    Engine::Ref<ShopBuyConfirmationPanelViewUI> alive(view);
    SetShown(view->defaultItemViewRoot, false);
    SetShown(view->confirmationViewRoot, true);
    const std::string id = product.productId.value_or(std::string());
    // The reward reference points into the product parameter, which lives in the coroutine's
    // frame, so it stays valid across the wait.
    const auto& reward = RewardOf(product);
    // A free product shows a localized word; the others show their price text as it came, or
    // nothing if it is missing.
    const std::string price = product.currency == CurrencyType::Free ? Localize("Shop/Free", std::string("FREE"))
                                                                     : product.price.value_or(std::string());
    const std::string titleText = ShopUIUtils::GetProductTitle(id);
    if (view->description) view->description->text = ShopUIUtils::GetProductDescription(id);
    if (view->arenaText) {
        SetShown(view->arenaText, reward.RewardType == RewardType::Chest);
        const int32_t level = s_.trophyRoadSystem ? s_.trophyRoadSystem->GetCurrentArenaLevel() : 0;
        // Levels count from 0 and the text from 1: level 4 is shown as arena 5.
        view->arenaText->text = Localize("Arena") + " " + std::to_string(level + 1);
    }

    std::string picture;
    Engine::Vector2 iconOffset;
    bool hasTile = false;
    // The tile template is only read here, not instantiated: it lends its icon, icon offset,
    // background and frame. Without a template or a tile in it the view keeps its own images.
    if (const Engine::GameObject* templ = s_.templates ? s_.templates->LoadTemplate(product.itemTemplateKey.value_or("")) : nullptr) {
        if (const ShopItemViewUI* tile = templ->GetComponentInChildren<ShopItemViewUI>()) {
            hasTile = true;
            picture = tile->GetItemIconSprite();
            iconOffset = tile->offsetIconForConfirm;
            if (view->bgImage) view->bgImage->sprite = tile->bgForConfirm;
            if (view->bgFrame) view->bgFrame->sprite = tile->GetItemBGFrameSprite();
        }
    }
    if (view->title) {
        view->title->text = titleText;
        view->title->color = ShopUIUtils::GetRewardTitleTextColor(reward.RewardType);
    }
    // The arena text has just changed or been hidden, so its parent's layout is recalculated at
    // once.
    if (view->arenaText) Rebuild(view->arenaText->transform().parent());

    // A product can have a view of its own, looked up by product id, which takes the place of the
    // default view.
    auto dedicated = view->productViews.find(id);
    if (reward.RewardType == RewardType::Bundle || dedicated != view->productViews.end()) {
        if (dedicated != view->productViews.end() && dedicated->second) {
            Engine::RectTransform* rect = dedicated->second;
            if (hasTile) {
                const Engine::Vector2 p = rect->anchoredPosition();
                rect->SetAnchoredPosition({p.x + iconOffset.x, p.y + iconOffset.y});
            }
            rect->gameObject().SetActive(true);
            SetShown(view->defaultView, false);
        }
    } else {
        SetShown(view->defaultView, true);
    }

    if (view->confirmButton) {
        if (view->priceText) {
            view->priceText->text = price;
            view->priceText->color = ShopUIUtils::GetPriceTextColor(product.currency);
        }
        if (view->currencyPriceImage) {
            view->currencyPriceImage->sprite = view->GetPriceCurrencySprite(product.currency);
            SetShown(view->currencyPriceImage, product.currency == CurrencyType::Gems || product.currency == CurrencyType::Gold);
            // This must follow the line that shows or hides the picture, as it reads the result.
            // With no picture, as for a free product, the price moves to x 0.
            if (!view->currencyPriceImage->gameObject().activeInHierarchy()) view->ResetPriceTextPosition();
        }
        if (reward.RewardType == RewardType::Card) {
            SetShown(view->icon, false);
            SetShown(view->cardAmountText, true);
            // Searching backwards from position 0 only tests whether the id begins with the
            // prefix. Such ids offer a new card; card rewards under other ids are copies of a
            // card.
            if (id.rfind("local.halvrek.card.", 0) == 0) {
                if (!renderTexture.empty()) {
                    // A ready-made picture stands for the one new card, so the amount text
                    // switched on above goes off again.
                    SetShown(view->cardAmountText, false);
                    SetShown(view->modelViewGO, true);
                    if (view->modelViewRawImage) view->modelViewRawImage->sprite = renderTexture;
                } else {
                    SetNewCardOfferView(product);
                }
            } else {
                SetCardCopiesOfferView(product);
            }
        } else if (reward.RewardType == RewardType::Emoji) {
            SetShown(view->icon, false);
            // The emoji is created beside the hidden icon, under the same parent.
            SetEmojiView(product);
        } else {
            SetShown(view->icon, true);
        }
        // The remaining layout and texts wait for the end of the frame. The view can be destroyed
        // in the meantime, hence the check before it is touched.
        co_await view->world().loop().WaitForEndOfFrame();
        view = alive.Get();
        if (!view) co_return;
        if (view->title) Rebuild(view->title->transform().parent());
        if (view->rewardAmountText) {
            // A count of 1 is not worth writing: 500 gold shows its number, a single chest does
            // not. Cards are left out because their count goes into cardAmountText.
            SetShown(view->rewardAmountText, reward.Value > 1 && reward.RewardType != RewardType::Card);
            view->rewardAmountText->color = ShopBuyConfirmationPanelViewUI::GetRewardAmountTextColor(reward.RewardType);
            view->rewardAmountText->text = std::to_string(reward.Value);
        }
        if (view->currencyRewardImage) {
            view->currencyRewardImage->sprite =
                view->GetRewardCurrencySprite(reward.RewardType, reward.Code.value_or(std::string()), s_.uiDataProvider);
            SetShown(view->currencyRewardImage, reward.RewardType == RewardType::Gold || reward.RewardType == RewardType::Gem ||
                                                reward.RewardType == RewardType::TokenDoublers ||
                                                reward.RewardType == RewardType::Rune);
        }
        SetShown(view->confirmButton, true);
        // Listeners from an earlier product must go, or one press would answer for both. The new
        // one holds its own copy of the product, as the coroutine's frame ends before the press.
        view->confirmButton->onClick.RemoveAllListeners();
        view->confirmButton->onClick.AddListener([onConfirm, product] { onConfirm(product); });
    }
    // Without a picture from the tile the icon keeps the sprite it had.
    if (view->icon && !picture.empty()) {
        view->icon->sprite = picture;
        view->icon->SetEnabled(true);
        SetShown(view->icon, reward.RewardType != RewardType::Warpass);
    }
    // This is set whatever the product, so the war pass picture left on by an earlier offer is
    // switched off.
    SetShown(view->warpassIcon, reward.RewardType == RewardType::Warpass);
    if (view->closeButton) {
        SetShown(view->closeButton, true);
        // The close and background buttons give the same answer, nullopt, which means the player
        // did not buy.
        view->closeButton->onClick.RemoveAllListeners();
        view->closeButton->onClick.AddListener([onConfirm] { onConfirm(std::nullopt); });
        if (view->bgCloseButton) {
            view->bgCloseButton->onClick.RemoveAllListeners();
            view->bgCloseButton->onClick.AddListener([onConfirm] { onConfirm(std::nullopt); });
        }
    }
    if (view->closeButtonDescription) {
        view->closeButtonDescription->onClick.RemoveAllListeners();
        view->closeButtonDescription->onClick.AddListener([onConfirm] { onConfirm(std::nullopt); });
    }
    if (view->openDescriptionButton) {
        view->openDescriptionButton->onClick.RemoveAllListeners();
        const RewardType type = reward.RewardType;
        // The title text and type are copied and the view is held by reference, because the press
        // comes long after this coroutine has ended.
        view->openDescriptionButton->onClick.AddListener([alive, titleText, type] {
            if (auto* v = alive.Get(); v && v->titleDescription) {
                v->titleDescription->text = titleText;
                v->titleDescription->color = ShopUIUtils::GetRewardTitleTextColor(type);
            }
        });
    }
}

void ShopBuyConfirmationPanelMediatorUI::SetCardCopiesOfferView(const PurchasableProduct& product) {
    ShopBuyConfirmationPanelViewUI* view = View.Get();
    // The icon is needed even though it is hidden: its parent is where the card view is placed.
    if (!view || !view->icon || !s_.cardsDirector || !s_.cardFactory) return;
    const auto& reward = RewardOf(product);
    const std::string code = reward.Code.value_or(std::string());
    // The card is looked up before a view is created, so an unknown code leaves no stray card in
    // the dialog.
    Cards::Card* card = s_.cardsDirector->GetCard(code);
    Collection::CollectionCardUI* cardView = nullptr;
    if (!card || !s_.cardFactory->TryCreateCollectionCardUI(code, view->icon->transform().parent(), cardView) || !cardView)
        return;
    if (view->cardAmountText) {
        SetShown(view->cardAmountText, true);
        // The size tag makes the x smaller or larger than the number by itself: a reward of 20
        // reads x20.
        view->cardAmountText->text = "<size=75>x</size>" + std::to_string(reward.Value);
        if (s_.uiDataProvider) view->cardAmountText->color = s_.uiDataProvider->GetCardRarityCommonData(card->CardRarity()).namesColor;
    }
    const int32_t level = s_.trophyRoadSystem ? s_.trophyRoadSystem->GetCurrentArenaLevel() : 0;
    cardView->Setup(card, level, 3);
    cardView->SetupShopView();
    ShowPressableCard(*cardView, s_.signalBus, card, 18);
    // The dialog keeps a reference to the card, so a later user can tell whether it still exists.
    cardView_ = Engine::Ref<Collection::CollectionCardUI>(cardView);
}

// The card is shown as a new card; a press opens its details, as the card copies' view does.
void ShopBuyConfirmationPanelMediatorUI::SetNewCardOfferView(const PurchasableProduct& product) {
    ShopBuyConfirmationPanelViewUI* view = View.Get();
    if (!view) return;
    // This comes before the service checks, so the amount is hidden even when no card can be made.
    SetShown(view->cardAmountText, false);
    if (!view->icon || !s_.rewardCards) return;
    const std::string code = RewardOf(product).Code.value_or(std::string());
    Cards::Card* card = nullptr;
    Collection::CollectionCardUI* cardView = nullptr;
    // The tests run from left to right: a view is created only once the card is known, and card is
    // set before it is used below.
    if (!s_.rewardCards->TryGetCard(code, card) || !card ||
        !s_.rewardCards->TryCreateProgressRewardCardUI(code, view->icon->transform().parent(), cardView) || !cardView)
        return;
    if (view->cardAmountText && s_.uiDataProvider)
        view->cardAmountText->color = s_.uiDataProvider->GetCardRarityCommonData(card->CardRarity()).namesColor;
    const int32_t level = s_.trophyRoadSystem ? s_.trophyRoadSystem->GetCurrentArenaLevel() : 0;
    cardView->Setup(card, level, 1);
    cardView->SetupShopView();
    // The new mark follows Setup and SetupShopView, so it is the last word on how the card looks.
    cardView->UpdateIsNew(true);
    // The card is centred on its parent first; the helper then sets only the height and keeps x.
    cardView->transform().SetLocalPosition({0, 0, 0});
    ShowPressableCard(*cardView, s_.signalBus, card, 0);
    cardView_ = Engine::Ref<Collection::CollectionCardUI>(cardView);
}

void ShopBuyConfirmationPanelMediatorUI::SetEmojiView(const PurchasableProduct& product) {
    ShopBuyConfirmationPanelViewUI* view = View.Get();
    // As with the cards, the icon is required for its parent, which is where the emoji goes.
    if (!view || !view->icon || !s_.pictures.emojis) return;
    Social::ChestEmojiUI* emoji = nullptr;
    if (!s_.pictures.emojis->TryCreateChestEmojiUI(RewardOf(product).Code.value_or(std::string()), view->icon->transform().parent(),
                                                   emoji) ||
        !emoji)
        return;
    // The name is hidden before the animation starts, leaving just the picture in the dialog.
    emoji->HideNameEmoji();
    emoji->StarAnimateEmoji();
    emojiView_ = Engine::Ref<Social::ChestEmojiUI>(emoji);
}

void ShopBuyConfirmationPanelMediatorUI::InitPurchaseAsDefaultItemView(const PurchasableProduct& product,
                                                                       ConfirmAnswer onConfirmed) {
    ShopBuyConfirmationPanelViewUI* view = View.Get();
    if (!view) return;
    const Engine::GameObject* templ = s_.templates ? s_.templates->LoadTemplate(product.itemTemplateKey.value_or("")) : nullptr;
    if (!templ) {
        // The dialog is already up: without a tile it must still close.
        if (s_.log) s_.log("No tile template " + product.itemTemplateKey.value_or("") + " for " + product.productId.value_or(""));
        // Only the closing buttons are wired, so the player can leave with the answer nullopt.
        view->SetConfirmBuyAsProductItemUI(onConfirmed);
        return;
    }
    Engine::GameObject& instance = view->world().Instantiate(*templ, view->defaultViewSpawnParent);
    // Even if the copy holds no usable tile, this call just logs and returns, and the next line
    // still wires the closing buttons.
    InitializeProductView(instance, product, onConfirmed);
    view->SetConfirmBuyAsProductItemUI(onConfirmed);
}

void ShopBuyConfirmationPanelMediatorUI::InitializeProductView(Engine::GameObject& instance, const PurchasableProduct& product,
                                                               const ConfirmAnswer& onConfirmed) {
    const std::string id = product.productId.value_or(std::string());
    const RewardType rewardType = RewardOf(product).RewardType;
    // These two reward types have tile classes of their own. They are handled first and return, so
    // the code below deals with ordinary tiles only.
    if (rewardType == RewardType::Warpass || rewardType == RewardType::SupplyPack) {
        Collection::SetAsFirstSibling(instance.transform());
        // This stays null when the tile component or a service it needs is missing, and both cases
        // end in the log line below.
        ShopItemViewUIBase* item = nullptr;
        if (rewardType == RewardType::Warpass) {
            auto* warPass = instance.GetComponentInChildren<ShopItemWarpassViewUI>();
            if (warPass && s_.warPass && s_.signalBus) {
                warPass->Init(product, *s_.warPass, *s_.signalBus);
                warPass->UpdateState(product);
                item = warPass;
            }
        } else {
            auto* pack = instance.GetComponentInChildren<ShopItemSupplyPackViewUI>();
            if (pack && s_.supplyPacks && s_.signalBus && s_.tileServices) {
                // Init hands over the pack's current state, or nullopt if it has none, before
                // UpdateState draws the product.
                pack->Init(product, s_.supplyPacks->GetSupplyPackState(id), *s_.supplyPacks, *s_.signalBus, *s_.tileServices);
                pack->UpdateState(product);
                // The callback is copied into the handler, since the parameter is a reference and
                // the press comes after this method has returned.
                pack->OnBuyPressed = [onConfirmed](const PurchasableProduct& p) { onConfirmed(p); };
                item = pack;
            }
        }
        if (!item) {
            if (s_.log) s_.log("View is null for " + id);
            return;
        }
        item_ = Engine::Ref<ShopItemViewUIBase>(item);
        return;
    }
    ShopItemViewUI* tile = instance.GetComponentInChildren<ShopItemViewUI>();
    // Ordinary tiles move to the front of their siblings; tiles paid for by watching ads keep the
    // place they were created in.
    if (product.currency != CurrencyType::Ads) Collection::SetAsFirstSibling(instance.transform());
    if (!tile) {
        if (s_.log) s_.log("View is null for " + id);
        return;
    }
    const int32_t level = s_.trophyRoadSystem ? s_.trophyRoadSystem->GetCurrentArenaLevel() : 0;
    // Init takes these services by reference, so it runs only when all of them are there.
    if (s_.cardFactory && s_.cardsDirector && s_.tileServices && s_.uiDataProvider && s_.signalBus)
        tile->Init(product, *s_.cardFactory, *s_.cardsDirector, *s_.tileServices, level, *s_.uiDataProvider, *s_.signalBus,
                   s_.pictures);
    // Tiles for ads are set up through InitAds with the ads service; the others draw their state
    // from the product.
    if (product.currency == CurrencyType::Ads) {
        if (s_.adsRewards && s_.signalBus) tile->InitAds(product, *s_.adsRewards, *s_.signalBus);
    } else {
        tile->UpdateState(product);
    }
    tile->OnBuyPressed = [onConfirmed](const PurchasableProduct& p) { onConfirmed(p); };
    // Both references point at the same tile: tile_ as its exact type, item_ as the base that war
    // pass and supply pack tiles share.
    tile_ = Engine::Ref<ShopItemViewUI>(tile);
    item_ = Engine::Ref<ShopItemViewUIBase>(tile);
}

}  // namespace Halvrek::Client::Shop
