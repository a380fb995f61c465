#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (build/fuzz) and runs each one for
# SECONDS (default 60), one process at a time.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# Seeds come from tests/fuzz/corpus/<target>/ and tests/fuzz/regressions/<target>/; what
# a run learns goes to build/fuzz/corpus/<target>/, so the checked-in seeds stay small.
# A crash, a hang (an input slower than FUZZ_TIMEOUT seconds, default 25) or a sanitizer
# report stops that target with its input saved in build/fuzz/artifacts/<target>/: add it
# to tests/fuzz/regressions/<target>/ together with the fix. The status is 1 when any
# target found something.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true

"$here/scripts/install-deps.sh"
build_dir="$here/build/fuzz"
CC=clang CXX=clang++ cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDEBT_FUZZ=ON -DDEBT_BUILD_TESTS=OFF -DDEBT_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build_dir" --target debt_fuzzers --parallel "${FUZZ_BUILD_JOBS:-2}"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in "$here"/tests/fuzz/corpus/*/; do
    targets+=("$(basename "$dir")")
  done
fi

# Inputs of a whole data file or record are larger than libFuzzer's default limit.
max_len() {
  case "$1" in
    fuzz_plan_record) echo 40000 ;;
    fuzz_dbt_import) echo 13100 ;;
    fuzz_old_formats) echo 30000 ;;
    fuzz_report_pages) echo 13200 ;;
    *) echo 8192 ;;
  esac
}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=()
for t in "${targets[@]}"; do
  work="$build_dir/corpus/$t"
  artifacts="$build_dir/artifacts/$t"
  mkdir -p "$work" "$artifacts"
  seeds=("$here/tests/fuzz/corpus/$t")
  [ -d "$here/tests/fuzz/regressions/$t" ] && seeds+=("$here/tests/fuzz/regressions/$t")
  echo "== $t: $seconds s"
  if ! "$build_dir/tests/fuzz/$t" "$work" "${seeds[@]}" \
      -max_total_time="$seconds" -timeout="${FUZZ_TIMEOUT:-25}" -rss_limit_mb=2048 \
      -max_len="$(max_len "$t")" -artifact_prefix="$artifacts/" -print_final_stats=1 \
      2>"$build_dir/$t.log"; then
    failed+=("$t")
    tail -n 40 "$build_dir/$t.log" >&2
  fi
  grep -E '^stat::number_of_executed_units|^Done ' "$build_dir/$t.log" || true
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs in $build_dir/artifacts/)" >&2
  exit 1
fi
echo "fuzzing found nothing"
