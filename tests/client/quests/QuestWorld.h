/*
 * Runs quest processors and their director against a model and settings that a test fills in. Add
 * writes a quest to the catalogue, its state to the model and its code to one of the current
 * lists; Init then has the director take up what is there, so Add comes first. Fire sends a signal
 * through the rig's hub, and Frame runs the loop on which the worker hands its results back. The
 * outcome is read from the model, from the analytics reports or from the two lists of recorded
 * signals.
 */
#pragma once
// The quest processors of the 23 kinds and the quest director over the real quest commands, with the
// game director, the special events, the card types, the analytics and the event timer scripted.
// Evaluations run at once and are delivered at the next frame, as the worker hands them back.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/quests/QuestDirector.h"
#include "client/quests/QuestKinds.h"
#include "client/quests/QuestWorker.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/quests/QuestsRig.h"

namespace Halvrek::Testing {

namespace QK = Client::Quests;
namespace QSK = SharedLogic::GameSettingsModels::Quest;
namespace QST = SharedLogic::Quests;

struct ScriptedGameDirector final : QK::IQuestGameDirector {
    Client::Services::GameType type = Client::Services::GameType::Multiplayer;
    std::string location;
    [[nodiscard]] Client::Services::GameType CurrentGameType() const override { return type; }
    [[nodiscard]] std::string CurrentBattleLocationCode() const override { return location; }
};
struct ScriptedSpecialEvents final : QK::IQuestSpecialEvents {
    std::map<std::string, QK::SpecialEventInfo> events;
    bool TryGetSpecialEventInfo(const std::string& code, QK::SpecialEventInfo& info) const override {
        const auto it = events.find(code);
        // An unknown code leaves the caller's info untouched. Tests script an event by writing to
        // the map, and the change shows at the next lookup.
        if (it == events.end()) return false;
        info = it->second;
        return true;
    }
};
struct ScriptedCardTypes final : QK::IQuestCardTypes {
    std::map<std::string, QK::CardType> types;
    bool TryGetCardType(const std::string& code, QK::CardType& type) const override {
        const auto it = types.find(code);
        if (it == types.end()) return false;
        type = it->second;
        return true;
    }
};
struct RecordingAnalytics final : QK::IQuestAnalytics {
    struct Report {
        std::string code, seasonCode;
        bool warpass = false;
        int32_t reward = 0;
    };
    std::vector<Report> reports;
    void CompleteQuest(const QK::BaseQuestSettings& settings, const QK::BaseQuestState& state,
                       const std::string& seasonCode, int32_t reward) override {
        // Copies the values out of the settings and the state, so a report still holds what was
        // sent if the model changes later. A quest without a code is recorded as an empty string.
        reports.push_back({settings.Code.value_or(""), seasonCode, state.IsWarpass, reward});
    }
};
struct ScriptedEventTimer final : QK::IQuestEventTimer {
    std::optional<int32_t> seconds;
    bool TryGetNearestSpecialEventActivationTime(int32_t& s) const override {
        // Writes 0 even when nothing is scripted, unlike the two map lookups above, which leave
        // their output alone on a miss.
        s = seconds.value_or(0);
        return seconds.has_value();
    }
};

enum class QuestList { Daily, Season, Special, Event };

class QuestWorld {
public:
    // Built and torn down in the quests' test-support library: the director, the 23 processors and
    // their services compile once.
    QuestWorld();
    ~QuestWorld();
    // A copy would keep its signal references bound to the lists of the world it was copied from,
    // so copying is ruled out.
    QuestWorld(const QuestWorld&) = delete;
    QuestWorld& operator=(const QuestWorld&) = delete;

    // A quest of the kind in the catalogue, its state in the model and its code in a list.
    template <class Settings, class State>
    Settings& Add(const std::string& code, int32_t count, std::function<void(Settings&)> editSettings = {},
                  std::function<void(State&)> editState = {}, QuestList list = QuestList::Daily) {
        Settings settings;
        settings.Code = code;
        settings.Count = count;
        settings.Tokens = 40;
        // Runs after the defaults, so an edit may replace the code, the count or the 40 tokens.
        if (editSettings) editSettings(settings);
        rig.settings.QuestsSettings->Quests->emplace_back(settings);
        State state;
        state.Code = code;
        if (editState) editState(state);
        rig.model->questsModel->questStates->emplace_back(state);
        auto& planner = *rig.model->questPlannerModel;
        // Built after editState because it takes the war-pass flag from the state; built earlier,
        // the list entry would miss an edit that sets IsWarpass.
        auto entry = std::make_shared<const QST::GeneratedQuest>(code, state.IsWarpass);
        auto& target = list == QuestList::Daily    ? planner.dailyQuests
                       : list == QuestList::Season ? planner.seasonQuests
                       : list == QuestList::Special ? planner.specialQuests
                                                     : planner.eventQuests;
        target->push_back(entry);
        // Refers to the stored entry, not to the local settings, so later edits through it reach
        // the catalogue. The cast holds because the last entry was appended just above with this
        // very type.
        return static_cast<Settings&>(*rig.settings.QuestsSettings->Quests->back().Get());
    }
    template <class State>
    State& StateOf(const std::string& code) {
        // Dereferences the result directly, so the code must belong to a quest added with this
        // same State type.
        return *rig.model->questsModel->GetQuestState<State>(code);
    }
    // Initialises every current quest through the director.
    void Init() { director.InitQuests(); }
    void Frame() { rig.loop.RunFrame(0.02); }
    template <class S>
    void Fire(const S& signal = S{}) {
        rig.hub.Fire(signal);
    }
    [[nodiscard]] std::vector<std::string> AdvancedCodes() const {
        std::vector<std::string> out;
        // Keeps the order in which the signals were fired and does not merge repeats: a quest that
        // changed twice is listed twice.
        for (const auto& s : changed) out.push_back(s.QuestCode);
        return out;
    }

    // The members build on one another from top to bottom: the rig, the scripted parts, the
    // worker, the services, the processors, then the director. Moving one above something it is
    // built from would use an object not yet constructed.
    QuestsRig rig;
    ScriptedGameDirector gameDirector;
    ScriptedSpecialEvents specialEvents;
    ScriptedCardTypes cardTypes;
    RecordingAnalytics analytics;
    ScriptedEventTimer eventTimer;
    QK::PostingQuestWorker worker{rig.loop};
    QK::QuestProcessorServices services{rig.hub, rig.loop, gameDirector, rig.warPass, specialEvents, rig, rig, worker};
    QK::QuestProcessorSet processors = QK::CreateQuestProcessors(services, cardTypes, rig);
    QK::QuestDirector director{rig, rig.hub, rig.warPass, analytics, eventTimer, rig, rig, rig, processors.InOrder()};
    // The rig keeps these lists alive, so the references hold for the life of this object.
    // Recording starts here, after the director has been constructed.
    std::vector<Client::OnQuestStateChangedSignal>& changed = rig.Listen<Client::OnQuestStateChangedSignal>();
    std::vector<Client::QuestsProceedSignal>& proceeded = rig.Listen<Client::QuestsProceedSignal>();
};

}  // namespace Halvrek::Testing
