#pragma once
// One call of the meta server's HTTP API: the address is resolved against the web API's base, the
// version headers are stamped on, the transfer runs in libcurl and is polled once per frame, an
// expired access token is refreshed once and the call resent, and the body is decoded from
// MessagePack into the response. One object per call; its owner keeps it alive until Send ends.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/web/WebApiConfig.h"
#include "client/web/WebResponse.h"
#include "platform/http/HttpTransfer.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Tasks {
class FrameLoop;
}

namespace Halvrek::Network::WebRequests {

using Http::HeaderList;

// What every request reads: the frame loop it polls on, the configuration and the shared identity.
struct WebContext {
    Tasks::FrameLoop* loop = nullptr;
    const WebApiConfig* config = nullptr;
    AuthSession* auth = nullptr;
};

// The body decoders and encoders, instantiated for the message types in one translation unit.
// DecodeMessagePack throws on a body that is not MessagePack of the type.
template <class T>
std::shared_ptr<T> DecodeMessagePack(std::string_view bytes);
template <class T>
std::string EncodeMessagePack(const T* value); // nil for none

class AsyncWebRequestBase {
public:
    static constexpr int DefaultTimeoutSeconds = 50;

    AsyncWebRequestBase(WebContext context, std::string url, std::optional<HeaderList> additionalHeaders);
    virtual ~AsyncWebRequestBase();
    AsyncWebRequestBase(const AsyncWebRequestBase&) = delete;
    AsyncWebRequestBase& operator=(const AsyncWebRequestBase&) = delete;

    // The time-out of the transfer as it is built now (a rebuild restores the default).
    void SetTimeout(int seconds);
    // "Authorization: Bearer <access token>"; nothing without auth data.
    void AddAuthToken(const SharedLogic::Messages::AuthData* authData);
    void SubscribeOnProgress(std::function<void(float)> callback);
    // The response headers of the current transfer.
    [[nodiscard]] HeaderList GetResponseHeaders() const;
    void Cancel() { cancelRequested_ = true; }
    // Releases the transfer.
    void Dispose();

    // The request as it would go out now (address, method, headers, body, time-out).
    [[nodiscard]] const Http::HttpRequest& PendingRequest() const { return request_; }
    // The answer's body is a credential (sign-in, refresh): never written out by ToString.
    void MarkSecretBody() { secretBody_ = true; }
    // A refresh call: never refreshes again itself.
    void DisallowRefresh() { refreshAllowed_ = false; }

protected:
    // Rebuilds the transfer from the address, the extra headers and the version headers.
    virtual void CreateRequest();
    void SetHeader(std::string name, std::string value);
    // Sends, refreshing an expired token once; the transfer has ended when it completes.
    Tasks::Task<void> Proceed();
    [[nodiscard]] WebResponseFields TakeFields() const;

    Http::HttpRequest request_;

private:
    Tasks::Task<void> SendWebRequestAsync();
    Tasks::Task<bool> TryRefreshToken();
    void OnProgressChanged(float value);
    void StartTransfer();

    WebContext context_;
    std::string url_;
    std::optional<HeaderList> additionalHeaders_;
    std::unique_ptr<Http::HttpTransfer> transfer_;
    std::vector<std::function<void(float)>> progressSubscribers_;
    bool cancelRequested_ = false;
    bool secretBody_ = false;
    bool refreshAllowed_ = true;

};

template <class TResponse>
class GetRequest : public AsyncWebRequestBase {
public:
    GetRequest(WebContext context, std::string url, std::optional<HeaderList> addHeaders = std::nullopt)
        : AsyncWebRequestBase(context, std::move(url), std::move(addHeaders)) {
        GetRequest::CreateRequest();
    }

    Tasks::Task<std::shared_ptr<WebResponse<TResponse>>> Send() {
        co_await Proceed();
        co_return ExtractResponseData();
    }

protected:
    void CreateRequest() override {
        AsyncWebRequestBase::CreateRequest();
        request_.Method = "GET";
        SetHeader("Accept", "application/x-msgpack");
    }

private:
    std::shared_ptr<WebResponse<TResponse>> ExtractResponseData() {
        auto response = std::make_shared<WebResponse<TResponse>>(TakeFields());
        if constexpr (std::is_same_v<TResponse, std::string>) {
            response->SetData(std::make_shared<std::string>(response->Message()));
        } else if (!response->Message().empty()) {
            try {
                response->SetData(DecodeMessagePack<TResponse>(response->Message()));
            } catch (const std::exception& e) {
                LogDecodeError(e);
            }
        }
        return response;
    }
    static void LogDecodeError(const std::exception& e);
};

template <class TSendData>
class PostRequest : public AsyncWebRequestBase {
public:
    PostRequest(WebContext context, std::optional<TSendData> sendData, std::string url,
                std::optional<HeaderList> addHeaders = std::nullopt)
        : AsyncWebRequestBase(context, std::move(url), std::move(addHeaders)), sendData_(std::move(sendData)) {
        PostRequest::CreateRequest();
    }

    // A post's answer is always taken as text.
    Tasks::Task<std::shared_ptr<IWebResponse>> Send() {
        co_await Proceed();
        auto response = std::make_shared<WebResponse<std::string>>(TakeFields());
        response->SetData(std::make_shared<std::string>(response->Message()));
        co_return response;
    }

protected:
    void CreateRequest() override {
        AsyncWebRequestBase::CreateRequest();
        request_.Method = "POST";
        SetHeader("Content-Type", "application/x-msgpack");
        request_.Body = EncodeMessagePack<TSendData>(sendData_ ? &*sendData_ : nullptr);
    }

private:
    std::optional<TSendData> sendData_;
};

void LogWebDecodeError(const std::exception& e);

template <class T>
void GetRequest<T>::LogDecodeError(const std::exception& e) {
    LogWebDecodeError(e);
}

} // namespace Halvrek::Network::WebRequests
