#pragma once
// The quest processor framework: a quest's data (settings, the state copies the interface shows and
// the live state lookup), the face the quest director sees (IQuestProcessor), and the base of every
// quest kind's processor. An event is evaluated against a snapshot taken on the main thread, off the
// main thread; the result comes back at a later frame, where the predictions are applied and the
// kind's meta signals fired (held back while a battle runs, until the return to the lobby).
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "client/quests/QuestServices.h"
#include "client/quests/WarPassSystem.h"
#include "client/shell/composition/ClientSignals.h"
#include "client/shell/graphics/GraphicsSignals.h"
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"
#include "meta/model/quests/QuestSquadType.h"
#include "meta/model/quests/QuestsModel.h"
#include "meta/rules/settings/battle/BattleMode.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client::Quests {

using BaseQuestSettings = SharedLogic::GameSettingsModels::Quest::BaseQuestSettings;
using BaseQuestState = SharedLogic::Quests::BaseQuestState;
using QuestSquadType = SharedLogic::Quests::QuestSquadType;
using BattleMode = SharedLogic::PlayerData::CardsData::BattleMode;

class BaseQuestData {
public:
    virtual ~BaseQuestData() = default;
    [[nodiscard]] virtual std::string GetCode() const = 0;
    [[nodiscard]] virtual const BaseQuestSettings& GetSettings() const = 0;
    // The live state in the current model; none when it left the model.
    [[nodiscard]] virtual BaseQuestState* GetState() const = 0;
};

template <class TSettings, class TState>
class QuestData : public BaseQuestData {
public:
    using SettingsType = TSettings;
    using StateType = TState;

    TSettings Settings;
    TState StateBeforeBattle;
    TState PredictedState;
    std::function<TState*()> GetStateFunc;

    [[nodiscard]] TState* State() const { return GetStateFunc ? GetStateFunc() : nullptr; }
    [[nodiscard]] std::string GetCode() const override { return Settings.Code.value_or(std::string()); }
    [[nodiscard]] const BaseQuestSettings& GetSettings() const override { return Settings; }
    [[nodiscard]] BaseQuestState* GetState() const override { return State(); }
};

class IQuestProcessor {
public:
    virtual ~IQuestProcessor() = default;
    // The settings class of the kind: the director's key.
    [[nodiscard]] virtual std::type_index GetSettingsType() const = 0;
    // None when the model holds no state of the kind for the settings' code.
    virtual std::shared_ptr<BaseQuestData> InitQuest(const BaseQuestSettings& settings) = 0;
    virtual void Reset() = 0;
    virtual void RemoveQuest(const std::string& code) = 0;
    virtual void WipeQuests() = 0;
    [[nodiscard]] virtual int32_t GetCompletedQuestCount() const = 0;
    virtual bool TryGetFirstCompletedQuestCode(std::string& code) const = 0;
    // None for kinds without a card relation.
    [[nodiscard]] virtual std::optional<std::vector<std::string>> GetRequiredQuestsByCardCode(const std::string& cardCode) const = 0;
    [[nodiscard]] virtual std::optional<std::vector<std::string>> GetRequiredQuestsByCardType(CardType cardType) const = 0;
    virtual bool TryGetRequiredCardCode(const std::string& questCode, std::string& cardCode) const = 0;
    [[nodiscard]] virtual std::vector<std::string> GetNewQuests() const = 0;
    virtual void SetQuestViewedStatus(const std::string& code) = 0;
    virtual bool TryGetRequiredQuestSquadType(const std::string& questCode, QuestSquadType& squadType) const = 0;
    virtual bool TryGetQuestBattleMode(const std::string& questCode, BattleMode& battleMode) const = 0;
};

// The values of the main thread that a kind's acceptance reads, taken with the snapshot.
struct QuestEventContext {
    std::optional<CardType> cardType;       // the card type of the event's card
    std::optional<std::string> battleLocation;  // the current battle location
    bool isOpponentFlag = false;            // the captured flag was held by the opponent
};

// The outcome of one evaluation, in evaluation order.
struct ProceedQuestsResult {
    std::vector<std::function<void()>> ObserveOnMainThread;
    std::vector<std::string> ProceededQuest;
};

// The collaborators of every processor.
struct QuestProcessorServices {
    Signals::SignalHub& signalBus;
    Tasks::FrameLoop& loop;
    IQuestGameDirector& gameDirector;
    WarPass::WarPassSystem& warPassSystem;
    IQuestSpecialEvents& specialEventsManager;
    Services::IMetaModelFeed& metaModelDirector;
    Services::IMetaSignalPort& metaSignals;
    IQuestWorker& worker;
};

template <class TData, class TSettings, class TState>
class QuestProcessor : public IQuestProcessor {
public:
    explicit QuestProcessor(const QuestProcessorServices& services)
        : signalBus(services.signalBus),
          gameDirector(services.gameDirector),
          warPassSystem(services.warPassSystem),
          specialEventsManager(services.specialEventsManager),
          metaModelDirector(services.metaModelDirector),
          metaSignals(services.metaSignals),
          loop_(services.loop),
          worker_(services.worker) {
        Subscribe<StartBattleSignal>([this](const StartBattleSignal&) { OnStartBattle(); });
        Subscribe<FinishBattleSignal>([this](const FinishBattleSignal&) { onBattle = false; });
        Subscribe<ToLobbySignal>([this](const ToLobbySignal&) { FlushDeferred(); });
    }

    ~QuestProcessor() override {
        std::lock_guard lock(guard_->mutex);
        guard_->alive = false;
    }
    QuestProcessor(const QuestProcessor&) = delete;
    QuestProcessor& operator=(const QuestProcessor&) = delete;

    [[nodiscard]] std::type_index GetSettingsType() const override { return typeid(TSettings); }

    std::shared_ptr<BaseQuestData> InitQuest(const BaseQuestSettings& settings) override {
        const auto* typed = dynamic_cast<const TSettings*>(&settings);
        if (!typed || !settings.Code) return nullptr;
        TState* state = LiveState(*settings.Code);
        if (!state) return nullptr;
        auto data = std::make_shared<TData>();
        data->Settings = *typed;
        data->GetStateFunc = [this, code = *settings.Code] { return LiveState(code); };
        data->StateBeforeBattle = *state;
        data->PredictedState = *state;
        Store(*settings.Code, data);
        if (CheckComplete(*data)) CompleteQuest(*data);
        return data;
    }
    void Reset() override { questDatas.clear(); }
    void WipeQuests() override { questDatas.clear(); }
    void RemoveQuest(const std::string& code) override {
        for (auto it = questDatas.begin(); it != questDatas.end(); ++it) {
            if (it->first != code) continue;
            questDatas.erase(it);
            metaSignals.FireMetaSignal("RemoveQuestStateMetaSignal", Args(code));
            return;
        }
    }
    [[nodiscard]] int32_t GetCompletedQuestCount() const override {
        int32_t count = 0;
        for (const auto& [code, data] : questDatas) {
            const TState* state = data->State();
            if (!state || !state->IsComplete) continue;
            if (state->IsWarpass && !warPassSystem.PremiumPassIsActive()) continue;
            ++count;
        }
        return count;
    }
    bool TryGetFirstCompletedQuestCode(std::string& code) const override {
        for (const auto& [c, data] : questDatas) {
            const TState* state = data->State();
            if (state && state->IsComplete) {
                code = c;
                return true;
            }
        }
        code.clear();
        return false;
    }
    [[nodiscard]] std::optional<std::vector<std::string>> GetRequiredQuestsByCardCode(const std::string&) const override {
        return std::nullopt;
    }
    [[nodiscard]] std::optional<std::vector<std::string>> GetRequiredQuestsByCardType(CardType) const override {
        return std::nullopt;
    }
    bool TryGetRequiredCardCode(const std::string&, std::string& cardCode) const override {
        cardCode.clear();
        return false;
    }
    [[nodiscard]] std::vector<std::string> GetNewQuests() const override {
        std::vector<std::string> out;
        for (const auto& [code, data] : questDatas) {
            const TState* state = data->State();
            if (state && !state->IsViewedQuest) out.push_back(code);
        }
        return out;
    }
    void SetQuestViewedStatus(const std::string& code) override {
        if (!Find(code)) return;
        const TState* state = LiveState(code);
        if (state && !state->IsViewedQuest) metaSignals.FireMetaSignal("QuestViewedMetaSignal", Args(code));
    }
    bool TryGetRequiredQuestSquadType(const std::string&, QuestSquadType& squadType) const override {
        squadType = QuestSquadType::WarMachine;
        return false;
    }
    bool TryGetQuestBattleMode(const std::string&, BattleMode& battleMode) const override {
        battleMode = BattleMode::KingOfTheHill;
        return false;
    }

    // The quest data held under the code; none when not held.
    [[nodiscard]] std::shared_ptr<TData> Find(const std::string& code) const {
        for (const auto& [c, data] : questDatas)
            if (c == code) return data;
        return nullptr;
    }
    [[nodiscard]] bool OnBattle() const { return onBattle; }
    [[nodiscard]] size_t DeferredActionCount() const { return battleObserveOnMainThread.size(); }

protected:
    template <class... T>
    static SharedLogic::MetaModels::CommandArgs Args(const T&... values) {
        return SharedLogic::MetaModels::CommandArguments::Args(values...);
    }

    // Whether the live counter reached the target.
    [[nodiscard]] virtual bool CheckComplete(const TData& data) const = 0;
    // Whether the event advances the quest (settings and state copy of the snapshot), and the action
    // that requests the change of the meta model. Runs off the main thread: reads only its arguments.
    virtual bool ProceedQuestStateExternalThread(const TSettings& settings, const TState& state, const std::any& event,
                                                 const QuestEventContext& context,
                                                 std::function<void()>& action) const = 0;
    // Applies an accepted event to the quest data's PredictedState.
    virtual void PredictQuestState(TData& data, const std::any& event, const QuestEventContext& context) = 0;
    // The kind's main-thread values for the acceptance, taken with the snapshot.
    virtual QuestEventContext MakeContext(const std::any&) { return {}; }

    template <class S>
    void Subscribe(std::function<void(const S&)> handler) {
        subscriptions_.push_back(signalBus.Subscribe<S>(std::move(handler)));
    }

    // Evaluates the event (empty: no event object) for every held quest; Algorithms of the framework.
    void ProceedQuestStates(std::any event) {
        if (questDatas.empty()) return;
        struct Entry {
            std::string code;
            TSettings settings;
            TState state;
            bool active = false;
        };
        struct Evaluation {
            std::vector<Entry> entries;
            bool processorActive = false;
            QuestEventContext context;
            std::any event;
            ProceedQuestsResult result;
        };
        auto evaluation = std::make_shared<Evaluation>();
        evaluation->context = MakeContext(event);
        evaluation->event = std::move(event);
        evaluation->processorActive = QuestProcessorIsActive();
        for (const auto& [code, data] : questDatas) {
            const TState* live = data->State();
            if (!live) continue;
            evaluation->entries.push_back({code, data->Settings, *live, IsQuestActive(*data)});
        }
        worker_.Run(
            [this, evaluation, guard = guard_] {
                // A processor being destroyed waits for a running evaluation; a later one is skipped.
                std::lock_guard lock(guard->mutex);
                if (!guard->alive) return;
                for (const auto& entry : evaluation->entries) {
                    if (entry.state.IsComplete || !entry.active || !evaluation->processorActive) continue;
                    std::function<void()> action;
                    if (!ProceedQuestStateExternalThread(entry.settings, entry.state, evaluation->event,
                                                         evaluation->context, action))
                        continue;
                    evaluation->result.ProceededQuest.push_back(entry.code);
                    if (action) evaluation->result.ObserveOnMainThread.push_back(std::move(action));
                }
            },
            [this, evaluation, guard = guard_] {
                if (!guard->Alive()) return;
                Deliver(evaluation);
            });
    }

    void CompleteQuest(const TData& data) {
        const TState* state = data.State();
        if (state && state->IsComplete) return;
        metaSignals.FireMetaSignal("QuestCompleteMetaSignal", Args(data.GetCode()));
    }
    [[nodiscard]] bool IsQuestActive(const TData& data) const {
        if (data.Settings.QuestType != SharedLogic::Quests::QuestType::Event) return true;
        SpecialEventInfo info;
        return specialEventsManager.TryGetSpecialEventInfo(data.Settings.GetSpecialEventCode(), info) && info.IsActive;
    }
    [[nodiscard]] bool QuestProcessorIsActive() const {
        const auto type = gameDirector.CurrentGameType();
        return type != Services::GameType::Training && type != Services::GameType::Tutorial;
    }
    // The live state of the code, as the kind's class; none when missing or of another kind.
    [[nodiscard]] TState* LiveState(const std::string& code) const {
        auto* model = metaModelDirector.CurrentMetaModel();
        if (!model || !model->questsModel.HasValue()) return nullptr;
        return model->questsModel->template GetQuestState<TState>(code);
    }

    std::vector<std::pair<std::string, std::shared_ptr<TData>>> questDatas;
    Signals::SignalHub& signalBus;
    IQuestGameDirector& gameDirector;
    WarPass::WarPassSystem& warPassSystem;
    IQuestSpecialEvents& specialEventsManager;
    Services::IMetaModelFeed& metaModelDirector;
    Services::IMetaSignalPort& metaSignals;
    bool onBattle = false;
    std::vector<std::function<void()>> battleObserveOnMainThread;

private:
    template <class E>
    void Deliver(const std::shared_ptr<E>& evaluation) {
        for (const auto& code : evaluation->result.ProceededQuest)
            if (auto data = Find(code)) PredictQuestState(*data, evaluation->event, evaluation->context);
        for (auto& action : evaluation->result.ObserveOnMainThread) {
            if (onBattle)
                battleObserveOnMainThread.push_back(std::move(action));
            else
                action();
        }
        for (const auto& code : evaluation->result.ProceededQuest) signalBus.Fire(OnQuestStateChangedSignal{code});
        signalBus.Fire(QuestsProceedSignal{});
    }
    void Store(const std::string& code, std::shared_ptr<TData> data) {
        for (auto& [c, held] : questDatas) {
            if (c == code) {
                held = std::move(data);
                return;
            }
        }
        questDatas.emplace_back(code, std::move(data));
    }
    void OnStartBattle() {
        onBattle = true;
        for (auto& [code, data] : questDatas) {
            if (const TState* live = data->State()) {
                data->StateBeforeBattle = *live;
                data->PredictedState = *live;
            }
        }
        FlushDeferred();
    }
    // Runs the deferred actions at the end of the current frame.
    void FlushDeferred() {
        std::erase_if(flushes_, [](const Tasks::Task<void>& t) { return t.IsCompleted(); });
        flushes_.push_back(FlushAtEndOfFrame());
    }
    Tasks::Task<void> FlushAtEndOfFrame() {
        co_await loop_.WaitForEndOfFrame();
        auto actions = std::move(battleObserveOnMainThread);
        battleObserveOnMainThread.clear();
        for (auto& action : actions) action();
    }

    Tasks::FrameLoop& loop_;
    IQuestWorker& worker_;
    std::vector<Signals::SignalSubscription> subscriptions_;
    std::vector<Tasks::Task<void>> flushes_;
    struct Guard {
        std::mutex mutex;
        bool alive = true;
        bool Alive() {
            std::lock_guard lock(mutex);
            return alive;
        }
    };
    std::shared_ptr<Guard> guard_ = std::make_shared<Guard>();
};

}  // namespace Halvrek::Client::Quests
