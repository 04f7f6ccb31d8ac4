# The browser build (`make web`): the same modules compiled with emcc against libraries built
# from Debian's sources into RIDGEBACK_WEB_PREFIX (web/build-deps). Each outside library gets
# the target name the desktop's find_package calls give, so the module list stays one list.
if(NOT RIDGEBACK_WEB_PREFIX)
  message(FATAL_ERROR "the browser build needs -DRIDGEBACK_WEB_PREFIX=<the prefix web/build-deps prints>")
endif()
set(P ${RIDGEBACK_WEB_PREFIX})

function(rb_web_library name)
  cmake_parse_arguments(L "" "" "INCLUDES;LIBS;DEFINES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${L_INCLUDES}"
    INTERFACE_LINK_LIBRARIES "${L_LIBS}" INTERFACE_COMPILE_DEFINITIONS "${L_DEFINES}")
endfunction()

rb_web_library(glm::glm INCLUDES ${P}/include)
rb_web_library(fmt::fmt INCLUDES ${P}/include DEFINES FMT_HEADER_ONLY)
rb_web_library(nlohmann_json::nlohmann_json INCLUDES ${P}/include)
rb_web_library(SDL2::SDL2 INCLUDES ${P}/include ${P}/include/SDL2 LIBS ${P}/lib/libSDL2.a)
rb_web_library(SDL2_mixer::SDL2_mixer INCLUDES ${P}/include/SDL2 LIBS ${P}/lib/libSDL2_mixer.a SDL2::SDL2)
rb_web_library(SQLite::SQLite3 INCLUDES ${P}/include LIBS ${P}/lib/libsqlite3.a)
rb_web_library(PkgConfig::BULLET INCLUDES ${P}/include/bullet
  LIBS ${P}/lib/libBulletDynamics.a ${P}/lib/libBulletCollision.a ${P}/lib/libLinearMath.a)
# MD5 and Base64 are the game's own in the browser; WebGL2 comes with the page.
rb_web_library(OpenSSL::Crypto)
rb_web_library(PkgConfig::EPOXY)
set(STB_INCLUDE_DIR ${P}/include/stb)
add_library(stb STATIC ${PROJECT_SOURCE_DIR}/web/stb.c)
target_include_directories(stb SYSTEM PRIVATE ${STB_INCLUDE_DIR})
target_compile_options(stb PRIVATE -w)

# This compiler's library has coroutines only under std::experimental (see StdCompat.h).
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)
