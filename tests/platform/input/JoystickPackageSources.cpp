// The joystick package is built into rb_packages with packages still being written; its
// sources (which need only the input module) are compiled into this program so that its
// tests link the input module alone.
#include "platform/packages/joystick/Joystick.cpp"   // NOLINT(bugprone-suspicious-include)
#include "platform/packages/joystick/TouchArea.cpp"  // NOLINT(bugprone-suspicious-include)
