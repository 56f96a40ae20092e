/*
 * Wires a container, a signal hub, a template pipeline and a UI factory around a frame loop that
 * moves only when a test steps it. Start has to run before Hub(), factory or director is used,
 * because it installs the hub, binds the services and builds the other two. A screen's name
 * travels as the content of its template file, and the provider reads it back to choose the view
 * component; the screen table then pairs that view with a mediator. The scripted services are
 * bound by shared pointer, so a test can change their fields after Start and the next read sees
 * the new value.
 */
#pragma once
// The battle layer in a test: screen templates from a local content folder, the real countdown panel
// and recording doubles for the screens other parts of the battle client build, on a hand-driven loop.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/battle/screen/BattleConductorUI.h"
#include "client/battle/screen/CountdownBattlePanel.h"
#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/shell/assets/TemplatesProvider.h"
#include "client/ui/UIFactory.h"
#include "platform/ui/Canvas.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client::Battle::Screens::Testing {

// Has no widgets of its own; the recording mediators only hand it to their base class.
struct ScreenView final : Engine::Cloneable<ScreenView, UI::BaseViewUI> {};

// A screen double that writes "<name>.<call>" into a shared journal.
template <class TContract>
class Recording final : public UI::BaseMediatorUI<ScreenView>, public TContract {
public:
    // The journal is shared by every recording screen in a scope, so entries from different
    // screens keep their relative order.
    Recording(ScreenView& view, std::shared_ptr<std::vector<std::string>> journal)
        : BaseMediatorUI(view), journal_(std::move(journal)) {}
    void Initialize() override { Note("Initialize"); }
    void Show() override { Note("Show"); }
    void Hide() override { Note("Hide"); }
    // The entry is written first, then the base class does its own teardown, which this override
    // must not skip.
    void Dispose() override {
        Note("Dispose");
        BaseMediatorUI::Dispose();
    }

private:
    // The name is taken from the contract, not from Recording, so an entry reads as if the real
    // screen had written it.
    void Note(const std::string& call) { journal_->push_back(TemplatesProvider::TypeName<TContract>() + "." + call); }
    std::shared_ptr<std::vector<std::string>> journal_;
};

// The getters read the public fields on each call, so a test may change a field between two
// panels. The local room info is blank; the countdown panel's own player name comes from
// ScriptedMeta.
struct ScriptedGameInfo final : IBattleGameInfo {
    GameType gameType = GameType::Multiplayer;
    Systems::BattleMode mode = Systems::BattleMode::WinPoints;
    std::string location = "forest";
    PlayerRoomInfo enemy;
    GameType CurrentGameType() const override { return gameType; }
    Systems::BattleMode CurrentBattleMode() const override { return mode; }
    std::string CurrentBattleLocationCode() const override { return location; }
    int32_t CurrentBotStrength() const override { return 0; }
    std::optional<std::string> CurrentTutorial() const override { return std::nullopt; }
    bool IsReconnected() const override { return false; }
    PlayerRoomInfo EnemyPlayerInfo() const override { return enemy; }
    PlayerRoomInfo GetLocalPlayerRoomInfo() const override { return {}; }
    std::string GetLastRoomName() const override { return "room"; }
    std::string CurrentBattleId() const override { return "battle"; }
    void ConfirmPlayerIsReady() override {}
};

struct ScriptedMeta final : ICountdownMetaInfo {
    int32_t arenaLevel = 2;
    CountdownPlayerPlate local{1200, std::string("me"), 3, 7, "Rank/Centurion"};
    // Differs from the default mode in ScriptedGameInfo, which lets a test tell the two sources
    // apart.
    Systems::BattleMode variantMode = Systems::BattleMode::FlagCapture;
    // Empty means that there is no variant colour to apply, and the mode text keeps its own.
    std::optional<Mathf::Color> colour;
    int32_t CurrentArenaLevel() const override { return arenaLevel; }
    // With the default level the result is "arena_2".
    std::string CurrentArenaSprite() const override { return "arena_" + std::to_string(arenaLevel); }
    CountdownPlayerPlate LocalPlayer() const override { return local; }
    Systems::BattleMode CurrentVariantBattleMode() const override { return variantMode; }
    std::optional<Mathf::Color> CurrentVariantColour() const override { return colour; }
};

// Drops each event; nothing is stored for a test to read.
struct BreadcrumbLog final : UI::IGameStateDirector {
    void SendEvent(UI::GameStateEventType, std::string_view) override {}
};

// The scope: templates, factory, director and the hub with the battle layer's signals declared.
struct ScreenScope {
    // For the countdown panel the entry has the key "UI/CountdownBattlePanel", the file
    // "CountdownBattlePanel.tpl" and the bare name as content. The provider below compares that
    // content, so the two must stay in step.
    static std::vector<Client::Testing::ContentEntry> Content() {
        std::vector<Client::Testing::ContentEntry> entries;
        for (const char* name : {"CountdownBattlePanel", "MainBattlePanel", "TutorialBattlePanel", "ResultsBattlePanel",
                                 "TutorialResultsBattlePanel"})
            entries.push_back({std::string("UI/") + name, std::string(name) + ".tpl", {}, name});
        return entries;
    }
    // Only the countdown panel is real; the types after its view are its constructor arguments in
    // order. The other four contracts are registered with a Recording, which needs just its view
    // and the journal.
    static UI::ScreenTable Screens() {
        using Journal = std::vector<std::string>;
        UI::ScreenTable table;
        table.Add<CountdownBattlePanelMediatorUI, CountdownBattlePanelViewUI&, Signals::SignalHub, IBattleGameInfo, ICountdownMetaInfo,
                  Engine::TweenManager>()
            .AddAs<MainBattlePanelMediatorUI, Recording<MainBattlePanelMediatorUI>, ScreenView&, Journal>()
            .AddAs<TutorialBattlePanelMediatorUI, Recording<TutorialBattlePanelMediatorUI>, ScreenView&, Journal>()
            .AddAs<ResultsBattlePanelMediatorUI, Recording<ResultsBattlePanelMediatorUI>, ScreenView&, Journal>()
            .AddAs<TutorialResultsBattlePanelMediatorUI, Recording<TutorialResultsBattlePanelMediatorUI>, ScreenView&, Journal>();
        return table;
    }

    // The type arguments are the extra signals a test needs; the fold declares each of them, and
    // an empty list is fine. Call it once, before any screen is opened.
    template <class... Signals>
    void Start() {
        auto& hub = container.InstallSignalHub();
        hub.DeclareSignal<UI::UpdateActivePanelUISignal>().OptionalSubscriber();
        (hub.DeclareSignal<Signals>().OptionalSubscriber(), ...);
        container.BindInstance(journal);
        // The cast decides the type the service is bound under: the panel asks for
        // IBattleGameInfo, not for the scripted class. The same holds for the meta info below.
        container.BindInstance(std::static_pointer_cast<IBattleGameInfo>(gameInfo));
        container.BindInstance(std::static_pointer_cast<ICountdownMetaInfo>(meta));
        container.BindInstance(tweens);
        ASSERT_TRUE(container.Start().empty());
        // Registers the UI root as a built-in template, so it needs no entry in the content
        // folder.
        templates.Add(Halvrek::UI::TemplateStore::UIRoot, Halvrek::UI::TemplateSource::BuiltIn, [](Engine::GameObject& root) {
            root.AddComponent<Halvrek::UI::Canvas>();
            root.AddComponent<Halvrek::UI::CanvasScaler>();
        });
        ASSERT_EQ(catalog.Initialize().kind, Engine::CatalogErrorKind::None);
        // Built last, after both assertions: if either fails, Start returns early and factory and
        // director stay null.
        factory = std::make_unique<UI::UIFactory>(container, provider, templatesFactory, Screens());
        director = std::make_unique<UI::DirectorUI>(*factory, templatesFactory);
    }
    // Dereferences the container's hub, so it is valid only once Start has installed it.
    [[nodiscard]] Signals::SignalHub& Hub() { return *container.Hub(); }
    // Runs before any member is destroyed, so detached coroutines are gone while the loop, world
    // and container still exist.
    ~ScreenScope() { Tasks::DestroyDetachedTasks(); }

    // The declaration order matters from here on: later members hold references to earlier ones,
    // and destruction runs in reverse. The rig must stay first.
    Client::Testing::LoopRig rig;
    Client::Testing::ContentFolder folder{Content()};
    DI::DiContainer container{rig.loop, "Battle"};
    Halvrek::UI::TemplateStore templates{rig.world};
    TemplatesFactory templatesFactory{container, rig.world, templates};
    Engine::ContentCatalog catalog{rig.loop, folder.root};
    RemoteAssetProvider assets{rig.loop, catalog, rig.scenes};
    TemplatesProvider provider{rig.loop, assets, templates, [](const Asset& asset) {
                                   // The content is copied into the inner lambda, so the builder
                                   // does not depend on the asset still being loaded when it runs.
                                   return [name = asset.bytes](Engine::GameObject& root) {
                                       if (name == "CountdownBattlePanel")
                                           root.AddComponent<CountdownBattlePanelViewUI>();
                                       else
                                           root.AddComponent<ScreenView>();
                                   };
                               }};
    std::unique_ptr<UI::UIFactory> factory;
    std::unique_ptr<UI::DirectorUI> director;
    // Start binds this same list into the container, so what the recording screens write can be
    // read here.
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<ScriptedGameInfo> gameInfo = std::make_shared<ScriptedGameInfo>();
    std::shared_ptr<ScriptedMeta> meta = std::make_shared<ScriptedMeta>();
    std::shared_ptr<Engine::TweenManager> tweens = std::make_shared<Engine::TweenManager>(rig.loop);
    BreadcrumbLog breadcrumbs;
    Engine::GameObject& sceneRoot = rig.world.CreateGameObject("SceneRoot");
};

}  // namespace Halvrek::Client::Battle::Screens::Testing
