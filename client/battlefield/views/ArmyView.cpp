/*
 * Reads one army from the verified frame on each view update, reports its starting deck to the
 * model once, and then fires hub signals. Initialisation has to come first, since it sets the team
 * and the local flag that the later steps rely on. Slots are sent by two routes: a request held in
 * needUpdateSlots_ until the next InnerUpdate, and the hand event, which SendSlots answers at
 * once. Points and card counts go out for either side, mana and slot contents for the local army
 * only.
 */
#include "client/battlefield/views/ArmyView.h"

#include <algorithm>

#include "client/battlefield/views/FrameValues.h"
#include "sim/rules/settings/BattleSettings.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventUpdatePlayerHand.h"

namespace Halvrek::Client::Battle {

void ArmyView::ResolveDependency(DI::DiContainer& container) {
    model_ = container.Resolve<IArmyModel>();
    hub_ = container.Hub();
}

void ArmyView::OnEnable() {
    Subscribe();
    // After a reconnect the first InnerUpdate sends the whole hand, without waiting for a hand
    // event.
    if (model_ && model_->IsReconnected()) needUpdateSlots_ = true;
}

// Can be called repeatedly, as each half checks its own subscription. The hub and the dispatcher
// may therefore become available at different times.
void ArmyView::Subscribe() {
    if (hub_ && !needUpdate_)
        needUpdate_ = std::make_shared<Signals::SignalSubscription>(
            hub_->Subscribe<NeedUpdateArmySlotsSignal>([this] { needUpdateSlots_ = true; }));
    if (Dispatcher() != nullptr && events_.Count() == 0) {
        events_.Add(Dispatcher()->Subscribe<Systems::EventUpdatePlayerHand>(
            [this](const Systems::EventUpdatePlayerHand& e, const SimKit::SessionEvent&) {
                // idTeam_ is 0 until initialisation, so without the first test an uninitialised
                // view would answer for player 0.
                if (!isInitialized_ || e.playerIndex != idTeam_ || Session() == nullptr) return;
                SimKit::SimulationSession* game = Session()->RunningSession();
                if (game == nullptr) return;
                SendSlots(game->VerifiedFrame(), Entity());
            }));
    }
}

// Drops only the hub subscription, which the next Subscribe makes again; the dispatcher's stays in
// events_.
void ArmyView::OnDisable() { needUpdate_.reset(); }

// Start slots A (grade 0, mana 3), A (grade 2, mana 3) and B (grade 1, mana 4) give cost 10, level
// 1 + 3 + 2 = 6, three slots and two deck entries: A with grade 0 and two copies, B with one.
ArmyView::StartingDeck ArmyView::ReadStartingDeck(const SimKit::Frame& frame, SimKit::EntityHandle army) {
    StartingDeck result;
    const auto* a = frame.TryGetPointer<Systems::Army>(army);
    if (a == nullptr) return result;
    const std::vector<Systems::ArmySlot> slots = ReadFrameList(frame, a->StartSlotsPtr);
    // Counted before the card lookup, so a slot whose card is not found counts here but adds
    // nothing to cost, level or deck.
    result.slots = static_cast<int32_t>(slots.size());
    for (const Systems::ArmySlot& slot : slots) {
        const auto* card = frame.FindAsset<Systems::CardSettings>(slot.Card.Id);
        if (card == nullptr) continue;
        result.armyLevel += slot.CardGrade + 1;
        result.armyCost += static_cast<float>(card->Mana);
        const bool known = std::any_of(result.deck.begin(), result.deck.end(), [&](const auto& d) { return d.Code == card->Code; });
        if (known) continue;
        // Runs at the first slot of a code and counts over the whole list, so later slots with
        // that code can be skipped. The entry keeps the first slot's grade.
        const auto copies = std::count_if(slots.begin(), slots.end(), [&](const Systems::ArmySlot& s) { return s.Card.Id == slot.Card.Id; });
        result.deck.emplace_back(card->Code, slot.CardGrade, static_cast<int32_t>(copies), std::vector<int32_t>{});
    }
    return result;
}

void ArmyView::OnUpdateView(SimKit::SimulationSession& game) {
    const SimKit::EntityHandle entity = Entity();
    if (entity.IsNone()) return;
    // An object enabled before its dependencies arrived subscribes on its first view update.
    Subscribe();
    const SimKit::Frame& frame = game.VerifiedFrame();
    if (!isInitialized_) {
        // Asked again because the model may have arrived only after OnEnable.
        if (model_ && model_->IsReconnected()) needUpdateSlots_ = true;
        Initialize(frame, entity, game);
    }
    if (isInitialized_) InnerUpdate(frame, entity);
}

// Returns without setting isInitialized_ while the team, army or model is absent, so the next
// update tries again and the report is made once.
void ArmyView::Initialize(const SimKit::Frame& frame, SimKit::EntityHandle entity, SimKit::SimulationSession& game) {
    const auto* team = frame.TryGetPointer<Systems::Team>(entity);
    if (team == nullptr || !frame.Has<Systems::Army>(entity) || !model_) return;
    idTeam_ = team->ID;
    // Only the first local player counts; with no local players, the army is reported as an enemy.
    isLocal_ = !game.LocalPlayers().empty() && idTeam_ == game.LocalPlayers().front();
    const StartingDeck start = ReadStartingDeck(frame, entity);
    const auto* settings = frame.FindAsset<Systems::BattleSettings>(Systems::GetRuntimeConfig(frame).BattleSettings);
    const Systems::BattleMode mode = settings != nullptr ? settings->BattleMode : Systems::BattleMode::FlagCapture;
    // The average is per slot, not per distinct card: cost 10 over three slots gives about 3.33.
    // An empty deck gives 0 instead of a division by zero.
    const float average = start.slots > 0 ? start.armyCost / static_cast<float>(start.slots) : 0.0f;
    if (isLocal_)
        model_->SetPlayerArmyInfo(mode, start.deck, start.armyCost, average);
    else
        model_->SetEnemyArmyInfo(mode, start.deck, start.armyCost, average, start.slots, start.armyLevel);
    isInitialized_ = true;
}

// Leaves needUpdateSlots_ alone, so a pending request is still served by the next InnerUpdate.
void ArmyView::SendSlots(const SimKit::Frame& frame, SimKit::EntityHandle entity) {
    const auto* army = frame.TryGetPointer<Systems::Army>(entity);
    if (army == nullptr || !hub_) return;
    const std::vector<Systems::ArmySlot> slots = ReadFrameList(frame, army->SlotsPtr);
    if (isLocal_) FireSlots(frame, slots);
    hub_->Fire(UpdateNumberOfRemainingCards{idTeam_, static_cast<int32_t>(slots.size())});
}

void ArmyView::FireSlots(const SimKit::Frame& frame, const std::vector<Systems::ArmySlot>& slots) {
    UpdateArmySlotsSignal signal;
    for (const Systems::ArmySlot& slot : slots) {
        const auto* card = frame.FindAsset<Systems::CardSettings>(slot.Card.Id);
        // A slot whose card is not found is still sent with its ID and grade, so the list keeps
        // one entry per slot.
        signal.Slots.push_back({slot.ID, card != nullptr ? card->Code : std::string(), slot.CardGrade});
    }
    hub_->Fire(signal);
}

void ArmyView::InnerUpdate(const SimKit::Frame& frame, SimKit::EntityHandle entity) {
    const auto* army = frame.TryGetPointer<Systems::Army>(entity);
    if (army == nullptr || !hub_) return;
    const float winPoints = ToFloat(army->WinPoints);
    // The last value starts at 0, so an army without points fires nothing until it scores. Mana
    // below works alike.
    if (winPoints != preWinPoints_) {
        preWinPoints_ = winPoints;
        hub_->Fire(UpdatePointsSignal{idTeam_, winPoints});
    }
    const std::vector<Systems::ArmySlot> slots = ReadFrameList(frame, army->SlotsPtr);
    if (needUpdateSlots_) hub_->Fire(UpdateNumberOfRemainingCards{idTeam_, static_cast<int32_t>(slots.size())});
    if (isLocal_) {
        // The shift drops the low 16 bits: a raw value of 163840 gives 2. Sent on each update,
        // changed or not; model_ needs no test, as Initialize does not succeed without it.
        model_->SetWinPointsCount(static_cast<int32_t>(army->WinPoints.RawValue >> 16));
        if (needUpdateSlots_) FireSlots(frame, slots);
        const float mana = ToFloat(army->Mana);
        const bool boost = static_cast<bool>(army->IsManaBoost);
        if (mana != lastManaCount_ || boost != lastManaIsBoost_) {
            lastManaCount_ = mana;
            lastManaIsBoost_ = boost;
            hub_->Fire(UpdateManaSignal{mana, boost});
        }
    }
    // Reached only when the army and the hub were there, so a request survives the early return
    // above.
    needUpdateSlots_ = false;
}

}  // namespace Halvrek::Client::Battle
