# Shared set-up for scripts/run, scripts/test, scripts/bench and scripts/fuzz: the Debian packages the build needs, installed when
# missing (as root), and the CMake configure-and-build step.

BLINKORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# ensure_packages PACKAGE...: installs those that are missing, or says how when not root.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing ${missing[*]}"
        DEBIAN_FRONTEND=noninteractive apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    else
        echo "Missing packages; install them with:" >&2
        echo "  sudo apt-get install ${missing[*]}" >&2
        return 1
    fi
}

BUILD_PACKAGES=(cmake make g++ pkg-config libgtest-dev libgmock-dev qt6-base-dev qt6-multimedia-dev
    qt6-charts-dev qt6-websockets-dev libqt6opengl6-dev libgl-dev libsqlite3-dev fonts-dejavu-core desktop-file-utils
    librsvg2-bin appstream groff-base qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)

# scripts/fuzz: clang with its libFuzzer and sanitizer runtimes, and llvm-symbolizer for readable reports. The fuzz
# build has no windows and no tests, so it needs neither Qt nor GoogleTest.
FUZZ_PACKAGES=(cmake make g++ clang libclang-rt-14-dev llvm)

# build_tree DIR CMAKE_ARGS...: configures and builds the whole project into DIR.
build_tree() {
    local dir="$1"
    shift
    cmake -S "$BLINKORA_ROOT" -B "$dir" -DBLINKORA_WERROR=ON "$@" >/dev/null
    cmake --build "$dir" -j"$(nproc)"
}
