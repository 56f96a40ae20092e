/*
 * Checks that a cache of finds, brought up to date by World::Rescan, always equals a fresh walk of
 * the world's objects. FoundMark is the component being looked for, and each find becomes a text
 * of object name and label, so both content and order can be compared. The first test plays a list
 * of tree changes against caches scanned at different intervals, the second counts how many
 * objects a scan looks at, and the third covers caches that can't be updated step by step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/platform/engine/EngineTestSupport.h"

namespace Halvrek::Engine {
namespace {

using Testing::Rig;

// What the caches look for: an object may hold several.
class FoundMark : public Cloneable<FoundMark> {
public:
    FoundMark() = default;
    explicit FoundMark(std::string label) : label(std::move(label)) {}
    std::string label;
};
// Adding one changes an object's components without adding a find, so a scan has to look at the
// object again and end with the same entries.
class UnfoundKind : public Cloneable<UnfoundKind> {};

// A cache's finds as text: "<object>:<mark>" in its order.
using SeenMarks = std::vector<std::string>;

// Adds one entry for each mark, in component order, so an object "a" with marks 3 and 4 gives
// "a:3" and then "a:4".
void FindMarks(GameObject* o, const std::function<void(std::string)>& add) {
    for (const auto& c : o->components())
        if (const auto* mark = dynamic_cast<const FoundMark*>(c.get())) add(o->name() + ":" + mark->label);
}

// Brings the given cache up to date first and then copies its entries out; the cache keeps its
// state for the next call.
SeenMarks ScanMarks(const World& world, TreeFinds<std::string>& finds) {
    world.Rescan(finds, [](GameObject* o, auto&& add) { FindMarks(o, add); });
    SeenMarks seen;
    for (const auto& entry : finds.entries()) seen.push_back(entry.value);
    return seen;
}

// What a walk over every object finds now.
SeenMarks WalkedMarks(const World& world) {
    // An empty cache has nothing to build on, so its scan has to visit the whole world. That makes
    // it the reference for the kept ones.
    TreeFinds<std::string> fresh;
    return ScanMarks(world, fresh);
}

struct MarkedTree {
    Rig rig;
    // Entries are never removed, so the numbers stay stable, but a pointer dangles once its object
    // has been destroyed and a frame has ended. Steps must not use such a number again.
    std::vector<GameObject*> made;  // by the steps' numbers
    GameObject& At(size_t i) { return *made.at(i); }
    // The parent is a number in made; a negative one leaves the object a root.
    GameObject& Make(const std::string& name, int parent = -1) {
        GameObject& o = rig.world.CreateGameObject(name);
        if (parent >= 0) o.transform().SetParent(&At(static_cast<size_t>(parent)).transform());
        made.push_back(&o);
        return o;
    }
};

TEST(TreeFinds, AKeptCacheFindsWhatAWalkOfEveryObjectFinds) {
    // Each step changes the tree; after each one a cache scanned at every step, one scanned every third
    // step and one scanned only at the end (through frees and reused addresses) must hold what a walk of
    // every object finds, in the same order.
    const std::vector<std::pair<const char*, std::function<void(MarkedTree&)>>> steps = {
        {"roots, one marked", [](MarkedTree& t) { t.Make("a"); t.Make("b").AddComponent<FoundMark>("1"); t.Make("c"); }},
        {"children under a", [](MarkedTree& t) { t.Make("a1", 0).AddComponent<FoundMark>("2"); t.Make("a2", 0); }},
        {"a mark on an early object", [](MarkedTree& t) { t.At(0).AddComponent<FoundMark>("3"); }},
        {"a second mark on it", [](MarkedTree& t) { t.At(0).AddComponent<FoundMark>("4"); }},
        {"another kind on a marked object", [](MarkedTree& t) { t.At(1).AddComponent<UnfoundKind>(); }},
        {"a reparented child", [](MarkedTree& t) { t.At(3).transform().SetParent(&t.At(2).transform()); }},
        {"a destroyed marked root", [](MarkedTree& t) { t.rig.world.Destroy(t.At(1)); }},
        {"the frame ends (frees)", [](MarkedTree& t) { t.rig.Frame(); }},
        {"a copy of a with its children", [](MarkedTree& t) { t.made.push_back(&t.rig.world.Instantiate(t.At(0))); }},
        {"a mark on a child of the copy", [](MarkedTree& t) { t.At(5).transform().children().at(0)->gameObject().AddComponent<FoundMark>("5"); }},
        {"a destroyed subtree with marks", [](MarkedTree& t) { t.rig.world.Destroy(t.At(0)); }},
        {"a new object in a freed one's place", [](MarkedTree& t) {
             // The frame frees the subtree destroyed in the step before, so the new object may be
             // given an address that a waiting cache still remembers.
             t.rig.Frame();
             t.Make("d").AddComponent<FoundMark>("6");
         }},
        {"marked, then destroyed before any scan", [](MarkedTree& t) {
             GameObject& e = t.Make("e");
             e.AddComponent<FoundMark>("7");
             t.rig.world.Destroy(e);
         }},
        {"a mark on an object destroyed in the same step", [](MarkedTree& t) {
             // Object 2 is also the new parent of a1, so mark 2 goes along with mark 8.
             t.At(2).AddComponent<FoundMark>("8");
             t.rig.world.Destroy(t.At(2));
         }},
        {"many objects, some marked", [](MarkedTree& t) {
             for (int i = 0; i < 40; ++i) {
                 // Every third object goes under number 5, the copy of a, and the rest become
                 // roots, so the tree's order differs from the order of creation.
                 GameObject& o = t.Make("m" + std::to_string(i), i % 3 == 0 ? 5 : -1);
                 if (i % 4 == 0) o.AddComponent<FoundMark>(std::to_string(i));
             }
         }},
        {"every other one destroyed, the frame ends", [](MarkedTree& t) {
             // The last 40 entries are m0 to m39, and a step of 2 destroys the even ones. These
             // include all the marked ones (0, 4, up to 36), so the marks left are those on the
             // copy, its child and d.
             for (size_t i = t.made.size() - 40; i < t.made.size(); i += 2) t.rig.world.Destroy(t.At(i));
             t.rig.Frame();
         }},
    };
    MarkedTree tree;
    TreeFinds<std::string> everyStep, everyThird, atTheEnd;
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].second(tree);
        const SeenMarks walked = WalkedMarks(tree.rig.world);
        EXPECT_EQ(ScanMarks(tree.rig.world, everyStep), walked) << "after " << steps[i].first;
        // True after the steps with i = 2, 5, 8, 11 and 14. The last step, i = 15, is picked up by
        // the scan after the loop.
        if (i % 3 == 2) {
            EXPECT_EQ(ScanMarks(tree.rig.world, everyThird), walked) << "after " << steps[i].first;
        }
    }
    const SeenMarks walked = WalkedMarks(tree.rig.world);
    EXPECT_EQ(ScanMarks(tree.rig.world, everyThird), walked);
    EXPECT_EQ(ScanMarks(tree.rig.world, atTheEnd), walked);
    // Without this, caches that found nothing at all would pass at the end.
    EXPECT_FALSE(walked.empty());
}

TEST(TreeFinds, AScanLooksAgainOnlyWhenTheTreeChanged) {
    Rig rig;
    TreeFinds<std::string> finds;
    rig.world.CreateGameObject("a").AddComponent<FoundMark>("1");
    int looked = 0;
    // Counts the objects handed over for a look and passes on Rescan's answer, which is true when
    // the tree had changed.
    const auto scan = [&] { return rig.world.Rescan(finds, [&](GameObject* o, auto&& add) { ++looked; FindMarks(o, add); }); };
    EXPECT_TRUE(scan());
    EXPECT_EQ(looked, 1);
    // Nothing has changed, so the scan reports false. The count of 2 after the next scan shows
    // that this one looked at nothing.
    EXPECT_FALSE(scan());
    rig.world.CreateGameObject("b");
    EXPECT_TRUE(scan());
    EXPECT_EQ(looked, 2) << "only the new object is looked at";
    rig.world.Find("a")->AddComponent<UnfoundKind>();
    EXPECT_TRUE(scan());
    EXPECT_EQ(looked, 3) << "only the object that gained a component";
    // No frame runs before the next scan, so the find must go on destruction and not only when the
    // object is freed.
    rig.world.Destroy(*rig.world.Find("a"));
    EXPECT_TRUE(scan());
    EXPECT_EQ(looked, 3) << "a destruction drops finds without looking";
    EXPECT_EQ(finds.size(), 0u);
}

TEST(TreeFinds, ACacheOfAnotherWorldOrTooFarBehindIsBuiltAgain) {
    TreeFinds<std::string> finds;
    {
        // The block ends this world before the second one is made, while the cache outlives it.
        // Its entry "gone:1" must not show up in the second world.
        Rig first;
        first.world.CreateGameObject("gone").AddComponent<FoundMark>("1");
        EXPECT_EQ(ScanMarks(first.world, finds), SeenMarks{"gone:1"});
    }
    Rig second;
    second.world.CreateGameObject("here").AddComponent<FoundMark>("2");
    EXPECT_EQ(ScanMarks(second.world, finds), SeenMarks{"here:2"});

    // More changes than the world keeps while this cache waits; another cache keeps up meanwhile.
    TreeFinds<std::string> keepingUp;
    // Three rounds create, mark and destroy 12000 objects in total, none of which is left at the
    // end of its round.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 4000; ++i) second.world.CreateGameObject("x").AddComponent<FoundMark>(std::to_string(round));
        for (GameObject* o : second.world.Objects())
            if (o->name() == "x") second.world.Destroy(*o);
        second.Frame();
        EXPECT_EQ(ScanMarks(second.world, keepingUp), SeenMarks{"here:2"});
    }
    // A change made after the gap: the late cache must find it along with the old mark, and the
    // other one must pick it up from where it was.
    second.world.Find("here")->AddComponent<FoundMark>("3");
    EXPECT_EQ(ScanMarks(second.world, finds), (SeenMarks{"here:2", "here:3"}));
    EXPECT_EQ(ScanMarks(second.world, keepingUp), (SeenMarks{"here:2", "here:3"}));
}

}  // namespace
}  // namespace Halvrek::Engine
