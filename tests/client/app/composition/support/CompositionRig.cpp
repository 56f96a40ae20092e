// The rig's hub peer, its new account's model and the sign-in: here so that the model and message
// headers are compiled once.
#include "tests/client/app/composition/CompositionRig.h"

#include "meta/model/hub/HubMethodId.h"
#include "client/hub/HubPayloads.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/web/WebApiConfig.h"
#include "meta/model/MetaModel.h"
#include "meta/model/random/RandomExtensions.h"
#include "meta/rules/settings/GameSettings.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "tests/client/hub/support/HubTestSupport.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/support/LoopbackHttpServer.h"
#include "wire/messages/account/AuthData.h"

namespace Halvrek::Client::Testing {

// Both peers live behind one pointer, and the rig's server and hub members are initialized from
// it. Members are initialized in the order of their declaration, so servers_ has to be declared
// ahead of those two.
struct CompositionRig::Servers {
    Halvrek::Testing::LoopbackHttpServer server;
    Halvrek::Testing::TestHubServer hub{Halvrek::Testing::SharedCertificates(), Halvrek::Testing::TestToken};
};

CompositionRig::CompositionRig() : servers_(std::make_unique<Servers>()), server(servers_->server), hub(servers_->hub) {
    ConstructEngine();
    // The spell's card view is the rig's own, without pictures; the other cards' views and every card's
    // battle settings ship with the built-in content, less the horseman's view: the rig's catalogue card
    // that the client has no view for.
    resources.Remove("Cards/horseman");
    auto fireball = std::make_shared<CardViewSO>();
    fireball->_code = "fireball";
    // The key is "Cards/" plus the card's code, the same form as the horseman's key removed above.
    resources.Register<CardViewSO>("Cards/fireball", fireball);
    // A new player's model (every record a new account has) who owns copies of the knight and the fireball.
    const SharedLogic::MetaModels::MetaModel model = NewPlayerModel(*NewGameSettings(), true);
    hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
    // The server approves every batch of commands (true); the count tells a test that one came.
    hub.SetHandler(SharedLogic::Hub::HubMethods::ApproveCommands, [this](const SharedLogic::Hub::HubCall&) {
        ++approvedBatches;
        // The byte 0xC3 is a complete MessagePack value, the boolean true, so the reply needs no
        // serializer.
        return Halvrek::Testing::TestHubServer::Reply::Answer({0xC3});
    });
    server.SetHandler([this](const Halvrek::Testing::RecordedRequest& r) { return ApiAnswer(r); });
}

CompositionRig::~CompositionRig() {
    // Detached tasks are destroyed on both sides of the client's end. The first pass releases what
    // the tasks hold while the client still exists; the second takes tasks that were detached
    // while the client was being destroyed.
    Tasks::DestroyDetachedTasks();
    client.reset();
    Tasks::DestroyDetachedTasks();
}

ClientComposition::Configuration CompositionRig::Configuration() {
    ClientComposition::Configuration c;
    c.prefsPath = prefs;
    // The configuration borrows the rig's engine objects by address, so the rig has to outlive a
    // client made from it.
    c.engine.world = &world;
    c.engine.scenes = &scenes;
    c.engine.catalog = &catalog;
    c.engine.resources = &resources;
    c.engine.templates = &templates;
    c.engine.tweens = &tweens;
    // The reader ignores the asset and returns a builder that adds nothing, so a template read
    // this way leaves its root object as it was.
    c.engine.templateReader = [](const Asset&) { return [](Engine::GameObject&) {}; };
    // ApiAnswer compares request paths that begin with "/api/", so this prefix and those
    // comparisons have to change together.
    c.webApi.Host = server.Origin() + "/api/";
    c.webApi.ProbeUrl = server.Origin() + "/probe";
    c.webApi.ApplicationVersion = "1.4.12";
    c.webApi.Transport.NoProxy = "127.0.0.1";
    c.metaHub = HubEndpoint();
    return c;
}

Halvrek::Testing::TestAnswer CompositionRig::ApiAnswer(const Halvrek::Testing::RecordedRequest& request) {
    // The token path has to match exactly. The answer carries the same test token that the hub
    // peer was constructed with.
    if (request.path == "/api/getClientToken/") {
        SharedLogic::Messages::AuthData auth;
        auth.accessToken = std::string(Halvrek::Testing::TestToken);
        auth.refreshToken = std::string("refresh-token");
        auth.userId = std::string(SignedInUserId);
        const auto bytes = Wire::MessagePackSerializer::Serialize(auth);
        // The body is binary MessagePack. Building the string from a pair of iterators keeps zero
        // bytes that a C string would end at.
        return {200, std::string(bytes.begin(), bytes.end())};
    }
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and accepts whatever follows it.
    if (request.path.rfind("/api/gameSettingsLoader/load/", 0) == 0) {
        // ServeNewAccountSettings writes servedSettings under the same mutex. While that string is
        // empty, the request falls through to the 404 below.
        std::lock_guard lock(servedMutex);
        if (!servedSettings.empty()) return {200, servedSettings};
    }
    return {404, "not found"};
}

void CompositionRig::ServeNewAccountSettings() {
    // The settings are serialized before the lock is taken, so a request waits only for the
    // copying of the bytes.
    const auto bytes = Wire::MessagePackSerializer::Serialize(*NewGameSettings());
    std::lock_guard lock(servedMutex);
    servedSettings.assign(bytes.begin(), bytes.end());
}

void CompositionRig::GiveGameSettings() { client->Application().Resolve<SettingsProvider>()->SetGameSettings(NewGameSettings()); }

Rpc::RpcChannelConfig CompositionRig::HubEndpoint() const {
    Rpc::RpcChannelConfig config;
    config.target = hub.Target();
    // The root certificate comes from the same shared set that the hub peer was constructed with,
    // which lets the channel verify that peer.
    config.pemRootCertificates = Halvrek::Testing::SharedCertificates().caPem;
    return config;
}

// Start errors end the method before a session is set. Otherwise the session is replaced directly,
// without a token request, and the returned list is empty. Only the access token is filled in; the
// other fields keep their defaults.
std::vector<std::string> CompositionRig::StartSignedIn() {
    auto errors = client->StartApplication();
    if (!errors.empty()) return errors;
    auto auth = std::make_shared<SharedLogic::Messages::AuthData>();
    auth->accessToken = std::string(Halvrek::Testing::TestToken);
    client->Application().Resolve<::Halvrek::Network::WebRequests::AuthSession>()->Replace(std::move(auth));
    return errors;
}

SharedLogic::MetaModels::MetaModel CompositionRig::NewPlayerModel(const SharedLogic::GameSettingsModels::GameSettings& settings,
                                                                  bool withCards) {
    SharedLogic::MetaModels::MetaModel model(settings);
    // The seed and the random state are fixed, so draws made from this model repeat from run to
    // run.
    model.randomSeed = 11;
    model.lastRandomState = SharedLogic::RandomExtensions::GetState(SharedLogic::MetaRandom(77));
    if (!withCards) return model;
    // The card list is created anew, so the collection holds exactly the two cards below. Without
    // withCards the collection stays as the model's constructor made it.
    model.collection->Cards.emplace();
    for (const auto& [code, copies] : {std::pair{"knight", 6}, std::pair{"fireball", 2}}) {
        SharedLogic::MetaModels::CardsModel::CollectionModel::CardModel card;
        card.Code = code;
        card.Copies = copies;
        card.Grade = 1;
        model.collection->Cards->emplace_back(std::move(card));
    }
    return model;
}

void CompositionRig::SetEmojis(SharedLogic::GameSettingsModels::GameSettings& settings, const std::vector<std::string>& codes,
                               int32_t deckCount, int32_t slotCount) {
    SharedLogics::EmojiSystemSettings emoji;
    // The whole emoji section is built anew and replaces the one in the settings. The preset is
    // present but empty, and an empty list of codes gives an empty emoji list, not a missing one.
    emoji.EmojiPreset.emplace();
    SharedLogics::EmojiDeckSettings decks;
    decks.DeckCount = deckCount;
    decks.SlotCount = slotCount;
    emoji.DeckSettings = decks;
    std::vector<SharedLogic::Box<SharedLogics::EmojiSettings>> entries;
    for (const auto& code : codes) {
        SharedLogics::EmojiSettings entry;
        entry.Code = code;
        entry.isAvailableOnStart = true;
        entries.emplace_back(entry);
    }
    emoji.Emojies = entries;
    settings.emojiSystemSettings = emoji;
}

} // namespace Halvrek::Client::Testing
