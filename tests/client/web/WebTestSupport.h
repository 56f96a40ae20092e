/*
 * Provides web tests with a loopback server, a frame loop, a configuration and a session that are
 * already wired together. The constructor aims the configuration at the server's own origin, and
 * Context() passes out pointers to the members, so a request must not outlive the fixture. Nothing
 * advances by itself: Run() turns the loop.
 */
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "client/web/BackendDirector.h"
#include "platform/engine/Devices.h"
#include "platform/tasks/FrameLoop.h"
#include "tests/support/LoopbackHttpServer.h"
#include "platform/msgpack/MessagePackSerializer.h"

namespace Halvrek::Testing {

// Gives the bytes as a string, so they can serve as an answer's body or be compared with a
// recorded one.
template <class T>
std::string Pack(const T& value) {
    const auto bytes = Wire::MessagePackSerializer::Serialize(value);
    return std::string(bytes.begin(), bytes.end());
}

class WebFixture : public ::testing::Test {
protected:
    WebFixture() {
        config.Host = server.Origin() + "/api/";
        config.ProbeUrl = server.Origin() + "/probe";
        config.ApplicationVersion = "1.4.12.dev";
        config.Transport.NoProxy = "127.0.0.1";
        device.deviceUniqueIdentifier = "device-secret-42";
    }
    Network::WebRequests::WebContext Context() { return {&loop, &config, &session}; }

    // Runs frames until the task ends (bounded), then returns its result.
    template <class T>
    decltype(auto) Run(Tasks::Task<T>& task, double limitSeconds = 15) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < until) {
            loop.RunFrame();
            // Leaves the server time to answer instead of spinning through frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }

    LoopbackHttpServer server;
    Tasks::FrameLoop loop;
    Network::WebRequests::WebApiConfig config;
    Network::WebRequests::AuthSession session;
    Engine::DeviceInfo device;
};

} // namespace Halvrek::Testing
