/*
 * Writes a list of entries to disk as asset files with a catalog.json that indexes them, and sets
 * up the clocks, loop, world and scenes that a test runs on. The folder has to exist before a
 * catalog is given its root, and its destructor deletes the files again. Game time moves when the
 * test calls Frame or Frames, so a test decides exactly how far asynchronous work gets.
 */
#pragma once
// A local content catalog in a fresh test folder, with the device's storage beside it, on a frame loop
// driven by hand (the real-time clock moves with every frame).
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/ContentCatalog.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/tasks/Clocks.h"
#include "platform/tasks/FrameLoop.h"

namespace Halvrek::Client::Testing {

namespace fs = std::filesystem;

struct ContentEntry {
    std::string key;
    std::string file;
    std::vector<std::string> labels;
    std::string bytes;
    int64_t size = -1; // -1: the size of the bytes
    // False lists the entry in catalog.json but puts no file on disk for it.
    bool writeFile = true;
};

class ContentFolder {
public:
    explicit ContentFolder(const std::vector<ContentEntry>& entries) {
        std::random_device rd;
        base = fs::temp_directory_path() / ("halvrek-content-" + std::to_string(rd()) + std::to_string(rd()));
        root = base / "content";
        storage = base / "storage";
        fs::create_directories(root);
        // Keys, file names and labels are pasted into the JSON unescaped, so they must not contain
        // quotes or backslashes.
        std::string index = R"({"entries": [)";
        for (size_t i = 0; i < entries.size(); ++i) {
            const auto& e = entries[i];
            if (e.writeFile) Write(root / e.file, e.bytes);
            std::string labels;
            for (const auto& l : e.labels) labels += (labels.empty() ? "\"" : ", \"") + l + "\"";
            // "hello" with the default size is listed as 5; "bytes" with size 9 is listed as 9
            // although its file holds 5 bytes.
            const int64_t size = e.size >= 0 ? e.size : static_cast<int64_t>(e.bytes.size());
            index += (i ? ", " : "") + std::string(R"({"key": ")") + e.key + R"(", "file": ")" + e.file + R"(", "labels": [)" +
                     labels + R"(], "size": )" + std::to_string(size) + "}";
        }
        Write(root / "catalog.json", index + "]}");
    }
    ~ContentFolder() {
        // The error_code overload keeps a failed delete from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(base, ignored);
    }
    // A copy would delete the same folder a second time, possibly while the other is still in use.
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    static void Write(const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        // Binary mode keeps "\r\n" and the byte count as given. The temporary stream closes at the
        // end of the statement, so the file is complete on return.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    fs::path base, root, storage;
};

struct LoopRig {
    // Declaration order matters: the loop is built on both clocks, the world on the loop and the
    // scenes on the world.
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    Engine::World world{loop};
    Engine::SceneManager scenes{world};

    void Frame(double seconds = 0.1) {
        // The clock moves first, so code run by this frame already sees the new time.
        realtime.AdvanceSeconds(seconds);
        loop.RunFrame(seconds);
    }
    void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
};

} // namespace Halvrek::Client::Testing
