#!/usr/bin/env bash
# Runs every fuzz target of a build for a time budget each:
#   tools/fuzz.sh <build folder> <seconds per target> [extra libFuzzer flags]
# New inputs go to a scratch corpus under the build folder; the seed corpus
# in tests/fuzz/corpus is only read. A crash leaves its input in the build
# folder (crash-*); make it a regular test and add it to the seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?build folder}
seconds=${2:?seconds per target}
shift 2
status=0
for target in "$build"/tests/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  name=${name#fuzz_}
  work="$build/fuzz-corpus/$name"
  mkdir -p "$work" "$build/fuzz-artifacts"
  echo "== fuzz $name for ${seconds}s"
  if ! QT_QPA_PLATFORM=offscreen "$target" -max_total_time="$seconds" -rss_limit_mb=2560 -timeout=10 \
      -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/$name-" "$@" \
      "$work" "tests/fuzz/corpus/$name" 2>"$build/fuzz-artifacts/$name.log"; then
    echo "!! fuzz $name found a fault; see $build/fuzz-artifacts/$name.log"
    tail -n 60 "$build/fuzz-artifacts/$name.log"
    status=1
  fi
  grep -E '^stat::number_of_executed_units|^#[0-9]+ *DONE' "$build/fuzz-artifacts/$name.log" | tail -n 2 || true
done
exit $status
