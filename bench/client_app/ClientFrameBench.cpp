// The client's frame as a player has it: the client program itself (its local server in the same process,
// the production content and templates, a settings copy with the guided first battle off) on a new player's
// data, scripted into the lobby or into a battle against the computer, then left alone while its frames are
// timed. Headless ("no drawing") a frame lays the canvases out but draws nothing; in a window (SDL's dummy
// video driver: no display needed) every frame is drawn, at the window's frame cap of 60 a second.
//   cpu_ms_p50 / p99 / p999 / max: the main thread's CPU time of a frame (the script's step and the drawing
//     included), over the frames after the screen had settled. Goal without drawing: p99.9 <= 2 ms.
//   core_pct (in a window): the whole process's CPU time (every thread: the local server, sound, HTTP) over
//     the wall time of those frames, in per cent of one core. Goal for the idle lobby: under 10 %.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "client/app/ClientHost.h"

namespace {

namespace fs = std::filesystem;
using namespace Halvrek;

double ProcessCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

// A fresh folder with the data and a settings copy whose first-battle tutorial is off (a script does not
// play it); removed at the end.
struct Folder {
    fs::path path;
    Folder() {
        std::random_device seed;
        path = fs::temp_directory_path() / ("halvrek-frame-bench-" + std::to_string(seed()));
        fs::create_directories(path);
        fs::copy(fs::path(HALVREK_CONTENT_DIR) / "settings", path / "settings", fs::copy_options::recursive);
        const fs::path tutorial = path / "settings" / "Tutorial.csv";
        std::ifstream in(tutorial);
        std::stringstream text;
        text << in.rdbuf();
        std::string s = text.str();
        const std::string on = "\"\"IsEnabled\"\": true", off = "\"\"IsEnabled\"\": false";
        for (size_t at = s.find(on); at != std::string::npos; at = s.find(on, at)) s.replace(at, on.size(), off);
        std::ofstream(tutorial, std::ios::trunc) << s;
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

enum class Screen { Lobby = 0, Battle = 1 };

void BM_ClientFrame(benchmark::State& state) {
    const auto screen = static_cast<Screen>(state.range(0));
    const bool drawn = state.range(1) != 0;
    const char* name = screen == Screen::Lobby ? "lobby" : "battle";
    Folder folder;
    // Into the screen; then the screen alone for a while (the frames that count).
    std::string script = "wait lobby 60\nif dialog AcceptButton 5\n  press AcceptButton\nend\nsleep 2\n";
    if (screen == Screen::Battle) script += "press _playButton\nwait battle 120\nplay 0 480 300 60\nsleep 1\n";
    script += "sleep 10\nquit\n";
    std::ofstream(folder.path / "script.txt") << script;
    constexpr int SettleFrames = 60;

    std::vector<double> frames;
    double cpuAtStart = 0, cpuAtEnd = 0;
    std::chrono::steady_clock::time_point wallAtStart, wallAtEnd;
    int seen = 0;
    for (auto _ : state) {
        Client::App::ClientOptions options;
        options.data = folder.path / "data";
        options.content = HALVREK_CONTENT_DIR;
        options.settings = folder.path / "settings";
        options.script = folder.path / "script.txt";
        options.screenshots = folder.path / "shots";
        options.headless = !drawn;
        options.scriptInWindow = drawn;
        if (drawn) {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
        }
        options.onFrame = [&](std::string_view shown, double cpu) {
            if (shown != name) return;
            if (++seen == SettleFrames) {
                cpuAtStart = ProcessCpuSeconds();
                wallAtStart = std::chrono::steady_clock::now();
            }
            if (seen <= SettleFrames) return;
            frames.push_back(cpu);
            cpuAtEnd = ProcessCpuSeconds();
            wallAtEnd = std::chrono::steady_clock::now();
        };
        std::ostringstream out, err;
        const auto start = std::chrono::steady_clock::now();
        const int code = Client::App::RunClient(options, out, err);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (code != 0) {
            state.SkipWithError(("the client ended with " + std::to_string(code) + ": " + err.str().substr(0, 400)).c_str());
            return;
        }
    }
    if (frames.size() < 100) {
        state.SkipWithError("too few frames on the screen");
        return;
    }
    std::sort(frames.begin(), frames.end());
    const auto at = [&](double q) { return frames[std::min(frames.size() - 1, static_cast<size_t>(q * static_cast<double>(frames.size())))] * 1e3; };
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["cpu_ms_p50"] = at(0.5);
    state.counters["cpu_ms_p99"] = at(0.99);
    state.counters["cpu_ms_p999"] = at(0.999);
    state.counters["cpu_ms_max"] = frames.back() * 1e3;
    if (drawn) {
        const double wall = std::chrono::duration<double>(wallAtEnd - wallAtStart).count();
        state.counters["core_pct"] = wall > 0 ? 100 * (cpuAtEnd - cpuAtStart) / wall : 0;
        if (screen == Screen::Lobby) state.SetLabel("goal core_pct < 10 (idle lobby window)");
    } else {
        state.SetLabel("goal cpu_ms_p999 <= 2");
    }
}

BENCHMARK(BM_ClientFrame)
    ->ArgNames({"battle", "drawn"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
