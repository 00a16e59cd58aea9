# Shared by scripts/play and scripts/test: install what is missing, configure once, build.
# Nothing is downloaded but Debian packages.

WORDWHEEL_PACKAGES=(cmake ninja-build ccache g++ pkg-config libsdl2-dev libsdl2-ttf-dev
  libsqlite3-dev zlib1g-dev libre2-dev fonts-dejavu-core libgtest-dev libbenchmark-dev)

# WordNet 3.0, the source of the word meanings: scripts/extract-meanings reads it, and a test checks
# that the table in src/levels still is what it gives.
WORDWHEEL_MEANINGS_PACKAGES=(wordnet-base)
# The window test drives the game on a virtual X server with real pointer events.
WORDWHEEL_TEST_PACKAGES=(xvfb xdotool "${WORDWHEEL_MEANINGS_PACKAGES[@]}")
# The Debian package (scripts/package): build flags, shlibdeps, and the tool CPack finds binaries with.
WORDWHEEL_PACKAGE_PACKAGES=(dpkg-dev file)
# The package test: lintian, the AppStream and desktop-entry validators, man for the manual page's
# warnings, debootstrap for the throwaway root it installs the package into.
WORDWHEEL_PACKAGE_TEST_PACKAGES=(lintian appstream desktop-file-utils man-db debootstrap)
# The fuzz targets: clang with libFuzzer and the sanitizer runtimes.
WORDWHEEL_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the packages in "$@" that dpkg does not report as installed.
ensure_packages() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  # Another install on the machine holds dpkg's lock for a while; wait for it rather than fail.
  as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -qq "${missing[@]}"
}

# Warnings are errors where WORDWHEEL_WERROR=ON (.ci/run sets it).
werror_option() { echo "-DWORDWHEEL_WERROR=${WORDWHEEL_WERROR:-OFF}"; }

# Configures the preset on first use (or when its cache is gone, or the warnings setting changed),
# then builds it.
build_preset() {
  local preset=$1 cache="build/$1/CMakeCache.txt"
  if [ ! -f "$cache" ] || ! grep -qx "WORDWHEEL_WERROR:BOOL=${WORDWHEEL_WERROR:-OFF}" "$cache"; then
    cmake --preset "$preset" "$(werror_option)" >/dev/null
  fi
  cmake --build --preset "$preset"
}
