# Shared by scripts/build-web, scripts/play --web and scripts/test: the browser build's toolchain
# and libraries. Emscripten comes from Debian; SDL2, SDL2_ttf, FreeType, SDL2_mixer and SQLite are
# Debian's source packages, fetched once into build/web-deps/ and built there once with emcc.
# Nothing is downloaded but Debian packages.

WORDWHEEL_WEB_PACKAGES=(emscripten dpkg-dev tcl xz-utils gzip python3 fonts-dejavu-core cmake ninja-build)
# The browser test: Debian's chromium, driven by puppeteer-core from npm (tests/web/package.json pins
# it) installed into build/web-test; nothing downloads a browser of its own.
WORDWHEEL_WEB_TEST_PACKAGES=(chromium nodejs)
# The source packages the web build links, in build order (each later one uses the earlier ones).
WORDWHEEL_WEB_SOURCES=(libsdl2 freetype libsdl2-ttf libsdl2-mixer sqlite3)

WEB_DEPS=$PWD/build/web-deps
WEB_PREFIX=$WEB_DEPS/prefix

# Emscripten's own cache is read-only and lacks the libraries built for wasm exceptions, so the
# build uses a cache of its own under build/web-deps/, seeded from Debian's and grown by emcc.
web_toolchain_env() {
  local config=$WEB_DEPS/emscripten.config cache=$WEB_DEPS/em-cache
  mkdir -p "$WEB_DEPS"
  if [ ! -f "$cache/sysroot_install.stamp" ]; then
    rm -rf "$cache.partial"
    cp -al /usr/share/emscripten/cache "$cache.partial" 2>/dev/null ||
      cp -a /usr/share/emscripten/cache "$cache.partial"
    mv "$cache.partial" "$cache"
  fi
  if [ ! -f "$config" ]; then
    sed -e '/^FROZEN_CACHE/d' -e '/^CACHE *=/d' /usr/share/emscripten/.emscripten >"$config.partial"
    printf "\nFROZEN_CACHE = False\nCACHE = '%s'\n" "$cache" >>"$config.partial"
    mv "$config.partial" "$config"
  fi
  export EM_CONFIG=$config
  # Debian's emscripten finds its JavaScript parser (node-acorn) where Debian's Node looks; a Node
  # from elsewhere is told where that is.
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
}

# apt-get source through a private APT configuration: the machine's own sources turned into
# deb-src entries, with lists and downloads kept under build/web-deps/apt. The machine's apt setup
# is left as it is.
web_apt_config() {
  local apt=$WEB_DEPS/apt
  [ -f "$apt/apt.conf" ] && return 0
  mkdir -p "$apt/sources.d" "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/state"
  : >"$apt/sources.list"
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt/sources.d/${f##*/}"
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list >"$apt/sources.list"
  fi
  cat >"$apt/apt.conf.partial" <<EOF
Dir::Etc::SourceList "$apt/sources.list";
Dir::Etc::SourceParts "$apt/sources.d";
Dir::State "$apt/state";
Dir::State::Lists "$apt/lists";
Dir::State::status "/var/lib/dpkg/status";
Dir::Cache "$apt/cache";
APT::Sandbox::User "root";
EOF
  mv "$apt/apt.conf.partial" "$apt/apt.conf"
}

# Fetches the source packages not yet unpacked in build/web-deps/src.
fetch_web_sources() {
  local missing=() pkg
  for pkg in "${WORDWHEEL_WEB_SOURCES[@]}"; do
    compgen -G "$WEB_DEPS/src/$pkg-[0-9]*/" >/dev/null || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  web_apt_config
  echo "Fetching Debian source packages: ${missing[*]}"
  mkdir -p "$WEB_DEPS/src"
  APT_CONFIG=$WEB_DEPS/apt/apt.conf apt-get update -qq
  (cd "$WEB_DEPS/src" && APT_CONFIG=$WEB_DEPS/apt/apt.conf apt-get source -qq "${missing[@]}" >/dev/null)
}

web_source_dir() {
  local dirs=("$WEB_DEPS"/src/"$1"-[0-9]*/)
  echo "${dirs[0]%/}"
}

# Each library is built once; its stamp holds the recipe it was built with, so a changed recipe
# (or a newer source package) builds it again.
web_dep_current() {
  [ -f "$WEB_DEPS/stamps/$1" ] && [ "$(cat "$WEB_DEPS/stamps/$1")" = "$2" ]
}

web_dep_done() {
  mkdir -p "$WEB_DEPS/stamps"
  echo "$2" >"$WEB_DEPS/stamps/$1"
}

# Flags every library and the game are compiled with: wasm exceptions, no threads.
WEB_CFLAGS="-O2 -fwasm-exceptions"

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
  web_toolchain_env
  fetch_web_sources
  web_cmake_dep libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
    -DSDL2_DISABLE_SDL2MAIN=ON
  web_cmake_dep freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  web_cmake_dep libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
  web_cmake_dep libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_GME=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
    -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON
  web_sqlite_dep
}

# Builds the site in build/web/ (everything once, then only what changed).
build_web() {
  build_web_deps
  if [ ! -f build/web-build/CMakeCache.txt ]; then
    # The compiler and linker run with the toolchain's environment, so a plain cmake --build works too.
    local launcher="env;EM_CONFIG=$EM_CONFIG;NODE_PATH=$NODE_PATH"
    emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" -DCMAKE_CXX_LINKER_LAUNCHER="$launcher" \
      -DWORDWHEEL_WEB_PREFIX="$WEB_PREFIX" -DWORDWHEEL_WEB_SITE="$PWD/build/web" >/dev/null
  fi
  cmake --build build/web-build --target wordwheel
}

# puppeteer-core as tests/web/package.json pins it, in build/web-test (once).
install_browser_driver() {
  local work=build/web-test
  mkdir -p "$work"
  cmp -s tests/web/package.json "$work/package.json" && [ -d "$work/node_modules/puppeteer-core" ] && return 0
  cp tests/web/package.json "$work/package.json"
  (cd "$work" && PUPPETEER_SKIP_DOWNLOAD=1 npm install --no-audit --no-fund --silent >npm.log 2>&1)
}

# The browser test (tests/web/browser-test.mjs) against build/web/, with the desktop build's layout
# in build/default. Skips with one line when chromium, node or puppeteer-core cannot be had.
run_browser_test() {
  if ! (ensure_packages "${WORDWHEEL_WEB_PACKAGES[@]}" "${WORDWHEEL_WEB_TEST_PACKAGES[@]}") 2>/dev/null ||
    ! command -v chromium >/dev/null || ! command -v npm >/dev/null; then
    echo "browser test skipped: emscripten, chromium or node cannot be installed here"
    return 0
  fi
  local work=build/web-test
  if ! install_browser_driver; then
    echo "browser test skipped: puppeteer-core cannot be installed from npm (see $work/npm.log)"
    return 0
  fi
  if ! (web_toolchain_env && fetch_web_sources) >"$work/fetch.log" 2>&1; then
    echo "browser test skipped: Debian's source packages cannot be fetched (see $work/fetch.log)"
    return 0
  fi
  build_web >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log" >&2; echo "the browser build failed" >&2; return 1; }
  WORDWHEEL_CHROMIUM=$(command -v chromium) \
    node tests/web/browser-test.mjs --site build/web --game build/default/wordwheel --work "$work"
}
