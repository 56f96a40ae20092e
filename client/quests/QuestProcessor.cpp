// The processor framework's shared part: one copy for all quest kinds.
#include "client/quests/QuestProcessor.h"

#include <mutex>

#include "client/quests/WarPassSystem.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/graphics/GraphicsSignals.h"
#include "meta/model/MetaModel.h"

namespace Halvrek::Client::Quests {

// Carries an event from the main thread to the worker and back. EvaluateHeldQuests copies the live
// states into an Evaluation, the worker picks the quests that advance, and Deliver applies
// predictions, runs or defers the actions and fires the signals. Guard is shared with both
// callbacks, so they can tell whether the processor still exists before touching it. Actions
// deferred in battle wait in battleObserveOnMainThread until a flush at the end of a frame.
struct QuestProcessorBase::Guard {
    std::mutex mutex;
    bool alive = true;
    bool Alive() {
        std::lock_guard lock(mutex);
        return alive;
    }
};

// Shared by the work and delivery callbacks. It needs no lock of its own: the main thread fills it
// before Run, the worker writes only the result, and delivery comes after the work.
struct QuestProcessorBase::Evaluation {
    std::vector<SnapshotEntry> entries;
    bool processorActive = false;
    QuestEventContext context;
    std::any event;
    ProceedQuestsResult result;
};

QuestProcessorBase::QuestProcessorBase(const QuestProcessorServices& services)
    : signalBus(services.signalBus),
      gameDirector(services.gameDirector),
      warPassSystem(services.warPassSystem),
      specialEventsManager(services.specialEventsManager),
      metaModelDirector(services.metaModelDirector),
      metaSignals(services.metaSignals),
      loop_(services.loop),
      worker_(services.worker),
      guard_(std::make_shared<Guard>()) {
    Subscribe<StartBattleSignal>([this](const StartBattleSignal&) { OnStartBattle(); });
    // Only the flag changes here; actions already deferred stay queued until the lobby signal or
    // the next battle's start.
    Subscribe<FinishBattleSignal>([this](const FinishBattleSignal&) { onBattle = false; });
    Subscribe<ToLobbySignal>([this](const ToLobbySignal&) { FlushDeferred(); });
}

QuestProcessorBase::~QuestProcessorBase() { Retire(); }

void QuestProcessorBase::Retire() {
    // The work callback holds this mutex for its whole run, so taking it here waits for a running
    // evaluation. A second call merely sets the flag again.
    std::lock_guard lock(guard_->mutex);
    guard_->alive = false;
}

void QuestProcessorBase::RemoveQuest(const std::string& code) {
    for (size_t i = 0, n = HeldCount(); i < n; ++i) {
        if (HeldCode(i) != code) continue;
        EraseHeld(i);
        metaSignals.FireMetaSignal("RemoveQuestStateMetaSignal", Args(code));
        // Leaving at once matters: n was read before the erase and is now one too high.
        return;
    }
}

int32_t QuestProcessorBase::GetCompletedQuestCount() const {
    int32_t count = 0;
    for (size_t i = 0, n = HeldCount(); i < n; ++i) {
        const BaseQuestState* state = HeldData(i).GetState();
        if (!state || !state->IsComplete) continue;
        // War pass quests count only with the premium pass: of two complete quests, one of them
        // IsWarpass, the result is 1 without it.
        if (state->IsWarpass && !warPassSystem.PremiumPassIsActive()) continue;
        ++count;
    }
    return count;
}

bool QuestProcessorBase::TryGetFirstCompletedQuestCode(std::string& code) const {
    for (size_t i = 0, n = HeldCount(); i < n; ++i) {
        const BaseQuestState* state = HeldData(i).GetState();
        if (state && state->IsComplete) {
            code = HeldCode(i);
            return true;
        }
    }
    code.clear();
    return false;
}

std::optional<std::vector<std::string>> QuestProcessorBase::GetRequiredQuestsByCardCode(const std::string&) const {
    return std::nullopt;
}

std::optional<std::vector<std::string>> QuestProcessorBase::GetRequiredQuestsByCardType(CardType) const {
    return std::nullopt;
}

bool QuestProcessorBase::TryGetRequiredCardCode(const std::string&, std::string& cardCode) const {
    cardCode.clear();
    return false;
}

std::vector<std::string> QuestProcessorBase::GetNewQuests() const {
    std::vector<std::string> out;
    for (size_t i = 0, n = HeldCount(); i < n; ++i) {
        const BaseQuestState* state = HeldData(i).GetState();
        if (state && !state->IsViewedQuest) out.push_back(HeldCode(i));
    }
    return out;
}

void QuestProcessorBase::SetQuestViewedStatus(const std::string& code) {
    bool held = false;
    for (size_t i = 0, n = HeldCount(); i < n && !held; ++i) held = HeldCode(i) == code;
    if (!held) return;
    const BaseQuestState* state = LiveKindState(code);
    // Nothing is marked locally, so the signal can fire again until the live state shows the quest
    // as viewed.
    if (state && !state->IsViewedQuest) metaSignals.FireMetaSignal("QuestViewedMetaSignal", Args(code));
}

bool QuestProcessorBase::TryGetRequiredQuestSquadType(const std::string&, QuestSquadType& squadType) const {
    // Only a filler value; callers must go by the returned false.
    squadType = QuestSquadType::WarMachine;
    return false;
}

bool QuestProcessorBase::TryGetQuestBattleMode(const std::string&, BattleMode& battleMode) const {
    battleMode = BattleMode::KingOfTheHill;
    return false;
}

void QuestProcessorBase::EvaluateHeldQuests(std::any event) {
    if (HeldCount() == 0) return;
    auto evaluation = std::make_shared<Evaluation>();
    // The context must be built before the event is moved away on the next line.
    evaluation->context = MakeContext(event);
    evaluation->event = std::move(event);
    evaluation->processorActive = QuestProcessorIsActive();
    for (size_t i = 0, n = HeldCount(); i < n; ++i) {
        const BaseQuestData& data = HeldData(i);
        // Acceptance is judged on the live state, not on PredictedState; a quest whose state has
        // left the model is skipped.
        const BaseQuestState* live = data.GetState();
        if (!live) continue;
        SnapshotEntry entry;
        entry.code = HeldCode(i);
        CopyForEvaluation(data, *live, entry);
        entry.active = IsQuestActive(data);
        evaluation->entries.push_back(std::move(entry));
    }
    worker_.Run(
        [this, evaluation, guard = guard_] {
            // A processor being destroyed waits for a running evaluation; a later one is skipped.
            std::lock_guard lock(guard->mutex);
            if (!guard->alive) return;
            for (const auto& entry : evaluation->entries) {
                if (entry.state->IsComplete || !entry.active || !evaluation->processorActive) continue;
                std::function<void()> action;
                if (!ProceedEntry(entry, evaluation->event, evaluation->context, action)) continue;
                // An accepted quest is listed even without an action, so it still gets its
                // prediction and its signal.
                evaluation->result.ProceededQuest.push_back(entry.code);
                if (action) evaluation->result.ObserveOnMainThread.push_back(std::move(action));
            }
        },
        [this, evaluation, guard = guard_] {
            // The lock is released before Deliver runs; std::mutex is not recursive, so holding it
            // would deadlock if a handler destroyed the processor.
            if (!guard->Alive()) return;
            Deliver(*evaluation);
        });
}

void QuestProcessorBase::Deliver(Evaluation& evaluation) {
    // Predictions come first, so that listeners to the signals below find them already applied.
    for (const auto& code : evaluation.result.ProceededQuest) PredictHeld(code, evaluation.event, evaluation.context);
    for (auto& action : evaluation.result.ObserveOnMainThread) {
        // What counts is whether a battle runs at delivery, not when the event happened.
        if (onBattle)
            battleObserveOnMainThread.push_back(std::move(action));
        else
            action();
    }
    for (const auto& code : evaluation.result.ProceededQuest) signalBus.Fire(OnQuestStateChangedSignal{code});
    // Fires once per delivery even if nothing was accepted: two quests advanced give two state
    // signals and one of these, none give just this one.
    signalBus.Fire(QuestsProceedSignal{});
}

void QuestProcessorBase::CompleteQuest(const BaseQuestData& data) {
    const BaseQuestState* state = data.GetState();
    // A missing live state does not stop the request; only a state already complete does.
    if (state && state->IsComplete) return;
    metaSignals.FireMetaSignal("QuestCompleteMetaSignal", Args(data.GetCode()));
}

bool QuestProcessorBase::IsQuestActive(const BaseQuestData& data) const {
    const BaseQuestSettings& settings = data.GetSettings();
    if (settings.QuestType != SharedLogic::Quests::QuestType::Event) return true;
    SpecialEventInfo info;
    // An event quest needs both a known event code and an event that is active now.
    return specialEventsManager.TryGetSpecialEventInfo(settings.GetSpecialEventCode(), info) && info.IsActive;
}

bool QuestProcessorBase::QuestProcessorIsActive() const {
    const auto type = gameDirector.CurrentGameType();
    return type != Services::GameType::Training && type != Services::GameType::Tutorial;
}

BaseQuestState* QuestProcessorBase::LiveBaseState(const std::string& code) const {
    auto* model = metaModelDirector.CurrentMetaModel();
    if (!model || !model->questsModel.HasValue()) return nullptr;
    return model->questsModel->GetQuestState<BaseQuestState>(code);
}

void QuestProcessorBase::OnStartBattle() {
    onBattle = true;
    RestartFromLiveStates();
    // Picks up actions left from an earlier battle when no lobby signal came in between.
    FlushDeferred();
}

void QuestProcessorBase::FlushDeferred() {
    // Finished flushes are dropped here, so the list does not grow with each battle and lobby
    // return.
    std::erase_if(flushes_, [](const Tasks::Task<void>& t) { return t.IsCompleted(); });
    flushes_.push_back(FlushAtEndOfFrame());
}

Tasks::Task<void> QuestProcessorBase::FlushAtEndOfFrame() {
    co_await loop_.WaitForEndOfFrame();
    // The queue is emptied before any action runs, so an action that leads to new deferrals adds
    // to the member and not to the list being walked.
    auto actions = std::move(battleObserveOnMainThread);
    battleObserveOnMainThread.clear();
    for (auto& action : actions) action();
}

}  // namespace Halvrek::Client::Quests
