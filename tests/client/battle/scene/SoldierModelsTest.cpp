// The soldiers' models in a battle on the built-in content, both armies played by the computer, with the
// content's own view and model templates: every soldier shows the model of its card's kind where its
// entity stands, posed by the unit animator from the predicted frame, and shows its dead body once the
// frame has it dead; the models' squares are found by their pixels where the camera projects them.
#include <gtest/gtest.h>

// First: the rig's header means the engine's UI by UI::, which the client's UI namespace would hide.
#include "tests/client/battle/scene/BattleSceneRig.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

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
#include "sim/schema/components/Body.h"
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

bool SameColour(Render::Pixel p, Mathf::Color c) {
    const auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return p.r == byte(c.r) && p.g == byte(c.g) && p.b == byte(c.b);
}

bool Active(Engine::GameObject& model, std::string_view part) {
    Engine::Transform* t = model.transform().Find(part);
    return t != nullptr && t->gameObject().activeSelf();
}

struct Seen {
    int checked = 0, withCard = 0, kindMatched = 0, placed = 0, pixelsChecked = 0, pixelsMatched = 0;
    int alive = 0, aliveWithCard = 0, aliveShown = 0, dead = 0, deadShown = 0;
    int attacksShown = 0, attacksInFrame = 0;
    std::set<std::string> codes;
    uint64_t checksum = 0;
};

Seen WatchABattle(BattleScene& scene, TemplateModels& models, int32_t untilSecond) {
    Seen seen;
    const std::map<std::string, Mathf::Color> colours = AuthoredColours();
    scene.world.screen.SetResolution(Width, Height, true);
    UseProductTemplates(scene);
    scene.container.BindInstance<IBattleUnitProvider>(std::shared_ptr<IBattleUnitProvider>(std::shared_ptr<void>(), &models));
    if (Engine::Camera* rigCamera = scene.world.MainCamera()) scene.world.Destroy(rigCamera->gameObject());
    BattlefieldStage stage(scene.world, *scene.session);
    Tasks::FrameHook stageHook = scene.loop.AddHook(Tasks::FrameStage::Update, [&] { stage.Tick(); });
    Render::SdlRenderer renderer;
    EXPECT_TRUE(renderer.Open(Render::OutputMode::Offscreen, Width, Height));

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
            // The alive square's centre, where it stands in the world, in the kind's colour on the picture.
            Engine::Transform* aliveSquare = model->transform().Find("Alive");
            if (camera == nullptr || aliveSquare == nullptr || !model->activeInHierarchy() || shape->ShownStunned()) continue;
            const Mathf::Vector3 s = camera->WorldToScreenPoint(aliveSquare->position());
            if (s.x < 0 || s.x >= Width || s.y < 0 || s.y >= Height) continue;
            ++seen.pixelsChecked;
            if (SameColour(renderer.ReadPixel(static_cast<int>(s.x), Height - 1 - static_cast<int>(s.y)), shape->color)) ++seen.pixelsMatched;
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
    EXPECT_EQ(seen.placed, seen.checked);
    EXPECT_EQ(seen.aliveShown, seen.alive);
    EXPECT_GT(seen.dead, 0);
    EXPECT_EQ(seen.deadShown, seen.dead);
    // Soldiers stand in crowds, so one square can hide another: most, not all, show on the picture.
    EXPECT_GE(seen.pixelsMatched * 10, seen.pixelsChecked * 7);
    EXPECT_GT(seen.attacksShown, 0);
    EXPECT_EQ(seen.attacksInFrame, seen.attacksShown);

    BattleScene again;
    TemplateModels otherModels(again.templateStore);
    EXPECT_EQ(WatchABattle(again, otherModels, 60).checksum, seen.checksum);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
