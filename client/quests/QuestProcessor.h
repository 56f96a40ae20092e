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
#include "meta/model/commands/CommandArguments.h"
#include "meta/model/quests/QuestSquadType.h"
#include "meta/rules/settings/battle/BattleMode.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client::WarPass {
class WarPassSystem;
}  // namespace Halvrek::Client::WarPass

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

// What every kind's processor shares, compiled once: the collaborators, the battle hold-back, the
// off-thread evaluation and its delivery, and the answers that read only the base settings and state.
// The typed processor below reaches its held quests through the few hooks at the end.
class QuestProcessorBase : public IQuestProcessor {
public:
    ~QuestProcessorBase() override;
    QuestProcessorBase(const QuestProcessorBase&) = delete;
    QuestProcessorBase& operator=(const QuestProcessorBase&) = delete;

    void RemoveQuest(const std::string& code) override;
    [[nodiscard]] int32_t GetCompletedQuestCount() const override;
    bool TryGetFirstCompletedQuestCode(std::string& code) const override;
    [[nodiscard]] std::optional<std::vector<std::string>> GetRequiredQuestsByCardCode(const std::string&) const override;
    [[nodiscard]] std::optional<std::vector<std::string>> GetRequiredQuestsByCardType(CardType) const override;
    bool TryGetRequiredCardCode(const std::string&, std::string& cardCode) const override;
    [[nodiscard]] std::vector<std::string> GetNewQuests() const override;
    void SetQuestViewedStatus(const std::string& code) override;
    bool TryGetRequiredQuestSquadType(const std::string&, QuestSquadType& squadType) const override;
    bool TryGetQuestBattleMode(const std::string&, BattleMode& battleMode) const override;

    [[nodiscard]] bool OnBattle() const { return onBattle; }
    [[nodiscard]] size_t DeferredActionCount() const { return battleObserveOnMainThread.size(); }

protected:
    explicit QuestProcessorBase(const QuestProcessorServices& services);

    template <class... T>
    static SharedLogic::MetaModels::CommandArgs Args(const T&... values) {
        return SharedLogic::MetaModels::CommandArguments::Args(values...);
    }

    // The kind's main-thread values for the acceptance, taken with the snapshot.
    virtual QuestEventContext MakeContext(const std::any&) { return {}; }

    template <class S>
    void Subscribe(std::function<void(const S&)> handler) {
        subscriptions_.push_back(signalBus.Subscribe<S>(std::move(handler)));
    }

    // Evaluates the event (empty: no event object) for every held quest: a snapshot of the held
    // quests on the main thread, the evaluation off it, the delivery at a later frame.
    void EvaluateHeldQuests(std::any event);

    void CompleteQuest(const BaseQuestData& data);
    [[nodiscard]] bool IsQuestActive(const BaseQuestData& data) const;
    [[nodiscard]] bool QuestProcessorIsActive() const;
    // The live state of the code in the current model, of whatever kind; none when missing.
    [[nodiscard]] BaseQuestState* LiveBaseState(const std::string& code) const;
    // No evaluation starts or runs after this; a running one is waited for.
    void Retire();

    // One held quest's copy for the evaluation off the main thread.
    struct SnapshotEntry {
        std::string code;
        std::unique_ptr<BaseQuestSettings> settings;
        std::unique_ptr<BaseQuestState> state;
        bool active = false;
    };

    // The held quests, in holding order.
    [[nodiscard]] virtual size_t HeldCount() const = 0;
    [[nodiscard]] virtual const std::string& HeldCode(size_t index) const = 0;
    [[nodiscard]] virtual const BaseQuestData& HeldData(size_t index) const = 0;
    virtual void EraseHeld(size_t index) = 0;
    // The live state of the code when it is of the kind.
    [[nodiscard]] virtual const BaseQuestState* LiveKindState(const std::string& code) const = 0;
    // Copies of the held quest's settings and of its live state, of the kind's classes.
    virtual void CopyForEvaluation(const BaseQuestData& data, const BaseQuestState& live, SnapshotEntry& entry) const = 0;
    // The kind's acceptance of the event for one copied quest. Runs off the main thread.
    virtual bool ProceedEntry(const SnapshotEntry& entry, const std::any& event, const QuestEventContext& context,
                              std::function<void()>& action) const = 0;
    // Applies an accepted event to the held quest's prediction, when the code is still held.
    virtual void PredictHeld(const std::string& code, const std::any& event, const QuestEventContext& context) = 0;
    // At a battle's start, the copies before the battle and the predictions restart from the live states.
    virtual void RestartFromLiveStates() = 0;

    Signals::SignalHub& signalBus;
    IQuestGameDirector& gameDirector;
    WarPass::WarPassSystem& warPassSystem;
    IQuestSpecialEvents& specialEventsManager;
    Services::IMetaModelFeed& metaModelDirector;
    Services::IMetaSignalPort& metaSignals;
    bool onBattle = false;
    std::vector<std::function<void()>> battleObserveOnMainThread;

private:
    struct Evaluation;
    struct Guard;
    void Deliver(Evaluation& evaluation);
    void OnStartBattle();
    // Runs the deferred actions at the end of the current frame.
    void FlushDeferred();
    Tasks::Task<void> FlushAtEndOfFrame();

    Tasks::FrameLoop& loop_;
    IQuestWorker& worker_;
    std::vector<Signals::SignalSubscription> subscriptions_;
    std::vector<Tasks::Task<void>> flushes_;
    std::shared_ptr<Guard> guard_;
};

template <class TData, class TSettings, class TState>
class QuestProcessor : public QuestProcessorBase {
public:
    explicit QuestProcessor(const QuestProcessorServices& services) : QuestProcessorBase(services) {}
    // Retired here, before the held quests go, as the kind's parts are no longer whole.
    ~QuestProcessor() override { Retire(); }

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

    // The quest data held under the code; none when not held.
    [[nodiscard]] std::shared_ptr<TData> Find(const std::string& code) const {
        for (const auto& [c, data] : questDatas)
            if (c == code) return data;
        return nullptr;
    }

protected:
    // Whether the live counter reached the target.
    [[nodiscard]] virtual bool CheckComplete(const TData& data) const = 0;
    // Whether the event advances the quest (settings and state copy of the snapshot), and the action
    // that requests the change of the meta model. Runs off the main thread: reads only its arguments.
    virtual bool ProceedQuestStateExternalThread(const TSettings& settings, const TState& state, const std::any& event,
                                                 const QuestEventContext& context,
                                                 std::function<void()>& action) const = 0;
    // Applies an accepted event to the quest data's PredictedState.
    virtual void PredictQuestState(TData& data, const std::any& event, const QuestEventContext& context) = 0;

    void ProceedQuestStates(std::any event) { EvaluateHeldQuests(std::move(event)); }

    // The live state of the code, as the kind's class; none when missing or of another kind.
    [[nodiscard]] TState* LiveState(const std::string& code) const { return dynamic_cast<TState*>(LiveBaseState(code)); }

    std::vector<std::pair<std::string, std::shared_ptr<TData>>> questDatas;

private:
    [[nodiscard]] size_t HeldCount() const final { return questDatas.size(); }
    [[nodiscard]] const std::string& HeldCode(size_t index) const final { return questDatas[index].first; }
    [[nodiscard]] const BaseQuestData& HeldData(size_t index) const final { return *questDatas[index].second; }
    void EraseHeld(size_t index) final { questDatas.erase(questDatas.begin() + static_cast<std::ptrdiff_t>(index)); }
    [[nodiscard]] const BaseQuestState* LiveKindState(const std::string& code) const final { return LiveState(code); }
    void CopyForEvaluation(const BaseQuestData& data, const BaseQuestState& live, SnapshotEntry& entry) const final {
        entry.settings = std::make_unique<TSettings>(static_cast<const TData&>(data).Settings);
        entry.state = std::make_unique<TState>(static_cast<const TState&>(live));
    }
    bool ProceedEntry(const SnapshotEntry& entry, const std::any& event, const QuestEventContext& context,
                      std::function<void()>& action) const final {
        return ProceedQuestStateExternalThread(static_cast<const TSettings&>(*entry.settings),
                                               static_cast<const TState&>(*entry.state), event, context, action);
    }
    void PredictHeld(const std::string& code, const std::any& event, const QuestEventContext& context) final {
        if (auto data = Find(code)) PredictQuestState(*data, event, context);
    }
    void RestartFromLiveStates() final {
        for (auto& [code, data] : questDatas) {
            if (const TState* live = data->State()) {
                data->StateBeforeBattle = *live;
                data->PredictedState = *live;
            }
        }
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
};

}  // namespace Halvrek::Client::Quests
