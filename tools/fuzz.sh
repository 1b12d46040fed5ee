#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with Clang in a build folder of their
# own and runs every harness for the given number of seconds (default 60), as
# many at a time as there are cores. Prints each harness's execution count and
# fails when any harness finds a crash, a leak, undefined behaviour or a
# broken promise; the input that did it is kept in <build>/findings/<harness>/.
# ORVANE_FUZZ_BUILD_DIR picks the build folder, ORVANE_FUZZ_JOBS the number of
# harnesses run at once.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${ORVANE_FUZZ_BUILD_DIR:-$top/build-fuzz}
jobs=${ORVANE_FUZZ_JOBS:-$(nproc)}

"$top/tools/deps.sh"
if ! command -v clang++ >/dev/null; then
    echo "fuzz.sh needs clang++ with libFuzzer (Debian package clang)" >&2
    exit 1
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
(
    exec 9>"/tmp/orvane-build.lock"
    flock 9
    if [ ! -f "$build/CMakeCache.txt" ]; then
        cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
            -DORVANE_BUILD_FUZZ=ON -DORVANE_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
    else
        cmake "$build" >/dev/null
    fi
    cmake --build "$build" -j"$(nproc)" --target orvane_fuzzers
)

# The readers look for their files in a temporary program folder; keep those
# in the build folder rather than beside other programs' files.
export TMPDIR="$build/tmp"
export LC_ALL=C.UTF-8
export ASAN_OPTIONS=detect_leaks=1:detect_odr_violation=0:allocator_may_return_null=1
export LSAN_OPTIONS=suppressions=$top/fuzz/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$TMPDIR" "$build/fuzz-logs"

harnesses=()
for source in "$top"/fuzz/fuzz_*.cpp; do
    harnesses+=("$(basename "$source" .cpp)")
done

# Plan files travel between people: explore plans up to 1 MB, not the
# default few kilobytes.
options_for() {
    case $1 in
    fuzz_plan_file) echo -max_len=1048576 ;;
    esac
}

run() {
    local harness=$1 name=${1#fuzz_}
    local corpus="$build/fuzz-corpus/$name" findings="$build/findings/$name"
    local options
    read -r -a options <<<"$(options_for "$harness")"
    mkdir -p "$corpus" "$findings"
    # New inputs go to the first corpus folder; the seeds in the source tree
    # are only read.
    local rc=0
    "$build/fuzz/$harness" "$corpus" "$top/fuzz/corpus/$name" -max_total_time="$seconds" "${options[@]}" \
        -print_final_stats=1 -timeout=30 -rss_limit_mb=4096 -artifact_prefix="$findings/" \
        >"$build/fuzz-logs/$harness.log" 2>&1 || rc=$?
    echo "$rc" >"$build/fuzz-logs/$harness.status"
}

for harness in "${harnesses[@]}"; do
    rm -f "$build/fuzz-logs/$harness.status"
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
    run "$harness" &
done
wait

failed=0
for harness in "${harnesses[@]}"; do
    log="$build/fuzz-logs/$harness.log"
    status=$(cat "$build/fuzz-logs/$harness.status" 2>/dev/null || echo missing)
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    if [ "$status" = 0 ]; then
        printf '%-22s %12s executions in %s s  ok\n' "$harness" "${runs:-?}" "$seconds"
    else
        failed=1
        printf '%-22s %12s executions in %s s  FOUND (exit %s), log %s\n' \
            "$harness" "${runs:-?}" "$seconds" "$status" "$log"
        grep -m3 -E 'ERROR:|runtime error|broken promise|Test unit written' "$log" | sed 's/^/    /' || true
    fi
done
exit "$failed"
