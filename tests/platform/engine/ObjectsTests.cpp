/*
 * Checks the life of objects and components: the order of their hooks, activation through the
 * hierarchy, destruction, copying and sibling order. Most tests put small behaviours on objects in
 * a Rig, act on the world, then compare a journal of hooks or a counter. Hooks that a change
 * causes are checked straight after it, while Start, Update and LateUpdate need rig.Frame().
 * Journals are often cleared after the setup so that only the hooks of the step under test remain.
 * The last test compares whole frames with a simple model after random changes.
 */
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "platform/engine/CloneMap.h"
#include "platform/log/EngineLog.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace Halvrek::Engine {
namespace {

using Testing::Recorder;
using Testing::Rig;
using Journal = std::vector<std::string>;

TEST(Objects, HooksRunInOrderFromTheFrameLoop) {
    Rig rig;
    Journal j;
    GameObject& o = rig.world.CreateGameObject("A");
    o.AddComponent<Recorder>(&j, "a");
    // On an active object Awake and OnEnable run inside AddComponent; Start waits for the first
    // frame.
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable"}));
    j.clear();
    rig.Frame();
    rig.Frame();
    // Start comes once, ahead of the first Update, and is absent from the second frame.
    EXPECT_EQ(j, (Journal{"a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(Objects, ActivationFollowsTheHierarchy) {
    Rig rig;
    Journal j;
    GameObject& parent = rig.world.CreateGameObject("P");
    GameObject& child = rig.world.CreateGameObject("C");
    child.transform().SetParent(&parent.transform());
    auto& rec = child.AddComponent<Recorder>(&j, "c");
    j.clear();

    parent.SetActive(false);
    // The child's own flag is untouched; only the state derived from its parents changes.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_FALSE(rec.isActiveAndEnabled());
    rig.Frame();
    EXPECT_EQ(j, (Journal{"c.OnDisable"})); // an inactive object gets no Start or Update
    j.clear();

    parent.SetActive(true);
    rec.SetEnabled(false);
    // The second call changes nothing and so must not give another OnDisable.
    rec.SetEnabled(false);
    rig.Frame();
    // The recorder is disabled again before the frame, so it still gets no Start.
    EXPECT_EQ(j, (Journal{"c.OnEnable", "c.OnDisable"}));
    j.clear();

    // Moving under an inactive parent disables; back to the root enables.
    rec.SetEnabled(true);
    parent.SetActive(false);
    // Drops the OnEnable and OnDisable of the two calls above, leaving only what the move causes.
    j.clear();
    child.transform().SetParent(nullptr);
    EXPECT_EQ(j, (Journal{"c.OnEnable"}));
}

TEST(Objects, DestroyRunsHooksAtOnceAndFreesAtTheEndOfTheFrame) {
    Rig rig;
    Journal j;
    GameObject& root = rig.world.CreateGameObject("Root");
    GameObject& leaf = rig.world.CreateGameObject("Leaf");
    leaf.transform().SetParent(&root.transform());
    root.AddComponent<Recorder>(&j, "root");
    leaf.AddComponent<Recorder>(&j, "leaf");
    // These are taken while the objects live, so that they can report the destruction afterwards.
    Ref<GameObject> rootRef(&root);
    Ref<Recorder> leafRef(leaf.GetComponent<Recorder>());
    j.clear();

    rig.world.Destroy(root);
    // Destroying an object twice is allowed and runs no hook again.
    rig.world.Destroy(root);
    // The parent's hooks come before the child's, and each component gets OnDisable before
    // OnDestroy.
    EXPECT_EQ(j, (Journal{"root.OnDisable", "root.OnDestroy", "leaf.OnDisable", "leaf.OnDestroy"}));
    EXPECT_TRUE(rootRef.IsDestroyed());
    EXPECT_TRUE(leafRef.IsDestroyed());
    EXPECT_EQ(leafRef.Get(), nullptr);
    // The count and Find leave out destroyed objects at once, before the frame that empties the
    // object list.
    EXPECT_EQ(rig.world.ObjectCount(), 0u);
    EXPECT_EQ(rig.world.Find("Leaf"), nullptr);
    rig.Frame();
    EXPECT_TRUE(rig.world.Objects().empty());
    EXPECT_EQ(j.size(), 4u); // no Update after destruction
}

TEST(Objects, ParentingRefusesCycles) {
    Rig rig;
    GameObject& a = rig.world.CreateGameObject("A");
    GameObject& b = rig.world.CreateGameObject("B");
    ASSERT_TRUE(b.transform().SetParent(&a.transform()));
    // A refused move returns false and leaves the parent as it was, which the check on a's parent
    // confirms.
    EXPECT_FALSE(a.transform().SetParent(&b.transform()));
    EXPECT_FALSE(a.transform().SetParent(&a.transform()));
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_EQ(a.transform().Find("B"), &b.transform());
    // The only child has index 0; an index past the end gives null.
    EXPECT_EQ(a.transform().GetChild(1), nullptr);
}

// Counts its updates, so a test can tell both whether a component runs and whether a copy has
// state of its own.
class Counter : public Behaviour<Counter> {
public:
    int value = 0;
    void Update() override { ++value; }
};

TEST(Objects, InstantiateCopiesTheTreeWithCloneName) {
    Rig rig;
    GameObject& original = rig.world.CreateGameObject("Panel");
    original.tag = "Popup";
    original.transform().SetLocalPosition({1, 2, 3});
    original.AddComponent<Counter>().value = 7;
    GameObject& child = rig.world.CreateUIObject("Label");
    child.transform().SetParent(&original.transform());
    // An inactive child must be copied too, and must stay inactive in the copy.
    child.SetActive(false);

    GameObject& copy = rig.world.Instantiate(original);
    // Only the top object of a copy gets the "(Clone)" suffix; the child below keeps its name.
    EXPECT_EQ(copy.name(), "Panel(Clone)");
    EXPECT_EQ(copy.tag, "Popup");
    EXPECT_EQ(copy.transform().localPosition(), (Vector3{1, 2, 3}));
    ASSERT_NE(copy.GetComponent<Counter>(), nullptr);
    EXPECT_EQ(copy.GetComponent<Counter>()->value, 7);
    ASSERT_EQ(copy.transform().childCount(), 1u);
    GameObject& copiedChild = copy.transform().GetChild(0)->gameObject();
    EXPECT_EQ(copiedChild.name(), "Label");
    EXPECT_FALSE(copiedChild.activeSelf());
    // The copy must keep the kind of transform that CreateUIObject gave the original.
    EXPECT_NE(dynamic_cast<RectTransform*>(&copiedChild.transform()), nullptr);
    rig.Frame();
    // Both go from 7 to 8: the copy updates in this frame, and neither count affects the other.
    EXPECT_EQ(copy.GetComponent<Counter>()->value, 8);
    EXPECT_EQ(original.GetComponent<Counter>()->value, 8);

    // Copied under its own child: the copy is the tree as it was, then joins the child.
    GameObject& nested = rig.world.Instantiate(original, &child.transform());
    EXPECT_EQ(nested.transform().parent(), &child.transform());
    ASSERT_EQ(nested.transform().childCount(), 1u);
    EXPECT_EQ(nested.transform().GetChild(0)->gameObject().name(), "Label");
    // The copied Label is empty. Were the new tree attached before the copying ended, the copy
    // could take in parts of itself.
    EXPECT_EQ(nested.transform().GetChild(0)->childCount(), 0u);
}

// Binds its object's first child and that child's binder when it wakes, as template views bind their
// widgets by name.
struct ChildBinder final : Cloneable<ChildBinder> {
    GameObject* child = nullptr;
    ChildBinder* childBinder = nullptr;
    // Stays -1 until Awake runs, which tells "never woken" from "woke with no children".
    int children = -1;
    void Awake() override {
        children = static_cast<int>(transform().childCount());
        child = children > 0 ? &transform().GetChild(0)->gameObject() : nullptr;
        // This finds a binder only if the child already has its components, so in a copy the whole
        // tree must be built before the first Awake.
        childBinder = child ? child->GetComponent<ChildBinder>() : nullptr;
    }
};

TEST(Objects, ACopiedComponentWakesWithItsObjectsCopiedChildren) {
    Rig rig;
    GameObject& original = rig.world.CreateUIObject("View");
    GameObject& label = rig.world.CreateUIObject("Label");
    label.transform().SetParent(&original.transform());
    GameObject& icon = rig.world.CreateUIObject("Icon");
    icon.transform().SetParent(&label.transform());
    // This binder wakes before the label has one, so the original's childBinder is null. The
    // non-null value expected in the copy can therefore come only from the copy's own Awake.
    original.AddComponent<ChildBinder>();
    label.AddComponent<ChildBinder>();

    GameObject& copy = rig.world.Instantiate(original);
    GameObject& copiedLabel = copy.transform().GetChild(0)->gameObject();
    auto* binder = copy.GetComponent<ChildBinder>();
    ASSERT_NE(binder, nullptr);
    EXPECT_EQ(binder->children, 1);
    EXPECT_EQ(binder->child, &copiedLabel);
    EXPECT_EQ(binder->childBinder, copiedLabel.GetComponent<ChildBinder>());
    auto* labelBinder = copiedLabel.GetComponent<ChildBinder>();
    ASSERT_NE(labelBinder, nullptr);
    EXPECT_EQ(labelBinder->child, &copiedLabel.transform().GetChild(0)->gameObject());
    // The copied label must have found the copied icon, not the original's.
    EXPECT_NE(labelBinder->child, &icon);
}

// An interface outside the Component classes: what a pointer to it refers to may be a component,
// as with CountLabel, or an ordinary object, as with PlainCount.
struct ICount {
    virtual ~ICount() = default;
};
struct CountLabel final : Cloneable<CountLabel>, ICount {};
struct PlainCount final : ICount {};
struct Uncopied final : Component {};  // no Clone: left out of copies

// A view with every kind of reference a template view holds; it notes on Awake what its label points at.
struct Holder final : Cloneable<Holder> {
    // The fields cover references to objects, transforms and components, directly, through an
    // interface, in a vector and in a Ref, with targets inside and outside the copied tree.
    ICount* count = nullptr;
    ICount* plainCount = nullptr;
    GameObject* self = nullptr;
    GameObject* labelObject = nullptr;
    Transform* labelPlace = nullptr;
    Counter* labelCounter = nullptr;
    Counter* outside = nullptr;
    Uncopied* notCopied = nullptr;
    std::vector<Counter*> counters;
    Ref<Counter> ref;
    GameObject* seenOnAwake = nullptr;
    // Keeps what labelObject was at this moment, so the test can prove that references are
    // remapped before Awake.
    void Awake() override { seenOnAwake = labelObject; }
    void RemapReferences(const CloneMap& map) override {
        // A reference must be listed here to be pointed at the copies. Only seenOnAwake is left
        // out, since Awake overwrites it.
        map.Remap(count, plainCount, self, labelObject, labelPlace, labelCounter, outside, notCopied, counters, ref);
    }
};

TEST(Objects, ACopyPointsItsReferencesIntoTheOriginalAtTheCopies) {
    Rig rig;
    GameObject& scene = rig.world.CreateUIObject("Scene");
    Counter& sceneCounter = scene.AddComponent<Counter>();
    GameObject& view = rig.world.CreateUIObject("View");
    view.transform().SetParent(&scene.transform());
    GameObject& label = rig.world.CreateUIObject("Label");
    label.transform().SetParent(&view.transform());
    Counter& labelCounter = label.AddComponent<Counter>();
    Counter& viewCounter = view.AddComponent<Counter>();
    Uncopied& uncopied = label.AddComponent<Uncopied>();
    Holder& holder = view.AddComponent<Holder>();
    holder.self = &view;
    holder.labelObject = &label;
    holder.labelPlace = &label.transform();
    holder.labelCounter = &labelCounter;
    holder.outside = &sceneCounter;
    holder.notCopied = &uncopied;
    // Mixes two counters inside the view, one outside it and a null, so that each element has to
    // be treated on its own.
    holder.counters = {&viewCounter, &labelCounter, &sceneCounter, nullptr};
    holder.ref = &labelCounter;
    // The conversion to ICount* may change the address, since ICount is the second base of
    // CountLabel. That is why the checks below cast the found component to ICount* before they
    // compare.
    holder.count = &label.AddComponent<CountLabel>();
    // A local object that no world knows: the copy must go on pointing at this same one.
    PlainCount plain;
    holder.plainCount = &plain;

    // Only the view's subtree is copied: the scene's counter lies outside it.
    GameObject& copy = rig.world.Instantiate(view);
    GameObject& copiedLabel = copy.transform().GetChild(0)->gameObject();
    Counter* copiedLabelCounter = copiedLabel.GetComponent<Counter>();
    const Holder* copied = copy.GetComponent<Holder>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copiedLabelCounter, nullptr);
    EXPECT_EQ(copied->self, &copy);
    EXPECT_EQ(copied->labelObject, &copiedLabel);
    EXPECT_EQ(copied->seenOnAwake, &copiedLabel);
    EXPECT_EQ(copied->labelPlace, &copiedLabel.transform());
    EXPECT_EQ(copied->labelCounter, copiedLabelCounter);
    EXPECT_EQ(copied->outside, &sceneCounter);
    // The target lies inside the copied tree but has no copy, so the reference becomes null and
    // does not lead back into the original.
    EXPECT_EQ(copied->notCopied, nullptr);
    // Inner counters are replaced by their copies, the outer one is kept, null stays null, and the
    // order holds.
    EXPECT_EQ(copied->counters, (std::vector<Counter*>{copy.GetComponent<Counter>(), copiedLabelCounter, &sceneCounter, nullptr}));
    EXPECT_EQ(copied->ref.Get(), copiedLabelCounter);
    EXPECT_EQ(copied->count, static_cast<ICount*>(copiedLabel.GetComponent<CountLabel>()));
    // Without this the check above would also pass if both sides were null.
    EXPECT_NE(copied->count, nullptr);
    EXPECT_EQ(copied->plainCount, &plain);
    // The template keeps its own references.
    EXPECT_EQ(holder.labelObject, &label);
    EXPECT_EQ(holder.labelCounter, &labelCounter);
    EXPECT_EQ(holder.notCopied, &uncopied);
    EXPECT_EQ(holder.ref.Get(), &labelCounter);
    EXPECT_EQ(holder.count, static_cast<ICount*>(label.GetComponent<CountLabel>()));

    // A copy of the copy points into itself, and a copy of the whole scene remaps what was outside before.
    GameObject& second = rig.world.Instantiate(copy);
    EXPECT_EQ(second.GetComponent<Holder>()->labelObject, &second.transform().GetChild(0)->gameObject());
    GameObject& sceneCopy = rig.world.Instantiate(scene);
    // The scene's counter is now part of the copied tree, so the same field that was kept before
    // is pointed at the copy.
    EXPECT_EQ(sceneCopy.transform().GetChild(0)->gameObject().GetComponent<Holder>()->outside,
              sceneCopy.GetComponent<Counter>());
}

TEST(Objects, ADestroyedReferenceStaysNoneInTheCopy) {
    Rig rig;
    GameObject& view = rig.world.CreateUIObject("View");
    GameObject& label = rig.world.CreateUIObject("Label");
    label.transform().SetParent(&view.transform());
    Holder& holder = view.AddComponent<Holder>();
    holder.ref = &label.AddComponent<Counter>();
    // No frame follows, so the copy is made while the label is destroyed but the end of the frame
    // has not yet come.
    rig.world.Destroy(label);
    GameObject& copy = rig.world.Instantiate(view);
    // The destroyed child is left out of the copy.
    EXPECT_EQ(copy.transform().childCount(), 0u);
    EXPECT_TRUE(copy.GetComponent<Holder>()->ref.IsDestroyed());
}

TEST(Objects, GetOrAddAndGetInChildren) {
    Rig rig;
    GameObject& a = rig.world.CreateGameObject();
    EXPECT_EQ(a.name(), "New Game Object");
    EXPECT_EQ(a.GetComponent<Counter>(), nullptr);
    Counter& c = a.GetOrAddComponent<Counter>();
    // A second call gives back the existing component and adds none.
    EXPECT_EQ(&a.GetOrAddComponent<Counter>(), &c);
    GameObject& b = rig.world.CreateGameObject("B");
    b.transform().SetParent(&a.transform());
    Counter& deep = b.AddComponent<Counter>();
    // The search begins with the object itself, so its own counter is found before the child's.
    EXPECT_EQ(a.GetComponentInChildren<Counter>(), &c);
    EXPECT_EQ(b.GetComponentInChildren<Counter>(), &deep);
    // An object's transform can be fetched like its other components.
    EXPECT_NE(a.GetComponent<Transform>(), nullptr);
}

class Thrower : public Behaviour<Thrower> {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST(Objects, AFailingHookIsLoggedAndOthersStillRun) {
    Rig rig;
    Log::ScopedLogCapture capture;
    // The failing object is created first, so the count of 1 on the other shows that the frame
    // went on after the throw.
    rig.world.CreateGameObject("Bad").AddComponent<Thrower>();
    Counter& c = rig.world.CreateGameObject("Good").AddComponent<Counter>();
    rig.Frame();
    EXPECT_EQ(c.value, 1);
    bool logged = false;
    // The exception's own text must be in the log, not just a notice that a hook failed.
    for (const auto& entry : capture.Entries()) logged = logged || entry.text.find("boom") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST(Objects, ApplicationFocusReachesLiveBehavioursOnly) {
    Rig rig;
    Journal j;
    rig.world.CreateGameObject("A").AddComponent<Recorder>(&j, "a");
    GameObject& b = rig.world.CreateGameObject("B");
    b.AddComponent<Recorder>(&j, "b");
    // Done before the journal is cleared, so the OnDisable it causes does not count below.
    b.SetActive(false);
    j.clear();
    rig.world.SetApplicationFocus(false);
    rig.world.SetApplicationFocus(true);
    EXPECT_EQ(j, (Journal{"a.Blur", "a.Focus"}));
    EXPECT_TRUE(rig.world.applicationFocused());
}

TEST(Objects, PauseAndQuitReachLiveBehavioursOnlyAndQuitComesOnce) {
    Rig rig;
    Journal j;
    rig.world.CreateGameObject("A").AddComponent<Recorder>(&j, "a");
    GameObject& b = rig.world.CreateGameObject("B");
    b.AddComponent<Recorder>(&j, "b");
    b.SetActive(false);
    GameObject& c = rig.world.CreateGameObject("C");
    c.AddComponent<Recorder>(&j, "c");
    // The object is destroyed but no frame has passed since; it must get no hook even so.
    rig.world.Destroy(c);
    j.clear();
    rig.world.SetApplicationPaused(true);
    EXPECT_TRUE(rig.world.applicationPaused());
    rig.world.SetApplicationPaused(false);
    rig.world.QuitApplication();
    // The second call gives no further "a.Quit".
    rig.world.QuitApplication();
    EXPECT_EQ(j, (Journal{"a.Pause", "a.Resume", "a.Quit"}));
    EXPECT_FALSE(rig.world.applicationPaused());
    EXPECT_TRUE(rig.world.applicationQuitting());
}

class Spawner : public Behaviour<Spawner> {
public:
    int spawned = 0;
    void Update() override {
        ++spawned;
        // Adds an object and a component while the world is in the middle of its updates, which
        // the frame has to withstand.
        world().CreateGameObject("Spawned").AddComponent<Counter>();
    }
};

TEST(Objects, ObjectsCreatedDuringUpdateStartNextFrame) {
    Rig rig;
    rig.world.CreateGameObject("S").AddComponent<Spawner>();
    rig.Frame();
    GameObject* first = rig.world.Find("Spawned");
    ASSERT_NE(first, nullptr);
    // The new counter exists but was not updated in the frame that made it.
    EXPECT_EQ(first->GetComponent<Counter>()->value, 0);
    rig.Frame();
    // The second frame spawns another object, but the pointer still names the first one, which has
    // now had one update.
    EXPECT_EQ(first->GetComponent<Counter>()->value, 1);
}

TEST(Objects, SiblingIndexMovesAChildAmongItsSiblings) {
    Rig rig;
    GameObject& parent = rig.world.CreateGameObject("P");
    // Keeps the order of creation, so kids[3] is always "d" wherever it stands among its siblings.
    std::vector<GameObject*> kids;
    for (const char* name : {"a", "b", "c", "d"}) {
        kids.push_back(&rig.world.CreateGameObject(name));
        kids.back()->transform().SetParent(&parent.transform());
    }
    auto order = [&] {
        std::string names;
        for (Transform* child : parent.transform().children()) names += child->gameObject().name();
        return names;
    };
    kids[3]->transform().SetAsFirstSibling();
    EXPECT_EQ(order(), "dabc");
    kids[3]->transform().SetAsLastSibling();
    EXPECT_EQ(order(), "abcd");
    // The index is the place after the move: taking "a" out of "abcd" leaves "bcd", and putting it
    // in at 2 gives "bcad".
    kids[0]->transform().SetSiblingIndex(2);
    EXPECT_EQ(order(), "bcad");
    EXPECT_EQ(kids[0]->transform().GetSiblingIndex(), 2u);
    // An index past the end means the last place: "b" leaves "bcad" and goes behind "cad".
    kids[1]->transform().SetSiblingIndex(99);
    EXPECT_EQ(order(), "cadb");
    GameObject& root = rig.world.CreateGameObject("R");
    // An object without a parent ignores the index and reports 0.
    root.transform().SetSiblingIndex(3);
    EXPECT_EQ(root.transform().GetSiblingIndex(), 0u);
}

// Notes its hooks under its own number (a copy takes a new one); updating or plain state.
class Probe : public Cloneable<Probe> {
public:
    Probe(Journal* journal, bool updates) : journal_(journal), updates_(updates), id_(++made_) {}
    // Written out because a default copy would repeat the number, and two probes could not be told
    // apart in the journal. It also leaves started at false, so the copy is expected to get a
    // Start of its own.
    Probe(const Probe& other) : Cloneable<Probe>(other), journal_(other.journal_), updates_(other.updates_), id_(++made_) {}
    // A probe that answers false gets neither Update nor LateUpdate, but still gets its Start.
    [[nodiscard]] bool WantsUpdate() const override { return updates_; }
    void Start() override {
        started = true;
        Note("Start");
    }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    // Shared by the probe and by WholeWalk, so that expected and recorded entries have the same
    // form.
    [[nodiscard]] std::string Noted(const char* hook) const { return std::to_string(id_) + "." + hook; }
    bool started = false;

private:
    void Note(const char* hook) { journal_->push_back(Noted(hook)); }
    // One counter for all probes, so a number is not used twice, even after its probe is gone.
    inline static int made_ = 0;
    Journal* journal_;
    bool updates_;
    int id_;
};

// What a walk of every object in creation order calls in one frame: each live probe starts once, then
// the updating ones update, then they all run LateUpdate.
Journal WholeWalk(const World& world) {
    // Collected once, so the second pass covers the same probes in the same order as the first.
    std::vector<Probe*> live;
    for (GameObject* o : world.Objects())
        for (const auto& c : o->components())
            if (auto* p = dynamic_cast<Probe*>(c.get()); p && p->isActiveAndEnabled()) live.push_back(p);
    Journal out;
    // Start and Update alternate probe by probe. With live probes 1, 2 and 3, none started and 2
    // plain, the result is 1.Start, 1.Update, 2.Start, 3.Start, 3.Update, 1.LateUpdate,
    // 3.LateUpdate.
    for (Probe* p : live) {
        // Only reads the flag; the probe sets it when the real frame runs its Start.
        if (!p->started) out.push_back(p->Noted("Start"));
        if (p->WantsUpdate()) out.push_back(p->Noted("Update"));
    }
    for (Probe* p : live)
        if (p->WantsUpdate()) out.push_back(p->Noted("LateUpdate"));
    return out;
}

TEST(Objects, TheFrameCallsWhatAWalkOfEveryObjectWouldAfterAnyMixOfChanges) {
    Rig rig;
    Journal journal;
    // The fixed seed makes each run draw the same numbers, so a failing step can be reached again.
    std::mt19937 random(81);
    // n must not be 0, as the remainder would then be undefined; callers check for an empty list
    // or add 1 first.
    const auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
    const auto anyObject = [&]() -> GameObject* {
        const auto all = rig.world.Objects();
        return all.empty() ? nullptr : all[pick(all.size())];
    };
    const auto spawn = [&] {
        GameObject& o = rig.world.CreateGameObject("o");
        // Gives one to three probes, about two in three of them updating, so plain and updating
        // ones stand side by side.
        for (size_t n = 1 + pick(3); n > 0; --n) o.AddComponent<Probe>(&journal, pick(3) != 0);
        if (pick(2) != 0)
            if (GameObject* parent = anyObject(); parent && parent != &o) o.transform().SetParent(&parent->transform());
    };
    for (int i = 0; i < 12; ++i) spawn();
    // Lets the first probes start, so the later changes meet both started and new ones.
    rig.Frame();
    int changes = 0;
    for (int step = 0; step < 400; ++step) {
        // Makes one to four changes before a frame, so that their combined effect is tested and
        // not just each change alone.
        for (size_t n = 1 + pick(4); n > 0; --n, ++changes) {
            GameObject* o = anyObject();
            const size_t count = rig.world.Objects().size();
            // With no object left the step can only spawn; otherwise one of nine actions is drawn.
            switch (o ? pick(9) : 0) {
                case 0: spawn(); break;
                case 1: {
                    // A copy goes under any object, inside the original's tree too, or to the root.
                    Transform* under = pick(2) ? &anyObject()->transform() : nullptr;
                    // Copying trees into trees can multiply the objects, so copies stop at 80.
                    if (count < 80) rig.world.Instantiate(*o, under);
                    break;
                }
                case 2: rig.world.Destroy(*o); break;
                case 3: o->SetActive(!o->activeSelf()); break;
                case 4: {
                    const auto& cs = o->components();
                    // The draw below leaves out component 0 and needs at least one other, or pick
                    // would be given 0.
                    if (cs.size() > 1) {
                        Component& c = *cs[1 + pick(cs.size() - 1)];
                        c.SetEnabled(!c.enabled());
                    }
                    break;
                }
                // About one time in three the object goes to the root. The new parent may also be
                // the object itself or one below it; such a move is refused and the comparison
                // must hold all the same.
                case 5: o->transform().SetParent(pick(3) ? &anyObject()->transform() : nullptr); break;
                case 6: o->AddComponent<Probe>(&journal, pick(2) != 0); break;
                case 7:  // asleep and awake again between two frames
                    // The object ends as it began, so the frame must neither lose its probes nor
                    // call them twice or out of order.
                    o->SetActive(!o->activeSelf());
                    o->SetActive(!o->activeSelf());
                    break;
                // Draw 8: a further chance to destroy while there are more than 30 objects, which
                // holds the number down.
                default: if (count > 30) rig.world.Destroy(*o); break;
            }
        }
        // Has to be worked out before the frame, because the frame sets the started flags it
        // reads.
        const Journal expected = WholeWalk(rig.world);
        journal.clear();
        rig.Frame();
        // Stops at the first difference, since later steps would build on a state that is already
        // off.
        ASSERT_EQ(journal, expected) << "after step " << step << " (" << changes << " changes)";
    }
}

} // namespace
} // namespace Halvrek::Engine
