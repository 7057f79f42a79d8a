#!/usr/bin/env python3
"""Writes the game's sound clips: small generated WAV files under assets/Sounds/, one for
every clip name the game plays, and assets/Sounds/clips.json naming them by group.

Run it again after adding a name; the output depends only on the names (no randomness).
8 kHz, 8-bit mono keeps every file tiny."""

import hashlib
import json
import math
import os
import struct
import sys

RATE = 8000

EFFECTS = """bonus click_undo level_dont_up gameOver matchedLevel10 matchedHightLevel
consumableButtonUpdate toggleOnSwipe toggleOffSwipe repaintTiles cry shuffle mentorUp chestOff
chestCardConvert chestCoinsGain chestCrystalsGain chestCardHeroNew chestCardsShowAll
coinFlightSound click card_move text_app text_mark click_back_app window_open window_close
click_back window_dialog_open window_dialog_close hand_app icone_tournament jingle_league_win
medal_app chest_app chest_move chest_open card_app card_roll progress_app progress_count
progress_key card_desapp unlock_map unlock_hero take_bonus click_start bonus_change
bonus_destruction jingle_new_level crystal_buy_error crystal_buy_loading connect_no crystal_buy
count_down ClickBig CrystalFly CharacterUpgrade CoverOpen CoverMove CoverApp GiftMove
JingleLeagueLose LoadingJingle GiftApp Build LeagueWindowClose DealerAppear DealerFade
DealerWindowShowed""".split()

# Clip arrays of the sound bank: name -> number of clips (levelup has one per level).
ARRAYS = {"click_celland_union": 4, "levelup": 24, "swipe_on_pool": 3, "heroesTurnToBuild": 3}
# Clip lists: the league playlists (music) and the dealer's clicks (effects).
PLAYLISTS = {"BootCampSounList": 2, "QuellaSoundList": 3, "MedievalSoundList": 3,
             "HiTechSoundList": 3, "UltimateSoundList": 3}
LISTS = {"DealerClickList": 3}
MUSIC_SINGLES = ["BoosterTheme"]

SCALE = [0, 2, 4, 7, 9, 12, 14, 16]


def seed(name):
    return int.from_bytes(hashlib.sha1(name.encode()).digest()[:4], "little")


def note(semitones, base=440.0):
    return base * 2 ** (semitones / 12.0)


def tone(freqs, seconds, decay=6.0, volume=0.6):
    """Notes one after another, each a decaying square-ish tone."""
    out = []
    per = seconds / len(freqs)
    for f in freqs:
        n = int(per * RATE)
        for i in range(n):
            t = i / RATE
            env = math.exp(-decay * t / per) * min(1.0, i / 40.0)
            s = math.sin(2 * math.pi * f * t) + 0.3 * math.sin(4 * math.pi * f * t)
            out.append(volume * env * s / 1.3)
    return out


def effect(name):
    h = seed(name)
    lower = name.lower()
    if "jingle" in lower or "unlock" in lower or "upgrade" in lower or "win" in lower:
        root = h % 7
        return tone([note(SCALE[(root + k) % 8], 330) for k in (0, 2, 4, 7 % 8)], 0.6, decay=2.5)
    if "lose" in lower or "gameover" in lower or "error" in lower or "connect_no" in lower:
        return tone([note(-k * 3, 300) for k in range(3)], 0.5, decay=2.5)
    if "click" in lower or "mark" in lower or "toggle" in lower or "count" in lower:
        return tone([note(SCALE[h % 8], 880)], 0.06, decay=8)
    if "hand_app" in lower or "loading" in lower:
        return tone([note(SCALE[h % 8], 440), note(SCALE[(h >> 3) % 8], 440)], 0.4, decay=1.5)
    length = 0.12 + (h % 5) * 0.05
    return tone([note(SCALE[h % 8], 440), note(SCALE[(h >> 4) % 8], 440)], length)


def music(name, seconds):
    h = seed(name)
    notes = [note(SCALE[(h >> (k % 24)) % 8], 220) for k in range(int(seconds * 4))]
    return tone(notes, seconds, decay=3, volume=0.35)


def write_wav(path, samples):
    data = bytes(max(0, min(255, int(128 + 127 * s))) for s in samples)
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE")
        f.write(b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE, 1, 8))
        f.write(b"data" + struct.pack("<I", len(data)) + data)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "Sounds")
    os.makedirs(out, exist_ok=True)
    manifest = {"effects": list(EFFECTS), "arrays": {}, "lists": {}, "music": list(MUSIC_SINGLES), "playlists": {}}
    for name in EFFECTS:
        write_wav(os.path.join(out, name + ".wav"), effect(name))
    for group, count in {**ARRAYS, **LISTS}.items():
        names = [f"{group}_{i}" for i in range(count)]
        (manifest["arrays"] if group in ARRAYS else manifest["lists"])[group] = names
        for i, n in enumerate(names):
            write_wav(os.path.join(out, n + ".wav"), effect(n) if group != "levelup" else
                      tone([note(SCALE[i % 8] + 12 * (i // 8), 262)], 0.15))
    for name in MUSIC_SINGLES:
        write_wav(os.path.join(out, name + ".wav"), music(name, 5.0))
    for group, count in PLAYLISTS.items():
        names = [f"{group}_{i}" for i in range(count)]
        manifest["playlists"][group] = names
        for n in names:
            write_wav(os.path.join(out, n + ".wav"), music(n, 6.0))
    with open(os.path.join(out, "clips.json"), "w") as f:
        json.dump(manifest, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
