// The nations mirror over installed models: the model's order, nations the model adds, a new model's
// records (never the old model's) and the restart that empties it.
#include "client/services/NationsDirector.h"

#include "client/shell/util/ShellSignals.h"
#include "meta/model/MetaModel.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing {
namespace {

using Client::Nations::Nation;
using Client::Nations::NationsDirector;
using SharedLogic::MetaModels::Nations::NationModel;

SharedLogic::Box<NationModel> Record(int32_t id, int32_t glory) {
    NationModel n;
    n.NationId = id;
    n.Glory = glory;
    return SharedLogic::Box<NationModel>(n);
}

// Keeps the director's order, so comparing against a list checks the order as well as the
// membership.
std::vector<int32_t> Ids(const NationsDirector& d) {
    std::vector<int32_t> ids;
    for (const auto& n : d.Nations()) ids.push_back(n->NationId());
    return ids;
}

struct NationsDirectorTest : ::testing::Test {
    // Sets the edit before installing, as the rig applies it to the model being installed. A
    // second call replaces the edit, so the next model holds just the nations named in that call.
    void Install(std::vector<std::pair<int32_t, int32_t>> nations) {
        // Captured by value: the function is stored in the rig and outlives this parameter.
        rig.edit = [nations](SharedLogic::MetaModels::MetaModel& m) {
            for (auto [id, glory] : nations) m.nations->Nations->push_back(Record(id, glory));
        };
        rig.Install();
    }
    // Declared before the director, which is constructed from the rig and its hub and must be
    // destroyed before them.
    MetaServicesRig rig;
    NationsDirector director{rig.hub, rig};
};

TEST_F(NationsDirectorTest, OneNationPerRecordInTheModelsOrderAndTheOnesItAdds) {
    EXPECT_TRUE(director.Nations().empty());
    Install({{2, 10}, {0, 30}});
    EXPECT_EQ(Ids(director), (std::vector<int32_t>{2, 0}));
    std::shared_ptr<Nation> rome;
    ASSERT_TRUE(director.TryGetNation(0, rome));
    EXPECT_EQ(rome->Glory(), 30);
    (*rig.model->nations->Nations)[1]->AddGlory(5);
    // The glory was raised on the model's own record, at index 1 for id 0, without telling the
    // director: 30 + 5.
    EXPECT_EQ(rome->Glory(), 35) << "read live from the model";
    std::vector<SharedLogic::Box<NationModel>> more;
    more.push_back(Record(5, 1));
    more.push_back(Record(2, 99));  // an id already mirrored is not mirrored twice
    rig.model->nations->AddNation(std::move(more));
    EXPECT_EQ(Ids(director), (std::vector<int32_t>{2, 0, 5}));
    // Starts out non-null so that the check below proves a failed lookup clears the output.
    std::shared_ptr<Nation> none = rome;
    EXPECT_FALSE(director.TryGetNation(4, none));
    EXPECT_EQ(none, nullptr);
}

TEST_F(NationsDirectorTest, ANewModelRebindsTheMirrorsAndDropsNationsItLacks) {
    Install({{2, 10}, {0, 30}});
    std::shared_ptr<Nation> rome;
    ASSERT_TRUE(director.TryGetNation(0, rome));
    Install({{0, 7}, {3, 1}});  // the first model is freed here
    EXPECT_EQ(Ids(director), (std::vector<int32_t>{0, 3}));
    std::shared_ptr<Nation> again;
    ASSERT_TRUE(director.TryGetNation(0, again));
    // Code that holds a nation across a model change keeps a working pointer: the mirror stays and
    // its record is swapped, so Glory gives 7 from the new model instead of 30 from the freed one.
    EXPECT_EQ(again, rome) << "the same mirror";
    EXPECT_EQ(rome->Glory(), 7);
    EXPECT_EQ(&rome->Model(), (*rig.model->nations->Nations)[0].Get());

    rig.hub.Fire(Client::GameRestartedSignal{});
    EXPECT_TRUE(director.Nations().empty());
    // The model itself is still alive after the restart. Adding a nation to it would make id 4
    // appear if the director were still listening.
    std::vector<SharedLogic::Box<NationModel>> later;
    later.push_back(Record(4, 0));
    rig.model->nations->AddNation(std::move(later));
    EXPECT_TRUE(director.Nations().empty()) << "a restart lets go of the model";
}

}  // namespace
}  // namespace Halvrek::Testing
