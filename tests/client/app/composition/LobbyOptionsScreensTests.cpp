// The options screen and the privacy-policy popup over the real services: the options open from the main
// panel's menu, a changed setting reaches its service and the preferences store, and the usage pages open
// on the configured https host only.
#include <gtest/gtest.h>

#include <optional>

#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/app/composition/OptionsAdapters.h"
#include "tests/client/app/composition/LobbyFrameRig.h"

namespace Halvrek::Client {
namespace {

using Progression::OptionAction;
using Progression::OptionsLobbyPanelMediatorUI;
using Progression::OptionsLobbyPanelViewUI;
using Progression::PrivacyPolicyAction;
using Progression::PrivacyPolicyPanelViewUI;
using PrivacyPanel = LobbyFaces::PrivacyPolicyPanelMediatorUI;

TEST(UsagePagesHostTest, OnlyAnHttpsOriginIsAHost) {
    const std::vector<std::pair<const char*, std::optional<std::string>>> cases{
        {"https://pages.example", "https://pages.example"},
        {"https://pages.example/", "https://pages.example"},
        {"https://pages.example:8443", "https://pages.example:8443"},
        {"http://pages.example", std::nullopt},
        {"", std::nullopt},
        {"https://", std::nullopt},
        {"https://pages.example/usage", std::nullopt},
        {"https://pages.example?next=x", std::nullopt},
        {"https://user@pages.example", std::nullopt},
        {"https://pages.example:", std::nullopt},
        {"https://pages.example:80a", std::nullopt},
        {"https://pages .example", std::nullopt},
        {"javascript:alert(1)//https://pages.example", std::nullopt},
        {" https://pages.example", std::nullopt},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the streamed
    // input names the row that failed.
    for (const auto& [configured, expected] : cases) EXPECT_EQ(UsagePagesHost(configured), expected) << configured;
}

using Testing::LiveView;
using Testing::OnTop;

// The lobby rig with the two screens' templates in its content and the usage pages' host configured.
struct LobbyOptionsTest : Testing::LobbyFrameTest {
    // Virtual so that a derived fixture can configure another host. SetUp runs after construction,
    // so its call to Host() reaches the override.
    virtual std::string Host() const { return "https://pages.example"; }
    // Builds the client itself instead of calling the base SetUp, because the host and the
    // template reader must be in the configuration before Make takes it. The asserts matter here:
    // a fatal failure in SetUp keeps the test body from running on a half-built lobby.
    void SetUp() override {
        // These names must match the kinds that the template reader below compares with.
        StageContent(Testing::ClientContentWith({"OptionsLobbyPanel", "PrivacyPolicyPanel"}));
        auto configuration = Configuration();
        configuration.usagePagesHost = Host();
        // Wraps the rig's own reader: every asset still gets its usual panels, and the two kinds
        // staged above also get their view component. The kind is copied into the inner function,
        // which can run after the asset reference has gone.
        configuration.engine.templateReader = [lobby = Testing::LobbyViews()](const Asset& asset) {
            auto panels = lobby(asset);
            const std::string kind = asset.bytes;
            return std::function<void(Engine::GameObject&)>([panels, kind](Engine::GameObject& root) {
                panels(root);
                if (kind == "OptionsLobbyPanel") root.AddComponent<OptionsLobbyPanelViewUI>();
                if (kind == "PrivacyPolicyPanel") root.AddComponent<PrivacyPolicyPanelViewUI>();
            });
        };
        Make(std::move(configuration));
        ASSERT_EQ(StartSignedIn(), std::vector<std::string>{});
        GiveGameSettings();
        auto initialised = App().Resolve<RemoteAssetProvider>()->Initialize();
        // Initialisation completes over frames, so the test has to drive them; waiting without
        // frames would make no progress.
        ASSERT_TRUE(FramesUntil([&] { return initialised.IsCompleted(); }));
        LoadReturningPlayersModel();
        ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
        // OpenOptions starts from the active main panel, so a lobby without it fails here and not
        // in each test.
        ASSERT_TRUE(MainPanelShown());
    }
    // Gives null both when the main panel is not active and when the options did not come out on
    // top, so callers assert on the result before using it.
    OptionsLobbyPanelViewUI* OpenOptions() {
        auto main = Conductor()->GetActivePanel<Lobby::MainLobbyPanelMediatorUI>();
        if (!main) return nullptr;
        main->OnClickOpenMenu(Lobby::MenuAction::Option);
        return OnTop<OptionsLobbyPanelMediatorUI>(*Conductor()) ? LiveView<OptionsLobbyPanelViewUI>(world) : nullptr;
    }
    // The callback holds the caller's flag by reference, so that flag must outlive the popup. The
    // flag changes only when the action runs, which is why callers start it at false.
    PrivacyPolicyPanelViewUI* OpenPrivacyPolicy(bool& accepted) {
        Conductor()->OpenPrivacyPolicyPanel([&accepted] { accepted = true; });
        return OnTop<PrivacyPanel>(*Conductor()) ? LiveView<PrivacyPolicyPanelViewUI>(world) : nullptr;
    }
    // Presses privacy and then terms, first on the options and then on the popup; the expected
    // address lists rely on that order. A failed assert leaves only this helper, and the calling
    // test still goes on to its own check.
    void PressEveryPageButton() {
        auto* options = OpenOptions();
        ASSERT_NE(options, nullptr);
        options->OnClickButton.Invoke(OptionAction::OnClickPrivacyPolicy);
        options->OnClickButton.Invoke(OptionAction::OnClickTermsOfUse);
        // The options close before the popup opens, so the next stack check sees the main panel
        // alone.
        options->OnClickButton.Invoke(OptionAction::OnClickClose);
        EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
        bool accepted = false;
        auto* privacy = OpenPrivacyPolicy(accepted);
        ASSERT_NE(privacy, nullptr);
        privacy->OnClickPrivacyPolicyButton.Invoke(PrivacyPolicyAction::OnClickPrivacyPolicy);
        privacy->OnClickPrivacyPolicyButton.Invoke(PrivacyPolicyAction::OnClickTermOfUse);
        // Accepting closes the popup and runs the action the lobby handed over.
        privacy->OnClickPrivacyPolicyButton.Invoke(PrivacyPolicyAction::OnClickAccept);
        EXPECT_TRUE(accepted);
        EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
    }
};

// Both sounds must be on at the start, or the later check that opening changed nothing would prove
// nothing. The stack keeps "Main" under the new screen, which Stack() reports as "other".
TEST_F(LobbyOptionsTest, TheOptionsOpenFromTheMainPanelsMenuHidingTheMainPanel) {
    auto audio = App().Resolve<AudioDirector>();
    ASSERT_TRUE(audio->BackgroundSoundEnabled() && audio->EffectsSoundEnabled());
    ASSERT_NE(OpenOptions(), nullptr);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Main", "other"}));
    // The view has no switches of its own here: opening it leaves both sounds as they were.
    EXPECT_TRUE(audio->BackgroundSoundEnabled() && audio->EffectsSoundEnabled());
    Lobby().Hub()->Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Home});
    EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
}

TEST_F(LobbyOptionsTest, AChangedSettingReachesItsServiceAndThePreferencesStore) {
    auto audio = App().Resolve<AudioDirector>();
    auto graphics = App().Resolve<GraphicsQualityDirector>();
    const auto levels = graphics->GetAvailableLevelsForCurrentGraphicsDeviceType();
    // With a single level there would be no different one to change to.
    ASSERT_GE(levels.size(), 2u);
    // Takes the first level unless it is the current one, and then the last, so the change is a
    // real one. With three levels and the first current, the pick is the last, at index 2; with
    // the second current, it is the first, at index 0.
    const auto other = graphics->CurrentLevel() == levels.front() ? levels.back() : levels.front();
    const auto otherIndex = static_cast<int32_t>(other == levels.front() ? 0 : levels.size() - 1);
    struct Row {
        const char* setting;
        std::function<void(OptionsLobbyPanelViewUI&)> change;
        std::function<bool()> applied;
        const char* key;
        int32_t stored;
    };
    // The graphics event carries a position in the list of levels, while the store keeps the
    // level's own value, so the row sends otherIndex but expects other. A sound that is switched
    // off is stored as 0.
    const std::vector<Row> rows{
        {"music", [](auto& view) { view.OnValueChangedMusic.Invoke(false); }, [&] { return !audio->BackgroundSoundEnabled(); },
         AudioDirector::BackgroundSoundStatusKey, 0},
        {"sound effects", [](auto& view) { view.OnValueChangedSoundEffects.Invoke(false); },
         [&] { return !audio->EffectsSoundEnabled(); }, AudioDirector::EffectsSoundStatusKey, 0},
        {"graphics", [otherIndex](auto& view) { view.OnValueChangedGraphicSettings.Invoke(otherIndex); },
         [&] { return graphics->CurrentLevel() == other; }, GraphicsQualityDirector::LevelKey, static_cast<int32_t>(other)},
    };
    auto* view = OpenOptions();
    ASSERT_NE(view, nullptr);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.setting);
        row.change(*view);
        EXPECT_TRUE(row.applied());
        // The key is checked before its value because the sound rows expect 0, and a missing entry
        // must not pass for a stored 0.
        ASSERT_TRUE(client->PrefsStore().HasKey(row.key));
        EXPECT_EQ(client->PrefsStore().GetInt(row.key), row.stored);
    }
}

// The first two addresses come from the options, the last two from the popup.
TEST_F(LobbyOptionsTest, TheUsagePagesOpenOnTheConfiguredHost) {
    PressEveryPageButton();
    EXPECT_EQ(world.device.openedUrls, (std::vector<std::string>{
                                           "https://pages.example/usage/privacypolicy.html", "https://pages.example/usage/terms.html",
                                           "https://pages.example/usage/privacypolicy.html", "https://pages.example/usage/terms.html"}));
}

// Changing Host() is enough, since the inherited SetUp reads it into the configuration.
struct LobbyOptionsPlainHttpTest : LobbyOptionsTest {
    std::string Host() const override { return "http://pages.example"; }
};

// The helper's own checks still hold here: without a usable host the close and accept buttons work
// as before, and only the pages stay shut.
TEST_F(LobbyOptionsPlainHttpTest, AHostThatIsNotHttpsOpensNoPage) {
    PressEveryPageButton();
    EXPECT_EQ(world.device.openedUrls, std::vector<std::string>{});
}

} // namespace
} // namespace Halvrek::Client
