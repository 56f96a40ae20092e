// The options panel over the real audio service and preferences, with scripted graphics, account and
// languages: the switches, graphics choices and compensation, account linking, the pages, the reset
// and the privacy-policy popup.
#include "client/progression/options/OptionsLobbyPanel.h"

#include "platform/engine/World.h"
#include "tests/client/progression/PrefsScope.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Progression;
using Level = Client::GraphicsQualityLevel;

// Stands in for the device's graphics levels. A choice made in the panel is only appended to
// `chosen`; `current` stays at Medium, so a test checks what the panel asked for, not a changed
// level.
struct Graphics final : IOptionsGraphics {
    Level CurrentLevel() const override { return current; }
    std::vector<Level> GetAvailableLevelsForCurrentGraphicsDeviceType() const override { return levels; }
    void SetLevelFromOptions(Level l) override { chosen.push_back(l); }
    bool NeedShowCompensationChangingGraphics() override { return need; }
    Level current = Level::Medium;
    std::vector<Level> levels{Level::High, Level::Medium, Level::Low};
    std::vector<Level> chosen;
    // Drives both the compensation message and the payout. Set it before Open when the message
    // should be up on the first show.
    bool need = false;
};
// Account linking that finishes at once with a scripted result. `succeed` decides both connecting
// and unlinking, but only a successful unlink changes the link state:
// StartAuthServiceConnectProcess returns true without setting `gamesLinked`, so a test of
// connecting has to set that itself.
struct Auth final : IOptionsAuth {
    // Only the Google Play Games account can read as linked here; the other types are unlinked
    // whatever `gamesLinked` says.
    bool IsLinked(AuthTypes t) const override { return t == AuthTypes::GooglePlayGames && gamesLinked; }
    bool IsPlatformLoggedIn(AuthTypes) override { return true; }
    Tasks::Task<bool> StartAuthServiceConnectProcess(AuthTypes) override { co_return succeed; }
    Tasks::Task<bool> UnlinkAuthPlatform(AuthTypes) override {
        // A failed unlink must leave the account linked, because the panel's button text is
        // checked against this state afterwards.
        if (succeed) gamesLinked = false;
        co_return succeed;
    }
    bool gamesLinked = true, succeed = true;
};
// Two languages with English (index 0) current at the start.
struct LanguageTable final : IOptionsLanguages {
    std::vector<std::string> Languages() const override { return {"English", "Deutsch"}; }
    int32_t CurrentLanguageIndex() const override { return current; }
    bool SetCurrentLanguage(int32_t i) override {
        // Counts calls rather than real changes: setting the index that is already current would
        // also add one. That is how a test can tell that the panel itself drops a repeated choice.
        ++changes;
        current = i;
        return true;
    }
    int32_t current = 0;
    int changes = 0;
};
// Records only how often a panel was closed; the options panel and the privacy popup share one
// instance in this fixture, so `closes` adds up over both.
struct Conductor final : ILobbyConductorUI {
    void OpenShopPanel(SharedLogic::Shop::ShopItemCategory) override {}
    void OpenBattleVariantsPanel() override {}
    void ClosePanel() override { ++closes; }
    float WidthFactor() const override { return 1; }
    int closes = 0;
};
// Keeps the amount and the starting point of each gem animation, in call order. Gold animations
// and view updates are dropped.
struct Currency final : ICurrencyDisplayUI {
    void UpdateView(int32_t, int32_t) override {}
    void PlayGoldRewardAnimation(int32_t, Mathf::Vector3, float) override {}
    void PlayGemRewardAnimation(int32_t amount, Mathf::Vector3 from, float) override { gems.emplace_back(amount, from); }
    std::vector<std::pair<int32_t, Mathf::Vector3>> gems;
};

// Builds a fully wired options view by hand in the constructor and leaves the mediator to Open, so
// a test can change the audio, account, graphics or slider state before the panel first reads it.
// The world, routines, audio and resource director are built from `rig` and the loader from
// `prefs`, so those two have to stay declared ahead of them.
class OptionsPanelTest : public ::testing::Test {
protected:
    OptionsPanelTest() {
        // The signals the compensation and the privacy popup send. Tests read them back through
        // `rig.Names()`, which also shows that nothing else was recorded.
        rig.recordOnly = {"ClaimedCompensationChangingGraphicsMetaSignal", "NoticeTermsOfUseViewedMetaSignal"};
        rig.Install();
        auto& root = world.CreateUIObject("Options");
        view = &root.AddComponent<OptionsLobbyPanelViewUI>();
        // Wires one on/off switch. The sprites are ordered by slider value: 0 picks "off" and 1
        // picks "on", so swapping them would turn the icons round.
        const auto toggle = [this](OptionsLobbyPanelViewUI::Switch& s, const char* name) {
            s.slider = &world.CreateUIObject(name).AddComponent<::Halvrek::UI::Slider>();
            s.text = &world.CreateUIObject("Text").AddComponent<::Halvrek::UI::Text>();
            s.image = &world.CreateUIObject("Image").AddComponent<::Halvrek::UI::Image>();
            s.stateSprites = {"off", "on"};
        };
        toggle(view->_music, "Music");
        toggle(view->_soundEffects, "Effects");
        view->_graphicsDropdown = &world.CreateUIObject("Graphics").AddComponent<Dropdown>();
        view->_graphicsDropdown->captionText = &world.CreateUIObject("Caption").AddComponent<::Halvrek::UI::Text>();
        view->_languageDropdown = &world.CreateUIObject("Language").AddComponent<Dropdown>();
        view->_languageDropdown->captionText = &world.CreateUIObject("LanguageCaption").AddComponent<::Halvrek::UI::Text>();
        view->_compensationMessage = &world.CreateUIObject("Compensation");
        view->_compensationButton = &world.CreateUIObject("CompensationButton").transform();
        // An unusual position on purpose of being recognisable: the gem animation has to start
        // from exactly this point, which a default of zero could not show.
        view->_compensationButton->SetPosition({7, 8, 0});
        view->_versionText = &world.CreateUIObject("Version").AddComponent<::Halvrek::UI::Text>();
        view->_currencyDisplayUi = &currency;
        // Both sign-in blocks get the same parts and sprites, so a test has to look at the right
        // block rather than at the sprite name. "plug" belongs to an unlinked account and "unplug"
        // to a linked one.
        for (auto* block : {&view->_googlePlayGames, &view->_appleSignIn}) {
            block->panel = &world.CreateUIObject("Block");
            block->authButton = &world.CreateUIObject("Auth").AddComponent<::Halvrek::UI::Button>();
            block->buttonText = &world.CreateUIObject("AuthText").AddComponent<::Halvrek::UI::Text>();
            block->iconImage = &world.CreateUIObject("Icon").AddComponent<::Halvrek::UI::Image>();
            block->iconConnect = "plug";
            block->iconDisconnect = "unplug";
        }
    }
    // With a frame between the set-up and the first show, or (as when the panel opens) none.
    void Open(bool android = true, bool frameBeforeShow = true) {
        // The literal arguments come back in the expectations: "1.4.2" and "77" form "Version
        // 1.4.2-77", 35 is the number of gems paid as compensation, and the page address is the
        // front part of the URLs opened. `view` is read here, so a test that wants another view
        // must replace the pointer before calling Open.
        mediator = std::make_unique<OptionsLobbyPanelMediatorUI>(
            *view, OptionsLobbyPanelMediatorUI::Services{loader, audio, conductor, graphics, auth, rig, languages, resources, device, routines,
                                                         UsagePages{"https://pages.test"}, "1.4.2", "77", 35, android});
        mediator->Initialize();
        // Skipping this frame makes Show reach a view that has not started yet; its start then
        // runs in the next frame the test plays, after the panel has already set the controls.
        if (frameBeforeShow) rig.loop.RunFrame(0.1);  // the view starts
        mediator->Show();
    }

    PrefsScope prefs;
    MetaServicesRig rig;
    Engine::World world{rig.loop};
    Tasks::StepRoutines routines{rig.loop};
    Client::AudioDirector audio{world, {}};
    Client::Services::PlayerDataLoader loader{*prefs.store};
    Client::Services::PlayerResourceDirector resources{rig.hub, rig, rig};
    Engine::DeviceInfo device;
    Graphics graphics;
    Auth auth;
    LanguageTable languages;
    Conductor conductor;
    Currency currency;
    // Points at a component that lives in `world`; the fixture does not own it.
    OptionsLobbyPanelViewUI* view = nullptr;
    // Declared last so that it is destroyed first, while the view and the services handed to it
    // still exist.
    std::unique_ptr<OptionsLobbyPanelMediatorUI> mediator;
};

// The account is scripted as linked, yet the Google block is hidden too: the platform flag
// outweighs the link state.
TEST_F(OptionsPanelTest, OffAndroidBothSignInBlocksAreHidden) {
    Open(false);
    EXPECT_FALSE(view->_googlePlayGames.panel->activeSelf());
    EXPECT_FALSE(view->_appleSignIn.panel->activeSelf());
}

TEST_F(OptionsPanelTest, TheGamesServiceBlockFollowsTheLinkState) {
    Open(true);
    EXPECT_TRUE(view->_googlePlayGames.panel->activeSelf());
    EXPECT_EQ(view->_googlePlayGames.iconImage->sprite, "unplug");
    EXPECT_EQ(view->_googlePlayGames.buttonText->text, "Disconnect");
    // The failing attempt comes first, while the account is still linked. Run after the successful
    // one, the button would start a connect instead of an unlink.
    auth.succeed = false;
    view->_googlePlayGames.authButton->Press();
    // The press starts an asynchronous unlink, so a frame is played before the result is read.
    rig.loop.RunFrame(0.1);
    EXPECT_EQ(view->_googlePlayGames.buttonText->text, "Disconnect");  // a failed unlink changes nothing
    auth.succeed = true;
    view->_googlePlayGames.authButton->Press();
    rig.loop.RunFrame(0.1);
    // Once the unlink is done the panel must no longer count as connecting, and the block has to
    // show the opposite offer in both text and icon.
    EXPECT_FALSE(mediator->Connecting());
    EXPECT_EQ(view->_googlePlayGames.buttonText->text, "Connect");
    EXPECT_EQ(view->_googlePlayGames.iconImage->sprite, "plug");
}

TEST_F(OptionsPanelTest, BringingASwitchInLineIsNotThePlayersChoice) {
    // Service and slider are made to disagree: the sound is off while the slider stands at 1.
    // Opening must move the slider to 0 without taking either position for a player's choice, or
    // the stored setting would be overwritten.
    audio.UpdateBackgroundSound(false);
    view->_music.slider->SetValueWithoutNotify(1);  // the template says on
    Open();
    EXPECT_FALSE(audio.BackgroundSoundEnabled());
    EXPECT_EQ(view->_music.slider->value(), 0);
    EXPECT_EQ(view->_music.image->sprite, "off");
    EXPECT_EQ(view->_music.text->text, "Off");
    // SetValue notifies listeners, unlike the call used for the set-up, so from here on the slider
    // acts as the player does and the change has to reach the audio service.
    view->_music.slider->SetValue(1);  // the player switches music on
    EXPECT_TRUE(audio.BackgroundSoundEnabled());
    EXPECT_EQ(view->_music.text->text, "On");
    view->_soundEffects.slider->SetValue(0);
    EXPECT_FALSE(audio.EffectsSoundEnabled());
}

// Covers the order in which the panel shows first and the view starts a frame later. A panel that
// waited to skip one change as its own adjustment would swallow the player's first one here, and
// music would stay off.
TEST_F(OptionsPanelTest, ThePlayersFirstSwitchChangeCountsWhenThePanelShowsBeforeTheViewStarts) {
    audio.UpdateBackgroundSound(false);
    view->_music.slider->SetValueWithoutNotify(1);  // the template says on
    Open(true, false);
    rig.loop.RunFrame(0.1);
    EXPECT_EQ(view->_music.slider->value(), 0);
    view->_music.slider->SetValue(1);  // the player's first change
    EXPECT_TRUE(audio.BackgroundSoundEnabled());
    // Switching back as well shows that later changes get through, not just the first.
    view->_music.slider->SetValue(0);
    EXPECT_FALSE(audio.BackgroundSoundEnabled());
}

// The panel made from a template drives the copy's switch, dropdown and buttons; the template's stay as they were.
TEST_F(OptionsPanelTest, ACopyOfTheTemplateDrivesItsOwnControls) {
    auto& original = world.CreateUIObject("OptionsTemplate");
    // Creates an object below a given parent. The controls have to sit under the template, because
    // Instantiate copies that tree and the copy needs controls of its own instead of pointers into
    // the original.
    const auto child = [this](Engine::GameObject& parent, const char* name) -> Engine::GameObject& {
        auto& o = world.CreateUIObject(name);
        o.transform().SetParent(&parent.transform());
        return o;
    };
    // Only the music slider and text, the language dropdown and one home button are wired; the
    // other controls stay unset, so opening the copy also shows that the panel copes without them.
    auto& templ = original.AddComponent<OptionsLobbyPanelViewUI>();
    templ._music.slider = &child(original, "Music").AddComponent<::Halvrek::UI::Slider>();
    templ._music.text = &child(original, "MusicText").AddComponent<::Halvrek::UI::Text>();
    templ._music.slider->SetValueWithoutNotify(1);
    templ._languageDropdown = &child(original, "Language").AddComponent<Dropdown>();
    templ._languageDropdown->captionText = &child(templ._languageDropdown->gameObject(), "Caption").AddComponent<::Halvrek::UI::Text>();
    auto& home = child(original, "Home");
    home.AddComponent<::Halvrek::UI::Button>();
    home.AddComponent<OptionButton>()._action = OptionAction::OnClickHome;
    templ.optionButtons = {home.GetComponent<OptionButton>()};
    rig.loop.RunFrame(0.1);  // the template has started and wired its own controls

    auto& copy = world.Instantiate(original);
    // Redirects the fixture to the copy before Open builds the mediator on it. The view made in
    // the constructor gets no mediator in this test.
    view = copy.GetComponent<OptionsLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    audio.UpdateBackgroundSound(false);
    Open(true, false);
    // Comes before the value checks because with a shared slider the later comparisons would say
    // nothing about which view was driven.
    ASSERT_NE(view->_music.slider, templ._music.slider);
    EXPECT_EQ(view->_music.slider->value(), 0);
    EXPECT_EQ(view->_music.text->text, "Off");
    EXPECT_EQ(templ._music.slider->value(), 1);
    // The template's text was never written, so an empty string shows that the panel did not touch
    // it, while the copy already reads "Off".
    EXPECT_EQ(templ._music.text->text, "");
    view->_music.slider->SetValue(1);
    EXPECT_TRUE(audio.BackgroundSoundEnabled());
    templ._music.slider->SetValue(0);  // the template's switch reaches nobody
    EXPECT_TRUE(audio.BackgroundSoundEnabled());

    view->_languageDropdown->Choose(1);
    EXPECT_EQ(languages.changes, 1);
    EXPECT_EQ(view->_languageDropdown->captionText->text, "Deutsch");
    EXPECT_EQ(templ._languageDropdown->captionText->text, "");
    // The current language is index 1 by now, so a panel listening to this dropdown would take 0
    // for a different language and raise the count to 2.
    templ._languageDropdown->Choose(0);
    EXPECT_EQ(languages.changes, 1);

    // The pointers inside the list must be redirected too, not just the single fields. The
    // assertions stop the test before an empty or null entry is dereferenced below.
    ASSERT_EQ(view->optionButtons.size(), 1u);
    ASSERT_NE(view->optionButtons[0], nullptr);
    ASSERT_NE(view->optionButtons[0], templ.optionButtons[0]);
    // The original button is pressed first, while the count is still 0, so the single close that
    // follows can only come from the copy's button.
    home.GetComponent<::Halvrek::UI::Button>()->onClick.Invoke();
    EXPECT_EQ(conductor.closes, 0);
    view->optionButtons[0]->gameObject().GetComponent<::Halvrek::UI::Button>()->onClick.Invoke();
    EXPECT_EQ(conductor.closes, 1);
}

TEST_F(OptionsPanelTest, ACopyOfThePrivacyTemplateForwardsItsOwnButtons) {
    auto& original = world.CreateUIObject("PrivacyTemplate");
    auto& accept = world.CreateUIObject("Accept");
    accept.transform().SetParent(&original.transform());
    accept.AddComponent<::Halvrek::UI::Button>();
    accept.AddComponent<PrivacyPolicyButton>()._action = PrivacyPolicyAction::OnClickAccept;
    // The view keeps its buttons in a list of pointers, and this one points into the template; the
    // copy's list has to point at the copy's child instead.
    original.AddComponent<PrivacyPolicyPanelViewUI>().privacyButtons = {accept.GetComponent<PrivacyPolicyButton>()};
    rig.loop.RunFrame(0.1);
    auto& copy = world.Instantiate(original);
    auto& privacyView = *copy.GetComponent<PrivacyPolicyPanelViewUI>();
    PrivacyPolicyPanelMediatorUI privacy(privacyView, conductor, rig, device, UsagePages{"https://pages.test"});
    privacy.Initialize();
    // Gives the copied view its start before any button is pressed. Here the mediator is
    // initialized first, the same order Open uses.
    rig.loop.RunFrame(0.1);
    accept.GetComponent<::Halvrek::UI::Button>()->onClick.Invoke();
    EXPECT_EQ(conductor.closes, 0);
    ASSERT_EQ(privacyView.privacyButtons.size(), 1u);
    ASSERT_NE(privacyView.privacyButtons[0], nullptr);
    // Compares by address: the listed button has to be the one under the copy, as one with the
    // same action in the template would look alike.
    EXPECT_EQ(&privacyView.privacyButtons[0]->transform(), copy.transform().GetChild(0));
    copy.transform().GetChild(0)->gameObject().GetComponent<::Halvrek::UI::Button>()->onClick.Invoke();
    EXPECT_EQ(conductor.closes, 1);
}

TEST_F(OptionsPanelTest, GraphicsChoicesAndTheCompensation) {
    // Set ahead of Open because the message is checked right after the first show.
    graphics.need = true;
    Open();
    const auto& d = *view->_graphicsDropdown;
    ASSERT_EQ(d.options.size(), 3u);
    EXPECT_EQ(d.options[0].text, "Graphics/High");
    // The options follow the order of the available levels: High, Medium, Low. The current Medium
    // is therefore value 1, and choosing 2 below asks for Low.
    EXPECT_EQ(d.value(), 1);
    EXPECT_EQ(d.captionText->text, "Graphics/Medium");
    EXPECT_TRUE(view->_compensationMessage->activeSelf());
    view->_graphicsDropdown->Choose(2);
    EXPECT_EQ(graphics.chosen, std::vector<Level>{Level::Low});
    // One click pays 35 gems from the button's position and sends the signal.
    mediator->ClickButton(OptionAction::OnClickCollectCompensationChangingGraphics);
    ASSERT_EQ(currency.gems.size(), 1u);
    EXPECT_EQ(currency.gems[0].first, 35);
    EXPECT_EQ(currency.gems[0].second, (Mathf::Vector3{7, 8, 0}));
    EXPECT_EQ(rig.Names(), std::vector<std::string>{"ClaimedCompensationChangingGraphicsMetaSignal"});
    // ClickButton does not go through the visible button, so the second click still arrives. It
    // must pay nothing: the list of gem animations stays at one entry.
    graphics.need = false;
    mediator->ClickButton(OptionAction::OnClickCollectCompensationChangingGraphics);
    EXPECT_EQ(currency.gems.size(), 1u);
    // The message is checked only after a refresh, which reads the changed need again.
    mediator->UpdatePanel();
    EXPECT_FALSE(view->_compensationMessage->activeSelf());
}

TEST_F(OptionsPanelTest, ButtonsOpenPagesResetPreferencesAndClose) {
    Open();
    EXPECT_EQ(view->_versionText->text, "Version 1.4.2-77");
    // An ordinary key with no special protection, which has to disappear from memory and from the
    // file.
    prefs.store->SetInt("anything", 5);
    // The unsent commands and the stored sign-in outlive a reset, in the file too.
    prefs.store->SetString("notApprovedTransactionsSavekey", "\"queued\"");
    prefs.store->SetString("notApprovedTransactionsTimeSavekey", "\"2026-01-02T03:04:05.0000000Z\"");
    prefs.store->SetString("notApprovedTransactionsVersionSaveKey", "\"1.4.2\"");
    prefs.store->SetInt("LastAuthService", 3);
    // Writes the keys to disk before the reset, so the reopened store below would still find
    // "anything" if the reset were kept in memory only.
    prefs.store->Save();
    mediator->ClickButton(OptionAction::OnClickResetPlayerPrefs);
    EXPECT_FALSE(prefs.store->HasKey("anything"));
    // The reset leaves a version behind; the fallback of 0 tells a missing key from the expected
    // 107.
    EXPECT_EQ(prefs.store->GetInt("version", 0), 107);
    // A second store on the same path reads what was really written, independent of the first
    // store's memory.
    Prefs::PrefsStore reopened(prefs.store->Path());
    EXPECT_FALSE(reopened.HasKey("anything"));
    EXPECT_EQ(reopened.GetString("notApprovedTransactionsSavekey"), "\"queued\"");
    EXPECT_EQ(reopened.GetString("notApprovedTransactionsTimeSavekey"), "\"2026-01-02T03:04:05.0000000Z\"");
    EXPECT_EQ(reopened.GetString("notApprovedTransactionsVersionSaveKey"), "\"1.4.2\"");
    EXPECT_EQ(reopened.GetInt("LastAuthService", 0), 3);
    mediator->ClickButton(OptionAction::OnClickPrivacyPolicy);
    mediator->ClickButton(OptionAction::OnClickTermsOfUse);
    EXPECT_EQ(device.openedUrls,
              (std::vector<std::string>{"https://pages.test/usage/privacypolicy.html", "https://pages.test/usage/terms.html"}));
    mediator->ClickButton(OptionAction::OnClickHome);
    EXPECT_EQ(conductor.closes, 1);
}

TEST_F(OptionsPanelTest, ALanguageChoiceChangesOnlyADifferentLanguage) {
    Open();
    EXPECT_EQ(view->_languageDropdown->captionText->text, "English");
    // English is already current, so this must not reach the service; LanguageTable would count
    // even an unchanged index.
    view->_languageDropdown->Choose(0);
    EXPECT_EQ(languages.changes, 0);
    view->_languageDropdown->Choose(1);
    EXPECT_EQ(languages.changes, 1);
    EXPECT_EQ(view->_languageDropdown->captionText->text, "Deutsch");
}

TEST_F(OptionsPanelTest, AcceptingThePrivacyPolicyClosesRecordsAndContinues) {
    auto& root = world.CreateUIObject("Privacy");
    auto& privacyView = root.AddComponent<PrivacyPolicyPanelViewUI>();
    PrivacyPolicyPanelMediatorUI privacy(privacyView, conductor, rig, device, UsagePages{"https://pages.test"});
    int continued = 0;
    // Assigned before the actions are sent. It captures a local by reference, which holds because
    // `privacy` does not outlive this test body.
    privacy.acceptedAction = [&] { ++continued; };
    privacy.Initialize();
    // Reading the terms only opens a page. The totals checked after accepting (one close, one
    // signal, one continuation) would be higher if this action had caused any of them too.
    privacy.OnAction(PrivacyPolicyAction::OnClickTermOfUse);
    EXPECT_EQ(device.openedUrls, std::vector<std::string>{"https://pages.test/usage/terms.html"});
    privacy.OnAction(PrivacyPolicyAction::OnClickAccept);
    EXPECT_EQ(conductor.closes, 1);
    EXPECT_EQ(rig.Names(), std::vector<std::string>{"NoticeTermsOfUseViewedMetaSignal"});
    EXPECT_EQ(continued, 1);
}

}  // namespace
}  // namespace Halvrek::Testing
