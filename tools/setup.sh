# shellcheck shell=bash disable=SC2034
# What ./play and ./check have in common. Both source this file.

packages_to_play=(
    g++ cmake ninja-build pkgconf
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libfontconfig-dev
    libgmp-dev libsqlite3-dev libfmt-dev libtomlplusplus-dev libcli11-dev
    fonts-lato fonts-noto-color-emoji xdg-utils
)
packages_to_check=(libgtest-dev libgmock-dev nlohmann-json3-dev clang-format xvfb xauth xdotool)

have() {
    command -v "$1" >/dev/null
}

is_installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

# Installs those of the named Debian packages that are missing.
install_packages() {
    if ! have apt-get; then
        echo "There is no apt here. If the build fails, install your system's equivalents of: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! have sudo; then
            echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing${as_root:+ through sudo}: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# Configures a build folder from the named preset and any further CMake options.
configure() {
    local preset=$1 launcher=
    shift
    have ccache && launcher=ccache
    cmake --preset "$preset" --log-level=WARNING -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" "$@" >/dev/null
}
