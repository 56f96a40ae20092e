#pragma once
// Makes sure the content every later scene needs (the catalog's "preload" label) is on the device before
// sign-in: asks how many bytes are missing, checks the free storage, downloads them while reporting
// progress once per frame, and ends with one ServerCommunicationResult. Every stage goes to analytics.
// Main thread only.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "client/shell/util/ShellSignals.h"
#include "platform/engine/ContentCatalog.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client {

// The platform's free-space query: whole megabytes free on the storage that holds the downloaded content.
struct DiskSpaceQuery {
    [[nodiscard]] static int64_t AvailableMegabytes(const std::filesystem::path& storage);
};

class ContentDeliveryDirector {
public:
    // The build has downloadable content; when false the download step is skipped.
    static inline bool HasRemoteContent = true;
    static constexpr const char* PreloadKey = "preload";
    static constexpr float BytesInMegabyte = 1048576.0f;
    static constexpr float EvaluateSpeedPeriod = 1.0f;

    // Free whole megabytes; by default the query over the catalog's storage (or its directory).
    using FreeSpace = std::function<int64_t()>;

    ContentDeliveryDirector(Signals::SignalHub& hub, Tasks::FrameLoop& loop, Engine::ContentCatalog& catalog, FreeSpace freeSpace = {});

    // The whole step; download problems become results, never failures.
    Tasks::Task<ServerCommunicationResult> DownloadBundles(Tasks::CancellationToken token);

    void SendAnalytics(const std::string& state, const std::string& message);
    void LogData(int64_t size, int64_t downloadedSize, float percent, float downloadedPerTime);
    [[nodiscard]] bool IsEnoughSpaceForDownload(int64_t size) const;
    // Walks a failed download's exception chain; the link that decided the class is handed back (none
    // when nothing in the chain is recognised).
    [[nodiscard]] static ServerCommunicationResult GetDownloadError(const Engine::CatalogError& error,
                                                                    const Engine::CatalogException** decided);
    [[nodiscard]] static ServerCommunicationResult GetDownloadError(const Engine::CatalogHandle& download,
                                                                    Engine::CatalogException& exception);

    // The progress record LogData fires.
    [[nodiscard]] static StartSceneLoadingDataSignal ProgressRecord(int64_t size, int64_t downloadedSize, float percent,
                                                                    float downloadedPerTime);

private:
    Tasks::Task<ServerCommunicationResult> Run(Tasks::CancellationToken token);

    Signals::SignalHub* hub_;
    Tasks::FrameLoop* loop_;
    Engine::ContentCatalog* catalog_;
    FreeSpace freeSpace_;
    // A finished preload download is kept, not released, like the content it brought.
    Engine::CatalogHandle preloadDownload_;
};

} // namespace Halvrek::Client
