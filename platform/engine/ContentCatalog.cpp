/*
 * Loads the files an index lists, from a local directory or over HTTP, checks them against the
 * index and hands out the bytes through shared handles. Initialize has to run first, because loads
 * look their keys and labels up in the entries it reads. Each load queues a State; Pump, hooked to
 * the loop's Update, takes every pending State one file further per frame through Step and Fetch,
 * and Complete then sets the status and runs the callbacks. WaitForCompletion drives the same Step
 * and Complete without the loop. Fetch tries the storage directory before the source and, when
 * storage is set, keeps what it fetched there.
 */
#include "platform/engine/ContentCatalog.h"

#include "platform/http/HttpTransfer.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/JsonText.h"
#include <openssl/evp.h>
#include <cctype>
#include <cerrno>
#include <optional>
#include <sstream>

#if defined(__linux__)
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace Halvrek::Engine {
namespace {

namespace fs = std::filesystem;

// These outlive every call, so Result and Error can return a reference even for a handle without
// state.
const std::string Empty;
const CatalogError NoError;

constexpr const char* Source = "ContentCatalog";

// Fills chain and exceptions in step, outermost first, so both describe the same failure. With an
// inner text there are two links, without one just the outer.
CatalogError Fail(CatalogErrorKind kind, std::string outer, std::string inner = {}) {
    CatalogError e{kind, {outer}, {}};
    e.exceptions.push_back({CatalogException::Kind::Operation, Source, std::move(outer), {}, WebRequestResult::Success});
    if (!inner.empty()) {
        e.chain.push_back(inner);
        e.exceptions.push_back({CatalogException::Kind::Operation, Source, std::move(inner), {}, WebRequestResult::Success});
    }
    return e;
}

// A failed fetch of one file: what failed, then the fetch itself with the web request's result kind.
CatalogError FetchFail(CatalogErrorKind kind, std::string outer, std::string inner, WebRequestResult result,
                       std::string webRequestError = {}) {
    CatalogError e = Fail(kind, std::move(outer));
    e.chain.push_back(inner);
    // Without a separate request text the message serves as both; the copy has to be taken before
    // inner is moved away on the next line.
    if (webRequestError.empty()) webRequestError = inner;
    e.exceptions.push_back({CatalogException::Kind::RemoteFetch, Source, std::move(inner), std::move(webRequestError), result});
    return e;
}

// A plain relative path with no parent steps, no root and no drive or backslash.
bool SafeRelative(const std::string& file) {
    // A colon would allow a drive prefix, and a NUL byte would cut the name short where it is
    // passed on as a C string.
    if (file.empty() || file.front() == '/' || file.find('\\') != std::string::npos || file.find(':') != std::string::npos ||
        file.find('\0') != std::string::npos)
        return false;
    // Whole path parts are compared, so "a..b/c" passes while "a/../c" does not.
    for (const auto& part : std::filesystem::path(file))
        if (part == ".." || part == ".") return false;
    return true;
}

// The whole regular file at `relative` beneath `directory`, opened in one call in which the kernel refuses
// every step out of the directory (parent steps, absolute links, links leading out). nullopt when this way
// is refused or not available: the careful way (canonical paths, compared) then decides and explains.
// A battle's deck fetches some thirty files in one frame; resolving each path component by component
// was most of that frame.
std::optional<std::string> ReadBeneath(const fs::path& directory, const std::string& relative) {
#if defined(__linux__) && defined(SYS_openat2)
    // O_PATH gives a descriptor that only anchors the lookup below; the directory itself is not
    // read through it.
    const int dir = ::open(directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return std::nullopt;
    open_how how{};
    how.flags = O_RDONLY | O_CLOEXEC;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    // A kernel without this call returns -1 as a refused path does, so both end in nullopt and the
    // caller's fallback.
    const int fd = static_cast<int>(::syscall(SYS_openat2, dir, relative.c_str(), &how, sizeof how));
    ::close(dir);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> out;
    struct stat info{};
    // A directory can also be opened read-only, so the type is checked before its size is used.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        std::string bytes(static_cast<size_t>(info.st_size), '\0');
        size_t at = 0;
        // read may deliver less than asked, so it repeats until the buffer is full. An interrupted
        // call is retried; end of file or another error stops the loop with `at` short of the
        // size.
        while (at < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + at, bytes.size() - at);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            at += static_cast<size_t>(got);
        }
        // A file that changed size while read is left to the careful way.
        char more = 0;
        // The extra one-byte read must hit the end of the file, which shows that it did not grow.
        // An empty file skips the loop and yields an empty string, which differs from nullopt.
        if (at == bytes.size() && ::read(fd, &more, 1) == 0) out = std::move(bytes);
    }
    ::close(fd);
    return out;
#else
    (void)directory;
    (void)relative;
    return std::nullopt;
#endif
}


// One blocking GET over the shared transport. Only http and https, no redirects, certificates checked.
struct HttpReply {
    // True when the server answered at all, whatever the status; callers judge the status
    // themselves.
    bool transported = false;
    long status = 0;
    std::string body;
    std::string error;
};

// 512 * 2^20 = 536870912 bytes, the limit for the index as well as for each content file.
constexpr size_t MaxContentFileBytes = size_t{512} << 20;

HttpReply HttpGet(const std::string& url, long timeoutSeconds, const std::optional<std::string>& caBundlePath) {
    HttpReply reply;
    Http::HttpRequest request;
    request.Url = url;
    request.Timeout = std::chrono::seconds(timeoutSeconds);
    Http::TransportOptions options;
    options.MaxBodyBytes = MaxContentFileBytes;
    options.CaBundlePath = caBundlePath;
    Http::HttpTransfer transfer(std::move(request), options);
    try {
        transfer.Perform();
    } catch (const std::exception&) {
        // An exception becomes an ordinary reply with transported left false, so callers report it
        // as a Connection failure.
        reply.error = "The web request could not be created";
        return reply;
    }
    // ProtocolError counts as transported too, so the caller can name the HTTP status in its own
    // error.
    if (transfer.Outcome() == Http::TransferOutcome::Success || transfer.Outcome() == Http::TransferOutcome::ProtocolError) {
        reply.transported = true;
        reply.status = transfer.Status();
        reply.body = transfer.Body();
    } else {
        reply.error = transfer.Error();
    }
    return reply;
}

// The file's path in a URL: every byte outside the unreserved set and '/' percent-encoded.
std::string UrlPath(const std::string& file) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: a negative char would be invalid for isalnum and would index
    // outside the hex table. For example, "a b/c#.json" becomes "a%20b/c%23.json".
    for (unsigned char c : file) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string JoinUrl(const std::string& base, const std::string& path) {
    // Adds a slash only when the base lacks one. The path must not start with a slash itself,
    // which SafeRelative ensures for entry files.
    return (!base.empty() && base.back() == '/' ? base : base + "/") + path;
}

} // namespace

// Turns the 32 digest bytes into 64 characters. Fetch compares this text exactly, so an index hash
// in upper-case hex would not match.
std::string ContentSha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

const std::string& CatalogHandle::Result() const { return state_ ? state_->result : Empty; }
const CatalogError& CatalogHandle::Error() const { return state_ ? state_->error : NoError; }

// On a finished handle the callback runs inside this call; otherwise Complete runs it later. A
// handle without state drops the callback.
void CatalogHandle::Completed(std::function<void(const CatalogHandle&)> callback) {
    if (!state_) return;
    if (state_->done) {
        callback(*this);
        return;
    }
    state_->completed.push_back(std::move(callback));
}

void CatalogHandle::WaitForCompletion() {
    if (!state_ || state_->done) return;
    // Blocks through all the files left in this handle's work. Complete then takes the state off
    // the pending list, so Pump does not step it again.
    while (!state_->catalog->Step(*state_)) {
    }
    state_->catalog->Complete(state_);
}

ContentCatalog::ContentCatalog(Tasks::FrameLoop& loop, std::filesystem::path root) : ContentCatalog(loop, std::move(root), {}) {}

ContentCatalog::ContentCatalog(Tasks::FrameLoop& loop, std::filesystem::path root, std::filesystem::path storage)
    : loop_(&loop), root_(std::move(root)), storage_(std::move(storage)) {
    // The hook and every queued State hold this object's address, so the catalog has to stay in
    // place while they are in use.
    hook_ = loop.AddHook(Tasks::FrameStage::Update, [this] { Pump(); });
}

ContentCatalog::ContentCatalog(Tasks::FrameLoop& loop, RemoteHost host, std::filesystem::path storage)
    : ContentCatalog(loop, std::filesystem::path{}, std::move(storage)) {
    // The root stays empty here. Initialize and Fetch test remote_ before they would turn to
    // root_, so it is not read for a remote catalog.
    remote_ = std::move(host);
}

CatalogError ContentCatalog::Initialize() {
    // Clearing first means a failed call leaves an uninitialized catalog with no entries. Queued
    // work points at elements of entries_, so this must not run while loads are pending. The list
    // of cached keys is kept.
    entries_.clear();
    initialized_ = false;
    if (remote_) {
        HttpReply reply = HttpGet(JoinUrl(remote_->baseUrl, "catalog.json"), remote_->timeoutSeconds, remote_->caBundlePath);
        if (!reply.transported) return Fail(CatalogErrorKind::Connection, "The content index could not be fetched", reply.error);
        // Anything outside 200 to 299 fails, so a 304 is a Protocol failure just like a 404.
        if (reply.status < 200 || reply.status >= 300)
            return Fail(CatalogErrorKind::Protocol, "The content index could not be fetched", "HTTP status " + std::to_string(reply.status));
        return ReadIndex(reply.body);
    }
    std::ifstream in(root_ / "catalog.json", std::ios::binary);
    if (!in) return Fail(CatalogErrorKind::Connection, "The content index could not be read");
    std::ostringstream text;
    text << in.rdbuf();
    return ReadIndex(std::move(text).str());
}

CatalogError ContentCatalog::ReadIndex(const std::string& text) {
    nlohmann::json index = Halvrek::Engine::ParseJsonOrDiscarded(text);
    if (index.is_discarded() || !index.is_object() || !index.contains("entries") || !index["entries"].is_array())
        return Fail(CatalogErrorKind::Protocol, "The content index is malformed");
    for (const auto& item : index["entries"]) {
        CatalogEntry entry;
        if (!item.is_object() || !item.contains("key") || !item["key"].is_string()) continue; // nothing to find it by
        entry.key = item["key"].get<std::string>();
        // A field that is missing or has the wrong type keeps its default. No size means 0, which
        // only an empty file satisfies, and no sha256 means that the size alone is checked.
        if (item.contains("file") && item["file"].is_string()) entry.file = item["file"].get<std::string>();
        if (item.contains("labels") && item["labels"].is_array())
            for (const auto& label : item["labels"])
                if (label.is_string()) entry.labels.push_back(label.get<std::string>());
        if (item.contains("size") && item["size"].is_number_integer()) entry.size = item["size"].get<int64_t>();
        if (item.contains("sha256") && item["sha256"].is_string()) entry.sha256 = item["sha256"].get<std::string>();
        // A bad entry is kept with its problem instead of failing the whole index, so a load of
        // its key can say why. A missing file name is caught here too, since SafeRelative refuses
        // an empty string.
        if (!SafeRelative(entry.file)) entry.problem = "The entry's file name is not a path inside the content directory";
        else if (entry.size < 0) entry.problem = "The entry's size is negative";
        entries_.push_back(std::move(entry));
    }
    initialized_ = true;
    return {};
}

// With duplicate keys the first entry in the index wins. The pointer stays valid until Initialize
// clears the list.
const CatalogEntry* ContentCatalog::Locate(std::string_view key) const {
    for (const auto& e : entries_)
        if (e.key == key) return &e;
    return nullptr;
}

std::vector<const CatalogEntry*> ContentCatalog::WithLabel(std::string_view label) const {
    std::vector<const CatalogEntry*> out;
    for (const auto& e : entries_)
        if (std::find(e.labels.begin(), e.labels.end(), label) != e.labels.end()) out.push_back(&e);
    return out;
}

bool ContentCatalog::IsCached(std::string_view key) const {
    // cached_ covers what this object fetched; the storage check adds files kept by an earlier
    // catalog. That check goes by size alone, so an entry counted as cached may still be fetched
    // again by Fetch when its hash differs.
    if (std::find(cached_.begin(), cached_.end(), key) != cached_.end()) return true;
    const CatalogEntry* entry = storage_.empty() ? nullptr : Locate(key);
    return entry && InStorage(*entry);
}

bool ContentCatalog::InStorage(const CatalogEntry& entry) const {
    if (storage_.empty() || !entry.problem.empty()) return false;
    std::error_code ec;
    const fs::path path = storage_ / entry.file;
    // If file_size fails it returns the largest unsigned value, which casts to -1 and cannot equal
    // the size, known here to be non-negative.
    return fs::is_regular_file(path, ec) && static_cast<int64_t>(fs::file_size(path, ec)) == entry.size && !ec;
}

int64_t ContentCatalog::GetDownloadSize(std::string_view label) const {
    int64_t total = 0;
    // With entries of 100 and 250 bytes of which the first is cached, the result is 250.
    for (const auto* e : WithLabel(label))
        if (!IsCached(e->key)) total += e->size;
    return total;
}

// Returns nullopt on success; `bytes` may be null when only the fetch matters. It tries the quick
// read of storage, then the quick read of the root or an HTTP GET, and falls back to a canonical
// path check with a plain read.
std::optional<CatalogError> ContentCatalog::Fetch(const CatalogEntry& entry, std::string* bytes) {
    const std::string what = "Loading '" + entry.key + "' failed";
    if (!entry.problem.empty()) return FetchFail(CatalogErrorKind::Protocol, what, entry.problem, WebRequestResult::ProtocolError);
    std::error_code ec;
    std::string data;
    // stored: storage holds a copy that may be used. read: data already holds the bytes. stale:
    // storage's copy has the right size but the wrong hash.
    bool stored = false, read = false, stale = false;
    if (!storage_.empty()) {
        // This `bytes` hides the parameter of the same name. A copy of another size is ignored
        // here and later replaced from the source.
        if (auto bytes = ReadBeneath(storage_, entry.file); bytes && static_cast<int64_t>(bytes->size()) == entry.size) {
            // A kept copy of an older version of the same size: the source's bytes replace it.
            stale = !entry.sha256.empty() && ContentSha256Hex(*bytes) != entry.sha256;
            if (!stale) {
                data = std::move(*bytes);
                stored = read = true;
            }
        }
    }
    // The quick read may have been refused although the copy is there, so its size is asked for
    // separately. A stale copy skips this and leaves stored false, which sends the load to the
    // source.
    if (!read && !stale) stored = InStorage(entry);
    if (!read && !remote_ && !stored) {
        if (auto bytes = ReadBeneath(root_, entry.file)) {
            data = std::move(*bytes);
            read = true;
        }
    }
    if (!read && remote_ && !stored) {
        HttpReply reply = HttpGet(JoinUrl(remote_->baseUrl, UrlPath(entry.file)), remote_->timeoutSeconds, remote_->caBundlePath);
        if (!reply.transported)
            return FetchFail(CatalogErrorKind::Connection, what, "The request failed: " + reply.error, WebRequestResult::ConnectionError,
                             reply.error);
        if (reply.status < 200 || reply.status >= 300)
            return FetchFail(CatalogErrorKind::Protocol, what, "HTTP status " + std::to_string(reply.status),
                             WebRequestResult::ProtocolError, "HTTP/1.1 " + std::to_string(reply.status));
        data = std::move(reply.body);
    } else if (!read) {
        // With a remote host this branch is reached only when stored is true, so root_ is chosen
        // only for a local source.
        const fs::path& from = stored ? storage_ : root_;
        // A link inside the directory must not lead out of it either.
        const fs::path base = fs::weakly_canonical(from, ec);
        const fs::path target = fs::weakly_canonical(from / entry.file, ec);
        // The base must be a complete prefix of the target, compared part by part: "/data/content"
        // does not contain "/data/content2/a", although the text begins the same.
        const auto [baseEnd, targetAt] = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
        if (ec || baseEnd != base.end())
            return FetchFail(CatalogErrorKind::Protocol, what, "The entry's file lies outside the content directory",
                             WebRequestResult::ProtocolError);
        std::ifstream in(target, std::ios::binary);
        if (!in) return FetchFail(CatalogErrorKind::Connection, what, "The file could not be read", WebRequestResult::ConnectionError);
        std::ostringstream content;
        content << in.rdbuf();
        data = std::move(content).str();
    }
    // Applies to every source. The cheap size test comes before the hash, so a truncated file is
    // reported by its two sizes.
    if (static_cast<int64_t>(data.size()) != entry.size)
        return FetchFail(CatalogErrorKind::DataProcessing, what,
                         "Size " + std::to_string(data.size()) + " differs from the index's " + std::to_string(entry.size),
                         WebRequestResult::DataProcessingError);
    // Bytes from the quick storage read were hashed there already. A stored copy read the slower
    // way was not, so it is hashed here.
    if (!entry.sha256.empty() && !(stored && read) && ContentSha256Hex(data) != entry.sha256)
        return FetchFail(CatalogErrorKind::DataProcessing, what, "The content hash differs from the index's",
                         WebRequestResult::DataProcessingError);
    if (!storage_.empty() && !stored) {
        // Written beside and renamed, so a failed write never leaves a partial file that counts as stored.
        const fs::path path = storage_ / entry.file;
        const fs::path partial = path.string() + ".part";
        // The entry's file may lie in subdirectories that storage does not have yet.
        fs::create_directories(path.parent_path(), ec);
        bool written = !ec;
        if (written) {
            std::ofstream out(partial, std::ios::binary | std::ios::trunc);
            out.write(data.data(), static_cast<std::streamsize>(data.size()));
            // Closing flushes the buffered bytes, so the stream's state is tested only afterwards;
            // a full disk may not show before that.
            out.close();
            written = static_cast<bool>(out);
        }
        // The rename also replaces a stale or wrongly sized copy under the final name.
        if (written) fs::rename(partial, path, ec);
        if (!written || ec) {
            // This overwrites ec, which is fine because the condition above has already used it.
            // The return below skips cached_, so an entry that could not be stored is not
            // remembered as fetched.
            fs::remove(partial, ec);
            return FetchFail(CatalogErrorKind::Storage, what, "The fetched file could not be stored on the device",
                             WebRequestResult::ConnectionError, UnableToWriteData);
        }
    }
    // Each key is listed once, however often it is loaded.
    if (std::find(cached_.begin(), cached_.end(), entry.key) == cached_.end()) cached_.push_back(entry.key);
    if (bytes) *bytes = std::move(data);
    return std::nullopt;
}

CatalogHandle ContentCatalog::Begin(std::shared_ptr<State> state) {
    state->catalog = this;
    // States that already carry an error or have no work are queued as well, so a caller can
    // attach callbacks after the call returns. The queue shares ownership, so releasing the handle
    // does not cancel the load.
    pending_.push_back(state);
    return CatalogHandle(state);
}

CatalogHandle ContentCatalog::LoadAssetAsync(std::string key) {
    auto state = std::make_shared<State>();
    const CatalogEntry* entry = initialized_ ? Locate(key) : nullptr;
    if (!entry) {
        state->error = Fail(CatalogErrorKind::Protocol, "Loading '" + key + "' failed",
                            initialized_ ? "No entry has this key" : "The content index is not loaded");
    } else {
        state->work.push_back(entry);
    }
    return Begin(state);
}

CatalogHandle ContentCatalog::DownloadDependenciesAsync(std::string label) {
    auto state = std::make_shared<State>();
    // Without keepBytes, Step passes Fetch a null pointer and Result stays empty.
    state->keepBytes = false;
    state->label = label;
    // Only entries not yet cached are queued and counted. If none remain, the handle succeeds on
    // its first step, with a total of 0 and therefore a percent of 1.
    for (const auto* e : WithLabel(label))
        if (!IsCached(e->key)) {
            state->work.push_back(e);
            state->download.totalBytes += e->size;
        }
    return Begin(state);
}

std::vector<CatalogHandle> ContentCatalog::LoadAssetsAsync(std::string_view label,
                                                           std::function<void(const std::string&, const std::string&)> each) {
    std::vector<CatalogHandle> handles;
    for (const auto* e : WithLabel(label)) {
        CatalogHandle h = LoadAssetAsync(e->key);
        const std::string key = e->key;
        // The captures are copies because the callback outlives this call. A failed load does not
        // reach `each`; its error is found on the handle returned for it.
        h.Completed([each, key](const CatalogHandle& done) {
            if (each && done.Status() == HandleStatus::Succeeded) each(key, done.Result());
        });
        handles.push_back(std::move(h));
    }
    return handles;
}

bool ContentCatalog::Step(State& state) {
    // An error set before queuing, such as an unknown key, ends the handle on its first step.
    if (state.error.kind != CatalogErrorKind::None) return true;
    if (state.work.empty()) return true;
    const CatalogEntry* entry = state.work.front();
    // Taken off before the fetch, so a failed entry is not tried again; the entries after it are
    // not fetched either.
    state.work.erase(state.work.begin());
    std::string bytes;
    if (auto error = Fetch(*entry, state.keepBytes ? &bytes : nullptr)) {
        state.error = std::move(*error);
        // A download puts its label outermost, so the chain reads: the label's download failed,
        // loading the key failed, the reason.
        if (!state.keepBytes) {
            std::string what = "Downloading label '" + state.label + "' failed";
            state.error.chain.insert(state.error.chain.begin(), what);
            state.error.exceptions.insert(state.error.exceptions.begin(),
                                          {CatalogException::Kind::Operation, Source, std::move(what), {}, WebRequestResult::Success});
        }
        return true;
    }
    if (state.keepBytes) state.result = std::move(bytes);
    // Fetch has checked that the byte count equals the entry's size, so progress adds up to
    // totalBytes. After the first of two files of 100 and 250 bytes, percent is 100 / 350, about
    // 0.29.
    state.download.downloadedBytes += entry->size;
    // Returns true together with the last file, so the handle completes in that same frame.
    return state.work.empty();
}

void ContentCatalog::Complete(const std::shared_ptr<State>& state) {
    // Makes a second call harmless, so the callbacks run once.
    if (state->done) return;
    std::erase(pending_, state);
    state->done = true;
    state->status = state->error.kind == CatalogErrorKind::None ? HandleStatus::Succeeded : HandleStatus::Failed;
    // done and status are set and the list is moved out before any callback runs. A callback that
    // calls Completed on this handle is therefore served at once and does not change the list
    // being walked.
    auto callbacks = std::move(state->completed);
    CatalogHandle handle(state);
    for (auto& callback : callbacks) callback(handle);
}

void ContentCatalog::Pump() {
    // One step per pending handle per frame; handles started during this pass wait for the next frame.
    auto pending = std::vector<std::shared_ptr<State>>(pending_.begin(), pending_.end());
    // Walks the copy because Complete erases from pending_ and callbacks may add to it. done is
    // tested again, as an earlier callback may have finished a later handle through
    // WaitForCompletion.
    for (auto& state : pending)
        if (!state->done && Step(*state)) Complete(state);
}

} // namespace Halvrek::Engine
