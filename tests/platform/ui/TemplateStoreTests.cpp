/*
 * Checks which source each template key may come from, and that an instance is a live copy apart
 * from its template. The test fills one store with a built-in and a downloadable template,
 * instantiates the built-in one into the rig's world, runs a frame and compares copy with
 * template. Dropping the downloadable templates comes last, since the earlier checks need both.
 */
#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/TemplateStore.h"
#include "platform/ui/Widgets.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace Halvrek::UI {
namespace {

class Ticker : public Engine::Behaviour<Ticker> {
public:
    // Tells a live object from a template: the count rises when a frame updates the object.
    int ticks = 0;
    void Update() override { ++ticks; }
};

TEST(TemplateStoreTest, BuiltInAndDownloadableKeys) {
    Testing::Rig rig;
    TemplateStore store(rig.world);
    for (const char* key : {"UI/ModalPanel", "UI/RestartGameLoadingPanel", "UI/StartLoadingPanel", "UI/UIRoot"}) {
        EXPECT_TRUE(TemplateStore::IsBuiltInKey(key)) << key;
        EXPECT_FALSE(store.Add(key, TemplateSource::Downloadable, nullptr)) << key;
    }
    EXPECT_FALSE(TemplateStore::IsBuiltInKey("UI/ShopPanel"));
    EXPECT_FALSE(store.Add("UI/ShopPanel", TemplateSource::BuiltIn, nullptr));

    ASSERT_TRUE(store.Add(TemplateStore::UIRoot, TemplateSource::BuiltIn, [](Engine::GameObject& root) {
        root.AddComponent<Canvas>().sortingOrder = 3;
        root.AddComponent<CanvasScaler>();
        root.AddComponent<Ticker>();
        auto& title = root.world().CreateUIObject("Title");
        title.transform().SetParent(&root.transform());
        title.AddComponent<Text>().text = "Hi";
    }));
    ASSERT_TRUE(store.Add("UI/ShopPanel", TemplateSource::Downloadable, [](Engine::GameObject&) {}));
    EXPECT_EQ(store.SourceOf("UI/UIRoot"), TemplateSource::BuiltIn);
    EXPECT_EQ(store.SourceOf("UI/ShopPanel"), TemplateSource::Downloadable);
    EXPECT_EQ(store.SourceOf("UI/Nope"), std::nullopt);

    // Both templates, children included, exist by now, yet the world counts no objects.
    EXPECT_EQ(rig.world.ObjectCount(), 0u); // templates stay out of the live world
    Engine::GameObject* root = store.Instantiate("UI/UIRoot");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "UIRoot(Clone)");
    EXPECT_EQ(root->GetComponent<Canvas>()->sortingOrder, 3);
    ASSERT_NE(root->transform().Find("Title"), nullptr);
    EXPECT_EQ(root->transform().Find("Title")->gameObject().GetComponent<Text>()->text, "Hi");
    // One frame updates the instance, so its count is 1, while the template's own component stays
    // at 0.
    rig.loop.RunFrame(0.1);
    EXPECT_EQ(root->GetComponent<Ticker>()->ticks, 1);
    EXPECT_EQ(store.Get("UI/UIRoot")->GetComponent<Ticker>()->ticks, 0);

    EXPECT_EQ(store.Instantiate("UI/Nope"), nullptr);
    store.ClearDownloadable();
    EXPECT_FALSE(store.Contains("UI/ShopPanel"));
    EXPECT_TRUE(store.Contains("UI/UIRoot"));
}

} // namespace
} // namespace Halvrek::UI
