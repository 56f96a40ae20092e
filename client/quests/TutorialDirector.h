/*
 * Pairs every tutorial's static settings with its mutable progress model in one object and lets a
 * director own and query those objects. The objects borrow settings and model by reference, so an
 * object cannot be pointed at another model; a new one has to be built. Virtual methods separate
 * battle tutorials from lobby tutorials, and a lobby tutorial also answers through CanStart, which
 * reads cards, decks and battle variant from ILobbyTutorialConditions at the time of the call. The
 * director reaches the meta model, settings, scenarios and signals through ports passed to its
 * constructor, and remembers the started battle tutorial by code.
 */
#pragma once
// The client's registry of the lobby and battle tutorials: one tutorial object per tutorial model of
// the meta model with its settings (and, for a lobby tutorial, its scenario), ordered by priority;
// which tutorial may start, which battle tutorial was started, completion by meta signal, and whether
// the player may change decks.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/services/MetaServicePorts.h"
#include "client/shell/settings/ClientSettingsAssets.h"
#include "meta/model/tutorials/TutorialsModel.h"
#include "meta/rules/settings/battle/BattleMode.h"
#include "meta/rules/settings/tutorials/TutorialSettings.h"

namespace Halvrek::Client::WarPass {
// Only a reference to this class is held here, so a forward declaration is enough and its header
// need not be included.
class WarPassSystem;
}  // namespace Halvrek::Client::WarPass

namespace Halvrek::Client::Tutorial {

using TutorialModel = SharedLogic::MetaModels::Tutorials::TutorialModel;
using BaseTutorialSettings = SharedLogic::Tutorials::BaseTutorialSettings;
using BattleTutorialStartType = SharedLogic::Tutorials::BattleTutorialStartType;
using LobbyTutorialSettingsSO = ::Halvrek::Client::LobbyTutorialSettingsSO;
using LobbyTutorialStartType = ::Halvrek::Client::LobbyTutorialStartType;
using LobbyTutorialType = ::Halvrek::Client::LobbyTutorialType;
using BattleMode = SharedLogic::PlayerData::CardsData::BattleMode;

// The scenario assets of the client settings database.
class ILobbyTutorialScenarios {
public:
    virtual ~ILobbyTutorialScenarios() = default;
    // None when the database has no scenario of that code.
    [[nodiscard]] virtual std::shared_ptr<const LobbyTutorialSettingsSO> TryGetLobbyTutorialSettings(const std::string& code) const = 0;
};

// What the lobby tutorials' start conditions read of the cards, the decks and the battle variants.
class ILobbyTutorialConditions {
public:
    struct DeckEntry {
        std::string Code;  // empty for an empty slot
        int32_t Amount = 0;
    };
    virtual ~ILobbyTutorialConditions() = default;
    // False when there is no card of that code.
    virtual bool TryGetCardIsFirstGrade(const std::string& code, bool& isFirstGrade) const = 0;
    // The slots of the deck that the play button uses, in slot order.
    [[nodiscard]] virtual std::vector<DeckEntry> PressPlayDeck() const = 0;
    // The first preset deck (Deck0) of the current deck-building settings.
    [[nodiscard]] virtual std::vector<DeckEntry> FirstPresetDeck() const = 0;
    [[nodiscard]] virtual BattleMode CurrentBattleVariantMode() const = 0;
};

// The persisted user statistics.
class IUserInfo {
public:
    virtual ~IUserInfo() = default;
    virtual void CompleteTutorial() = 0;
    [[nodiscard]] virtual int32_t BattlesCount() const = 0;
};

// Owns neither the settings nor the model: both must outlive the tutorial. The reference members
// also rule out assignment, so a tutorial stays tied for life to the pair it was built from.
class BaseTutorial {
public:
    BaseTutorial(const BaseTutorialSettings& settings, TutorialModel& model) : settings(settings), model(model) {}
    virtual ~BaseTutorial() = default;
    // A missing code becomes an empty string, so a caller cannot tell "no code" from "empty code".
    // The result is a copy and stays valid after the tutorial is gone.
    [[nodiscard]] std::string Code() const { return settings.Code.value_or(std::string()); }
    [[nodiscard]] int32_t Index() const { return settings.Index; }
    [[nodiscard]] int32_t Priority() const { return settings.Priority; }
    // Read through the reference on each call, never cached, so a change to the model shows at
    // once without rebuilding the tutorial.
    [[nodiscard]] bool IsCompleted() const { return model.IsCompleted; }
    [[nodiscard]] virtual bool IsLobby() const = 0;
    [[nodiscard]] virtual bool IsCompulsory() const = 0;

    const BaseTutorialSettings& settings;
    // The reference is to a non-const model, so even code holding a const tutorial can change the
    // progress behind it; what it changes is the shared model, not a copy.
    TutorialModel& model;
};

// Stores the same settings object twice, as the base type in the base class and as the battle type
// here, because StartType is read through the battle type.
class BattleTutorial final : public BaseTutorial {
public:
    BattleTutorial(const SharedLogic::Tutorials::BattleTutorialSettings& settings, TutorialModel& model)
        : BaseTutorial(settings, model), battleSettings_(settings) {}
    [[nodiscard]] bool IsLobby() const override { return false; }
    [[nodiscard]] bool IsCompulsory() const override { return true; }
    [[nodiscard]] BattleTutorialStartType StartType() const { return battleSettings_.StartType; }

private:
    const SharedLogic::Tutorials::BattleTutorialSettings& battleSettings_;
};

// Shares ownership of the scenario, which therefore lives as long as the tutorial, unlike the
// borrowed settings and model. The scenario must not be null, since StartType and Steps
// dereference it directly; a caller that looks it up with TryGetLobbyTutorialSettings has to deal
// with the none case first.
class BaseLobbyTutorial : public BaseTutorial {
public:
    // The last parameter has the same name as the member: within the initialiser's parentheses the
    // name means the parameter, which is left empty by the move.
    BaseLobbyTutorial(const BaseTutorialSettings& settings, TutorialModel& model,
                      std::shared_ptr<const LobbyTutorialSettingsSO> scenarioSettings)
        : BaseTutorial(settings, model), scenarioSettings(std::move(scenarioSettings)) {}
    [[nodiscard]] bool IsLobby() const override { return true; }
    [[nodiscard]] virtual bool CanStart() const = 0;
    [[nodiscard]] LobbyTutorialStartType StartType() const { return scenarioSettings->_startType; }
    // Returns a reference into the scenario, so it must not be kept longer than the tutorial or
    // another owner of that scenario.
    [[nodiscard]] const std::vector<LobbyTutorialSettingsSO::Step>& Steps() const { return scenarioSettings->_steps; }

    std::shared_ptr<const LobbyTutorialSettingsSO> scenarioSettings;
};

class FirstLobbyTutorial final : public BaseLobbyTutorial {
public:
    static constexpr std::string_view FirstUpgradeCardCode = "pict-blades";
    FirstLobbyTutorial(const BaseTutorialSettings& settings, TutorialModel& model,
                       std::shared_ptr<const LobbyTutorialSettingsSO> scenario, const WarPass::WarPassSystem& warPassSystem,
                       const ILobbyTutorialConditions& conditions, Services::IMetaModelFeed& metaModelHolder)
        : BaseLobbyTutorial(settings, model, std::move(scenario)),
          warPassSystem_(warPassSystem),
          conditions_(conditions),
          metaModelHolder_(metaModelHolder) {}
    [[nodiscard]] bool IsCompulsory() const override { return true; }
    // The content check comes first, and when it fails the pipeline check is not run at all.
    // Neither may therefore be relied on for a side effect the other needs.
    [[nodiscard]] bool CanStart() const override { return IsContentValid() && IsPipelineValid(); }
    [[nodiscard]] bool IsContentValid() const;
    [[nodiscard]] bool IsPipelineValid() const;

private:
    const WarPass::WarPassSystem& warPassSystem_;
    const ILobbyTutorialConditions& conditions_;
    Services::IMetaModelFeed& metaModelHolder_;
};

// A deck-building tutorial that can start while the current battle variant plays its mode.
class DeckBuildingLobbyTutorial : public BaseLobbyTutorial {
public:
    // The mode is fixed at construction; the derived classes differ only in the value they pass
    // here.
    DeckBuildingLobbyTutorial(const BaseTutorialSettings& settings, TutorialModel& model,
                              std::shared_ptr<const LobbyTutorialSettingsSO> scenario,
                              const ILobbyTutorialConditions& conditions, BattleMode mode)
        : BaseLobbyTutorial(settings, model, std::move(scenario)), conditions_(conditions), mode_(mode) {}
    [[nodiscard]] bool IsCompulsory() const override { return false; }
    // Asks for the current variant on each call, so the answer follows the player's choice: a
    // tutorial built for FlagCapture says no while the variant plays EndlessDeck and yes once it
    // plays FlagCapture, with no rebuild between.
    [[nodiscard]] bool CanStart() const override { return conditions_.CurrentBattleVariantMode() == mode_; }

private:
    const ILobbyTutorialConditions& conditions_;
    BattleMode mode_;
};
// Bound to BattleMode::EndlessDeck, the value to look for when tracing why this tutorial can or
// cannot start.
class ClashDeckBuildingsLobbyTutorial final : public DeckBuildingLobbyTutorial {
public:
    ClashDeckBuildingsLobbyTutorial(const BaseTutorialSettings& s, TutorialModel& m,
                                    std::shared_ptr<const LobbyTutorialSettingsSO> scenario, const ILobbyTutorialConditions& c)
        : DeckBuildingLobbyTutorial(s, m, std::move(scenario), c, BattleMode::EndlessDeck) {}
};
class FlagCaptureDeckBuildingsLobbyTutorial final : public DeckBuildingLobbyTutorial {
public:
    FlagCaptureDeckBuildingsLobbyTutorial(const BaseTutorialSettings& s, TutorialModel& m,
                                          std::shared_ptr<const LobbyTutorialSettingsSO> scenario, const ILobbyTutorialConditions& c)
        : DeckBuildingLobbyTutorial(s, m, std::move(scenario), c, BattleMode::FlagCapture) {}
};

// Sole owner of the tutorial objects. Raw pointers and out-parameters of tutorial type given to
// callers are borrowed and must not be kept past the life of the object in the list.
class TutorialDirector {
public:
    static constexpr std::string_view FreeBattleCode = "battle-first";

    // All eight services are kept as references, so each must outlive the director.
    TutorialDirector(Signals::SignalHub& signalBus, Services::IMetaModelFeed& metaModelDirector,
                     Services::IGameSettingsSource& settingsProvider, const ILobbyTutorialScenarios& scenarios,
                     Services::IMetaSignalPort& metaSignals, const WarPass::WarPassSystem& warPassSystem,
                     const ILobbyTutorialConditions& conditions, IUserInfo& userInfoDirector);
    // Declaring the copy operations deleted also suppresses the implicit moves, so a director
    // keeps one address for its whole life.
    TutorialDirector(const TutorialDirector&) = delete;
    TutorialDirector& operator=(const TutorialDirector&) = delete;

    void Initialize();

    bool IsLobbyInProgress = false;

    [[nodiscard]] bool IsEnabled() const;
    [[nodiscard]] bool IsBattleInProgress() const;
    [[nodiscard]] bool CanFastStartBattle() const;
    [[nodiscard]] bool CanPressPlayStartBattle() const;
    // The answer is no in just one case: a battle tutorial is in progress and IsLobbyInProgress is
    // false. Setting that flag opens the deck again even in the middle of a battle tutorial.
    [[nodiscard]] bool CanChangeDeck() const { return !IsBattleInProgress() || IsLobbyInProgress; }
    [[nodiscard]] bool IsStartFromLobbyMenu() const;
    bool HaveNotCompletedLobby(LobbyTutorialStartType startType, BaseLobbyTutorial*& lobbyTutorial) const;
    bool HaveNotCompletedBattle(BattleTutorialStartType startType, BattleTutorial*& tutorial) const;
    [[nodiscard]] bool HaveNotCompletedBattle() const;
    [[nodiscard]] BaseTutorial* GetTutorial(const std::string& code) const;
    // None when there is no battle tutorial.
    [[nodiscard]] std::optional<std::string> GetFirstBattleCode() const;
    [[nodiscard]] std::pair<int32_t, int32_t> GetProgress() const;
    // Also true when there is no current battle tutorial, so a caller that must tell "finished"
    // from "none started" has to ask CurrentBattle itself.
    [[nodiscard]] bool IsCurrentBattleCompleted() const {
        auto* current = CurrentBattle();
        return !current || current->IsCompleted();
    }
    // The completion reward is switched off.
    [[nodiscard]] bool IsCanReceiveRewardForComplete() const { return false; }
    // Does nothing, in step with IsCanReceiveRewardForComplete, which answers false for every
    // tutorial.
    void ReceiveRewardForComplete() {}

    BattleTutorial* StartBattle();
    void CompleteLobby(const std::string& code);
    void CompleteBattle();
    void CompleteBattle(const std::string& code);

    // Hands out the live list, not a copy: iterators and references into it do not survive a
    // change of the list.
    [[nodiscard]] const std::vector<std::unique_ptr<BaseTutorial>>& Tutorials() const { return tutorials_; }
    // The battle tutorial chosen by the last StartBattle, found by its code in the current list.
    [[nodiscard]] BattleTutorial* CurrentBattle() const;

private:
    void OnMetaModelUpdated(Services::MetaModel& model);
    void RebuildTutorials();
    void AddTutorials(SharedLogic::RecordArray<TutorialModel>& models, bool lobby);
    void OnTutorialCompleted();
    [[nodiscard]] const SharedLogic::Tutorials::TutorialSettings* Settings() const;
    void Unsubscribe();

    Signals::SignalHub& signalBus_;
    Services::IMetaModelFeed& metaModelDirector_;
    Services::IGameSettingsSource& settingsProvider_;
    const ILobbyTutorialScenarios& scenarios_;
    Services::IMetaSignalPort& metaSignals_;
    const WarPass::WarPassSystem& warPassSystem_;
    const ILobbyTutorialConditions& conditions_;
    IUserInfo& userInfoDirector_;

    // Held through the base type, which relies on BaseTutorial's virtual destructor for proper
    // deletion. Since each object sits behind its own pointer, sorting or growing the vector does
    // not move it.
    std::vector<std::unique_ptr<BaseTutorial>> tutorials_;
    // Borrowed and null at first, so it has to be checked before use.
    Services::MetaModel* metaModel_ = nullptr;
    bool subscribedOnMetaModel_ = false;
    SharedLogic::MetaModels::Tutorials::TutorialsModel* subscribedModel_ = nullptr;
    uint64_t updatedToken_ = 0;
    uint64_t completedToken_ = 0;
    // A code and not a pointer, so it cannot dangle when the tutorial objects are replaced.
    std::string currentBattleCode_;
    std::vector<Signals::SignalSubscription> subscriptions_;
};

}  // namespace Halvrek::Client::Tutorial
