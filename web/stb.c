// The browser build's copy of the two single-file libraries the renderer uses; on the desktop
// they come compiled with the system's stb package.
#define STB_TRUETYPE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#include <stb_truetype.h>
