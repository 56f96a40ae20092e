#pragma once
// The trophy road strip's small card over the UI kit's small card on the same object: the strip sets it
// up through its own contract, the kit's card shows the picture, cost and rarity looks, and the pointer
// gestures made on the card reach the strip as its events.
#include <memory>
#include <string>

#include "client/progression/trophy_road/CardStripServices.h"
#include "platform/ui/PointerEventData.h"

namespace Halvrek::UI {
class SmallCardUI;
}

namespace Halvrek::Client {

namespace UI::Common {
class UIDataProvider;
}

// The strip's UI data that can also give the shared card data the kit's card reads.
class IStripCardData {
public:
    virtual ~IStripCardData() = default;
    [[nodiscard]] virtual std::shared_ptr<UI::Common::UIDataProvider> CardData() const = 0;
};

class StripSmallCardUI final : public Engine::Cloneable<StripSmallCardUI, Progression::SmallCardUI>, public Halvrek::UI::IPointerHandler {
public:
    // The cells of the road are copied without the container: the kit's card gets the cards director
    // and, when the strip's UI data gives it, the shared card data from here. Without them it shows only
    // its authored look.
    void CustomInject(Cards::CardsDirector& cardsDirector, Progression::IUIDataProvider& uiDataProvider) override;
    void Setup(const Cards::CardPrototype& prototype) override;
    void SetAvailability() override;
    // Hides the card until the strip sets it up again.
    void Dispose() override;
    [[nodiscard]] std::string СardCode() const override;

    bool WantsDrag() const override { return true; }
    void OnPointerDown(const Halvrek::UI::PointerEventData& e) override { Progression::SmallCardUI::OnPointerDown({e.position}); }
    void OnPointerUp(const Halvrek::UI::PointerEventData&) override { Progression::SmallCardUI::OnPointerUp(); }
    void OnBeginDrag(const Halvrek::UI::PointerEventData& e) override { Progression::SmallCardUI::OnBeginDrag({e.position}); }
    void OnDrag(const Halvrek::UI::PointerEventData& e) override { Progression::SmallCardUI::OnDrag({e.position}); }
    void OnEndDrag(const Halvrek::UI::PointerEventData& e) override { Progression::SmallCardUI::OnEndDrag({e.position}); }

private:
    [[nodiscard]] Halvrek::UI::SmallCardUI* Face() const;
};

} // namespace Halvrek::Client
