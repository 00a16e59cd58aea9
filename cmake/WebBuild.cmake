# The browser build: the game compiled with emcc (scripts/build-web configures it with emcmake) into
# a static site in WORDWHEEL_WEB_SITE: our page, the .js and .wasm, the fonts, the icons, the web
# app manifest and the service worker. SDL2, SDL2_ttf, FreeType and SQLite come from
# WORDWHEEL_WEB_PREFIX, where scripts/build-web built them from Debian's sources.
set(WORDWHEEL_WEB_PREFIX "" CACHE PATH "The libraries built for the browser (scripts/build-web sets it)")
set(WORDWHEEL_WEB_SITE "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "Where the site is written")
set(WORDWHEEL_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Where DejaVu Sans is found at build time")

# Built for size (-Oz at compile and link: the wasm 2.87 MB to 2.66 MB). No C++ exceptions: nothing
# the browser runs catches one, so a throw ends the game as an uncaught one would, and the wasm
# loses the unwinding tables (2.66 MB to 2.61 MB). No threads, no ASYNCIFY.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")
set(WEB_FLAGS -Oz -fno-exceptions)
# EM_ASM bodies name their arguments $0, $1, ...
add_compile_options(-Wall -Wextra -Wpedantic -Wno-dollar-in-identifier-extension ${WEB_FLAGS})
add_link_options(${WEB_FLAGS})

set(WEB_LIB ${WORDWHEEL_WEB_PREFIX}/lib)
add_library(web_deps INTERFACE)
target_include_directories(web_deps SYSTEM INTERFACE ${WORDWHEEL_WEB_PREFIX}/include ${WORDWHEEL_WEB_PREFIX}/include/SDL2)
target_link_libraries(web_deps INTERFACE ${WEB_LIB}/libSDL2_ttf.a ${WEB_LIB}/libfreetype.a
                                         ${WEB_LIB}/libSDL2.a ${WEB_LIB}/libsqlite3.a)

file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS
  src/platform/*.cpp src/levels/*.cpp src/state/*.cpp src/play/*.cpp
  src/screen/*.cpp src/menus/*.cpp src/rewards/*.cpp src/scenes/*.cpp)
# What the browser runs beside the game: the services (the store, the advert card, SDL's window,
# drawing, text and sound, the browser's own), the program and its window loop. Not the desktop's
# link opener or the software screenshots, nor the command line, the demo and the script runner
# (a new file of src/app that only those use goes in the list below).
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS src/backends/*.cpp src/backends/headless/*.cpp src/backends/web/*.cpp
     src/backends/sdl/*.cpp src/app/*.cpp)
list(FILTER WEB_SOURCES EXCLUDE REGEX ".*/backends/(DesktopLinkOpener|sdl/SoftwareScreenshotter|sdl/PngWriter)\\.cpp$")
list(FILTER WEB_SOURCES EXCLUDE REGEX
     ".*/app/(main|App|CommandLine|Demo|DesktopLoop|DesktopLoopFallback|ScriptCommands|ScriptParser|ScriptRunner|ObjectPath)\\.cpp$")

add_executable(wordwheel ${GAME_SOURCES} ${WEB_SOURCES})
target_include_directories(wordwheel PRIVATE src)
target_compile_definitions(wordwheel PRIVATE WORDWHEEL_HAVE_SDL=1 WORDWHEEL_VERSION="${PROJECT_VERSION}")
target_link_libraries(wordwheel PRIVATE web_deps)
set(WEB_PRE_JS ${CMAKE_SOURCE_DIR}/src/backends/web/page/wordwheel-pre.js)
set_property(TARGET wordwheel APPEND PROPERTY LINK_DEPENDS ${WEB_PRE_JS})
# The rest of the site (the page, its screen-reader layer, the icons) is written after the link
# (below): a change to any of it links again.
file(GLOB WEB_SITE_INPUTS CONFIGURE_DEPENDS src/backends/web/page/* data/*.png data/*.svg)
set_property(TARGET wordwheel APPEND PROPERTY LINK_DEPENDS ${WEB_SITE_INPUTS} ${CMAKE_SOURCE_DIR}/cmake/WebSite.cmake
             ${CMAKE_SOURCE_DIR}/scripts/lib/subset-fonts.py ${CMAKE_SOURCE_DIR}/scripts/lib/compress-site.mjs)
target_link_options(wordwheel PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=32MB -lidbfs.js
  "--pre-js=${WEB_PRE_JS}"
  "-sEXPORTED_FUNCTIONS=[_main,_wordwheel_prefs_json,_wordwheel_back,_wordwheel_stop,_wordwheel_description_press,_wordwheel_description_focus,_wordwheel_description_key,_wordwheel_description_motion,_wordwheel_copy_failed,_wordwheel_copy_works]"
  "-sEXPORTED_RUNTIME_METHODS=[ccall]"
  # SDL's sound in the browser calls these from its JavaScript.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/src/backends/web/page/sdl-js-functions.json")
set_target_properties(wordwheel PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${WORDWHEEL_WEB_SITE})

# The rest of the site, and the service worker's list of it (a new build, a new cache).
add_custom_command(TARGET wordwheel POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DSITE=${WORDWHEEL_WEB_SITE}
          -DFONT_DIR=${WORDWHEEL_FONT_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/WebSite.cmake
  VERBATIM)

# The bare page of the benchmark (bench/web/run): SDL2 clearing and presenting, built and served
# the same way as the game.
add_executable(bare bench/web/BarePage.cpp)
target_link_libraries(bare PRIVATE web_deps)
target_link_options(bare PRIVATE -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/src/backends/web/page/sdl-js-functions.json")
set_target_properties(bare PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bare-site EXCLUDE_FROM_ALL ON)
add_custom_command(TARGET bare POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/bench/web/bare.html ${CMAKE_BINARY_DIR}/bare-site/index.html)
