// Battles against the computer through the whole application on the product's own templates: the
// troops' views, banners, models and marks as the content authors them. A card aimed at an enemy squad
// it counters marks that squad's banner good, one aimed at a squad that counters it marks it bad; a
// deck holding the trap warms, and the trap it plays lays its model on the field; a deck of neither
// knights nor archers warms, and its squads come onto the field with their banners. Each battle is played
// again from the same start with the same moves and gives the same checksums. The battle screen's parts
// (the dragged card, the drop marker, the bars, the flags and their HUD statuses, arrows and their hits,
// the squads' views, the bodies that stay, the selection rings, the concede controls) are made from the content and react.
#include <cmath>

#include "client/battle/hud/AutoBattleControlViewUI.h"
#include "client/battle/hud/HudWidgets.h"
#include "client/battlefield/buildings/FlagView.h"
#include "client/battlefield/effects/AuraView.h"
#include "client/battlefield/effects/OrderTrajectory.h"
#include "client/battlefield/buildings/TrapViews.h"
#include "client/battlefield/effects/ProjectileView.h"
#include "client/battlefield/effects/SceneEffects.h"
#include "client/battlefield/effects/VisualEffects.h"
#include "client/battlefield/views/BattleSignals.h"
#include "client/battlefield/sceneui/ReserveTargetPoint.h"
#include "client/battlefield/ui/TroopBanner.h"
#include "client/battlefield/units/SquadView.h"
#include "client/battlefield/units/UnitView.h"
#include "client/ui/common/Buttons.h"
#include "client/shell/contracts/ClientSignals.h"
#include "platform/engine/AudioOutput.h"
#include "platform/signals/SignalHub.h"
#include "platform/simkit/SimulationSession.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/Widgets.h"
#include "sim/schema/components/Flag.h"
#include "tests/client/app/composition/product/ProductBattleRig.h"

namespace Halvrek::Client::Testing {
namespace {

// The banner's efficiency mark: its sprite while shown, "" while hidden.
std::string EfficiencyMark(const Battle::Troops::TroopData& troop) {
    auto* view = dynamic_cast<Battle::TroopView*>(troop.view);
    Battle::TroopBanner* banner = view ? view->Banner() : nullptr;
    Engine::Transform* shield = banner ? banner->transform().Find("Shield") : nullptr;
    Engine::Transform* mark = shield ? shield->Find("Efficiency") : nullptr;
    auto* image = mark ? mark->gameObject().GetComponent<Halvrek::UI::Image>() : nullptr;
    if (image == nullptr) return "<no mark>";
    return mark->gameObject().activeInHierarchy() ? image->sprite : "";
}

TEST_F(ProductBattleTest, ACardAimedAtASquadItCountersMarksItGoodAndOneAimedAtItsCounterMarksItBad) {
    StartTrainingWith("archer,0,1;knight,0,1", "knight,0,1;archer,0,1");
    struct Aimed {
        std::string good, goodAfter, bad, badAfter;
        bool found = false;
    } aimed;
    // The computer's knight and archer come onto the field; the player drags the archer card onto the knight
    // (archers beat swordsmen) and plays it there, then drags the knight card onto the archer. Each mark
    // goes once its card is let go.
    const auto moves = [&] {
        aimed = {};
        const auto running = [&] { return Manager()->BattleState == Systems::BattleState::Running; };
        const auto ready = [&] { return EnemySquad("knight") && EnemySquad("archer") && HandCard("archer") && HandCard("knight"); };
        if (!RunUntil([&] { return ready() || !running(); }, 1500) || !running()) return;
        aimed.found = true;
        const auto knight = EnemySquad("knight");
        const auto archer = EnemySquad("archer");
        PressAndDrag(*HandCard("archer"), ScreenOf(knight->view->Position()));
        aimed.good = EfficiencyMark(*knight);
        Release();
        aimed.goodAfter = EfficiencyMark(*knight);
        PressAndDrag(*HandCard("knight"), ScreenOf(archer->view->Position()));
        aimed.bad = EfficiencyMark(*archer);
        Release();
        aimed.badAfter = EfficiencyMark(*archer);
    };
    const Played first = PlayAndConcedeWith(moves);
    ASSERT_TRUE(first.ended);
    ASSERT_TRUE(aimed.found) << "the computer's knight and archer never both stood on the field";
    EXPECT_EQ(aimed.good, "ui/button_green");
    EXPECT_EQ(aimed.goodAfter, "");
    EXPECT_EQ(aimed.bad, "ui/button_red");
    EXPECT_EQ(aimed.badAfter, "");
    const auto again = Replay(first, moves);
    EXPECT_FALSE(again.empty());
    ExpectSameChecksums(first.checksums, again);
}

TEST_F(ProductBattleTest, ADeckHoldingTheTrapWarmsAndThePlayedTrapLaysItsModel) {
    StartTrainingWith("trap,0,1;knight,0,1", "knight,0,1;archer,0,1");
    struct Laid {
        bool played = false, inited = false, shown = false, linked = false, triggerEffect = false;
        std::string code;
    } laid;
    const auto moves = [&] {
        laid = {};
        auto* hand = MainView() ? MainView()->HandView() : nullptr;
        if (!RunUntil([&] { return HandCard("trap") && hand && hand->ManaInt() >= HandCard("trap")->Mana(); }, 600)) return;
        // Just below the middle of the field on the screen.
        const Mathf::Vector3 middle{0, 0, 0};
        const Engine::Vector2 field = ScreenOf(middle);
        PressAndDrag(*HandCard("trap"), {field.x, field.y - 60});
        Release();
        laid.played = RunUntil([&] {
            for (const auto& troop : Manager()->Troops)
                if (troop && troop->isLocalTeam && troop->IsTrap()) return true;
            return false;
        }, 100);
        for (int i = 0; i < 3; ++i) Frame();
        for (const auto& troop : Manager()->Troops) {
            if (!troop || !troop->isLocalTeam || !troop->IsTrap() || troop->view == nullptr) continue;
            auto* view = dynamic_cast<Battle::TroopView*>(troop->view);
            auto* trap = view ? view->gameObject().GetComponent<Battle::TrapView>() : nullptr;
            if (trap == nullptr) continue;
            laid.inited = trap->IsInited();
            laid.code = trap->GetViewCode();
            Engine::Transform* model = trap->GetViewTransform();
            laid.shown = model != nullptr && model->gameObject().activeInHierarchy();
            laid.triggerEffect = trap->TriggeredEffectTemplate() != nullptr;
            laid.linked = trap->Links() != nullptr && trap->Links()->Animator() != nullptr && trap->Links()->GroundEffectRoot() != nullptr;
        }
    };
    const Played first = PlayAndConcedeWith(moves);
    // The battle ran at all: both decks were warmed, the trap's effects among them.
    ASSERT_FALSE(first.checksums.empty());
    ASSERT_TRUE(first.ended);
    EXPECT_TRUE(laid.played);
    EXPECT_TRUE(laid.inited);
    EXPECT_EQ(laid.code, "trap");
    EXPECT_TRUE(laid.shown);
    EXPECT_TRUE(laid.linked);
    // Its trigger's effect came with the warmed effects: the trap's unit effects were warmed with its deck.
    EXPECT_TRUE(laid.triggerEffect);
    const auto again = Replay(first, moves);
    EXPECT_FALSE(again.empty());
    ExpectSameChecksums(first.checksums, again);
}

TEST_F(ProductBattleTest, ADeckOfOtherTroopsWarmsAndItsSquadsComeOntoTheFieldWithTheirBanners) {
    StartTrainingWith("spearman,0,1;horseman,0,1", "knight,0,1;archer,0,1");
    struct Fielded {
        std::map<std::string, bool> played, bannered;
    } fielded;
    const auto moves = [&] {
        fielded = {};
        auto* hand = MainView() ? MainView()->HandView() : nullptr;
        const Engine::Vector2 field = ScreenOf(Mathf::Vector3{0, 0, 0});
        // Each to its own spot below the middle of the field.
        for (const auto& [card, dx] : {std::pair{"spearman", -80.0f}, std::pair{"horseman", 80.0f}}) {
            const std::string code = card;  // a lambda cannot capture a structured binding in C++20
            // The battle charges its own settings' cost, which may pass the catalogue's that the hand shows.
            const int32_t cost = BattleMana(code);
            if (!RunUntil([&] { return HandCard(code) && hand && hand->ManaInt() >= cost; }, 1500)) return;
            PressAndDrag(*HandCard(code), {field.x + dx, field.y - 60});
            Release();
            const auto mine = [&] {
                for (const auto& troop : Manager()->Troops)
                    if (troop && troop->isLocalTeam && troop->IsSquad() && troop->code == code) return troop;
                return std::shared_ptr<Battle::Troops::TroopData>{};
            };
            fielded.played[code] = RunUntil([&] { return mine() != nullptr; }, 200);
            fielded.bannered[code] = RunUntil([&] {
                const auto troop = mine();
                auto* view = troop ? dynamic_cast<Battle::TroopView*>(troop->view) : nullptr;
                return view != nullptr && view->Banner() != nullptr;
            }, 50);
        }
    };
    const Played first = PlayAndConcedeWith(moves);
    ASSERT_FALSE(first.checksums.empty());
    ASSERT_TRUE(first.ended);
    for (const char* code : {"spearman", "horseman"}) {
        EXPECT_TRUE(fielded.played[code]) << code;
        EXPECT_TRUE(fielded.bannered[code]) << code;
    }
    const auto again = Replay(first, moves);
    EXPECT_FALSE(again.empty());
    ExpectSameChecksums(first.checksums, again);
}

// The battle's views are ready before it runs: while it loads, every entity view's template and the
// banners' are read and the battle pool holds banners made then. A squad coming onto the field (with
// the computer's meanwhile) reads no template, and its banner is one of the pool's.
TEST_F(ProductBattleTest, SquadsComingOntoTheFieldReadNoTemplateAndTakeBannersMadeWhileTheBattleLoaded) {
    auto* main = StartRunning("spearman,0,1;horseman,0,1", "knight,0,1;archer,0,1");
    ASSERT_NE(main, nullptr);
    auto pool = client->SceneScope()->Resolve<BaseSceneObjectsPool>();
    const auto bannered = [&] {
        size_t n = 0;
        for (const auto& troop : Manager()->Troops)
            if (auto* view = troop ? dynamic_cast<Battle::TroopView*>(troop->view) : nullptr; view && view->Banner()) ++n;
        return n;
    };
    const Engine::Vector2 field = ScreenOf(Mathf::Vector3{0, 0, 0});
    const int32_t cost = BattleMana("spearman");
    ASSERT_TRUE(RunUntil([&] { return HandCard("spearman") && main->HandView()->ManaInt() >= cost; }, 1500));
    const size_t builds = templates.Builds(), free = pool->FreeCount("TroopBanner"), shown = bannered();
    // Two banners for each card of either deck.
    EXPECT_GE(free, 8u);
    PressAndDrag(*HandCard("spearman"), {field.x - 80, field.y - 60});
    Release();
    const auto spearmen = [&] {
        for (const auto& troop : Manager()->Troops)
            if (auto* view = troop && troop->isLocalTeam && troop->code == "spearman" ? dynamic_cast<Battle::TroopView*>(troop->view) : nullptr;
                view && view->Banner())
                return true;
        return false;
    };
    ASSERT_TRUE(RunUntil(spearmen, 200));
    EXPECT_GT(bannered(), shown);
    EXPECT_EQ(pool->FreeCount("TroopBanner") + (bannered() - shown), free);
    EXPECT_EQ(templates.Builds(), builds);
}

// A squad whose card carries an aura (the catalogue's hawk-eye banner, every effect slot unlocked, the
// computer's only card) comes onto the field with its aura view, whose pooled effect shows on it.
TEST_F(ProductBattleTest, ASquadWhoseCardCarriesAnAuraShowsItsAura) {
    ASSERT_NE(StartRunning("knight,0,1;archer,0,1", "banner-2,0,2,0000"), nullptr);
    std::map<std::string, bool> seen;
    RunUntil([&] {
        const auto banner = EnemySquad("banner-2");
        auto* view = banner ? dynamic_cast<Battle::TroopView*>(banner->view) : nullptr;
        auto* aura = view ? view->gameObject().GetComponent<Battle::AuraView>() : nullptr;
        Battle::AuraEffect* effect = aura && aura->IsInitialized() ? aura->Effect() : nullptr;
        seen["the squad has its aura view"] = seen["the squad has its aura view"] || aura != nullptr;
        seen["the aura view takes its effect"] = seen["the aura view takes its effect"] || effect != nullptr;
        if (effect != nullptr && effect->gameObject().activeInHierarchy() &&
            effect->CurrentDisplayType() != Battle::AuraEffect::DisplayType::Invisible)
            seen["the aura's effect shows"] = true;
        return seen["the aura's effect shows"];
    }, 60 * 60);
    for (const char* what : {"the squad has its aura view", "the aura view takes its effect", "the aura's effect shows"})
        EXPECT_TRUE(seen[what]) << what;
}

// The battle screen's parts as the product composes them, each with what shows that it works: the dragged
// card is drawn under the finger on the HUD's canvas and its drop marker stands on the field; the win-point
// bars draw their values; every flag's view raises its status and the HUD's flag statuses follow, a taken
// flag raises its captured signal and its HUD status takes its holder's colour; an
// archer's arrow flies with its body and lands with its hit; troops sound as they reach the field and a
// hit troop's health bar flashes; a squad drawn onto a foe shows the order's arrow; the HUD's own concede button, then the
// popup's confirm, ends the battle as a defeat.
TEST_F(ProductBattleTest, TheBattleScreensPartsAreMadeFromContentAndReactAsThePlayerSeesThem) {
    auto* hud = StartRunning("archer,0,2;knight,0,2", "knight,0,1;archer,0,1");
    ASSERT_NE(hud, nullptr);
    auto* hand = hud->HandView();
    ASSERT_NE(hand, nullptr);
    std::map<std::string, bool> seen;
    const auto under = [](const Engine::Transform& t, const Engine::Transform& root) {
        for (const Engine::Transform* p = &t; p; p = p->parent())
            if (p == &root) return true;
        return false;
    };
    const auto onCanvas = [](const Engine::Transform& t) {
        for (const Engine::Transform* p = &t; p; p = p->parent())
            if (p->gameObject().GetComponent<Halvrek::UI::Canvas>()) return true;
        return false;
    };
    const auto drawnAt = [](const Engine::Transform& t, Engine::Vector2 point) {
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(&t);
        return rect != nullptr && Halvrek::UI::Contains(Halvrek::UI::ScreenRectOf(*rect, nullptr), point);
    };
    // The archers: the first step of the drag stays over the hand, where the copy shows; then onto the field.
    const int32_t cost = BattleMana("archer");
    ASSERT_TRUE(RunUntil([&] { return HandCard("archer") && hand->ManaInt() >= cost; }, 1500));
    HandCardUI* card = HandCard("archer");
    const int32_t shownCost = card->Mana();  // the hand's price, which the marker repeats
    Halvrek::UI::LayoutScreenCanvases(world);
    const Engine::Vector3 at = card->transform().position();
    const Engine::Vector2 field = ScreenOf(Mathf::Vector3{0, 0, -10});
    const Engine::Vector2 nearCard{at.x, at.y + 50};
    world.input.touches = {Engine::Touch{0, {at.x, at.y}, {}}};
    events.PointerDown(0, {at.x, at.y});
    Frame();
    world.input.touches = {Engine::Touch{0, nearCard, {0, 50}}};
    events.PointerMove(0, nearCard);
    Frame();
    Frame();
    for (Engine::GameObject* o : world.Objects())
        if (auto* copy = o->GetComponent<HandCardUI>(); copy && copy != card && o->activeInHierarchy() && o->transform().parent() == &hand->transform())
            seen["dragged card under the finger"] = drawnAt(o->transform(), nearCard) && onCanvas(o->transform());
    // Let go over the hand (the card goes back), then drag it onto the field.
    lifted = nearCard;
    Release();
    ASSERT_TRUE(RunUntil([&] { return HandCard("archer") && hand->ManaInt() >= cost; }, 300));
    card = HandCard("archer");
    PressAndDrag(*card, field);
    for (Engine::GameObject* o : world.Objects())
        if (auto* marker = o->GetComponent<Battle::ReserveTargetPoint>(); marker && o->activeInHierarchy()) {
            seen["drop marker on the field"] = std::abs(ScreenOf(o->transform().position()).x - field.x) < 2;
            // It names the card with its level and tells its cost, over the squad's ring (not a spell's).
            const auto* name = marker->_nameText.Resolve(*o);
            const auto* cost = marker->_targetManaText.Resolve(*o);
            const auto shown = [&](const std::vector<Battle::ChildRef<Engine::Transform>>& parts) {
                const auto all = Battle::ResolveAll(*o, parts);
                return !all.empty() && all.size() == parts.size() && all.front()->gameObject().activeInHierarchy();
            };
            seen["drop marker names the card and its cost"] = name && name->text.find('\n') != std::string::npos &&
                                                              name->text.find('\n') > 0 && cost && cost->text == std::to_string(shownCost);
            seen["drop marker shows the squad's ring, not a spell's"] = shown(marker->_squadObjects) && !shown(marker->_spellObjects);
            const auto* picture = marker->_cardImage.Resolve(*o);
            seen["drop marker shows the card's picture"] = picture && picture->gameObject().activeInHierarchy() && picture->sprite == "cards/archer";
        }
    Release();

    auto* flags = hud->FlagStatusesView();
    ASSERT_NE(flags, nullptr);
    // A flag taken by a side raises its captured signal, and the HUD's status of that flag takes the
    // colour of the side that holds it.
    std::vector<OnFlagCapturedSignal> captures;
    const auto captured = client->Application().Resolve<Signals::SignalHub>()->Subscribe<OnFlagCapturedSignal>(
        [&](const OnFlagCapturedSignal& s) { captures.push_back(s); });
    auto session = client->Application().Resolve<Battle::IBattleSession>();
    const auto sameColour = [](Mathf::Color a, Mathf::Color b) {
        return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
    };
    ASSERT_FALSE(sameColour(flags->_teamItemColors[0], flags->_teamItemColors[1]));
    std::map<int32_t, int32_t> firstOwners;  // by entity slot: each flag's holder when first seen
    const auto takenFlagsShowTheirHolder = [&] {
        SimKit::SimulationSession* running = session->RunningSession();
        if (running == nullptr) return false;
        const SimKit::Frame& frame = running->VerifiedFrame();
        bool taken = false;
        for (int32_t i = 0; i < frame.EntitySlotCount(); ++i) {
            const SimKit::EntityHandle e = frame.HandleAt(i);
            const auto* flag = frame.Exists(e) ? frame.TryGetPointer<Systems::Flag>(e) : nullptr;
            if (flag == nullptr) continue;
            const int32_t first = firstOwners.try_emplace(i, flag->IdOwner).first->second;
            if (flag->IdOwner < 0 || flag->IsStruggle || (flag->IdInvader >= 0 && flag->IdInvader != flag->IdOwner)) continue;
            const auto item = flags->Items.find(flag->Type);
            const Halvrek::UI::Image* icon = item == flags->Items.end() ? nullptr : item->second->Image.Get();
            const size_t side = flag->IdOwner == Manager()->LocalPlayerIdTeam ? 0 : 1;
            if (icon == nullptr || !sameColour(icon->color, flags->_teamItemColors[side])) return false;
            taken = taken || flag->IdOwner != first;
        }
        return taken;
    };
    const auto& left = hud->_pointsPanel._leftPart;
    int framesRun = 0;
    RunUntil([&] {
        ++framesRun;
        for (Engine::GameObject* o : world.Objects()) {
            if (!o->activeInHierarchy()) continue;
            if (auto* shell = o->GetComponent<Battle::ProjectileView>(); shell && shell->Body() && under(shell->Body()->transform(), o->transform()))
                seen["arrow in flight with its body"] = true;
            if (auto* hit = o->GetComponent<Effects::VisualEffectWithAutocomplete>(); hit && hit->_key == "arrow_hit" && hit->HasPendingReturn())
                seen["arrow's hit where it lands"] = true;
        }
        if (auto* bar = left._pointsSlider.Get(*hud); bar && bar->fillImage && bar->value() < bar->maxValue)
            seen["win-point bar drawn at its value"] = seen["win-point bar drawn at its value"] ||
                                                       (std::abs(bar->fillImage->fillAmount - bar->normalizedValue()) < 1e-4f && bar->fillImage->fillAmount < 1);
        int staying = 0, going = 0;
        for (Engine::GameObject* o : world.Objects())
            if (auto* unit = o->GetComponent<Battle::UnitView>(); unit && unit->IsInit()) ++(unit->StaysOnGroundAfterDeath() ? staying : going);
        seen["some soldiers' bodies will stay, per their card's chance"] = staying > 0 && going > 0;
        // Each foot of a soldier on the meadow's grass leaves the grass footprints.
        for (Engine::GameObject* o : world.Objects())
            if (auto* prints = o->GetComponent<Effects::VisualEffectWithAutocomplete>();
                prints && prints->_key == "footprints-grass" && o->activeInHierarchy() && o->transform().parent() &&
                (o->transform().parent()->gameObject().name() == "FootL" || o->transform().parent()->gameObject().name() == "FootR"))
                seen["soldiers leave footprints under their feet"] = true;
        bool squadViews = false;
        for (const auto& troop : Manager()->Troops)
            if (troop && troop->IsSquad() && troop->view != nullptr)
                if (auto* squad = dynamic_cast<Battle::TroopView*>(troop->view)->gameObject().GetComponent<Battle::SquadView>())
                    squadViews = squad->IsInitialized();
        seen["squads have their squad view"] = squadViews;
        int withFlagView = 0;
        for (Engine::GameObject* o : world.Objects())
            if (auto* flag = o->GetComponent<Battle::FlagView>(); flag && flag->IsInitialized()) ++withFlagView;
        seen["every flag has its view"] = withFlagView == 3;
        seen["the HUD's flag statuses follow the flags"] = flags->Items.size() == 3;
        seen["a taken flag's HUD status shows its holder"] = seen["a taken flag's HUD status shows its holder"] || takenFlagsShowTheirHolder();
        for (const OnFlagCapturedSignal& capture : captures)
            if (capture.ownerId >= 0) seen["a captured flag raises its signal"] = true;
        for (const auto& troop : Manager()->Troops)
            if (auto* view = troop ? dynamic_cast<Battle::TroopView*>(troop->view) : nullptr; view && view->Banner())
                if (auto* bar = view->Banner()->HealthBar(); bar && bar->color.a < 1) seen["a hit troop's health bar flashes"] = true;
        for (const Engine::PlayedSound& sound : world.audio().played())
            if (sound.clip == "fx/troop-arrive") seen["troops sound as they reach the field"] = true;
        return seen["arrow in flight with its body"] && seen["arrow's hit where it lands"] && seen["every flag has its view"] &&
               seen["some soldiers' bodies will stay, per their card's chance"] && seen["squads have their squad view"] &&
               seen["the HUD's flag statuses follow the flags"] && seen["win-point bar drawn at its value"] &&
               seen["a hit troop's health bar flashes"] && seen["troops sound as they reach the field"] &&
               seen["soldiers leave footprints under their feet"] && seen["a taken flag's HUD status shows its holder"] &&
               seen["a captured flag raises its signal"];
    }, 15 * 60);

    // A finger on the player's archers selects them: their ring and their attack range grow on the ground;
    // drawn onto an enemy squad, the order's target shows its own ring, which highlights when let go.
    const auto ring = [&](const char* key) -> const Effects::RangeEffect* {
        for (Engine::GameObject* o : world.Objects())
            if (auto* r = o->GetComponent<Effects::RangeEffect>(); r && r->_key == key && o->activeInHierarchy()) return r;
        return nullptr;
    };
    const auto grown = [&](const char* key) {
        const Effects::RangeEffect* r = ring(key);
        const auto* scaler = r ? r->_scaler.Resolve(r->gameObject()) : nullptr;
        const Engine::RectTransform* canvas = scaler ? scaler->Canvas() : nullptr;
        return canvas != nullptr && canvas->sizeDelta.x > 1 && std::abs(canvas->sizeDelta.x - canvas->sizeDelta.y) < 1e-3f;
    };
    std::shared_ptr<Battle::Troops::TroopData> mine, theirs;
    RunUntil([&] {
        mine = theirs = nullptr;
        for (const auto& troop : Manager()->Troops)
            if (troop && troop->IsSquad() && troop->view != nullptr) (troop->isLocalTeam ? mine : theirs) = troop;
        return mine && theirs && mine->code == "archer";
    }, 10 * 60);
    if (mine && theirs) {
        const Engine::Vector2 from = ScreenOf(mine->view->Position());
        world.input.touches = {Engine::Touch{0, from, {}}};
        events.PointerDown(0, from);
        for (int i = 0; i < 20; ++i) Frame();
        seen["a selected squad shows its ring"] = grown("Main/SquadRadius_Ally");
        seen["a selected archer squad shows its attack range"] = grown("Main/SquadAttackRange");
        Engine::Vector2 last = from;
        for (int i = 1; i <= 6; ++i) {
            const Engine::Vector2 to = ScreenOf(theirs->view->Position());
            const float t = static_cast<float>(i) / 6;
            const Engine::Vector2 p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
            world.input.touches = {Engine::Touch{0, p, p - last}};
            events.PointerMove(0, p);
            last = p;
            for (int f = 0; f < 5; ++f) Frame();
        }
        for (int i = 0; i < 15; ++i) Frame();
        seen["the order's target shows its ring"] = grown("Main/SquadRadius_Opponent");
        // The order's arrow: a line with a width, from the squad to the troop under the finger.
        for (Engine::GameObject* o : world.Objects())
            if (auto* arrow = o->GetComponent<Effects::OrderProjectileTrajectory>(); arrow && o->activeInHierarchy()) {
                const Engine::LineRenderer* line = arrow->_lineRenderer.Resolve(*o);
                if (line == nullptr || line->positionCount() < 2 || !(line->width > 0) || !line->gameObject().activeInHierarchy()) continue;
                const auto near = [](Mathf::Vector3 a, Mathf::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z) < 2; };
                seen["the order's arrow runs from the squad to its target"] =
                    arrow->Target() == Effects::OrderProjectileTrajectory::TypeTarget::Transform &&
                    near(line->positions().front(), mine->view->Position()) && near(line->positions().back(), theirs->view->Position());
            }
        lifted = last;
        Release();
        const Effects::RangeEffect* target = ring("Main/SquadRadius_Opponent");
        seen["the let-go target highlights"] = target != nullptr && target->IsHighlighting();
        seen["the rings go once let go"] = RunUntil([&] { return !ring("Main/SquadRadius_Ally") && !ring("Main/SquadAttackRange"); }, 60);
    }

    // The HUD's concede button opens its popup; the popup's confirm ends the battle, lost.
    Halvrek::UI::Button* open = nullptr;
    Halvrek::UI::Button* confirm = nullptr;
    for (Engine::GameObject* o : world.Objects())
        if (auto* b = o->GetComponent<Halvrek::UI::Common::Buttons::BattleMainPanelButton>(); b && under(o->transform(), hud->transform())) {
            if (b->_action == Battle::Hud::BattleMainPanelButtonAction::OpenConcedePopup) open = b->TargetButton();
            if (b->_action == Battle::Hud::BattleMainPanelButtonAction::ConfirmConcede) confirm = b->TargetButton();
        }
    ASSERT_NE(open, nullptr);
    ASSERT_NE(confirm, nullptr);
    open->onClick.Invoke();
    Frame();
    seen["concede opens its popup"] = hud->_concedePopupGO.Get(*hud) && hud->_concedePopupGO.Get(*hud)->activeInHierarchy();
    confirm->onClick.Invoke();
    seen["concede ends the battle lost"] = RunUntil([&] { return Manager()->BattleState == Systems::BattleState::Ended; }, 600) &&
                                           Manager()->idWinner != Manager()->LocalPlayerIdTeam;
    for (const char* what : {"dragged card under the finger", "drop marker on the field", "drop marker names the card and its cost",
                             "drop marker shows the squad's ring, not a spell's", "drop marker shows the card's picture", "win-point bar drawn at its value",
                             "every flag has its view", "the HUD's flag statuses follow the flags", "a taken flag's HUD status shows its holder",
                             "a captured flag raises its signal", "arrow in flight with its body",
                             "arrow's hit where it lands", "some soldiers' bodies will stay, per their card's chance",
                             "squads have their squad view", "a hit troop's health bar flashes", "troops sound as they reach the field",
                             "soldiers leave footprints under their feet",
                             "a selected squad shows its ring", "a selected archer squad shows its attack range",
                             "the order's target shows its ring", "the order's arrow runs from the squad to its target",
                             "the let-go target highlights", "the rings go once let go",
                             "concede opens its popup", "concede ends the battle lost"})
        EXPECT_TRUE(seen[what]) << what << " (after " << framesRun << " frames)";
}


// The top of the HUD by the battle's mode: an endless-deck battle shows its two rows of building marks,
// each in its side's mark and empty at the start, and no points bars; a win-points battle the reverse.
// A fallen building of the opponent's fills the player's row and pops the player's marks up.
struct ProductBattleHudByModeTest : ProductBattleTest, ::testing::WithParamInterface<Systems::BattleMode> {};

TEST_P(ProductBattleHudByModeTest, TheTopShowsTheBuildingMarksInEndlessDeckAndThePointsBarsOtherwise) {
    const bool endless = GetParam() == Systems::BattleMode::EndlessDeck;
    auto* hud = StartRunning("knight,0,2", "knight,0,1", GetParam());
    ASSERT_NE(hud, nullptr);
    auto* display = hud->PortalDisplayUI();
    auto* popup = hud->PopupPortalDisplayUI();
    ASSERT_NE(display, nullptr);
    ASSERT_NE(popup, nullptr);
    auto* points = hud->_pointsPanel._root.Get(*hud);
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->activeInHierarchy(), !endless);
    EXPECT_EQ(display->gameObject().activeInHierarchy(), endless);
    if (!endless) return;

    const int32_t local = Manager()->LocalPlayerIdTeam;
    const auto rowMarks = [&](size_t row) {
        int32_t shown = 0;
        for (size_t i = 0; i < 3; ++i) {
            auto* image = display->_displayPartsData[row]._portalsImage[i].Get(*display);
            auto* mark = display->_displayPartsData[row]._portalsGO[i].Get(*display);
            if (image == nullptr || mark == nullptr) return -1;
            // row 0 is team 0's: the player's mark when the player is team 0
            const std::string& want = display->_portalSprites[(row == 0) == (local == 0) ? 0 : 1];
            if (want.empty() || image->sprite != want) return -1;
            shown += mark->activeInHierarchy() ? 1 : 0;
        }
        return shown;
    };
    EXPECT_NE(display->_portalSprites[0], display->_portalSprites[1]);
    EXPECT_EQ(rowMarks(0), 0);
    EXPECT_EQ(rowMarks(1), 0);

    client->SceneScope()->Resolve<Signals::SignalHub>()->Fire(Battle::OnBuildingDestroyedSignal{Battle::Troops::TroopType::Portal, 1 - local});
    const size_t playerRow = static_cast<size_t>(local == 0 ? 0 : 1);
    auto* playerPopup = popup->_playerPortalDisplayGO.Get(*popup);
    ASSERT_NE(playerPopup, nullptr);
    auto* lastPopupMark = popup->_playerPortalsTransforms[2].Get(*popup);
    ASSERT_NE(lastPopupMark, nullptr);
    EXPECT_TRUE(RunUntil([&] { return rowMarks(playerRow) == 3 && playerPopup->activeInHierarchy() && lastPopupMark->gameObject().activeInHierarchy(); }, 300));
    EXPECT_EQ(rowMarks(1 - playerRow), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, ProductBattleHudByModeTest,
                         ::testing::Values(Systems::BattleMode::EndlessDeck, Systems::BattleMode::WinPoints),
                         [](const ::testing::TestParamInfo<Systems::BattleMode>& info) {
                             return info.param == Systems::BattleMode::EndlessDeck ? std::string("EndlessDeck") : std::string("WinPoints");
                         });
}  // namespace
}  // namespace Halvrek::Client::Testing
