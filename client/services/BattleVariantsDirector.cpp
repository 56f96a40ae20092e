/*
 * Keeps one BattleVariant per battle mode in step with the meta model and moves the selection off
 * a mode that is no longer active. The selection itself lives in the model: methods here fire a
 * meta signal, then compare the selected id with the one read beforehand, and announce a change on
 * the hub only if it differs. A model update fills the list and starts a watcher task that checks
 * the selection about once a second. A restart or Dispose stops the watcher and empties the list,
 * and the next model update builds both again.
 */
#include "client/services/BattleVariantsDirector.h"

#include <limits>

#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/util/Logger.h"
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"

namespace Halvrek::Client::Services {

namespace {
using SharedLogic::MetaModels::CommandArguments::Args;
using SharedLogic::GameSettingsModels::BattleVariantType;
}  // namespace

BattleVariantsDirector::BattleVariantsDirector(Signals::SignalHub& signalBus, Tasks::FrameLoop& loop,
                                               IMetaModelFeed& models, IGameSettingsSource& settings,
                                               ISpecialEventsManager& specialEvents, IMetaClock& timeDirector,
                                               IMetaSignalPort& metaSignals, ViewLookup views)
    : views_(std::move(views)),
      signalBus_(signalBus),
      loop_(loop),
      settingsProvider_(settings),
      specialEvents_(specialEvents),
      timeDirector_(timeDirector),
      metaSignals_(metaSignals) {
    restarted_ = signalBus_.Subscribe<GameRestartedSignal>(std::function<void()>([this] { OnGameRestarted(); }));
    modelUpdated_ = models.SubscribeMetaModelUpdated([this](MetaModel& m) { OnMetaModelUpdate(m); });
}

// The watcher's coroutine works on this object's members, so it has to be stopped before they go.
BattleVariantsDirector::~BattleVariantsDirector() { StopWatcher(); }

void BattleVariantsDirector::OnMetaModelUpdate(MetaModel& model) {
    // Set before UpdateVariants, which reads the records through this pointer.
    metaModel_ = &model;
    UpdateVariants();
    // Records that change or appear later in the same model are picked up by running the same
    // update again.
    model.battleVariants->OnUpdated.Subscribe([this] { UpdateVariants(); });
    model.battleVariants->OnBattleVariantClaimed.Subscribe([this] { signalBus_.Fire(BattleVariantUnlockedSignal{}); });
    // A running watcher is kept across model updates, as it reads the current model on each pass.
    // Only after a restart or Dispose is a new one made.
    if (!updateCurrentVariantTask_) {
        updateCurrentVariantTask_ =
            std::make_unique<AsyncAwaitTask>([this](Tasks::CancellationToken token) { return UpdateCurrentVariant(token); });
        updateCurrentVariantTask_->Start();
    }
    // Fired last, so the variants already follow the new model's records when the signal is
    // handled.
    metaSignals_.FireMetaSignal("CheckStateBattleVariantsSignal", {});
}

void BattleVariantsDirector::OnGameRestarted() {
    StopWatcher();
    variants_.clear();
}

void BattleVariantsDirector::Dispose() {
    StopWatcher();
    variants_.clear();
}

void BattleVariantsDirector::StopWatcher() {
    if (!updateCurrentVariantTask_) return;
    updateCurrentVariantTask_->Stop();
    // The null pointer doubles as the sign that no watcher runs; OnMetaModelUpdate tests it before
    // starting one.
    updateCurrentVariantTask_.reset();
}

// Adds and rebinds variants but never removes one. Existing objects stay at their address, even
// when the vector grows, so pointers from GetVariant hold until a restart or Dispose.
void BattleVariantsDirector::UpdateVariants() {
    if (!metaModel_ || !metaModel_->battleVariants->Variants) return;
    const auto* settings = settingsProvider_.CurrentGameSettings();
    if (!settings) return;
    std::vector<std::unique_ptr<BattleVariant>> created;
    for (auto& record : *metaModel_->battleVariants->Variants) {
        if (!record) continue;
        const auto mode = static_cast<BattleMode>(record->BattleModeId);
        const auto known = [mode](const std::unique_ptr<BattleVariant>& v) { return v->GetBattleMode() == mode; };
        // A variant made from an earlier model follows its mode's record in this one: the earlier
        // model's records are gone once it has been replaced.
        if (auto existing = std::find_if(variants_.begin(), variants_.end(), known); existing != variants_.end()) {
            (*existing)->Rebind(*record);
            continue;
        }
        // When several new records share a mode, the first makes the variant and the rest are
        // skipped.
        if (std::any_of(created.begin(), created.end(), known)) continue;
        // Caught per record, so one that cannot be built does not keep the others out.
        try {
            std::optional<BattleVariantView> view;
            if (views_) view = views_(mode);
            created.push_back(std::make_unique<BattleVariant>(*record, *settings, specialEvents_, timeDirector_, std::move(view)));
        } catch (const std::invalid_argument& e) {
            // A record whose mode the settings no longer hold cannot be offered.
            Logger::LogError(e.what());
        }
    }
    // Rebinding alone cannot change the default, because AvailableOnStart comes from the settings
    // taken when a variant was made.
    if (created.empty()) return;
    for (auto& v : created) variants_.push_back(std::move(v));
    UpdateDefault();
}

// The first variant in list order that is available on start wins. Without one the default is
// WinPoints, whether or not a variant for it exists.
void BattleVariantsDirector::UpdateDefault() {
    for (const auto& v : variants_)
        if (v->AvailableOnStart()) {
            DefaultBattleMode = v->GetBattleMode();
            return;
        }
    DefaultBattleMode = BattleMode::WinPoints;
}

// Has no exit of its own: it ends through the token handed to its waits. It idles frame by frame
// until the first variants exist.
Tasks::Task<void> BattleVariantsDirector::UpdateCurrentVariant(Tasks::CancellationToken token) {
    while (variants_.empty()) co_await loop_.NextFrame(Tasks::FrameStage::Update, token);
    for (;;) {
        // A selected mode without a variant counts as not active: the default is selected instead.
        const BattleVariant* current = CurrentVariant();
        if (!variants_.empty() && !(current && current->IsActive())) {
            // Read before the signal, as the model may have a new selection once it returns. If
            // the selection stays the same nothing is announced, and the next pass tries again.
            const int32_t previous = CurrentBattleModeId();
            metaSignals_.FireMetaSignal("SetDefaultBattleVariantSignal", {});
            TrySetBattleVariantChanged(previous, true);
        }
        co_await loop_.Delay(std::chrono::seconds(1), Tasks::DelayType::DeltaTime, token);
    }
}

// Gives -1 before the first model arrives.
int32_t BattleVariantsDirector::CurrentBattleModeId() const {
    return metaModel_ ? metaModel_->battleVariants->SelectedBattleModeId : -1;
}

BattleVariant* BattleVariantsDirector::CurrentVariant() const {
    const int32_t id = CurrentBattleModeId();
    for (const auto& v : variants_)
        if (v->BattleModeId() == id) return v.get();
    return nullptr;
}

const BattleVariant::DeckBuildingSettings* BattleVariantsDirector::CurrentDeckBuilding() const {
    const auto* v = CurrentVariant();
    return v ? v->DeckBuilding() : nullptr;
}

// The out parameter is written in both cases: null when the mode has no variant.
bool BattleVariantsDirector::TryGetVariant(BattleMode battleMode, BattleVariant*& variant) const {
    variant = GetVariant(battleMode);
    return variant != nullptr;
}

BattleVariant* BattleVariantsDirector::GetVariant(BattleMode battleMode) const {
    for (const auto& v : variants_)
        if (v->GetBattleMode() == battleMode) return v.get();
    return nullptr;
}

bool BattleVariantsDirector::IsBattleModeAvailable(BattleMode battleMode) const {
    const auto* v = GetVariant(battleMode);
    return v && v->IsActive();
}

std::vector<std::shared_ptr<IRepeatableSpecialEvent>> BattleVariantsDirector::GetActiveSpecialEvents() const {
    std::vector<std::shared_ptr<IRepeatableSpecialEvent>> out;
    // The event test drops variants of the default type, which can be active without having an
    // event.
    for (const auto& v : variants_)
        if (v->IsActive() && v->SpecialEvent() && v->SpecialEvent()->IsActive()) out.push_back(v->SpecialEvent());
    return out;
}

bool BattleVariantsDirector::TryGetNearestNotActiveSpecialEvent(BattleVariant*& variant) const {
    variant = nullptr;
    for (const auto& v : variants_) {
        if (!v->SpecialEvent() || !v->IsUnlocked() || !v->IsRewardReceived() || v->IsActive()) continue;
        // The strict comparison keeps the earlier variant on a tie. With starts in 300 and 120
        // seconds, the second is chosen.
        if (!variant || v->TimeToActivation() < variant->TimeToActivation()) variant = v.get();
    }
    return variant != nullptr;
}

bool BattleVariantsDirector::TryGetNearestSpecialEventActivationTime(int32_t& seconds) const {
    // The maximum marks that nothing was found, so a time clamped to it is reported as none as
    // well.
    seconds = std::numeric_limits<int32_t>::max();
    for (const auto& v : variants_) {
        if (!v->SpecialEvent() || !v->IsUnlocked() || !v->IsRewardReceived()) continue;
        // A running event counts with its next start, not the current one. If one is running and
        // returns in 86400 seconds while another starts in 3600, the result is 3600.
        seconds = std::min(seconds, v->IsActive() ? v->NextTimeToActivation() : v->TimeToActivation());
    }
    return seconds < std::numeric_limits<int32_t>::max();
}

bool BattleVariantsDirector::TryGetBattleModeBySpecialEventCode(const std::string& code,
                                                                Systems::BattleMode& battleMode) const {
    for (const auto& v : variants_)
        if (v->Type() == BattleVariantType::SpecialEvent && v->SpecialEventCode() == code) {
            battleMode = v->SimulationBattleMode();
            return true;
        }
    // On failure the mode is still set to FlagCapture, so callers must go by the return value.
    battleMode = Systems::BattleMode::FlagCapture;
    return false;
}

bool BattleVariantsDirector::TryGetDelayForStartNearNextSpecialEvent(BattleMode battleMode, Wire::TimeSpan& delay) const {
    // Stays at the maximum on each failing path.
    delay = Wire::TimeSpan::MaxValue;
    const auto* v = GetVariant(battleMode);
    if (!v || v->Type() != BattleVariantType::SpecialEvent || !v->IsUnlocked() || !v->IsRewardReceived() ||
        !v->SpecialEvent())
        return false;
    const auto& event = *v->SpecialEvent();
    // Computed from the dates directly, so it keeps fractions of a second and isn't limited to 32
    // bits as the variant's own times are.
    delay = (event.IsActive() ? event.GetNextStartDate() : event.GetStartDate()) - timeDirector_.GetNow();
    return true;
}

void BattleVariantsDirector::Select(BattleMode battleMode) {
    // Modes that are unknown, disabled, locked, unclaimed or outside their event are ignored
    // without notice to the caller.
    if (!IsBattleModeAvailable(battleMode)) return;
    const int32_t previous = CurrentBattleModeId();
    metaSignals_.FireMetaSignal("SelectBattleVariantSignal", Args(static_cast<int32_t>(battleMode)));
    TrySetBattleVariantChanged(previous, false);
}

// The code is a mode's name, matched exactly, and its index in BattleModeNames is sent as the mode
// number: a match at index 2 sends 2. The names must therefore stay in the order of the mode
// values. True means only that the signal was fired.
bool BattleVariantsDirector::Unlock(const std::string& code) {
    for (size_t i = 0; i < SharedLogic::PlayerData::CardsData::BattleModeNames.size(); ++i)
        if (SharedLogic::PlayerData::CardsData::BattleModeNames[i] == code) {
            metaSignals_.FireMetaSignal("UnlockBattleVariantSignal", Args(static_cast<int32_t>(i)));
            return true;
        }
    return false;
}

// Announces nothing itself; BattleVariantUnlockedSignal follows from the model's
// OnBattleVariantClaimed.
void BattleVariantsDirector::SetRewardClaimed(BattleMode battleMode) {
    metaSignals_.FireMetaSignal("ReceiveRewardForUnlockBattleVariantSignal", Args(static_cast<int32_t>(battleMode)));
}

// The flag tells listeners whether the watcher made the change (true) or a call to Select (false).
void BattleVariantsDirector::TrySetBattleVariantChanged(int32_t previous, bool inBackground) {
    if (CurrentBattleModeId() != previous) signalBus_.Fire(CurrentBattleVariantChangedSignal{inBackground});
}

}  // namespace Halvrek::Client::Services
