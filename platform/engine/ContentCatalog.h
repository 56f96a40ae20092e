#pragma once
// Downloadable content over a local directory with an index ("catalog.json"):
//   {"entries": [{"key": "...", "file": "relative/path", "labels": ["..."], "size": 123, "sha256": "hex"}]}
// Keys (location codes and the like come from outside) are only ever looked up in the index; the index's
// file names must be plain relative paths inside the directory. Loads complete on the frame loop's Update.
// Failures are classified: Connection (the file or directory cannot be read), Protocol (the index or an
// entry of it is malformed, or the key is unknown), DataProcessing (the bytes fail their size or hash check),
// Storage (the fetched bytes cannot be written to the device's storage).
// With a storage directory, the content directory stands for the remote host: fetched files are kept in
// storage and count as on the device from then on, also for a later catalog over the same storage (by their
// size; a kept file whose hash the index's no longer matches is fetched again when loaded).
// Over a remote host (an http or https base address; certificates are checked) the index and the files
// are fetched with one blocking GET each, one file per frame; an HTTP status of 400 or more is a
// Protocol failure, a transport failure a Connection failure.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tasks/FrameLoop.h"

namespace Halvrek::Engine {

enum class CatalogErrorKind : uint8_t { None, Connection, Protocol, DataProcessing, Storage };

// The result kind of a remote fetch, as the web request reports it.
enum class WebRequestResult : uint8_t { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

// One link of a failure's exception chain: the operation that failed, or the fetch of one remote file,
// which carries the web request's error text and result kind.
struct CatalogException {
    enum class Kind : uint8_t { Operation, RemoteFetch };
    Kind kind = Kind::Operation;
    std::string source;
    std::string message;
    std::string webRequestError;
    WebRequestResult webRequestResult = WebRequestResult::Success;
};

// The web request's error text of a fetch whose bytes could not be written to storage.
inline constexpr const char* UnableToWriteData = "Unable to write data";

struct CatalogError {
    CatalogErrorKind kind = CatalogErrorKind::None;
    // Outermost first: what failed, then why.
    std::vector<std::string> chain;
    // The same as an exception chain, outermost first.
    std::vector<CatalogException> exceptions;
};

struct CatalogEntry {
    std::string key;
    std::string file;
    std::vector<std::string> labels;
    int64_t size = 0;
    std::string sha256;
    std::string problem; // set when the entry is malformed: loads of it fail with Protocol
};

// The lower-case hex SHA-256 of bytes, as an index's "sha256" gives it.
[[nodiscard]] std::string ContentSha256Hex(std::string_view bytes);

enum class HandleStatus : uint8_t { None, Succeeded, Failed };

struct DownloadStatus {
    int64_t totalBytes = 0;
    int64_t downloadedBytes = 0;
    [[nodiscard]] float percent() const {
        return totalBytes > 0 ? static_cast<float>(downloadedBytes) / static_cast<float>(totalBytes) : 1.0f;
    }
};

class ContentCatalog;

class CatalogHandle {
public:
    CatalogHandle() = default;
    [[nodiscard]] bool IsValid() const { return state_ != nullptr; }
    [[nodiscard]] bool IsDone() const { return state_ && state_->done; }
    [[nodiscard]] HandleStatus Status() const { return state_ ? state_->status : HandleStatus::None; }
    // The loaded bytes (empty for downloads and failures).
    [[nodiscard]] const std::string& Result() const;
    [[nodiscard]] const CatalogError& Error() const;
    [[nodiscard]] DownloadStatus GetDownloadStatus() const { return state_ ? state_->download : DownloadStatus{}; }
    // Called once the handle is done (at once when it is already).
    void Completed(std::function<void(const CatalogHandle&)> callback);
    // Finishes the work now instead of on the frame loop.
    void WaitForCompletion();
    // Drops this reference; the handle becomes invalid.
    void Release() { state_.reset(); }

private:
    friend class ContentCatalog;
    struct State {
        ContentCatalog* catalog = nullptr;
        bool done = false;
        HandleStatus status = HandleStatus::None;
        std::string result;
        CatalogError error;
        DownloadStatus download;
        std::vector<const CatalogEntry*> work; // entries still to fetch
        bool keepBytes = true;
        std::string label;
        std::vector<std::function<void(const CatalogHandle&)>> completed;
    };
    explicit CatalogHandle(std::shared_ptr<State> s) : state_(std::move(s)) {}
    std::shared_ptr<State> state_;
};

class ContentCatalog {
public:
    ContentCatalog(Tasks::FrameLoop& loop, std::filesystem::path root);
    // The same with the device's storage for fetched files.
    ContentCatalog(Tasks::FrameLoop& loop, std::filesystem::path root, std::filesystem::path storage);
    struct RemoteHost {
        std::string baseUrl; // the index is baseUrl + "/catalog.json"
        long timeoutSeconds = 60;
        std::optional<std::string> caBundlePath = std::nullopt; // trusted roots instead of the system's (a local server's own)
    };
    ContentCatalog(Tasks::FrameLoop& loop, RemoteHost host, std::filesystem::path storage);

    // Reads the index; a missing directory or index is a Connection failure, a malformed one Protocol.
    CatalogError Initialize();
    [[nodiscard]] bool initialized() const { return initialized_; }

    [[nodiscard]] const CatalogEntry* Locate(std::string_view key) const;
    [[nodiscard]] std::vector<const CatalogEntry*> WithLabel(std::string_view label) const;

    // Bytes of the entries with the label that are not fetched yet.
    [[nodiscard]] int64_t GetDownloadSize(std::string_view label) const;
    // Fetches and checks every entry with the label, one per frame.
    CatalogHandle DownloadDependenciesAsync(std::string label);
    CatalogHandle LoadAssetAsync(std::string key);
    // One load per entry with the label; the callback runs for each loaded element, in index order.
    std::vector<CatalogHandle> LoadAssetsAsync(std::string_view label, std::function<void(const std::string& key, const std::string& bytes)> each);

    [[nodiscard]] bool IsCached(std::string_view key) const;
    // The device's storage directory; empty when fetched files are only remembered in memory.
    [[nodiscard]] const std::filesystem::path& storage() const { return storage_; }

private:
    friend class CatalogHandle;
    using State = CatalogHandle::State;
    CatalogHandle Begin(std::shared_ptr<State> state);
    // One step of a handle's work; true when it finished.
    bool Step(State& state);
    void Complete(const std::shared_ptr<State>& state);
    void Pump();
    // Reads and checks one entry's file.
    std::optional<CatalogError> Fetch(const CatalogEntry& entry, std::string* bytes);
    [[nodiscard]] bool InStorage(const CatalogEntry& entry) const;
    CatalogError ReadIndex(const std::string& text);

    Tasks::FrameLoop* loop_;
    std::filesystem::path root_;
    std::filesystem::path storage_;
    std::optional<RemoteHost> remote_;
    std::vector<CatalogEntry> entries_;
    std::vector<std::string> cached_;
    std::deque<std::shared_ptr<State>> pending_;
    bool initialized_ = false;
    Tasks::FrameHook hook_;
};

} // namespace Halvrek::Engine
