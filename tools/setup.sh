#!/usr/bin/env bash
# Installs the Debian packages that are missing: those of the game, and with --tests those of its checks too.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libasound2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libglm-dev libbullet-dev libfreetype-dev fonts-cherrybomb libimgui-dev libstb-dev
    nlohmann-json3-dev libfmt-dev libcli11-dev libcurl4-openssl-dev ca-certificates libzip-dev
)
if [[ ${1:-} == --tests ]]; then
    packages+=(
        libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev libbrotli-dev zlib1g-dev
        python3 clang-format git xvfb xauth xdotool
    )
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "There is no sudo: run $0 as root, or have root run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
