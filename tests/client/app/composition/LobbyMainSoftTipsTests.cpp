// The main lobby screen's soft tips from the built-in tip records: one tip at a time, the first by
// priority that applies; a followed click tip is remembered and gives way to the next one.
#include <gtest/gtest.h>

#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/main/MainLobbyPanelViewUI.h"
#include "client/lobby/popups/LobbyPopups.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/ui/common/SoftTipViewUI.h"
#include "tests/client/app/composition/LobbyFrameRig.h"

namespace Halvrek::Client {
namespace {

struct LobbyMainSoftTipsTest : Testing::LobbyFrameTest {
    // The main panel's template carries a profile tip and a friends tip.
    TemplatesProvider::TemplateReader Views() override {
        return [lobby = Testing::LobbyViews()](const Asset& asset) -> std::function<void(Engine::GameObject&)> {
            auto panels = lobby(asset);
            const std::string kind = asset.bytes;
            return [panels, kind](Engine::GameObject& root) {
                panels(root);
                if (kind != "MainLobbyPanel") return;
                auto tip = [&root](const char* name, const char* code, Engine::Transform& parent) {
                    Engine::GameObject& object = root.world().CreateUIObject(name);
                    object.transform().SetParent(&parent);
                    object.AddComponent<UI::Common::SoftTipViewUI>()._code = code;
                    object.SetActive(false);
                };
                tip("ProfileTip", "main_click_profile", root.transform());
                tip("FriendsTip", "main_click_friends", root.transform());
            };
        };
    }
    std::vector<std::string> TipsShown() {
        std::vector<std::string> shown;
        auto* view = Shown<Lobby::MainLobbyPanelViewUI>();
        if (!view) return shown;
        for (const char* name : {"ProfileTip", "FriendsTip"})
            if (auto* tip = Lobby::FindDescendant(view->transform(), name); tip && tip->activeSelf()) shown.push_back(name);
        return shown;
    }
};

TEST_F(LobbyMainSoftTipsTest, TheFirstTipThatAppliesShowsAndAFollowedTipGivesWayForGood) {
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    // The profile tip outranks the friends tip.
    EXPECT_EQ(TipsShown(), std::vector<std::string>{"ProfileTip"});
    // Opening the profile follows the tip: it hides, and the next showing of the screen offers the next.
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickProfile);
    EXPECT_EQ(TipsShown(), std::vector<std::string>{});
    Lobby().Hub()->Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Home});
    ASSERT_TRUE(MainPanelShown());
    EXPECT_EQ(TipsShown(), std::vector<std::string>{"FriendsTip"});
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickFriends);
    Lobby().Hub()->Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Home});
    ASSERT_TRUE(MainPanelShown());
    EXPECT_EQ(TipsShown(), std::vector<std::string>{});
}

} // namespace
} // namespace Halvrek::Client
