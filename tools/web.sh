#!/usr/bin/env bash
# Builds the game for a browser page into build-web/site/ (installing emscripten and chromium first when they are
# missing) and prints how to serve it. `bash tools/web.sh --test` also runs the web face's test against the native
# build in build/ (tests/web/web_test.py); it skips with one line when the packages cannot be installed.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-build}
if ! bash tools/deps.sh --web; then
  if [ "$mode" = "--test" ]; then
    echo "网页版测试已跳过：无法安装 emscripten 或 chromium"
    exit 0
  fi
  exit 1
fi
# Debian's emscripten optimiser needs Debian's JavaScript modules (acorn) on the path.
export NODE_PATH=/usr/share/nodejs
# The native build makes the page's PNG icons (iconpng) and, for the test, is the headless face it compares
# against.
native_targets=(iconpng)
if [ "$mode" = "--test" ] && [ ! -x build/orbsiege ]; then native_targets+=(orbsiege); fi
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "${JOBS:-4}" --target "${native_targets[@]}"
iconpng="$PWD/build/iconpng"
[ -f build-web/build.ninja ] ||
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DORBSIEGE_ICONPNG="$iconpng" >/dev/null
grep -qxF "ORBSIEGE_ICONPNG:FILEPATH=$iconpng" build-web/CMakeCache.txt ||
  cmake -S . -B build-web -DORBSIEGE_ICONPNG="$iconpng" >/dev/null
cmake --build build-web -j "${JOBS:-4}"
if [ "$mode" = "--test" ]; then
  # Debian's own Python: it has the packages tools/deps.sh installs (the test's WebSocket client).
  exec /usr/bin/python3 tests/web/web_test.py --native build/orbsiege --site build-web/site --out build-web
fi
echo "网页版已生成: build-web/site/"
echo "在本机试玩（压缩传输，与正式服务器一样）: python3 tools/webserve.py 8000"
echo "然后打开 http://127.0.0.1:8000/"
