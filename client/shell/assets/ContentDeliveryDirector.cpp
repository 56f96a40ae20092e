/*
 * Runs the preload download as one coroutine and turns each way it can end into a result code.
 * DownloadBundles hands over to Run, which asks the catalog for the size, compares it with the
 * free space, starts the download and then wakes once per frame to fire a progress record. When
 * the loop ends, cancellation is looked at first, then failure, then success. The static helpers
 * only compute values, while Run owns the order of steps and the catalog handle.
 */
#include "client/shell/assets/ContentDeliveryDirector.h"

#include <cmath>
#include <exception>
#include <system_error>

#include "client/shell/util/Logger.h"

namespace Halvrek::Client {

// Climbs from the wanted folder until something exists: with only /data present, /data/app/content
// is measured at /data. The climb ends at a root, whose parent is itself, or at a relative name
// with no parent.
int64_t DiskSpaceQuery::AvailableMegabytes(const std::filesystem::path& storage) {
    std::error_code ec;
    std::filesystem::path at = storage;
    // The storage folder may not exist before the first download: ask for the nearest existing parent.
    while (!at.empty() && !std::filesystem::exists(at, ec) && at.has_parent_path() && at.parent_path() != at) at = at.parent_path();
    // A successful call clears ec, so an error left by the existence checks above does not count
    // as a failure here.
    const auto info = std::filesystem::space(at, ec);
    if (ec) return 0; // unknown free space never counts as room for a download
    // Integer division drops the part megabyte: 5767168 bytes (5.5 MB) gives 5.
    return static_cast<int64_t>(info.available / 1048576u);
}

ContentDeliveryDirector::ContentDeliveryDirector(Signals::SignalHub& hub, Tasks::FrameLoop& loop, Engine::ContentCatalog& catalog,
                                                 FreeSpace freeSpace)
    : hub_(&hub), loop_(&loop), catalog_(&catalog), freeSpace_(std::move(freeSpace)) {
    if (!freeSpace_) {
        // Captures the catalog pointer, not the director, and asks on each call, so a check sees
        // the free space of that moment. The catalog must outlive the function.
        freeSpace_ = [catalog = catalog_] { return DiskSpaceQuery::AvailableMegabytes(catalog->storage()); };
    }
}

void ContentDeliveryDirector::SendAnalytics(const std::string& state, const std::string& message) {
    hub_->Fire(AnalyticSignal{AnalyticEvents::LoadBundles, {{"State", state}, {"Message", message}}});
}

// Sizes and percent are rounded down. With size 10485760, downloaded 2621440, percent 0.25 and
// speed 1310720 the record reads 25 percent, 10 MB, 2 MB and 1.25 MB, not pending.
StartSceneLoadingDataSignal ContentDeliveryDirector::ProgressRecord(int64_t size, int64_t downloadedSize, float percent,
                                                                    float downloadedPerTime) {
    StartSceneLoadingDataSignal data;
    data.Pending = percent == 0.0f || downloadedSize == 0;
    data.ProgressPercent = std::floor(percent * 100.0f);
    data.ContentSizeMB = static_cast<int32_t>(std::floor(static_cast<float>(size) / BytesInMegabyte));
    data.DownloadedContentMB = static_cast<int32_t>(std::floor(static_cast<float>(downloadedSize) / BytesInMegabyte));
    // Two decimals, ties to even (the default rounding mode of nearbyint).
    const double speed = static_cast<double>(downloadedPerTime / BytesInMegabyte);
    // 131072 bytes per second is 0.125 MB, scaled to 12.5, rounded to the even 12 and stored as
    // 0.12.
    data.DownloadingSpeedMB = static_cast<float>(std::nearbyint(speed * 100.0) / 100.0);
    return data;
}

void ContentDeliveryDirector::LogData(int64_t size, int64_t downloadedSize, float percent, float downloadedPerTime) {
    hub_->Fire(ProgressRecord(size, downloadedSize, percent, downloadedPerTime));
}

// The comparison is strict: a size of exactly 100 MB is refused with 100 free megabytes and
// accepted with 101.
bool ContentDeliveryDirector::IsEnoughSpaceForDownload(int64_t size) const {
    const float megabytes = static_cast<float>(size) * (1.0f / BytesInMegabyte);
    return static_cast<double>(megabytes) < static_cast<double>(freeSpace_());
}

// The first recognised RemoteFetch link wins and later links are not read. The pointer handed back
// points into error.exceptions, so it must not be used after the error is gone.
ServerCommunicationResult ContentDeliveryDirector::GetDownloadError(const Engine::CatalogError& error,
                                                                    const Engine::CatalogException** decided) {
    using Engine::WebRequestResult;
    if (decided) *decided = nullptr;
    for (const auto& link : error.exceptions) {
        if (link.kind != Engine::CatalogException::Kind::RemoteFetch) continue;
        ServerCommunicationResult result = ServerCommunicationResult::Unknown;
        // Tested before the web result, so a fetch that carries both a write error and
        // ConnectionError is reported as a full disk.
        if (link.webRequestError == Engine::UnableToWriteData) result = ServerCommunicationResult::NotEnoughSpaceOnDisk;
        else if (link.webRequestResult == WebRequestResult::ConnectionError) result = ServerCommunicationResult::InternetNotAvailable;
        else if (link.webRequestResult == WebRequestResult::ProtocolError || link.webRequestResult == WebRequestResult::DataProcessingError)
            result = ServerCommunicationResult::ServerNotAvailable;
        else continue;
        if (decided) *decided = &link;
        return result;
    }
    return ServerCommunicationResult::Unknown;
}

// Copies the deciding link, so the caller may release the handle and still read it. With no
// recognised link the first one is copied; with an empty chain the caller's object stays
// untouched.
ServerCommunicationResult ContentDeliveryDirector::GetDownloadError(const Engine::CatalogHandle& download,
                                                                    Engine::CatalogException& exception) {
    const Engine::CatalogException* decided = nullptr;
    const ServerCommunicationResult result = GetDownloadError(download.Error(), &decided);
    if (decided) exception = *decided;
    else if (!download.Error().exceptions.empty()) exception = download.Error().exceptions.front();
    return result;
}

Tasks::Task<ServerCommunicationResult> ContentDeliveryDirector::DownloadBundles(Tasks::CancellationToken token) {
    if (!HasRemoteContent) co_return ServerCommunicationResult::Ok;
    co_return co_await Run(std::move(token));
}

Tasks::Task<ServerCommunicationResult> ContentDeliveryDirector::Run(Tasks::CancellationToken token) {
    // The ordinary endings return from inside the try block, so the code after the handlers runs
    // only for an exception, with its text carried out in this string.
    std::string unexpected;
    try {
        SendAnalytics("Init", "");
        // All zeros make a pending record, fired before the size is known.
        LogData(0, 0, 0, 0);

        const int64_t size = catalog_->GetDownloadSize(PreloadKey);
        const std::string sizeText = "size: " + std::to_string(size);
        SendAnalytics("CheckSpaceForDownload", sizeText);
        if (!IsEnoughSpaceForDownload(size)) {
            SendAnalytics("NotEnoughSpaceOnDisk", sizeText);
            co_return ServerCommunicationResult::NotEnoughSpaceOnDisk;
        }
        // A size of zero only skips this report; the catalog call below is still made.
        if (size >= 1) SendAnalytics("StartDownload", "");

        Engine::CatalogHandle download = catalog_->DownloadDependenciesAsync(PreloadKey);
        double lastEvaluation = loop_->RealtimeSinceStartup();
        float speed = 0;
        // Starts from the bytes already counted, so they do not show up as speed in the first
        // measurement.
        int64_t lastCount = download.GetDownloadStatus().downloadedBytes;
        // The condition is checked before the wait, so a download that is done at once fires no
        // progress from this loop. One that finishes during a wait still gets its last record.
        while (!download.IsDone() && !token.IsCancellationRequested()) {
            // Not cancelled by the token: a cancelled run ends after the current frame with its own report.
            co_await loop_->WaitForEndOfFrame();
            const Engine::DownloadStatus status = download.GetDownloadStatus();
            const double now = loop_->RealtimeSinceStartup();
            const double elapsed = now - lastEvaluation;
            // Speed stays 0 until the first window of more than a second has passed, then holds
            // between windows. Going from 1 MB to 4 MB in 1.5 seconds gives 2 MB per second.
            if (elapsed > EvaluateSpeedPeriod) {
                speed = static_cast<float>(static_cast<double>(status.downloadedBytes - lastCount) / elapsed);
                lastCount = status.downloadedBytes;
                lastEvaluation = now;
            }
            LogData(status.totalBytes, status.downloadedBytes, status.percent(), speed);
        }

        // Checked ahead of the status, so a download that finished in the same frame as the
        // cancellation still ends as cancelled and is released.
        if (token.IsCancellationRequested()) {
            SendAnalytics("DownloadFailed", "IsCancellationRequested");
            download.Release();
            co_return ServerCommunicationResult::Unknown;
        }
        if (download.Status() == Engine::HandleStatus::Failed) {
            Engine::CatalogException decided;
            // Must come before the release, since it reads the error through the handle; the
            // report below uses the copy.
            const ServerCommunicationResult result = GetDownloadError(download, decided);
            download.Release();
            SendAnalytics("DownloadFailed: exception", "Source:" + decided.source + " Message:" + decided.message);
            co_return result;
        }
        SendAnalytics("DownloadCompleted", "");
        preloadDownload_ = download;
        co_return ServerCommunicationResult::Ok;
    } catch (const std::exception& e) {
        unexpected = e.what();
    } catch (...) {
        unexpected = "unknown failure";
    }
    Logger::LogError("exception caught: " + unexpected);
    // No stack traces are kept for failures here; the report says where it was caught.
    SendAnalytics("DownloadFailed: exception",
                  "Source: ContentDeliveryDirector Message: " + unexpected + " StackTrace: ContentDeliveryDirector.DownloadBundles");
    co_return ServerCommunicationResult::Unknown;
}

} // namespace Halvrek::Client
