#pragma once
// An application scope that binds what the battle scope takes of its parent (scripted ports, a real
// template store, remote asset provider over a local content folder, templates provider and a session
// runner over the built-in content) and the battle scope built over it by its two installers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleTestKit.h"
#include "client/battle/scene/BattleSettingsInstaller.h"
#include "client/battle/screen/BattleScreens.h"
#include "client/battle/screen/CountdownBattlePanel.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/shell/assets/TemplatesProvider.h"
#include "client/ui/ConductorUI.h"
#include "platform/engine/Tweens.h"
#include "platform/ui/TemplateStore.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client::Battle::Testing {

// The battle layer's ports outside the battle scope; the breadcrumbs keep the opened panels' names.
struct LayerPorts final : UI::IGameStateDirector, Screens::IBattleGameFinisher, Screens::IBattleTopLayer, Screens::ICountdownMetaInfo {
    std::vector<std::string> opened;
    int finished = 0;
    void SendEvent(UI::GameStateEventType type, std::string_view text) override {
        if (type == UI::GameStateEventType::OpenPanel) opened.emplace_back(text);
    }
    void FinishGame() override { ++finished; }
    Tasks::Task<void> OpenInfoModal(std::string, std::string, std::string) override { co_return; }
    void ClosePanel(const std::shared_ptr<UI::IMediatorUI>&) override {}
    [[nodiscard]] int32_t CurrentArenaLevel() const override { return 1; }
    [[nodiscard]] std::string CurrentArenaSprite() const override { return "arena_1"; }
    [[nodiscard]] Screens::CountdownPlayerPlate LocalPlayer() const override { return {}; }
    [[nodiscard]] Systems::BattleMode CurrentVariantBattleMode() const override { return Systems::BattleMode::WinPoints; }
    [[nodiscard]] std::optional<Mathf::Color> CurrentVariantColour() const override { return std::nullopt; }
};

template <class T>
std::shared_ptr<T> Held(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

// A component of the army view's template that notes the scope it received its services from.
struct ScopeProbe final : Engine::Cloneable<ScopeProbe, Engine::Behaviour<ScopeProbe>>, IInjectable {
    void InjectDependencies(DI::DiContainer& container) override { scope = container.ScopeName(); }
    std::string scope;
};

struct BattleScopeRig {
    static std::vector<Client::Testing::ContentEntry> Content() {
        return {{"UI/CountdownBattlePanel", "CountdownBattlePanel.tpl", {}, "CountdownBattlePanel"},
                {"Views/Army", "Army.tpl", {}, "Army"},
                {"UI/MainBattlePanel", "MainBattlePanel.tpl", {}, "MainBattlePanel"},
                {"UI/Cards/HandCardUI", "HandCardUI.tpl", {}, "HandCardUI"},
                {"UI/TutorialBattlePanel", "TutorialBattlePanel.tpl", {}, "TutorialBattlePanel"}};
    }

    BattleScopeRig();
    ~BattleScopeRig();
    BattleScopeRig(const BattleScopeRig&) = delete;
    BattleScopeRig& operator=(const BattleScopeRig&) = delete;
    // The templates of the content folder: the countdown panel's view, the main panel's view with its
    // hand view and mana texts, the hand card's view, the tutorial panel's view with the built-in
    // tutorial's first two messages (the first waits for a tap), else a scope probe (with the army's
    // view on the army's template).
    static TemplatesProvider::TemplateReader Reader();
    // The card lookup knows these codes from now on (by default it knows none).
    void KnowCards(const std::vector<std::string>& codes);
    // Binds the application's own templates, objects and UI factories and its UI director.
    void BindFactories();
    // Builds and starts the battle scope; its errors, if any.
    std::vector<std::string> StartBattle();

    Client::Testing::LoopRig rig;
    Client::Testing::ContentFolder folder{Content()};
    Engine::ContentCatalog catalog{rig.loop, folder.root};
    RemoteAssetProvider assets{rig.loop, catalog, rig.scenes};
    Halvrek::UI::TemplateStore templates{rig.world};
    TemplatesProvider provider{rig.loop, assets, templates, Reader()};
    Engine::TweenManager tweens{rig.loop};
    TempPrefs prefs;
    ScriptedGame game;
    RunnerSession session{BuiltInAssets()};
    ScriptedPlayer player;
    ScriptedMeta meta;
    TutorialSettings tutorials;
    // The cards, sounds, settings, statistics and rewards that know nothing (BattleScopeQuiet.cpp).
    struct Quiet;
    struct QuietDelete {
        void operator()(Quiet* quiet) const;
    };
    using QuietPtr = std::unique_ptr<Quiet, QuietDelete>;
    static QuietPtr MakeQuiet();
    void BindQuietServices();
    QuietPtr quiet;
    LayerPorts layer;
    DI::DiContainer app{rig.loop, "ProjectContext"};
    std::unique_ptr<DI::DiContainer> battle;
};

}  // namespace Halvrek::Client::Battle::Testing
