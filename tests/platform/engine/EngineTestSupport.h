/*
 * Gives the engine tests a world they step by hand and a behaviour that records the hooks it gets.
 * A test adds recorders to objects in the rig's world, calls Frame() and compares the journal with
 * the expected order.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/tasks/Clocks.h"
#include "platform/tasks/FrameLoop.h"

namespace Halvrek::Engine::Testing {

// A frame loop on hand-driven clocks with a world on it.
struct Rig {
    // The order of these members matters: the loop is built from both clocks and the world from
    // the loop, and destruction runs the other way.
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    World world{loop};
    void Frame(double seconds = 0.1) { loop.RunFrame(seconds); }
};

// Writes every hook it receives into a shared journal as "<name>.<Hook>".
class Recorder : public Behaviour<Recorder> {
public:
    // Without a journal Note does nothing, so a default recorder is silent.
    Recorder() = default;
    // Several recorders may share one journal; the name then tells their entries apart.
    Recorder(std::vector<std::string>* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus" : "Blur"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* hook) {
        if (journal_) journal_->push_back(name_ + "." + hook);
    }
    std::vector<std::string>* journal_ = nullptr;
    std::string name_;
};

} // namespace Halvrek::Engine::Testing
