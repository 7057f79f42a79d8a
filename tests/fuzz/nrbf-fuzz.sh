#!/usr/bin/env bash
# Runs the save-file decoder's fuzz target (NrbfFuzz.cpp, the CMake target nrbf_fuzz of the
# "fuzz" preset, in build-fuzz/) over the golden and runtime-written files. The target is
# built first; when nothing changed since the last build that costs a second.
#   tests/fuzz/nrbf-fuzz.sh --smoke      a short run (CI)
#   tests/fuzz/nrbf-fuzz.sh [seconds]    a longer run (default 60 s)
# Exits 77 (skipped) when clang++ or libFuzzer is not installed; in CI (CI=true) that fails.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
missing() {
    echo "$1"
    if [[ "${CI:-}" == "true" ]]; then
        echo "CI runs the fuzz target: install it with scripts/setup"
        exit 1
    fi
    echo "fuzzing skipped"
    exit 77
}
command -v clang++ >/dev/null || missing "clang++ is not installed"
command -v ccache >/dev/null || missing "ccache is not installed"
fuzz_lib="$(clang++ -print-file-name="libclang_rt.fuzzer-$(uname -m).a")"
[[ -f "$fuzz_lib" ]] || missing "libFuzzer is not available to clang++"
cd "$root"
if [[ ! -f build-fuzz/CMakeCache.txt ]]; then
    cmake --preset fuzz >/dev/null
fi
cmake --build --preset fuzz >/dev/null
fuzzer="$root/build-fuzz/tests/fuzz/nrbf_fuzz"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus/game" "$work/corpus/runtime"
cp tests/data/records/*.nrbf "$work/corpus/game/"
cp tests/nrbf-mono/out/*.nrbf "$work/corpus/runtime/"
if [[ "${1:-}" == "--smoke" ]]; then
    limits=(-runs=30000)
else
    limits=(-max_total_time="${1:-60}")
fi
# A single allocation beyond 64 MB is a failure: no save file is near that size.
"$fuzzer" "${limits[@]}" -max_len=16384 -malloc_limit_mb=64 -rss_limit_mb=1024 -timeout=5 \
    -seed=1 -print_final_stats=1 "$work/corpus/game" "$work/corpus/runtime"
echo "fuzzing passed"
