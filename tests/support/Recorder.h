// A behaviour that writes each hook it hears into a shared journal, as "<label>.<Hook>".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace testing_support {

using Journal = std::vector<std::string>;

// Turns the engine's hook calls into text lines, so a test can compare their order. Recorders
// given the same journal write into one list, and their labels tell them apart.
class Recorder : public engine::Behaviour {
public:
    std::shared_ptr<Journal> journal;
    std::string label = "r";
    // Off by default, which keeps per-frame lines out of the journal; the two counters below run
    // either way.
    bool recordFrames = false;  // Update/FixedUpdate/LateUpdate too

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        if (recordFrames) Note("Update");
    }
    void FixedUpdate() override {
        ++fixedUpdates;
        if (recordFrames) Note("FixedUpdate");
    }
    void LateUpdate() override {
        if (recordFrames) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    int updates = 0;
    int fixedUpdates = 0;

    void Note(const std::string& what) {
        // Without a journal the note is dropped, so a recorder can serve for its counters alone.
        if (journal) journal->push_back(label + "." + what);
    }
};

}  // namespace testing_support
