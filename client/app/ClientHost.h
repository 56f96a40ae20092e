#pragma once
// The client program: the engine objects, the composition root over the production content, the frame
// loop and the SDL back ends (drawing, input, sound). Without a server address it starts the local meta
// server in the same process on loopback ephemeral ports, its database under the data folder.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Halvrek::Client::App {

struct ClientOptions {
    // A running server: its web API base address, hub target and room service, and the CA that signed it.
    std::optional<std::string> server;
    std::optional<std::string> hub;
    std::optional<std::string> rooms;
    std::optional<std::filesystem::path> ca;
    std::filesystem::path data;     // the player's preferences, the content's storage and the local server's database
    std::filesystem::path content;  // the content folder of the source tree
    std::optional<std::filesystem::path> settings;  // the local server's game settings (<Tab>.csv files)
    bool headless = false;
    // A script played in the window, drawn every frame at the window's pace, its input pushed through SDL's
    // event queue (as a test of the window's own path under SDL's dummy video driver).
    bool scriptInWindow = false;
    bool verbose = false;  // the engine's information lines too, not only its warnings and errors
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> screenshots;
    int frames = 0;  // 0: no limit but the script's own waits
    bool newPlayer = false;  // start over: the preferences store set aside, so a new guest signs in
    bool showFps = false;    // the frame-time overlay over every screen
    // The window's frame cap: at most this many frames a second (the display's vsync may hold it lower).
    int frameRate = 60;
    // Told after each frame (for the frame bench): the screen it showed ("lobby", "battle", ...) and the CPU
    // seconds the main thread spent on it, the script's step and the drawing included, the wait for the
    // next frame not.
    std::function<void(std::string_view screen, double cpuSeconds)> onFrame;
};

// $XDG_DATA_HOME/halvrek, else ~/.local/share/halvrek; none when neither is set.
[[nodiscard]] std::optional<std::filesystem::path> DefaultDataFolder();

// The checks of read "client" options that go together (a server with its hub, rooms and CA) and the
// defaults that depend on the environment (the data folder); false with the reason.
[[nodiscard]] bool CheckClientOptions(ClientOptions& options, bool dataGiven, std::string& error);

// Runs the client; the exit code: 0 the session ended as asked (or the window was closed), 1 it could not
// start or a step failed, 2 bad input.
int RunClient(const ClientOptions& options, std::ostream& out, std::ostream& err);

} // namespace Halvrek::Client::App
