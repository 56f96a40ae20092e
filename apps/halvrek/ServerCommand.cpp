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

#include "EventText.h"
#include "server/MetaServer.h"

namespace Halvrek::App {

namespace {

bool ReadNumber(std::string_view text, int64_t low, int64_t high, int64_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= low && out <= high;
}

}  // namespace

int RunServer(int argc, char** argv) {
    Server::MetaServerOptions options;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        auto port = [&](uint16_t& slot) {
            int64_t n = 0;
            if (!hasValue || !ReadNumber(argv[++i], 0, 65535, n)) return false;
            slot = static_cast<uint16_t>(n);
            return true;
        };
        bool ok = true;
        if (arg == "--data" && hasValue) options.dataFile = argv[++i];
        else if (arg == "--host" && hasValue) options.host = argv[++i];
        else if (arg == "--settings" && hasValue) options.settingsFolder = std::filesystem::path(argv[++i]);
        else if (arg == "--content" && hasValue) options.contentFolder = std::filesystem::path(argv[++i]);
        else if (arg == "--web-port") ok = port(options.webPort);
        else if (arg == "--hub-port") ok = port(options.hubPort);
        else if (arg == "--room-port") ok = port(options.roomPort);
        else if (arg == "--plain-http") options.plainHttp = true;
        else if (arg == "--no-rooms") options.roomService = false;
        else if (arg == "--access-ttl") {
            int64_t seconds = 0;
            ok = hasValue && ReadNumber(argv[++i], 1, 7 * 86400, seconds);
            options.accessTokenLifetime = std::chrono::seconds(seconds);
        } else {
            std::cerr << "halvrek server: unexpected argument '" << Printable(arg) << "' (try --help)\n";
            return 2;
        }
        if (!ok) {
            std::cerr << "halvrek server: " << Printable(arg) << " needs a number in range (try --help)\n";
            return 2;
        }
    }
    if (options.plainHttp && options.host != "127.0.0.1") {
        std::cerr << "halvrek server: --plain-http is for 127.0.0.1 only\n";
        return 2;
    }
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
    if (server->RoomPort() != 0) std::cout << "rooms: 127.0.0.1:" << server->RoomPort() << "\n";
    std::cout << "certificate authority: " << server->CaPath().string() << "\n"
              << "data: " << (options.dataFile.empty() ? Server::MetaServer::DefaultDataFile() : options.dataFile).string()
              << "\n"
              << std::flush;
    int received = 0;
    sigwait(&stopSignals, &received);
    std::cerr << "halvrek server: stopping\n";
    server.reset();
    return 0;
}

}  // namespace Halvrek::App
