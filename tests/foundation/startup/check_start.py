#!/usr/bin/env python3
"""Starts the executable on the data folder of a player who has seen the intro comics (the
saved tutorial record of tests/data/records), headless and in a virtual window, and checks
that each run goes through the splash and loading to the start of its first game: without a
saved board that is the hero choice window, which waits for the player's start (the runs take
no input; the in-process start-up tests press it), and the log names no warning and no error.
The window run also leaves its screenshot.
A last window run is started as a player starts it, with no audio setting (on a machine
without a sound card SDL looks for one and falls back to silence): nothing but the game's
own lines reaches the terminal.

    check_start.py EXE TUTORIAL_RECORD SCREENSHOT"""
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile

exe, record, shot = sys.argv[1], sys.argv[2], sys.argv[3]
PLAYABLE = re.compile(r"^\[info\] The first board is playable, ([0-9.]+) s after launch$", re.M)
HERO_CHOICE = re.compile(r"^\[info\] Analytics: hero_choose_shown$", re.M)
failures = []
# Frames are paced at the display's rate: 900 frames leave a loaded machine (a whole suite
# building and testing beside it) some twelve seconds beyond the splash's waits to load.
FRAMES = "900"


OWN_LINE = re.compile(r"^(\[(info|warning|error)\] |Ran [0-9]+ frames\.$|Screenshot written to )")


def run(name, args, window, audio="dummy"):
    data = tempfile.mkdtemp(prefix="brickmoor-start-")
    try:
        shutil.copy(record, os.path.join(data, hashlib.md5(b"TutorialData").hexdigest()))
        cmd = [exe] + args + ["--data-dir", data]
        if window and not os.environ.get("DISPLAY"):
            cmd = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"] + cmd
        env = dict(os.environ, BRICKMOOR_OFFLINE="1")
        env.pop("SDL_AUDIODRIVER", None)
        if audio:
            env["SDL_AUDIODRIVER"] = audio
        result = subprocess.run(cmd, capture_output=True, text=True, timeout=120, env=env)
    finally:
        shutil.rmtree(data, ignore_errors=True)
    log = result.stdout + result.stderr
    if result.returncode != 0:
        failures.append("%s: the game exited with %d\n%s" % (name, result.returncode, log))
        return
    found = PLAYABLE.search(log)
    if found:
        print("%s: the first board is playable %s s after launch" % (name, found.group(1)))
    elif HERO_CHOICE.search(log):
        print("%s: the first game waits in the hero choice" % name)
    else:
        failures.append("%s: neither a playable board nor the hero choice within the run\n%s" % (name, log))
    bad = [line for line in log.splitlines()
           if line.startswith(("[warning]", "[error]"))]
    if bad:
        failures.append("%s: the log names problems:\n  %s" % (name, "\n  ".join(bad)))
    foreign = [line for line in log.splitlines() if line.strip() and not OWN_LINE.match(line)]
    if foreign:
        failures.append("%s: lines from outside the game's log:\n  %s" % (name, "\n  ".join(foreign)))


run("headless", ["--headless", "--frames", FRAMES], window=False)
os.makedirs(os.path.dirname(shot), exist_ok=True)
if os.path.exists(shot):
    os.remove(shot)
run("window", ["--frames", FRAMES, "--screenshot", shot], window=True)
if not failures and not os.path.exists(shot):
    failures.append("window: no screenshot at %s" % shot)
run("window, as a player starts it", ["--frames", FRAMES], window=True, audio=None)
if failures:
    sys.exit("\n".join(failures))
