// Keeps the loaded GL driver in memory until the process ends. Mesa's drivers are unloaded
// during exit, before the leak checker of sanitizer builds looks; the blocks their globals
// still held then read as leaks. Call once a GL context exists.
#pragma once

namespace testing_support {

void PinGlDriver();

}  // namespace testing_support
