#!/usr/bin/env bash
# Installs the Debian packages that are missing: those of the game, and with --tests those of its checks too.
set -euo pipefail

game=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libasound2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libglm-dev libbullet-dev libfreetype-dev fonts-cherrybomb libimgui-dev libstb-dev
    nlohmann-json3-dev libfmt-dev libcli11-dev libcurl4-openssl-dev ca-certificates libzip-dev
)
tests=(
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev libbrotli-dev zlib1g-dev
    python3 clang-format git xvfb xauth xdotool
)

missing_of() {
    local package
    for package in "$@"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || echo "$package"
    done
}

packages=("${game[@]}")
[[ ${1:-} == --tests ]] && packages+=("${tests[@]}")
mapfile -t missing < <(missing_of "${packages[@]}")
((${#missing[@]} > 0)) || exit 0

# Whoever can't install names all that both ./run.sh and ./test.sh need, so that root is asked only once.
advise() {
    local all
    mapfile -t all < <(missing_of "${game[@]}" "${tests[@]}")
    echo "Installing needs root. As root, run: apt-get install --no-install-recommends ${all[*]}" >&2
    exit 1
}

as_root=()
if ((EUID != 0)); then
    command -v sudo >/dev/null || advise
    # Asks for the password if need be, and refuses one who may not install.
    { sudo -v && sudo -l env apt-get install >/dev/null; } || advise
    as_root=(sudo)
fi
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
