#!/usr/bin/env bash
# Runs every fuzz target built in DIR (default build/fuzz) for a few seconds from its seed corpus, so that the
# targets keep building and a reader that crashes on its own seeds is found by the test command. Without built
# targets (no clang or no libFuzzer) it says so and succeeds. Usage: bash tools/fuzz/smoke.sh [DIR] [SECONDS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
dir="$(cd "${1:-build/fuzz}" 2>/dev/null && pwd || echo "${1:-build/fuzz}")"
seconds="${2:-4}"
declare -A corpus=([fuzz_tables]=tables [fuzz_sounds]=sounds [fuzz_runsave]=runsave [fuzz_import]=import)
found=0
for target in fuzz_tables fuzz_sounds fuzz_runsave fuzz_import; do
  [ -x "$dir/$target" ] || continue
  found=$((found + 1))
  scratch="$(mktemp -d)"
  cp "$here/corpus/${corpus[$target]}"/* "$scratch/"
  if ! (cd "$scratch" && "$dir/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=30000 -print_final_stats=0 "$scratch" > "$scratch/log.txt" 2>&1); then
    tail -40 "$scratch/log.txt"
    echo "fuzz smoke: $target failed; its finding is in $scratch"
    exit 1
  fi
  rm -rf "$scratch"
  echo "fuzz smoke: $target ran ${seconds} s clean"
done
[ "$found" -gt 0 ] || echo "fuzz smoke: no fuzz targets in $dir (clang with libFuzzer is not available): skipped"
