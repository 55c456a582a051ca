#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ (or $CORVANE_FUZZ_BUILD_DIR) and runs each
# for a minute (FUZZ_SECONDS) on a copy of its seed corpus, one target after another.
# Usage: scripts/fuzz.sh [TARGET...]   (default: every target)
# Crash inputs land in build-fuzz/artifacts/<target>/; the summary names each run's
# executions and findings. The corpora in the tree are only read.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${CORVANE_FUZZ_BUILD_DIR:-$top/build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-4}"
targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
  targets=(fuzz_tags_read fuzz_tags_write fuzz_device_stores fuzz_limits_document fuzz_model_table
           fuzz_update_reply fuzz_product_documents)
fi

CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_FUZZ=ON >/dev/null
cmake --build "$build" --parallel "$jobs" --target "${targets[@]}"

export QT_QPA_PLATFORM=offscreen
# Leaks of the long-lived singletons are not findings; everything else is.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
summary=()
status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  artifacts="$build/artifacts/$target"
  mkdir -p "$corpus" "$artifacts"
  cp -n "$top/fuzz/corpus/$target/"* "$corpus/" 2>/dev/null || true
  log="$build/logs/$target.log"
  mkdir -p "$(dirname "$log")"
  echo "fuzz: $target for ${seconds}s"
  if "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 -max_len=1048576 \
      -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1; then
    result=ok
  else
    result="FINDING (see $log)"
    status=1
  fi
  execs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')"
  summary+=("$target: $execs executions, $(ls "$artifacts" | wc -l) artifacts, $result")
done
printf '%s\n' "${summary[@]}"
exit "$status"
