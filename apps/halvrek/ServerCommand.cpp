/*
 * Runs the meta server in the foreground until a stop signal comes. The command line fills the
 * server's options, the stop signals are blocked, and only then is the server built, so that its
 * threads start with them blocked. The calling thread prints the addresses and sleeps in sigwait,
 * while log lines from the server go to stderr under a shared lock.
 */
#include "ServerCommand.h"

#include <signal.h>

#include <charconv>
#include <chrono>
#include <ctime>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "CommandLine.h"
#include "EventText.h"
#include "server/MetaServer.h"

namespace Halvrek::App {

int RunServer(int argc, char** argv) {
    Server::MetaServerOptions options;
    CLI::App app{"Runs the local meta server (the HTTPS web API, the hub and the room service) until SIGINT or SIGTERM, "
                 "and prints its addresses.",
                 "halvrek server"};
    std::string data, settings, content;
    // Taken from the options before parsing, so that the help shows the real default and an absent
    // option changes nothing.
    int64_t accessSeconds = options.accessTokenLifetime.count();
    app.add_option("--data", data, "its database (default: the user's data folder, halvrek/server.db); its certificate "
                                   "authority is written beside it, in tls/ca.pem")
        ->type_name("<file>");
    app.add_option("--host", options.host, "the address to listen on (rooms stay on 127.0.0.1)")->type_name("<ip>")->capture_default_str();
    app.add_option("--web-port", options.webPort, "the web API's port (0: any free one)")->type_name("<n>")->capture_default_str();
    app.add_option("--hub-port", options.hubPort, "the hub's port (0: any free one)")->type_name("<n>")->capture_default_str();
    app.add_option("--room-port", options.roomPort, "the room service's port (0: any free one)")->type_name("<n>")->capture_default_str();
    app.add_option("--settings", settings, "game settings from <Tab>.csv files (default: the built-in ones)")->type_name("<folder>");
    app.add_option("--content", content, "serve that folder's content under /content/")->type_name("<folder>");
    app.add_flag("--plain-http", options.plainHttp, "the HTTP API without TLS (127.0.0.1 only)");
    bool noRooms = false;
    app.add_flag("--no-rooms", noRooms, "without the room service");
    app.add_option("--access-ttl", accessSeconds, "the lifetime of an access token in seconds")
        ->type_name("<seconds>")
        ->check(CLI::Range(int64_t{1}, int64_t{7 * 86400}))
        ->capture_default_str();
    app.footer("Exit codes: 0 stopped by a signal, 1 it could not start, 2 bad arguments.");
    if (const int code = ParseCommandLine(app, argc, argv, 2); code >= 0) return code;
    // An empty string means the option was not given, and the default in the options stays.
    if (!data.empty()) options.dataFile = data;
    if (!settings.empty()) options.settingsFolder = std::filesystem::path(settings);
    if (!content.empty()) options.contentFolder = std::filesystem::path(content);
    options.roomService = !noRooms;
    options.accessTokenLifetime = std::chrono::seconds(accessSeconds);
    // The host is compared as text, so another spelling such as "localhost" is refused as well.
    if (options.plainHttp && options.host != "127.0.0.1") return UsageError(app, "--plain-http is for 127.0.0.1 only");
    // Static, so the log function can use it without a capture and it outlives the server. The
    // lock keeps lines logged by different threads from mixing.
    static std::mutex logMutex;
    options.log = [](const std::string& line) {
        std::lock_guard lock(logMutex);
        std::cerr << Printable(line) << "\n";
    };

    // The transport threads inherit this mask: the signals reach only the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before the server is built. A signal that arrives during the start stays pending
    // and ends the wait below at once.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::optional<Server::MetaServer> server;
    try {
        server.emplace(options);
    } catch (const std::exception& e) {
        std::cerr << "halvrek server: " << Printable(e.what()) << "\n";
        return 1;
    }
    std::cout << "web api: " << server->WebBaseAddress() << "\n"
              << "hub: " << server->HubTarget() << "\n";
    // Port 0 here means there is no room service to name.
    if (server->RoomPort() != 0) std::cout << "rooms: 127.0.0.1:" << server->RoomPort() << "\n";
    // Flushed at the end because the wait follows: a program reading this through a pipe would
    // otherwise not see the addresses yet.
    std::cout << "certificate authority: " << server->CaPath().string() << "\n"
              << "data: " << (options.dataFile.empty() ? Server::MetaServer::DefaultDataFile() : options.dataFile).string()
              << "\n"
              << std::flush;
    int received = 0;
    sigwait(&stopSignals, &received);
    std::cerr << "halvrek server: stopping\n";
    // Takes the server down here, after the message and before the exit code is returned.
    server.reset();
    return 0;
}

}  // namespace Halvrek::App
