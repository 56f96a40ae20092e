// The soldiers' models in a battle on the built-in content, both armies played by the computer, with the
// content's own view and model templates: every soldier shows the model of its card's kind where its
// entity stands, posed by the unit animator from the predicted frame, and shows its dead body once the
// frame has it dead; each model's figure is its kind's picture from the content's atlas, one picture a
// kind, found on the picture in its side's colour where the camera projects it.
#include <gtest/gtest.h>

// First: the rig's header means the engine's UI by UI::, which the client's UI namespace would hide.
#include "tests/client/battle/scene/BattleSceneRig.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>

#include "client/app/UIArtRegistration.h"
#include "client/battle/scene/BattlefieldTemplateComponents.h"
#include "client/battle/scene/installer/BattlefieldEffectComponents.h"
#include "client/battle/scene/BattleMarkTemplateComponents.h"
#include "client/battlefield/scene/BattlefieldStage.h"
#include "client/battlefield/units/UnitPorts.h"
#include "client/battlefield/units/UnitShape.h"
#include "client/battlefield/units/UnitView.h"
#include "client/battlefield/views/EntityViewUpdater.h"
#include "client/battlefield/views/FrameValues.h"
#include "client/ui/templates/JsonTemplateReader.h"
#include "platform/engine/Camera.h"
#include "platform/render/SdlRenderer.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/rules/battle/commands/ActivateArmyBotControlCommand.h"
#include "sim/rules/settings/BattleContent.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "platform/engine/Renderer.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitAttack.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

constexpr int Width = 540, Height = 960;

// The models as the unit provider hands them out: a copy of the content's "<code>_prefab" template.
struct TemplateModels final : IBattleUnitProvider {
    explicit TemplateModels(::Halvrek::UI::TemplateStore& store) : store(store) {}
    Engine::GameObject* GetInstanceByCode(const std::string& code, Engine::Transform* parent) override {
        Engine::GameObject* model = store.Instantiate(code + "_prefab");
        if (model == nullptr) {
            unknown.insert(code);
            return nullptr;
        }
        model->transform().SetParent(parent);
        model->transform().SetLocalPosition({});
        model->SetActive(true);
        return model;
    }
    void ReturnInstance(const std::string&, Engine::GameObject& instance) override { instance.world().Destroy(instance); }
    void KeepInstanceUntilReleasingResources(Engine::GameObject&) override {}
    ::Halvrek::UI::TemplateStore& store;
    std::set<std::string> unknown;
};

// The kind colours the content's model files author, by unit code.
std::map<std::string, Mathf::Color> AuthoredColours() {
    std::map<std::string, Mathf::Color> colours;
    for (const Systems::ContentFile& file : Systems::BattleContent::EmbeddedFiles()) {
        const std::string_view path = file.Path;
        if (!path.ends_with("_prefab.json")) continue;
        const auto root = nlohmann::json::parse(file.Text)["root"];
        for (const auto& component : root["components"])
            if (component["type"] == "UnitShape") {
                const auto& c = component["color"];
                const std::string_view name = path.substr(path.rfind('/') + 1);
                colours[std::string(name.substr(0, name.size() - std::string_view("_prefab.json").size()))] =
                    Mathf::Color{c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), 1};
            }
    }
    return colours;
}

void UseProductTemplates(BattleScene& scene) {
    static const Client::UI::TemplateComponents components = [] {
        Client::UI::TemplateComponents table;
        Client::UI::AddWidgetComponents(table);
        AddBattlefieldTemplateComponents(table);
        AddBattlefieldEffectComponents(table);
        AddBattleMarkTemplateComponents(table);
        return table;
    }();
    std::vector<std::pair<std::string_view, std::string_view>> content;
    for (const Systems::ContentFile& file : Systems::BattleContent::EmbeddedFiles()) content.emplace_back(file.Path, file.Text);
    for (const Client::UI::TemplateFile& file : Client::UI::TemplateFiles(content)) {
        if (!file.key.starts_with("Views/") && !file.key.ends_with("_prefab")) continue;
        std::string error;
        Client::UI::TemplateBuilder builder = Client::UI::ReadTemplateJson(file.path, file.text, components, error);
        ASSERT_TRUE(builder) << error;
        ASSERT_TRUE(scene.templateStore.Add(file.key, ::Halvrek::UI::TemplateSource::Downloadable, builder));
    }
}

// The keys of the content's atlas.
std::set<std::string> AtlasSprites() {
    std::ifstream in(std::string(HALVREK_CONTENT_DIR) + "/client/art/sprites.json");
    std::set<std::string> keys;
    const nlohmann::json index = nlohmann::json::parse(in);
    for (const auto& [key, rect] : index["sprites"].items()) keys.insert(key);
    return keys;
}

// A pixel of a figure in a side's tint: the atlas draws the kinds' glyphs in its cream (#f6eedb), which
// the drawing multiplies by the tint; a little off for the edges' blending.
bool Tinted(Render::Pixel p, Mathf::Color tint) {
    const auto near = [](int v, float want) { return std::abs(v - static_cast<int>(std::lround(want))) <= 8; };
    return near(p.r, 246 * tint.r) && near(p.g, 238 * tint.g) && near(p.b, 219 * tint.b);
}

bool Active(Engine::GameObject& model, std::string_view part) {
    Engine::Transform* t = model.transform().Find(part);
    return t != nullptr && t->gameObject().activeSelf();
}

struct Seen {
    int checked = 0, withCard = 0, kindMatched = 0, placed = 0, pixelsChecked = 0, pixelsMatched = 0;
    int alive = 0, aliveWithCard = 0, aliveShown = 0, dead = 0, deadShown = 0;
    int attacksShown = 0, attacksInFrame = 0, unknownPictures = 0;
    std::set<std::string> codes;
    // The figure's picture by card code, and the codes whose figures showed more than one.
    std::map<std::string, std::string> pictures;
    std::set<std::string> mixedPictures;
    uint64_t checksum = 0;
};

Seen WatchABattle(BattleScene& scene, TemplateModels& models, int32_t untilSecond) {
    Seen seen;
    const std::map<std::string, Mathf::Color> colours = AuthoredColours();
    const std::set<std::string> atlas = AtlasSprites();
    scene.world.screen.SetResolution(Width, Height, true);
    UseProductTemplates(scene);
    scene.container.BindInstance<IBattleUnitProvider>(std::shared_ptr<IBattleUnitProvider>(std::shared_ptr<void>(), &models));
    if (Engine::Camera* rigCamera = scene.world.MainCamera()) scene.world.Destroy(rigCamera->gameObject());
    BattlefieldStage stage(scene.world, *scene.session);
    Tasks::FrameHook stageHook = scene.loop.AddHook(Tasks::FrameStage::Update, [&] { stage.Tick(); });
    Render::SdlRenderer renderer;
    EXPECT_TRUE(renderer.Open(Render::OutputMode::Offscreen, Width, Height));
    std::string artError;
    EXPECT_TRUE(App::RegisterUIArt(renderer, HALVREK_CONTENT_DIR, artError)) << artError;

    scene.hub.Fire(BattleSceneLoadedSignal{});
    EXPECT_TRUE(scene.session->Start());
    EXPECT_TRUE(scene.RunUntil([&] { return scene.manager->BattleState == Systems::BattleState::Running; }));
    auto bot = std::make_unique<Commands::ActivateArmyBotControlCommand>();
    bot->Status = true;
    scene.Session()->SendCommand(std::move(bot));
    int32_t looked = -1;
    // The views update before the frame's ticks: the pose follows the predicted frame as it stood then.
    std::map<SimKit::EntityHandle, bool> attackingBefore;
    for (int guard = 0; guard < 15 * 60 * 5 && (scene.timers.empty() || scene.timers.back() < untilSecond) &&
                        scene.manager->BattleState == Systems::BattleState::Running;
         ++guard) {
        scene.Frame();
        if (scene.timers.empty() || scene.Session() == nullptr) continue;
        const SimKit::Frame& verified = scene.Session()->VerifiedFrame();
        const SimKit::Frame& predicted = scene.Session()->PredictedFrame();
        const std::map<SimKit::EntityHandle, bool> attackingNow = [&] {
            std::map<SimKit::EntityHandle, bool> now;
            for (int32_t i = 0; i < predicted.EntitySlotCount(); ++i)
                if (const auto* attack = predicted.TryGetPointer<Systems::UnitAttack>(predicted.HandleAt(i)))
                    now[predicted.HandleAt(i)] = static_cast<bool>(attack->IsInAttackState);
            return now;
        }();
        // Attacks are short: the pose is checked on every frame, the rest once a second.
        const bool look = scene.timers.back() != looked;
        looked = scene.timers.back();
        Engine::Camera* camera = stage.OwnCamera();
        if (look && camera != nullptr) renderer.DrawFrame(scene.world);
        for (int32_t i = 0; i < verified.EntitySlotCount(); ++i) {
            const SimKit::EntityHandle e = verified.HandleAt(i);
            const auto* unit = verified.TryGetPointer<Systems::Unit>(e);
            if (unit == nullptr) continue;
            Engine::GameObject* view = scene.views->ViewOf(e);
            auto* unitView = view == nullptr ? nullptr : view->GetComponent<UnitView>();
            Engine::GameObject* model = unitView == nullptr ? nullptr : unitView->Model();
            // A view made this frame takes its model on its first update.
            if (model == nullptr) continue;
            const auto* shape = model->GetComponent<UnitShape>();
            EXPECT_NE(shape, nullptr);
            if (shape == nullptr) continue;
            if (auto before = attackingBefore.find(e); before != attackingBefore.end() && shape->ShownAttack()) {
                ++seen.attacksShown;
                if (before->second) ++seen.attacksInFrame;
            }
            if (!look) continue;
            ++seen.checked;
            const auto* troop = verified.TryGetPointer<Systems::Troop>(unit->SquadOwner);
            const auto* card = troop == nullptr ? nullptr : verified.FindAsset<Systems::SquadCardSettings>(troop->Settings.Id);
            // A dead soldier outlives its squad: its card is read while the squad stands.
            if (card != nullptr) {
                ++seen.withCard;
                seen.codes.insert(card->Code);
                auto colour = colours.find(card->Code);
                if (colour != colours.end() && colour->second.r == shape->color.r && colour->second.g == shape->color.g &&
                    colour->second.b == shape->color.b)
                    ++seen.kindMatched;
            }
            if (const auto* at = verified.TryGetPointer<SimKit::EntityTransform>(e)) {
                const Mathf::Vector3 d = model->transform().position() - ToVector(at->Position);
                if (std::abs(d.x) < 1e-3f && std::abs(d.y) < 1e-3f && std::abs(d.z) < 1e-3f) ++seen.placed;
            }
            const auto* body = verified.TryGetPointer<Systems::Body>(e);
            const bool dead = body != nullptr && static_cast<bool>(body->IsDeath);
            if (dead) {
                ++seen.dead;
                if (Active(*model, "Dead") && !Active(*model, "Alive")) ++seen.deadShown;
                continue;
            }
            ++seen.alive;
            if (card != nullptr) ++seen.aliveWithCard;
            if (Active(*model, "Alive") && !Active(*model, "Dead")) ++seen.aliveShown;
            Engine::Transform* figure = model->transform().Find("Alive");
            const auto* picture = figure == nullptr ? nullptr : figure->gameObject().GetComponent<Engine::SpriteRenderer>();
            if (picture != nullptr && card != nullptr) {
                if (!atlas.count(picture->sprite)) ++seen.unknownPictures;
                const auto [known, added] = seen.pictures.emplace(card->Code, picture->sprite);
                if (!added && known->second != picture->sprite) seen.mixedPictures.insert(card->Code);
            }
            const auto* side = verified.TryGetPointer<Systems::Team>(e);
            if (camera == nullptr || figure == nullptr || side == nullptr || !model->activeInHierarchy() || shape->ShownStunned()) continue;
            // The figure's box on the picture, less the side's small base square under its feet: a few of its
            // pixels show the glyph in its side's tint.
            const Mathf::Vector3 s = camera->WorldToScreenPoint(figure->position());
            const Mathf::Vector3 edge = camera->WorldToScreenPoint(figure->position() + camera->transform().rotation() * Mathf::Vector3{shape->size / 2, 0, 0});
            const Mathf::Vector3 feet = camera->WorldToScreenPoint(view->transform().position());
            const int half = std::max(1, static_cast<int>(std::hypot(edge.x - s.x, edge.y - s.y)));
            if (s.x - half < 0 || s.x + half >= Width || s.y - half < 0 || s.y + half >= Height) continue;
            ++seen.pixelsChecked;
            int tinted = 0;
            for (int y = static_cast<int>(s.y) - half; y <= static_cast<int>(s.y) + half; ++y)
                for (int x = static_cast<int>(s.x) - half; x <= static_cast<int>(s.x) + half; ++x)
                    if ((std::abs(x - feet.x) > half / 2 + 1 || std::abs(y - feet.y) > half / 2 + 1) &&
                        Tinted(renderer.ReadPixel(x, Height - 1 - y), unitView->IsLocalTeam() ? shape->localColor : shape->opponentColor))
                        ++tinted;
            if (tinted >= 3) ++seen.pixelsMatched;
        }
        attackingBefore = attackingNow;
    }
    if (scene.Session() != nullptr) seen.checksum = scene.Session()->VerifiedFrame().CalculateChecksum();
    return seen;
}

TEST(SoldierModelsTest, EachSoldierShowsItsKindsModelWhereItStandsPosedByItsFramesAndItsBodyOnceDead) {
    BattleScene scene;
    TemplateModels models(scene.templateStore);
    const Seen seen = WatchABattle(scene, models, 60);
    std::printf("soldiers %d (%d with their card): kind %d, placed %d; alive %d shown %d; dead %d shown %d; pixels %d/%d; attacks %d (%d in frame)\n",
                seen.checked, seen.withCard, seen.kindMatched, seen.placed, seen.alive, seen.aliveShown, seen.dead, seen.deadShown,
                seen.pixelsMatched, seen.pixelsChecked, seen.attacksShown, seen.attacksInFrame);
    EXPECT_EQ(models.unknown, std::set<std::string>{});
    EXPECT_GT(seen.checked, 200);
    EXPECT_GE(seen.codes.size(), 2u);
    // Every standing soldier's squad is read, so its card (and the kind's colour) is known.
    EXPECT_EQ(seen.aliveWithCard, seen.alive);
    EXPECT_EQ(seen.kindMatched, seen.withCard);
    // Each kind's figure is a picture of the atlas, the same for all its soldiers, and kinds that fight
    // apart (the sword, the bow) do not share one.
    EXPECT_EQ(seen.unknownPictures, 0);
    EXPECT_EQ(seen.mixedPictures, std::set<std::string>{});
    ASSERT_TRUE(seen.pictures.count("knight") && seen.pictures.count("archer"));
    EXPECT_NE(seen.pictures.at("knight"), seen.pictures.at("archer"));
    EXPECT_EQ(seen.placed, seen.checked);
    EXPECT_EQ(seen.aliveShown, seen.alive);
    EXPECT_GT(seen.dead, 0);
    EXPECT_EQ(seen.deadShown, seen.dead);
    // Soldiers stand in crowds, so one figure can hide another: most, not all, show their side's colour.
    EXPECT_GE(seen.pixelsMatched * 10, seen.pixelsChecked * 7);
    EXPECT_GT(seen.attacksShown, 0);
    EXPECT_EQ(seen.attacksInFrame, seen.attacksShown);

    BattleScene again;
    TemplateModels otherModels(again.templateStore);
    EXPECT_EQ(WatchABattle(again, otherModels, 60).checksum, seen.checksum);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
