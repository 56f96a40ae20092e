/*
 * Puts the whole server together in one constructor and takes it down in the destructor. The data
 * folder and TLS files come first, then the store, the service on top of it, the content host and
 * the web API, and last the hub, web and room listeners, so a listener starts after the parts it
 * calls. Later parts are handed references or pointers to earlier ones, which fixes the build
 * order and its reverse for teardown.
 */
#include "server/MetaServer.h"

#include <cstdlib>
#include <mutex>
#include <stdexcept>

#include "meta/model/quests/QuestStateTypes.h"
#include "meta/model/serialization/MessagePackInit.h"
#include "meta/model/serialization/VersionFormatter.h"
#include "meta/rules/quests/QuestSettingsTypes.h"
#include "meta/rules/settings/chests/ChestSettingsTypes.h"
#include "meta/rules/loader/BuiltInGameSettings.h"
#include "meta/rules/loader/GameSettingsLoader.h"
#include "meta/rules/loader/SheetFilesClient.h"
#include "platform/room/RoomServer.h"
#include "server/ContentHost.h"
#include "server/HubServer.h"
#include "server/MetaService.h"
#include "server/ServerCertificates.h"
#include "server/ServerStore.h"
#include "server/WebApi.h"
#include "server/WebServer.h"

namespace Halvrek::Server {

namespace {

SharedLogic::GameSettingsModels::GameSettings LoadSettings(const std::optional<std::filesystem::path>& folder) {
    using namespace SharedLogic::Settings;
    GameSettingsLoadResult result;
    if (folder) {
        SharedLogic::Utils::Sheets::SheetFilesClient files(folder->string());
        result = GameSettingsLoader(GameSettingsURLs::Named(), files).LoadGameSettings();
    } else {
        result = BuiltInGameSettings::Load();
    }
    if (!result.Settings)
        throw std::runtime_error("the game settings did not load: " + (result.Error ? result.Error->ToString() : std::string("no settings")));
    return std::move(*result.Settings);
}

// The process's serializer set-up with the quest and chest kinds, unless the embedding client made it.
void EnsureSerializerSetUp() {
    // The flag covers several servers in one process. If the set-up throws, call_once leaves the
    // flag unset and the next constructor tries again.
    static std::once_flag once;
    std::call_once(once, [] {
        if (SharedLogic::MessagePackInit::IsInitialized()) return;
        SharedLogic::Quests::QuestStateTypes::AddToSerializerSetUp();
        SharedLogic::GameSettingsModels::ChestSettingsTypes::AddToSerializerSetUp();
        SharedLogic::GameSettingsModels::Quest::QuestSettingsTypes::AddToSerializerSetUp();
        SharedLogic::MessagePackInit::Initialize();
    });
}

}  // namespace

// A variable that is set but empty counts as unset. With neither, the path is relative to the
// current working directory.
std::filesystem::path MetaServer::DefaultDataFile() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "halvrek" / "server.db";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "halvrek" / "server.db";
    return std::filesystem::path("halvrek-server.db");
}

MetaServer::MetaServer(MetaServerOptions options) : options_(std::move(options)) {
    // Has to run before MetaService is built, because that constructor serializes the settings.
    EnsureSerializerSetUp();
    if (options_.dataFile.empty()) options_.dataFile = DefaultDataFile();
    const auto folder = options_.dataFile.has_parent_path() ? options_.dataFile.parent_path() : std::filesystem::path(".");
    // A folder made here is the user's alone; so is an existing one that already holds this database.
    const bool existed = options_.dataFile.has_parent_path() && std::filesystem::exists(options_.dataFile);
    // create_directories is the left operand so that it runs in either case; it returns true only
    // when it made a folder. An existing folder without the database keeps its permissions, and so
    // does the current folder when the path is a bare file name. owner_all is mode 0700, set
    // before the certificates and the database go in.
    if (std::filesystem::create_directories(folder) || existed)
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    const ServerCertificates certificates = ServerCertificates::LoadOrCreate(folder / "tls");
    caPem_ = certificates.caPem;
    caPath_ = certificates.caPath;
    store_ = std::make_unique<ServerStore>(options_.dataFile);

    MetaServiceOptions serviceOptions;
    serviceOptions.accessTokenLifetime = options_.accessTokenLifetime;
    serviceOptions.refreshTokenLifetime = options_.refreshTokenLifetime;
    serviceOptions.sharedLogicVersion = std::string(SharedLogic::Version::SharedLogicVersion);
    service_ = std::make_unique<MetaService>(*store_, LoadSettings(options_.settingsFolder), serviceOptions, options_.log);
    if (options_.contentFolder) content_ = std::make_unique<ContentHost>(*options_.contentFolder);
    // content_ is null when no content folder was given, and the API then gets a null pointer.
    api_ = std::make_unique<WebApi>(*service_, content_.get());

    HubServerOptions hubOptions;
    hubOptions.host = options_.host;
    hubOptions.port = options_.hubPort;
    hubOptions.certificatePem = certificates.serverCertificatePem;
    hubOptions.keyPem = certificates.serverKeyPem;
    hubOptions.maxQueuedBytes = options_.hubMaxQueuedBytes;
    hub_ = std::make_unique<HubServer>(*service_, hubOptions, options_.log);

    WebServerOptions webOptions;
    webOptions.host = options_.host;
    webOptions.port = options_.webPort;
    webOptions.readTimeout = options_.webReadTimeout;
    webOptions.handshakeTimeout = options_.webHandshakeTimeout;
    // With plainHttp both PEM strings stay empty; the hub above gets its certificate either way.
    if (!options_.plainHttp) {
        webOptions.certificatePem = certificates.serverCertificatePem;
        webOptions.keyPem = certificates.serverKeyPem;
    }
    // Capturing this holds because a MetaServer can be neither copied nor moved.
    web_ = std::make_unique<WebServer>(webOptions, [this](const WebRequest& r) { return api_->Handle(r); }, options_.log);

    if (options_.roomService) room_ = std::make_unique<Room::RoomServer>(options_.roomPort, options_.roomLimits);
}

// The listeners go first, while the parts they call still exist. The other members follow in
// reverse order of declaration: api_, content_, service_, store_.
MetaServer::~MetaServer() {
    room_.reset();
    web_.reset();
    hub_.reset();
}

uint16_t MetaServer::WebPort() const { return web_->Port(); }
uint16_t MetaServer::HubPort() const { return hub_->Port(); }
uint16_t MetaServer::RoomPort() const { return room_ ? room_->Port() : 0; }

// The scheme comes from the running listener and the port is the bound one, so a configured port
// of 0 never shows up here.
std::string MetaServer::WebBaseAddress() const {
    return std::string(web_->IsTls() ? "https://" : "http://") + options_.host + ":" + std::to_string(WebPort()) + "/";
}

std::string MetaServer::HubTarget() const { return options_.host + ":" + std::to_string(HubPort()); }

}  // namespace Halvrek::Server
