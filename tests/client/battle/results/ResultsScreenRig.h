/*
 * Scripts everything the results screen asks of its surroundings, so a test can put the screen in
 * a chosen state without a real battle or backend. FinishedBattle, GameFlow and PanelServices
 * answer from plain public fields and note calls the screen makes back. ResultsScreenRig shares
 * them with the mediator and holds raw pointers to the widgets of one headless view. A test sets
 * fields on the fakes, drives the view or the mediator, runs frames, then reads the widgets or the
 * recorded calls.
 */
#pragma once
// The full results screen on a headless view, with scripted battle, game-flow and meta services.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/battle/results/ResultsBattlePanelMediatorUI.h"
#include "client/ui/cards/GameResultCardUI.h"
#include "tests/client/battle/results/ResultsRig.h"

namespace Halvrek::Client::Battle::Testing {

using Progression::QuestItemBattleUIInfo;
using SharedLogic::GameSettingsModels::BattleReward;
using SharedLogic::GameSettingsModels::BattleVariantRewardType;

// The getters return the fields as they are at the moment of the call, so a test has to set them
// before the screen reads them. With localTeam at 0, a winner id of 0 is a local win.
struct FinishedBattle final : IFinishedBattle {
    Systems::BattleResultInfo result;
    Systems::BattleStatisticsInfo statistics;
    int32_t localTeam = 0;
    float playerCost = 31.9f, playerAvg = 3.99f, enemyCost = 40.2f, enemyAvg = 5.05f;
    // Both decks start as nullopt, which is a different answer from an empty deck.
    // ResultsScreenRig::Deck fills them.
    std::optional<std::vector<Systems::DeckSlot>> playerDeck, enemyDeck;
    std::string playerBest = "archer", enemyBest = "golem";
    [[nodiscard]] Systems::BattleResultInfo ResultInfo() const override { return result; }
    [[nodiscard]] Systems::BattleStatisticsInfo StatisticsInfo() const override { return statistics; }
    [[nodiscard]] int32_t LocalPlayerIdTeam() const override { return localTeam; }
    [[nodiscard]] float LocalPlayerArmyCost() const override { return playerCost; }
    [[nodiscard]] float LocalPlayerArmyCostAvg() const override { return playerAvg; }
    [[nodiscard]] float EnemyArmyCost() const override { return enemyCost; }
    [[nodiscard]] float EnemyArmyCostAvg() const override { return enemyAvg; }
    [[nodiscard]] std::optional<std::vector<Systems::DeckSlot>> FullLocalPlayerDeck() const override { return playerDeck; }
    [[nodiscard]] std::optional<std::vector<Systems::DeckSlot>> FullEnemyDeck() const override { return enemyDeck; }
    [[nodiscard]] std::string LocalPlayerMostEffectiveCard() const override { return playerBest; }
    [[nodiscard]] std::string EnemyMostEffectiveCard() const override { return enemyBest; }
    // Derived from the length of the code so that a test can work out the expected number: "golem"
    // gives 50 and "archer" gives 60. Codes of equal length, such as "archer" and "knight", cannot
    // be told apart by it.
    [[nodiscard]] int32_t GetCardExperience(const std::string& code) const override { return static_cast<int32_t>(code.size()) * 10; }
};

struct GameFlow final : IResultsGameFlow {
    GameType type = GameType::Multiplayer;
    Systems::BattleMode mode = Systems::BattleMode::WinPoints;
    PlayerRoomInfo opponent;
    bool fightMore = true;
    // One list for all three methods below, so it keeps their order relative to each other and
    // shows a repeated call.
    std::vector<std::string> calls;
    GameFlow() {
        opponent.UserId = "rival-1";
        opponent.NickName = "Rival";
        // Differs from the 470 that PanelServices gives the local player, so swapped player plates
        // show in the numbers.
        opponent.Rating = 480;
    }
    [[nodiscard]] GameType CurrentGameType() const override { return type; }
    [[nodiscard]] Systems::BattleMode CurrentBattleMode() const override { return mode; }
    [[nodiscard]] PlayerRoomInfo OpponentRoomInfo() const override { return opponent; }
    [[nodiscard]] bool CanShowFightMore() const override { return fightMore; }
    void UseFastBattle() override { calls.push_back("fast"); }
    void ResetFastBattle() override { calls.push_back("reset-fast"); }
    void FinishGame() override { calls.push_back("finish"); }
};

struct PanelServices final : IResultsPanelServices {
    explicit PanelServices(Engine::World& world) : world(world) {}
    // Held by reference: the world must outlive these services, and the cards they create live in
    // it.
    Engine::World& world;
    bool disableEffects = false;
    std::optional<BattleReward> reward;
    BattleVariantRewardType rewardType = BattleVariantRewardType::RuneChest;
    std::vector<std::string> knownCards{"archer", "knight", "golem", "mage"};
    // The arguments of one successful card creation. The struct is filled by position, and
    // neighbouring fields share types, so a changed field order would compile and record wrong
    // values.
    struct CardCall {
        std::string code;
        Engine::Transform* parent;
        int32_t copies, level;
        bool best, small, local;
        int32_t experience;
    };
    std::vector<CardCall> cards;
    std::vector<std::string> proceeded;
    std::map<std::string, QuestItemBattleUIInfo> quests;
    // Starts as a present but empty list; nullopt is the separate answer of having no list at all.
    std::optional<std::vector<std::string>> friends = std::vector<std::string>{};
    InviteResult invite{true, ""};
    std::vector<std::string> invites;
    Tasks::FrameLoop* slowLoop = nullptr;  // when set, the friend list comes a frame later

    [[nodiscard]] bool DisableAdditionalUIEffects() const override { return disableEffects; }
    [[nodiscard]] PlayerRoomInfo LocalPlayerPlate() const override {
        PlayerRoomInfo info;
        info.NickName = "Me";
        info.Rating = 470;
        return info;
    }
    [[nodiscard]] std::optional<BattleReward> LastReward() const override { return reward; }
    [[nodiscard]] BattleVariantRewardType VariantRewardType(Systems::BattleMode) const override { return rewardType; }
    [[nodiscard]] std::string GetBattleVariantSprite(const std::string& name) const override { return "icon_" + name; }
    Halvrek::UI::GameResultCardUI* TryCreateBattleResultCardUI(const std::string& code, Engine::Transform* parent, int32_t copies,
                                                               int32_t level, bool best, bool small, bool local, int32_t experience) override {
        // An unknown code returns null before anything is recorded or created, so the cards list
        // holds successful creations only.
        if (std::find(knownCards.begin(), knownCards.end(), code) == knownCards.end()) return nullptr;
        cards.push_back({code, parent, copies, level, best, small, local, experience});
        Engine::GameObject& card = world.CreateUIObject(code);
        card.transform().SetParent(parent);
        // A scale other than one, so that a caller which sets the scale itself leaves a visible
        // difference.
        card.transform().SetLocalScale({2, 2, 2});
        return &card.AddComponent<Halvrek::UI::GameResultCardUI>();
    }
    [[nodiscard]] std::vector<std::string> GetProceededQuests() const override { return proceeded; }
    bool TryGetQuestBattleUIInfo(const std::string& code, QuestItemBattleUIInfo& info) override {
        auto it = quests.find(code);
        // An unknown code leaves info untouched, so the caller may read it only after a true
        // result.
        if (it == quests.end()) return false;
        info = it->second;
        return true;
    }
    Tasks::Task<std::optional<std::vector<std::string>>> GetFriendIds() override {
        // The list is read after the wait, so a test can still change friends while the request is
        // pending.
        if (slowLoop) co_await slowLoop->NextFrame();
        co_return friends;
    }
    Tasks::Task<InviteResult> SendFriendInvite(std::string userId) override {
        // Recorded whatever the scripted answer is, so a refused invite appears in the list too.
        invites.push_back(userId);
        co_return invite;
    }
};

// Takes the progress before the battle, after it, and the target: Quest(1, 2, 4) moves from a
// quarter to a half.
inline QuestItemBattleUIInfo Quest(float prev, float current, float max) {
    QuestItemBattleUIInfo info;
    info.Description = "quest";
    info.PrevProgress = prev;
    info.CurrentProgress = current;
    info.MaxProgress = max;
    return info;
}

struct ResultsScreenRig : ResultsRig {
    using Parameter = BattleResultStatsUI::Parameter;

    // Out of line: the panel's view, its links and the mediator are made once, in ResultsScreenRig.cpp.
    ResultsScreenRig();
    ~ResultsScreenRig();
    // The widget pointers and the world reference inside services belong to this rig, so a copy
    // would go on pointing into the first one.
    ResultsScreenRig(const ResultsScreenRig&) = delete;
    ResultsScreenRig& operator=(const ResultsScreenRig&) = delete;
    void Deck(std::optional<std::vector<Systems::DeckSlot>>& deck, std::vector<std::string> codes) {
        // Replaces an earlier deck, and with no codes leaves a present, empty one. The second slot
        // argument counts up from 0, so {"archer", "golem"} get 0 and 1, which makes the order of
        // slots visible.
        deck.emplace();
        int grade = 0;
        for (auto& code : codes) deck->emplace_back(code, grade++, 2, std::vector<int32_t>{});
    }
    [[nodiscard]] bool Shown(const Parameter& row, const BattleResultStatsUI& stats) const { return row._root.Get(stats)->activeSelf(); }
    [[nodiscard]] std::string Value(const Parameter& row, const BattleResultStatsUI& stats) const { return row._valueText.Get(stats)->text; }
    std::shared_ptr<FinishedBattle> battle = std::make_shared<FinishedBattle>();
    std::shared_ptr<GameFlow> game = std::make_shared<GameFlow>();
    // world is inherited from ResultsRig, so it is already built when this initializer runs.
    std::shared_ptr<PanelServices> services = std::make_shared<PanelServices>(world);
    ResultsBattlePanelViewUI* view = nullptr;
    BattleResultStatsUI *playerStats = nullptr, *opponentStats = nullptr;
    Engine::GameObject *addFriend = nullptr, *warTokensRoot = nullptr, *specialRoot = nullptr, *runeChest = nullptr, *cardChest = nullptr,
                       *x3 = nullptr, *inviteSent = nullptr, *questRoot = nullptr, *fightMoreRoot = nullptr;
    Halvrek::UI::Text *modeText = nullptr, *mapText = nullptr, *timeText = nullptr, *finishText = nullptr, *trophyText = nullptr,
                      *calculationText = nullptr, *headline = nullptr;
    Halvrek::UI::ScrollRect* scroll = nullptr;
    Engine::RectTransform* content = nullptr;
    Halvrek::UI::CanvasGroup *leftGroup = nullptr, *rightGroup = nullptr;
    // Declared last so that it is destroyed first among the members, while the fakes and the
    // inherited world still exist.
    std::unique_ptr<ResultsBattlePanelMediatorUI> mediator;
};

}  // namespace Halvrek::Client::Battle::Testing
