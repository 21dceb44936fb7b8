#!/usr/bin/env bash
# Runs bench_sprites and bench_sprites_sdl on the same workloads, turn about,
# REPS times each, and prints the fastest run of each (the machine may be
# shared, so the minimum is the figure least disturbed by others).
# Usage: bench/render/compare.sh RELEASE_BUILD_DIR [REPS]
set -euo pipefail
build=${1:?build folder}
reps=${2:-5}
# SDL is an optimised system library: an unoptimised engine against it
# would measure the compiler, not the renderer.
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
case "$build_type" in
  Release|RelWithDebInfo) ;;
  *) echo "compare.sh: $build is a '${build_type:-unknown}' build; use a Release build" >&2; exit 2 ;;
esac
export MESA_GLES_VERSION_OVERRIDE=2.0
for workload in "1000 64 60" "5000 64 20" "10000 64 12" "20000 8 100"; do
  for variant in bench_sprites bench_sprites_sdl; do : > "/tmp/compare.$variant"; done
  for ((i = 0; i < reps; i++)); do
    for variant in bench_sprites bench_sprites_sdl; do
      "$build/bench/render/$variant" $workload >> "/tmp/compare.$variant"
    done
  done
  for variant in bench_sprites bench_sprites_sdl; do
    printf '%-18s ' "$variant"
    sort -t= -k5 -g <(sed 's/ms_per_frame=/ms_per_frame= /' "/tmp/compare.$variant") | head -1 | sed 's/ms_per_frame= /ms_per_frame=/'
  done
done
