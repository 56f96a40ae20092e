// Server results, the dialog restart, the long-absence restart and the restart wait.
#include "meta/model/MetaModel.h"
#include "tests/client/connection/ConnectionTestSupport.h"

namespace Halvrek::Testing {
namespace {

using Client::ServerCommunicationResult;
using Outcome = Net::ServerResponse::Outcome;
using R = Client::ServerCommunicationResult;

// Checks how server answers become results and what follows from them: a problem report, a dialog,
// a signal and a game restart. The fixture's backend raises or withholds answers, while its
// dialog, restarter and problem list record what the director did. In the dialog path a restart
// waits until the dialog is closed, whereas a long absence restarts directly. Absence is measured
// by moving the wall clock, and the restart wait by advancing the fixture's own time.
class ConnectionDirectorTest : public ConnectionFixture {};

TEST_F(ConnectionDirectorTest, EveryAnswerMapsToItsResult) {
    struct Case {
        Net::ServerResponse response;
        R expected;
    };
    // Success ends the matter even with status 500. After that the error text outranks the status,
    // so 503 with a failed connect counts as missing internet. Of the plain statuses, 412 and 521
    // have results of their own, other values from 500 up mean an unavailable server, and 499 or
    // 404 pass as Ok.
    const Case cases[] = {
        {{Outcome::Success, 500, ""}, R::Ok},  // the outcome is looked at first
        {{Outcome::ProtocolError, 404, "Not Found"}, R::Ok},
        {{Outcome::ProtocolError, 0, ""}, R::Ok},
        {{Outcome::ProtocolError, 499, ""}, R::Ok},
        {{Outcome::ProtocolError, 412, ""}, R::WrongVersion},
        {{Outcome::ProtocolError, 521, ""}, R::ServerOnMaintenance},
        {{Outcome::ProtocolError, 500, ""}, R::ServerNotAvailable},
        {{Outcome::ProtocolError, 503, ""}, R::ServerNotAvailable},
        {{Outcome::ConnectionError, 0, ""}, R::InternetNotAvailable},
        {{Outcome::ProtocolError, 0, "Request timeout"}, R::InternetNotAvailable},
        {{Outcome::DataProcessingError, 521, "Cannot resolve destination host"}, R::InternetNotAvailable},
        {{Outcome::ProtocolError, 503, "Cannot connect to destination host"}, R::InternetNotAvailable},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(connection.Validate(c.response), c.expected)
            << "status " << c.response.statusCode << " error '" << c.response.error << "'";
    }
    // A 404 is Ok for the caller but still leaves a trace in the log.
    EXPECT_TRUE(log.Contains("Code: 404 Error: Not Found"));
    EXPECT_TRUE(log.Contains("Update required!"));
    EXPECT_TRUE(log.Contains("Server not available!"));
}

TEST_F(ConnectionDirectorTest, AFailingResponseIsReportedThenShownThenRestartsOnlyWhenNoDialogStands) {
    backend.Raise({Outcome::ProtocolError, 404, "Not Found"});  // Ok: nothing at all
    EXPECT_TRUE(problems.empty());
    EXPECT_TRUE(dialog.shown.empty());

    // Two failures in a row: both are reported, but the second finds a dialog standing and opens
    // none, so the player sees the first result.
    backend.Raise({Outcome::ProtocolError, 503, ""});
    backend.Raise({Outcome::ProtocolError, 521, ""});  // the dialog of the first already stands
    EXPECT_EQ(ProblemTexts(), (std::vector<std::string>{"CheckConnectionFailed: ServerNotAvailable",
                                                          "CheckConnectionFailed: ServerOnMaintenance"}));
    EXPECT_TRUE(log.Contains("ConnectionProblem: CheckConnectionFailed ServerNotAvailable"));
    ASSERT_EQ(dialog.shown, std::vector<R>{R::ServerNotAvailable});
    EXPECT_EQ(restarter.restarts, 0);  // not before the player closes the dialog
    dialog.Close();
    EXPECT_EQ(restarter.restarts, 1);
    EXPECT_EQ(connectionErrors, 0);  // this path keeps the hub connection
}

TEST_F(ConnectionDirectorTest, BothProbesFailingGiveTheServerResultOneDialogAndOneRestart) {
    // A fresh gate holds the answers back, which lets the test look at the check while it is still
    // waiting.
    backend.gate = {};
    backend.serverAnswer = {Outcome::ProtocolError, 503, ""};
    backend.versionAnswer = {Outcome::ProtocolError, 412, ""};
    auto checked = connection.CheckAllConnections();
    EXPECT_FALSE(checked.IsCompleted());
    // Opening the gate finishes the whole check within this call; no time has to pass.
    backend.gate.SetValue({});
    ASSERT_TRUE(checked.IsCompleted());
    // Both probes failed with different results, and that of the server outranks the wrong
    // version.
    EXPECT_EQ(checked.GetResult(), R::ServerNotAvailable);
    // Each probe reports its own problem, while the dialog and the later restart happen once for
    // both.
    EXPECT_EQ(problems.size(), 2u);
    EXPECT_EQ(dialog.shown.size(), 1u);
    dialog.Close();
    EXPECT_EQ(restarter.restarts, 1);

    // The gate stays open from here on, so the remaining checks are complete as soon as they
    // return. With a healthy server the version result comes through.
    backend.serverAnswer = {Outcome::Success, 200, ""};
    auto version = connection.CheckAllConnections();
    EXPECT_EQ(version.GetResult(), R::WrongVersion);
    backend.versionAnswer = {Outcome::Success, 200, ""};
    auto ok = connection.CheckAllConnections();
    EXPECT_EQ(ok.GetResult(), R::Ok);
    // Cuts the connection itself, which the internet check reports without looking at the two
    // answers.
    backend.connection = false;
    auto internet = connection.CheckInternetAvailability();
    EXPECT_EQ(internet.GetResult(), R::InternetNotAvailable);
}

TEST_F(ConnectionDirectorTest, TheDesyncRestartFiresTheSignalShowsTheDialogAndIsRefusedWhileOneRuns) {
    connection.RestartGameAfterModelDesync();
    // The signal goes out right away, before the player has closed the dialog.
    EXPECT_EQ(connectionErrors, 1);
    ASSERT_EQ(dialog.shown, std::vector<R>{R::InternetNotAvailable});
    connection.RestartGameAfterError(R::ServerNotAvailable);  // dialog open: nothing, not even the signal
    EXPECT_EQ(connectionErrors, 1);
    dialog.Close();
    EXPECT_EQ(restarter.restarts, 1);
    // The dialog is closed by now, so it is the running restart that refuses this request, again
    // without a signal.
    connection.RestartGameAfterModelDesync();  // a restart is in progress
    EXPECT_EQ(connectionErrors, 1);
    EXPECT_EQ(dialog.shown.size(), 1u);
}

TEST_F(ConnectionDirectorTest, TwoRequestsBeforeTheDialogShowsItselfOpenMakeOneDialogAndOneRestart) {
    // The dialog is shown but does not yet say that it is open. The director therefore has to
    // remember its own pending request, or the second call would show another dialog.
    dialog.showsOpen = false;
    connection.RestartGameAfterModelDesync();
    connection.RestartGameAfterModelDesync();  // the refused connect, then the model load that follows it
    EXPECT_EQ(connectionErrors, 1);
    EXPECT_EQ(dialog.shown.size(), 1u);
    // Closing it once has to give one restart, although two requests were made.
    dialog.Close();
    EXPECT_EQ(restarter.restarts, 1);
}

TEST_F(ConnectionDirectorTest, ALongAbsenceRestartsWithoutADialogUnlessAnAdIsShowing) {
    // A window's first focus, with no loss before it, is a start and no return: no restart, even long after.
    wall.Advance(Wire::TimeSpan::FromMinutes(5));
    signals.FireId("OnApplicationFocus", true);
    EXPECT_EQ(restarter.restarts, 0);
    EXPECT_EQ(connectionErrors, 0);
    // Makes sure no restart counts as running, since that would refuse the ones tested below.
    restarter.proceeding = false;

    signals.FireId("OnApplicationFocus", false);
    // The three absences of 59, 60 and 61 seconds surround the limit. Each starts with its own
    // loss of focus, so the times do not add up.
    wall.Advance(Wire::TimeSpan::FromSeconds(59));
    signals.FireId("OnApplicationFocus", true);
    EXPECT_EQ(restarter.restarts, 0);

    signals.FireId("OnApplicationFocus", false);
    wall.Advance(Wire::TimeSpan::FromSeconds(60));
    signals.FireId("OnApplicationFocus", true);  // exactly a minute is not more than a minute
    EXPECT_EQ(restarter.restarts, 0);

    signals.FireId("OnApplicationFocus", false);
    wall.Advance(Wire::TimeSpan::FromSeconds(61));
    signals.FireId("OnApplicationFocus", true);
    // The restart comes straight from the returning focus, with no dialog to close, and the
    // connection error signal is fired with it.
    EXPECT_EQ(restarter.restarts, 1);
    EXPECT_EQ(connectionErrors, 1);
    // A second focus with no loss between counts from no earlier loss.
    wall.Advance(Wire::TimeSpan::FromMinutes(3));
    signals.FireId("OnApplicationFocus", true);
    EXPECT_EQ(restarter.restarts, 1);

    // The ad is announced before focus is lost, as when it covers the game. Even ten minutes away
    // then count as watching and not as absence.
    signals.Fire(Net::OnAdsStatusChangeSignal{true});
    signals.FireId("OnApplicationFocus", false);
    wall.Advance(Wire::TimeSpan::FromMinutes(10));
    signals.FireId("OnApplicationFocus", true);
    EXPECT_EQ(restarter.restarts, 1);
    EXPECT_TRUE(dialog.shown.empty());
}

TEST_F(ConnectionDirectorTest, WaitForGameRestartPollsTheFlagEveryHundredMilliseconds) {
    // With no restart running the wait is over at once, without a first delay.
    auto idle = connection.WaitForGameRestart();
    EXPECT_TRUE(idle.IsCompleted());

    restarter.proceeding = true;
    auto waiting = connection.WaitForGameRestart();
    Advance(0.05);
    // The flag drops between two looks, so the wait does not notice it yet. It finishes at 50 + 40
    // + 10 = 100 ms, when the flag is read again.
    restarter.proceeding = false;
    EXPECT_FALSE(waiting.IsCompleted());
    Advance(0.04);  // 90 ms since the first look
    EXPECT_FALSE(waiting.IsCompleted());
    Advance(0.01);
    EXPECT_TRUE(waiting.IsCompleted());
}

}  // namespace
}  // namespace Halvrek::Testing

#include "client/connection/ExecutorBindings.h"
#include "client/connection/StartSceneBindings.h"
#include "wire/messages/friends/CancelBattleInviteSignal.h"
#include "wire/messages/friends/RevokeBattleInviteSignal.h"

namespace Halvrek::Testing {
namespace {

// Goes through the interface and the two adapters that other parts use, to show that their calls
// end up in the same director and the same problem list.
TEST_F(ConnectionFixture, TheStartSceneAndTheExecutorReachTheRealServices) {
    // Called through the interface, so the test covers what the start scene can reach and not just
    // the concrete class.
    Client::IConnectionDirector& startScene = connection;
    restarter.proceeding = true;
    auto waiting = startScene.WaitForGameRestart();
    EXPECT_FALSE(waiting.IsCompleted());
    restarter.proceeding = false;
    // One polling interval, enough for the lowered flag to be read.
    Advance(0.1);
    EXPECT_TRUE(waiting.IsCompleted());

    Net::StartSceneInfoCollector startSceneCollector(collector);
    // The adapters take different details: this one a result, which is written out by name, and
    // the executor's a free text, which appears unchanged. Both entries land in one list in call
    // order.
    startSceneCollector.SendProblemInfo(Client::ConnectionProblem::BundleDownloadError, R::NotEnoughSpaceOnDisk);
    Net::ExecutorConnectionEvents executor(signals, connection, collector);
    executor.SendProblemInfo(Meta::ConnectionProblem::CommandsNotApproved, "batch 3");
    EXPECT_EQ(ProblemTexts(), (std::vector<std::string>{"BundleDownloadError: NotEnoughSpaceOnDisk",
                                                          "CommandsNotApproved: batch 3"}));
    // The executor's request passes through the director, so it shows the same dialog as a direct
    // call.
    executor.RestartGameAfterModelDesync();
    EXPECT_EQ(dialog.shown, std::vector<R>{R::InternetNotAvailable});
}

}  // namespace
}  // namespace Halvrek::Testing
