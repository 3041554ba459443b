#!/usr/bin/env bash
# Installs the Debian packages the game needs, when any is missing: as root directly, else through sudo, else it
# prints the exact command and stops. With --web, also what the browser build needs.
set -euo pipefail

PACKAGES=(cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev fonts-wqy-microhei
  nlohmann-json3-dev libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev libfmt-dev
  clang libclang-rt-14-dev xvfb xauth x11-apps imagemagick desktop-file-utils appstream man-db)
# The browser build and its test (tools/web.sh) also need the WebAssembly compiler, a headless browser and the
# WebSocket client the test drives the browser's debugging protocol with.
if [ "${1:-}" = "--web" ]; then PACKAGES+=(emscripten chromium python3-websocket); fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then missing+=("$p"); fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

line="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}"
echo "正在安装缺少的软件包: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  bash -c "$line"
elif command -v sudo >/dev/null 2>&1; then
  sudo bash -c "$line"
else
  echo "缺少软件包，且没有 root 权限或 sudo。请以 root 身份运行:" >&2
  echo "  $line" >&2
  exit 1
fi
