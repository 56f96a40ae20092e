// The battle's floating marks drawn from the content's own templates ("Views/Marks/..."), read with the
// production components: a notice, a health number over its owner and the win points of a squad.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/battle/scene/BattleMarkTemplateComponents.h"
#include "client/battlefield/ui/BattleMarks.h"
#include "client/battlefield/views/BattleSignals.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/shell/graphics/GraphicsSignals.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/ui/templates/JsonTemplateReader.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Camera.h"
#include "platform/ui/TemplateStore.h"
#include "platform/ui/Widgets.h"
#include "sim/rules/settings/BattleContent.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

struct MarkPool final : BaseSceneObjectsPool {
    using BaseSceneObjectsPool::BaseSceneObjectsPool;
    [[nodiscard]] bool IsGlobal() const override { return false; }
};

// The store's "Views/Marks/<name without View>", as the templates provider keys them.
struct StoreMarks final : IBattleMarkTemplates {
    explicit StoreMarks(::Halvrek::UI::TemplateStore& store) : store(store) {}
    bool TryGetBattleMarkView(const std::string& viewTypeName, const Engine::GameObject*& markTemplate) override {
        std::string key = "Views/Marks/" + viewTypeName;
        if (key.ends_with("View")) key.resize(key.size() - 4);
        markTemplate = store.Get(key);
        return markTemplate != nullptr;
    }
    ::Halvrek::UI::TemplateStore& store;
};

struct LeftBar final : IWinPointsBars {
    [[nodiscard]] Engine::Transform* TryGetWinPointsBar(bool isLeft) override { return isLeft ? left : nullptr; }
    Engine::Transform* left = nullptr;
};

struct Owner final : IMarkOwnable {
    [[nodiscard]] Engine::Transform* GetOwnerTransform() const override { return transform.Get(); }
    [[nodiscard]] Engine::Vector3 GetShowPosition() const override { return transform ? transform->position() : Engine::Vector3{}; }
    Engine::Ref<Engine::Transform> transform;
};

struct ContentMarks {
    ContentMarks() {
        hub.DeclareSignal<BounceWinPointsSignal>();
        hub.DeclareSignal<FinishBattleSignal>();
        hub.DeclareSignal<AutoLevelGraphicsQualitySetSignal>();
        world.screen.width = 1000;
        world.screen.height = 800;
        Engine::GameObject& camera = world.CreateGameObject("Main Camera");
        camera.tag = "MainCamera";
        camera.AddComponent<Engine::Camera>().fieldOfView = 60;
        camera.transform().SetLocalPosition({0, 30, 0});
        camera.transform().SetLocalEulerAngles({90, 0, 0});
        Client::UI::TemplateComponents components;
        Client::UI::AddWidgetComponents(components);
        AddBattleMarkTemplateComponents(components);
        std::vector<std::pair<std::string_view, std::string_view>> content;
        for (const Systems::ContentFile& file : Systems::BattleContent::EmbeddedFiles()) content.emplace_back(file.Path, file.Text);
        for (const Client::UI::TemplateFile& file : Client::UI::TemplateFiles(content)) {
            if (!file.key.starts_with("Views/Marks/")) continue;
            std::string error;
            Client::UI::TemplateBuilder builder = Client::UI::ReadTemplateJson(file.path, file.text, components, error);
            EXPECT_TRUE(builder) << error;
            if (builder && store.Add(file.key, ::Halvrek::UI::TemplateSource::Downloadable, builder)) keys.push_back(file.key);
        }
        director.UIRoot = &world.CreateUIObject("UIRoot").transform();
        Engine::GameObject& bar = world.CreateUIObject("LeftBar");
        bar.transform().SetParent(director.UIRoot);
        bars.left = &bar.transform();
        director.Initialize();
    }
    ~ContentMarks() { LocalizationTable::Current().Clear(); }
    template <class T>
    std::vector<T*> Shown() {
        std::vector<T*> out;
        for (Engine::GameObject* o : world.Objects())
            if (auto* v = o->GetComponent<T>(); v != nullptr && o->activeInHierarchy() && o->transform().parent() == director.UIRoot)
                out.push_back(v);
        return out;
    }
    void Frame(double seconds) { loop.RunFrame(seconds); }

    Tasks::FrameLoop loop;
    Engine::World world{loop};
    DI::DiContainer container{loop, "Battle"};
    Signals::SignalHub& hub = container.InstallSignalHub();
    ::Halvrek::UI::TemplateStore store{world};
    TemplatesFactory factory{container, world, store};
    std::shared_ptr<MarkPool> pool = BaseSceneObjectsPool::Create<MarkPool>(factory);
    StoreMarks templates{store};
    LeftBar bars;
    Engine::TweenManager tweens{loop};
    BattleMarksDirector director{world, *pool, templates, hub, bars, tweens};
    std::vector<std::string> keys;
};

std::string TextOf(const Engine::Component& view, const std::string& path = ".") {
    const Engine::Transform* at = path == "." ? &view.transform() : nullptr;
    if (at == nullptr)
        for (size_t i = 0; i < view.transform().childCount(); ++i)
            if (view.transform().GetChild(i)->gameObject().name() == path) at = view.transform().GetChild(i);
    const auto* text = at ? at->gameObject().GetComponent<::Halvrek::UI::Text>() : nullptr;
    return text ? text->text : "<no text>";
}

TEST(MarkTemplatesTest, TheContentsMarksShowANoticeAHealthNumberAndWinPointsAndGoAfterTheirTime) {
    ContentMarks rig;
    std::sort(rig.keys.begin(), rig.keys.end());
    EXPECT_EQ(rig.keys, (std::vector<std::string>{"Views/Marks/BattleMarkNumber", "Views/Marks/BattleMarkSquadWinPoints",
                                                  "Views/Marks/BattleMarkText"}));
    LocalizationTable::Current().SetText("DoubleManaTime", "Double mana!");
    ASSERT_NE(rig.director.ShowDoubleManaPopup(), nullptr);
    Engine::GameObject& owned = rig.world.CreateGameObject("Squad");
    owned.transform().SetPosition({2, 0, 3});
    Owner owner;
    owner.transform = Engine::Ref<Engine::Transform>(&owned.transform());
    rig.director.ShowHealthChange(owner, "-12", {1, 0, 0, 1}, 26, {});
    rig.director.ShowRewardWinPoints({0, 0, 0}, 1.5f, 1, true);

    const auto notices = rig.Shown<BattleMarkTextView>();
    const auto numbers = rig.Shown<BattleMarkNumberView>();
    const auto points = rig.Shown<BattleMarkSquadWinPointsView>();
    ASSERT_EQ(notices.size(), 1u);
    ASSERT_EQ(numbers.size(), 1u);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(TextOf(*notices.front()), "Double mana!");
    EXPECT_EQ(TextOf(*numbers.front()), "-12");
    EXPECT_EQ(TextOf(*points.front(), "Value"), "1.5");
    rig.Frame(0.02);
    // The number stands over its owner where the camera shows it.
    const Engine::Vector3 over = rig.world.MainCamera()->WorldToScreenPoint(owned.transform().position());
    EXPECT_NEAR(numbers.front()->transform().position().x, over.x, 1.0f);
    // The number's second and the notice's second and a half pass: both go back to their pool.
    rig.Frame(1.1);
    EXPECT_TRUE(rig.Shown<BattleMarkNumberView>().empty());
    EXPECT_EQ(rig.Shown<BattleMarkTextView>().size(), 1u);
    rig.Frame(0.5);
    EXPECT_TRUE(rig.Shown<BattleMarkTextView>().empty());
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
