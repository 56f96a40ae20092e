// The chest reward views: the result card's texts, backgrounds, copies bar and new-card mark, the rune
// view, and the pooled chest icons with their effects.
#include "client/shop/chests/ChestViewsUI.h"

#include "client/collection/CardCopiesBars.h"
#include "meta/model/MetaModel.h"
#include "tests/client/shop/chests/ChestRig.h"

namespace Halvrek::Testing {
namespace {

using SharedLogic::MetaModels::CardsModel::CollectionModel::CardModel;

// Fixture for the view tests: GoogleTest builds a new one for each test, so a grade or mark
// changed in the rig's model in one test doesn't reach the next. The views are wired by hand,
// through their public fields, with widgets made in the rig's world. A test changes a model
// record, calls the view and reads the widgets back.
class ChestViewsTest : public ::testing::Test {
protected:
    Engine::GameObject& Object(const std::string& name) { return rig.world.CreateUIObject(name); }
    // Finds a record by a linear search that skips null entries. The result is a reference into
    // the model, so a test that writes to it changes what the views read. An unknown code marks
    // the test as failed but doesn't stop it; the caller then gets one shared static record, which
    // keeps the reference valid.
    CardModel& Record(const std::string& code) {
        for (auto& record : *rig.models.model->collection->Cards)
            if (record && record->Code == code) return *record;
        ADD_FAILURE() << "no model record of " << code;
        static CardModel none;
        return none;
    }
    // Builds a new view on each call, with its own widgets. The ability fields stay unset here, so
    // a test that calls SetAbilityCard has to fill them first.
    Shop::ChestCardUI& CardView() {
        Engine::GameObject& root = Object("ChestCardUI");
        auto& view = root.AddComponent<Shop::ChestCardUI>();
        view._levelText = &ChestRig::Widget<UI::Text>(rig.world, root, "level");
        view._costText = &ChestRig::Widget<UI::Text>(rig.world, root, "cost");
        view._squadNameText = &ChestRig::Widget<UI::Text>(rig.world, root, "name");
        // Two font sizes make the view work out the size of the small "x" for each text: 0.8 * 40
        // = 32 and 0.8 * 36 = 28.8.
        for (float size : {40.0f, 36.0f}) {
            auto& text = ChestRig::Widget<UI::Text>(rig.world, root, "copies");
            text.fontSize = size;
            view._countCopiesText.push_back(&text);
        }
        view._newCardText = &ChestRig::Widget<UI::Text>(rig.world, root, "new");
        view._progressBarStateHandlerUI = &ChestRig::Widget<Client::Collection::ProgressBarStateHandlerUI>(rig.world, root, "bar");
        // One back and one front object per rarity. They start active, so a test can tell an entry
        // that was switched off from one that was left alone.
        for (Shop::Rarity rarity : {Shop::Rarity::Common, Shop::Rarity::Rare})
            view._cardBackgrounds.push_back({rarity, &Object("back"), &Object("front")});
        for (int i = 0; i < 5; ++i) view._bgImages.push_back(&ChestRig::Widget<UI::Image>(rig.world, root, "bg"));
        view._shirtImages = {&ChestRig::Widget<UI::Image>(rig.world, root, "shirt")};
        return view;
    }

    ChestRig rig;
};

// Covers how Setup turns the record and the reward's own copies into texts and the bar's range.
// The record already counts this reward, so the bar has to begin at the amount before it.
TEST_F(ChestViewsTest, ResultCardTextsCopiesAndBarStartBeforeThisReward) {
    Client::LocalizationTable::Current().SetText("Level", "Level");
    Client::LocalizationTable::Current().SetText("MaxLevel", "MAX");
    CardModel& archer = Record("archer");
    // The shown level is one above the stored grade: 2 gives "level 3", in lower case although the
    // table holds "Level".
    archer.Grade = 2;
    archer.Copies = 5;
    Shop::ChestCardUI& view = CardView();
    // The reward brings 2 of the 5 copies, so the bar runs from 5 - 2 = 3 up to 5. Of the two
    // colours, the first goes to the copies texts and the second to the level text.
    view.Setup(rig.Card("archer"), "preview", "large", "stand", 2, {1, 0, 0, 1}, {0, 1, 0, 1});
    EXPECT_EQ(view._levelText->text, "level 3");
    EXPECT_EQ(view._levelText->color, (Mathf::Color{0, 1, 0, 1}));
    EXPECT_EQ(view._countCopiesText[0]->text, "<size=32>x</size>2");
    EXPECT_EQ(view._countCopiesText[1]->text, "<size=28.8>x</size>2");
    EXPECT_EQ(view._countCopiesText[0]->color, (Mathf::Color{1, 0, 0, 1}));
    EXPECT_EQ(view._costText->text, std::to_string(rig.Card("archer").Mana()));
    EXPECT_EQ(view._progressBarStateHandlerUI->currentAmountCopies, 3);
    EXPECT_EQ(view._progressBarStateHandlerUI->endAmountCopies, 5);
    EXPECT_EQ(view._progressBarStateHandlerUI->amountCopiesNextGrade, rig.Card("archer").NextGradeCards());

    archer.Grade = 10;  // the common rarity's last grade
    // The same view is set up again, so the maximum text has to replace the level left by the
    // first call.
    view.Setup(rig.Card("archer"), "preview", "large", "stand", 1, {1, 0, 0, 1}, {0, 1, 0, 1});
    EXPECT_EQ(view._levelText->text, "MAX");
}

TEST_F(ChestViewsTest, BackgroundsFollowTheCopiesAndAbilitiesKeepWhatIsMissing) {
    Shop::ChestCardUI& view = CardView();
    struct Case {
        int32_t copies;
        int shown;
    };
    // The order of the cases matters because they share one view. Zero after three shows that
    // images are switched off again, and seven shows that a count above the five images lights all
    // five without running past the list.
    for (const Case& c : {Case{3, 3}, Case{0, 0}, Case{7, 5}}) {
        view.SetBackgroundCard("bg", "shirt", c.copies);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(view._bgImages[static_cast<size_t>(i)]->gameObject().activeSelf(), i < c.shown) << c.copies << " " << i;
        EXPECT_EQ(view._shirtImages[0]->sprite, "shirt");
    }
    EXPECT_EQ(view._bgImages[2]->sprite, "bg");
    // SetActiveBackgroundCard takes its count from the copies field, not from the last
    // SetBackgroundCard call. With 2, the images at 0 and 1 are on and the one at 2 is off;
    // passing false turns off even the first.
    view.copies = 2;
    view.SetActiveBackgroundCard(true);
    EXPECT_TRUE(view._bgImages[1]->gameObject().activeSelf());
    EXPECT_FALSE(view._bgImages[2]->gameObject().activeSelf());
    view.SetActiveBackgroundCard(false);
    EXPECT_FALSE(view._bgImages[0]->gameObject().activeSelf());

    Engine::GameObject& root = view.gameObject();
    view._mainAbilityImage = &ChestRig::Widget<UI::Image>(rig.world, root, "main");
    view._secondAbilityImage = &ChestRig::Widget<UI::Image>(rig.world, root, "second");
    // The image sits on the very object that gets switched off, so its sprite is still readable
    // while the object is inactive.
    view._secondAbilityGO = &view._secondAbilityImage->gameObject();
    view.SetAbilityCard("circle", "sword", "bow");
    view.SetAbilityCard("circle", "", "");
    // Both sprites still come from the first call. The second call left them in place and switched
    // the second ability's object off.
    EXPECT_EQ(view._mainAbilityImage->sprite, "sword");
    EXPECT_EQ(view._secondAbilityImage->sprite, "bow");
    EXPECT_FALSE(view._secondAbilityGO->activeSelf());
}

// Setup both reads and clears the record's flag, so the mark belongs to the first view set up
// after the card arrived. Setting up a view is therefore not a pure read of the model.
TEST_F(ChestViewsTest, ARecentlyReceivedCardShowsItsRaritysMarkOnceThenClearsIt) {
    Record("archer").RecentlyReceived = true;
    Shop::ChestCardUI& first = CardView();
    first.Setup(rig.Card("archer"), "p", "l", "s", 1, {}, {});
    EXPECT_TRUE(first._newCardText->gameObject().activeSelf());
    EXPECT_TRUE(first._cardBackgrounds[0]._fontEffectGO->activeSelf());   // Common: the archer's rarity
    EXPECT_TRUE(first._cardBackgrounds[0]._backEffectGO->activeSelf());
    EXPECT_TRUE(first._cardBackgrounds[1]._fontEffectGO->activeSelf());   // another rarity's: untouched
    EXPECT_FALSE(Record("archer").RecentlyReceived);                      // cleared through the meta command

    // A new view is used because its effect objects start active. The checks below pass only if
    // Setup switches them off when the flag is clear; leaving them alone would not be enough.
    Shop::ChestCardUI& second = CardView();
    second.Setup(rig.Card("archer"), "p", "l", "s", 1, {}, {});
    EXPECT_FALSE(second._newCardText->gameObject().activeSelf());
    EXPECT_FALSE(second._cardBackgrounds[0]._fontEffectGO->activeSelf());
}

TEST_F(ChestViewsTest, RuneViewAndMapViewFill) {
    Engine::GameObject& root = Object("rune");
    auto& rune = root.AddComponent<Shop::ChestRuneUI>();
    // Two amount texts, so that a view filling just the first entry of the list would fail the
    // loop below.
    rune._amountRuneTexts = {&ChestRig::Widget<UI::Text>(rig.world, root, "a1"), &ChestRig::Widget<UI::Text>(rig.world, root, "a2")};
    rune._typeRuneTexts = {&ChestRig::Widget<UI::Text>(rig.world, root, "t")};
    rune._runeImage = &ChestRig::Widget<UI::Image>(rig.world, root, "i");
    rune.SetupRune(12, "Fire", "fire_icon", {0, 0, 1, 1});
    for (auto* text : rune._amountRuneTexts) {
        EXPECT_EQ(text->text, "x12");
        EXPECT_EQ(text->color, (Mathf::Color{0, 0, 1, 1}));
    }
    EXPECT_EQ(rune._typeRuneTexts[0]->text, "Fire");
    EXPECT_EQ(rune._runeImage->sprite, "fire_icon");

    auto& map = Object("map").AddComponent<Shop::ChestAccessMapUI>();
    map._mapBgImage = &ChestRig::Widget<UI::Image>(rig.world, map.gameObject(), "bg");
    // The first argument is kept as the map's code, while the second is the sprite name and is
    // used as given.
    map.Setup("desert", "MapUIdesert");
    EXPECT_EQ(map.mapCode, "desert");
    EXPECT_EQ(map._mapBgImage->sprite, "MapUIdesert");
}

TEST_F(ChestViewsTest, ChestIconsAndEffectsPlaceThemselvesAndGoBackToThePool) {
    Engine::GameObject& slot = Object("slot");
    // A parent scale other than one shows whether the chest's local scale is affected when it is
    // moved under the slot.
    slot.transform().SetLocalScale({3, 3, 3});
    auto& chest = Object("chest").AddComponent<Shop::ChestUIWithEffect>();
    Engine::GameObject& effectRoot = Object("EffectRoot");
    effectRoot.transform().SetParent(&chest.transform());
    Engine::GameObject& icon = Object("IconImage");
    icon.transform().SetParent(&chest.transform());
    auto& iconImage = icon.AddComponent<UI::Image>();
    // OnValidate fills the effect root, the icon image and the pool key from the object's children
    // and type, so both children have to be attached before it runs.
    chest.OnValidate();
    EXPECT_EQ(chest._effectRoot, &effectRoot.transform());
    EXPECT_EQ(chest._iconImage, &iconImage);
    EXPECT_EQ(chest._poolKey, Wire::DottedTypeName(typeid(Shop::ChestUIWithEffect)));

    chest.transform().SetLocalPosition({5, 6, 0});
    chest.SetScale(Mathf::Vector3{2, 2, 2});
    // Changing the parent puts the local position back to zero but keeps the scale set before: it
    // stays 2 and is not adjusted for the slot's 3.
    chest.ChangeParent(&slot.transform());
    EXPECT_EQ(chest.transform().localPosition(), (Mathf::Vector3{0, 0, 0}));
    EXPECT_EQ(chest.transform().localScale(), (Mathf::Vector3{2, 2, 2}));

    // OnValidate stores the effect's current local position and scale as its resting pose. The
    // move to {9, 9, 9} afterwards is deliberate: UpdateView then has to bring back {1, 2, 3}
    // itself.
    auto makeEffect = [&](const std::string& name) -> Shop::ChestEffectUI& {
        auto& effect = Object(name).AddComponent<Shop::ChestEffectUI>();
        effect.transform().SetLocalPosition({1, 2, 3});
        effect.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
        effect.OnValidate();
        effect.transform().SetLocalPosition({9, 9, 9});
        return effect;
    };
    auto& first = makeEffect("glow");
    // An effect's key adds the object's name to the type name, so "glow" and "sparks" get separate
    // keys, while the chest's key is the type name alone.
    EXPECT_EQ(first._poolKey, Wire::DottedTypeName(typeid(Shop::ChestEffectUI)) + ".glow");
    auto& second = makeEffect("sparks");
    std::vector<std::string> returned;
    // The casts give the three pointers one common type, which a braced list in a range loop
    // needs. The shared list records the order in which objects go back to the pool.
    for (Client::IPoolableGO* pooled : {static_cast<Client::IPoolableGO*>(&first), static_cast<Client::IPoolableGO*>(&second), static_cast<Client::IPoolableGO*>(&chest)})
        pooled->ReturnToPool().Subscribe([&](Client::IPoolableGO& o) { returned.push_back(o.GetSceneObject().name()); });

    chest.UpdateView("wood", &first);
    EXPECT_EQ(iconImage.sprite, "wood");
    EXPECT_EQ(first.transform().parent(), &effectRoot.transform());
    EXPECT_EQ(first.transform().localPosition(), (Mathf::Vector3{1, 2, 3}));
    EXPECT_EQ(first.transform().localScale(), (Mathf::Vector3{0.5f, 0.5f, 0.5f}));
    // Replacing an effect sends the previous one back to the pool at once; the chest itself stays
    // in use.
    chest.UpdateView("gold", &second);
    EXPECT_EQ(returned, std::vector<std::string>{"glow"});
    // The effect goes back before the chest that holds it. Dispose also clears the effect pointer
    // and resets the scale from 2 to 1, so the next user of the pooled chest inherits neither.
    chest.Dispose();
    EXPECT_EQ(returned, (std::vector<std::string>{"glow", "sparks", "chest"}));
    EXPECT_EQ(chest.effect, nullptr);
    EXPECT_EQ(chest.transform().localScale(), (Mathf::Vector3{1, 1, 1}));
}

}  // namespace
}  // namespace Halvrek::Testing
