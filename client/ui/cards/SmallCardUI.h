/*
 * Declares a card view that holds links to its widgets, the data of the card it shows and the
 * events it raises. The owner injects the services, calls Setup with a prototype, then adjusts the
 * look through SetAvailability, UpdateCopies, SetMaterial and ShowSpec. Pointer and drag
 * notifications are passed straight on to the events, while clicks come from the linked button.
 */
#pragma once
// The small card icon of the battle hand and the trophy road: picture, mana cost, rarity background
// and up to two ability icons, with click, pointer and drag events. A pooled widget.
#include <functional>
#include <memory>
#include <string>

#include "client/shell/assets/TemplatesFactory.h"
#include "client/ui/PoolableView.h"
#include "client/ui/UIServices.h"
#include "client/ui/ViewLink.h"
#include "client/ui/common/UIDataProvider.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::UI {

class SmallCardUI : public Engine::Cloneable<SmallCardUI, Client::UI::PoolableView>, public Client::IInjectable {
public:
    template <class T>
    using Link = Client::UI::ViewLink<T>;
    using Material = Client::UI::Common::Material;

    // Returned by Key(), so views with different values report different pool keys.
    std::string poolKey;
    // Switched by UpdateCopies: on for one copy or more, off for none. Like every link here it is
    // resolved on each Get and may give null.
    Link<Engine::GameObject> _root;
    Link<Image> _iconImage;
    Link<Engine::GameObject> _specRoot;
    Link<Text> _costText;
    Link<Image> _typeImage;
    Link<Button> _cardButton;
    Link<Image> _cardBackgroundImage;
    Link<Image> _mainAbilityBGImage, _secondAbilityBGImage;
    Link<Image> _mainAbilityImage, _secondAbilityImage;
    Link<Engine::GameObject> _secondAbilityGO;
    Link<Image> _costBackgroundImage;
    Link<Engine::Transform> _costRoot;
    // SetMaterial picks this colour for status true and the next one for false.
    Color _activeCostColor{1, 1, 1, 1};
    Color _inactiveCostColor{0.5f, 0.5f, 0.5f, 1};
    // Put on the icon by SetAvailability when the player's card can't be used.
    Material _grayscaleMaterial;

    // The widget events start empty on every copy.
    Client::UI::ViewEvent<const std::string&> OnClickCard;
    // Passes only the card; the other pointer events also carry the event data.
    Client::UI::ViewEvent<SmallCardUI&> OnPointerUp;
    Client::UI::ViewEvent<const PointerEventData&, SmallCardUI&> OnPointerDown, OnBeginDrag, OnDrag, OnEndDrag;

    void InjectDependencies(DI::DiContainer& container) override;
    void CustomInject(std::shared_ptr<Client::UI::ICardsLookup> cardsDirector,
                      std::shared_ptr<Client::UI::Common::UIDataProvider> uiDataProvider);

    using PoolableView::Setup; // the pool's one-time set-up
    // Call it after the services are injected and before SetAvailability or UpdateCopies, which
    // use the code and rarity data it stores. It may be called again to show another card.
    void Setup(const Client::Cards::CardPrototype& cardPrototype);
    void SetAvailability();
    void UpdateCopies(int32_t amountCopies, bool isNew, const std::string& copiesPrefix);
    void SetMaterial(const Material& material, bool status);
    void ShowSpec(bool status);

    // The engine's pointer notifications.
    void PointerDown(const PointerEventData& event) { OnPointerDown.Invoke(event, *this); }
    void PointerUp(const PointerEventData&) { OnPointerUp.Invoke(*this); }
    void BeginDrag(const PointerEventData& event) { OnBeginDrag.Invoke(event, *this); }
    void Drag(const PointerEventData& event) { OnDrag.Invoke(event, *this); }
    void EndDrag(const PointerEventData& event) { OnEndDrag.Invoke(event, *this); }

    // IPoolableGO
    [[nodiscard]] std::string Key() const override { return poolKey; }
    void ChangeParent(Engine::Transform* parent) override;
    void Dispose() override;

    [[nodiscard]] const std::string& СardCode() const { return cardCode_; }
    [[nodiscard]] const std::string& CardCode() const { return cardCode_; }
    // Null when the link is unset or no longer leads to a transform.
    [[nodiscard]] Engine::Transform* CostRoot() const { return _costRoot.Get(*this); }
    // Holds default values until Setup has run with a data provider. The reference shows the new
    // data after a later Setup.
    [[nodiscard]] const Client::UI::Common::CardRarityCommonData& RarityData() const { return rarityData; }

private:
    std::shared_ptr<Client::UI::ICardsLookup> cardsDirector;
    std::shared_ptr<Client::UI::Common::UIDataProvider> uiDataProvider;
    // Set by each Setup and read when a click arrives.
    std::string cardCode_;
    // Kept from Setup so that UpdateCopies can choose a background without asking the provider
    // again.
    Client::UI::Common::CardRarityCommonData rarityData;
    // Id 0 means that no click listener is wired. A copy starts that way, so it needs its own
    // Setup before it reports clicks.
    Client::UI::ListenerSlot clickListener_;
};

} // namespace Halvrek::UI
