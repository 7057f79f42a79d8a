#!/usr/bin/env python3
"""Runs the engine's cost benchmarks and checks the goals they stand for.

  bench/check_costs.py BUILD_DIR [--repetitions N]

- flat costs: each pair of a small and a large count costs at most twice as much per item
  at the large count as at the small one;
- same costs: a frame of a scrolling list costs at most twice as much with 10,000 rows as
  with 100 (the list holds only the rows in view);
- the steady frame of a screen of 2,000 sprites and 200 labels makes no heap allocation;
- a step of a 200-character label's fade costs at most a tenth of the label's rebuild;
- a window frame of 500 sprites costs at most 1.2 times what a minimal SDL program drawing
  the same 500 rectangles costs (needs a display: run under xvfb-run -a; the software
  renderer is used);
- the real game scene's frame (board, HUD, tab bar) at 450 x 800 and 1080 x 1920 costs at most
  1.3 times, in CPU time, what a plain SDL program drawing the same pictures at the same places
  costs; the no-moves dialog over the settled blur at most 1.3 times the board's frame; a
  steady frame of either allocates nothing (the window must hold 1080 x 1920: run under
  xvfb-run -a -s "-screen 0 1200x2000x24"; the instructions are compared with callgrind, see
  HACKING.md);
- with --idle (60 s, on a quiet machine): the idle board uses under 2 % of a core over 30 s,
  and a bare SDL window waiting for events is measured beside it;
- a later start in a window reaches its first playable board at most 300 ms after the
  required waits (the splash's 2 s and the fades, 2.8 s), loading at most 100 ms of CPU, in
  the tutorial tournament and (the hero choice's own time apart) past the tutorial.

Prints one line per goal with the numbers (the median of the repetitions) and exits 1 when
a goal is missed. Speed goals are not tests: run this on a quiet machine.
"""
import argparse
import json
import os
import subprocess
import sys

FLAT = [  # benchmark, counter, small count, large count
    ("BM_FrameHooks", "per_hook", 10, 1000),
    ("BM_EndOfFrameRoutines", "per_routine", 100, 5000),
    ("BM_RendererToggles", "per_sprite", 100, 10000),
    ("BM_DrawListBuild", "per_sprite", 100, 10000),
    ("BM_TweenControlByTarget", "per_call", 500, 5000),
    ("BM_DestroySiblings", "per_object", 100, 10000),
    ("BM_FindObjectsOfType", "per_object", 1000, 10000),
]

SAME = [  # benchmark, small count, large count: a run costs about the same at both
    ("BM_ListScrollFrame", 100, 10000),
]


def run(program, pattern, repetitions):
    out = subprocess.run(
        [program, "--benchmark_filter=" + pattern, "--benchmark_format=json",
         "--benchmark_repetitions=%d" % repetitions, "--benchmark_report_aggregates_only=true"],
        capture_output=True, text=True, check=False)
    if out.returncode != 0:
        sys.exit("%s failed:\n%s" % (program, out.stderr))
    medians = {}
    for b in json.loads(out.stdout)["benchmarks"]:
        if b.get("error_occurred"):
            sys.exit("%s: %s" % (b["run_name"], b.get("error_message")))
        # One repetition reports the run itself, more report their median.
        if b.get("aggregate_name") == "median" or (repetitions == 1 and b.get("run_type") == "iteration"):
            medians[b["run_name"]] = b
    return medians


def by_prefix(medians):
    """The figures by the benchmark's name and argument, without the suffixes of its options
    ("BM_BoardWindowFrame/450/process_time/real_time" is "BM_BoardWindowFrame/450")."""
    out = {}
    for name, b in medians.items():
        parts = [p for p in name.split("/") if p not in ("process_time", "real_time") and not p.startswith("iterations:")]
        out["/".join(parts)] = b
    return out


def seconds(value):
    return "%.1f ns" % (value * 1e9)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--idle", action="store_true", help="also measure the idle board (60 s)")
    args = parser.parse_args()
    if args.repetitions < 1:
        sys.exit("--repetitions needs 1 or more")
    bench = os.path.join(args.build, "bench", "brickmoor_bench")
    window = os.path.join(args.build, "bench", "brickmoor_window_bench")
    board = os.path.join(args.build, "bench", "brickmoor_board_window_bench")
    startup = os.path.join(args.build, "bench", "brickmoor_startup_window_bench")
    missed = 0

    def verdict(ok, line):
        nonlocal missed
        missed += not ok
        print(("ok     " if ok else "MISSED ") + line)

    names = "|".join([name for name, _, _, _ in FLAT] + [name for name, _, _ in SAME])
    medians = run(bench, "^(%s|BM_SteadyFrameAllocations|BM_RebuildTaggedLabel|BM_FadeTaggedLabelStep)" % names,
                  args.repetitions)
    for name, counter, small, large in FLAT:
        a = medians["%s/%d" % (name, small)][counter]
        b = medians["%s/%d" % (name, large)][counter]
        verdict(b <= 2 * a, "%-24s %s at %d, %s at %d per item (x%.2f, at most x2)"
                % (name, seconds(a), small, seconds(b), large, b / a))
    for name, small, large in SAME:
        a = medians["%s/%d" % (name, small)]["real_time"]
        b = medians["%s/%d" % (name, large)]["real_time"]
        verdict(b <= 2 * a, "%-24s %.2f us at %d, %.2f us at %d (x%.2f, at most x2)"
                % (name, a, small, b, large, b / a))
    allocations = medians["BM_SteadyFrameAllocations"]["allocations_per_frame"]
    verdict(allocations == 0, "%-24s %g heap allocations a frame (none allowed)"
            % ("BM_SteadyFrameAllocations", allocations))
    rebuild = medians["BM_RebuildTaggedLabel"]["real_time"]
    fade = medians["BM_FadeTaggedLabelStep"]["real_time"]
    verdict(fade <= rebuild / 10, "%-24s %.2f us a step, a rebuild %.2f us (%.1f%%, at most 10%%)"
            % ("BM_FadeTaggedLabelStep", fade, rebuild, 100 * fade / rebuild))
    if not os.path.exists(window):
        print("skipped the window frame: %s was not built" % window)
    else:
        w = run(window, ".", args.repetitions)
        game = w["BM_WindowFrameOfTheGame/real_time"]["real_time"]
        minimal = w["BM_WindowFrameOfAMinimalSdlProgram/real_time"]["real_time"]
        verdict(game <= 1.2 * minimal, "%-24s %.0f us a frame, a minimal SDL program %.0f us (x%.2f, at most x1.2)"
                % ("BM_WindowFrameOfTheGame", game, minimal, game / minimal))
    if not os.path.exists(board):
        print("skipped the board's window frame: %s was not built" % board)
    else:
        b = by_prefix(run(board, "^(BM_BoardWindowFrame|BM_BoardFrameOfAPlainSdlProgram|BM_NoMovesDialogWindowFrame)/",
                          args.repetitions))
        for width in (450, 1080):
            size = "%dx%d" % (width, width * 16 // 9)
            frame = b["BM_BoardWindowFrame/%d" % width]
            plain = b["BM_BoardFrameOfAPlainSdlProgram/%d" % width]
            dialog = b["BM_NoMovesDialogWindowFrame/%d" % width]
            verdict(frame["cpu_time"] <= 1.3 * plain["cpu_time"],
                    "%-24s %.0f us CPU a frame at %s, the plain SDL program %.0f us (x%.2f, at most x1.3)"
                    % ("BM_BoardWindowFrame", frame["cpu_time"], size, plain["cpu_time"],
                       frame["cpu_time"] / plain["cpu_time"]))
            verdict(dialog["cpu_time"] <= 1.3 * frame["cpu_time"],
                    "%-24s %.0f us CPU a frame at %s, the board's %.0f us (x%.2f, at most x1.3)"
                    % ("BM_NoMovesDialogWindowFrame", dialog["cpu_time"], size, frame["cpu_time"],
                       dialog["cpu_time"] / frame["cpu_time"]))
            for name, m in (("BM_BoardWindowFrame", frame), ("BM_NoMovesDialogWindowFrame", dialog)):
                verdict(m["allocations_per_frame"] == 0, "%-24s %g heap allocations a frame at %s (none allowed)"
                        % (name, m["allocations_per_frame"], size))
        if args.idle:
            idle = by_prefix(run(board, "^BM_Idle", 1))
            game = idle["BM_IdleBoardCpuShare"]["cpu_percent"]
            bare = idle["BM_IdleBareSdlWindowCpuShare"]["cpu_percent"]
            verdict(game < 2, "%-24s %.2f %% of a core over 30 s, a bare SDL window %.2f %% (under 2 %%)"
                    % ("BM_IdleBoardCpuShare", game, bare))
    if not os.path.exists(startup):
        print("skipped the start-up: %s was not built" % startup)
    else:
        launch = by_prefix(run(startup, "BM_StartupToFirstBoardInAWindow", 1))["BM_StartupToFirstBoardInAWindow"]
        beyond = launch["beyond_waits_ms"]
        verdict(beyond <= 300, "%-24s %.2f s to the first playable board, %.0f ms beyond the waits "
                "(at most 300; loading's frames %.0f ms, the board's deal %.0f ms)"
                % ("BM_StartupToFirstBoard", launch["to_board_s"], beyond, launch["loading_beyond_waits_ms"],
                   launch["board_start_ms"]))
        verdict(launch["loading_cpu_ms"] <= 100, "%-24s %.0f ms of CPU from loading's start to the board (at most 100)"
                % ("BM_StartupToFirstBoard", launch["loading_cpu_ms"]))
        chosen = by_prefix(run(startup, "BM_StartupThroughTheHeroChoice", 1))["BM_StartupThroughTheHeroChoiceInAWindow"]
        verdict(chosen["loading_cpu_ms"] <= 100, "%-24s %.0f ms of CPU from loading's start to the board past the "
                "tutorial (at most 100; the hero choice's own %.0f ms apart)"
                % ("BM_StartupThroughHero", chosen["loading_cpu_ms"], chosen["hero_choice_cpu_ms"]))
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
