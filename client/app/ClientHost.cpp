#include "client/app/ClientHost.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include <time.h>

#include <SDL.h>

#include "DefaultBattle.h"
#include "client/battle/hud/HandCardUI.h"
#include "client/battle/hud/HandViewUI.h"
#include "client/battle/results/ResultsBattlePanelViewUI.h"
#include "client/battle/scene/BattleManager.h"
#include "client/battle/results/TutorialResultsBattlePanel.h"
#include "client/battle/tutorial/TutorialBattlePanel.h"
#include "client/quests/ui/TutorialLockerUI.h"
#include "client/connection/MetaModelDirector.h"
#include "client/meta/SignalCommandsExecutioner.h"
#include "client/room/BattleSessionRunner.h"
#include "meta/model/MetaModel.h"
#include "meta/model/hashing/Hashing.h"
#include "client/app/ContentStaging.h"
#include "client/app/FpsOverlay.h"
#include "client/app/FrameCheck.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/app/UIArtRegistration.h"
#include "client/app/SessionScript.h"
#include "client/app/SoundClips.h"
#include "client/app/composition/ClientComposition.h"
#include "client/shell/settings/ClientSettingsAssets.h"
#include "client/shell/settings/ClientSettingsJson.h"
#include "client/ui/templates/LocalizationFile.h"
#include "platform/engine/Camera.h"
#include "platform/http/HttpTransfer.h"
#include "platform/input/EventSystem.h"
#include "platform/input/SdlInput.h"
#include "platform/log/EngineLog.h"
#include "platform/render/SdlRenderer.h"
#include "platform/sound/SdlAudio.h"
#include "platform/tasks/Clocks.h"
#include "platform/tasks/Task.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/Widgets.h"
#include "server/MetaServer.h"
#include "sim/schema/start/RuntimeConfig.h"

namespace Halvrek::Client::App {

namespace {

constexpr int WindowWidth = 960;
constexpr int WindowHeight = 540;
constexpr double HeadlessFrameSeconds = 1.0 / 60.0;
// At most about three times as fast as the wall clock, as fast as a headless client drawing every frame ran.
constexpr std::chrono::milliseconds HeadlessFrameWall{5};

bool ReadCount(std::string_view text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size() && value > 0;
}

// Every error the engine logs goes to stderr and is kept, so that a failed wait can say what went wrong.
class ErrorLog final : public Log::ILogSink {
public:
    ErrorLog(std::ostream& err, bool verbose) : err_(&err), verbose_(verbose) {}
    void Write(Log::LogLevel level, std::string_view text) override {
        if (level == Log::LogLevel::Info && !verbose_) return;
        std::lock_guard lock(mutex_);
        *err_ << "log: " << text << "\n";
        if (errors_.size() < 200) errors_.emplace_back(text);
    }

private:
    std::mutex mutex_;
    std::ostream* err_;
    bool verbose_;
    std::vector<std::string> errors_;
};

const char* ScreenName(ClientComposition::Scene scene) {
    switch (scene) {
        case ClientComposition::Scene::Start: return "start";
        case ClientComposition::Scene::Lobby: return "lobby";
        case ClientComposition::Scene::Battle: return "battle";
        case ClientComposition::Scene::None: break;
    }
    return "none";
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One GET of the server's connection check with the client's transport: a clear reason when the
// server cannot be reached or its certificate is not trusted, before the game's own retries start.
bool ProbeServer(const std::string& base, const Http::TransportOptions& transport, std::string& error) {
    Http::HttpRequest request;
    request.Url = base + "Admin/CheckConnection";
    request.Timeout = std::chrono::milliseconds(10'000);
    Http::HttpTransfer transfer(request, transport);
    transfer.Perform();
    if (transfer.Outcome() == Http::TransferOutcome::Success) return true;
    const std::string& why = transfer.Error();
    // TLS libraries word a refused certificate in their own terms ("EVP lib", "unable to get local issuer").
    const bool tls = why.find("SSL") != std::string::npos || why.find("certificate") != std::string::npos ||
                     why.find("asn1") != std::string::npos || why.find("EVP") != std::string::npos;
    if (tls && transport.CaBundlePath) {
        error = "the server at " + base + " is not trusted: its certificate is not signed by the authority in " +
                *transport.CaBundlePath + " (" + why + ")";
        return false;
    }
    error = "the server at " + base + " cannot be reached or is not trusted: " +
            (why.empty() ? "HTTP status " + std::to_string(transfer.Status()) : why);
    return false;
}

// The results screen when it is up (a battle's, or the guided battle's short one): its headline, the
// outcome as the player reads it.
// The objects with a results panel, found again only when the tree changed: the loop asks every frame.
struct ResultPanels {
    Engine::TreeFinds<Engine::GameObject*> objects;
};

std::optional<std::string> ShownResults(Engine::World& world, ResultPanels& panels) {
    const auto headline = [](const auto& view) {
        const auto* text = view._headlineText.Get(view);
        return text && !text->text.empty() ? text->text : std::string("(no headline)");
    };
    world.Rescan(panels.objects, [](Engine::GameObject* o, auto&& add) {
        if (o->GetComponent<Battle::ResultsBattlePanelViewUI>() || o->GetComponent<Battle::TutorialResultsBattlePanelViewUI>()) add(o);
    });
    for (const auto& [serial, o] : panels.objects.entries())
        if (o->activeInHierarchy()) {
            if (auto* view = o->GetComponent<Battle::ResultsBattlePanelViewUI>()) return headline(*view);
            if (auto* view = o->GetComponent<Battle::TutorialResultsBattlePanelViewUI>()) return headline(*view);
        }
    return std::nullopt;
}

Engine::GameObject* ActiveButton(Engine::World& world, const std::string& name) {
    for (Engine::GameObject* o : world.Objects())
        if (o->name() == name && o->activeInHierarchy() && o->GetComponent<Halvrek::UI::Button>()) return o;
    return nullptr;
}

// Where the hand's card at that place (from the left) shows on the screen (pixels from the bottom left), when it is up
// and the mana pays for it.
std::optional<Engine::Vector2> PlayableCard(Engine::World& world, int slot) {
    const Battle::Hud::HandViewUI* hand = nullptr;
    for (Engine::GameObject* o : world.Objects())
        if (o->activeInHierarchy())
            if (auto* h = o->GetComponent<Battle::Hud::HandViewUI>()) hand = h;
    if (!hand) return std::nullopt;
    const auto slots = hand->GetAllSlots();  // the hand's places from the left, then the next cards
    if (slot >= static_cast<int>(slots.size())) return std::nullopt;
    const Battle::Hud::HandCardUI* card = Battle::Hud::HandCardHandle::Of(slots[static_cast<size_t>(slot)].CardUI);
    if (!card || !card->gameObject().activeInHierarchy() || card->Mana() > hand->ManaInt()) return std::nullopt;
    Halvrek::UI::LayoutScreenCanvases(world);
    for (const auto& g : Halvrek::UI::CollectCanvasGraphics(world, world.MainCamera()))
        if (&g.graphic->gameObject() == &card->gameObject())
            return Engine::Vector2{g.rect.x + g.rect.width / 2, g.rect.y + g.rect.height / 2};
    return std::nullopt;
}

// Where the window shows the player's latest squad on the field (pixels from the top left); none before one stands.
std::optional<Engine::Vector2> OwnSquadInWindow(Engine::World& world, ClientComposition& client) {
    DI::DiContainer* scene = client.SceneScope();
    auto manager = scene ? scene->TryResolve<Battle::BattleManager>() : nullptr;
    const Engine::Camera* camera = world.MainCamera();
    if (!manager || camera == nullptr) return std::nullopt;
    std::optional<Engine::Vector2> at;
    for (const auto& troop : manager->Troops)
        if (troop && troop->isLocalTeam && troop->IsSquad() && troop->view != nullptr) {
            const Engine::Vector3 s = camera->WorldToScreenPoint(troop->view->Position());
            at = Engine::Vector2{s.x, static_cast<float>(world.screen.height) - s.y};
        }
    return at;
}

// An object shown under that name; a screen made from a template goes by the template's name.
Engine::GameObject* ShownObject(Engine::World& world, const std::string& name) {
    for (Engine::GameObject* o : world.Objects()) {
        std::string_view own = o->name();
        if (own.ends_with("(Clone)")) own.remove_suffix(7);
        if (own == name && o->activeInHierarchy()) return o;
    }
    return nullptr;
}

// The texts an object shows, its own and its active children's, in hierarchy order, joined by " | ".
void CollectTexts(const Engine::Transform& t, std::string& texts) {
    if (!t.gameObject().activeInHierarchy()) return;
    if (const auto* text = t.gameObject().GetComponent<Halvrek::UI::Text>(); text && !text->PlainText().empty())
        texts += (texts.empty() ? "" : " | ") + text->PlainText();
    for (const Engine::Transform* child : t.children()) CollectTexts(*child, texts);
}

// The transactions the server has not approved yet.
size_t UnsentTransactions(DI::DiContainer& app) {
    auto executor = app.TryResolve<::Halvrek::Meta::SignalCommandsExecutioner>();
    return executor ? executor->NotApprovedTransactionList().size() : 0;
}

// The player's meta model as the client holds it: what a restart or a lost server must not change.
std::string ModelLine(DI::DiContainer& app) {
    auto director = app.TryResolve<::Halvrek::Meta::MetaModelDirector>();
    if (!director || !director->HasModel()) return "model: none";
    const SharedLogic::MetaModels::MetaModel& m = *director->CurrentModel();
    auto value = [](const auto& box) { return box ? box->Value : 0; };
    const int32_t trophies = m.gameProgression && m.gameProgression->TrophyRoadModel ? value(m.gameProgression->TrophyRoadModel->Trophies) : 0;
    const int32_t gold = m.gameResources ? value(m.gameResources->Gold) : 0;
    const int32_t gems = m.gameResources ? value(m.gameResources->Gems) : 0;
    const int32_t battles = m.gameStatistics ? m.gameStatistics->TotalBattles : 0;
    const size_t unsent = UnsentTransactions(app);
    return "model: " + SharedLogic::Hashing::GenerateHash(m) + " trophies " + std::to_string(trophies) + " gold " +
           std::to_string(gold) + " gems " + std::to_string(gems) + " battles " + std::to_string(battles) + " unsent " +
           std::to_string(unsent);
}

// The centre of the first graphic drawn for that object or below it (pixels from the bottom left).
std::optional<Engine::Vector2> DrawnCentre(Engine::World& world, const Engine::GameObject& object) {
    Halvrek::UI::LayoutScreenCanvases(world);
    for (const auto& g : Halvrek::UI::CollectCanvasGraphics(world, world.MainCamera()))
        for (const Engine::Transform* t = &g.graphic->gameObject().transform(); t; t = t->parent())
            if (&t->gameObject() == &object) return Engine::Vector2{g.rect.x + g.rect.width / 2, g.rect.y + g.rect.height / 2};
    return std::nullopt;
}

// What the guided battle asks of the player now, read off its panel as the player sees it: a message
// to tap, the moving hand's stroke (a card onto the field, a squad to a point or onto a foe), the
// tapping hand, or the defence hand's double tap. Points are pixels from the bottom left.
struct TutorialPrompt {
    enum class Kind { Tap, Stroke, DoubleTap } kind = Kind::Tap;
    Engine::Vector2 from, to;
    std::string what;
};

std::optional<TutorialPrompt> ShownTutorialPrompt(Engine::World& world) {
    for (Engine::GameObject* o : world.Objects()) {
        if (!o->activeInHierarchy()) continue;
        auto* panel = o->GetComponent<Battle::TutorialBattlePanelViewUI>();
        if (!panel) continue;
        const auto* group = panel->_canvasGroup.Get(*panel);
        // A message that waits for a tap, once it has faded in.
        if (group && group->interactable && group->alpha >= 0.99f)
            for (const auto& message : panel->_stepMessages) {
                Engine::GameObject* root = message._root.Get(*panel);
                if (!message._onTapEvent || !root || !root->activeInHierarchy()) continue;
                if (const auto at = DrawnCentre(world, *root)) return TutorialPrompt{TutorialPrompt::Kind::Tap, *at, *at, "tap " + message._code};
            }
        if (const auto* hand = panel->_handMovement.Get(*panel); hand && hand->gameObject().activeInHierarchy()) {
            const Engine::Vector2 from{hand->startPosition.x, hand->startPosition.y}, to{hand->endPosition.x, hand->endPosition.y};
            return TutorialPrompt{TutorialPrompt::Kind::Stroke, from, to, "stroke"};
        }
        if (const auto* hand = panel->_handTap.Get(*panel); hand && hand->gameObject().activeInHierarchy()) {
            const Engine::Vector2 at{hand->position().x, hand->position().y};
            return TutorialPrompt{TutorialPrompt::Kind::Tap, at, at, "tap"};
        }
        if (const auto* hand = panel->_handDefense.Get(*panel); hand && hand->gameObject().activeInHierarchy()) {
            const Engine::Vector2 at{hand->position().x, hand->position().y};
            return TutorialPrompt{TutorialPrompt::Kind::DoubleTap, at, at, "double tap"};
        }
    }
    return std::nullopt;
}

SDL_Event MouseButton(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y, int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}

}  // namespace

std::optional<std::filesystem::path> DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "halvrek";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local" / "share" / "halvrek";
    return std::nullopt;
}

bool CheckClientOptions(ClientOptions& options, bool dataGiven, std::string& error) {
    if (options.server) {
        if (!options.ca || !options.hub || !options.rooms) {
            error = "--server needs --hub, --rooms and --ca as well";
            return false;
        }
        if (!(options.server->starts_with("https://") || options.server->starts_with("http://")) || !options.server->ends_with("/")) {
            error = "--server needs an http(s) address ending in '/', not '" + *options.server + "'";
            return false;
        }
        const auto colon = options.rooms->rfind(':');
        int port = 0;
        if (colon == std::string::npos || !ReadCount(options.rooms->substr(colon + 1), port) || port > 65535) {
            error = "--rooms needs <host>:<port>, not '" + *options.rooms + "'";
            return false;
        }
    } else if (options.ca || options.hub || options.rooms) {
        error = "--ca, --hub and --rooms go with --server";
        return false;
    }
    if (options.server && options.settings) {
        error = "--settings is for the local server, not with --server";
        return false;
    }
    if (!dataGiven) {
        auto folder = DefaultDataFolder();
        if (!folder) {
            error = "no data folder: set --data, XDG_DATA_HOME or HOME";
            return false;
        }
        options.data = *folder;
    }
    if (options.scriptInWindow && (options.headless || !options.script)) {
        error = "--window plays a --script in the window: it goes with --script and not with --headless";
        return false;
    }
    if (!options.headless && !options.scriptInWindow && (options.script || options.screenshots)) {
        // A window is played by hand; a script needs the off-screen frame to take its pictures.
        options.headless = true;
    }
    return true;
}

int RunClient(const ClientOptions& options, std::ostream& out, std::ostream& err) {
    namespace fs = std::filesystem;
    auto fail = [&](const std::string& why, int code = 1) {
        err << "halvrek client: " << why << "\n";
        return code;
    };
    std::string error;
    std::optional<std::vector<SessionStep>> steps;
    if (options.script) steps = SessionScript::Load(options.script->string(), error);
    else if (options.headless) steps = SessionScript::Parse(SessionScript::DefaultText, "default session", error);
    if ((options.script || options.headless) && !steps) return fail(error, 2);

    std::error_code ec;
    if (fs::exists(options.data, ec) && !fs::is_directory(options.data, ec))
        return fail("the data folder " + options.data.string() + " is not a folder");
    const bool ours = fs::exists(options.data / "player.prefs", ec) || fs::exists(options.data / "server.db", ec);
    const bool made = fs::create_directories(options.data, ec);
    if (ec) return fail("cannot make the data folder " + options.data.string() + ": " + ec.message());
    // It holds the player's sign-in: the user's alone (a folder of other files is left as it is).
    if (made || ours) fs::permissions(options.data, fs::perms::owner_all, fs::perm_options::replace, ec);
    if (options.newPlayer) {
        // The old guest's sign-in goes with the store, kept aside; the server's record of that guest stays.
        const fs::path prefs = options.data / "player.prefs";
        if (fs::exists(prefs, ec)) {
            fs::path kept;
            for (int n = 1;; ++n) {
                kept = prefs;
                kept += ".previous-" + std::to_string(n);
                if (!fs::exists(kept, ec)) break;
            }
            fs::rename(prefs, kept, ec);
            if (ec) return fail("cannot set the preferences store aside for a new player: " + ec.message());
            for (const char* side : {"-wal", "-shm"}) {
                fs::path extra = prefs, extraKept = kept;
                extra += side;
                extraKept += side;
                fs::rename(extra, extraKept, ec);
            }
            out << "new player: the preferences store was kept as " << kept.string() << "\n";
        } else {
            out << "new player: there was no preferences store\n";
        }
        ec.clear();
    }
    if (options.screenshots) {
        fs::create_directories(*options.screenshots, ec);
        if (ec) return fail("cannot make the screenshot folder " + options.screenshots->string() + ": " + ec.message());
    }

    // The server: the local one in this process, or the one named.
    std::unique_ptr<Server::MetaServer> local;
    std::string webBase, hubTarget, caPem, roomHost;
    fs::path caPath;
    int roomPort = 0;
    if (!options.server) {
        Server::MetaServerOptions serverOptions;
        serverOptions.dataFile = options.data / "server.db";
        serverOptions.settingsFolder = options.settings;
        try {
            local = std::make_unique<Server::MetaServer>(serverOptions);
        } catch (const std::exception& e) {
            return fail(std::string("the local server did not start (is the data folder damaged?): ") + e.what());
        }
        webBase = local->WebBaseAddress();
        hubTarget = local->HubTarget();
        caPem = local->CaPem();
        caPath = local->CaPath();
        roomHost = "127.0.0.1";
        roomPort = local->RoomPort();
        out << "local server: " << webBase << " (data " << serverOptions.dataFile.string() << ")\n";
    } else {
        webBase = *options.server;
        hubTarget = *options.hub;
        caPath = *options.ca;
        caPem = ReadText(caPath);
        if (caPem.find("-----BEGIN CERTIFICATE-----") == std::string::npos) return fail("the CA file " + caPath.string() + " holds no certificate");
        const auto colon = options.rooms->rfind(':');
        roomHost = options.rooms->substr(0, colon);
        roomPort = std::stoi(options.rooms->substr(colon + 1));
    }
    Http::TransportOptions transport;
    transport.CaBundlePath = caPath.string();
    transport.NoProxy = "127.0.0.1,localhost";
    transport.ConnectTimeout = std::chrono::milliseconds(5'000);
    if (!ProbeServer(webBase, transport, error)) return fail(error);

    // The downloadable content as a local catalog; fetched files are kept in the data folder.
    const fs::path contentRoot = options.data / "content";
    if (!StageDownloadableContent(options.content / "client" / "downloadable", contentRoot, error)) return fail(error);

    ErrorLog errors(err, options.verbose);
    Log::ILogSink* previousSink = Log::EngineLog::SetSink(&errors);
    // The asset loads that fail, for the check of each screenshot.
    FailedLoadWatch failedLoads;
    struct RestoreSink {
        Log::ILogSink* previous;
        ~RestoreSink() { Log::EngineLog::SetSink(previous); }
    } restore{previousSink};

    Tasks::SteadyRealtimeClock realtime;
    Tasks::SystemWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    Engine::World world{loop};
    world.screen.SetResolution(WindowWidth, WindowHeight, false);
    Engine::SceneManager scenes{world};
    Engine::TweenManager tweens{loop};
    Engine::ContentCatalog catalog{loop, contentRoot, options.data / "storage"};
    Engine::Resources resources;
    Halvrek::UI::TemplateStore templates{world};
    if (!RegisterDefaultBuiltInResources(resources, error)) return fail("the built-in resources do not load: " + error);

    // The English texts: the screens' labels and the texts the views look up by key.
    {
        const fs::path file = options.content / std::string(UI::EnglishTextsFile);
        const std::string text = ReadText(file);
        if (text.empty()) return fail("cannot read the texts " + file.string());
        if (!UI::ReadLocalizationFile(file.string(), text, LocalizationTable::Current(), error)) return fail(error);
    }

    ClientComposition::Configuration configuration;
    configuration.prefsPath = options.data / "player.prefs";
    configuration.engine = {&world, &scenes, &catalog, &resources, &templates, &tweens, {}};
    configuration.battleContent = LoadDefaultBattleContent(error);
    if (!configuration.battleContent) return fail("the battle content does not load: " + error);
    configuration.settings.roomService->host = roomHost;
    configuration.settings.roomService->port = roomPort;
    configuration.webApi.Host = webBase;
    configuration.webApi.ProbeUrl = webBase + "Admin/CheckConnection";
    configuration.webApi.ApplicationVersion = HALVREK_CLIENT_VERSION;
    configuration.webApi.Transport = transport;
    configuration.metaHub.target = hubTarget;
    configuration.metaHub.pemRootCertificates = caPem;
    configuration.currentScreen = [&world] { return ScreenResolution{world.screen.width, world.screen.height}; };

    std::unique_ptr<ClientComposition> client;
    std::vector<std::string> lobbyErrors;
    scenes.Install("StartScene", [&](Engine::World&, Engine::Scene&) { client->LoadStartScene(); });
    scenes.Install("Lobby", [&](Engine::World&, Engine::Scene&) {
        for (auto& e : client->LoadLobbyScene()) lobbyErrors.push_back(std::move(e));
    });
    client = std::make_unique<ClientComposition>(loop, configuration);
    struct EndClient {
        std::unique_ptr<ClientComposition>& client;
        ~EndClient() {
            Tasks::DestroyDetachedTasks();
            client.reset();
            Tasks::DestroyDetachedTasks();
        }
    } endClient{client};
    if (auto startErrors = client->StartApplication(); !startErrors.empty()) {
        for (const auto& e : startErrors) err << "halvrek client: " << e << "\n";
        return fail("the application did not start");
    }

    // The back ends: a window with input and sound, or an off-screen frame alone.
    ::Halvrek::Render::SdlRenderer renderer;
    if (!renderer.Open(options.headless ? ::Halvrek::Render::OutputMode::Offscreen : ::Halvrek::Render::OutputMode::Windowed, WindowWidth, WindowHeight, "halvrek"))
        return fail(options.headless ? "no off-screen frame could be made" : "no window could be opened (try --headless)");
    // The templates' sprites and fonts, by the keys they name.
    if (std::string artError; !RegisterUIArt(renderer, options.content, artError)) return fail(artError);
    if (options.showFps) CreateFpsOverlay(world, renderer.GraphicsApiName());
    ::Halvrek::Input::EventSystem events(world);
    ::Halvrek::Input::SdlInput input(world, events);
    ::Halvrek::Sound::SdlAudio audio;
    // The clips come with the downloadable content, in a window and headless alike (headless has no
    // device: the voices are mixed into nothing, so a clip that does not resolve is still reported).
    SoundClipLoader sounds(catalog, audio);
    std::vector<float> unheard;
    bool closed = false;
    Tasks::FrameHook pumpHook, drawHook;
    if (!options.headless) {
        if (!input.Open()) return fail("the window's input could not be opened");
        if (!audio.Open()) err << "halvrek client: no sound device, playing without sound\n";
        events.onClick = [&](Engine::Component& widget) { PlayClickSound(client->Application(), widget); };
        pumpHook = loop.AddHook(Tasks::FrameStage::Update, [&] {
            if (!input.Pump()) closed = true;
        });
    }
    size_t soundsSeen = 0;
    auto noteMusic = [&] {
        // The music that starts, for --verbose: what a player hears change.
        for (const std::string& clip : audio.StartedSince(soundsSeen))
            if (clip.starts_with("music/")) Log::EngineLog::Info("Sound: music '" + clip + "'");
        soundsSeen = audio.startedCount();
    };
    drawHook = loop.AddHook(Tasks::FrameStage::EndOfFrame, [&] {
        sounds.Pump();
        if (options.headless) {
            // Nobody sees a headless frame, and drawing one costs more than the frame itself: the canvases
            // are laid out as a drawn frame would lay them out, for the touches; a screenshot draws its own.
            ::Halvrek::UI::LayoutScreenCanvases(world);
            audio.Update(world);
            noteMusic();
            unheard.resize(static_cast<size_t>(2 * ::Halvrek::Sound::SdlAudio::SampleRate * HeadlessFrameSeconds));
            audio.Mix(unheard.data(), static_cast<int>(unheard.size() / 2));
            return;
        }
        // A frame that shows what the window shows already is not drawn again: an idle screen costs little.
        (void)renderer.DrawChangedFrame(world);
        audio.Update(world);
        noteMusic();
        if (!audio.isOpen()) {
            unheard.resize(static_cast<size_t>(2 * ::Halvrek::Sound::SdlAudio::SampleRate / 60));
            audio.Mix(unheard.data(), static_cast<int>(unheard.size() / 2));
        }
    });

    scenes.LoadSceneAsync("StartScene");

    ClientComposition::Scene shown = ClientComposition::Scene::None;
    const std::shared_ptr<BattleSessionRunner> battles = client->Application().TryResolve<BattleSessionRunner>();
    int32_t reportedBattle = 0;
    bool resultsShown = false;
    ResultPanels resultPanels;
    // The scripted hand's mouse events, one frame's worth at a time: through SDL's event queue in a window,
    // straight into the window's input handling off screen.
    std::deque<std::vector<SDL_Event>> gesture;
    constexpr int DragFrames = 12;
    const auto windowY = [&world](float fromBottom) { return world.screen.height - static_cast<int>(fromBottom); };
    const auto queueStroke = [&](int fromX, int fromY, int toX, int toY) {  // window pixels from the top left
        gesture.push_back({MouseMotion(fromX, fromY, 0, 0)});
        gesture.push_back({MouseButton(true, fromX, fromY)});
        int lastX = fromX, lastY = fromY;
        for (int i = 1; i <= DragFrames; ++i) {
            const int x = fromX + (toX - fromX) * i / DragFrames, y = fromY + (toY - fromY) * i / DragFrames;
            gesture.push_back({MouseMotion(x, y, x - lastX, y - lastY)});
            lastX = x;
            lastY = y;
        }
        gesture.push_back({MouseButton(false, toX, toY)});
    };
    const auto queueTaps = [&](int x, int y, int taps) {
        gesture.push_back({MouseMotion(x, y, 0, 0)});
        for (int i = 0; i < taps; ++i) {
            gesture.push_back({MouseButton(true, x, y)});
            gesture.push_back({MouseButton(false, x, y)});
            gesture.push_back({});
        }
    };
    bool playing = false;  // a play (or hold) step's stroke is under way
    constexpr int HoldFrames = 30;
    bool holding = false;  // a hold step's finger is down at holdX, holdY (window pixels from the top left)
    int holdX = 0, holdY = 0;
    int nextPrompt = 0;    // the first frame at which the tutorial step answers a prompt again
    std::string lastAnswer;  // the tutorial step's last answer, and how often it came again in a row
    int repeats = 0;
    bool missingTemplates = false;
    bool strict = false;
    int findings = 0;
    bool tapDown = false;  // a tap's finger is down at tapX, tapY (window pixels from the top left)
    int tapX = 0, tapY = 0;
    std::unique_ptr<SampleTexts> samples;  // the templates' sample texts, read at the first screenshot
    std::shared_ptr<const UI::TemplateComponents> templateComponents;
    std::set<std::string> reported;        // the findings printed so far
    size_t next = 0;
    auto stepStarted = std::chrono::steady_clock::now();
    int frame = 0;
    int exitCode = 0;
    bool ended = false;
    auto failStep = [&](const SessionStep& step, const std::string& why) {
        err << "halvrek client: step " << step.line << ": " << why << "\n";
        for (const auto& e : lobbyErrors) err << "halvrek client: lobby: " << e << "\n";
        for (const auto& e : client->BattleSceneErrors()) err << "halvrek client: battle: " << e << "\n";
        exitCode = 1;
        ended = true;
    };
    const auto threadCpu = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    while (!ended) {
        const auto frameStart = std::chrono::steady_clock::now();
        const double cpuStart = options.onFrame ? threadCpu() : 0.0;
        if (!gesture.empty()) {
            for (SDL_Event& e : gesture.front()) {
                if (options.headless) input.Handle(e);
                else SDL_PushEvent(&e);
            }
            gesture.pop_front();
        }
        if (options.headless) {
            loop.RunFrame(HeadlessFrameSeconds);
        } else {
            loop.RunFrame();
        }
        ++frame;
        if (client->LoadedScene() != shown) {
            shown = client->LoadedScene();
            out << "screen: " << ScreenName(shown) << " (frame " << frame << ", " << world.ObjectCount() << " objects)\n" << std::flush;
            for (const auto& e : lobbyErrors) err << "halvrek client: lobby: " << e << "\n";
            lobbyErrors.clear();
            // A screen whose templates are not there loads but shows nothing: say which, and end with 1.
            std::vector<std::string> required;
            if (shown == ClientComposition::Scene::Start) required = {Halvrek::UI::TemplateStore::UIRoot};
            if (shown == ClientComposition::Scene::Lobby) required = {Halvrek::UI::TemplateStore::UIRoot, "UI/MainLobbyPanel"};
            for (const auto& key : required)
                if (!templates.Contains(key)) {
                    err << "halvrek client: the " << ScreenName(shown) << " screen has no template '" << key
                        << "': it is neither built in nor read from the content, so nothing of it is drawn\n";
                    missingTemplates = true;
                }
        }
        if (const auto results = ShownResults(world, resultPanels); results.has_value() != resultsShown) {
            resultsShown = results.has_value();
            if (resultsShown) out << "screen: results (frame " << frame << ")\n" << "result: " << *results << "\n" << std::flush;
        }
        if (battles) {
            // The battle's end as the simulation verified it: a player and its opponent print the same line.
            const auto& end = battles->LastBattleEnd();
            if (end && end->session != reportedBattle) {
                reportedBattle = end->session;
                char hex[17];
                std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(end->checksum));
                out << "battle checksum: tick " << end->tick << " " << hex << "\n" << std::flush;
            }
        }
        if (closed || world.applicationQuitting()) {
            out << "quit\n";
            break;
        }
        if (options.frames > 0 && frame >= options.frames) {
            if (steps && next < steps->size()) {
                err << "halvrek client: the frame limit of " << options.frames << " was reached at step " << (*steps)[next].line << "\n";
                exitCode = 1;
            }
            break;
        }
        if (steps) {
            if (next >= steps->size()) break;
            const SessionStep& step = (*steps)[next];
            const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - stepStarted).count();
            bool done = false;
            switch (step.kind) {
                case SessionStep::Kind::Wait:
                    done = step.argument == "results" ? resultsShown : std::string_view(ScreenName(shown)) == step.argument;
                    if (!done && waited > step.seconds)
                        failStep(step, "the " + step.argument + " screen was not reached within " + std::to_string(int(step.seconds)) +
                                           " s (still on " + ScreenName(shown) + ")");
                    break;
                case SessionStep::Kind::WaitDialog:
                    done = ShownObject(world, step.argument) != nullptr;
                    if (done) {
                        std::string texts;
                        CollectTexts(ShownObject(world, step.argument)->transform(), texts);
                        out << "shown: " << step.argument << " (frame " << frame << "): " << texts << "\n" << std::flush;
                    }
                    else if (waited > step.seconds)
                        failStep(step, "no " + step.argument + " showed within " + std::to_string(int(step.seconds)) + " s");
                    break;
                case SessionStep::Kind::Model:
                    out << ModelLine(client->Application()) << "\n" << std::flush;
                    done = true;
                    break;
                case SessionStep::Kind::WaitSent:
                    done = UnsentTransactions(client->Application()) == 0;
                    if (!done && waited > step.seconds)
                        failStep(step, std::to_string(UnsentTransactions(client->Application())) + " transactions were still unsent after " +
                                           std::to_string(int(step.seconds)) + " s");
                    break;
                case SessionStep::Kind::WaitFile:
                    done = fs::exists(step.argument, ec);
                    if (!done && waited > step.seconds)
                        failStep(step, "no file " + step.argument + " within " + std::to_string(int(step.seconds)) + " s");
                    break;
                case SessionStep::Kind::WaitBattleEnd:
                    done = shown != ClientComposition::Scene::Battle;
                    if (!done && waited > step.seconds) failStep(step, "the battle did not end within " + std::to_string(int(step.seconds)) + " s");
                    break;
                case SessionStep::Kind::Press:
                case SessionStep::Kind::PressIf: {
                    if (Engine::GameObject* object = ActiveButton(world, step.argument)) {
                        done = object->GetComponent<Halvrek::UI::Button>()->Press();
                        out << "pressed " << step.argument << (done ? "" : " (not interactable yet)") << "\n";
                    }
                    if (done) break;
                    if (step.kind == SessionStep::Kind::PressIf && waited > step.seconds) {
                        out << "no " << step.argument << " to press\n";
                        done = true;
                    } else if (step.kind == SessionStep::Kind::Press && waited > 10) {
                        failStep(step, "no active button '" + step.argument + "' to press within 10 s");
                    }
                    break;
                }
                case SessionStep::Kind::Play: {
                    // Through the window's own input path: a press on the card, a drag, a release on the point.
                    if (!playing) {
                        if (const auto at = PlayableCard(world, step.slot)) {
                            queueStroke(static_cast<int>(at->x), windowY(at->y), step.x, step.y);
                            playing = true;
                        } else if (shown != ClientComposition::Scene::Battle || waited > step.seconds) {
                            failStep(step, "the hand's card " + std::to_string(step.slot) + " could not be played within " +
                                               std::to_string(int(step.seconds)) + " s");
                        }
                        break;
                    }
                    if (!gesture.empty()) break;
                    playing = false;
                    done = true;
                    if (resultsShown || shown != ClientComposition::Scene::Battle)
                        out << "card " << step.slot << " let go at " << step.x << "," << step.y << " after the battle's end\n";
                    else
                        out << "played card " << step.slot << " at " << step.x << "," << step.y << "\n";
                    break;
                }
                case SessionStep::Kind::Tutorial: {
                    if (resultsShown) {
                        out << "tutorial: the results are up\n";
                        done = true;
                        break;
                    }
                    if (shown != ClientComposition::Scene::Battle) {
                        failStep(step, std::string("no guided battle is up (on ") + ScreenName(shown) + ")");
                        break;
                    }
                    if (waited > step.seconds) {
                        failStep(step, "the guided battle's results were not up within " + std::to_string(int(step.seconds)) + " s");
                        break;
                    }
                    // A pause after each answer, as a player's: the battle takes the answer before the prompt goes.
                    if (!gesture.empty() || frame < nextPrompt) break;
                    const auto prompt = ShownTutorialPrompt(world);
                    if (!prompt) break;
                    const int fromX = static_cast<int>(prompt->from.x), fromY = windowY(prompt->from.y);
                    const std::string answer = prompt->what + " " + std::to_string(fromX) + "," + std::to_string(fromY);
                    repeats = answer == lastAnswer ? repeats + 1 : 0;
                    lastAnswer = answer;
                    if (repeats >= 5) {
                        // The picture of where it stuck, for the one who reads the failure.
                        const fs::path folder = options.screenshots ? *options.screenshots : options.data / "screenshots";
                        fs::create_directories(folder, ec);
                        renderer.DrawFrame(world);
                        (void)renderer.SavePng((folder / "tutorial-stuck.png").string());
                        failStep(step, "the tutorial's prompt (" + answer + ") stayed after five answers; its picture: " +
                                           (folder / "tutorial-stuck.png").string());
                        break;
                    }
                    if (prompt->kind == TutorialPrompt::Kind::Stroke) {
                        queueStroke(fromX, fromY, static_cast<int>(prompt->to.x), windowY(prompt->to.y));
                        out << "tutorial: stroke from " << fromX << "," << fromY << " to " << static_cast<int>(prompt->to.x) << ","
                            << windowY(prompt->to.y);
                        // A stroke that starts on the interface is the interface's, not the battlefield's.
                        if (Halvrek::UI::IsOverScreenUI(world, prompt->from)) out << " (from the interface)";
                        out << "\n";
                    } else {
                        queueTaps(fromX, fromY, prompt->kind == TutorialPrompt::Kind::DoubleTap ? 2 : 1);
                        out << "tutorial: " << prompt->what << " at " << fromX << "," << fromY << "\n";
                    }
                    out << std::flush;
                    nextPrompt = frame + 90;
                    break;
                }
                case SessionStep::Kind::If:
                case SessionStep::Kind::IfDialog: {
                    const bool shows = step.kind == SessionStep::Kind::IfDialog
                                           ? ShownObject(world, step.argument) != nullptr
                                           : (step.argument == "results" ? resultsShown : std::string_view(ScreenName(shown)) == step.argument);
                    if (shows) {
                        done = true;
                    } else if (waited > step.seconds) {
                        out << "no " << step.argument << (step.kind == SessionStep::Kind::IfDialog ? "" : " screen") << " within "
                            << int(step.seconds) << " s: its steps are skipped\n";
                        next = step.skipTo;
                        stepStarted = std::chrono::steady_clock::now();
                    }
                    break;
                }
                case SessionStep::Kind::End:
                    done = true;
                    break;
                case SessionStep::Kind::Sleep:
                    done = waited >= step.seconds;
                    break;
                case SessionStep::Kind::Screenshot: {
                    const fs::path folder = options.screenshots ? *options.screenshots : options.data / "screenshots";
                    fs::create_directories(folder, ec);
                    const fs::path file = folder / (step.argument + ".png");
                    renderer.DrawFrame(world);
                    if (!renderer.SavePng(file.string())) {
                        failStep(step, "cannot write " + file.string());
                    } else {
                        out << "screenshot: " << file.string() << " (" << renderer.lastFrame().graphics << " graphics, "
                            << renderer.lastFrame().texts << " texts)\n";
                        if (!samples) {
                            samples = std::make_unique<SampleTexts>();
                            templateComponents = ProductionTemplateComponents();
                            for (const UI::TemplateFile& template_ : EmbeddedTemplateFiles()) samples->Add(template_, *templateComponents);
                        }
                        FrameCheckOptions check;
                        check.samples = samples.get();
                        check.failedLoads = failedLoads.Take();
                        std::vector<Finding> seen = CheckFrame(world, renderer, check);
                        // The composition of every screen up: links and looked-up children, label keys.
                        for (Engine::GameObject* o : world.Objects())
                            if (o->activeInHierarchy() && o->name().starts_with("UIRoot"))
                                for (Engine::Transform* screen : o->transform().children())
                                    if (screen->gameObject().activeInHierarchy())
                                        for (Finding& f : CheckComposition(*templateComponents, screen->gameObject())) seen.push_back(std::move(f));
                        for (const Finding& f : seen) {
                            // Each finding once, on the first picture that shows it (a screen under a popup shows
                            // its own again).
                            if (!reported.insert(f.path + "|" + f.kind).second) continue;
                            out << "finding: " << FindingLine(step.argument, f) << "\n";
                            if (strict) ++findings;
                        }
                        out << std::flush;
                    }
                    done = true;
                    break;
                }
                case SessionStep::Kind::Tap: {
                    // Down on one frame, up on the next, at the object's middle, as a finger would.
                    if (tapDown) {
                        input.Handle(MouseButton(false, tapX, tapY));
                        out << "tapped " << step.argument << " at " << tapX << "," << tapY << "\n";
                        tapDown = false;
                        done = true;
                        break;
                    }
                    Engine::GameObject* object = ShownObject(world, step.argument);
                    const auto* rect = object ? dynamic_cast<const Engine::RectTransform*>(&object->transform()) : nullptr;
                    if (rect) {
                        ::Halvrek::UI::LayoutScreenCanvases(world);
                        const Engine::Rect r = ::Halvrek::UI::ScreenRectOf(*rect, nullptr);
                        tapX = static_cast<int>(r.x + r.width / 2);
                        tapY = world.screen.height - static_cast<int>(r.y + r.height / 2);
                        tapDown = true;
                        input.Handle(MouseButton(true, tapX, tapY));
                    } else if (waited > step.seconds) {
                        failStep(step, "no '" + step.argument + "' to tap within " + std::to_string(int(step.seconds)) + " s");
                    }
                    break;
                }
                case SessionStep::Kind::Hold:
                case SessionStep::Kind::LetGo: {
                    // A finger put down, held a moment (a squad takes an order drawn only after that), drawn to
                    // the second point and kept there until let go: what it shows can be pictured meanwhile.
                    if (!playing) {
                        if (step.kind == SessionStep::Kind::LetGo) {
                            if (!holding) {
                                failStep(step, "let-go without a held finger");
                                break;
                            }
                            gesture.push_back({MouseButton(false, holdX, holdY)});
                            holding = false;
                        } else {
                            int fromX = step.x, fromY = step.y;
                            if (step.argument == "squad") {
                                const auto squad = OwnSquadInWindow(world, *client);
                                if (!squad) {
                                    if (shown != ClientComposition::Scene::Battle || waited > 30) failStep(step, "no squad of the player's to hold within 30 s");
                                    break;
                                }
                                fromX = static_cast<int>(squad->x);
                                fromY = static_cast<int>(squad->y);
                            }
                            if (holding) gesture.push_back({MouseButton(false, holdX, holdY)});
                            gesture.push_back({MouseMotion(fromX, fromY, 0, 0)});
                            gesture.push_back({MouseButton(true, fromX, fromY)});
                            for (int i = 0; i < HoldFrames; ++i) gesture.push_back({});
                            int lastX = fromX, lastY = fromY;
                            for (int i = 1; i <= DragFrames; ++i) {
                                const int x = fromX + (step.toX - fromX) * i / DragFrames, y = fromY + (step.toY - fromY) * i / DragFrames;
                                gesture.push_back({MouseMotion(x, y, x - lastX, y - lastY)});
                                lastX = x;
                                lastY = y;
                            }
                            holding = true;
                            holdX = step.toX;
                            holdY = step.toY;
                        }
                        playing = true;
                        break;
                    }
                    if (!gesture.empty()) break;
                    playing = false;
                    done = true;
                    if (step.kind == SessionStep::Kind::Hold)
                        out << "holding from " << (step.argument == "squad" ? std::string("the squad") : std::to_string(step.x) + "," + std::to_string(step.y))
                            << " at " << holdX << "," << holdY << "\n";
                    else
                        out << "let go at " << holdX << "," << holdY << "\n";
                    break;
                }
                case SessionStep::Kind::Strict:
                    strict = true;
                    done = true;
                    break;
                case SessionStep::Kind::Quit:
                    ended = true;
                    done = true;
                    break;
                case SessionStep::Kind::Close: {
                    // As the window's close button: a quit event through SDL's queue, which the input pump takes.
                    if (options.headless) {
                        closed = true;
                    } else {
                        SDL_Event quit{};
                        quit.type = SDL_QUIT;
                        SDL_PushEvent(&quit);
                    }
                    done = true;
                    break;
                }
            }
            if (done && !ended) {
                ++next;
                stepStarted = std::chrono::steady_clock::now();
            }
        }
        // The display rate: a frame every 1/frameRate s at most, so an idle window sleeps most of the time.
        // Off screen a frame is 1/60 s of game time but may come sooner, though not much: the room's and the server's waits count wall-clock seconds, and a
        // client whose clock ran far ahead of them would give up on its peer's inputs before they can arrive.
        // A late frame still leaves the HTTP and hub threads a moment for their answers.
        // In a window the graphics quality's frame rate (when it sets one) caps it further.
        const int qualityRate = world.renderSettings.targetFrameRate;
        const int frameRate = qualityRate > 0 ? std::min(options.frameRate, qualityRate) : options.frameRate;
        const auto frameWall = options.headless ? HeadlessFrameWall
                                                : std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                      std::chrono::duration<double>(1.0 / std::max(1, frameRate)));
        if (options.onFrame) options.onFrame(ScreenName(shown), threadCpu() - cpuStart);
        const auto spent = std::chrono::steady_clock::now() - frameStart;
        if (spent < frameWall) std::this_thread::sleep_for(frameWall - spent);
        else if (options.headless) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    world.QuitApplication();
    if (exitCode == 0 && findings > 0) {
        err << "halvrek client: the session ran, but the check of its screenshots found " << findings << " findings (see above)\n";
        exitCode = 3;
    }
    if (exitCode == 0 && missingTemplates) {
        err << "halvrek client: the session ran, but screens were missing their templates (see above)\n";
        exitCode = 1;
    }
    return exitCode;
}

} // namespace Halvrek::Client::App
