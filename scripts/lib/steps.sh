# shellcheck shell=bash
# Sourced by the scripts in scripts/: `step LABEL COMMAND...` runs COMMAND
# between a line saying the step starts and one saying how long it took, so
# a long run shows where it is and where the time went. A step that fails
# stops the script (set -e) and the exit trap names it.
steps_started=$SECONDS
steps_current=""
steps_from=0

steps_elapsed() { # SECONDS
  local s="$1"
  if [ "$s" -ge 60 ]; then printf '%d min %02d s' $((s / 60)) $((s % 60)); else printf '%d s' "$s"; fi
}

step() {
  steps_current="$1"
  steps_from=$SECONDS
  shift
  echo "== $steps_current"
  "$@"
  echo "== $steps_current: $(steps_elapsed $((SECONDS - steps_from)))"
  steps_current=""
}

# For the exit trap (a script with its own trap calls it first there).
steps_exit() {
  local rc=$?
  if [ "$rc" -ne 0 ] && [ -n "$steps_current" ]; then
    echo "== $steps_current failed after $(steps_elapsed $((SECONDS - steps_from)))" >&2
  fi
  return "$rc"
}
trap steps_exit EXIT

# The whole run's time, for the last line.
steps_total() { steps_elapsed $((SECONDS - steps_started)); }
