#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
PKGS=(
  cmake ninja-build g++ pkg-config python3
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev fonts-dejavu-core
  libbox2d-dev libopenal-dev libstb-dev zlib1g-dev libzip-dev libssl-dev
  nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev libenet-dev libhiredis-dev redis-server
  libsecret-1-dev libsqlite3-dev libpq-dev postgresql libsodium-dev libmicrohttpd-dev
  libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
  libmimalloc-dev  # the allocator the game links (left out under the sanitizers)
  clang libclang-rt-14-dev
)
missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
