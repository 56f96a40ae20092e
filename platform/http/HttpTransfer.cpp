/*
 * Runs one HTTP exchange on a private libcurl multi handle that holds a single easy handle, so the
 * same code can block or be advanced step by step. Start turns the stored request into curl
 * options; Poll drives the transfer, during which OnHeader and OnBody fill the object's buffers;
 * when curl reports the end, Finish turns its result code, the HTTP status and the size flag into
 * one outcome and error text. Perform is a loop around Poll. The curl handles live from Start
 * until Finish or Abort releases them, while the collected headers and body stay readable
 * afterwards.
 */
#include "platform/http/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <stdexcept>

namespace Halvrek::Http {

namespace {
// Each constructor calls this before any handle exists. call_once makes transfers built on several
// threads share one initialisation, with the later ones waiting until it is complete.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Trim(std::string_view text) {
    // [b, e) shrinks from both ends, so text that is all blanks ends with b == e and gives an
    // empty string. " a b\r\n" becomes "a b". The cast to unsigned char is needed because isspace
    // is undefined for negative values.
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    return std::string(text.substr(b, e - b));
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    // The size test comes first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Header names and values go on the wire as given: a line break would start another header.
bool SafeHeaderPart(std::string_view text) {
    // A NUL is refused too: curl_slist_append takes a C string, so the header would be cut off
    // there.
    return std::none_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}
} // namespace

// Owns everything curl needs for one run, so that resetting one pointer releases it all, also when
// Start throws halfway. The order of release matters: the easy handle leaves the multi handle
// before either is cleaned up, and the header list goes last because curl uses it without copying
// it.
struct HttpTransfer::Native {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    // Curl writes its message here during the transfer, so the buffer has to live as long as the
    // easy handle.
    char errorText[CURL_ERROR_SIZE] = {};
    ~Native() {
        if (multi && easy) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
        if (headers) curl_slist_free_all(headers);
    }
};

HttpTransfer::HttpTransfer(HttpRequest request, TransportOptions options)
    : request_(std::move(request)), options_(std::move(options)) {
    GlobalInit();
}

// Defined here, where Native is complete, because unique_ptr cannot delete an incomplete type.
HttpTransfer::~HttpTransfer() = default;

size_t HttpTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<HttpTransfer*>(self);
    const size_t n = size * count;
    // A body of exactly MaxBodyBytes still passes. With a cap of 100 and 90 bytes held, a chunk of
    // 10 is taken and one of 11 is refused whole. Returning 0 makes curl stop with a write error,
    // which tooLarge_ lets Finish tell apart from a network failure.
    if (t->body_.size() + n > t->options_.MaxBodyBytes) {
        t->tooLarge_ = true;
        return 0;
    }
    t->body_.append(data, n);
    return n;
}

size_t HttpTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<HttpTransfer*>(self);
    const size_t n = size * count;
    // Curl passes one complete header line per call, not NUL-terminated, hence the view with an
    // explicit length. The blank line that closes the headers has no colon and is skipped.
    const std::string_view line(data, n);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new answer (after a redirect or an interim 100): only the last one's headers count.
        t->statusLine_ = Trim(line);
        t->responseHeaders_.clear();
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
        // The split is at the first colon, so "ETag: a:b" gives "ETag" and "a:b".
        t->responseHeaders_.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return n;
}

void HttpTransfer::Start() {
    if (started_) throw std::logic_error("the transfer was already started");
    // Set before anything can fail: an object gets one attempt, and a second Start throws even
    // after a failed one.
    started_ = true;
    native_ = std::make_unique<Native>();
    native_->easy = curl_easy_init();
    native_->multi = curl_multi_init();
    if (!native_->easy || !native_->multi) throw std::runtime_error("could not start a request");
    CURL* c = native_->easy;
    for (const auto& [name, value] : request_.Headers) {
        if (name.empty() || !SafeHeaderPart(name) || !SafeHeaderPart(value) || name.find(':') != std::string::npos)
            throw std::invalid_argument("a request header holds a line break or an invalid name");
        // "Name;" sends a header with an empty value; "Name:" alone would remove it.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        // On failure the append returns null and leaves the old list intact, so the result is
        // checked before it replaces native_->headers; otherwise the list built so far would leak.
        curl_slist* next = curl_slist_append(native_->headers, line.c_str());
        if (!next) throw std::runtime_error("could not build the request headers");
        native_->headers = next;
    }
    curl_easy_setopt(c, CURLOPT_URL, request_.Url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocolsFor(request_.Url));
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, options_.FollowRedirects ? 1L : 0L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (options_.CaBundlePath) curl_easy_setopt(c, CURLOPT_CAINFO, options_.CaBundlePath->c_str());
    if (options_.NoProxy) curl_easy_setopt(c, CURLOPT_NOPROXY, options_.NoProxy->c_str());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.ConnectTimeout.count()));
    // Zero means no time limit to curl, so a zero or negative Timeout is raised to 1 ms.
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<int64_t>(1, request_.Timeout.count())));
    // Keeps curl from using signals for time-outs, which does not go well with several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
    // Curl keeps this raw pointer for both callbacks, so the object must stay at its address; the
    // deleted copy operations see to that.
    curl_easy_setopt(c, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, native_->errorText);
    if (native_->headers) curl_easy_setopt(c, CURLOPT_HTTPHEADER, native_->headers);
    if (request_.Method == "GET") {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    } else if (request_.Method == "POST") {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
    } else {
        // Changes only the verb. With a body set, a "PUT" is sent the way a POST is, under the
        // other name.
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, request_.Method.c_str());
    }
    if (request_.Body) {
        // The explicit size lets the body hold NUL bytes. Curl does not copy the data: it reads
        // from request_, which is declared before native_ and so outlives the handles.
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.Body->size()));
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request_.Body->data());
    }
    if (curl_multi_add_handle(native_->multi, c) != CURLM_OK) throw std::runtime_error("could not start a request");
}

bool HttpTransfer::Poll() {
    // Must come before native_ is used, since Finish and Abort leave it null.
    if (IsDone()) return true;
    if (!started_) throw std::logic_error("the transfer was not started");
    int running = 0;
    if (curl_multi_perform(native_->multi, &running) != CURLM_OK) {
        outcome_ = TransferOutcome::ConnectionError;
        error_ = "The request failed";
        return true;
    }
    int left = 0;
    // The end of the transfer is read from curl's message queue, which also carries the result
    // code. That code is passed by value, because Finish frees the handles the message belongs to.
    while (CURLMsg* message = curl_multi_info_read(native_->multi, &left)) {
        if (message->msg == CURLMSG_DONE) {
            Finish(message->data.result);
            return true;
        }
    }
    return false;
}

void HttpTransfer::Perform() {
    if (!started_) Start();
    while (!Poll()) {
        int ready = 0;
        // Sleeps until a socket is ready or 100 ms have passed, which keeps the loop from
        // spinning.
        curl_multi_poll(native_->multi, nullptr, 0, 100, &ready);
    }
}

void HttpTransfer::Abort() {
    // A finished transfer keeps its outcome; a late Abort does not overwrite it.
    if (IsDone()) return;
    outcome_ = TransferOutcome::ConnectionError;
    error_ = "Request aborted";
    native_.reset();
}

void HttpTransfer::Finish(int code) {
    long status = 0;
    curl_easy_getinfo(native_->easy, CURLINFO_RESPONSE_CODE, &status);
    status_ = static_cast<int32_t>(status);
    const auto rc = static_cast<CURLcode>(code);
    // Tested before rc, because the refused chunk also shows up there as an error.
    if (tooLarge_) {
        outcome_ = TransferOutcome::DataProcessingError;
        error_ = "Body larger than " + std::to_string(options_.MaxBodyBytes) + " bytes";
    } else if (rc != CURLE_OK) {
        outcome_ = TransferOutcome::ConnectionError;
        switch (rc) {
        case CURLE_OPERATION_TIMEDOUT: error_ = "Request timeout"; break;
        case CURLE_COULDNT_RESOLVE_HOST: error_ = "Cannot resolve destination host"; break;
        case CURLE_COULDNT_CONNECT: error_ = "Cannot connect to destination host"; break;
        // errorText is the more detailed of the two but can be empty. Either text is copied into
        // error_ before the handles go.
        default: error_ = native_->errorText[0] ? native_->errorText : curl_easy_strerror(rc); break;
        }
    } else if (status_ >= 400 || (status_ >= 300 && status_ < 400)) {
        // A redirect that was not followed (redirects off, or one too many) is no answer either.
        outcome_ = TransferOutcome::ProtocolError;
        error_ = statusLine_.empty() ? "HTTP status " + std::to_string(status_) : statusLine_;
    } else {
        outcome_ = TransferOutcome::Success;
    }
    native_.reset();
}

const char* HttpTransfer::RedirectProtocolsFor(std::string_view url) {
    // What came over TLS never continues in the clear.
    static constexpr std::string_view secure = "https://";
    const bool isSecure = url.size() >= secure.size() && EqualsNoCase(url.substr(0, secure.size()), secure);
    return isSecure ? "https" : "http,https";
}

std::optional<std::string> HttpTransfer::FindHeader(const HeaderList& headers, std::string_view name) {
    for (const auto& [key, value] : headers)
        if (EqualsNoCase(key, name)) return value;
    return std::nullopt;
}

float HttpTransfer::DownloadProgress() const {
    if (IsDone()) return 1.0f;
    if (!native_ || !native_->easy) return 0.0f;
    curl_off_t length = -1;
    curl_easy_getinfo(native_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // Curl gives -1 for an unknown length, and zero would divide by zero. With 250 of 1000 bytes
    // held the result is 0.25; the cap at 1 covers a body longer than announced.
    if (length <= 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(static_cast<double>(body_.size()) / static_cast<double>(length)));
}

} // namespace Halvrek::Http
