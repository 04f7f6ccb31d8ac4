/*
 * Keeps one record per finger and turns begin, move and finish calls into a single phase per
 * frame. BeginFrame drops finished records and applies lifts held back from the frame before, the
 * input calls then edit the records, and EndFrame works out the deltas and copies the touches into
 * view. Find reads that copy, so it does not see calls made since the last EndFrame, while IsDown
 * reads the records directly.
 */
#include "platform/input/TouchTracker.h"

#include <algorithm>

namespace engine {

const char* TouchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    return "?";
}

namespace {
bool Finished(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}
}  // namespace

void TouchTracker::BeginFrame() {
    // Must come before the loop: a held-back lift becomes Ended or Canceled there, and erasing
    // afterwards would drop it before EndFrame could publish it.
    std::erase_if(records, [](const Record& r) { return Finished(r.touch.phase); });
    for (Record& r : records) {
        // Taken before finishPosition replaces the position, so a held-back lift still reports its
        // last movement as a delta.
        r.lastFramePosition = r.touch.position;
        if (r.finishNextFrame) {
            r.finishNextFrame = false;
            r.touch.phase = r.finishPhase;
            r.touch.position = r.finishPosition;
        } else {
            r.touch.phase = TouchPhase::Stationary;  // until EndFrame sees it moved
        }
    }
}

// A held-back lift no longer counts as live although its phase is still Began, so a later Move or
// second End cannot alter it.
TouchTracker::Record* TouchTracker::Live(int fingerId) {
    for (Record& r : records)
        if (r.touch.fingerId == fingerId && !Finished(r.touch.phase) && !r.finishNextFrame) return &r;
    return nullptr;
}

int TouchTracker::FreeId() const {
    for (int id = 0;; ++id) {
        bool used = std::any_of(records.begin(), records.end(),
                                [id](const Record& r) { return r.touch.fingerId == id; });
        if (!used) return id;
    }
}

int TouchTracker::Begin(Vector2 position, int fingerId) {
    // An id stays taken until its record is erased, even after the lift, so two touches in view
    // never share one. With records 0 and 2 present, asking for 2 gives 1.
    bool taken = fingerId < 0 || std::any_of(records.begin(), records.end(), [fingerId](const Record& r) {
                     return r.touch.fingerId == fingerId;
                 });
    if (taken) fingerId = FreeId();
    Record r;
    r.touch = {fingerId, position, {}, TouchPhase::Began};
    r.lastFramePosition = position;
    records.push_back(r);
    return fingerId;
}

void TouchTracker::Move(int fingerId, Vector2 position) {
    if (Record* r = Live(fingerId)) r->touch.position = position;
}

void TouchTracker::Finish(int fingerId, Vector2 position, TouchPhase phase, bool keepPosition) {
    Record* r = Live(fingerId);
    if (!r) return;
    Vector2 at = keepPosition ? r->touch.position : position;
    // Overwriting Began would hide the start of the touch. Begun at (10, 10) and lifted at (30,
    // 10), it is published as Began at (10, 10), then as Ended at (30, 10) with delta (20, 0).
    if (r->touch.phase == TouchPhase::Began) {
        r->finishNextFrame = true;
        r->finishPhase = phase;
        r->finishPosition = at;
        return;
    }
    r->touch.phase = phase;
    r->touch.position = at;
}

void TouchTracker::End(int fingerId, Vector2 position) {
    Finish(fingerId, position, TouchPhase::Ended, false);
}

void TouchTracker::Cancel(int fingerId) {
    Finish(fingerId, {}, TouchPhase::Canceled, true);
}

void TouchTracker::CancelAll() {
    // Cancel edits records in place and never adds or erases one, so the loop stays valid.
    for (Record& r : records)
        if (!Finished(r.touch.phase) && !r.finishNextFrame) Cancel(r.touch.fingerId);
}

void TouchTracker::EndFrame() {
    view.clear();
    for (Record& r : records) {
        Touch& t = r.touch;
        // Movement within the first frame shows only in the position; the next BeginFrame measures
        // from there.
        if (t.phase == TouchPhase::Began) {
            t.deltaPosition = {};
        } else {
            t.deltaPosition = t.position - r.lastFramePosition;
            // A finger that moves and returns to the same point within the frame stays Stationary.
            // Finished touches get a delta but keep their phase.
            if (t.phase == TouchPhase::Stationary && t.deltaPosition != Vector2{})
                t.phase = TouchPhase::Moved;
        }
        view.push_back(t);
    }
}

const Touch* TouchTracker::Find(int fingerId) const {
    // The pointer goes into view, so the next EndFrame invalidates it.
    for (const Touch& t : view)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool TouchTracker::IsDown(int fingerId) const {
    for (const Record& r : records)
        if (r.touch.fingerId == fingerId && !Finished(r.touch.phase) && !r.finishNextFrame) return true;
    return false;
}

}  // namespace engine
