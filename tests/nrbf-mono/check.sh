#!/usr/bin/env bash
# Cross-checks the save-file codec with the C# runtime's own binary formatter: compiles the
# C# program, has it write its reference files and read every golden record file of the
# game (tests/data/records, one per record class), and compares both with the results
# committed in out/. A golden file the runtime cannot read, or reads differently, fails.
# Exits 77 (skipped) without Mono; in CI (CI=true) that fails (scripts/setup installs it).
#   tests/nrbf-mono/check.sh           check
#   tests/nrbf-mono/check.sh --update  write the results into out/
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
records="$here/../data/records"
if ! command -v mcs >/dev/null || ! command -v mono >/dev/null; then
    echo "Mono (mcs, mono) is not installed"
    if [[ "${CI:-}" == "true" ]]; then
        echo "CI runs the cross-check: install Mono with scripts/setup (Debian's mono-mcs)"
        exit 1
    fi
    echo "cross-check skipped"
    exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mcs -nologo -out:"$work/Brickmoor.exe" "$here/NrbfCheck.cs"
mono "$work/Brickmoor.exe" write "$work/out"
mkdir -p "$work/out/read"
cp "$records"/*.nrbf "$work/out/read/"
mono "$work/Brickmoor.exe" read "$work/out/read"
rm -f "$work/out/read"/*.nrbf
if [[ "${1:-}" == "--update" ]]; then
    rm -rf "$here/out"
    cp -r "$work/out" "$here/out"
    echo "updated $here/out"
    exit 0
fi
status=0
diff -r "$here/out" "$work/out" || status=1
for golden in "$records"/*.nrbf; do
    name="$(basename "$golden")"
    [[ -f "$here/out/read/$name.dump.txt" ]] || { echo "$name: no committed dump (run with --update)"; status=1; }
done
# What the runtime read from the game's files equals what it wrote itself.
for dump in "$work/out/read"/*.nrbf.dump.txt; do
    name="$(basename "$dump" .nrbf.dump.txt)"
    if [[ -f "$work/out/$name.dump.txt" ]]; then
        diff "$work/out/$name.dump.txt" "$dump" || { echo "the runtime reads $name differently"; status=1; }
    fi
done
[[ $status == 0 ]] && echo "cross-check passed"
exit $status
