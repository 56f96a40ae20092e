/*
 * Holds the two tutorial lists and the reward flags, and announces changes through the
 * post-execution queue. Adding entries changes a list at once and queues a general update.
 * Completing a tutorial is split: TutorialModel::Complete sets that entry's own flag, while the
 * method here only queues the index for listeners of the whole model.
 */
#pragma once
// Lobby and battle tutorial progress.
#include <cstdint>
#include <vector>

#include "meta/model/Event.h"
#include "meta/model/IPostExecutionEvents.h"
#include "meta/model/ModelSupport.h"
#include "meta/model/tutorials/TutorialModel.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Tutorials {

class TutorialsModel {
public:
    Event<> OnUpdated;
    // The index alone does not say whether it refers to the lobby or the battle list.
    Event<int32_t> OnTutorialCompleted;  // tutorial index

    bool RewardForCompleteReceived = false;
    bool ConsolationPrizeReceived = false;
    bool HasConsolationPrize = false;
    RecordArray<TutorialModel> LobbyTutorials = std::vector<Box<TutorialModel>>{};
    RecordArray<TutorialModel> BattleTutorials = std::vector<Box<TutorialModel>>{};

    // `tutorials` is LobbyTutorials or BattleTutorials of this model; it becomes its old entries
    // followed by the list's.
    void AddTutorials(RecordArray<TutorialModel>& tutorials, std::vector<Box<TutorialModel>> list,
                      IPostExecutionEvents& events) {
        // The list is taken by value and moved on, so the caller's boxes can be handed over
        // without copying the records.
        Detail::AppendRecords(tutorials, std::move(list));
        // Queued once per call, however many entries were added, and without arguments, so a
        // listener has to read the lists again.
        events.AddPostExecutionEvents([this] { OnUpdated.Invoke(); });
    }
    void InvokeOnTutorialCompleted(int32_t index, IPostExecutionEvents& events) {
        // The index is captured by value because the parameter is gone by the time the queue runs;
        // the model itself is captured by pointer and must still be there.
        events.AddPostExecutionEvents([this, index] { OnTutorialCompleted.Invoke(index); });
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"RewardForCompleteReceived">(&TutorialsModel::RewardForCompleteReceived),
                         Key<"ConsolationPrizeReceived">(&TutorialsModel::ConsolationPrizeReceived),
                         Key<"HasConsolationPrize">(&TutorialsModel::HasConsolationPrize),
                         Key<"LobbyTutorials">(&TutorialsModel::LobbyTutorials),
                         Key<"BattleTutorials">(&TutorialsModel::BattleTutorials));
    }

    friend bool operator==(const TutorialsModel&, const TutorialsModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Tutorials
