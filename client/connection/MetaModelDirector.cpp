/*
 * Loads the player's model through the hub, installs it and tells the rest of the client by
 * signals. A first load and a reload both end in UpdateModel, which swaps the model, restores the
 * random generator from it and then fires the signals in a fixed order. On a reload, OnModelLoaded
 * first lets the unapproved commands be replayed on the server's model and compares the result
 * with the local one. A failed load or a mismatch is reported to the collector before the restart
 * is requested.
 */
#include "client/connection/MetaModelDirector.h"

#include <utility>

#include <fmt/format.h>

#include <stdexcept>

#include "client/connection/GenerateRandomMetaSignal.h"
#include "client/shell/contracts/ClientSignals.h"
#include "meta/model/MetaModel.h"
#include "meta/model/hashing/Hashing.h"
#include "meta/model/random/RandomExtensions.h"

namespace Halvrek::Meta {

using Client::Network::Problems::LoadModelError;
using Client::Network::Problems::ReloadModelProblem;
using SharedLogic::Hub::LogChannel;

MetaModelDirector::MetaModelDirector(Signals::SignalHub& signalBus, Client::Network::HubsDirector& hubsDirector,
                                     Client::Network::ConnectionDirector& connectionDirector,
                                     Client::Network::ConnectionStatusInfoCollector& infoCollector,
                                     SharedLogic::Hub::IClientLog& log, GameSettingsSource gameSettings)
    : signalBus_(signalBus),
      hubsDirector_(hubsDirector),
      connectionDirector_(connectionDirector),
      infoCollector_(infoCollector),
      log_(log),
      gameSettings_(std::move(gameSettings)) {
    // Both handlers capture this, so the subscriptions are stored as members rather than dropped
    // at the end of the constructor.
    subscriptions_.push_back(signalBus_.Subscribe<MetaModelReloadedSignal>(
        std::function<void(const MetaModelReloadedSignal&)>([this](const MetaModelReloadedSignal& s) { OnModelLoaded(s); })));
    subscriptions_.push_back(
        signalBus_.Subscribe<Client::FakeReloadMetaModel>(std::function<void()>([this] { FakeReload(); })));
}

// The reference is to the model installed now. UpdateModel may free that model once its signals
// are delivered, so callers should fetch it again and not keep it across an update.
SharedLogic::MetaModels::MetaModel& MetaModelDirector::MetaModel() {
    if (!metaModel_) throw std::logic_error("no meta model is installed yet");
    return *metaModel_;
}

SharedLogic::MetaRandom& MetaModelDirector::Random() {
    if (!random_) throw std::logic_error("no meta model is installed yet");
    return *random_;
}

Tasks::Task<bool> MetaModelDirector::LoadMetaModel() {
    Client::Network::HubsDirector::HubClient hub;
    SharedLogic::Hub::IMetaGameHub* current = hubsDirector_.MetaGameHub();
    // Connects just when there is no hub and the channel is not Ready. With a Ready channel but no
    // hub, no connection is tried and the null branch below reports the problem.
    if (!current && hubsDirector_.ChannelState() != Rpc::ConnectivityState::Ready) {
        // The local hub holds the new client, and with it the raw pointer current, for the length
        // of the load.
        hub = co_await hubsDirector_.ConnectToMetaGameHub(false);
        current = hub.get();
    }
    log_.Write(LogChannel::Network,
               fmt::format("ChannelState: {} metaHub: {}", Rpc::ConnectivityStateName(hubsDirector_.ChannelState()),
                           current ? "MetaGameHubClient" : ""));
    if (!current) {
        infoCollector_.SendProblemInfo(LoadModelError, "metaHub is null");
        connectionDirector_.RestartGameAfterModelDesync();
        co_return false;
    }
    std::exception_ptr failure;
    std::string message;
    MetaModelRef model;
    try {
        model = std::make_shared<SharedLogic::MetaModels::MetaModel>(co_await current->LoadMetaModel());
    } catch (const std::exception& e) {
        failure = std::current_exception();
        message = e.what();
    } catch (...) {
        failure = std::current_exception();
        message = "unknown failure";
    }
    if (failure) {
        log_.Write(LogChannel::Network, "Can't load meta model:\n" + message);
        infoCollector_.SendProblemInfo(LoadModelError, message);
        connectionDirector_.RestartGameAfterModelDesync();
        co_return false;
    }
    // The replaced model lives until the update has been delivered (see UpdateModel).
    const MetaModelRef previous = std::exchange(metaModel_, model);
    // metaModel_ already holds the new model here, so the old one is kept alive by this function's
    // previous, not by the one in UpdateModel. Passing false makes UpdateModel ask for the replay
    // of unapproved commands, which has not happened yet on this path.
    UpdateModel(model, false);
    co_return true;
}

void MetaModelDirector::OnModelLoaded(const MetaModelReloadedSignal& signal) {
    // Without a local model there is nothing to compare against, so the signal is ignored, as is
    // one that carries no model.
    if (!metaModel_ || !signal.metaModel) return;
    const MetaModelRef& remote = signal.metaModel;
    // The seed is taken over before the comparison, so a different seed alone does not count as a
    // mismatch.
    metaModel_->randomSeed = remote->randomSeed;
    // The generator must stand at the server's state before the replay, since replayed commands
    // draw from it.
    random_ = SharedLogic::RandomExtensions::Restore(remote->lastRandomState.Get());
    // Has to come before the comparison. If the local model has commands 1 to 5 applied and the
    // server's has 1 to 3, replaying 4 and 5 on the server's copy is what lets the two match.
    signalBus_.Fire(RestoreNotApprovedTransactionListSignal{remote});
    if (SharedLogic::Hashing::CompareObjects(*metaModel_, *remote)) {
        log_.Write(LogChannel::Network, "Model reloaded!!!");
        UpdateModel(remote, true);
        return;
    }
    infoCollector_.SendProblemInfo(ReloadModelProblem, "hashLocal is not equal to hashRemote");
    connectionDirector_.RestartGameAfterModelDesync();
}

void MetaModelDirector::UpdateModel(MetaModelRef model, bool reloaded) {
    // Checked before anything changes, so a null model leaves the installed one in place.
    if (!model) throw std::invalid_argument("UpdateModel needs a model");
    log_.Write(LogChannel::Network, fmt::format("MetaModel updated: {}", metaModel_ ? "True" : "False"));
    // The replaced model lives until the update has been delivered: its subscribers let go of its
    // events when they move to the new model.
    const MetaModelRef previous = std::exchange(metaModel_, model);
    // Restored before the signals below, so that their subscribers already draw from the new
    // model's state.
    random_ = SharedLogic::RandomExtensions::Restore(model->lastRandomState.Get());
    // Skipped on a reload, because OnModelLoaded has fired it already and a second replay would
    // apply the commands twice. It precedes MetaModelUpdatedSignal so that subscribers receive the
    // model with the replay done.
    if (!reloaded) signalBus_.Fire(RestoreNotApprovedTransactionListSignal{model});
    signalBus_.Fire(MetaModelUpdatedSignal{model});
    signalBus_.Fire(GenerateRandomMetaSignal{});
}

// Installs a copy of the current model, which makes subscribers move to a new object without any
// server traffic. It passes true because the copy already contains the effects of the unapproved
// commands.
void MetaModelDirector::FakeReload() {
    if (!metaModel_) return;
    UpdateModel(std::make_shared<SharedLogic::MetaModels::MetaModel>(*metaModel_), true);
}

}  // namespace Halvrek::Meta
