// The local date and time the game sees. It follows the device's clock until a test or the
// headless runner sets it; from then on it moves only when advanced, so runs repeat exactly.
#pragma once

#include "platform/engine/Service.h"
#include "platform/system/DateTime.h"

namespace engine {

class Clock : public Service {
public:
    ServicePhase Phase() const override { return ServicePhase::Update; }  // read, never stepped
    DateTime Now() const;                                                 // to the whole second

    void Set(DateTime time);       // Now() is `time` until advanced
    void Advance(double seconds);  // moves either kind of clock on (or back, if negative)
    void FollowSystem();           // back to the device's clock, without any advance
    bool IsSet() const { return fixed; }

    static DateTime SystemNow();  // the device's local time, whatever this clock says

private:
    // ---- run time ----
    bool fixed = false;   // Set was called
    DateTime base;        // the time set
    double advanced = 0;  // seconds added by Advance since the last Set or FollowSystem
};

}  // namespace engine
