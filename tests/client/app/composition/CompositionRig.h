#pragma once
// The composition root over real engine objects: a local content catalog with the preload content, the
// first panels and the client settings database; the built-in resources of the embedded content; the
// start scene and the lobby installed in the scene manager, each loading its scope; hand-driven clocks.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <typeindex>
#include <vector>

#include "client/app/composition/ClientComposition.h"
#include "meta/model/MetaModelForward.h"
#include "meta/rules/settings/GameSettingsForward.h"
#include "platform/tasks/Clocks.h"
#include "tests/client/shell/assets/ContentFixture.h"

// The rig's servers live in its .cpp; a test that talks to one includes its header.
namespace Halvrek::Testing {
class LoopbackHttpServer;
class TestHubServer;
struct RecordedRequest;
struct TestAnswer;
}  // namespace Halvrek::Testing

namespace Halvrek::Client::Testing {

// The start scene's preload content, the client settings database and the lobby panels.
std::vector<ContentEntry> ClientContent();
// Adds the panels' templates under "UI/", each template's bytes its own name.
void AddPanels(std::vector<ContentEntry>& entries, std::initializer_list<const char*> panels);
// The client content with the panels' templates added.
std::vector<ContentEntry> ClientContentWith(std::initializer_list<const char*> panels);

struct CompositionRig {
private:
    struct Servers;
    std::unique_ptr<Servers> servers_;

public:
    // The meta server's HTTP API on 127.0.0.1: every probe answers 200 unless a test says otherwise.
    Halvrek::Testing::LoopbackHttpServer& server;
    // The meta-server hub on 127.0.0.1 (TLS with a test CA): it takes the signed-in session's token and
    // serves an empty model.
    Halvrek::Testing::TestHubServer& hub;
    ContentFolder folder{ClientContent()};
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    Engine::World world{loop};
    Engine::SceneManager scenes{world};
    Engine::TweenManager tweens{loop};
    Engine::ContentCatalog catalog{loop, folder.root, folder.storage};
    Engine::Resources resources;
    Halvrek::UI::TemplateStore templates{world};
    std::filesystem::path prefs = folder.base / "player.prefs";
    std::unique_ptr<ClientComposition> client;
    std::vector<std::string> lobbyErrors;
    std::atomic<int> approvedBatches{0};

    CompositionRig();
    void ConstructEngine();
    ~CompositionRig();
    CompositionRig(const CompositionRig&) = delete;
    CompositionRig& operator=(const CompositionRig&) = delete;

    ClientComposition::Configuration Configuration();
    ClientComposition& Make(ClientComposition::Configuration c) {
        client = std::make_unique<ClientComposition>(loop, std::move(c));
        return *client;
    }
    ClientComposition& Make() { return Make(Configuration()); }
    // Replaces the content folder's catalog by these entries; the catalog is read when the asset
    // provider starts, so this goes before.
    void StageContent(const std::vector<ContentEntry>& entries);
    [[nodiscard]] Rpc::RpcChannelConfig HubEndpoint() const;
    // The model director's load of the hub's model; whether it loaded.
    bool LoadModel();
    // Whether the command executor holds a transaction whose command type ends with the suffix.
    bool SentOne(std::string_view suffix);
    // Whether the hub has had a call of the method; with a text, one whose argument bytes hold it.
    bool HubCalled(int32_t method);
    bool HubCalled(int32_t method, std::string_view containing);
    // Whether an approval batch that reached the hub names the command.
    bool HubApproved(std::string_view command);
    // The game settings a new account's server sends: a trophy road of two arenas, an emoji deck, the war pass and its
    // token pool, a daily-login calendar, the default battle mode and the flag capture, and the battle rating factors.
    static std::shared_ptr<SharedLogic::GameSettingsModels::GameSettings> NewGameSettings();
    // A new player's model under the settings, with a seed and its generator's stored state; with cards, the
    // player owns six knights and two fireballs.
    static SharedLogic::MetaModels::MetaModel NewPlayerModel(const SharedLogic::GameSettingsModels::GameSettings& settings,
                                                             bool withCards);
    // An emoji system of one deck set: decks of the given slots, each code an emoji open from the start.
    static void SetEmojis(SharedLogic::GameSettingsModels::GameSettings& settings, const std::vector<std::string>& codes,
                          int32_t deckCount, int32_t slotCount);
    // Puts them into the settings provider, as the start scene does before the model loads.
    void GiveGameSettings();
    // The start scene's settings download answers with them.
    void ServeNewAccountSettings();
    // The HTTP API's answers unless a test sets its own handler: the guest sign-in gets the hub's token and
    // this account id, the settings download what ServeNewAccountSettings gave; everything else 404.
    static constexpr const char* SignedInUserId = "guest-17";
    Halvrek::Testing::TestAnswer ApiAnswer(const Halvrek::Testing::RecordedRequest& request);
    std::mutex servedMutex;
    std::string servedSettings;
    // Starts the application scope and, when it started, signs the session in as the hub expects.
    std::vector<std::string> StartSignedIn();

    // Frames of 0.1 s that move the real-time clock and the calendar together; each leaves the HTTP
    // transfers a millisecond of real time to answer in.
    void Frame() {
        realtime.AdvanceSeconds(0.1);
        wall.Advance(Wire::TimeSpan::FromMilliseconds(100));
        loop.RunFrame(0.1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    // Frames until the condition holds, bounded in real time (the hub and HTTP answer from other threads).
    bool FramesUntil(const std::function<bool()>& condition, double limitSeconds = 15) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
        while (!condition() && std::chrono::steady_clock::now() < until) Frame();
        return condition();
    }
};

// A child of the parent, carrying a new component of the type.
template <class T>
T& Child(Engine::GameObject& parent, const std::string& name) {
    auto& child = parent.world().CreateUIObject(name);
    child.transform().SetParent(&parent.transform());
    return child.AddComponent<T>();
}

// The first active view of the type among the live objects.
template <class TView>
TView* LiveView(Engine::World& world) {
    for (auto* object : world.Objects())
        if (object->activeInHierarchy())
            if (auto* view = object->GetComponent<TView>()) return view;
    return nullptr;
}

// The application scope started, signed in and given the game settings.
struct SignedInApplicationTest : CompositionRig, ::testing::Test {
    void SetUp() override {
        Make();
        ASSERT_EQ(StartSignedIn(), std::vector<std::string>{});
        GiveGameSettings();
    }
    DI::DiContainer& App() { return client->Application(); }
};

// One row of a table of bound contracts: how to resolve it and the real class it must resolve to.
struct ResolutionRow {
    const char* service;
    std::function<std::shared_ptr<void>()> resolve;
    std::function<std::type_index()> dynamic;
    std::type_index expected;
};

template <class Resolve>
ResolutionRow Resolution(const char* service, Resolve resolve, std::type_index expected) {
    auto dynamic = [resolve] {
        const auto object = resolve();
        return object ? std::type_index(typeid(*object)) : std::type_index(typeid(void));
    };
    return ResolutionRow{service, [resolve] { return std::shared_ptr<void>(resolve()); }, dynamic, expected};
}

// Every contract resolves to its real class, and to the same instance each time.
inline void ExpectRealAndSingle(const std::vector<ResolutionRow>& table) {
    for (const auto& r : table) EXPECT_EQ(r.dynamic(), r.expected) << r.service;
    for (const auto& r : table) EXPECT_EQ(r.resolve(), r.resolve()) << r.service;
}

} // namespace Halvrek::Client::Testing
