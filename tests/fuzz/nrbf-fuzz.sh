#!/usr/bin/env bash
# Builds the save-file decoder's fuzz target with clang's libFuzzer (address and undefined
# behaviour checks on) and runs it over the golden and runtime-written files.
#   tests/fuzz/nrbf-fuzz.sh --smoke      a short run (CI)
#   tests/fuzz/nrbf-fuzz.sh [seconds]    a longer run (default 60 s)
# Exits 77 (skipped) when clang++ or libFuzzer is not installed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
cxx="${CLANGXX:-clang++}"
if ! command -v "$cxx" >/dev/null; then
    echo "clang++ is not installed; fuzzing skipped"
    exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$work/probe.cpp" ||
    ! "$cxx" -fsanitize=fuzzer "$work/probe.cpp" -o "$work/probe" 2>/dev/null; then
    echo "libFuzzer is not available to $cxx; fuzzing skipped"
    exit 77
fi
"$cxx" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$root/src" -I"$root/tests" \
    "$here/NrbfFuzz.cpp" "$root/src/foundation/NrbfFormat.cpp" "$root/src/foundation/Nrbf.cpp" \
    -o "$work/nrbf-fuzz"
mkdir -p "$work/corpus"
cp "$root"/tests/data/records/*.nrbf "$root"/tests/nrbf-mono/out/*.nrbf "$work/corpus/" 2>/dev/null || true
if [[ "${1:-}" == "--smoke" ]]; then
    limits=(-runs=30000)
else
    limits=(-max_total_time="${1:-60}")
fi
# A single allocation beyond 64 MB is a failure: no save file is near that size.
"$work/nrbf-fuzz" "${limits[@]}" -max_len=16384 -malloc_limit_mb=64 -rss_limit_mb=1024 -timeout=5 \
    -seed=1 -print_final_stats=1 "$work/corpus"
echo "fuzzing passed"
