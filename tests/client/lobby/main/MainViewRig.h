/*
 * Creates a main lobby view that tests can update and inspect without the real timers, animations
 * or counters. MainViewBuilder makes the children first, then puts the view on the root and binds
 * it, so Build returns a view ready for use; its lookups afterwards find children by name. The
 * counter and fly-in doubles write to one WidgetLog owned by the builder, which keeps calls to
 * different widgets in a single order, while the other doubles record in their own fields.
 */
#pragma once
// The main lobby view built as its template would be: one child object per bound field, carrying
// the field's widget or a recording double of another subsystem's widget.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/lobby/main/MainLobbyPanelViewUI.h"
#include "client/lobby/variants/BattleVariantButtonViewUI.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client::Lobby::Testing {

// Keeps the last duration and callback but never counts down; a test ends the wait by calling
// onEnd itself.
struct FakeTimer final : Engine::Cloneable<FakeTimer>, IRichTextTimer {
    Wire::TimeSpan duration;
    std::string textTemplate;
    std::function<void()> onEnd;
    int starts = 0;
    void StartTimer(Wire::TimeSpan d, std::function<void()> end) override {
        duration = d;
        onEnd = std::move(end);
        ++starts;
    }
    // Goes through StartTimer, so starts counts both ways of starting. A later plain start leaves
    // textTemplate as it was.
    void StartTimerEmbeddedInText(Wire::TimeSpan d, std::string t, std::function<void()> end) override {
        textTemplate = std::move(t);
        StartTimer(d, std::move(end));
    }
};

// Counts complete clicks only; the separate down and up events are ignored.
struct FakeTweenedButton final : Engine::Cloneable<FakeTweenedButton>, ITweenedButton {
    int clicks = 0;
    void ButtonClick() override { ++clicks; }
    void ButtonDown() override {}
    void ButtonUp() override {}
};

// All calls go into one list, so a test can compare their exact order. Playing a named clip is
// logged as "play " and the name, which keeps it apart from a plain "play".
struct FakeAnimation final : Engine::Cloneable<FakeAnimation>, IAnimationPlayer {
    std::vector<std::string> calls;
    void SetEnabled(bool e) override { calls.push_back(e ? "enable" : "disable"); }
    void Play() override { calls.push_back("play"); }
    void Play(const std::string& clip) override { calls.push_back("play " + clip); }
    void Rewind() override { calls.push_back("rewind"); }
    void Sample() override { calls.push_back("sample"); }
    void Stop() override { calls.push_back("stop"); }
    // std::to_string prints a float with six decimals, so a speed of 1.5 is logged as "1.500000".
    void SetSpeed(const std::string& clip, float speed) override { calls.push_back("speed " + clip + " " + std::to_string(speed)); }
};

// Every call of the counters and fly-ins, in order, with the loop time it came at.
struct WidgetLog {
    std::vector<std::string> lines;
    // May stay null, in which case each line is stamped t0. A test that cares about timing points
    // it at its loop.
    const Tasks::FrameLoop* loop = nullptr;
    void Add(std::string line) {
        const double t = loop ? loop->Time() : 0;
        // The stamp is in tenths of a second, rounded to the nearest: 0.83 s gives 8.3 + 0.5, cut
        // to 8, so the line starts with "t8". Rounding hides the small errors of summed frame
        // times.
        lines.push_back("t" + std::to_string(static_cast<int>(t * 10 + 0.5)) + " " + line);
    }
};

// The log pointer has to be set before the first call. Build does this for every double that
// writes to the shared log.
struct FakeCurrency final : Engine::Cloneable<FakeCurrency>, ICurrencyDisplay {
    WidgetLog* log = nullptr;
    void UpdateView(int32_t gold, int32_t gems) override { log->Add("currency " + std::to_string(gold) + "/" + std::to_string(gems)); }
};
struct FakeWarTokens final : Engine::Cloneable<FakeWarTokens>, IWarTokensRewardDisplay {
    WidgetLog* log = nullptr;
    // A fixed position away from the origin, so that it differs from a default vector.
    Vector3 StartRootPosition() const override { return {7, 8, 0}; }
    // Nothing really flies: the position is ignored and the callback is never run. The caller
    // always reads back 0.8 through the reference, which makes any timing it derives from that
    // repeatable.
    void PlayRewardAnimation(int32_t amount, Vector3, std::function<void()>, float& first, float delay) override {
        first = 0.8f;
        // Keeps three characters of the delay, cut and not rounded: 0.8 becomes "0.8", and 0.25
        // becomes "0.2".
        log->Add("tokens fly " + std::to_string(amount) + " delay " + std::to_string(delay).substr(0, 3));
    }
};
struct FakeProgress final : Engine::Cloneable<FakeProgress>, IProgressLevel {
    WidgetLog* log = nullptr;
    // Only the token count is logged; the five other numbers are ignored, so a test cannot check
    // them here.
    void UpdateProgress(int32_t tokens, int32_t, int32_t, int32_t, int32_t, int32_t) override {
        log->Add("warpass progress " + std::to_string(tokens));
    }
    void PlayTokenRewardAnimation(int32_t tokens, float delay) override {
        log->Add("warpass gain " + std::to_string(tokens) + " delay " + std::to_string(delay).substr(0, 3));
    }
};
struct FakeTrophies final : Engine::Cloneable<FakeTrophies>, ITrophyDisplay {
    WidgetLog* log = nullptr;
    // Stays at -1 until SetProgress is called. It is kept outside the log line so that a test can
    // compare it with a tolerance.
    float fraction = -1;
    // With arena 3, reward "gold", claimable and a count of 2, the line reads "trophy progress
    // arena 3 gold claimable 2".
    void SetProgress(float f, int32_t arena, const std::string& reward, bool claimable, int32_t count) override {
        fraction = f;
        log->Add("trophy progress arena " + std::to_string(arena) + " " + reward + (claimable ? " claimable " : " ") +
                 std::to_string(count));
    }
    // Unlike the war tokens double, this one leaves the float reference untouched, so the caller
    // keeps the value it passed in.
    void PlayTrophyRewardAnimation(int32_t amount, int32_t, Vector3, float delay, float&) override {
        log->Add("trophies fly " + std::to_string(amount) + " delay " + std::to_string(delay).substr(0, 3));
    }
    void PlaySpendTrophyPointsAnimation(int32_t amount, int32_t) override { log->Add("trophies spend " + std::to_string(amount)); }
};
struct FakeFriends final : Engine::Cloneable<FakeFriends>, IFriendsDisplay {
    WidgetLog* log = nullptr;
    // Set by the test to say how many invites are already on display. UpdateInvitesCounter only
    // logs and does not change it.
    int32_t shownInvites = 0;
    int32_t CurrentDisplayedInvites() const override { return shownInvites; }
    // Returns the nested timer, which lives inside this object, so the caller gets a non-null
    // pointer that lasts as long as the double.
    IProfileAvatarTimer* AvatarTimer() override { return &timer; }
    void RebuildRoot() override {}
    void SetupFriendInviteReceivedState(int32_t avatar, const std::string& sprite) override {
        log->Add("friends invite avatar " + std::to_string(avatar) + " " + sprite);
    }
    struct Timer final : IProfileAvatarTimer {
        void SetupNormalState() override {}
    } timer;
    void SetupFriendNormalState(int32_t online) override { log->Add("friends online " + std::to_string(online)); }
    void UpdateInvitesCounter(int32_t count) override { log->Add("friends invites " + std::to_string(count)); }
};
// Remembers the icon only; the second string and the scale are dropped. Being a PooledBehaviour
// lets it serve as a pool template.
struct FakeChest final : PooledBehaviour<FakeChest>, IChestUIWithEffect {
    std::string icon;
    void UpdateView(const std::string& i, const std::string&) override { icon = i; }
    void SetScale(float) override {}
};
// Has no behaviour of its own. It exists so that a chest's effect can be spawned and counted as a
// live object.
struct FakeEffect final : PooledBehaviour<FakeEffect> {};

struct MainViewBuilder {
    Engine::World& world;
    Engine::GameObject& root;
    // Doubles hold the address of this member after Build, so the builder must not be moved or
    // copied away while they are in use.
    WidgetLog log;

    explicit MainViewBuilder(Engine::World& w) : world(w), root(w.CreateUIObject("MainLobbyPanel")) {}
    // Hangs a new object directly under the root, where the lookups below search. It can also be
    // called after Build to add something the standard set lacks.
    Engine::GameObject& Child(const std::string& name) {
        Engine::GameObject& child = world.CreateUIObject(name);
        child.transform().SetParent(&root.transform());
        return child;
    }
    // Returns the new component, which lets Build set a field such as log in the same statement.
    template <class T>
    T& Add(const std::string& name) {
        return Child(name).AddComponent<T>();
    }
    // The names are plain strings that the tests repeat in their lookups, so renaming one here
    // means renaming it there as well.
    MainLobbyPanelViewUI& Build() {
        for (const char* label : {"_nickNameText", "_rankValueText", "_valueExperienceText", "_amountUpgradebleCardsText",
                                  "_trophyValueText", "_warPassRewardText", "_tokenPoolProgressText", "_poolMaxProgressText",
                                  "_amountTokenDoublersText", "_countLeftWathcAdsText", "_autoBattleCounterText",
                                  "_autoBattleAdsDescriptionText", "_autoBattleAdsCounterText", "_autoBattleTitleText",
                                  "_autoBattleDescriptionText"})
            Add<Halvrek::UI::Text>(label);
        for (const char* image : {"_avatarImage", "_warPassImageBG", "_warPassRewardImage", "_tokenImage", "_buttonImage"})
            Add<Halvrek::UI::Image>(image);
        Add<Halvrek::UI::Slider>("_experienceBarSlider");
        // These need no component, since tests look at whether they are on or at what hangs below
        // them. _adsChestRoot and _chestRoot are the slots that receive pooled chests.
        for (const char* object : {"_rootNotificationGO", "_labelUpgradesGO", "_labelNewGO", "_shopNotificationGO",
                                   "_labelShopDailyItemsGO", "_labelNewOffersGO", "_shopLabelNewGO", "_activeWarPassBgGO",
                                   "_activeWarPassBgGO1", "_freeBannerGO", "_activeWarPassBannerGO", "_warPassButtonGO",
                                   "_warPassRewardGO", "_newQuestAvailableGO", "_tokenPoolRecoveryTimerObject", "_tokenPoolAdsRoot",
                                   "_tokenPoolAdsButtonRoot", "_playButtonNotificationGO", "_tokenDoublersModalPanelGO",
                                   "_tutorialProgressGO", "_adsVictoryChestRoot", "_recoveryTimeRoot", "_selfDestructionRoot",
                                   "_readyToClaimTextRoot", "_readyToWatchRoot", "_victoryChestSoftTip", "_battleRewardChestRoot",
                                   "_runeIcon", "_cardIcon", "_autoBattleRoot", "_autoBattleAdsImage", "_autoBattleAdsSoftTip",
                                   "_autoBattleDescriptionSoftTip", "_adsChestRoot", "_chestRoot"})
            Child(object);
        for (const char* timer : {"_tokenPoolRecoveryTimerText", "_tokenPoolAdsRecoveryTimerText", "_recoveryTimer", "_selfDestructionTimer"})
            Add<FakeTimer>(timer);
        Add<FakeTweenedButton>("_currentGameModeButton");
        // The battle-mode button: its two halves and a recording change animation.
        auto& mode = Add<BattleVariantButtonViewUI>("_battleVariantButtonViewUI");
        // The button's fields are assigned by hand here, and its text and icon children have names
        // of their own, such as CurrentName, that differ from the fields.
        mode._currentBattleVariantNameText = &Add<Halvrek::UI::Text>("CurrentName");
        mode._currentBattleVariantIcon = &Add<Halvrek::UI::Image>("CurrentIcon");
        mode._nextBattleVariantNameText = &Add<Halvrek::UI::Text>("NextName");
        mode._nextBattleVariantIcon = &Add<Halvrek::UI::Image>("NextIcon");
        mode._gameModeChangeAnimation = &Add<FakeAnimation>("_gameModeChangeAnimation");
        Add<FakeAnimation>("_playButtonAnimation");
        Add<FakeCurrency>("_currencyDisplayUi").log = &log;
        Add<FakeWarTokens>("_warTokensRewardDisplayUI").log = &log;
        Add<FakeProgress>("_warPassDisplay").log = &log;
        Add<FakeTrophies>("_trophyDisplayUi").log = &log;
        Add<FakeFriends>("_friendsDisplayUi").log = &log;
        auto& view = root.AddComponent<MainLobbyPanelViewUI>();
        view.Bind();
        return view;
    }
    // Reads the object's own switch and not that of its parents, so a child still counts as on
    // when an object above it is off. The name must exist, because the result of the search is
    // dereferenced directly; this holds for the other lookups too.
    [[nodiscard]] bool On(const std::string& name) const { return FindDescendant(root.transform(), name)->activeSelf(); }
    // Works only for children that carry a Text. The timer children hold a FakeTimer instead and
    // are read through Widget.
    [[nodiscard]] std::string TextOf(const std::string& name) const {
        return FindDescendant(root.transform(), name)->GetComponent<Halvrek::UI::Text>()->text;
    }
    [[nodiscard]] std::string SpriteOf(const std::string& name) const {
        return FindDescendant(root.transform(), name)->GetComponent<Halvrek::UI::Image>()->sprite;
    }
    // Gives access to a double's recorded state, as in Widget<FakeTimer>("_recoveryTimer"). T has
    // to be the component type that the child was given.
    template <class T>
    T& Widget(const std::string& name) {
        return *FindDescendant(root.transform(), name)->GetComponent<T>();
    }
};

}  // namespace Halvrek::Client::Lobby::Testing
