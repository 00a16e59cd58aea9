# Shared by scripts/build-web, scripts/play --web and scripts/test: the browser build's toolchain
# and libraries. Emscripten comes from Debian; SDL2, SDL2_ttf, FreeType and SQLite are
# Debian's source packages, fetched once and built once with emcc, both kept outside the clone (in
# $WORDWHEEL_CACHE, by default ~/.cache/wordwheel) so that every clone and worktree of the machine
# shares them. Nothing is downloaded but Debian packages.

WORDWHEEL_WEB_PACKAGES=(emscripten dpkg-dev tcl xz-utils gzip python3 fonts-dejavu-core fonttools nodejs cmake ninja-build)
# The browser test: Debian's chromium, driven by puppeteer-core from npm (tests/web/package.json pins
# it) installed into build/web-test; nothing downloads a browser of its own.
WORDWHEEL_WEB_TEST_PACKAGES=(chromium nodejs)
# Its other engines, each skipped with a line when it cannot be had: Firefox ESR (puppeteer-core
# over WebDriver BiDi) and WebKitGTK (WebKitWebDriver and MiniBrowser, driven by selenium-webdriver
# under Xvfb).
WORDWHEEL_WEB_TEST_ENGINE_PACKAGES=(firefox-esr webkit2gtk-driver xvfb)

# Debian's nodejs comes without npm (its npm is a package of its own); a Node from elsewhere may
# bring its own, which Debian's would clash with, so the package is installed only when no npm is.
ensure_npm() {
  command -v npm >/dev/null 2>&1 || ensure_packages npm
}

source scripts/lib/web-deps.sh

WORDWHEEL_CACHE=${WORDWHEEL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/wordwheel}
# The fetched source packages, shared by every recipe.
WEB_SOURCES=$WORDWHEEL_CACHE/web-sources
# Set by web_choose_deps: the libraries of this recipe and this emcc.
WEB_DEPS=
WEB_PREFIX=

# Emscripten's own cache is read-only and lacks the libraries built for wasm exceptions, so the
# build uses a cache of its own beside the libraries, seeded from Debian's and grown by emcc.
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
# deb-src entries, with lists and downloads kept in $WEB_SOURCES/apt. The machine's apt setup is
# left as it is.
web_apt_config() {
  local apt=$WEB_SOURCES/apt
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

# The source packages not yet unpacked in $WEB_SOURCES/src.
web_missing_sources() {
  local pkg
  for pkg in "${WORDWHEEL_WEB_SOURCES[@]}"; do
    compgen -G "$WEB_SOURCES/src/$pkg-[0-9]*/" >/dev/null || echo "$pkg"
  done
}

# Unpacked beside, then moved in: a fetch cut short leaves nothing that looks fetched. Another clone
# fetching at the same time is waited for.
fetch_web_sources() {
  [ -z "$(web_missing_sources)" ] && return 0
  mkdir -p "$WEB_SOURCES"
  exec 8>"$WEB_SOURCES/.lock"
  flock 8
  local missing
  mapfile -t missing < <(web_missing_sources)
  if [ ${#missing[@]} -gt 0 ]; then
    web_apt_config
    echo "Fetching Debian source packages: ${missing[*]}"
    rm -rf "$WEB_SOURCES/src.partial"
    mkdir -p "$WEB_SOURCES/src" "$WEB_SOURCES/src.partial"
    APT_CONFIG=$WEB_SOURCES/apt/apt.conf apt-get update -qq
    (cd "$WEB_SOURCES/src.partial" && APT_CONFIG=$WEB_SOURCES/apt/apt.conf apt-get source -qq "${missing[@]}" >/dev/null)
    mv "$WEB_SOURCES"/src.partial/*/ "$WEB_SOURCES/src/"
    rm -rf "$WEB_SOURCES/src.partial"
  fi
  exec 8>&-
}

web_source_dir() {
  local dirs=("$WEB_SOURCES"/src/"$1"-[0-9]*/)
  echo "${dirs[0]%/}"
}


# The libraries are built once per recipe: the key is web-deps.sh (every library's flags), the
# source packages' versions and emcc's version, so a changed recipe or a new emscripten gets a
# directory of its own and an unchanged one is built by the first clone that needs it.
web_choose_deps() {
  local key
  key=$( { cat scripts/lib/web-deps.sh; emcc --version 2>/dev/null | head -n 1
           for pkg in "${WORDWHEEL_WEB_SOURCES[@]}"; do basename "$(web_source_dir "$pkg")"; done; } |
         sha256sum | cut -c1-16)
  WEB_DEPS=$WORDWHEEL_CACHE/web-deps/$key
  WEB_PREFIX=$WEB_DEPS/prefix
}
# Builds the site in build/web/ (everything once, then only what changed).
build_web() {
  build_web_deps
  # A build configured against other libraries (another recipe) starts again.
  if [ "$(cat build/web-build/.web-deps 2>/dev/null)" != "$WEB_DEPS" ]; then
    rm -rf build/web-build
  fi
  if [ ! -f build/web-build/CMakeCache.txt ] ||
    ! grep -qx "WORDWHEEL_WERROR:BOOL=${WORDWHEEL_WERROR:-OFF}" build/web-build/CMakeCache.txt; then
    # The compiler and linker run with the toolchain's environment, so a plain cmake --build works too.
    local launcher="env;EM_CONFIG=$EM_CONFIG;NODE_PATH=$NODE_PATH"
    emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" -DCMAKE_CXX_LINKER_LAUNCHER="$launcher" \
      -DWORDWHEEL_WEB_PREFIX="$WEB_PREFIX" -DWORDWHEEL_WEB_SITE="$PWD/build/web" "$(werror_option)" >/dev/null
    echo "$WEB_DEPS" >build/web-build/.web-deps
  fi
  cmake --build build/web-build --target wordwheel
}

# The npm packages a package-lock.json pins (npm ci: exactly those versions and hashes), installed
# in WORK; again only when the lock file changes. The browser test's drivers (tests/web) go to
# build/web-test, the benchmark's (bench/web) to build/bench-web.
install_npm_lock() {
  local from=$1 work=$2
  mkdir -p "$work"
  cmp -s "$from/package-lock.json" "$work/package-lock.json" && [ -d "$work/node_modules" ] && return 0
  rm -rf "$work/node_modules"
  cp "$from/package.json" "$from/package-lock.json" "$work/"
  (cd "$work" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --silent >npm.log 2>&1)
}
install_browser_driver() { install_npm_lock tests/web build/web-test; }

# The browser test (tests/web/browser-test.mjs) against build/web/, with the desktop build's layout
# in build/default. Skips with one line when chromium, node or the npm drivers cannot be had; Firefox
# and WebKitGTK each with a line of their own.
run_browser_test() {
  if ! (ensure_packages "${WORDWHEEL_WEB_PACKAGES[@]}" "${WORDWHEEL_WEB_TEST_PACKAGES[@]}" && ensure_npm) 2>/dev/null ||
    ! command -v chromium >/dev/null || ! command -v npm >/dev/null; then
    echo "browser test skipped: emscripten, chromium or node cannot be installed here"
    return 0
  fi
  local work=build/web-test
  # The test names the engine it skips for want of its package.
  local pkg
  for pkg in "${WORDWHEEL_WEB_TEST_ENGINE_PACKAGES[@]}"; do
    ensure_packages "$pkg" >/dev/null 2>&1 || true
  done
  if ! install_browser_driver; then
    echo "browser test skipped: puppeteer-core and selenium-webdriver cannot be installed from npm (see $work/npm.log)"
    return 0
  fi
  if ! fetch_web_sources >"$work/fetch.log" 2>&1; then
    echo "browser test skipped: Debian's source packages cannot be fetched (see $work/fetch.log)"
    return 0
  fi
  build_web >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log" >&2; echo "the browser build failed" >&2; return 1; }
  WORDWHEEL_CHROMIUM=$(command -v chromium) \
    node tests/web/browser-test.mjs --site build/web --game build/default/wordwheel --work "$work"
}
