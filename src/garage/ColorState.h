// The lock state of one paint colour of the single-screen garage, stored as its integer
// under "ColorState_" car "_" colour. Only Opened (0) is ever written.
#pragma once

enum class ColorState { Opened = 0, ClosedByAds = 1, ClosedByTime = 2, ClosedByMoney = 3 };
