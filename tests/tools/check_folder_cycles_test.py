#!/usr/bin/env python3
"""The include graph's cycle check on small trees."""

import os
import subprocess
import sys
import unittest

from scratch_tree import REPO, ScratchTree

CHECK = os.path.join(REPO, "tools", "check_folder_cycles.py")


class CheckFolderCyclesTest(ScratchTree):
    CHECK = CHECK

    def setUp(self):
        super().setUp()
        # Libraries as the game has them: a folder with a CMakeLists.txt of its own.
        for folder in ("src/engine", "src/ui", "src/board", "src/board/rules", "src/screens", "src/store"):
            self.write(folder + "/CMakeLists.txt", "")
        self.write("src/engine/Log.h", "")
        self.write("src/ui/View.h", '#include "engine/Log.h"\n')
        self.write("src/board/rules/BoardRules.h", '#include "engine/Log.h"\n')
        self.write("src/board/Board.h", '#include "board/rules/BoardRules.h"\n#include "ui/View.h"\n')
        self.write("src/board/ContentAnimation/Matching.cpp", '#include "board/Board.h"\n')
        self.write("src/board/Cell.cpp", '#include "board/Board.h"\n#include "ContentAnimation/Matching.h"\n')
        self.write("src/board/ContentAnimation/Matching.h", "")
        self.write("src/screens/UISideGameplay.h", '#include "board/Board.h"\n')
        self.write("src/store/Store.h", '#include "ui/View.h"\n')
        self.write("src/screens/StoreWindow.h", '#include "store/Store.h"\n')

    def run_known(self, known):
        self.write("knots.txt", known)
        done = subprocess.run([sys.executable, CHECK, "--root", self.root, "--known",
                               os.path.join(self.root, "knots.txt")], capture_output=True, text=True)
        return done.returncode, done.stdout

    def test_includes_by_case(self):
        cases = [
            # name, file, its text, passes, what the report must say
            ("the tree as laid out", None, "", True, "No new cycle between the 6 folders of src/"),
            ("a board file names the game's side panel", "src/board/Hud.cpp",
             '#include "screens/UISideGameplay.h"\n', False,
             'src/board -> src/screens: src/board/Hud.cpp:1: #include "screens/UISideGameplay.h"'),
            ("the loop back names its include", "src/board/Hud.cpp", '#include "screens/UISideGameplay.h"\n', False,
             'src/screens -> src/board: src/screens/UISideGameplay.h:1: #include "board/Board.h"'),
            ("a store file names a screen's header", "src/store/Offer.cpp", '#include "screens/StoreWindow.h"\n',
             False, "a cycle between 2 folders: src/screens src/store"),
            ("the rule names the board above it", "src/board/rules/Step.cpp", '#include "board/Board.h"\n', False,
             "a cycle between 2 folders: src/board src/board/rules"),
            ("a folder names one beneath it", "src/store/Price.cpp", '#include "engine/Log.h"\n', True, ""),
            ("a loop through three folders", "src/engine/Hook.cpp", '#include "store/Store.h"\n', False,
             "a cycle between 3 folders: src/engine src/store src/ui"),
            ("an include beside the file", "src/store/Offer.cpp", '#include "../screens/StoreWindow.h"\n', False,
             "src/screens src/store"),
            ("a commented include is not an include", "src/board/Doc.h", '// #include "screens/UISideGameplay.h"\n',
             True, ""),
            ("an include of no file of src/", "src/board/Sdl.cpp", '#include "SDL.h"\n#include "nowhere/X.h"\n',
             True, ""),
        ]
        for name, path, text, passes, says in cases:
            with self.subTest(name):
                if path:
                    self.write(path, text)
                code, out = self.run_check()
                if path:
                    os.remove(os.path.join(self.root, path))
                self.assertEqual(code == 0, passes, out)
                self.assertIn(says, out)

    def test_a_listed_knot_passes_until_it_takes_in_another_folder(self):
        self.write("src/board/Hud.cpp", '#include "screens/UISideGameplay.h"\n')
        code, out = self.run_known("# the knot still to untie\nsrc/board src/screens\n")
        self.assertEqual(code, 0, out)
        self.assertIn("1 knot(s) listed still to untie", out)
        self.write("src/store/Offer.cpp", '#include "screens/StoreWindow.h"\n')
        code, out = self.run_known("src/board src/screens\n")
        self.assertEqual(code, 1, out)
        self.assertIn("a cycle between 3 folders: src/board src/screens src/store", out)

    def test_a_listed_knot_that_is_gone_is_reported(self):
        code, out = self.run_known("src/board src/screens\n")
        self.assertEqual(code, 0, out)
        self.assertIn("note: the listed knot src/board src/screens is now: none", out)


if __name__ == "__main__":
    unittest.main()
