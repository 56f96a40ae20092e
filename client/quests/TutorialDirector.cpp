/*
 * Joins the tutorials of the player's model with their settings and scenarios into one list,
 * sorted by priority, from which the next tutorial to start is chosen. Initialize has to run
 * first, since its subscriptions fill the list. The list is rebuilt on each model update and
 * emptied on a game restart, so the running battle is remembered by code. Completing a tutorial
 * here only fires a meta signal, and the director reacts to the completion event of the model.
 */
#include "client/quests/TutorialDirector.h"

#include <algorithm>

#include "client/quests/WarPassSystem.h"
#include "client/services/MetaSignals.h"
#include "client/shell/contracts/ClientSignals.h"
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Client::Tutorial {

namespace {
using SharedLogic::MetaModels::CommandArguments::Args;
}

bool FirstLobbyTutorial::IsContentValid() const {
    // An obtained free reward on item 0 rules the tutorial out. A missing item, model or reward
    // doesn't.
    const auto first = warPassSystem_.GetProgressItemById(0);
    if (first && first->Model && first->Model->freeRewardModel.HasValue() && first->Model->freeRewardModel->IsObtained)
        return false;
    bool firstGrade = false;
    // Only a successful lookup can fail this check; an unknown card goes on to the deck test.
    if (conditions_.TryGetCardIsFirstGrade(std::string(FirstUpgradeCardCode), firstGrade) && !firstGrade) return false;
    const auto deck = conditions_.PressPlayDeck();
    const auto preset = conditions_.FirstPresetDeck();
    // Slots within the preset's length must match it in code and amount, and later ones must be
    // empty. With a preset of 3, a deck of 5 passes when slots 0 to 2 match and slots 3 and 4 have
    // no code.
    for (size_t i = 0; i < deck.size(); ++i) {
        if (i < preset.size()) {
            if (deck[i].Code.empty() || deck[i].Code != preset[i].Code || deck[i].Amount != preset[i].Amount) return false;
        } else if (!deck[i].Code.empty()) {
            return false;
        }
    }
    // Catches a deck shorter than the preset, whose missing slots the loop never visited.
    return deck.size() >= preset.size();
}

bool FirstLobbyTutorial::IsPipelineValid() const {
    auto* model = metaModelHolder_.CurrentMetaModel();
    if (!model || !model->tutorials.HasValue() || !model->tutorials->BattleTutorials) return false;
    const auto& battles = *model->tutorials->BattleTutorials;
    // Right after the first battle tutorial, before a second one when the settings have one: with a single
    // battle tutorial the lobby tutorials follow it.
    return !battles.empty() && battles[0]->IsCompleted && (battles.size() < 2 || !battles[1]->IsCompleted);
}

TutorialDirector::TutorialDirector(Signals::SignalHub& signalBus, Services::IMetaModelFeed& metaModelDirector,
                                   Services::IGameSettingsSource& settingsProvider, const ILobbyTutorialScenarios& scenarios,
                                   Services::IMetaSignalPort& metaSignals, const WarPass::WarPassSystem& warPassSystem,
                                   const ILobbyTutorialConditions& conditions, IUserInfo& userInfoDirector)
    : signalBus_(signalBus),
      metaModelDirector_(metaModelDirector),
      settingsProvider_(settingsProvider),
      scenarios_(scenarios),
      metaSignals_(metaSignals),
      warPassSystem_(warPassSystem),
      conditions_(conditions),
      userInfoDirector_(userInfoDirector) {}

// Meant to be called once: a second call would register each handler again.
void TutorialDirector::Initialize() {
    subscriptions_.push_back(signalBus_.Subscribe<GameRestartedSignal>(std::function<void()>([this] {
        Unsubscribe();
        tutorials_.clear();
    })));
    subscriptions_.push_back(
        metaModelDirector_.SubscribeMetaModelUpdated([this](Services::MetaModel& model) { OnMetaModelUpdated(model); }));
    subscriptions_.push_back(signalBus_.Subscribe<SharedMetaModel::Signals::NoticeTermsOfUseViewedMetaSignal>(
        std::function<void()>([this] {
            // IsEnabled is asked when the signal arrives, so settings loaded after Initialize
            // count.
            if (IsEnabled()) signalBus_.Fire(TutorialStepCompletedSignal{-1});
        })));
}

// Null when there are no settings or they lack a tutorial section; IsEnabled then gives false and
// AddTutorials adds nothing.
const SharedLogic::Tutorials::TutorialSettings* TutorialDirector::Settings() const {
    const auto* settings = settingsProvider_.CurrentGameSettings();
    return settings && settings->Tutorial.HasValue() ? settings->Tutorial.Get() : nullptr;
}

void TutorialDirector::Unsubscribe() {
    // Only the installed model is still alive; an earlier one keeps its handlers.
    auto* current = metaModelDirector_.CurrentMetaModel();
    // subscribedModel_ is compared as an address before it is dereferenced, because it may point
    // to a model that is gone.
    if (subscribedModel_ && current && current->tutorials.HasValue() && current->tutorials.Get() == subscribedModel_) {
        subscribedModel_->OnUpdated.Unsubscribe(updatedToken_);
        subscribedModel_->OnTutorialCompleted.Unsubscribe(completedToken_);
    }
    subscribedModel_ = nullptr;
    subscribedOnMetaModel_ = false;
}

void TutorialDirector::OnMetaModelUpdated(Services::MetaModel& model) {
    metaModel_ = &model;
    // AddTutorials skips codes already in the list, so without this clear the entries made from
    // the previous model would stay.
    tutorials_.clear();
    RebuildTutorials();
    if (!model.tutorials.HasValue()) return;
    auto& tutorials = *model.tutorials;
    // A model object is listened to once; a new model gets its own handlers.
    const bool fresh = subscribedModel_ != &tutorials;
    if (fresh) {
        Unsubscribe();
        subscribedModel_ = &tutorials;
        updatedToken_ = tutorials.OnUpdated.Subscribe([this] { RebuildTutorials(); });
        subscribedOnMetaModel_ = true;
    }
    // For a new model, OnUpdated is subscribed before this signal and OnTutorialCompleted after
    // it. An update raised during the call still rebuilds the list, while a completion raised
    // during it doesn't reach the handler.
    metaSignals_.FireMetaSignal("CheckStateTutorialMetaSignal", {});
    if (fresh) completedToken_ = tutorials.OnTutorialCompleted.Subscribe([this](int32_t) { OnTutorialCompleted(); });
}

void TutorialDirector::RebuildTutorials() {
    if (!metaModel_ || !metaModel_->tutorials.HasValue()) return;
    AddTutorials(metaModel_->tutorials->LobbyTutorials, true);
    AddTutorials(metaModel_->tutorials->BattleTutorials, false);
    // Higher priority comes first and ties keep their order. After a clear, lobby 5, battle 9,
    // battle 5 becomes battle 9, lobby 5, battle 5. Lookups that return the first match depend on
    // this.
    std::stable_sort(tutorials_.begin(), tutorials_.end(),
                     [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });
}

void TutorialDirector::AddTutorials(SharedLogic::RecordArray<TutorialModel>& models, bool lobby) {
    const auto* settings = Settings();
    if (!models || !settings) return;
    for (auto& box : *models) {
        if (!box.HasValue() || !box->Code) continue;
        TutorialModel& model = *box;
        const std::string code = *model.Code;
        // Lets a repeated rebuild add just what is new. If a lobby and a battle tutorial share a
        // code, the one added first stays.
        if (GetTutorial(code)) continue;
        // A battle tutorial needs settings with its code; a lobby one needs a scenario as well.
        // One that lacks its match is skipped without a message.
        if (!lobby) {
            if (!settings->BattleTutorials) continue;
            for (const auto& s : *settings->BattleTutorials) {
                if (s.HasValue() && s->Code == model.Code) {
                    tutorials_.push_back(std::make_unique<BattleTutorial>(*s, model));
                    break;
                }
            }
            continue;
        }
        if (!settings->LobbyTutorials) continue;
        const BaseTutorialSettings* found = nullptr;
        for (const auto& s : *settings->LobbyTutorials) {
            if (s.HasValue() && s->Code == model.Code) {
                found = s.Get();
                break;
            }
        }
        if (!found) continue;
        auto scenario = scenarios_.TryGetLobbyTutorialSettings(code);
        if (!scenario) continue;
        switch (scenario->_type) {
            case LobbyTutorialType::First:
                tutorials_.push_back(std::make_unique<FirstLobbyTutorial>(*found, model, scenario, warPassSystem_,
                                                                          conditions_, metaModelDirector_));
                break;
            case LobbyTutorialType::ClashDeckBuilding:
                tutorials_.push_back(std::make_unique<ClashDeckBuildingsLobbyTutorial>(*found, model, scenario, conditions_));
                break;
            case LobbyTutorialType::FlagCaptureDeckBuilding:
                tutorials_.push_back(
                    std::make_unique<FlagCaptureDeckBuildingsLobbyTutorial>(*found, model, scenario, conditions_));
                break;
            default: break;
        }
    }
}

void TutorialDirector::OnTutorialCompleted() {
    // Only battle tutorials decide this; open lobby tutorials don't hold it back.
    if (!HaveNotCompletedBattle() && IsEnabled()) userInfoDirector_.CompleteTutorial();
}

bool TutorialDirector::IsEnabled() const {
    const auto* settings = Settings();
    return settings && settings->IsEnabled;
}

// Reads the model and not tutorials_, so a battle tutorial without settings still counts as open.
bool TutorialDirector::HaveNotCompletedBattle() const {
    if (!metaModel_ || !metaModel_->tutorials.HasValue() || !metaModel_->tutorials->BattleTutorials) return false;
    for (const auto& t : *metaModel_->tutorials->BattleTutorials)
        if (t.HasValue() && !t->IsCompleted) return true;
    return false;
}

bool TutorialDirector::IsBattleInProgress() const { return IsEnabled() && HaveNotCompletedBattle(); }

// Returns the first match, which has the highest priority because the list is sorted. IsEnabled
// isn't asked here; CanFastStartBattle and CanPressPlayStartBattle ask it themselves.
bool TutorialDirector::HaveNotCompletedBattle(BattleTutorialStartType startType, BattleTutorial*& tutorial) const {
    for (const auto& t : tutorials_) {
        auto* battle = dynamic_cast<BattleTutorial*>(t.get());
        if (battle && !battle->IsCompleted() && battle->StartType() == startType) {
            tutorial = battle;
            return true;
        }
    }
    tutorial = nullptr;
    return false;
}

bool TutorialDirector::CanFastStartBattle() const {
    BattleTutorial* t = nullptr;
    return IsEnabled() && HaveNotCompletedBattle(BattleTutorialStartType::Fast, t);
}

bool TutorialDirector::CanPressPlayStartBattle() const {
    BattleTutorial* t = nullptr;
    return IsEnabled() && HaveNotCompletedBattle(BattleTutorialStartType::PressPlay, t);
}

BattleTutorial* TutorialDirector::CurrentBattle() const {
    // Looked up by code on each call, because clearing the list destroys the objects a stored
    // pointer would refer to.
    if (currentBattleCode_.empty()) return nullptr;
    return dynamic_cast<BattleTutorial*>(GetTutorial(currentBattleCode_));
}

bool TutorialDirector::IsStartFromLobbyMenu() const {
    auto* current = CurrentBattle();
    return current && current->Code() == FreeBattleCode;
}

bool TutorialDirector::HaveNotCompletedLobby(LobbyTutorialStartType startType, BaseLobbyTutorial*& lobbyTutorial) const {
    lobbyTutorial = nullptr;
    // Unlike the battle search by start type, this one checks the switch itself.
    if (!IsEnabled()) return false;
    for (const auto& t : tutorials_) {
        auto* lobby = dynamic_cast<BaseLobbyTutorial*>(t.get());
        if (lobby && !lobby->IsCompleted() && lobby->StartType() == startType) {
            lobbyTutorial = lobby;
            return true;
        }
    }
    return false;
}

// The pointer survives sorting, which moves only the unique_ptrs, but not a clear of the list.
BaseTutorial* TutorialDirector::GetTutorial(const std::string& code) const {
    for (const auto& t : tutorials_)
        if (t->Code() == code) return t.get();
    return nullptr;
}

std::optional<std::string> TutorialDirector::GetFirstBattleCode() const {
    const BaseTutorial* best = nullptr;
    // Completed battles take part too. The strict comparison keeps the earlier of two equal
    // priorities.
    for (const auto& t : tutorials_)
        if (!t->IsLobby() && (!best || t->Priority() > best->Priority())) best = t.get();
    if (!best) return std::nullopt;
    return best->Code();
}

std::pair<int32_t, int32_t> TutorialDirector::GetProgress() const {
    int32_t completed = 0, total = 0;
    for (const auto& t : tutorials_) {
        // Tutorials that aren't compulsory count in neither number.
        if (!t->IsCompulsory()) continue;
        ++total;
        if (t->IsCompleted()) ++completed;
    }
    if (IsLobbyInProgress) --completed;
    return {completed, total};
}

BattleTutorial* TutorialDirector::StartBattle() {
    BattleTutorial* chosen = nullptr;
    // Tries Fast, then PressPlay, then the free battle, which is taken by code even when
    // completed. If none is found the current code becomes empty and CurrentBattle gives null.
    if (!HaveNotCompletedBattle(BattleTutorialStartType::Fast, chosen) &&
        !HaveNotCompletedBattle(BattleTutorialStartType::PressPlay, chosen))
        chosen = dynamic_cast<BattleTutorial*>(GetTutorial(std::string(FreeBattleCode)));
    currentBattleCode_ = chosen ? chosen->Code() : std::string();
    return chosen;
}

void TutorialDirector::CompleteLobby(const std::string& code) {
    // The tutorial isn't marked as completed here; the signal only asks for it.
    if (auto* t = GetTutorial(code); t && !t->IsCompleted())
        metaSignals_.FireMetaSignal("CompleteLobbyTutorialMetaSignal", Args(code));
}

void TutorialDirector::CompleteBattle() {
    auto* current = CurrentBattle();
    if (!current || current->IsCompleted()) return;
    CompleteBattle(current->Code());
    // Cleared after the signal, so code that runs during it still sees this battle as current.
    currentBattleCode_.clear();
}

void TutorialDirector::CompleteBattle(const std::string& code) {
    if (auto* t = GetTutorial(code); t && !t->IsCompleted())
        metaSignals_.FireMetaSignal("CompleteBattleTutorialMetaSignal", Args(code));
}

}  // namespace Halvrek::Client::Tutorial
