# The engine layer's libraries for the browser build: static wasm archives in the prefix that
# scripts/web-prefix.sh builds from the Debian sources (GAMES_WEB_PREFIX), under the target
# names the native build gets from pkg-config, so the engine's CMake file links them alike.
# EGL and OpenGL ES 2 come from emscripten itself, over the page's WebGL context.
set(GAMES_WEB_PREFIX "" CACHE PATH "Prefix holding the engine's libraries built for wasm")
if(NOT EXISTS "${GAMES_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "GAMES_WEB_PREFIX (${GAMES_WEB_PREFIX}) holds no libSDL2.a: run scripts/web-prefix.sh")
endif()

function(games_web_library name)
  add_library(PkgConfig::${name} INTERFACE IMPORTED GLOBAL)
  set(archives)
  foreach(archive ${ARGN})
    list(APPEND archives "${GAMES_WEB_PREFIX}/lib/${archive}")
  endforeach()
  set_target_properties(PkgConfig::${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${GAMES_WEB_PREFIX}/include/SDL2;${GAMES_WEB_PREFIX}/include"
    INTERFACE_LINK_LIBRARIES "${archives}")
endfunction()

games_web_library(SDL2 libSDL2.a)
games_web_library(SDL2_IMAGE libSDL2_image.a)
games_web_library(SDL2_MIXER libSDL2_mixer.a)
games_web_library(SDL2_TTF libSDL2_ttf.a libfreetype.a)
games_web_library(PLIST libplist-2.0.a)
games_web_library(EGL)
games_web_library(GLESV2)
