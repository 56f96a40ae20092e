// The battlefield as the player reads it, through the whole application on the product's own content: a
// soldier is drawn as its kind's figure from the atlas (the swordsman's and the archer's apart) in the
// colour of its side, and its squad's banner shows its side's shield floating clear above the squad, wide
// enough on the screen to read; a hit troop's damage floats over it as a number in its side's colour;
// towers and portals stand as their buildings' pictures in their side's colour, and flags as a flag on a
// pole in their owner's colour; an arrow flies as the arrow's picture turned the way it flies on the screen.
#include <cmath>
#include <fstream>
#include <optional>
#include <nlohmann/json.hpp>
#include <set>

#include "client/battlefield/buildings/BuildingViews.h"
#include "client/battlefield/buildings/FlagView.h"
#include "client/battlefield/effects/ProjectileView.h"
#include "client/battlefield/ui/BattleMarks.h"
#include "client/battlefield/ui/TroopBanner.h"
#include "client/battlefield/units/UnitShape.h"
#include "client/battlefield/units/UnitView.h"
#include "client/battlefield/views/FrameShapeView.h"
#include "client/battlefield/views/SimEntityView.h"
#include "platform/engine/Renderer.h"
#include "platform/simkit/SimulationSession.h"
#include "platform/ui/ScreenRect.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Flag.h"
#include "sim/schema/components/Team.h"
#include "tests/client/app/composition/product/ProductBattleRig.h"

namespace Halvrek::Client::Testing {
namespace {

std::set<std::string> AtlasKeys() {
    std::ifstream in(std::string(HALVREK_CONTENT_DIR) + "/client/art/sprites.json");
    const nlohmann::json index = nlohmann::json::parse(in);
    std::set<std::string> keys;
    for (const auto& [key, rect] : index["sprites"].items()) keys.insert(key);
    return keys;
}

bool Same(Mathf::Color a, Mathf::Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

// The player's card of that code played at the screen point once the hand shows it and its mana is there.
bool PlayWhenAffordable(ProductBattleTest& rig, Battle::Hud::MainBattlePanelViewUI& hud, const std::string& code, Engine::Vector2 at) {
    const int32_t cost = rig.BattleMana(code);
    if (!rig.RunUntil([&] { return rig.HandCard(code) && hud.HandView()->ManaInt() >= cost; }, 1500)) return false;
    rig.PressAndDrag(*rig.HandCard(code), at);
    rig.Release();
    return true;
}

TEST_F(ProductBattleTest, SoldiersShowTheirKindsFigureInTheirSidesColourUnderTheirSidesBannerClearAboveTheSquad) {
    auto* hud = StartRunning("archer,0,2;knight,0,2", "knight,0,1;archer,0,1");
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->HandView(), nullptr);
    const Engine::Vector2 field = ScreenOf(Mathf::Vector3{0, 0, -10});
    for (const auto& [card, dx] : {std::pair{"archer", -60.0f}, std::pair{"knight", 60.0f}})
        ASSERT_TRUE(PlayWhenAffordable(*this, *hud, card, {field.x + dx, field.y})) << card;
    const std::set<std::string> atlas = AtlasKeys();
    auto session = client->Application().Resolve<Battle::IBattleSession>();
    std::map<std::string, std::string> pictures;  // by card code
    std::set<std::string> unknown, mixed, wrongTint;
    std::set<int32_t> sidesTinted;
    std::map<std::string, bool> seen;
    std::set<std::string> shields;  // the sides' shield sprites
    int soldiers = 0;
    RunUntil([&] {
        SimKit::SimulationSession* running = session->RunningSession();
        if (running == nullptr) return false;
        const SimKit::Frame& frame = running->VerifiedFrame();
        for (Engine::GameObject* o : world.Objects()) {
            auto* unit = o->GetComponent<Battle::UnitView>();
            Engine::GameObject* model = unit && unit->IsInit() ? unit->Model() : nullptr;
            const auto* shape = model ? model->GetComponent<Battle::UnitShape>() : nullptr;
            Engine::Transform* figure = model ? model->transform().Find("Alive") : nullptr;
            const auto* picture = figure ? figure->gameObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
            const auto* bound = o->GetComponent<Battle::SimEntityView>();
            const SimKit::EntityHandle e = bound ? bound->EntityRef : SimKit::EntityHandle{};
            if (picture == nullptr || shape == nullptr || e.IsNone() || !frame.Exists(e)) continue;
            const auto* side = frame.TryGetPointer<Systems::Team>(e);
            const auto* body = frame.TryGetPointer<Systems::Body>(e);
            if (side == nullptr || (body && static_cast<bool>(body->IsDeath)) || shape->ShownStunned()) continue;
            ++soldiers;
            if (!atlas.count(picture->sprite)) unknown.insert(unit->GetViewCode() + ": '" + picture->sprite + "'");
            const auto [known, added] = pictures.emplace(unit->GetViewCode(), picture->sprite);
            if (!added && known->second != picture->sprite) mixed.insert(unit->GetViewCode());
            // As posed: the figure's colour is its side's (the local player's or the opponent's, as the
            // banners tell them), whatever the kind's own colour.
            const Mathf::Color want = side->ID == Manager()->LocalPlayerIdTeam ? shape->localColor : shape->opponentColor;
            if (Same(picture->color, want)) sidesTinted.insert(side->ID);
            else if (figure->gameObject().activeInHierarchy()) wrongTint.insert(unit->GetViewCode());
        }
        Engine::Camera* camera = world.MainCamera();
        for (const auto& troop : Manager()->Troops) {
            auto* view = troop && troop->IsSquad() ? dynamic_cast<Battle::TroopView*>(troop->view) : nullptr;
            Battle::TroopBanner* banner = view ? view->Banner() : nullptr;
            Engine::Transform* plate = banner ? banner->transform().Find("Shield") : nullptr;
            Engine::Transform* shield = plate ? plate->Find("Background") : nullptr;
            const auto* rect = dynamic_cast<const Engine::RectTransform*>(shield);
            const auto* image = shield ? shield->gameObject().GetComponent<Halvrek::UI::Image>() : nullptr;
            if (rect == nullptr || image == nullptr || camera == nullptr || !banner->gameObject().activeInHierarchy()) continue;
            const size_t side = troop->isLocalTeam ? 0 : 1;
            const std::string& wanted = banner->_teamShieldSprites.at(side);
            shields.insert(wanted);
            seen[side == 0 ? "our banners show our shield" : "theirs show theirs"] = image->sprite == wanted;
            // Clear above the squad: its lower edge above where the squad stands, by a few soldiers' height.
            const Engine::Rect on = Halvrek::UI::ScreenRectOf(*rect, camera);
            const Engine::Vector2 squad = ScreenOf(view->Position());
            if (on.y > squad.y + 6 && on.width >= 12) seen["a banner stands readable above its squad"] = true;
            else if (on.y <= squad.y) seen["a banner covers its squad"] = true;
        }
        return pictures.count("knight") && pictures.count("archer") && sidesTinted.size() == 2 && seen.size() >= 3;
    }, 20 * 60);
    EXPECT_GT(soldiers, 20);
    EXPECT_EQ(unknown, std::set<std::string>{});
    EXPECT_EQ(mixed, std::set<std::string>{});
    EXPECT_EQ(wrongTint, std::set<std::string>{});
    EXPECT_EQ(sidesTinted, (std::set<int32_t>{0, 1}));
    ASSERT_TRUE(pictures.count("knight") && pictures.count("archer"));
    EXPECT_NE(pictures.at("knight"), pictures.at("archer"));
    EXPECT_EQ(shields.size(), 2u);
    for (const char* what : {"our banners show our shield", "theirs show theirs", "a banner stands readable above its squad"})
        EXPECT_TRUE(seen[what]) << what;
    EXPECT_FALSE(seen["a banner covers its squad"]);
}

TEST_F(ProductBattleTest, AHitTroopsDamageFloatsOverItAsANumberInTheColourOfTheSideHit) {
    auto* hud = StartRunning("archer,0,2;knight,0,2", "knight,0,1;archer,0,1");
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(PlayWhenAffordable(*this, *hud, "knight", ScreenOf(Mathf::Vector3{0, 0, -10})));
    std::set<std::string> texts, colours;
    bool onScreen = false;
    RunUntil([&] {
        for (Engine::GameObject* o : world.Objects()) {
            auto* mark = o->GetComponent<Battle::BattleMarkNumberView>();
            const auto* text = mark && o->activeInHierarchy() ? o->GetComponent<Halvrek::UI::Text>() : nullptr;
            if (text == nullptr || text->text.empty()) continue;
            texts.insert(text->text);
            colours.insert(std::to_string(text->color.r) + "," + std::to_string(text->color.g) + "," + std::to_string(text->color.b));
            if (const auto* rect = dynamic_cast<const Engine::RectTransform*>(&o->transform())) {
                const Engine::Rect on = Halvrek::UI::ScreenRectOf(*rect, nullptr);
                onScreen = onScreen || (on.x >= 0 && on.y >= 0 && on.x + on.width <= world.screen.width && on.y + on.height <= world.screen.height);
            }
        }
        return colours.size() >= 2 && onScreen;
    }, 30 * 60);
    ASSERT_FALSE(texts.empty()) << "no health change number showed";
    for (const std::string& text : texts) {
        EXPECT_EQ(text.front(), '-') << text;
        EXPECT_GT(std::atoi(text.c_str() + 1), 0) << text;
    }
    // Damage to ours and damage to theirs read apart.
    EXPECT_GE(colours.size(), 2u);
    EXPECT_TRUE(onScreen);
}

// The picture a building's model stands as and whether it shows the building's side's colour.
struct BuildingLook {
    std::string sprite;
    bool sideColoured = false;
};
std::optional<BuildingLook> LookOf(const Battle::BaseBuildingView* building, bool local) {
    Engine::Transform* model = building && building->IsInited() ? building->GetViewTransform() : nullptr;
    const auto* shape = model ? model->gameObject().GetComponent<Battle::UnitShape>() : nullptr;
    Engine::Transform* figure = model ? model->Find("Alive") : nullptr;
    const auto* picture = figure ? figure->gameObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
    if (shape == nullptr || picture == nullptr || !figure->gameObject().activeInHierarchy()) return std::nullopt;
    return BuildingLook{picture->sprite, Same(picture->color, local ? shape->localColor : shape->opponentColor)};
}

TEST_F(ProductBattleTest, TowersAndPortalsStandAsTheirBuildingsPicturesInTheirSidesColour) {
    ASSERT_NE(StartRunning("knight,0,2", "knight,0,1", Systems::BattleMode::EndlessDeck), nullptr);
    const std::set<std::string> atlas = AtlasKeys();
    std::map<std::string, std::set<std::string>> pictures;  // by kind
    std::map<std::string, std::set<bool>> tinted;            // by kind: the sides (ours or not) seen in their colour
    RunUntil([&] {
        const int32_t local = Manager()->LocalPlayerIdTeam;
        for (Engine::GameObject* o : world.Objects()) {
            const Battle::BaseBuildingView* tower = o->GetComponent<Battle::TowerView>();
            const Battle::BaseBuildingView* portal = o->GetComponent<Battle::PortalView>();
            const Battle::BaseBuildingView* building = tower ? tower : portal;
            const auto look = LookOf(building, building && building->IdTeam() == local);
            if (!look) continue;
            const std::string kind = tower ? "tower" : "portal";
            pictures[kind].insert(look->sprite);
            if (look->sideColoured) tinted[kind].insert(building->IdTeam() == local);
        }
        return tinted["tower"].size() == 2 && tinted["portal"].size() == 2;
    }, 10 * 60);
    for (const char* kind : {"tower", "portal"}) {
        ASSERT_EQ(pictures[kind].size(), 1u) << kind;
        EXPECT_TRUE(atlas.count(*pictures[kind].begin())) << kind << ": '" << *pictures[kind].begin() << "'";
        EXPECT_EQ(tinted[kind], (std::set<bool>{false, true})) << kind << ": ours and theirs each in their side's colour";
    }
    EXPECT_NE(pictures["tower"], pictures["portal"]);
}

TEST_F(ProductBattleTest, FlagsStandAsAFlagOnAPoleInTheirOwnersColourNeutralWhileUnowned) {
    ASSERT_NE(StartRunning("knight,0,3", "knight,0,3;archer,0,2"), nullptr);
    const std::set<std::string> atlas = AtlasKeys();
    auto session = client->Application().Resolve<Battle::IBattleSession>();
    std::set<std::string> pictures, wrong;
    std::set<std::string> owners;  // "none", "ours", "theirs": the owners seen drawn in their colour
    RunUntil([&] {
        SimKit::SimulationSession* running = session->RunningSession();
        if (running == nullptr) return false;
        const SimKit::Frame& frame = running->VerifiedFrame();
        const int32_t local = Manager()->LocalPlayerIdTeam;
        for (Engine::GameObject* o : world.Objects()) {
            const auto* shape = o->GetComponent<Battle::FlagView>() ? o->GetComponent<Battle::FrameShapeView>() : nullptr;
            const auto* bound = o->GetComponent<Battle::SimEntityView>();
            Engine::Transform* body = shape ? o->transform().Find("Body") : nullptr;
            const auto* picture = body ? body->gameObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
            if (picture == nullptr || bound == nullptr || !shape->IsShown() || !frame.Exists(bound->EntityRef)) continue;
            const auto* flag = frame.TryGetPointer<Systems::Flag>(bound->EntityRef);
            // The drawn colour is the last showing's: judged by the owner that showing read.
            if (flag == nullptr || flag->IdOwner != shape->ShownTeam()) continue;
            pictures.insert(picture->sprite);
            const std::string owner = flag->IdOwner < 0 ? "none" : flag->IdOwner == local ? "ours" : "theirs";
            const Mathf::Color want = owner == "none" ? shape->neutralColor : owner == "ours" ? shape->localColor : shape->opponentColor;
            (Same(picture->color, want) ? owners : wrong).insert(owner);
        }
        return owners.count("none") && owners.size() >= 2;
    }, 90 * 60);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(atlas.count(*pictures.begin())) << "'" << *pictures.begin() << "'";
    EXPECT_TRUE(owners.count("none")) << "an unowned flag in the neutral colour";
    EXPECT_GE(owners.size(), 2u) << "an owned flag shows its owner's colour";
    EXPECT_EQ(wrong, std::set<std::string>{});
}

TEST_F(ProductBattleTest, ArrowsFlyAsTheArrowsPictureTurnedTheWayTheyFlyOnTheScreen) {
    auto* hud = StartRunning("archer,0,3", "archer,0,3");
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(PlayWhenAffordable(*this, *hud, "archer", ScreenOf(Mathf::Vector3{0, 0, -5})));
    const std::set<std::string> atlas = AtlasKeys();
    // Each arrow's picture where it was drawn, and in which frame (a pooled body flies again later).
    std::map<const Engine::GameObject*, std::pair<Engine::Vector2, int>> last;
    int frame = 0;
    std::set<std::string> pictures;
    std::set<int> headings;  // the headings seen on arrows that moved
    int judged = 0, turnedRight = 0;
    RunUntil([&] {
        ++frame;
        for (Engine::GameObject* o : world.Objects()) {
            auto* view = o->GetComponent<Battle::ProjectileView>();
            Engine::Transform* body = view && view->Body() ? view->Body()->transform().Find("Body") : nullptr;
            const auto* picture = body ? body->gameObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
            if (picture == nullptr || !picture->enabled() || !body->gameObject().activeInHierarchy() || view->Body()->Code() != "arrow")
                continue;
            pictures.insert(picture->sprite);
            const Engine::Vector2 at = ScreenOf(body->position());
            const auto seen = last.find(&body->gameObject());
            const Engine::Vector2 was = seen == last.end() ? at : seen->second.first;
            if (seen != last.end() && seen->second.second == frame - 1 && std::hypot(at.x - was.x, at.y - was.y) >= 3) {
                // Clockwise from up the screen, in eighths of a turn, as this frame moved it.
                const float turn = std::atan2(at.x - was.x, at.y - was.y) / (2 * 3.14159265f);
                const int want = ((static_cast<int>(std::lround(turn * 8)) % 8) + 8) % 8;
                const std::string prefix = "battle/arrow_";
                if (picture->sprite.rfind(prefix, 0) == 0 && picture->sprite.size() == prefix.size() + 1) {
                    const int shown = picture->sprite.back() - '0';
                    ++judged;
                    const int off = std::abs(shown - want) % 8;
                    turnedRight += std::min(off, 8 - off) <= 1 ? 1 : 0;
                    headings.insert(shown);
                }
            }
            last[&body->gameObject()] = {at, frame};
        }
        return judged >= 20 && headings.size() >= 2;
    }, 40 * 60);
    ASSERT_FALSE(pictures.empty()) << "no arrow flew";
    for (const std::string& sprite : pictures) EXPECT_TRUE(atlas.count(sprite)) << "'" << sprite << "'";
    EXPECT_GE(judged, 20) << "arrows drawn as the arrow's turned pictures while they flew";
    // Within an eighth of a turn of the way it flew (the picture turns once it has moved a pixel).
    EXPECT_EQ(turnedRight, judged);
    EXPECT_GE(headings.size(), 2u) << "arrows turn with their flight";
}

}  // namespace
}  // namespace Halvrek::Client::Testing
