#pragma once
// `halvrek server`: the local meta server until SIGINT or SIGTERM.
namespace Halvrek::App {

[[nodiscard]] int RunServer(int argc, char** argv);

}  // namespace Halvrek::App
