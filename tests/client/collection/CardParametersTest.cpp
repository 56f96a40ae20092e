// The card details' segment bars and value lists over scripted squad and spell values.
#include "client/collection/CardParametersUI.h"

#include "platform/engine/World.h"
#include "tests/client/collection/CardKindsDoubles.h"

namespace Halvrek::Testing {
namespace {

// Builds parameter rows from bare widgets, so that formatting and visibility can be checked
// without a screen. The row tests call a row directly, while the list tests let a list fill its
// rows from the scripted values.
class CardParametersTest : public ::testing::Test, public CardWorld {
protected:
    CardParametersTest() : world(loop) {}

    // The row is returned by value but holds only pointers to its widgets, so a copy drives the
    // same objects as the original. Root and improvement text are separate objects, which lets a
    // row be shown without its growth.
    Col::ParameterRow Row(const std::string& name) {
        Engine::GameObject& root = world.CreateUIObject(name);
        Col::ParameterRow row;
        row._root = &root;
        row._rootHorizontalLayoutGroup = &root.AddComponent<UI::LayoutGroup>();
        row._valueText = &Child<UI::Text>(root, "value");
        row._improvementText = &Child<UI::Text>(root, "improvement");
        return row;
    }
    template <class T>
    T& Child(Engine::GameObject& parent, const std::string& name) {
        Engine::GameObject& o = world.CreateUIObject(name);
        o.transform().SetParent(&parent.transform());
        return o.AddComponent<T>();
    }
    // Each helper reads one object's own flag. Grows says nothing about whether the row around it
    // is visible, so tests of hidden rows use Shown.
    static bool Shown(const Col::ParameterRow& r) { return r._root->activeSelf(); }
    static bool Grows(const Col::ParameterRow& r) { return r._improvementText->gameObject().activeSelf(); }

    Engine::World world;
    ScriptedKinds kinds;
};

TEST_F(CardParametersTest, SquadRowsRoundToOneDecimalBelowTenAndWholeNumbersAbove) {
    struct Case {
        float value, improvement;
        bool percent;
        char separator;
        std::string text, plus;
    };
    // 9.96 rounds to 10.0 at one decimal and prints as "10", while 9.94 stays "9.9". Exact halves
    // go to the even neighbour: 12.5 gives "12", 13.5 gives "14" and 0.25 gives "+0.2". The 1.5
    // case passes a comma yet expects a dot, so squad rows ignore the separator here. Growth of
    // 0.04 rounds to nothing and isn't shown.
    for (const Case& c : {Case{9.96f, 0, false, '.', "10", ""}, Case{9.94f, 0, false, '.', "9.9", ""},
                          Case{12.5f, 0, false, '.', "12", ""}, Case{13.5f, 0, false, '.', "14", ""},
                          Case{25, 0, true, '.', "25%", ""}, Case{1.5f, 0.25f, false, ',', "1.5", "+0.2"},
                          Case{120, 11.5f, false, ',', "120", "+12"}, Case{3, 0.04f, false, '.', "3", ""}}) {
        Col::ParameterRow row = Row("row");
        row.SetupSquad(true, c.value, c.improvement, c.percent, c.separator);
        EXPECT_EQ(row._valueText->text, c.text) << c.value;
        // An empty plus in the table means that no growth is expected. The improvement's text is
        // compared only when growth shows, so what a hidden text holds is left open.
        EXPECT_EQ(Grows(row), !c.plus.empty()) << c.value;
        EXPECT_EQ(row.showAnimation, !c.plus.empty()) << c.value;
        if (!c.plus.empty()) {
            EXPECT_EQ(row._improvementText->text, c.plus);
        }
        EXPECT_TRUE(Shown(row));
        // The row is new in each round, so a count of one means exactly one layout rebuild per
        // setup.
        EXPECT_EQ(row._rootHorizontalLayoutGroup->rebuilds(), 1);
    }
    // A hidden row gets no text, but its layout is still rebuilt once.
    Col::ParameterRow hidden = Row("hidden");
    hidden.SetupSquad(false, 5, 1, false, '.');
    EXPECT_FALSE(Shown(hidden));
    EXPECT_EQ(hidden._valueText->text, "");
    EXPECT_EQ(hidden._rootHorizontalLayoutGroup->rebuilds(), 1);
}

TEST_F(CardParametersTest, SpellRowsKeepTheCulturesSeparatorAndOneDecimalAboveTen) {
    struct Case {
        float value, improvement;
        std::string text, plus;
    };
    // Unlike squad rows, the value keeps its decimal above ten: 12.34 gives "12,3". The
    // improvement does not: 12.5 becomes "+12", while 2.25 becomes "+2,2". Both of these halves
    // round to even.
    for (const Case& c : {Case{1.5f, 0, "1,5", ""}, Case{12.34f, 0, "12,3", ""}, Case{40, 2.25f, "40", "+2,2"},
                          Case{40, 12.5f, "40", "+12"}}) {
        Col::ParameterRow row = Row("row");
        row.SetupSpell(true, c.value, c.improvement, ',');
        EXPECT_EQ(row._valueText->text, c.text) << c.value;
        EXPECT_EQ(Grows(row), !c.plus.empty());
        if (!c.plus.empty()) {
            EXPECT_EQ(row._improvementText->text, c.plus);
        }
    }
}

// Wires up the rows of a squad list and makes an "archer" card, but scripts no squad for it. Each
// test must add the "archer" squad before calling Setup, or the lookup gives null.
class SquadListTest : public CardParametersTest {
protected:
    SquadListTest() {
        Engine::GameObject& o = world.CreateUIObject("squad");
        list = &o.AddComponent<Col::LobbySquadParametersUI>();
        list->SetKinds(kinds);
        // The loop goes over pointers so that the assignment writes into the list's own fields. A
        // row added to the list needs an entry here to get its widgets.
        for (Col::ParameterRow* r : {&list->_meleeParameter, &list->_meleeDpsParameter, &list->_rangedParameter,
                                     &list->_rangeDpsParameter, &list->_hpParameter, &list->_armorParameter,
                                     &list->_speedParameter, &list->_hitSpeedMeleeParametr, &list->_hitSpeedRangeParametr,
                                     &list->_attackRangeParametet, &list->_shieldParameter})
            *r = Row("row");
        card = MakeCard(*this, "archer", Cards::CardPrototypeType::Squad);
    }
    Col::LobbySquadParametersUI* list = nullptr;
    std::unique_ptr<Cards::Card> card;
};

TEST_F(SquadListTest, AMeleeSquadHidesItsRangedRowsAndNamesItsAttack) {
    ScriptedSquad& squad = kinds.AddSquad("archer");
    // Armor is stored as a fraction and shown as a percentage: 0.25 becomes "25%".
    squad.armor = 0.25f;
    squad.healthUp = 8;
    list->Setup(card.get(), true);
    EXPECT_TRUE(Shown(list->_meleeParameter));
    EXPECT_TRUE(Shown(list->_meleeDpsParameter));
    EXPECT_FALSE(Shown(list->_rangedParameter));
    EXPECT_FALSE(Shown(list->_hitSpeedRangeParametr));
    EXPECT_FALSE(Shown(list->_rangeDpsParameter));
    EXPECT_FALSE(Shown(list->_shieldParameter)) << "no shield";
    EXPECT_EQ(list->_attackRangeParametet._valueText->text, "Range/Melee");
    EXPECT_FALSE(Grows(list->_attackRangeParametet));
    EXPECT_EQ(list->_armorParameter._valueText->text, "25%");
    EXPECT_EQ(list->_speedParameter._valueText->text, "1.5");
    EXPECT_EQ(list->_hpParameter._improvementText->text, "+8");
    EXPECT_TRUE(list->_hpParameter.showAnimation);

    // The same growth of 8 is still scripted, so only the false argument hides it.
    // UpdateAfterGrade takes no card and brings the growth back, so it must work from the card
    // given to the last Setup.
    list->Setup(card.get(), false);
    EXPECT_FALSE(Grows(list->_hpParameter)) << "no preview without the next grade";
    list->UpdateAfterGrade();
    EXPECT_TRUE(Grows(list->_hpParameter));
}

TEST_F(SquadListTest, ARangedSquadShowsItsRangeInTheCulturesFormButNeverItsRangedDps) {
    ScriptedSquad& squad = kinds.AddSquad("archer");
    squad.hasMelee = false;
    squad.hasRanged = true;
    squad.ranged = 12;
    // Not zero on purpose: the row must stay hidden even though there is a value to show.
    squad.rangeDps = 6;
    squad.rangeHit = 2;
    squad.range = 4.5f;
    squad.shield = 30;
    squad.shieldUp = 3;
    // Set before Setup, because the texts are formatted there. The attack range follows it and
    // turns 4.5 into "4,5", although the squad rows tested above keep the dot.
    list->decimalSeparator = ',';
    list->Setup(card.get(), true);
    EXPECT_TRUE(Shown(list->_rangedParameter));
    EXPECT_FALSE(Shown(list->_rangeDpsParameter));
    EXPECT_FALSE(Shown(list->_meleeParameter));
    EXPECT_FALSE(Shown(list->_meleeDpsParameter));
    EXPECT_EQ(list->_attackRangeParametet._valueText->text, "4,5");
    EXPECT_TRUE(Shown(list->_shieldParameter));
    EXPECT_EQ(list->_shieldParameter._improvementText->text, "+3");
}

TEST_F(CardParametersTest, SpellListHidesWhatTheSpellDoesNotHave) {
    Engine::GameObject& o = world.CreateUIObject("spell");
    auto& list = o.AddComponent<Col::LobbySpellParametersUI>();
    list.SetKinds(kinds);
    for (Col::ParameterRow* r : {&list._damageParameter, &list._areaParameter, &list._shotsParameter,
                                 &list._hitSpeedParametr, &list._durationParametr, &list._healthParametr})
        *r = Row("row");
    auto card = MakeCard(*this, "fireball", Cards::CardPrototypeType::Spell);
    // The spell may be added after the card is made, since the lookup happens by code when Setup
    // runs. The reference also lets the test change the spell between two setups.
    ScriptedSpell& spell = kinds.AddSpell("fireball");
    spell.damageUp = 4;
    list.Setup(card.get(), true);
    EXPECT_TRUE(Shown(list._damageParameter));
    EXPECT_EQ(list._damageParameter._improvementText->text, "+4");
    EXPECT_EQ(list._areaParameter._valueText->text, "2.5");
    EXPECT_FALSE(Shown(list._shotsParameter)) << "one shot";
    EXPECT_FALSE(Shown(list._hitSpeedParametr));
    EXPECT_FALSE(Shown(list._durationParametr));
    EXPECT_FALSE(Shown(list._healthParametr));
    // A single shot hid its row, so three must bring it back. The duration of 1.25 is an exact
    // half at one decimal and rounds to the even "1.2".
    spell.shots = 3;
    spell.duration = 1.25f;
    list.Setup(card.get(), false);
    EXPECT_EQ(list._shotsParameter._valueText->text, "3");
    EXPECT_EQ(list._durationParametr._valueText->text, "1.2");
    // The damage growth of 4 is still scripted; it is hidden because this Setup was called without
    // the preview.
    EXPECT_FALSE(Grows(list._damageParameter));
}

TEST_F(CardParametersTest, SegmentBarsShowTheAuthoredRatingAndAnimateOnlyGrowingRows) {
    Engine::GameObject& o = world.CreateUIObject("bars");
    auto& bars = o.AddComponent<Col::LobbyCardDefaultParametersUI>();
    for (auto* p : {&bars._damageParametr, &bars._hpParametr, &bars._speedParametr}) {
        p->_root = &world.CreateUIObject("row");
        // Five segments, so a rating of 5 lights the whole bar.
        for (int i = 0; i < 5; ++i) p->_segmentsGO.push_back(&world.CreateUIObject("segment"));
        p->_parameterUpgradeAnimation = &p->_root->AddComponent<Col::ClipPlayer>();
        p->_parameterParticleSystem = &p->_root->AddComponent<Engine::ParticleSystem>();
    }
    // The first three ratings are damage, health and speed, and the flags say which of them grow.
    // Only damage does, so only its row may play the animation and particles. The fourth rating
    // has no bar in this test.
    bars.SetupParameters({3, 5, 0, 4}, true, false, false);
    auto active = [](const Col::LobbyCardDefaultParametersUI::Parameter& p) {
        int n = 0;
        for (auto* s : p._segmentsGO) n += s->activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(active(bars._damageParametr), 3);
    EXPECT_EQ(active(bars._hpParametr), 5);
    EXPECT_EQ(active(bars._speedParametr), 0);
    // A rating of zero empties the bar but keeps the row itself visible.
    EXPECT_TRUE(bars._speedParametr._root->activeSelf());
    bars.PlayParametersAnimation();
    EXPECT_EQ(bars._damageParametr._parameterUpgradeAnimation->played, std::vector<std::string>{"ParameterUpgrade"});
    EXPECT_TRUE(bars._hpParametr._parameterUpgradeAnimation->played.empty());
    EXPECT_TRUE(bars._damageParametr._parameterParticleSystem->isPlaying());
    EXPECT_FALSE(bars._hpParametr._parameterParticleSystem->isPlaying());
    // Puts live particles into the system first. Without them the last check would pass even if
    // stopping left particles behind.
    bars._damageParametr._parameterParticleSystem->Emit();
    bars.StopParametersParticles();
    EXPECT_FALSE(bars._damageParametr._parameterParticleSystem->isPlaying());
    EXPECT_FALSE(bars._damageParametr._parameterParticleSystem->hasParticles());
}

TEST(GrowthTest, SmallValuesCountFromOneDecimal) {
    // The limit follows from rounding to one decimal: 0.04 becomes 0.0 and counts as no growth,
    // while 0.06 becomes 0.1 and does.
    for (auto [v, grows] : {std::pair{0.04f, false}, std::pair{0.06f, true}, std::pair{0.0f, false}, std::pair{12.0f, true}})
        EXPECT_EQ(Col::ShowsGrowth(v), grows) << v;
}

}  // namespace
}  // namespace Halvrek::Testing
