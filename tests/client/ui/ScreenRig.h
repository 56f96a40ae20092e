#pragma once
// A scope with screens to open: built-in and downloadable templates, a journal of every mediator call,
// the factory and director of the scope.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/shell/assets/TemplatesProvider.h"
#include "client/ui/ConductorUI.h"
#include "client/ui/UIFactory.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client::UI::Testing {

struct Journal {
    std::vector<std::string> lines;
    // Returns the lines and leaves the journal empty, so the next comparison sees only later
    // calls.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

struct PanelView final : Engine::Cloneable<PanelView, BaseViewUI> {};
struct OtherView final : Engine::Cloneable<OtherView, BaseViewUI> {};

// Writes every call as "<name>.<call>" into the journal.
class RecordingMediator : public BaseMediatorUI<PanelView> {
public:
    RecordingMediator(PanelView& view, std::shared_ptr<Journal> journal, std::string name)
        : BaseMediatorUI(view), journal_(std::move(journal)), name_(std::move(name)) {}
    void Initialize() override { Note("Initialize"); }
    void Show() override { Note("Show"); }
    void Hide() override { Note("Hide"); }
    // SetActive and Dispose also call the base class, because IsActive and the view reference have
    // to change for real. Initialize, Show and Hide stop at the note. The note comes first, so the
    // journal keeps the order in which the calls began.
    void SetActive(bool isActive) override {
        Note(isActive ? "SetActive(1)" : "SetActive(0)");
        BaseMediatorUI::SetActive(isActive);
    }
    void Dispose() override {
        Note("Dispose");
        BaseMediatorUI::Dispose();
    }
    // Null once the mediator has been disposed.
    [[nodiscard]] PanelView* ViewObject() const { return View.Get(); }

private:
    // The journal is shared by all the screens, so its lines also show the order of calls between
    // them, such as "B.Initialize" before "A.Hide".
    void Note(const char* call) { journal_->lines.push_back(name_ + "." + call); }
    std::shared_ptr<Journal> journal_;
    std::string name_;
};

// The constructor's arguments have to match the order given in MakeScreens. Shown is the short
// name that stands before the dot in the journal.
#define HALVREK_RECORDING_MEDIATOR(Type, Shown)                                                                      \
    struct Type final : RecordingMediator {                                                                          \
        Type(PanelView& view, std::shared_ptr<Journal> journal) : RecordingMediator(view, std::move(journal), Shown) {} \
    };
HALVREK_RECORDING_MEDIATOR(AlphaMediatorUI, "A")
HALVREK_RECORDING_MEDIATOR(BetaMediatorUI, "B")
HALVREK_RECORDING_MEDIATOR(GammaMediatorUI, "C")
HALVREK_RECORDING_MEDIATOR(DeltaMediatorUI, "D")
HALVREK_RECORDING_MEDIATOR(ModalPanelMediatorUI, "Modal")
HALVREK_RECORDING_MEDIATOR(RestartGameLoadingPanelMediatorUI, "Restart")
HALVREK_RECORDING_MEDIATOR(ShopMediatorUIOfferMediatorUI, "Offer")
HALVREK_RECORDING_MEDIATOR(BareMediatorUI, "Bare")
#undef HALVREK_RECORDING_MEDIATOR

// Takes no view: cannot be a screen.
struct NoViewMediatorUI final : IMediatorUI {
    explicit NoViewMediatorUI(std::shared_ptr<Journal>) {}
    [[nodiscard]] bool IsActive() const override { return false; }
    void Initialize() override {}
    void Show() override {}
    void Hide() override {}
    void SetActive(bool) override {}
    void Dispose() override {}
};
struct Unbound {};
// Needs a service nobody bound.
struct NeedyMediatorUI final : BaseMediatorUI<PanelView> {
    // SetUp binds the journal but no Unbound, so the first argument cannot be supplied and the
    // screen cannot be made.
    NeedyMediatorUI(std::shared_ptr<Unbound>, PanelView& view) : BaseMediatorUI(view) {}
};

struct BreadcrumbLog final : IGameStateDirector {
    void SendEvent(GameStateEventType type, std::string_view text) override {
        // Other event types get the "?:" prefix, so an unexpected one fails the comparison instead
        // of passing for an opened panel.
        events.push_back((type == GameStateEventType::OpenPanel ? "OpenPanel:" : "?:") + std::string(text));
    }
    std::vector<std::string> events;
};

inline ScreenTable MakeScreens() {
    ScreenTable table;
    // After the mediator come its constructor's arguments in order: PanelView& for the view, and
    // Journal for a shared pointer to it. NeedyMediatorUI lists Unbound first because its
    // constructor does.
    table.Add<AlphaMediatorUI, PanelView&, Journal>()
        .Add<BetaMediatorUI, PanelView&, Journal>()
        .Add<GammaMediatorUI, PanelView&, Journal>()
        .Add<DeltaMediatorUI, PanelView&, Journal>()
        .Add<ModalPanelMediatorUI, PanelView&, Journal>()
        .Add<RestartGameLoadingPanelMediatorUI, PanelView&, Journal>()
        .Add<ShopMediatorUIOfferMediatorUI, PanelView&, Journal>()
        .Add<BareMediatorUI, PanelView&, Journal>()
        .Add<NoViewMediatorUI, Journal>()
        .Add<NeedyMediatorUI, Unbound, PanelView&>();
    return table;
}

// Keep the order of the members: the container, the template store and the provider are passed by
// reference to what follows them, and destruction runs the other way round.
struct ScreenRig : ::testing::Test {
    Client::Testing::LoopRig rig;
    // The last field is the text that the provider's lambda below tests. "bare" is the one value
    // here that gives a template without a PanelView.
    Client::Testing::ContentFolder folder{{{"UI/Alpha", "a.bin", {}, "view"},
                                           {"UI/Beta", "b.bin", {}, "view"},
                                           {"UI/Gamma", "c.bin", {}, "view"},
                                           {"UI/Delta", "d.bin", {}, "view"},
                                           {"UI/ShopOffer", "o.bin", {}, "view"},
                                           {"UI/NoView", "n.bin", {}, "view"},
                                           {"UI/Needy", "y.bin", {}, "view"},
                                           {"UI/Bare", "bare.bin", {}, "bare"}}};
    DI::DiContainer container{rig.loop, "ProjectContext"};
    Halvrek::UI::TemplateStore templates{rig.world};
    TemplatesFactory templatesFactory{container, rig.world, templates};
    Engine::ContentCatalog catalog{rig.loop, folder.root};
    RemoteAssetProvider assets{rig.loop, catalog, rig.scenes};
    TemplatesProvider provider{rig.loop, assets, templates, [](const Asset& asset) {
                                   // The text is copied into the builder, so it does not depend on
                                   // the asset still being there when an object is built. It is
                                   // also put into a Text component, where a test can read which
                                   // content was used.
                                   return [bytes = asset.bytes](Engine::GameObject& root) {
                                       root.AddComponent<Halvrek::UI::Text>().text = bytes;
                                       if (bytes == "view") root.AddComponent<PanelView>();
                                   };
                               }};
    UIFactory factory{container, provider, templatesFactory, MakeScreens()};
    DirectorUI director{factory, templatesFactory};
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    BreadcrumbLog breadcrumbs;
    Engine::GameObject& sceneRoot = rig.world.CreateGameObject("SceneRoot");
    // Has to be changed before SetUp runs. When false, the catalog is not initialized and just the
    // built-in templates are added.
    bool withContent = true;

    void SetUp() override {
        container.InstallSignalHub().DeclareSignal<UpdateActivePanelUISignal>().OptionalSubscriber();
        container.BindInstance(journal);
        ASSERT_TRUE(container.Start().empty());
        // The conductor's layer root needs both components, which the tests read back as
        // UIRootCanvas and UIRootCanvasScaler.
        templates.Add(Halvrek::UI::TemplateStore::UIRoot, Halvrek::UI::TemplateSource::BuiltIn, [](Engine::GameObject& root) {
            root.AddComponent<Halvrek::UI::Canvas>();
            root.AddComponent<Halvrek::UI::CanvasScaler>();
        });
        // These two get their PanelView straight from code, so they do not depend on the catalog.
        for (const char* key : {Halvrek::UI::TemplateStore::ModalPanel, Halvrek::UI::TemplateStore::RestartGameLoadingPanel})
            templates.Add(key, Halvrek::UI::TemplateSource::BuiltIn, [](Engine::GameObject& root) { root.AddComponent<PanelView>(); });
        if (withContent) {
            ASSERT_EQ(catalog.Initialize().kind, Engine::CatalogErrorKind::None);
        }
    }
    // Looks only among the handlers kept as DestroyOnClear, so an asset held under another memory
    // type gives false.
    [[nodiscard]] bool Held(const std::string& key) const {
        return assets.LoadedAssetHandlers(KeepObjectsType::DestroyOnClear).count(key) != 0;
    }
    // Live objects directly under a node.
    static size_t LiveChildren(const Engine::Transform& node) {
        size_t n = 0;
        // A destroyed object can still be in the list of children and adds 0, so two children of
        // which one is destroyed give 1.
        for (const Engine::Transform* child : node.children()) n += child->gameObject().IsDestroyed() ? 0 : 1;
        return n;
    }
};

} // namespace Halvrek::Client::UI::Testing
