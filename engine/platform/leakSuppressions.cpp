// Mesa, X and GLFW keep a few allocations until the process ends; leak checks
// of sanitizer builds are about our code. LeakSanitizer finds this hook only in
// the executable itself, so content/CMakeLists.txt links it into every program
// rather than into the engine library.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libGLX\nleak:libGL.so\nleak:swrast_dri\nleak:libgallium\nleak:libLLVM\n"
         "leak:libX11\nleak:libxcb\nleak:libglfw\n";
}
