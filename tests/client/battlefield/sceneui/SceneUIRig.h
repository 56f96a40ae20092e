/*
 * Plain structs answer the scene UI manager's interfaces from public fields, so a test changes a
 * field and the next call reports it. The rig owns these structs and hands them to the manager
 * that MakeManager builds. A test runs SetUp first, then adds troops and a battle frame, and
 * points frames.frame at that frame itself, because BattleFrame fills only the rig's own frame.
 * TearDown drops the manager before the structs go.
 */
#pragma once
// The views rig with the scene UI manager's collaborators: a frame whose runtime configuration names a
// battle settings asset, scripted troops and game, the marks' templates (map border, marker, arrow, tap,
// building zone, tutorial rings) and a portal view with its spawn holder.
#include <memory>
#include <string>
#include <vector>

#include "client/battlefield/sceneui/BattleSceneUIManager.h"
#include "client/battlefield/ui/TroopBanner.h"
#include "sim/schema/components/SquadSpawnType.h"
#include "tests/client/battlefield/effects/ViewsRig.h"

namespace Halvrek::Client::Battle::Testing {

// A troop's view with its banner on the same object.
struct FakeTroopView final : Engine::Cloneable<FakeTroopView>, Troops::ITroopView {
    Troops::TroopType type = Troops::TroopType::Squad;
    Mathf::Vector3 position;
    [[nodiscard]] Troops::TroopType GetTroopType() const override { return type; }
    [[nodiscard]] Mathf::Vector3 Position() const override { return position; }
    [[nodiscard]] bool IsVisible() const override { return true; }
    [[nodiscard]] bool IsBerserk() const override { return false; }
    // Follows the object's destroyed flag, so a test removes a troop by destroying its object.
    [[nodiscard]] bool Exists() const override { return !gameObject().IsDestroyed(); }
    [[nodiscard]] SimKit::EntityHandle Entity() const override { return {}; }
    [[nodiscard]] bool HasEntityBinding() const override { return false; }
    // A view without a banner, such as the one on the portal template, reports not selected.
    [[nodiscard]] bool IsBannerSelected() const override { return Banner() != nullptr && Banner()->IsSelected; }
    void FadeBanner(bool status) override {
        if (TroopBanner* banner = Banner()) banner->SetFade(status);
    }
    // Looked up on each call instead of being stored, so the order in which view and banner are
    // added does not matter, and a cloned view finds the banner of its own object and not the
    // template's.
    [[nodiscard]] TroopBanner* Banner() const { return gameObject().GetComponent<TroopBanner>(); }
};

struct ScriptedTroops final : ISceneTroops {
    // LocalPlayerIdTeam reports this value as it stands, while AddTroop passes it to the TroopData
    // it builds, so set it before adding troops.
    int32_t localTeam = 0;
    std::vector<std::shared_ptr<Troops::TroopData>> list;
    [[nodiscard]] int32_t LocalPlayerIdTeam() const override { return localTeam; }
    [[nodiscard]] const std::vector<std::shared_ptr<Troops::TroopData>>& Troops() const override { return list; }
    // The first match in list order wins, and portal is left as it was when false is returned.
    // With a squad and then a portal of team 1 in the list, a call for team 1 skips the squad and
    // yields the portal.
    bool TryGetPortal(int32_t idTeam, std::shared_ptr<Troops::TroopData>& portal) const override {
        for (const auto& t : list)
            if (t->idTeam == idTeam && t->IsPortal()) {
                portal = t;
                return true;
            }
        return false;
    }
};

struct Frames final : IBattleFrames {
    // Not owned. It stays null until a test sets it, and it must be set again after another
    // BattleFrame call, which frees the previous frame.
    const SimKit::Frame* frame = nullptr;
    [[nodiscard]] const SimKit::Frame* VerifiedFrame() const override { return frame; }
};

struct Game final : IBattleGameInfo {
    GameType type = GameType::Multiplayer;
    [[nodiscard]] GameType CurrentGameType() const override { return type; }
    [[nodiscard]] Systems::BattleMode CurrentBattleMode() const override { return {}; }
    [[nodiscard]] std::string CurrentBattleLocationCode() const override { return {}; }
    [[nodiscard]] int32_t CurrentBotStrength() const override { return 0; }
    [[nodiscard]] std::optional<std::string> CurrentTutorial() const override { return std::nullopt; }
    [[nodiscard]] bool IsReconnected() const override { return false; }
    [[nodiscard]] PlayerRoomInfo EnemyPlayerInfo() const override { return {}; }
    [[nodiscard]] PlayerRoomInfo GetLocalPlayerRoomInfo() const override { return {}; }
    [[nodiscard]] std::string GetLastRoomName() const override { return {}; }
    [[nodiscard]] std::string CurrentBattleId() const override { return {}; }
    void ConfirmPlayerIsReady() override {}
};

// One object serves three interfaces, so the container and the effects provider share the same
// templates and height.
struct Loader final : IViewTemplateLoader, IBattleLocationHeights, Effects::ILabelledTemplates {
    explicit Loader(Halvrek::UI::TemplateStore& store) : store(store) {}
    const Engine::GameObject* LoadTemplateByKey(const std::string& key) override { return store.Get(key); }
    [[nodiscard]] float AverageZHeight() const override { return height; }
    // The label is ignored: any label gets the same list, which is empty until a test fills it.
    std::vector<const Engine::GameObject*> LoadTemplatesByLabel(const std::string&) override { return tutorial; }
    Halvrek::UI::TemplateStore& store;
    // The same height that SetUp writes into the location view, so both sources agree by default.
    float height = 0.5f;
    std::vector<const Engine::GameObject*> tutorial;
};

struct Border final : Effects::BasePooledObject {
    // Copies as Border, so an instance made from the template keeps its own type.
    [[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Border>(*this); }
};

struct SceneUIRig : Effects::Testing::ViewsRig {
    // The id for the next battle frame's settings asset: the first frame takes 7 and leaves 8 for
    // the second.
    int64_t battleSettingsId = 7;
    // Must stay declared above effects, whose initializer dereferences it; members are initialized
    // in declaration order.
    std::shared_ptr<Loader> loader = std::make_shared<Loader>(templates);
    std::shared_ptr<Engine::TweenManager> tweens = std::make_shared<Engine::TweenManager>(loop);
    ScriptedTroops troops;
    Frames frames;
    Game game;
    BattleSceneUISO settings;
    BattleLocationsSO locations;
    Effects::VisualEffectProvider effects{*loader};
    // Declared last and therefore destroyed first, while the members it was given still exist.
    std::unique_ptr<BattleSceneUIManager> manager;

    SceneUIRig();
    ~SceneUIRig() override;
    void BindServices() override;
    void SetUp() override;
    void TearDown() override;

    static Engine::GameObject& Child(Engine::GameObject& root, const std::string& name);

    // A frame whose battle settings spawn squads the given way.
    SimKit::Frame& BattleFrame(Systems::SquadSpawnType spawnType);

    // The reference holds until the next MakeManager call or TearDown, as both destroy the manager
    // it refers to.
    BattleSceneUIManager& MakeManager();

    // A troop registered with the battle, its view (and banner) on an object of its own.
    std::shared_ptr<Troops::TroopData> AddTroop(const std::string& code, int32_t team, Mathf::Vector3 at = {});
};

}  // namespace Halvrek::Client::Battle::Testing
