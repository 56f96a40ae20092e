/*
 * Stands in for the services a battle asks of its surroundings, with doubles that answer from
 * public fields and keep what they are told in counters, lists or text journals. A test sets the
 * fields, drives the battle and then reads the records. RunnerSession differs: it forwards to a
 * real BattleSessionRunner, so the simulation behind it is not scripted. The functions at the end
 * prepare the signal hub, the assets and the battlefield that such a battle needs.
 */
#pragma once
// Scripted doubles of the battle scene's ports and a scene fixture that runs a real battle against the
// computer on the built-in content through the client's session runner.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DefaultBattle.h"
#include "client/battle/hand/HandController.h"
#include "client/battle/scene/BattleClientReadyTracker.h"
#include "client/battle/scene/installer/BattleInstaller.h"
#include "client/battle/scene/BattleManager.h"
#include "client/battlefield/views/BattleSignals.h"
#include "client/battle/scene/BattleSimulationCallbacks.h"
#include "client/room/BattleSessionRunner.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/graphics/GraphicsSignals.h"
#include "platform/simkit/SimulationSession.h"

namespace Halvrek::Engine {
// Only a reference to the world is used below, so a forward declaration is enough.
class World;
}

namespace Halvrek::Client::Battle::Testing {

// The three numbers share a type, so a swapped pair would still compile. The order is avatar,
// rating, experience: ("bot-1", "Rival", 4, 120, 30) gives rating 120 and experience 30.
inline PlayerRoomInfo RoomInfo(std::string id, std::string name, int32_t avatar, int32_t rating, int32_t experience) {
    PlayerRoomInfo info;
    info.UserId = std::move(id);
    info.NickName = std::move(name);
    info.AvatarId = avatar;
    info.Rating = rating;
    info.Experience = experience;
    return info;
}

// The getters read the fields at the moment of the call, so a test may change the type, mode or
// tutorial midway and the next query sees it. Bot strength, room name and battle id are fixed.
struct ScriptedGame final : IBattleGameInfo {
    GameType type = GameType::FakeMultiplayer;
    Systems::BattleMode mode = Systems::BattleMode::WinPoints;
    std::string location = "meadow";
    std::optional<std::string> tutorial;
    bool reconnected = false;
    PlayerRoomInfo enemy = RoomInfo("bot-1", "Rival", 4, 120, 30);
    PlayerRoomInfo local = RoomInfo("user-1", "Me", 7, 110, 50);
    // A count and not a flag, so a test can tell one confirmation from a repeated one.
    int confirmed = 0;
    [[nodiscard]] GameType CurrentGameType() const override { return type; }
    [[nodiscard]] Systems::BattleMode CurrentBattleMode() const override { return mode; }
    [[nodiscard]] std::string CurrentBattleLocationCode() const override { return location; }
    [[nodiscard]] int32_t CurrentBotStrength() const override { return 0; }
    [[nodiscard]] std::optional<std::string> CurrentTutorial() const override { return tutorial; }
    [[nodiscard]] bool IsReconnected() const override { return reconnected; }
    [[nodiscard]] PlayerRoomInfo EnemyPlayerInfo() const override { return enemy; }
    [[nodiscard]] PlayerRoomInfo GetLocalPlayerRoomInfo() const override { return local; }
    [[nodiscard]] std::string GetLastRoomName() const override { return "room-7"; }
    [[nodiscard]] std::string CurrentBattleId() const override { return "battle-7"; }
    void ConfirmPlayerIsReady() override { ++confirmed; }
};

// The session runner over the built-in content: a one-player battle against the computer.
struct RunnerSession final : IBattleSession {
    explicit RunnerSession(std::shared_ptr<const SimKit::AssetDatabase> assets) : runner(std::move(assets), SimKit::SessionSettings{}) {}
    [[nodiscard]] SimKit::SimulationSession* RunningSession() override { return runner.Session(); }
    void Step() override { runner.Step(); }
    // Counted before the runner is told, so the number covers each request, whether or not a
    // session was running.
    void ShutdownAll() override {
        ++shutdowns;
        runner.Shutdown();
    }
    // Turns the default computer battle for the mode into config bytes and starts the runner on
    // them. If the bytes can't be made, the short circuit returns false and the runner is left
    // untouched; otherwise the runner's own answer is returned.
    bool Start(Systems::BattleMode mode = Systems::BattleMode::WinPoints) {
        std::string error;
        auto bytes = Systems::RuntimeConfig::ToByteArray(App::DefaultBattle::VsComputerConfig(mode), &error);
        return bytes && runner.StartAgainstComputer(*bytes);
    }
    BattleSessionRunner runner;
    int shutdowns = 0;
};

struct ScriptedPlayer final : IBattlePlayerSource {
    [[nodiscard]] std::string PlayerName() const override { return "Me"; }
    [[nodiscard]] int32_t PlayerLevelIndex() const override { return 1; }
    // Parses the deck anew on each call. The built-in deck text has to be parseable, because the
    // result is dereferenced at once.
    [[nodiscard]] std::vector<Systems::DeckSlot> CurrentBattleDeck() const override {
        return *Systems::DeckSlot::TryParseText(App::DefaultBattle::PlayerDeck, false);
    }
};

// Some fields are answers the test prepares (reward, codesByAsset, victoryChest, fromLobbyMenu),
// others are records of calls (cached, applied, sent, breadcrumbs). The experience table is both:
// it is prepared by the test and grows with AddExperienceCard.
struct ScriptedMeta final : IBattleMetaServices {
    int cached = 0;
    std::vector<LocalPlayerBattleResult> applied;
    BattleReward reward;
    std::vector<SharedLogic::Messages::BattleResultData> sent;
    std::map<int64_t, std::string> codesByAsset;
    std::map<std::string, int64_t> experience;
    int64_t experiencePerSignal = 10;
    std::vector<std::pair<std::string, float>> experienceSignals;
    std::vector<std::string> resetLocations;
    bool victoryChest = false;
    int victoryChestsCreated = 0;
    bool fromLobbyMenu = false;
    std::vector<std::string> breadcrumbs;
    void CachePlayerData() override { ++cached; }
    // Logs the result but hands back the prepared reward whatever that result was, so a test
    // expecting different rewards must change the field between calls.
    BattleReward ApplyReward(LocalPlayerBattleResult result, GameType, int32_t, bool) override {
        applied.push_back(result);
        return reward;
    }
    // The zero cases are tested first, so a tutorial win gives 0 and not 25. Outside them a win
    // gives 25 and whatever else remains gives -20.
    [[nodiscard]] int32_t CalculateTrophiesReward(LocalPlayerBattleResult result, int32_t, int32_t, GameType type) const override {
        if (result == LocalPlayerBattleResult::Draw || type == GameType::Tutorial) return 0;
        return result == LocalPlayerBattleResult::Win ? 25 : -20;
    }
    void SaveBattleResult(const SharedLogic::Messages::BattleResultData& data) override { sent.push_back(data); }
    // Uses find because the method is const and a lookup must not add an entry; an unknown id
    // yields an empty optional.
    [[nodiscard]] std::optional<std::string> CardCodeOfAsset(int64_t id) const override {
        auto it = codesByAsset.find(id);
        return it == codesByAsset.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    [[nodiscard]] std::optional<int64_t> CardExperience(const std::string& code) const override {
        auto it = experience.find(code);
        return it == experience.end() ? std::nullopt : std::optional<int64_t>(it->second);
    }
    // The value is only logged; the card grows by experiencePerSignal. With the default 10, a card
    // at 30 goes to 40 whether the value was 0.5 or 3. A card not in the table is created at 0
    // first, so CardExperience answers 10 afterwards where it was empty before.
    void AddExperienceCard(const std::string& code, float value, Systems::BattleMode, LocalPlayerBattleResult) override {
        experienceSignals.emplace_back(code, value);
        experience[code] += experiencePerSignal;
    }
    // The same moment on each call, so times taken from it can be compared exactly.
    [[nodiscard]] Wire::DateTime GetNow() const override {
        return *Wire::DateTime::TryCreate(2026, 12, 28, 1, 2, 3, 0, Wire::DateTimeKind::Utc);
    }
    void TryResetNeedPlayOnNewLocation(const std::string& location) override { resetLocations.push_back(location); }
    [[nodiscard]] bool HasActiveVictoryChest() const override { return victoryChest; }
    // Only counts. HasActiveVictoryChest keeps answering from the field, so a test that wants the
    // new chest to be active must set it.
    void CreateNewVictoryChest() override { ++victoryChestsCreated; }
    [[nodiscard]] bool IsTutorialStartedFromLobbyMenu() const override { return fromLobbyMenu; }
    void SendGameStateBattleInfo(const std::string& line) override { breadcrumbs.push_back(line); }
};

// Keeps just a few of the arguments: the enemy army's cost, the win points and whether the battle
// was won.
struct ScriptedStatistics final : IBattleStatisticsCollector {
    int started = 0;
    std::vector<bool> finishedWin;
    std::vector<int32_t> enemyCosts;
    void Start(GameType, const std::string&, bool, int32_t) override { ++started; }
    // The cast drops the fraction, so a cost of 7.9 is stored as 7.
    void SetEnemyArmyInfo(int32_t, float cost, int32_t, bool) override { enemyCosts.push_back(static_cast<int32_t>(cost)); }
    void SetWinPointsCount(int32_t points) override { winPoints = points; }
    int32_t winPoints = 0;
    // One entry per call, so the list's size also shows whether the battle was finished more than
    // once.
    void Finish(const Systems::BattleResultInfo&, const Systems::BattleStatisticsInfo&, bool win, const BattleReward&, int32_t) override {
        finishedWin.push_back(win);
    }
};

// All cues go into one list in call order, so a test can check the sequence across sounds, camera
// and popups, not just that each happened.
struct ScriptedCues final : IBattlePresentationCues {
    std::vector<std::string> calls;
    void PlayStartBattleSound() override { calls.push_back("start-jingle"); }
    void PlayFinishBattleSound(bool isWin) override { calls.push_back(isWin ? "win-jingle" : "lose-jingle"); }
    void SetFinishBattleCameraState() override { calls.push_back("camera-finish"); }
    void StartInitialAnimalsAnimation() override { calls.push_back("animals"); }
    void PlayManaBoostBackground() override { calls.push_back("mana-boost"); }
    void ShowDoubleManaPopup() override { calls.push_back("double-mana"); }
    void Show10SecondsLeftPopup() override { calls.push_back("10-seconds"); }
    // A query, not a cue, so it leaves no entry in the list.
    [[nodiscard]] std::string ActiveSceneName() const override { return "meadow"; }
};

// Warms a deck over a number of frames; a negative count never finishes.
struct FrameWarmer final : IDeckWarmer {
    explicit FrameWarmer(Tasks::FrameLoop& loop) : loop(loop) {}
    // The deck is taken by value, so it lives in the coroutine's own frame across the waits and
    // the caller's copy may go away.
    Tasks::Task<void> WarmDecks(Systems::BattleMode, std::vector<Systems::DeckSlot> deck) override {
        // Recorded before the first wait, so a warm-up that never finishes still shows up here.
        warmed.push_back(deck.size());
        // The condition is never true, so a negative count holds the task here and models a deck
        // that is never ready.
        if (frames < 0) co_await loop.WaitUntil([] { return false; });
        // With the default 2 the task waits for two frames; with 0 it ends without waiting.
        for (int i = 0; i < frames; ++i) co_await loop.NextFrame();
    }
    // Held by reference, so the loop must outlive the warmer and its unfinished tasks.
    Tasks::FrameLoop& loop;
    int frames = 2;
    std::vector<size_t> warmed;
};

// Counts applied spells and ignores chain lightning, as no spell is drawn.
struct NoSpells final : ISpellViews {
    int applied = 0;
    void OnApplySpell(const Systems::EventApplySpell&) override { ++applied; }
    void OnChainLightning(const Systems::EventShowChainLightingEffectSpell&) override {}
};
struct HandLock final : IHandTutorialLock {
    // Empty until the first call, which tells a hand that was never addressed from one that was
    // explicitly unlocked (false).
    std::optional<bool> locked;
    void SetTutorialLock(bool isTutorial) override { locked = isTutorial; }
};
struct TutorialSettings final : ITutorialSettingsSource {
    // Three answers are possible: empty for no setting, true or false for an explicit one. The
    // tutorial code and mode are not looked at.
    std::optional<bool> lock;
    [[nodiscard]] std::optional<bool> OnStartLockPlayerActions(const std::string&, Systems::BattleMode) const override { return lock; }
};

// A preferences file of its own per test.
struct TempPrefs {
    // Must be created inside a running test, as the file's name comes from the current test and
    // GoogleTest has none outside it. A test named Saves with seed 0 uses battle-prefs-Saves-0.db
    // in the temporary directory. A second instance in the same test would get the same path.
    TempPrefs()
        : path(std::filesystem::temp_directory_path() /
               ("battle-prefs-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".db")) {
        // Clears what an interrupted earlier run may have left, so the store starts with no old
        // values. A missing file is not an error for remove.
        std::filesystem::remove(path);
        store = std::make_unique<Prefs::PrefsStore>(path);
    }
    ~TempPrefs() {
        // The store goes first, because it may hold the file open and Windows refuses to delete an
        // open file.
        store.reset();
        std::filesystem::remove(path);
    }
    std::filesystem::path path;
    std::unique_ptr<Prefs::PrefsStore> store;
};

// ---- troops ----

struct FakeTroopView final : Troops::ITroopView {
    // Parameters and members share names; in the initializer list the outer name is the member and
    // the inner one the parameter.
    FakeTroopView(Troops::TroopType type, Mathf::Vector3 position, bool visible = true, bool berserk = false)
        : type(type), position(position), visible(visible), berserk(berserk) {}
    [[nodiscard]] Troops::TroopType GetTroopType() const override { return type; }
    [[nodiscard]] Mathf::Vector3 Position() const override { return position; }
    [[nodiscard]] bool IsVisible() const override { return visible; }
    [[nodiscard]] bool IsBerserk() const override { return berserk; }
    [[nodiscard]] bool Exists() const override { return exists; }
    [[nodiscard]] SimKit::EntityHandle Entity() const override { return entity; }
    // Derived from the handle, so the binding and the entity can't contradict each other; a test
    // binds the view by assigning entity.
    [[nodiscard]] bool HasEntityBinding() const override { return !entity.IsNone(); }
    // "+1" the good mark shown, "+0" the bad one, "+2" none shown (neutral), "-" hidden.
    void ShowEfficiencyOrder(bool status, int32_t efficiencyType) override {
        // The type matters only when the mark is shown: (true, 1) logs "+1", while (false, 1) logs
        // "-".
        efficiencyMarks.push_back(status ? "+" + std::to_string(efficiencyType) : "-");
    }
    // "target" the banner selected as an order's or a card's target, "selected" selected, "-" unselected.
    void SelectBanner(bool status, bool isTarget) override { banners.push_back(!status ? "-" : isTarget ? "target" : "selected"); }
    // "on", "off", "off+effect" (the ring's target effect as it goes).
    void Select(bool status, bool playTargetEffect) override { selections.push_back(status ? "on" : playTargetEffect ? "off+effect" : "off"); }
    // Three separate lists: each keeps its own order, but the order between a mark, a banner and a
    // ring is not recorded.
    std::vector<std::string> efficiencyMarks, banners, selections;
    Troops::TroopType type;
    Mathf::Vector3 position;
    bool visible;
    bool berserk;
    // Set to false by a test to act out a view that is gone while the object itself can still be
    // asked.
    bool exists = true;
    SimKit::EntityHandle entity;
};

// Squad cards by code: their card type and the types their counter perk is strong against.
struct TableCardTypes final : ISquadCardTypes {
    explicit TableCardTypes(std::map<std::string, SquadCardTypes> cards) : cards(std::move(cards)) {}
    // An unknown code gives an empty optional, which is how a code that is no squad card looks to
    // the caller.
    [[nodiscard]] std::optional<SquadCardTypes> TryGetSquadCard(const std::string& code) const override {
        const auto it = cards.find(code);
        return it == cards.end() ? std::nullopt : std::optional<SquadCardTypes>(it->second);
    }
    std::map<std::string, SquadCardTypes> cards;
};

// ---- the hand's views ----

struct FakeCard final : IHandCard {
    explicit FakeCard(std::string code) : code(std::move(code)) {}
    void SetCopies(int32_t c) override { copies = c; }
    void PlayCardAppearAnimation() override { ++appeared; }
    // Only sets the flag. The object lives on while a shared pointer holds it, so a test can still
    // read it afterwards.
    void Destroy() override { destroyed = true; }
    std::string code;
    int32_t copies = 1;
    int appeared = 0;
    bool destroyed = false;
};

struct FakeFactory final : IHandCardFactory {
    // The code "broken" is the scripted failure: it returns false, leaves the caller's card as it
    // was and adds nothing to made. Any other code succeeds, and the level and other arguments are
    // ignored.
    bool TryCreateBattleHandCardUI(const std::string& code, int32_t, int32_t, bool, std::shared_ptr<IHandCard>& card) override {
        if (code == "broken") return false;
        auto c = std::make_shared<FakeCard>(code);
        // The factory shares ownership of each card, so a test can inspect one after the hand has
        // let go of it.
        made.push_back(c);
        card = c;
        return true;
    }
    std::vector<std::shared_ptr<FakeCard>> made;
};

struct FakeView final : IHandView {
    // Adds up over calls, while row keeps just the latest size: rows of 3 and then 4 slots passed
    // to both methods give cleared 7 and row 4. The slots themselves are not changed.
    void ClearNotUsedSlots(std::vector<HandSlotData>& slots) override { cleared += slots.size(); }
    void UpdateVisibleSlots(std::vector<HandSlotData>& slots) override { row = slots.size(); }
    void UpdateNextSlots(const std::vector<HandSlotData>&, bool isShow) override { shownNext = isShow; }
    void SetupHolder() override {}
    void UpdateHolder() override {}
    void UpdateCardPlaceholders(int32_t count) override { placeholders = count; }
    void SetupHandShadow(bool, bool) override {}
    void SelectSlot(int32_t index, bool status) override { selections.emplace_back(index, status); }
    void BounceSlotWhenSelected(int32_t) override { ++bounces; }
    // Only the height counts, and the edge is outside: with the top at 100, y 99.9 is on the cards
    // and y 100 is not. NoPointers' default position, at y 500, is therefore off the cards.
    [[nodiscard]] bool IsPointerOnCardsArea(Mathf::Vector3 p) const override { return p.y < cardsAreaTop; }
    void SetDraggableCard(std::shared_ptr<IHandCard> card, bool hide) override {
        draggable = std::move(card);
        draggableHidden = hide;
    }
    void MoveDraggableCard(Mathf::Vector3) override {}
    // Drops this view's share of the card only; draggableHidden keeps the value of the last
    // SetDraggableCard.
    void ReleaseDraggableCard() override { draggable.reset(); }
    [[nodiscard]] int32_t ManaInt() const override { return mana; }
    size_t cleared = 0;
    size_t row = 0;
    bool shownNext = false;
    // Starts at -1 so that a request for 0 placeholders can be told from no request.
    int32_t placeholders = -1;
    std::vector<std::pair<int32_t, bool>> selections;
    int bounces = 0;
    float cardsAreaTop = 100;
    std::shared_ptr<IHandCard> draggable;
    bool draggableHidden = false;
    int32_t mana = 10;
};

struct NoPointers final : IPointerSource {
    // The pointer's id is ignored, so each finger is reported at the same place until the test
    // moves it.
    [[nodiscard]] Mathf::Vector3 GetScreenPosition(int32_t) const override { return position; }
    Mathf::Vector3 position{500, 500, 0};
};
// The aiming marks as one line each: "border 1 spell 0", "card 1 knight 3 0.0 4", "point 1 return 0 troop -",
// "at 1.0 0.0 2.0", "mana 1 3", "spawn knight 1.0 0.0 2.0".
struct RecordedSceneUI final : ICardPlaySceneUI {
    // to_string prints a bool as 1 or 0, so (true, false, true) logs "border 1 spell 0 order 1".
    void ShowMapBorder(bool status, bool isSpell, bool isOrder) override {
        journal.push_back("border " + std::to_string(status) + " spell " + std::to_string(isSpell) + " order " + std::to_string(isOrder));
    }
    // The parameters start with isSpell, but the entry starts with status: (false, true, "knight",
    // 3, 0, 4) logs "card 1 spell 0 knight 3 0.0 4".
    void ShowReserveTargetPoint(bool isSpell, bool status, const std::string& name, int32_t cardLevel, float radius,
                                int32_t targetMana) override {
        journal.push_back("card " + std::to_string(status) + " spell " + std::to_string(isSpell) + " " + name + " " +
                          std::to_string(cardLevel) + " " + Number(radius) + " " + std::to_string(targetMana));
    }
    // The troop may be null, which is logged as "-"; a status of true with no return and no troop
    // gives "point 1 return 0 troop -".
    void ShowReserveTargetPoint(bool status, bool isCardReturn, const Troops::TroopData* troop) override {
        journal.push_back("point " + std::to_string(status) + " return " + std::to_string(isCardReturn) + " troop " +
                          (troop ? troop->code : "-"));
    }
    void SetPositionReserveTargetPoint(Mathf::Vector3 p) override { journal.push_back("at " + Point(p)); }
    void ShowNotEnoughManaReserveTargetPoint(bool status, int32_t currentMana) override {
        journal.push_back("mana " + std::to_string(status) + " " + std::to_string(currentMana));
    }
    // Kept out of the journal, so a test comparing the journal line by line is not affected by
    // pictures.
    void ShowReserveTargetPointPicture(const std::string& sprite) override { pictures.push_back(sprite); }
    void SetTutorialSpawnSquadTargetPosition(const std::string& code, Mathf::Vector3 p) override {
        journal.push_back("spawn " + code + " " + Point(p));
    }
    // One decimal keeps entries stable against tiny float differences: 1.04 and 1.0 both give
    // "1.0". A small negative such as -0.04 gives "-0.0", which is a different text from "0.0". A
    // text too long for the buffer is cut, not written past its end.
    static std::string Number(float v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
        return text;
    }
    static std::string Point(Mathf::Vector3 p) { return Number(p.x) + " " + Number(p.y) + " " + Number(p.z); }
    std::vector<std::string> journal;
    std::vector<std::string> pictures;  // the cards' pictures shown on the marker, in order
};
// Counts the warnings and drops their position; target changes are kept in order, so selecting and
// clearing a troop "guard" leaves "+guard", "-guard".
struct NoMarks final : ICardPlayMarks {
    void ShowNotEnoughMana(Mathf::Vector3) override { ++notEnoughMana; }
    void ShowLockedInTutorial() override { ++locked; }
    void SelectTargetTroop(const Troops::TroopData& troop, bool status) override {
        targets.push_back((status ? "+" : "-") + troop.code);
    }
    int notEnoughMana = 0;
    int locked = 0;
    std::vector<std::string> targets;  // "+code" selected as a card's target, "-code" cleared
};

// Declares on a hub what the application scope declares of the battle's signals.
inline void DeclareApplicationBattleSignals(Signals::SignalHub& hub) {
    // This signal, ToLobbySignal and FinishBattleSignal are declared without OptionalSubscriber,
    // unlike the rest of the list; keep that difference when adding to it.
    hub.DeclareSignal<BattleSceneLoadedSignal>();
    hub.DeclareSignal<ToLobbySignal>();
    hub.DeclareSignal<UpdateArmyBotControlSignal>().OptionalSubscriber();
    hub.DeclareSignal<UpdateBattleSpeedSignal>().OptionalSubscriber();
    hub.DeclareSignal<AllClientsReadySignal>().OptionalSubscriber();
    hub.DeclareSignal<PlayerEmojiSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnSquadDefeatSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnLocalPlayerInitSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnUnitDefeatSignal>().OptionalSubscriber();
    hub.DeclareSignal<StartBattleSignal>().OptionalSubscriber();
    hub.DeclareSignal<FinishBattleSignal>();
    hub.DeclareSignal<OnApplyCardLocalPlayerSignal>().OptionalSubscriber();
    hub.DeclareSignal<ChangeConnectionStateSignal>().OptionalSubscriber();
    hub.DeclareSignal<CloseResultsBattlePanelSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnBattleResultsPanelLoadedSignal>().OptionalSubscriber();
}

// Declares on a hub what the application scope and the battle scope declare of the battle's signals.
inline void DeclareBattleSignals(Signals::SignalHub& hub) {
    // The battle's own signals come from the installer itself, so a signal added there reaches the
    // tests without a second list to maintain.
    DeclareApplicationBattleSignals(hub);
    BattleInstaller::DeclareSignals(hub);
}

// Returned as a shared pointer to const, the form RunnerSession's constructor takes, so several
// sessions can use one database and none can change it through this pointer.
std::shared_ptr<const SimKit::AssetDatabase> BuiltInAssets();

// The battlefield: a ground box under a camera looking straight down at the middle of the map
// (compiled in BattleSceneSignals.cpp, which has the camera's and physics' headers).
void BuildBattlefield(Engine::World& world);

}  // namespace Halvrek::Client::Battle::Testing
