#pragma once
// Views built the way their templates are laid out, and a card factory that builds them live.
#include <memory>
#include <string>

#include "client/collection/CollectionCardUI.h"
#include "client/collection/DeckCardUI.h"
#include "tests/client/collection/CollectionRig.h"

namespace Halvrek::Testing {

template <class T>
T& Child(Engine::World& world, Engine::Transform& parent, const std::string& name) {
    Engine::GameObject& o = world.CreateUIObject(name);
    o.transform().SetParent(&parent);
    return o.AddComponent<T>();
}
inline Engine::GameObject& ChildObject(Engine::World& world, Engine::Transform& parent, const std::string& name) {
    Engine::GameObject& o = world.CreateUIObject(name);
    o.transform().SetParent(&parent);
    return o;
}

inline Col::DeckCardUI& BuildDeckCard(CollectionRig& rig, Engine::Transform* parent) {
    Engine::World& w = rig.world;
    Engine::GameObject& root = w.CreateUIObject("DeckCardUI");
    if (parent) root.transform().SetParent(parent);
    root.AddComponent<UI::CanvasGroup>();
    auto& card = root.AddComponent<Col::DeckCardUI>();
    Engine::GameObject& small = ChildObject(w, root.transform(), "small");
    Engine::GameObject& big = ChildObject(w, root.transform(), "big");
    card.smallRect = &small.transform();
    card.bigRect = &big.transform();
    card.smallCanvasGroup = &small.AddComponent<UI::CanvasGroup>();
    card.bigCanvasGroup = &big.AddComponent<UI::CanvasGroup>();
    card.smallBackgroundImage = &Child<UI::Image>(w, small.transform(), "bg");
    card.bigBackgroundImage = &Child<UI::Image>(w, big.transform(), "bg");
    card.smallIconImage = &Child<UI::Image>(w, small.transform(), "icon");
    card.bigIconImage = &Child<UI::Image>(w, big.transform(), "icon");
    Engine::GameObject& abilities = ChildObject(w, small.transform(), "abilities");
    card.smallSecondAbilityGO = &ChildObject(w, abilities.transform(), "second");
    card.smallPerkUpgradeGO = &ChildObject(w, abilities.transform(), "perk");
    card.bigPerkUpgradeGO = &ChildObject(w, big.transform(), "perk");
    card.smallSecondAbilityImage = &card.smallSecondAbilityGO->AddComponent<UI::Image>();
    card.smallCostText = &Child<UI::Text>(w, small.transform(), "cost");
    card.bigCostText = &Child<UI::Text>(w, big.transform(), "cost");
    card.levelText = &Child<UI::Text>(w, small.transform(), "level");
    card.smallCopiesText = &Child<UI::Text>(w, small.transform(), "copies");
    card.bigCopiesText = &Child<UI::Text>(w, big.transform(), "copies");
    card.addCopyButton = &Child<UI::Button>(w, big.transform(), "add");
    card.addCopyButtonImage = &card.addCopyButton->gameObject().AddComponent<UI::Image>();
    card.detailsButtonGO = &ChildObject(w, big.transform(), "details");
    card.upgradeButtonGO = &ChildObject(w, big.transform(), "upgrade");
    card.upgradeCostText = &Child<UI::Text>(w, big.transform(), "price");
    card.upgradeArrowGO = &ChildObject(w, small.transform(), "arrow");
    card.upgradeArrowAnimator = &card.upgradeArrowGO->AddComponent<Col::StateAnimator>();
    card.cardAnimator = &root.AddComponent<Col::StateAnimator>();
    card._activeSprite = "add-on";
    card._inactiveSprite = "add-off";
    for (auto [name, action] : {std::pair{"addButton", Col::CardAction::OnClickAdd},
                                std::pair{"removeButton", Col::CardAction::OnClickRemove},
                                std::pair{"detailsButton", Col::CardAction::OnClickDetails}}) {
        Engine::GameObject& b = ChildObject(w, big.transform(), name);
        b.AddComponent<UI::Button>();
        auto& cb = b.AddComponent<Col::CardButton>();
        cb._action = action;
        card.cardButtons.push_back(&cb);
    }
    big.SetActive(false);
    card.SetServices(rig.uiData, rig.tweens);
    return card;
}

// Builds live views for known card codes.
class LiveCardFactory final : public Col::IUICardFactory {
public:
    explicit LiveCardFactory(CollectionRig& rig) : rig_(rig) {}
    bool TryCreateCollectionCardUI(const std::string& code, Engine::Transform* parent, Col::CollectionCardUI*& view) override {
        view = nullptr;
        Cards::Card* card = rig_.cards->GetCard(code);
        if (!card) return false;
        Engine::GameObject& root = rig_.world.CreateUIObject("CollectionCardUI");
        if (parent) root.transform().SetParent(parent);
        view = &root.AddComponent<Col::CollectionCardUI>();
        view->SetServices(rig_.uiData, rig_.tweens, rig_.decks.get(), nullptr);
        view->Setup(card, 0, 1);
        ++created;
        return true;
    }
    bool GetCollectionCard(Cards::Card& card, Engine::Transform* parent, Col::CollectionCardUI*& view) override {
        return TryCreateCollectionCardUI(card.Code(), parent, view);
    }
    bool TryCreateDeckCardUI(const std::string& code, int32_t copies, Engine::Transform* parent, Col::DeckCardUI*& view) override {
        view = nullptr;
        Cards::Card* card = rig_.cards->GetCard(code);
        if (!card) return false;
        view = &BuildDeckCard(rig_, parent);
        view->Setup(card, copies);
        view->UpdateStatusPerksUpgrade();
        ++created;
        return true;
    }
    int created = 0;

private:
    CollectionRig& rig_;
};

}  // namespace Halvrek::Testing
