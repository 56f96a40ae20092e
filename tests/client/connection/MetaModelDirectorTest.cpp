// Loading the model over the hub, checking a model from the server against the local one, and the
// fake reload.
#include "client/connection/MetaModelDirector.h"
#include "meta/model/hub/HubMethodId.h"
#include "client/hub/HubPayloads.h"
#include "meta/model/MetaModel.h"
#include "meta/model/hashing/Hashing.h"
#include "meta/model/random/RandomExtensions.h"
#include "tests/client/connection/ConnectionTestSupport.h"

namespace Halvrek::Testing {
namespace {

using namespace SharedLogic::Hub;
using SharedLogic::MetaModels::MetaModel;
using R = Client::ServerCommunicationResult;

// Sets three fields and leaves the others as MetaModel's constructor makes them. The seed and the
// generator state are independent: ModelWith(11, 77) has randomSeed 11 but draws numbers as
// MetaRandom(77) does.
MetaModel ModelWith(int32_t seed, int32_t generatorSeed, int64_t loadTicks = 0) {
    MetaModel m;
    m.randomSeed = seed;
    // The state is taken before any number is drawn, so a test can predict the director's next
    // number with its own generator of the same seed.
    m.lastRandomState = SharedLogic::RandomExtensions::GetState(SharedLogic::MetaRandom(generatorSeed));
    m.loadTime = Wire::DateTime(loadTicks, Wire::DateTimeKind::Utc);
    return m;
}

// Records the director's signals in one list, so tests can check their order as well as their
// presence. A load fills the list too, which is why tests clear it between Load() and the step
// they are about.
class MetaModelDirectorTest : public HubFixture {
protected:
    MetaModelDirectorTest() : models(signals, *hubs, connection, collector, log) {
        subs.push_back(signals.Subscribe<Meta::RestoreNotApprovedTransactionListSignal>(
            std::function<void(const Meta::RestoreNotApprovedTransactionListSignal&)>(
                [this](const Meta::RestoreNotApprovedTransactionListSignal& s) {
                    fired.push_back("restore");
                    restoredOn.push_back(s.metaModel);
                    // Plays the part of reapplying unapproved local changes, by editing the very
                    // object the signal carries. While no test sets it, the server's model passes
                    // through unchanged.
                    if (replay) replay(*s.metaModel);
                })));
        subs.push_back(signals.Subscribe<Meta::MetaModelUpdatedSignal>(
            std::function<void(const Meta::MetaModelUpdatedSignal&)>([this](const Meta::MetaModelUpdatedSignal& s) {
                fired.push_back("updated");
                updatedWith.push_back(s.metaModel);
            })));
        subs.push_back(signals.Subscribe<Meta::GenerateRandomMetaSignal>(
            std::function<void()>([this] { fired.push_back("generate"); })));
    }
    // Pumps until the load ends and passes on its result. The check is an EXPECT because gtest's
    // ASSERT macros need a function that returns void.
    bool Load() {
        auto loading = models.LoadMetaModel();
        EXPECT_TRUE(PumpUntil([&] { return loading.IsCompleted(); }));
        return loading.GetResult();
    }
    // Fires the signal directly, without the server. The model is copied into a new shared object,
    // so a test can pass a temporary and later recognise the pushed object by its identity.
    void Push(const MetaModel& m) { signals.Fire(Meta::MetaModelReloadedSignal{std::make_shared<MetaModel>(m)}); }

    Meta::MetaModelDirector models;
    std::vector<std::string> fired;
    std::vector<Meta::MetaModelRef> restoredOn, updatedWith;
    std::function<void(MetaModel&)> replay;
    // Declared last and so destroyed first: the handles go before the lists and the replay
    // function that their handlers use.
    std::vector<Signals::SignalSubscription> subs;
};

TEST_F(MetaModelDirectorTest, TheFirstLoadConnectsInstallsReplaysAndAnnounces) {
    EXPECT_THROW((void)models.MetaModel(), std::logic_error);
    server.SetModelBytes(WritePayload(ModelWith(11, 77)));
    EXPECT_TRUE(Load());
    EXPECT_EQ(server.Connections().size(), 1u);
    ASSERT_TRUE(models.HasModel());
    EXPECT_EQ(models.MetaModel().randomSeed, 11);
    // The replay has to come before the announcement, so that listeners to "updated" see a model
    // that already holds the local changes.
    EXPECT_EQ(fired, (std::vector<std::string>{"restore", "updated", "generate"}));
    // These compare references, not contents: the object replayed on, the one announced and the
    // one installed are the same.
    EXPECT_EQ(restoredOn[0], models.CurrentModel());
    EXPECT_EQ(updatedWith[0], models.CurrentModel());
    // Seeded with 77 as the model's generator was, while randomSeed is 11, so the check tells the
    // two sources apart.
    SharedLogic::MetaRandom expected(77);
    EXPECT_EQ(models.Random().Next(), expected.Next());  // the generator comes from the model's state
    EXPECT_TRUE(log.Contains("ChannelState: Ready metaHub: MetaGameHubClient"));
    EXPECT_TRUE(log.Contains("MetaModel updated: True"));
    EXPECT_TRUE(problems.empty());
}

TEST_F(MetaModelDirectorTest, AFailedLoadIsReportedAndRestartsTheClient) {
    server.SetHandler(HubMethods::LoadMetaModel,
                      [](const HubCall&) { return TestHubServer::Reply::Error(13, "model store down"); });
    // A failed load comes back as false, not as an exception. The server's own text survives only
    // in the reported problem and the log.
    EXPECT_FALSE(Load());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].ProblemType, Net::Problems::LoadModelError);
    EXPECT_NE(problems[0].Message.find("model store down"), std::string::npos);
    EXPECT_TRUE(log.Contains("Can't load meta model:\n"));
    EXPECT_EQ(dialog.shown, std::vector<R>{R::InternetNotAvailable});
    EXPECT_FALSE(models.HasModel());
    EXPECT_TRUE(fired.empty());
}

TEST_F(MetaModelDirectorTest, AFailedConnectIsReportedTwiceButShowsOneDialog) {
    server.SetRefuseAll(true);
    // Far more refreshes than the loop below has room for: 40 rounds of 0.5 s make 20 s, which
    // holds six full waits of 3 s.
    tokens.tokenGoodAfterRefreshes = 100;
    auto loading = models.LoadMetaModel();
    for (int i = 0; i < 40 && !loading.IsCompleted(); ++i) {  // refusals after the first wait 3 s each
        // The result is ignored because most rounds end with the load still running. The short
        // pump lets network answers arrive before the clock is moved on for the retry delay.
        PumpUntil([&] { return loading.IsCompleted(); }, std::chrono::milliseconds(50));
        Advance(0.5);
    }
    ASSERT_TRUE(loading.IsCompleted());
    EXPECT_FALSE(loading.GetResult());
    // Each stage reports for itself: first the connect that gave up, then the load that finds no
    // hub to call. The dialog must still appear once.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].ProblemType, Net::Problems::ConnectToMetaHubFailed);
    EXPECT_EQ(problems[1].ProblemType, Net::Problems::LoadModelError);
    EXPECT_EQ(problems[1].Message, "metaHub is null");
    EXPECT_EQ(dialog.shown.size(), 1u);
}

TEST_F(MetaModelDirectorTest, AServerModelIsReplayedOnThenInstalledWhenItMatches) {
    Push(ModelWith(1, 5));  // nothing installed yet: ignored
    EXPECT_TRUE(fired.empty());

    // The local model carries a change the server has not approved yet (its load time here).
    server.SetModelBytes(WritePayload(ModelWith(1, 5, 1000)));
    ASSERT_TRUE(Load());
    fired.clear();
    const Meta::MetaModelRef local = models.CurrentModel();

    // Turns the pushed (2, 5, 0) into (2, 5, 1000). Against the local (1, 5, 1000) only randomSeed
    // is left to differ, and that is copied to the local model before the two are compared, so
    // they match.
    replay = [](MetaModel& m) { m.loadTime = Wire::DateTime(1000, Wire::DateTimeKind::Utc); };
    Push(ModelWith(2, 5, 0));
    EXPECT_TRUE(log.Contains("Model reloaded!!!"));
    EXPECT_EQ(fired, (std::vector<std::string>{"restore", "updated", "generate"}));  // one replay only
    EXPECT_NE(models.CurrentModel(), local);
    EXPECT_EQ(models.CurrentModel(), restoredOn.back());  // the pushed object is installed
    EXPECT_EQ(models.MetaModel().randomSeed, 2);
    EXPECT_TRUE(problems.empty());
}

TEST_F(MetaModelDirectorTest, AServerModelThatDiffersAfterTheReplayRestartsInsteadOfInstalling) {
    server.SetModelBytes(WritePayload(ModelWith(1, 5, 1000)));
    ASSERT_TRUE(Load());
    fired.clear();
    const Meta::MetaModelRef local = models.CurrentModel();
    // Load time (0 against 1000) and generator state (9 against 5) both differ, and copying the
    // seed settles neither.
    Push(ModelWith(3, 9, 0));  // nothing replays the local change
    // The comparison follows the replay, so "restore" is fired even for a model that is then
    // rejected; "updated" and "generate" are not.
    EXPECT_EQ(fired, std::vector<std::string>{"restore"});
    EXPECT_EQ(models.CurrentModel(), local);
    // A rejected model still leaves a trace: the installed object stays, but its seed has gone
    // from 1 to 3.
    EXPECT_EQ(local->randomSeed, 3);  // the seed is taken over all the same
    EXPECT_EQ(ProblemTexts(), std::vector<std::string>{"ReloadModelProblem: hashLocal is not equal to hashRemote"});
    EXPECT_EQ(dialog.shown, std::vector<R>{R::InternetNotAvailable});
    EXPECT_EQ(connectionErrors, 1);
}

TEST_F(MetaModelDirectorTest, AFakeReloadInstallsAnEqualCopyWithoutAReplay) {
    signals.Fire(Client::FakeReloadMetaModel{});  // no model: nothing
    EXPECT_TRUE(fired.empty());
    server.SetModelBytes(WritePayload(ModelWith(4, 6, 123)));
    ASSERT_TRUE(Load());
    fired.clear();
    // Holding this reference keeps the old object alive, so the copy cannot land on the same
    // address and the inequality below is meaningful.
    const Meta::MetaModelRef before = models.CurrentModel();
    signals.Fire(Client::FakeReloadMetaModel{});
    // There is no "restore" because the copy is made from the local model, which already holds its
    // changes.
    EXPECT_EQ(fired, (std::vector<std::string>{"updated", "generate"}));
    EXPECT_NE(models.CurrentModel(), before);
    EXPECT_TRUE(SharedLogic::Hashing::CompareObjects(*models.CurrentModel(), *before));
}

}  // namespace
}  // namespace Halvrek::Testing
