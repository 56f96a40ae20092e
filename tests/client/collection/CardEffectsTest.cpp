// The perk row, the perk selector, the level track and the perk details over the archer of the card
// world: Common (perk runes 0/10/3, experience 0/100/200, slots unlock at card grades 3, 5, 7), slot 1
// marked not upgradable.
#include "client/collection/CardEffectsUI.h"

#include "tests/client/collection/CardKindsDoubles.h"
#include "tests/client/collection/CardRecords.h"
#include "tests/client/collection/CollectionViews.h"

namespace Halvrek::Testing {
namespace {

class CardEffectsTest : public ::testing::Test, public CollectionRig {
protected:
    CardEffectsTest() : CollectionRig(true) {
        // Gives the level label a known text, so that a locked item can be checked as "LV 6".
        Client::LocalizationTable::Current().SetText("LevelShort", "LV");
        ScriptedSquad& squad = kinds.AddSquad("archer");
        // Two perks against three items in the row and in the selector, so each test also covers
        // an item with nothing to show.
        squad.effects = {{"perk-a", "A", true, "a"}, {"perk-b", "B", true, "b"}};
        squad.perkNames[0] = {{0, "Sharp I"}, {1, "Sharp II"}, {2, "Sharp III"}};
        archer = &Card("archer");
        record = ArcherRecord();
        // One entry per unlocked slot, holding its grade counted from 0. Slot 0 is thus unlocked
        // at its first grade, shown as "1", and slot 1 has no entry and counts as locked.
        record->PerkSlots = std::vector<int32_t>{0};
        // Below the 100 that the next grade costs, so a test that needs an affordable upgrade has
        // to raise it.
        record->Experience = 50;
    }
    SharedLogic::MetaModels::CardsModel::CollectionModel::CardModel* ArcherRecord() {
        // Points into the live model, so tests change grades and experience by writing to the
        // record and then refreshing the view.
        return FindCardRecord(*models.model, "archer");
    }
    // Makes an item with every part in place, since setup and animation write to them. The parent
    // may be null, and the item then stays at the root.
    Col::CardEffectItemUI& Item(Engine::Transform* parent, const std::string& name) {
        Engine::GameObject& o = world.CreateUIObject(name);
        if (parent) o.transform().SetParent(parent);
        auto& item = o.AddComponent<Col::CardEffectItemUI>();
        item._iconImages = {&Widget<UI::Image>(o, "icon"), &Widget<UI::Image>(o, "locked")};
        item._bgImage = &Widget<UI::Image>(o, "bg");
        // A marker value: if it is still there after setup, the item did not touch its background.
        item._bgImage->sprite = "bg-authored";
        item._currentLevelText = &Widget<UI::Text>(o, "level");
        item._currentLevelGO = &item._currentLevelText->gameObject();
        item._unlockedAtLevelText = &Widget<UI::Text>(o, "unlocks");
        item._unlockedAtlevelGO = &item._unlockedAtLevelText->gameObject();
        item._upgradableGO = &Widget<UI::Image>(o, "upgradable").gameObject();
        item._lockGO = &Widget<UI::Image>(o, "lock").gameObject();
        item._button = &o.AddComponent<UI::Button>();
        item._availablePerkUpgradeEffect = {&Widget<Engine::ParticleSystem>(o, "glow")};
        item._perkUnlockAnimator = &o.AddComponent<Engine::Animator>();
        // Starts switched off, so that finding it enabled later can come only from the unlock
        // animation.
        item._perkUnlockAnimator->SetEnabled(false);
        item._fadeGroup = &o.AddComponent<UI::CanvasGroup>();
        return item;
    }

    ScriptedKinds kinds;
    Cards::Card* archer = nullptr;
    SharedLogic::MetaModels::CardsModel::CollectionModel::CardModel* record = nullptr;
};

TEST_F(CardEffectsTest, RowItemsShowLevelsLocksAndBackgroundsAndClickOnce) {
    Engine::GameObject& rowObject = world.CreateUIObject("row");
    auto& row = rowObject.AddComponent<Col::LobbyCardEffectsUI>();
    // One item more than there are perks; the third has to be hidden.
    for (int i = 0; i < 3; ++i) row._effectItemsUI.push_back(&Item(&rowObject.transform(), "item"));
    std::vector<int32_t> clicks;
    row.OnClickEffect.Subscribe([&](int32_t i) { clicks.push_back(i); });
    auto effects = kinds.squads["archer"]->effects;
    // Repeated on purpose. If each setup added another listener, the single press further down
    // would be reported three times.
    for (int i = 0; i < 3; ++i) row.Setup(effects, "bg", "bg-max", archer);

    Col::CardEffectItemUI& unlocked = *row._effectItemsUI[0];
    EXPECT_EQ(unlocked._currentLevelText->text, "1");
    EXPECT_TRUE(unlocked._currentLevelGO->activeSelf());
    EXPECT_FALSE(unlocked._lockGO->activeSelf());
    EXPECT_FALSE(unlocked._iconImages[1]->gameObject().activeSelf());
    EXPECT_EQ(unlocked._iconImages[0]->sprite, "perk-a");
    EXPECT_EQ(unlocked._bgImage->sprite, "bg");
    EXPECT_FALSE(unlocked._upgradableGO->activeSelf()) << "too little experience";
    EXPECT_FALSE(unlocked._availablePerkUpgradeEffect[0]->enabled());

    Col::CardEffectItemUI& locked = *row._effectItemsUI[1];
    EXPECT_TRUE(locked._lockGO->activeSelf());
    EXPECT_TRUE(locked._unlockedAtlevelGO->activeSelf());
    EXPECT_FALSE(locked._currentLevelGO->activeSelf());
    // Slot 1 unlocks at card grade 5, and grades are counted from 0, so the player reads 5 + 1 =
    // 6.
    EXPECT_EQ(locked._unlockedAtLevelText->text, "LV 6");
    EXPECT_EQ(locked._bgImage->sprite, "bg-authored") << "a locked item keeps its background";
    EXPECT_FALSE(row._effectItemsUI[2]->gameObject().activeSelf()) << "no third perk";

    // Must come before the press: without a frame the items have not started, and nobody listens
    // to the button.
    loop.RunFrame(0.02f);  // the items start and listen to their buttons
    locked._button->Press();
    // The value is the item's index, and it arrives although the item is locked, so a locked perk
    // can still be selected.
    EXPECT_EQ(clicks, std::vector<int32_t>{1}) << "one click however often the row was set up";

    record->PerkSlots = std::vector<int32_t>{2};  // the last grade
    record->Experience = 500;
    // Experience and runes are now plentiful, so the missing upgrade mark can be due only to the
    // last grade.
    resources.runes = 100;
    // Refreshes the items from the changed record without another Setup.
    row.UpdateView();
    EXPECT_EQ(unlocked._bgImage->sprite, "bg-max");
    EXPECT_EQ(unlocked._currentLevelText->text, "3");
    EXPECT_FALSE(unlocked._upgradableGO->activeSelf()) << "nothing to buy at the last grade";

    // Back to the middle grade with the same wealth: the next one costs 200 experience and 3
    // runes, so now the mark and the glow come on.
    record->PerkSlots = std::vector<int32_t>{1};
    row.UpdateView();
    EXPECT_TRUE(unlocked._upgradableGO->activeSelf());
    EXPECT_TRUE(unlocked._availablePerkUpgradeEffect[0]->enabled());

    row.PlayPerkUnlockAnimation(0);
    EXPECT_TRUE(unlocked._perkUnlockAnimator->enabled());
    // Checked on both sides of the end: the animator still runs after 3.4 s and is off after 3.6
    // s, so the animation lasts about three and a half seconds.
    RunFor(3.4f);
    EXPECT_TRUE(unlocked._perkUnlockAnimator->enabled());
    RunFor(0.2f);
    EXPECT_FALSE(unlocked._perkUnlockAnimator->enabled());
}

// The perk details with a selector of three items, a track of three levels and the rune widgets.
class PerkDetailsTest : public CardEffectsTest {
protected:
    PerkDetailsTest() {
        Engine::GameObject& root = world.CreateUIObject("details");
        details = &root.AddComponent<Col::CardEffectsDetails>();
        // The kinds are given before the first Open, which reads perk names and texts through
        // them.
        details->SetKinds(kinds);
        Engine::GameObject& selectorObject = ChildObject(world, root.transform(), "selector");
        selector = &selectorObject.AddComponent<Col::EffectsDisplayUI>();
        selector->SetServices(kinds, tweens);
        // Size and scale of the selected item; the others get the scale on top, so 100 becomes 50.
        selector->_effectBaseSize = {100, 100};
        selector->_effectBaseScale = 0.5f;
        selector->_selectedEffectNameText = &Widget<UI::Text>(selectorObject, "name");
        selector->_selectedEffectDescriptionText = &Widget<UI::Text>(selectorObject, "description");
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject& holder = ChildObject(world, selectorObject.transform(), "holder");
            selector->_effectItemsTransforms.push_back(&static_cast<Engine::RectTransform&>(holder.transform()));
            selector->_effectItemsUI.push_back(&Item(&holder.transform(), "item"));
            selector->_perkSelectorsGO.push_back(&ChildObject(world, holder.transform(), "frame"));
            selector->_killMagnetRune.push_back(&Widget<Col::ParticleForceField>(holder, "magnet"));
            // Spacers stand between items, so three items have two of them.
            if (i < 2) selector->_spacers.push_back(&ChildObject(world, selectorObject.transform(), "spacer"));
        }
        details->_effectsDisplayUI = selector;
        Engine::GameObject& trackObject = ChildObject(world, root.transform(), "track");
        track = &trackObject.AddComponent<Col::EffectUpgradeDisplayUI>();
        track->SetTweenManager(tweens);
        // With 60 for a segment and 10 for a spacer, the bar at grade 1 is 60 + 10 = 70 wide, the
        // number the tests look for.
        track->_segmentLength = 60;
        track->_spacerLength = 10;
        track->_lockedLevelSprite = "locked";
        track->_unlockedLevelSprite = "unlocked";
        // Each pair holds the picture for the current level first and the one for the other levels
        // second.
        track->_leftProgressPart = {"left-current", "left-other"};
        track->_middleProgressPart = {"mid-current", "mid-other"};
        track->_progressTransform = &static_cast<Engine::RectTransform&>(ChildObject(world, trackObject.transform(), "bar").transform());
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject& mark = ChildObject(world, trackObject.transform(), "mark");
            Col::EffectUpgradeDisplayUI::EffectUpgradeLevel level;
            level._levelRootTransform = &mark.transform();
            level._backgroundImage = &Widget<UI::Image>(mark, "background");
            level._bgImage = &Widget<UI::Image>(mark, "selected");
            level._fgImage = &Widget<UI::Image>(mark, "fg");
            level._upgradeArrowGO = &ChildObject(world, mark.transform(), "arrow");
            level._levelText = &Widget<UI::Text>(mark, "text");
            level._levelButton = &mark.AddComponent<UI::Button>();
            level._levelIndex = i;
            // Only the first mark uses the left-hand pictures; those after it use the middle ones.
            level.isMiddleProgressPart = i > 0;
            // The struct is copied into the list, so its fields have to be filled in before this
            // line.
            track->_effectUpgradeLevels.push_back(level);
        }
        details->_effectUpgradeDisplayUI = track;
        Engine::GameObject& runesObject = ChildObject(world, root.transform(), "runes");
        runeBar = &runesObject.AddComponent<Col::RunesDisplayUI>();
        runeBar->SetServices(runeData, tweens);
        runeBar->_progressText = &Widget<UI::Text>(runesObject, "text");
        counters = &runesObject.AddComponent<Col::RuneCounterDisplayUI>();
        counters->SetServices(runeData, tweens);
        // Each of the three counters writes to a text of its own, so the tests can read them
        // apart.
        for (auto* anim : {&counters->_rarityRuneAnimationData, &counters->_nationRuneAnimationData,
                           &counters->_universalRuneAnimationData})
            anim->valueText = &Widget<UI::Text>(runesObject, "count");
        details->_runesDisplayUI = runeBar;
        details->_runeCounterDisplayUI = counters;
        details->_levelUpButton = &Widget<UI::Button>(root, "levelUp");
        details->_levelUpButtonGO = &details->_levelUpButton->gameObject();
        details->_levelUpButtonImage = &details->_levelUpButtonGO->AddComponent<UI::Image>();
        details->_levelUpButtonGO->AddComponent<Col::ButtonSpriteState>();
        details->_costLevelUpText = &Widget<UI::Text>(root, "cost");
        details->_levelUpText = &Widget<UI::Text>(root, "label");
        // Every colour and sprite here differs from the others of its sort, so a check can tell
        // exactly which state was chosen.
        buttons._activeLevelUpColor = {0, 1, 0, 1};
        buttons._inactiveLevelUpColor = {0.5f, 0.5f, 0.5f, 1};
        buttons._activeCostColor = {1, 1, 1, 1};
        buttons._notEnoughExpColor = {1, 0, 0, 1};
        buttons._activeLevelUpSprite = "on";
        buttons._inactiveLevelUpSprite = "off";
        buttons._activePressedLevelUpSprite = "on-pressed";
        buttons._inactivePressedLevelUpSprite = "off-pressed";
        // Without this frame the buttons have no listeners yet, and the presses in the tests would
        // do nothing.
        loop.RunFrame(0.02f);  // every widget starts
    }
    // The last three numbers are the rune counts for rarity, nation and universal, in that order.
    // The bar shows their sum: 4, 3 and 5 read as 12.
    void Open(int32_t perk, int32_t r, int32_t n, int32_t u) {
        details->SetupEffectsDetails(archer, true, perk, "level-bg", "bg", "bg-max", r, n, u, buttons);
    }
    std::string Pressed() const { return details->_levelUpButtonGO->GetComponent<Col::ButtonSpriteState>()->pressedSprite; }

    class Runes final : public Col::IRuneDataProvider {
    public:
        Col::RuneData GetRuneData(const std::string& name) const override {
            // Answers with the asked name as the icon, so each rune gets a picture of its own
            // without any real rune data.
            Col::RuneData d;
            d._runeIcon = name;
            return d;
        }
    } runeData;
    Col::CardEffectsDetails* details = nullptr;
    Col::EffectsDisplayUI* selector = nullptr;
    Col::EffectUpgradeDisplayUI* track = nullptr;
    Col::RunesDisplayUI* runeBar = nullptr;
    Col::RuneCounterDisplayUI* counters = nullptr;
    Col::LevelUpButtonData buttons;
};

TEST_F(PerkDetailsTest, EnoughRunesButTooLittleExperienceMarksTheCost) {
    // 4 + 3 + 5 = 12 runes against a need of 10, but 50 experience against a cost of 100. The
    // button is inactive, and the cost turns to its warning colour to show what is lacking.
    Open(0, 4, 3, 5);
    EXPECT_TRUE(details->gameObject().activeSelf());
    EXPECT_EQ(details->_costLevelUpText->text, "<sprite=9> 100");
    EXPECT_EQ(details->_costLevelUpText->color, buttons._notEnoughExpColor);
    EXPECT_EQ(details->_levelUpText->color, buttons._inactiveLevelUpColor);
    EXPECT_EQ(details->_levelUpButtonImage->sprite, "off");
    EXPECT_EQ(Pressed(), "off-pressed");
    EXPECT_TRUE(runeBar->gameObject().activeSelf());
    EXPECT_TRUE(details->_levelUpButtonGO->activeSelf());
    EXPECT_TRUE(track->gameObject().activeSelf());
    EXPECT_EQ(runeBar->_progressText->text, "12/10");
    EXPECT_EQ(selector->_selectedEffectNameText->text, "Sharp I");
    EXPECT_EQ(selector->_selectedEffectDescriptionText->text, "Sharp I text") << "nothing to buy: no preview";

    // 4 + 3 + 2 = 9 runes, one too few. The cost now keeps its normal colour although experience
    // is short as well: the warning is for the case where experience alone stands in the way.
    Open(0, 4, 3, 2);  // neither enough
    EXPECT_EQ(details->_costLevelUpText->color, buttons._activeCostColor);
    EXPECT_EQ(details->_levelUpButtonImage->sprite, "off");

    // Exactly enough of both, 100 experience and 4 + 3 + 3 = 10 runes, so the comparisons have to
    // accept equal amounts.
    record->Experience = 100;
    resources.runes = 9;
    Open(0, 4, 3, 3);
    EXPECT_EQ(details->_levelUpText->color, buttons._activeLevelUpColor);
    EXPECT_EQ(details->_levelUpButtonImage->sprite, "on");
    EXPECT_EQ(Pressed(), "on-pressed");
}

TEST_F(PerkDetailsTest, ALockedPerkShowsNoCostNoBarAndNoButton) {
    Open(0, 4, 3, 5);
    // Selecting through the item must refresh the whole view, with no second call to Open.
    selector->_effectItemsUI[1]->_button->Press();  // the selector's item 1: slot 1, locked and not upgradable
    EXPECT_EQ(details->SelectedEffectIndex(), 1);
    EXPECT_EQ(details->_costLevelUpText->text, "<sprite=9> -");
    EXPECT_FALSE(runeBar->gameObject().activeSelf());
    EXPECT_FALSE(details->_levelUpButtonGO->activeSelf());
    EXPECT_FALSE(track->gameObject().activeSelf()) << "not upgradable at all";
    // A locked perk has no grade to measure, so the width has to stop at 0 instead of going below
    // it.
    EXPECT_FLOAT_EQ(track->_progressTransform->sizeDelta.x, 0) << "never a negative bar";

    // False closes the view. The perk index 0 passed here must not replace the selection, which
    // the last check finds still at 1.
    details->SetupEffectsDetails(archer, false, 0, "level-bg", "bg", "bg-max", 0, 0, 0, buttons);
    EXPECT_FALSE(details->gameObject().activeSelf());
    // The item itself still exists and can be pressed, so the closed view must have let go of its
    // events.
    selector->_effectItemsUI[0]->_button->Press();
    EXPECT_EQ(details->SelectedEffectIndex(), 1) << "a closed view no longer listens";
}

TEST_F(PerkDetailsTest, SelectorAndTrackMarkTheSelection) {
    // Slot 0 at its middle grade, with the means for the last one, so that the marks below, at and
    // above the current grade can be told apart in one go.
    record->PerkSlots = std::vector<int32_t>{1};
    record->Experience = 500;
    resources.runes = 100;
    Open(0, 4, 3, 5);
    EXPECT_EQ(selector->_effectItemsTransforms[0]->sizeDelta, (Mathf::Vector2{100, 100}));
    EXPECT_EQ(selector->_effectItemsTransforms[1]->sizeDelta, (Mathf::Vector2{50, 50}));
    // The size and the scale both shrink by half: the holder takes less room and its content is
    // drawn smaller to fit.
    EXPECT_EQ(selector->_effectItemsTransforms[1]->localScale(), (Mathf::Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(selector->_perkSelectorsGO[0]->activeSelf());
    EXPECT_FALSE(selector->_perkSelectorsGO[1]->activeSelf());
    EXPECT_FLOAT_EQ(selector->_effectItemsUI[1]->_fadeGroup->alpha, 0.6f);
    EXPECT_TRUE(selector->_spacers[0]->activeSelf());
    EXPECT_FALSE(selector->_spacers[1]->activeSelf()) << "two perks, one spacer";
    // The holder goes away together with its unused item, so it leaves no gap in the row.
    EXPECT_FALSE(selector->_effectItemsTransforms[2]->gameObject().activeSelf());
    // The next grade is affordable, with 500 of 200 experience and 12 of 3 runes, so the text
    // previews it.
    EXPECT_EQ(selector->_selectedEffectDescriptionText->text, "Sharp II preview");

    auto& marks = track->_effectUpgradeLevels;
    // One segment and one spacer: 60 + 10.
    EXPECT_FLOAT_EQ(track->_progressTransform->sizeDelta.x, 70);
    EXPECT_EQ(marks[1]._fgImage->sprite, "unlocked");
    EXPECT_EQ(marks[2]._fgImage->sprite, "locked");
    // The arrow sits on the level that can be bought next. That level is still locked, so its
    // number is half transparent.
    EXPECT_TRUE(marks[2]._upgradeArrowGO->activeSelf());
    EXPECT_FLOAT_EQ(marks[2]._levelText->color.a, 0.5f);
    // After opening, the selected mark is the perk's current grade.
    EXPECT_TRUE(marks[1]._bgImage->gameObject().activeSelf());
    // Mark 1 is current and in the middle; mark 0 is the left end and no longer current, so it
    // takes the second picture of its own pair.
    EXPECT_EQ(marks[1]._backgroundImage->sprite, "mid-current");
    EXPECT_EQ(marks[0]._backgroundImage->sprite, "left-other");

    // Looking at another level moves the highlight and changes the text but buys nothing: the
    // record stays at grade 1.
    marks[2]._levelButton->Press();
    EXPECT_EQ(selector->_selectedEffectDescriptionText->text, "Sharp III text") << "above the current grade: no preview";
    EXPECT_TRUE(marks[2]._bgImage->gameObject().activeSelf());
    EXPECT_FALSE(marks[1]._bgImage->gameObject().activeSelf());
    // Going back to the current grade brings the preview back, so the choice between text and
    // preview is made on each selection and not just on opening.
    marks[1]._levelButton->Press();
    EXPECT_EQ(selector->_selectedEffectDescriptionText->text, "Sharp II preview");
}

TEST_F(PerkDetailsTest, OnePerkShowsNoFrameAndNoSpacer) {
    // Cut down before Open, so the selector is built for a single perk. With nothing to choose
    // between, even the selected item has no frame.
    kinds.squads["archer"]->effects.resize(1);
    Open(0, 0, 0, 0);
    for (auto* frame : selector->_perkSelectorsGO) EXPECT_FALSE(frame->activeSelf());
    for (auto* spacer : selector->_spacers) EXPECT_FALSE(spacer->activeSelf());
}

TEST_F(PerkDetailsTest, LevelUpRunsTheCountersTheTrackAndReleasesTheButtonAtTheEnd) {
    // Enough for the grade that costs 100, while 4 + 3 + 5 = 12 runes cover the 10 it needs.
    record->Experience = 150;
    resources.runes = 100;
    Open(0, 4, 3, 5);
    std::vector<int32_t> asked;
    details->OnClickLevelUpButton.Subscribe([&](int32_t i) { asked.push_back(i); });
    details->_levelUpButton->Press();
    // The press just reports which perk is wanted. The test then does the upgrade itself, so the
    // order of the next steps is its own to keep.
    EXPECT_EQ(asked, std::vector<int32_t>{0});

    // The upgrade as the command makes it: grade 1, 100 experience and 10 runes spent (4, 3, then 3 universal).
    record->PerkSlots = std::vector<int32_t>{1};
    record->Experience = 50;
    // The first three numbers are the runes before the upgrade and the next three those left after
    // it: rarity 4 to 0, nation 3 to 0, universal 5 to 2.
    details->StartLevelUp(4, 3, 5, 0, 0, 2, 0);
    // The button stays blocked while the counters run, so a second upgrade cannot be asked for
    // halfway through.
    EXPECT_FALSE(details->_levelUpButton->interactable);
    // The counters still show the old amounts here, while the level and the cost checked below
    // already show the new ones.
    EXPECT_EQ(counters->_rarityRuneAnimationData.valueText->text, "4");
    EXPECT_EQ(counters->_universalRuneAnimationData.valueText->text, "5");
    EXPECT_EQ(selector->_effectItemsUI[0]->_currentLevelText->text, "2");
    EXPECT_EQ(details->_costLevelUpText->text, "<sprite=9> 200");
    // Long enough for the counters, the track and the rune bar to finish, which is when the button
    // is released.
    RunFor(1.2f);
    EXPECT_EQ(counters->_rarityRuneAnimationData.valueText->text, "0");
    EXPECT_EQ(counters->_universalRuneAnimationData.valueText->text, "2");
    EXPECT_EQ(track->CurrentEffectLevel(), 1);
    EXPECT_FLOAT_EQ(track->_progressTransform->sizeDelta.x, 70);
    // 0 + 0 + 2 runes are left, and the next grade needs 3.
    EXPECT_EQ(runeBar->_progressText->text, "2/3");
    EXPECT_TRUE(details->_levelUpButton->interactable);
}

TEST_F(PerkDetailsTest, AFreeLevelUpReleasesTheButtonAtOnce) {
    record->Experience = 150;
    Open(0, 0, 0, 0);
    // The upgrade is put into the record first, as in the paid case.
    record->PerkSlots = std::vector<int32_t>{1};
    // Runes for grade 1 cost nothing here: the bar's count ends inside the call.
    runeBar->SetupProgress(0, 0, Cards::Rarity::Common, 0, Cards::Nation::Celt, 0);
    details->StartLevelUp(0, 0, 0, 0, 0, 0, 0);
    // Checked with no time run in between. The end of the count arrives while StartLevelUp is
    // still running, so the button has to be blocked before the count starts; blocked afterwards,
    // it would never be released.
    EXPECT_TRUE(details->_levelUpButton->interactable);
}

}  // namespace
}  // namespace Halvrek::Testing
