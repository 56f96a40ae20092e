/*
 * Gathers game events by type and stores all of them as one readable text under a single
 * preferences key. The constructor reads the text left by the previous run before it does anything
 * else, since the first event of this run overwrites that key. Scene signals and direct SendEvent
 * calls then take the same path: cut the entry, queue it by type, write every queue out again.
 */
#include "client/integrations/analytics/GameStateDirector.h"

#include "client/shell/util/ShellSignals.h"

namespace Halvrek::Client::Integrations::Analytics {

namespace {
const char* TypeName(GameStateEventType type) {
    switch (type) {
        case GameStateEventType::OpenPanel: return "OpenPanel";
        case GameStateEventType::Scene: return "Scene";
        case GameStateEventType::BattleInfo: return "BattleInfo";
        case GameStateEventType::CardApplied: return "CardApplied";
    }
    return "Unknown";
}
}  // namespace

GameStateDirector::GameStateDirector(Signals::SignalHub& hub, Prefs::PrefsStore& prefs)
    : prefs_(prefs), previousRunLog_(GetLog(prefs)) {
    // SaveDict reads each of these four queues with at(), which throws for a missing key, so a new
    // type needs its queue here. The sizes add up to 25 entries of at most 1024 bytes, about 25 KB
    // of entry text.
    dictionary.emplace(GameStateEventType::OpenPanel, FixedSizeQueue<std::string>(6));
    dictionary.emplace(GameStateEventType::Scene, FixedSizeQueue<std::string>(6));
    dictionary.emplace(GameStateEventType::BattleInfo, FixedSizeQueue<std::string>(1));
    dictionary.emplace(GameStateEventType::CardApplied, FixedSizeQueue<std::string>(12));
    // A signal the hub does not declare is passed over, and the trail then simply lacks those
    // entries.
    if (hub.IsDeclared<BeforeSceneLoadSignal>())
        subscriptions_.push_back(hub.Subscribe<BeforeSceneLoadSignal>(std::function<void(const BeforeSceneLoadSignal&)>(
            [this](const BeforeSceneLoadSignal& s) { SendEvent(GameStateEventType::Scene, "BeforeSceneLoad " + s.SceneName); })));
    if (hub.IsDeclared<SceneLoadedSignal>())
        subscriptions_.push_back(hub.Subscribe<SceneLoadedSignal>(std::function<void(const SceneLoadedSignal&)>(
            [this](const SceneLoadedSignal& s) { SendEvent(GameStateEventType::Scene, "SceneLoaded " + s.SceneName); })));
}

void GameStateDirector::SendEvent(GameStateEventType type, std::string_view data) {
    const auto it = dictionary.find(type);
    if (it == dictionary.end()) return;
    it->second.Enqueue(std::string(data.substr(0, MaxEntryLength)));
    SaveDict();
}

std::vector<std::string> GameStateDirector::Entries(GameStateEventType type) const {
    const auto it = dictionary.find(type);
    return it == dictionary.end() ? std::vector<std::string>{} : it->second.ToArray();
}

void GameStateDirector::SaveDict() {
    std::string text;
    // This list fixes the order of the sections, and an empty queue still gets its heading. A
    // separator follows the last entry too: loading a scene named Map gives "BeforeSceneLoad Map,
    // SceneLoaded Map, " below "Scene:".
    for (const auto type : {GameStateEventType::OpenPanel, GameStateEventType::Scene, GameStateEventType::BattleInfo,
                            GameStateEventType::CardApplied}) {
        text += "\n";
        text += TypeName(type);
        text += ":\n";
        for (const auto& entry : dictionary.at(type).queue) text += entry + ", ";
    }
    prefs_.SetString(SaveKey, text);
    // Unsynced: the trail is rewritten on every screen opened; a killed program still leaves it.
    prefs_.SaveUnsynced();
}

}  // namespace Halvrek::Client::Integrations::Analytics
