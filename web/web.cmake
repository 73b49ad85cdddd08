# Settings of the browser build (emscripten), read before the engine. The
# header-only libraries come from the host's Debian packages through a folder
# of links, so the host's C library headers never mix with emscripten's.
set(KOLU_WEB_HOST_HEADERS ${PROJECT_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${KOLU_WEB_HOST_HEADERS})
foreach(lib nlohmann glm stb)
  if(NOT EXISTS /usr/include/${lib})
    message(FATAL_ERROR "the browser build needs /usr/include/${lib} (run tools/install-web-deps.sh)")
  endif()
  file(CREATE_LINK /usr/include/${lib} ${KOLU_WEB_HOST_HEADERS}/${lib} SYMBOLIC)
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
# <coroutine> for emscripten's older C++ library, then the host's header-only libraries.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/web/compat ${KOLU_WEB_HOST_HEADERS})
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
