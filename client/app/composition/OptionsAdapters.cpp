/*
 * Checks the configured host of the usage pages and answers the options screen's account
 * questions. UsagePagesHost works on its argument alone, while OptionsAuth reads link state from
 * the auth director's current data and hands linking and unlinking straight to that director as
 * tasks.
 */
#include "client/app/composition/OptionsAdapters.h"

#include <algorithm>

#include "wire/messages/account/AuthData.h"

namespace Halvrek::Client {

std::optional<std::string> UsagePagesHost(std::string_view configured) {
    constexpr std::string_view scheme = "https://";
    // The comparison is exact, so a scheme in capitals is refused too.
    if (!configured.starts_with(scheme)) return std::nullopt;
    std::string_view authority = configured.substr(scheme.size());
    // Only one closing slash is dropped: "host:8443/" becomes "host:8443", but "host//" keeps a
    // slash that the host check then refuses.
    if (authority.ends_with('/')) authority.remove_suffix(1);
    // A host name and an optional port only.
    const auto colon = authority.find(':');
    const std::string_view host = authority.substr(0, colon);
    // An absent port and an empty one both give an empty view here; the test of colon below tells
    // them apart, so "host" passes and "host:" does not. A second colon would land in the port and
    // fail the digit check.
    const std::string_view port = colon == std::string_view::npos ? std::string_view() : authority.substr(colon + 1);
    const auto hostChar = [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-' || ch == '.';
    };
    const auto digit = [](char ch) { return ch >= '0' && ch <= '9'; };
    if (host.empty() || !std::all_of(host.begin(), host.end(), hostChar)) return std::nullopt;
    if (colon != std::string_view::npos && (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), digit)))
        return std::nullopt;
    return std::string(scheme) + std::string(authority);
}

bool OptionsAuth::IsLinked(Progression::AuthTypes type) const {
    const auto data = auth_->GetAuthData();
    // Without auth data nothing counts as linked.
    if (!data) return false;
    switch (type) {
        case Progression::AuthTypes::GooglePlayGames: return data->IsGooglePlayGamesLinked();
        case Progression::AuthTypes::SignInWithApple: return data->IsAppleSignInLinked();
        default: return false;
    }
}

Tasks::Task<bool> OptionsAuth::StartAuthServiceConnectProcess(Progression::AuthTypes type) {
    return auth_->StartAuthServiceConnectProcess(type);
}

Tasks::Task<bool> OptionsAuth::UnlinkAuthPlatform(Progression::AuthTypes type) { return auth_->UnlinkAuthPlatform(type); }

} // namespace Halvrek::Client
