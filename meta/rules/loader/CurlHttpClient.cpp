#include "meta/rules/loader/CurlHttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace Halvrek::SharedLogic::Utils::Sheets {

namespace {
struct Body {
    std::string text;
    size_t limit = 0;
    bool tooLarge = false;
};

size_t Append(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    const size_t n = size * count;
    if (body->text.size() + n > body->limit) {
        body->tooLarge = true;
        return 0;
    }
    body->text.append(data, n);
    return n;
}

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

CurlHttpClient::CurlHttpClient(CurlHttpClientOptions options) : options_(std::move(options)) { GlobalInit(); }

std::string CurlHttpClient::GetText(std::string_view url) {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) throw HttpError("could not start a request");
    const std::string address(url);
    Body body;
    body.limit = options_.MaxBodyBytes;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, address.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (options_.CaBundlePath) curl_easy_setopt(c, CURLOPT_CAINFO, options_.CaBundlePath->c_str());
    if (options_.NoProxy) curl_easy_setopt(c, CURLOPT_NOPROXY, options_.NoProxy->c_str());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.ConnectTimeout.count()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.TotalTimeout.count()));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
    char message[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, message);

    const CURLcode rc = curl_easy_perform(c);
    if (body.tooLarge) throw HttpError("GET " + address + ": body larger than " + std::to_string(body.limit) + " bytes");
    if (rc != CURLE_OK)
        throw HttpError("GET " + address + ": " + (message[0] ? std::string(message) : curl_easy_strerror(rc)));
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 400) throw HttpError("GET " + address + ": status " + std::to_string(status));
    return std::move(body.text);
}

}  // namespace Halvrek::SharedLogic::Utils::Sheets
