/*
 * Wires a lobby emoji factory to in-memory content, a pool over the widget rig's templates and a
 * director over the meta services. The members are built in declaration order, each from the ones
 * above it, so moving one can hand out a reference to something not yet built. Tests make views
 * through the lobby factory under the shared parent, and change what it reads through the meta
 * model and the view source.
 */
#pragma once
// The emoji view factories tests' fixture: the lobby's emoji factory over a widget rig with the emoji
// templates and the emoji director over the meta-services rig. Its set-up is compiled once in
// EmojiViewFactoriesRig.cpp.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/shell/settings/ClientSettingsAssets.h"
#include "client/social/emoji/EmojiViewFactories.h"
#include "tests/client/services/MetaServicesRig.h"
#include "tests/client/ui/WidgetRig.h"

namespace Halvrek::Testing::EmojiFactories {

using namespace Client::Social;
using Client::UI::Testing::WidgetRig;

class TestPool final : public Client::BaseSceneObjectsPool {
public:
    using BaseSceneObjectsPool::BaseSceneObjectsPool;
    [[nodiscard]] bool IsGlobal() const override { return false; }
};

struct ViewSource final : IEmojiViewSource {
    // Reads the pointer at the time of the call, so a test that resets asset makes later calls
    // return null.
    std::shared_ptr<const Client::EmojiViewSO> EmojiView() const override { return asset; }
    std::shared_ptr<Client::EmojiViewSO> asset = std::make_shared<Client::EmojiViewSO>();
};

class EmojiViewFactoriesTest : public ::testing::Test {
protected:
    EmojiViewFactoriesTest();
    ~EmojiViewFactoriesTest() override;

    static std::vector<Client::Testing::ContentEntry> Content() {
        return {{"UI/EmojiBaseUI", "emoji.tpl", {}, "template:emoji"},
                {"UI/EmojiBaseUI_TR", "emoji_tr.tpl", {}, "template:emoji"},
                {"UI/ChestEmojiUI", "chest.tpl", {}, "template:chest"},
                {"Emoji/smile", "smile.tpl", {}, "template:animated"},
                {"UI/Atlasses/EmojiContent", "atlas.txt", {}, "smile\nplain\nDefaultEmojiContent\n"}};
    }
    // Returns the x scale of the first look of that group, or -1 when the view has none, which no
    // expected scale equals.
    [[nodiscard]] static float LookScale(const EmojiBaseUI& view, EmojiGroup group) {
        for (const auto& look : view._typeSettings)
            if (look.type == group) return look.root.Get(view)->localScale().x;
        return -1;
    }

    MetaServicesRig meta;
    EmojiDirector director{meta, meta, meta};
    WidgetRig widgets{Content()};
    std::shared_ptr<TestPool> pool = Client::BaseSceneObjectsPool::Create<TestPool>(widgets.templatesFactory);
    Client::CommonSpritesProvider sprites{widgets.assets};
    ViewSource views;
    LobbyUIEmojiFactory lobby{widgets.assets, widgets.provider, views, widgets.templatesFactory, director, *pool, sprites};
    Engine::Transform& parent = widgets.sceneRoot.transform();
};

}  // namespace Halvrek::Testing::EmojiFactories
