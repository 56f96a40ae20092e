// The reward factory and the chest opening screen over the lobby's real services.
#include <gtest/gtest.h>

#include "client/lobby/widgets/TemplateBinding.h"
#include "client/app/composition/LobbyAdapters.h"
#include "client/app/composition/RewardViewAdapters.h"
#include "client/shell/util/RewardIssueSignals.h"
#include "client/shop/chests/OpenChestLobbyPanelUI.h"
#include "client/shop/chests/UIRewardFactory.h"
#include "tests/client/app/composition/LobbyFrameRig.h"

namespace Halvrek::Client {
namespace {

using SharedLogic::Source::RewardData::BaseReward;
using SharedLogic::Source::RewardData::RewardGroup;
using SharedLogic::Source::RewardData::RewardType;

// The chest screen's template: its header with the chest's name, and the gold and gem counters.
struct LobbyChestScreenTest : Testing::LobbyFrameTest {
    // Wraps the base rig's reader rather than replacing it: each asset goes to that reader first,
    // and its builder is returned unchanged unless the bytes read "OpenChestLobbyPanel". For that
    // one kind the base builder is dropped, not run beforehand, so the tree built below is all the
    // chest template has. The reader outlives this call, hence the copy of plain in its capture.
    TemplatesProvider::TemplateReader Views() override {
        auto plain = Testing::LobbyViews();
        return [plain](const Asset& asset) -> std::function<void(Engine::GameObject&)> {
            auto fill = plain(asset);
            if (asset.bytes != "OpenChestLobbyPanel") return fill;
            return [](Engine::GameObject& root) {
                // Holds root by reference, which is enough because the helper is used only while
                // this builder runs. New objects are made in the root's own world and then hung
                // below the given parent.
                auto child = [&root](Engine::Transform& parent, const char* name) -> Engine::GameObject& {
                    Engine::GameObject& object = root.world().CreateUIObject(name);
                    object.transform().SetParent(&parent);
                    return object;
                };
                Engine::GameObject& header = child(root.transform(), "Header");
                child(header.transform(), "_chestNameText").AddComponent<Halvrek::UI::Text>();
                for (const char* label : {"_goldRewardText", "_gemRewardText"})
                    child(root.transform(), label).AddComponent<Halvrek::UI::Text>();
                // The view goes on last, when the header and the labels already stand below the
                // root.
                root.AddComponent<Shop::OpenChestLobbyPanelViewUI>();
            };
        };
    }
    // The text of a widget of the chest screen shown under the lobby's root.
    std::string Shown(const char* name) {
        std::vector<Shop::OpenChestLobbyPanelViewUI*> views;
        Lobby::CollectComponents(*Lobby().Resolve<LobbySceneObject>()->Root(), views);
        for (auto* view : views) {
            // Asks for activity in the hierarchy, so a view below an inactive parent is passed
            // over as well.
            if (!view->gameObject().activeInHierarchy()) continue;
            Engine::GameObject* object = Lobby::FindDescendant(view->transform(), name);
            auto* text = object ? object->GetComponent<Halvrek::UI::Text>() : nullptr;
            return text ? text->text : "<none>";
        }
        return "<no screen>";
    }
};

// Each Resolution pairs a label and a resolve call with the concrete type expected behind the
// contract. The first three expect the same factory type, the other seven a class of their own. A
// matching type does not yet prove a shared object across contracts, so the pointers are compared
// afterwards.
TEST_F(LobbyChestScreenTest, TheRewardFactoryIsOneInstanceUnderEachOfItsContractsOverTheRealPorts) {
    LoadReturningPlayersModel();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    auto& lobby = Lobby();
    using Testing::Resolution;
    Testing::ExpectRealAndSingle({
        Resolution("reward factory", [&] { return lobby.Resolve<Shop::UIRewardFactory>(); }, typeid(Shop::UIRewardFactory)),
        Resolution("trophy road's factory", [&] { return lobby.Resolve<Progression::IUIRewardFactory>(); }, typeid(Shop::UIRewardFactory)),
        Resolution("war pass's factory", [&] { return lobby.Resolve<WarPass::IWarPassRewardFactory>(); }, typeid(Shop::UIRewardFactory)),
        Resolution("templates", [&] { return lobby.Resolve<Shop::IRewardTemplates>(); }, typeid(LobbyRewardTemplates)),
        Resolution("cards", [&] { return lobby.Resolve<Shop::IRewardCards>(); }, typeid(LobbyRewardCards)),
        Resolution("view data", [&] { return lobby.Resolve<Shop::IRewardViewData>(); }, typeid(LobbyRewardViewData)),
        Resolution("sprites", [&] { return lobby.Resolve<Shop::IRewardSprites>(); }, typeid(LobbyRewardSprites)),
        Resolution("chests", [&] { return lobby.Resolve<Shop::IRewardChests>(); }, typeid(LobbyRewardChests)),
        Resolution("emojis", [&] { return lobby.Resolve<Shop::IRewardEmojis>(); }, typeid(LobbyRewardEmojis)),
        Resolution("battle-variant views", [&] { return lobby.Resolve<Shop::IBattleVariantViews>(); }, typeid(SettingsBattleVariantViews)),
    });
    auto factory = lobby.Resolve<Shop::UIRewardFactory>();
    // The factory is converted to the contract's type before comparing, because the base parts of
    // one object can lie at different addresses.
    EXPECT_EQ(static_cast<Progression::IUIRewardFactory*>(factory.get()), lobby.Resolve<Progression::IUIRewardFactory>().get());
    EXPECT_EQ(static_cast<WarPass::IWarPassRewardFactory*>(factory.get()), lobby.Resolve<WarPass::IWarPassRewardFactory>().get());
}

// The chest signal opens a new chest screen over the main panel; it reads the chest's view from the
// lobby's chest database and shows the group's gold and gems. A chest the database does not know opens
// the screen and ends it at once.
TEST_F(LobbyChestScreenTest, TheChestSignalOpensTheChestScreenWithTheGroupsRewards) {
    LoadReturningPlayersModel();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    ASSERT_TRUE(MainPanelShown());
    const RewardGroup::RewardArray rewards{BaseReward(RewardType::Gold, 30), BaseReward(RewardType::Gem, 5)};
    // The code travels twice, in the group and as the signal's first value, and the second half of
    // the test changes both.
    const RewardGroup group(RewardType::Chest, rewards, std::string("wooden"));
    Lobby().Hub()->Fire(OpenChestSignal{"wooden", group, false});
    // Stack() reports the chest screen only as "other"; the typed lookup that follows shows which
    // panel it is.
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Main", "other"}));
    auto screen = Conductor()->GetActivePanel<Shop::OpenChestLobbyPanelMediatorUI>();
    ASSERT_NE(screen, nullptr);
    // The counters format their amounts differently: gold 30 gets a sprite tag and a space, gems 5
    // a plus sign.
    EXPECT_EQ(Shown("_goldRewardText"), "<sprite=1> 30");
    EXPECT_EQ(Shown("_gemRewardText"), "+5");
    EXPECT_FALSE(screen->IsCompleted());

    // Only the code differs from the first group, so the rewards cannot account for the different
    // outcome.
    auto unknown = group;
    unknown.code = std::string("no-such-chest");
    Lobby().Hub()->Fire(OpenChestSignal{"no-such-chest", unknown, false});
    auto second = Conductor()->GetActivePanel<Shop::OpenChestLobbyPanelMediatorUI>();
    ASSERT_NE(second, nullptr);
    // The first screen is still held here, so its address cannot have been reused and unequal
    // pointers do mean a new object.
    EXPECT_NE(second, screen);
    EXPECT_TRUE(FramesUntil([&] { return second->IsCompleted(); }, 5));
}

} // namespace
} // namespace Halvrek::Client
