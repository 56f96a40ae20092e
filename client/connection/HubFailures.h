#pragma once
// The failure texts shared by the hub director's connection (HubsDirector.cpp) and its calls
// (HubsDirectorCalls.cpp).
#include <exception>
#include <stdexcept>
#include <string>

namespace Halvrek::Client::Network {

inline std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

inline std::runtime_error NoHub() { return std::runtime_error("metaGameHub is null"); }

}  // namespace Halvrek::Client::Network
