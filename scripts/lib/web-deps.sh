# The recipe of the browser's libraries: which Debian source packages, built with which flags.
# scripts/lib/web.sh keys the built libraries by this file's text, so any change here builds them
# again (once per machine), and nothing else does.

# The source packages the web build links, in build order (each later one uses the earlier ones).
WORDWHEEL_WEB_SOURCES=(libsdl2 freetype libsdl2-ttf sqlite3)

# Each library is built once; its stamp holds the recipe it was built with, so a changed recipe
# (or a newer source package) builds it again.
web_dep_current() {
  [ -f "$WEB_DEPS/stamps/$1" ] && [ "$(cat "$WEB_DEPS/stamps/$1")" = "$2" ]
}

web_dep_done() {
  mkdir -p "$WEB_DEPS/stamps"
  echo "$2" >"$WEB_DEPS/stamps/$1"
}

# Flags every library is compiled with: for size (the browser compiles each function of the wasm
# as it is first called, so smaller code is also a quicker start), wasm exceptions, no threads.
# CMake's Release flags are only -DNDEBUG, so that its -O3 does not override -Oz.
WEB_CFLAGS="-Oz -fwasm-exceptions"

web_cmake_dep() {
  local name=$1
  shift
  local src build recipe
  src=$(web_source_dir "$name")
  recipe="$(basename "$src") $WEB_CFLAGS $*"
  web_dep_current "$name" "$recipe" && return 0
  echo "Building $(basename "$src") for the browser"
  build=$WEB_DEPS/build/$name
  rm -rf "$build"
  mkdir -p "$build"
  emcmake cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS="$WEB_CFLAGS" -DCMAKE_CXX_FLAGS="$WEB_CFLAGS" \
    -DCMAKE_C_FLAGS_RELEASE=-DNDEBUG -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
    -DCMAKE_INSTALL_PREFIX="$WEB_PREFIX" -DCMAKE_PREFIX_PATH="$WEB_PREFIX" \
    -DCMAKE_FIND_ROOT_PATH="$WEB_PREFIX" -DBUILD_SHARED_LIBS=OFF "$@" >"$build/web-build.log" 2>&1 ||
    { tail -n 40 "$build/web-build.log" >&2; return 1; }
  cmake --build "$build" >>"$build/web-build.log" 2>&1 && cmake --install "$build" >>"$build/web-build.log" 2>&1 ||
    { tail -n 40 "$build/web-build.log" >&2; return 1; }
  web_dep_done "$name" "$recipe"
}

# SQLite's source tree makes the amalgamation (sqlite3.c) with its own native tools; emcc then
# compiles that one file.
web_sqlite_dep() {
  local src recipe build
  src=$(web_source_dir sqlite3)
  local defines="-DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_DQS=0"
  recipe="$(basename "$src") $WEB_CFLAGS $defines"
  web_dep_current sqlite3 "$recipe" && return 0
  echo "Building $(basename "$src") for the browser"
  build=$WEB_DEPS/build/sqlite3
  rm -rf "$build"
  mkdir -p "$build" "$WEB_PREFIX/include" "$WEB_PREFIX/lib/pkgconfig"
  (cd "$build" && "$src/configure" --disable-tcl >configure.log 2>&1 && make sqlite3.c >make.log 2>&1) ||
    { tail -n 40 "$build"/*.log >&2; return 1; }
  # shellcheck disable=SC2086
  emcc $WEB_CFLAGS $defines -c "$build/sqlite3.c" -o "$build/sqlite3.o"
  emar rcs "$WEB_PREFIX/lib/libsqlite3.a" "$build/sqlite3.o"
  cp "$build/sqlite3.h" "$WEB_PREFIX/include/"
  cat >"$WEB_PREFIX/lib/pkgconfig/sqlite3.pc" <<EOF
prefix=$WEB_PREFIX
Name: SQLite
Description: SQL database engine (amalgamation built with emcc)
Version: $(basename "$src" | sed 's/^sqlite3-//')
Libs: -L\${prefix}/lib -lsqlite3
Cflags: -I\${prefix}/include
EOF
  web_dep_done sqlite3 "$recipe"
}

# Fetches and builds every library the web build links, each only when it is not built yet.
build_web_deps() {
  fetch_web_sources
  web_choose_deps
  mkdir -p "$WEB_DEPS"
  # Two clones building the same recipe at once: the second waits and then finds it built.
  exec 7>"$WEB_DEPS/.lock"
  flock 7
  web_toolchain_env
  web_cmake_dep libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
    -DSDL2_DISABLE_SDL2MAIN=ON
  web_cmake_dep freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  web_cmake_dep libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
  web_sqlite_dep
  exec 7>&-
}
