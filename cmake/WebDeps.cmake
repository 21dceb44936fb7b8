# The engine's libraries in the web build: built by scripts/web from
# Debian's sources into LS_WEB_DEPS, under the target names the desktop
# build gets from pkg-config. WebGL and EGL come with Emscripten.
set(LS_WEB_DEPS "" CACHE PATH "The libraries scripts/web built for the browser (build/web-deps/prefix)")
if(NOT LS_WEB_DEPS OR NOT EXISTS "${LS_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "LS_WEB_DEPS must name the folder scripts/web builds the libraries into")
endif()

function(ls_web_library target)
  cmake_parse_arguments(W "" "" "LIBS;INCLUDES" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(files)
  foreach(lib ${W_LIBS})
    list(APPEND files "${LS_WEB_DEPS}/lib/lib${lib}.a")
  endforeach()
  set(dirs "${LS_WEB_DEPS}/include")
  foreach(dir ${W_INCLUDES})
    list(APPEND dirs "${LS_WEB_DEPS}/include/${dir}")
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${files}" INTERFACE_INCLUDE_DIRECTORIES
                                                                                 "${dirs}")
endfunction()

ls_web_library(PkgConfig::PNG LIBS png16 z INCLUDES libpng16)
ls_web_library(JPEG::JPEG LIBS jpeg)
ls_web_library(PkgConfig::GLES2)
ls_web_library(PkgConfig::EGL)
ls_web_library(PkgConfig::FREETYPE LIBS freetype z INCLUDES freetype2)
ls_web_library(PkgConfig::PUGIXML LIBS pugixml)
ls_web_library(PkgConfig::SDL2 LIBS SDL2 INCLUDES SDL2)
ls_web_library(PkgConfig::SDL2_MIXER LIBS SDL2_mixer SDL2 INCLUDES SDL2)
