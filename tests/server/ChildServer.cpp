// The test program doubles as a server process that a test can kill: started with
// HALVREK_SERVER_CHILD_DATA (the database) and HALVREK_SERVER_CHILD_INFO (where to write its
// addresses), it runs the server before any test and never returns; the test ends it with SIGKILL.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "server/MetaServer.h"

namespace {

int RunChildServerIfAsked() {
    const char* data = std::getenv("HALVREK_SERVER_CHILD_DATA");
    const char* info = std::getenv("HALVREK_SERVER_CHILD_INFO");
    if (!data || !info) return 0;
    Halvrek::Server::MetaServerOptions options;
    options.dataFile = data;
    options.roomService = false;
    Halvrek::Server::MetaServer server(options);
    const std::string temp = std::string(info) + ".new";
    {
        std::ofstream out(temp);
        out << server.WebBaseAddress() << "\n" << server.HubTarget() << "\n" << server.CaPath().string() << "\n";
    }
    std::filesystem::rename(temp, info);
    for (;;) ::pause();
}

[[maybe_unused]] const int childServer = RunChildServerIfAsked();

}  // namespace
