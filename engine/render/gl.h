// The GL API of the build: GLEW on the desktop, GLES3 (WebGL2) in the browser.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <GL/glew.h>
#endif
