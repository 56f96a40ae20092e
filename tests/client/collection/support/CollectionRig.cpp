// The collection rig's and the live views' own code, compiled once for the collection and shop tests.
#include "tests/client/collection/CollectionViews.h"

#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Testing {

// Provides the scripted look data, the wired game services and the live card views that collection
// and shop tests run on. The data methods return fixed values or texts that carry their argument,
// so a test can tell from a sprite which lookup produced it. The rig fills in settings first, then
// builds the cards, then the decks on top of them, and installs the model last. The card factory
// looks a code up among the rig's cards and builds a view only when the card exists.
Col::CardRarityCommonData ScriptedUIData::GetCardRarityCommonData(Cards::Rarity rarity) const {
    Col::CardRarityCommonData d;
    d.specCircleSprite = "circle-" + std::to_string(static_cast<int>(rarity));
    d.levelColor = {0.5f, 0.5f, 0.5f, 1};
    d.namesColor = {0.25f, 0.25f, 0.25f, 1};
    return d;
}

// Ignores the rarity and gives the same backgrounds for each one. The content and deck lists each
// hold four distinct names, so the chosen entry can be read from the sprite.
Col::CardRarityLobbyData ScriptedUIData::GetCardRarityLobbyData(Cards::Rarity) const {
    Col::CardRarityLobbyData d;
    d.levelBackgroundSprite = "level-bg";
    d.contentCardBgSprites = {"content-1", "content-2", "content-3", "content-n"};
    d.deckCardBgSprites = {"deck-1", "deck-2", "deck-3", "deck-n"};
    return d;
}

Col::CardTypeIcon ScriptedUIData::GetCardTypeIcon(Cards::CardType type) const {
    Col::CardTypeIcon icon;
    icon.cardType = type;
    icon._mainSprite = "main-" + std::to_string(static_cast<int>(type));
    // Other types keep an empty secondary icon, so views can be tested both with and without one.
    if (type == Cards::CardType::Archer) icon._secondarySprite = "second-archer";
    return icon;
}

// Upgrade and normal variants differ in each pair, so one colour or sprite is enough to see which
// state a view chose.
Col::ProgressUpgradeData ScriptedUIData::GetUpgradeInfo() const {
    Col::ProgressUpgradeData d;
    d._upgradeColor = {0, 1, 0, 1};
    d._normalColor = {1, 1, 1, 1};
    d._upgradeArrowSprite = "arrow-up";
    d._normalArrowSprite = "arrow";
    d._upgradeProgressSprite = "bar-up";
    d._normalProgressSprite = "bar";
    d._skewedUpgradeProgressColor = {0, 0.5f, 0, 1};
    d._skewedNormalProgressColor = {0.5f, 0.5f, 0.5f, 1};
    return d;
}

// The prefix names the kind of lookup: for "archer" this gives "atlas:archer", while the methods
// below give "large:archer", "small:archer" and "rune:archer".
Col::Sprite ScriptedUIData::GetSpriteFromAtlas(const std::string& reference) const { return "atlas:" + reference; }

Col::Sprite ScriptedUIData::GetCardLargeIcon(const std::string& code) const { return "large:" + code; }

Col::Sprite ScriptedUIData::GetCardSmallIcon(const std::string& code) const { return "small:" + code; }

Col::Sprite ScriptedUIData::GetRuneIcon(const std::string& code) const { return "rune:" + code; }

// Writes the amount straight into the model's resources, without going through a command or a
// purchase.
void CollectionRig::SetGold(int32_t gold) { models.model->gameResources->Gold->Value = gold; }

// The order matters: settings before the directors, cards before the decks that refer to them, and
// the model once both are there.
CollectionRig::CollectionRig(bool owned, int32_t slots) : world(loop), tweens(loop) {
    // The first arena unlocks two cards and the second one more, so tests have cards from
    // different arenas.
    road.arenas = {{0, {"archer", "horse"}}, {1, {"knight"}}};
    groups[2].View._isHidden = false;
    groups[0].View._container._cardType = Cards::CardType::Archer;
    groups[0].View._container._nation = Cards::Nation::Celt;
    groups[1].View._container._nation = Cards::Nation::Hun;
    // Without this the settings keep their own starting cards. It has to happen before the model
    // is installed below.
    if (owned)
        models.settings.CollectionSettings->AvailableOnStart =
            std::vector<SharedLogic::NullableString>{"archer", "knight", "horse"};
    DB::DeckBuildingsSettings buildings;
    // The first mode takes its slot count from the constructor argument, so a test can vary it;
    // the second mode is fixed at 3.
    buildings.DeckBuildings = std::vector<SharedLogic::Box<DB::DeckBuildingSettings>>{
        Building(Client::BattleMode::FlagCapture, slots, 2, 6, 12),
        Building(Client::BattleMode::EndlessDeck, 3, 2, 0, 30)};
    models.settings.DeckBuildingsSettings = buildings;
    cards = std::make_unique<Cards::CardsDirector>(
        factory, road, hub, director, groups, [] { return false; }, [](int32_t, int32_t) { return 0; });
    Client::PlayerDecks::Services services;
    // Returns a reference to the live settings, so a later change by a test is seen on the next
    // call. These functions capture the rig itself, so it must stay at the same address while the
    // decks exist.
    services.settings = [this]() -> const Cards::GameSettings& { return models.settings; };
    // Read on each call, so a test can flip the flag after the rig is built.
    services.canChangeDeck = [this] { return canChangeDeck; };
    services.runningBattleMode = [] { return Client::BattleMode::FlagCapture; };
    // Returns the key itself, so tests can compare texts without loading a translation.
    services.localize = [](const std::string& key) { return key; };
    services.log = [](const std::string&) {};
    decks = std::make_unique<Client::PlayerDecks>(*cards, hub, director, modes, random, services);
    // Both cards and decks were given this director, so they exist before the model arrives.
    director.Install(*models.model);
    // The table is reached through a static accessor and outlives the rig. Clearing it here and in
    // the destructor keeps entries of one test out of the next.
    Client::LocalizationTable::Current().Clear();
}

CollectionRig::~CollectionRig() { Client::LocalizationTable::Current().Clear(); }

// The frame length has to be above zero, or the loop never ends. The small margin keeps float
// rounding from adding a frame.
void CollectionRig::RunFor(float seconds, float frame) {
    for (float t = 0; t < seconds - 1e-4f; t += frame) loop.RunFrame(frame);
}

Engine::GameObject& ChildObject(Engine::World& world, Engine::Transform& parent, const std::string& name) {
    Engine::GameObject& o = world.CreateUIObject(name);
    o.transform().SetParent(&parent);
    return o;
}

// Builds a deck card by hand with a small and a big half and assigns the fields the view needs.
// Ownership stays with the world. Some components sit on objects created a few lines earlier, so
// those pointers have to be set first.
Col::DeckCardUI& BuildDeckCard(CollectionRig& rig, Engine::Transform* parent) {
    Engine::World& w = rig.world;
    Engine::GameObject& root = w.CreateUIObject("DeckCardUI");
    // Without a parent the card stays at the top level, which suits tests that need just the card.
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
    // Groups the second ability and the perk mark under one parent in the small half; the big half
    // has its perk mark directly below it.
    Engine::GameObject& abilities = ChildObject(w, small.transform(), "abilities");
    card.smallSecondAbilityGO = &ChildObject(w, abilities.transform(), "second");
    card.smallPerkUpgradeGO = &ChildObject(w, abilities.transform(), "perk");
    card.bigPerkUpgradeGO = &ChildObject(w, big.transform(), "perk");
    // Sits on the object assigned three lines up, so hiding that object hides the image as well.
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
    // Placed on the arrow object itself, which therefore has to exist by now.
    card.upgradeArrowAnimator = &card.upgradeArrowGO->AddComponent<Col::StateAnimator>();
    card.cardAnimator = &root.AddComponent<Col::StateAnimator>();
    card._activeSprite = "add-on";
    card._inactiveSprite = "add-off";
    for (auto [name, action] : {std::pair{"addButton", Col::CardAction::OnClickAdd},
                                std::pair{"removeButton", Col::CardAction::OnClickRemove},
                                std::pair{"detailsButton", Col::CardAction::OnClickDetails}}) {
        Engine::GameObject& b = ChildObject(w, big.transform(), name);
        // The plain button is added before the card button, so it is already on the object when
        // the second component arrives.
        b.AddComponent<UI::Button>();
        auto& cb = b.AddComponent<Col::CardButton>();
        cb._action = action;
        card.cardButtons.push_back(&cb);
    }
    // The card starts in its small form. This is done after the big half has been filled, and its
    // children stay reachable through the card's fields.
    big.SetActive(false);
    // Services come last, when the fields they are used with have been assigned.
    card.SetServices(rig.uiData, rig.tweens);
    return card;
}

// Clears the output first, so a failed call leaves null and not an old pointer. An unknown code
// creates no object and does not raise the counter.
bool LiveCardFactory::TryCreateCollectionCardUI(const std::string& code, Engine::Transform* parent, Col::CollectionCardUI*& view) {
    view = nullptr;
    Cards::Card* card = rig_.cards->GetCard(code);
    if (!card) return false;
    Engine::GameObject& root = rig_.world.CreateUIObject("CollectionCardUI");
    if (parent) root.transform().SetParent(parent);
    view = &root.AddComponent<Col::CollectionCardUI>();
    view->SetServices(rig_.uiData, rig_.tweens, rig_.decks.get(), nullptr);
    // Setup follows SetServices, so the view already has its data source and tweens when it
    // receives the card.
    view->Setup(card, 0, 1);
    ++created;
    return true;
}

// Passes on just the code, so the card is looked up again among the rig's cards. A card the rig
// does not know gives false and a null view.
bool LiveCardFactory::GetCollectionCard(Cards::Card& card, Engine::Transform* parent, Col::CollectionCardUI*& view) {
    return TryCreateCollectionCardUI(card.Code(), parent, view);
}

// Works like the collection variant but builds the full hand-wired card and takes a copy count.
// The perk status is updated after Setup, because it depends on the card having been set.
bool LiveCardFactory::TryCreateDeckCardUI(const std::string& code, int32_t copies, Engine::Transform* parent, Col::DeckCardUI*& view) {
    view = nullptr;
    Cards::Card* card = rig_.cards->GetCard(code);
    if (!card) return false;
    view = &BuildDeckCard(rig_, parent);
    view->Setup(card, copies);
    view->UpdateStatusPerksUpgrade();
    ++created;
    return true;
}

}  // namespace Halvrek::Testing
