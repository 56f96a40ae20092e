/*
 * Runs scene loads as coroutines sharing one sequence: announce, load, announce again, settle. The
 * awaitable loads pass failures to their caller. The void ones go through Run, which wraps the
 * task in ReportUnhandled and, if it is unfinished, keeps it in running_ until a later Run finds
 * it completed.
 */
#include "client/shell/scenes/ScenesDirector.h"

#include <exception>
#include <stdexcept>

#include "client/shell/util/Logger.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Client {

ScenesDirector::ScenesDirector(Tasks::FrameLoop& loop, Engine::SceneManager& scenes, RemoteAssetProvider& assets, Signals::SignalHub& hub)
    : loop_(&loop), scenes_(&scenes), assets_(&assets), hub_(&hub) {}

Tasks::Task<void> ScenesDirector::LoadScene(std::string code, bool remote) {
    Logger::LogScene("Start load scene " + code);
    hub_->Fire(BeforeSceneLoadSignal{code});
    if (remote) {
        co_await assets_->LoadSceneByKeyAsync(code);
    } else {
        auto op = scenes_->LoadSceneAsync(code, Engine::LoadSceneMode::Single);
        currentSceneOperation = op;
        // op stays in the coroutine frame during the wait, so the raw pointer remains valid even
        // if another load replaces currentSceneOperation.
        const Engine::AsyncOperation* raw = op.get();
        co_await loop_->WaitUntil([raw] { return raw->isDone(); });
        if (op->failed()) throw std::runtime_error(op->error());
    }
    hub_->Fire(SceneLoadedSignal{code});
    co_await loop_->Delay(defaultAfterLoadSceneDelay(), Tasks::DelayType::Realtime);
    Logger::LogScene("Scene " + code + " loaded!");
    currentSceneOperation.reset();
}

Tasks::Task<void> ScenesDirector::LoadStartSceneAsync() { return LoadScene(StartSceneName, false); }

Tasks::Task<void> ScenesDirector::LoadBattleSceneAsync(std::string locationCode) {
    co_await LoadScene(std::move(locationCode), true);
    // Comes after the settle delay, so about a second later than SceneLoadedSignal.
    hub_->Fire(BattleSceneLoadedSignal{});
}

Tasks::Task<void> ScenesDirector::ReportUnhandled(Tasks::Task<void> load) {
    try {
        // Cancellation ends quietly, and any other exception is logged, since nobody awaits the
        // wrapped task.
        co_await load;
    } catch (const Tasks::TaskCanceledException&) {
    } catch (...) {
        Log::EngineLog::Exception(std::current_exception());
    }
}

void ScenesDirector::Run(Tasks::Task<void> load) {
    std::erase_if(running_, [](const Tasks::Task<void>& t) { return t.IsCompleted(); });
    Tasks::Task<void> guarded = ReportUnhandled(std::move(load));
    if (!guarded.IsCompleted()) running_.push_back(std::move(guarded));
}

void ScenesDirector::LoadStartScene() { Run(LoadStartSceneAsync()); }

void ScenesDirector::LoadLobby() { Run(LoadScene(LobbySceneName, false)); }

void ScenesDirector::LoadBattleScene(std::string locationCode) {
    // State goes in as parameters, which live in the coroutine frame; captures would die with the
    // closure when this method returns, possibly in mid-load.
    auto guarded = [](ScenesDirector* self, std::string code) -> Tasks::Task<void> {
        try {
            co_await self->LoadBattleSceneAsync(std::move(code));
        } catch (const std::exception& e) {
            Logger::LogError(std::string("Can't load battle scene! \n ") + e.what());
        }
    };
    Run(guarded(this, std::move(locationCode)));
}

bool ScenesDirector::IsBattleSceneLoaded() const {
    const std::string& name = scenes_->GetActiveScene().name();
    // Every name but these two counts as a battle, so a further non-battle scene would have to be
    // excluded here.
    return name != StartSceneName && name != LobbySceneName;
}

void ScenesDirector::GetCurrentSceneLoadingProgress(float& progress) const {
    progress = currentSceneOperation ? currentSceneOperation->progress() : 0.0f;
}

} // namespace Halvrek::Client
