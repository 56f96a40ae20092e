// The card templates' builders and the recording collection, deck, chest and unit views of the card
// views tests, compiled once apart from the fixture's set-up.
#include "tests/client/ui/cards/CardViewsRig.h"

namespace Halvrek::Client::UI::Testing {

using Halvrek::UI::GameResultCardUI;
using Halvrek::UI::SmallCardUI;
using W = Halvrek::UI::Image;

// The list is created on first use and shared by all tests in the process, so the fixture's SetUp
// clears it before each one.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

namespace {

// The recording views turn each call into one line of text. Tests compare these lines word for
// word, so a change of format here has to be made in the expectations too.
struct TestCollectionCard final : Engine::Cloneable<TestCollectionCard, Lobby::CollectionCardUI> {
    void Setup(Cards::Card& card, int32_t arena, int32_t backgrounds) override {
        Calls().push_back("collection " + card.Code() + " arena=" + std::to_string(arena) + " bg=" + std::to_string(backgrounds));
    }
    void ShowAvailableQuest() override { Calls().push_back("collection quest"); }
};
struct TestDeckCard final : Engine::Cloneable<TestDeckCard, Lobby::DeckCardUI> {
    void Setup(Cards::Card& card, int32_t copies) override { Calls().push_back("deck " + card.Code() + " x" + std::to_string(copies)); }
    void SetAbilityCard(const Lobby::Sprite& circle, const Lobby::Sprite& main, const Lobby::Sprite& second) override {
        Calls().push_back("deck abilities " + circle + " " + main + " " + second);
    }
    void UpdateStatusPerksUpgrade() override { Calls().push_back("deck perks"); }
};
struct TestChestCard final : Engine::Cloneable<TestChestCard, Lobby::ChestCardUI> {
    void Setup(Cards::Card& card, const Lobby::Sprite& preview, const Lobby::Sprite& large, const Lobby::Sprite& stand, int32_t copies,
               Lobby::Color names, Lobby::Color level) override {
        // One channel of each colour is enough to tell them apart: for common cards the name
        // colour is red and the level colour green, so both print 1.000000, and swapped colours
        // would print 0.000000. The six decimals come from std::to_string on a float.
        Calls().push_back("chest " + card.Code() + " " + preview + "|" + large + "|" + stand + " x" + std::to_string(copies) +
                          " names=" + std::to_string(names.r) + " level=" + std::to_string(level.g));
    }
    void SetBackgroundCard(const Lobby::Sprite& background, const Lobby::Sprite& back, int32_t copies) override {
        Calls().push_back("chest background " + background + " " + back + " x" + std::to_string(copies));
    }
    void SetAbilityCard(const Lobby::Sprite& circle, const Lobby::Sprite& main, const Lobby::Sprite& second) override {
        // The brackets keep an empty second sprite visible, as "[]".
        Calls().push_back("chest abilities " + circle + " " + main + " [" + second + "]");
    }
};
struct TestUnitViewer final : Engine::Cloneable<TestUnitViewer, Lobby::ShopProductUnitViewer> {
    void SetupScene(const ObjectTemplate& model, const ObjectTemplate& stage, float angle, const AssetRef& texture) override {
        // The cast drops the decimals, so an angle of 35 is recorded as "35" and not "35.000000".
        Calls().push_back("scene " + model.name() + " on " + stage.name() + " at " + std::to_string(static_cast<int>(angle)) + " into " +
                          texture->key);
    }
};

// Creates the object in the parent's own world and then attaches it; the caller gets a reference
// and has nothing to free.
Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name) {
    Engine::GameObject& child = parent.world().CreateUIObject(name);
    child.transform().SetParent(&parent.transform());
    return child;
}
template <class T>
T& Widget(Engine::GameObject& parent, const std::string& name) {
    // Each widget sits on a child object of its own, so a test can find it through the card's
    // reference and switch it independently.
    return Child(parent, name).AddComponent<T>();
}
// Both card templates show the main and second ability under the same child names.
template <class Card>
void BuildAbilities(Card& card, Engine::GameObject& root) {
    // Set is given the card as well as the target, just as Get is when reading. This lets a copy
    // of the template find its own widgets instead of the template's.
    card._mainAbilityBGImage.Set(card, &Widget<W>(root, "MainCircle"));
    card._mainAbilityImage.Set(card, &Widget<W>(root, "Main"));
    // Both images of the second ability hang under this one object, so deactivating it hides
    // circle and icon together.
    Engine::GameObject& second = Child(root, "Second");
    card._secondAbilityGO.Set(card, &second);
    card._secondAbilityBGImage.Set(card, &Widget<W>(second, "Circle"));
    card._secondAbilityImage.Set(card, &Widget<W>(second, "Icon"));
}

void BuildSmallCard(Engine::GameObject& root) {
    auto& card = root.AddComponent<SmallCardUI>();
    // The tests ask the pool for its free count under this same key.
    card.poolKey = "AvailableCardUI";
    // The name that the tests expect on the images of a card that is not obtained; an owned card
    // has an empty material name.
    card._grayscaleMaterial = "grayscale";
    card._root.Set(card, &Child(root, "Root"));
    card._iconImage.Set(card, &Widget<W>(root, "Icon"));
    card._specRoot.Set(card, &Child(root, "Spec"));
    card._costText.Set(card, &Widget<Halvrek::UI::Text>(root, "Cost"));
    card._typeImage.Set(card, &Widget<W>(root, "Type"));
    card._cardButton.Set(card, &Widget<Halvrek::UI::Button>(root, "Button"));
    card._cardBackgroundImage.Set(card, &Widget<W>(root, "Background"));
    BuildAbilities(card, root);
    card._costBackgroundImage.Set(card, &Widget<W>(root, "CostBackground"));
}

void BuildResultCard(Engine::GameObject& root) {
    auto& card = root.AddComponent<GameResultCardUI>();
    card._avatarImage.Set(card, &Widget<W>(root, "Avatar"));
    card._bgImage.Set(card, &Widget<W>(root, "Bg"));
    card._backgroundBsImage.Set(card, &Widget<W>(root, "BgBest"));
    card._countText.Set(card, &Widget<Halvrek::UI::Text>(root, "Count"));
    card._levelText.Set(card, &Widget<Halvrek::UI::Text>(root, "Level"));
    BuildAbilities(card, root);
    for (const char* name : {"Crown", "Rays"}) {
        // The reference has to be in the list before it can be set, hence the empty entry first.
        // Index 0 is Crown and index 1 Rays, and the tests address them by index.
        card._bestSquadGO.emplace_back();
        card._bestSquadGO.back().Set(card, &Child(root, name));
    }
    card._experienceText.Set(card, &Widget<Halvrek::UI::Text>(root, "Experience"));
}

}  // namespace

// gtest runs this once before the first test of the suite, and so before any rig looks up a
// builder. Plain assignment makes a repeated run harmless, since it just replaces the entries.
void CardViewsFixture::SetUpTestSuite() {
    Builders()["small"] = &BuildSmallCard;
    Builders()["result"] = &BuildResultCard;
    // This builder serves two assets, the collection card and the progress reward card.
    Builders()["collection"] = [](Engine::GameObject& root) { root.AddComponent<TestCollectionCard>(); };
    Builders()["deck"] = [](Engine::GameObject& root) { root.AddComponent<TestDeckCard>(); };
    Builders()["chest"] = [](Engine::GameObject& root) { root.AddComponent<TestChestCard>(); };
    Builders()["viewer"] = [](Engine::GameObject& root) { root.AddComponent<TestUnitViewer>(); };
}

}  // namespace Halvrek::Client::UI::Testing
