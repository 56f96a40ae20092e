#pragma once
// Tab texts without a network: the .csv files of one folder, or texts held in memory (the built-in
// settings). An address is a plain file name inside the folder; anything that could leave it
// (a path separator, "..", an absolute path) is refused, and so is what is not a regular file or is
// longer than MaxSettingsFileBytes (BoundedFile.h).
#include <map>
#include <string>
#include <string_view>

#include "meta/rules/loader/IHttpClient.h"

namespace Halvrek::SharedLogic::Utils::Sheets {

class SheetFilesClient final : public IHttpClient {
public:
    explicit SheetFilesClient(std::string directory);
    [[nodiscard]] std::string GetText(std::string_view url) override;

private:
    std::string directory_;
};

class SheetTextsClient final : public IHttpClient {
public:
    SheetTextsClient() = default;
    explicit SheetTextsClient(std::map<std::string, std::string, std::less<>> texts) : texts_(std::move(texts)) {}
    void Set(std::string url, std::string text) { texts_[std::move(url)] = std::move(text); }
    [[nodiscard]] std::string GetText(std::string_view url) override;

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace Halvrek::SharedLogic::Utils::Sheets
