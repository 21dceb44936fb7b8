#!/usr/bin/env bash
# bench/scenes/run.sh [bench_scenes options...]: builds the release tree if
# needed and plays every chain with the environment the figures are taken
# in (llvmpipe rasterising on the calling thread, no audio device, no
# shader cache), e.g. `bench/scenes/run.sh --check` or `--frames 8`.
# LS_SHADER_CACHE=DIR keeps Mesa's shader cache in DIR instead: a second
# run with the same DIR shows a launch after the first, as a phone's driver
# keeps its compiled shaders between launches.
set -euo pipefail
cd "$(dirname "$0")/../.."
bench=build/release/bench/scenes/bench_scenes
if [ ! -x "$bench" ] || [ -n "${LS_REBUILD:-}" ]; then
  scripts/build release bench_scenes >&2
fi
export LP_NUM_THREADS=0 MESA_GLES_VERSION_OVERRIDE=2.0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
if [ -n "${LS_SHADER_CACHE:-}" ]; then
  mkdir -p "$LS_SHADER_CACHE"
  export MESA_SHADER_CACHE_DIR="$LS_SHADER_CACHE" MESA_SHADER_CACHE_DISABLE=false
else
  export MESA_SHADER_CACHE_DISABLE=true
fi
exec "$bench" "$@"
