// The touches of this frame and their phases, fed by an input source between BeginFrame and
// EndFrame. A touch that begins and ends within one frame is Began in that frame and Ended
// in the next, like a key tap. An Ended or Canceled touch is seen for one frame, then dropped.
#pragma once

#include <vector>

#include "platform/input/Touch.h"

namespace engine {

class TouchTracker {
public:
    void BeginFrame();
    // Starts a touch; fingerId -1 (or one already down) takes the smallest free number.
    // Returns the finger's id.
    int Begin(Vector2 position, int fingerId = -1);
    void Move(int fingerId, Vector2 position);
    void End(int fingerId, Vector2 position);
    void Cancel(int fingerId);
    void CancelAll();
    void EndFrame();  // works out deltas and Moved/Stationary; publishes Touches()

    const std::vector<Touch>& Touches() const { return view; }
    const Touch* Find(int fingerId) const;  // this frame's touch of that finger, or null
    bool IsDown(int fingerId) const;        // down and not yet lifted

private:
    struct Record {
        Touch touch;
        Vector2 lastFramePosition;
        bool finishNextFrame = false;  // lifted in the frame it began
        TouchPhase finishPhase = TouchPhase::Ended;
        Vector2 finishPosition;
    };
    Record* Live(int fingerId);
    int FreeId() const;
    void Finish(int fingerId, Vector2 position, TouchPhase phase, bool keepPosition);

    std::vector<Record> records;  // in the order the fingers went down
    std::vector<Touch> view;
};

}  // namespace engine
