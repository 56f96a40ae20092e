// Off-screen pictures of a battle on the built-in content, both armies played by the computer, drawn
// with the product's own view templates, ground and camera: the soldiers of both sides, shells in flight
// with their trails and the flags are found by their pixels where the camera projects their entities (a
// flag's and a shell's picture somewhere in the rectangle it is drawn in: the cloth, the shell's light).
#include <gtest/gtest.h>

// First: the rig's header means the engine's UI by UI::, which the client's UI namespace would hide.
#include "tests/client/battle/scene/BattleSceneRig.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "client/app/UIArtRegistration.h"
#include "client/battlefield/scene/BattlefieldStage.h"
#include "client/battlefield/views/EntityViewKinds.h"
#include "client/battlefield/views/EntityViewUpdater.h"
#include "client/battlefield/views/FrameShapeView.h"
#include "client/battlefield/views/FrameValues.h"
#include "client/battle/scene/BattlefieldTemplateComponents.h"
#include "client/battle/scene/installer/BattlefieldEffectComponents.h"
#include "client/ui/templates/JsonTemplateReader.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Renderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/rules/battle/commands/ActivateArmyBotControlCommand.h"
#include "sim/rules/settings/BattleContent.h"
#include "sim/schema/components/Flag.h"
#include "sim/schema/components/Projectile.h"
#include "sim/schema/components/Team.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

constexpr int Width = 540, Height = 960;

struct Seen {
    int pictures = 0;
    // Entities checked (their view shown since an earlier frame) and those whose pixel had their colour.
    std::map<EntityViewKind, int> checked, matched;
    std::set<int32_t> soldierTeamsMatched;
    int picturesWithBothSidesSoldiers = 0;
    int capturedFlagMarks = 0;
    // Shells whose trail was sampled a pixel to the side of its middle, and those lit in the trail's colour there.
    int trailsChecked = 0, trailsMatched = 0;
    uint64_t checksum = 0;
};

bool SameColour(Render::Pixel p, Mathf::Color c) {
    const auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return p.r == byte(c.r) && p.g == byte(c.g) && p.b == byte(c.b);
}

// Height over width of the body's picture as the atlas holds it (a plain square's is 1).
float AspectOf(const FrameShapeView& shape) {
    static const nlohmann::json index = [] {
        std::ifstream in(std::string(HALVREK_CONTENT_DIR) + "/client/art/sprites.json");
        return nlohmann::json::parse(in)["sprites"];
    }();
    Engine::Transform* body = shape.transform().Find("Body");
    const auto* sprite = body ? body->gameObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
    if (sprite == nullptr || !index.contains(sprite->sprite)) return 1;
    const auto& rect = index[sprite->sprite];
    return rect["h"].get<float>() / rect["w"].get<float>();
}

// Whether a pixel of the body's picture, drawn upright at the screen point, shows the colour.
bool PictureShows(const Render::SdlRenderer& renderer, const Engine::Camera& camera, const FrameShapeView& shape,
                  Mathf::Vector3 at, Mathf::Color colour) {
    const Mathf::Vector3 s = camera.WorldToScreenPoint(at);
    const Mathf::Vector3 r = camera.WorldToScreenPoint(at + camera.transform().rotation() * Mathf::Vector3{1, 0, 0});
    const float half = shape.size * std::hypot(r.x - s.x, r.y - s.y) / 2, high = half * AspectOf(shape);
    for (int y = static_cast<int>(s.y - high); y <= static_cast<int>(s.y + high); ++y)
        for (int x = static_cast<int>(s.x - half); x <= static_cast<int>(s.x + half); ++x)
            if (SameColour(renderer.ReadPixel(x, Height - 1 - y), colour)) return true;
    return false;
}

// The content's view templates, read with the battlefield's components, in place of the rig's plain ones.
void UseProductViewTemplates(BattleScene& scene) {
    static const Client::UI::TemplateComponents components = [] {
        Client::UI::TemplateComponents table;
        Client::UI::AddWidgetComponents(table);
        AddBattlefieldTemplateComponents(table);
        AddBattlefieldEffectComponents(table);
        return table;
    }();
    std::vector<std::pair<std::string_view, std::string_view>> content;
    for (const Systems::ContentFile& file : Systems::BattleContent::EmbeddedFiles()) content.emplace_back(file.Path, file.Text);
    int added = 0;
    for (const Client::UI::TemplateFile& file : Client::UI::TemplateFiles(content)) {
        // The entity views only ("Views/<kind>"): the marks and banners below "Views/" are drawn by other views.
        if (!file.key.starts_with("Views/") || file.key.find('/', 6) != std::string::npos) continue;
        std::string error;
        Client::UI::TemplateBuilder builder = Client::UI::ReadTemplateJson(file.path, file.text, components, error);
        ASSERT_TRUE(builder) << error;
        ASSERT_TRUE(scene.templateStore.Add(file.key, ::Halvrek::UI::TemplateSource::Downloadable, builder));
        ++added;
    }
    EXPECT_EQ(added, 9);  // the six kinds', the trap's, the portal's and the tower's
}

Seen PictureABattle(BattleScene& scene, int32_t untilSecond) {
    Seen seen;
    scene.world.screen.SetResolution(Width, Height, true);
    UseProductViewTemplates(scene);
    // The rig's own top-down camera goes: the battlefield stage brings the product's camera.
    if (Engine::Camera* rigCamera = scene.world.MainCamera()) scene.world.Destroy(rigCamera->gameObject());
    BattlefieldStage stage(scene.world, *scene.session);
    Tasks::FrameHook stageHook = scene.loop.AddHook(Tasks::FrameStage::Update, [&] { stage.Tick(); });
    Render::SdlRenderer renderer;
    EXPECT_TRUE(renderer.Open(Render::OutputMode::Offscreen, Width, Height));
    std::string artError;
    EXPECT_TRUE(App::RegisterUIArt(renderer, HALVREK_CONTENT_DIR, artError)) << artError;
    const char* keep = std::getenv("HALVREK_SCREENSHOT_DIR");

    scene.hub.Fire(BattleSceneLoadedSignal{});
    EXPECT_TRUE(scene.session->Start());
    EXPECT_TRUE(scene.RunUntil([&] { return scene.manager->BattleState == Systems::BattleState::Running; }));
    auto bot = std::make_unique<Commands::ActivateArmyBotControlCommand>();
    bot->Status = true;
    scene.Session()->SendCommand(std::move(bot));
    int32_t pictured = -1;
    for (int guard = 0; guard < 15 * 60 * 5 && (scene.timers.empty() || scene.timers.back() < untilSecond) &&
                        scene.manager->BattleState == Systems::BattleState::Running;
         ++guard) {
        scene.Frame();
        if (scene.timers.empty() || scene.Session() == nullptr) continue;
        const int32_t second = scene.timers.back();
        // A picture every second, and one on every frame of the first shells in flight.
        const SimKit::Frame& frame = scene.Session()->VerifiedFrame();
        if (second == pictured && seen.checked[EntityViewKind::Projectile] > 0) continue;
        pictured = second;
        Engine::Camera* camera = stage.OwnCamera();
        EXPECT_NE(camera, nullptr);
        EXPECT_NE(stage.Ground(), nullptr);
        if (camera == nullptr) break;
        renderer.DrawFrame(scene.world);
        ++seen.pictures;
        if (keep != nullptr && seen.pictures % 5 == 1)
            renderer.SavePng(std::string(keep) + "/battle-" + std::to_string(second) + "-" + std::to_string(seen.pictures) + ".png");
        std::set<int32_t> soldierTeams;
        for (int32_t i = 0; i < frame.EntitySlotCount(); ++i) {
            const SimKit::EntityHandle e = frame.HandleAt(i);
            const EntityViewKind kind = ViewKindOf(frame, e);
            if (kind != EntityViewKind::Unit && kind != EntityViewKind::Projectile && kind != EntityViewKind::Flag) continue;
            Engine::GameObject* view = scene.views->ViewOf(e);
            auto* shape = view == nullptr ? nullptr : view->GetComponent<FrameShapeView>();
            EXPECT_NE(shape, nullptr);
            // A view made this frame shows from its first update on.
            if (shape == nullptr || !shape->IsShown()) continue;
            const auto* transform = frame.TryGetPointer<SimKit::EntityTransform>(e);
            if (transform == nullptr) continue;
            // The team as the frame has it, worked out here rather than read back from the view.
            int32_t team = -1;
            if (const auto* flag = frame.TryGetPointer<Systems::Flag>(e)) team = flag->IdOwner;
            else if (const auto* shell = frame.TryGetPointer<Systems::Projectile>(e)) team = shell->Damage.IdTeamOwner;
            else if (const auto* side = frame.TryGetPointer<Systems::Team>(e)) team = side->ID;
            const Mathf::Vector3 at = ToVector(transform->Position) + Mathf::Vector3{0, shape->lift, 0};
            const Mathf::Vector3 s = camera->WorldToScreenPoint(at);
            if (s.x < 0 || s.x >= Width || s.y < 0 || s.y >= Height) continue;
            ++seen.checked[kind];
            const Render::Pixel p = renderer.ReadPixel(static_cast<int>(s.x), Height - 1 - static_cast<int>(s.y));
            // A shell's trail reads as a streak, not a hairline: a pixel beside its middle still shows it.
            if (const auto& trail = shape->TrailPoints(); kind == EntityViewKind::Projectile && trail.size() > 3) {
                const Mathf::Vector3 a = camera->WorldToScreenPoint(trail[trail.size() - 3]);
                const Mathf::Vector3 b = camera->WorldToScreenPoint(trail[trail.size() - 2]);
                const float length = std::hypot(b.x - a.x, b.y - a.y);
                if (length >= 3) {
                    const float x = (a.x + b.x) / 2 - (b.y - a.y) / length, y = (a.y + b.y) / 2 + (b.x - a.x) / length;
                    ++seen.trailsChecked;
                    if (SameColour(renderer.ReadPixel(static_cast<int>(x), Height - 1 - static_cast<int>(y)), shape->trailColor))
                        ++seen.trailsMatched;
                }
            }
            const bool picture = kind == EntityViewKind::Flag || kind == EntityViewKind::Projectile;
            if (!(picture ? PictureShows(renderer, *camera, *shape, at, shape->ColorOf(team)) : SameColour(p, shape->ColorOf(team))))
                continue;
            ++seen.matched[kind];
            if (kind == EntityViewKind::Unit) {
                soldierTeams.insert(team);
                seen.soldierTeamsMatched.insert(team);
            }
            // A flag under capture shows the capturing side's bar above its cloth.
            if (const auto* flag = frame.TryGetPointer<Systems::Flag>(e); flag && flag->IdOwnerProgress >= 0 && ToFloat(flag->Progress) > 0.5f) {
                const float width = shape->size * ToFloat(flag->Progress);
                const Mathf::Vector3 bar = ToVector(transform->Position) +
                                           Mathf::Vector3{(width - shape->size) / 2, shape->lift + shape->size * shape->markLift, 0};
                const Mathf::Vector3 b = camera->WorldToScreenPoint(bar);
                const Render::Pixel q = renderer.ReadPixel(static_cast<int>(b.x), Height - 1 - static_cast<int>(b.y));
                EXPECT_TRUE(SameColour(q, shape->ColorOf(flag->IdOwnerProgress))) << "second " << second;
                ++seen.capturedFlagMarks;
            }
        }
        if (soldierTeams.count(0) && soldierTeams.count(1)) ++seen.picturesWithBothSidesSoldiers;
    }
    if (scene.Session() != nullptr) seen.checksum = scene.Session()->VerifiedFrame().CalculateChecksum();
    return seen;
}

TEST(BattleSceneScreenshotTest, SoldiersOfBothSidesShellsInFlightAndFlagsShowWhereTheCameraProjectsThem) {
    BattleScene scene;
    const Seen seen = PictureABattle(scene, 40);
    const auto of = [](const std::map<EntityViewKind, int>& m, EntityViewKind k) { return m.count(k) ? m.at(k) : 0; };
    std::printf("pictures %d; soldiers %d/%d, shells %d/%d, trails %d/%d, flags %d/%d matched/checked; both sides in %d; capture bars %d\n",
                seen.pictures, of(seen.matched, EntityViewKind::Unit), of(seen.checked, EntityViewKind::Unit),
                of(seen.matched, EntityViewKind::Projectile), of(seen.checked, EntityViewKind::Projectile), seen.trailsMatched,
                seen.trailsChecked, of(seen.matched, EntityViewKind::Flag), of(seen.checked, EntityViewKind::Flag),
                seen.picturesWithBothSidesSoldiers, seen.capturedFlagMarks);
    EXPECT_GE(seen.pictures, 20);
    // Soldiers stand in crowds, so one can hide another of the other side: most, not all, show their own colour.
    EXPECT_GT(of(seen.checked, EntityViewKind::Unit), 200);
    EXPECT_GE(of(seen.matched, EntityViewKind::Unit) * 10, of(seen.checked, EntityViewKind::Unit) * 7);
    EXPECT_EQ(seen.soldierTeamsMatched, (std::set<int32_t>{0, 1}));
    EXPECT_GE(seen.picturesWithBothSidesSoldiers, 5);
    EXPECT_GT(of(seen.matched, EntityViewKind::Projectile), 0);
    // Trails are drawn at the shells' height, over the soldiers they fly above, and wider than a pixel: at least
    // half show beside their middle (the bodies and nearer soldiers hide the rest).
    EXPECT_GT(seen.trailsChecked, 10);
    EXPECT_GE(seen.trailsMatched * 2, seen.trailsChecked);
    // The three flags stand apart above the crowd: each shows its owner's colour (or the neutral one).
    EXPECT_GE(of(seen.checked, EntityViewKind::Flag), 3 * 20);
    EXPECT_EQ(of(seen.matched, EntityViewKind::Flag), of(seen.checked, EntityViewKind::Flag));

    BattleScene again;
    EXPECT_EQ(PictureABattle(again, 40).checksum, seen.checksum);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
