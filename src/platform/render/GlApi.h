// The GL entry points: libepoxy's loader on the desktop, the browser's WebGL2 (GLES 3.0) on
// the web build. The renderer keeps to what GLES 3.0 has, so one code path serves both.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
