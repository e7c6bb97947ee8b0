#!/usr/bin/env bash
# Runs every fuzz target of a build for a time budget each, as many side by
# side as there are cores (FUZZ_JOBS to choose another number):
#   tools/fuzz.sh <build folder> <seconds per target> [extra libFuzzer flags]
# New inputs go to a scratch corpus under the build folder; the seed corpus
# in tests/fuzz/corpus is only read. A crash leaves its input in the build
# folder (crash-*); make it a regular test and add it to the seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?build folder}
seconds=${2:?seconds per target}
shift 2
jobs=${FUZZ_JOBS:-$(nproc)}
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"

# One target: its log goes to <artifacts>/<name>.log, and a failure leaves
# <artifacts>/<name>.failed, so that the report below reads in a fixed order
# whatever order the targets end in.
fuzz_one() {
  local target=$1 name=$2
  local work="$build/fuzz-corpus/$name"
  mkdir -p "$work"
  rm -f "$artifacts/$name.failed"
  if ! QT_QPA_PLATFORM=offscreen "$target" -max_total_time="$seconds" -rss_limit_mb=2560 -timeout=10 \
      -print_final_stats=1 -artifact_prefix="$artifacts/$name-" "${@:3}" \
      "$work" "tests/fuzz/corpus/$name" >/dev/null 2>"$artifacts/$name.log"; then
    touch "$artifacts/$name.failed"
  fi
}

names=()
for target in "$build"/tests/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  name=${name#fuzz_}
  names+=("$name")
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  echo "== fuzz $name for ${seconds}s"
  fuzz_one "$target" "$name" "$@" &
done
wait

status=0
for name in "${names[@]}"; do
  if [ -e "$artifacts/$name.failed" ]; then
    echo "!! fuzz $name found a fault; see $artifacts/$name.log"
    tail -n 60 "$artifacts/$name.log"
    status=1
  fi
  echo "-- $name: $(grep -E '^stat::number_of_executed_units' "$artifacts/$name.log" | tail -n 1 || true)"
done
exit $status
