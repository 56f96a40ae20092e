#pragma once
// The envelope of one HTTP API answer. Server answers are not exceptions: a failed transfer or an
// error status comes back here, with its outcome, status code and error text.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/http/HttpTransfer.h"

namespace Halvrek::Network::WebRequests {

using Http::TransferOutcome;

class IWebResponse {
public:
    virtual ~IWebResponse() = default;
    [[nodiscard]] virtual bool IsSuccess() const = 0;
    [[nodiscard]] virtual int32_t ResponseCode() const = 0;
    [[nodiscard]] virtual const std::optional<std::string>& Error() const = 0;
    [[nodiscard]] virtual const std::string& Message() const = 0;
    [[nodiscard]] virtual TransferOutcome Result() const = 0;
    // "IsSuccess: True | ResponseCode: 200 | Message: ..."; the body of an answer that carries
    // credentials is written as "<hidden>".
    [[nodiscard]] virtual std::string ToString() const = 0;
};

// What every response holds apart from its decoded data.
struct WebResponseFields {
    bool isSuccess = false;
    TransferOutcome result = TransferOutcome::InProgress;
    int32_t responseCode = 0;
    std::string message;
    std::optional<std::string> error;
    bool secretBody = false;
};

[[nodiscard]] std::string FormatWebResponse(const WebResponseFields& fields);

template <class T>
class WebResponse final : public IWebResponse {
public:
    explicit WebResponse(WebResponseFields fields) : fields_(std::move(fields)) {}

    [[nodiscard]] bool IsSuccess() const override { return fields_.isSuccess; }
    [[nodiscard]] int32_t ResponseCode() const override { return fields_.responseCode; }
    [[nodiscard]] const std::optional<std::string>& Error() const override { return fields_.error; }
    [[nodiscard]] const std::string& Message() const override { return fields_.message; }
    [[nodiscard]] TransferOutcome Result() const override { return fields_.result; }
    [[nodiscard]] std::string ToString() const override { return FormatWebResponse(fields_); }

    // The decoded body; none when the body was missing or could not be decoded.
    [[nodiscard]] const std::shared_ptr<T>& Data() const { return data_; }
    void SetData(std::shared_ptr<T> data) { data_ = std::move(data); }

private:
    WebResponseFields fields_;
    std::shared_ptr<T> data_;
};

} // namespace Halvrek::Network::WebRequests
