# shellcheck shell=bash disable=SC2034
# The Debian packages that the scripts need, and how they are installed.

# The last two give GTK a font and its icons on a machine without a desktop.
BUILD_PACKAGES=(g++ cmake ninja-build pkg-config libwxgtk3.2-dev libgtk-3-dev libsndfile1-dev
    libsdl2-dev fonts-dejavu-core librsvg2-common)
DISPLAY_PACKAGES=(xvfb openbox xdotool xclip)
TEST_PACKAGES=(clang-format libgtest-dev libgmock-dev libx11-dev zlib1g-dev imagemagick sox)
CLANG_PACKAGES=(clang libclang-rt-dev)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system; going on in the hope that these are installed: $*"
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing the missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

build_preset() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1"
}
