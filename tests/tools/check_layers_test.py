#!/usr/bin/env python3
"""The include test of the layers on small trees laid out by the real table of layers."""

import os
import shutil
import unittest

from scratch_tree import REPO, ScratchTree

CHECK = os.path.join(REPO, "tools", "check_layers.py")
TABLE = os.path.join(REPO, "cmake", "layers.txt")


class CheckLayersTest(ScratchTree):
    CHECK = CHECK

    def setUp(self):
        super().setUp()
        os.makedirs(os.path.join(self.root, "cmake"))
        shutil.copy(TABLE, os.path.join(self.root, "cmake", "layers.txt"))
        with open(TABLE, encoding="utf-8") as table:
            for line in table:
                if line[:1].isalpha():
                    for entry in line.rsplit(":", 1)[1].split():
                        path = os.path.join(self.root, entry)
                        if "*" in entry:  # a pattern: one file it matches
                            self.write(entry.replace("**/", "").replace("*", "Sample"), "")
                        elif entry.endswith((".cpp", ".h")):
                            self.write(entry, "")
                        else:
                            os.makedirs(path, exist_ok=True)
        self.write("src/board/Board.h", "")
        self.write("src/screens/UISideGameplay.h", "")
        self.write("src/store/Store.h", "")
        self.write("src/heroes/Hero.h", "")
        self.write("src/store/screens/UISideStore.h", "")
        self.write("src/services/AnalyticsCollector.h", "")
        self.write("src/tournament/Tournament.h", "")
        self.write("src/missions/Missions.h", "")
        self.write("src/chests/ChestOpener.h", "")
        self.write("src/foundation/Event.h", "")
        self.write("src/foundation/startup/GameSoundHooks.h", "")
        self.write("src/ui/View.h", "")
        self.write("src/gameui/HudLook.h", "")
        self.write("tests/support/EngineFixture.h", "")
        self.write("src/engine/sdl/SdlBackend.h", "")

    def test_includes_by_case(self):
        cases = [
            # name, file, its text, passes, what the message must say
            ("foundation names the board", "src/foundation/Sound.cpp",
             '#include "foundation/Event.h"\n#include "board/Board.h"\n', False,
             'src/foundation/Sound.cpp:2: #include "board/Board.h": layer foundation includes a header of '
             "layer play above it"),
            ("foundation names start-up, its own sub-folder", "src/foundation/Fade.cpp",
             '#include "foundation/startup/GameSoundHooks.h"\n', False, "layer foundation includes a header of "
             "layer startup above it"),
            ("start-up names the board", "src/foundation/startup/Hooks.cpp", '#include "board/Board.h"\n', True, ""),
            ("the board names the UI", "src/board/Cell.cpp", '#include "ui/View.h"\n', True, ""),
            ("the UI names the board", "src/ui/Item.cpp", '#include "board/Board.h"\n', False,
             "layer ui includes a header of layer play above it"),
            ("a UI test names the board", "tests/ui/ItemTest.cpp", '#include "board/Board.h"\n', False,
             "tests/ui/ItemTest.cpp:1: #include \"board/Board.h\": layer ui includes a header of layer play"),
            ("the board names the HUD", "src/board/Content.cpp", '#include "screens/UISideGameplay.h"\n', False,
             'src/board/Content.cpp:1: #include "screens/UISideGameplay.h": layer play includes a header of '
             "layer screens above it"),
            ("the board names the store", "src/board/Cell.cpp", '#include "store/Store.h"\n', False,
             "layer play includes a header of layer store above it"),
            ("the board names the tournament", "src/board/Board.cpp", '#include "tournament/Tournament.h"\n',
             False, "layer play includes a header of layer tournament above it"),
            ("a store screen names the tournament", "src/store/screens/ProposeStore.cpp",
             '#include "tournament/Tournament.h"\n', False,
             "layer storescreens includes a header of layer tournament above it"),
            ("a chest names the missions", "src/chests/AdditionalChestPopup.cpp",
             '#include "missions/Missions.h"\n', False, "layer chests includes a header of layer missions above it"),
            ("the store names the chests", "src/store/ProductView.cpp", '#include "chests/ChestOpener.h"\n', False,
             "layer store includes a header of layer chests above it"),
            ("the tournament names the missions", "src/tournament/Rank.cpp", '#include "missions/Missions.h"\n',
             False, "layer tournament includes a header of layer missions above it"),
            ("the missions name the tournament and the store", "src/missions/Guide.cpp",
             '#include "tournament/Tournament.h"\n#include "store/Store.h"\n', True, ""),
            ("a store data file names a screen", "src/store/UsedDestroyEventArgs.h",
             '#include "screens/UISideGameplay.h"\n', False,
             'src/store/UsedDestroyEventArgs.h:1: #include "screens/UISideGameplay.h": layer economy includes a '
             "header of layer screens above it"),
            ("a store window names the HUD", "src/store/ShuffleDialog.cpp", '#include "screens/UISideGameplay.h"\n',
             False, 'src/store/ShuffleDialog.cpp:1: #include "screens/UISideGameplay.h": layer store includes a '
             "header of layer screens above it"),
            ("the tournament names the HUD", "src/tournament/Rank.cpp", '#include "screens/UISideGameplay.h"\n',
             False, "layer tournament includes a header of layer screens above it"),
            ("the store names the HUD's look", "src/store/Button.cpp", '#include "gameui/HudLook.h"\n', True, ""),
            ("the analytics name the store", "src/services/AnalyticsCollector.cpp", '#include "store/Store.h"\n',
             False, "layer services includes a header of layer store above it"),
            ("the away reminders name the heroes", "src/services/NotificationManager.cpp",
             '#include "heroes/Hero.h"\n', False, "layer services includes a header of layer heroes above it"),
            ("the heroes name the store and the analytics", "src/heroes/GameHeroAnswers.cpp",
             '#include "services/AnalyticsCollector.h"\n#include "store/Store.h"\n', True, ""),
            ("the store names the heroes", "src/store/Store.cpp", '#include "heroes/Hero.h"\n', False,
             'src/store/Store.cpp:1: #include "heroes/Hero.h": layer store includes a header of layer heroes '
             "above it"),
            ("the heroes name the store's side menu", "src/heroes/UIBuildings.cpp",
             '#include "store/screens/UISideStore.h"\n', False,
             "layer heroes includes a header of layer storescreens above it"),
            ("a store card names the heroes", "src/store/screens/StoreHeroView.cpp",
             '#include "heroes/Hero.h"\n#include "store/Store.h"\n', True, ""),
            ("the HUD's look names the store", "src/gameui/Look.cpp", '#include "store/Store.h"\n', False,
             "layer gameui includes a header of layer store above it"),
            ("the board names the store's data", "src/board/Cell.cpp", '#include "store/UsedDestroyEventArgs.h"\n',
             True, ""),
            ("the HUD names the board", "src/screens/Hud.cpp", '#include "board/Board.h"\n', True, ""),
            ("a board test names the UI and its support", "tests/board/CellTest.cpp",
             '#include "ui/View.h"\n#include "support/EngineFixture.h"\n', True, ""),
            ("a header made at build time, by its folder", "src/text/Label.cpp", '#include "localization/Keys.h"\n',
             True, ""),
            ("the engine names a generated header above it", "src/engine/Log.cpp",
             '#include "localization/Keys.h"\n', False, "layer engine includes a header of layer localization"),
            ("a header in no layer", "src/ui/Odd.cpp", '#include "nowhere/Thing.h"\n', False,
             '#include "nowhere/Thing.h" names no header of the tree'),
            ("a folder in no layer", "src/newthing/Thing.cpp", "", False,
             "src/newthing/Thing.cpp: in no layer: list its folder in cmake/layers.txt"),
            ("the executable names everything", "app/main.cpp",
             '#include "foundation/startup/GameSoundHooks.h"\n#include "engine/sdl/SdlBackend.h"\n', True, ""),
            ("a store window test names start-up and the window", "tests/store/PackScreenshot.cpp",
             '#include "foundation/startup/GameSoundHooks.h"\n#include "engine/sdl/SdlBackend.h"\n', True, ""),
            ("a deeper window test names the window", "tests/foundation/startup/HudScreenshot.cpp",
             '#include "engine/sdl/SdlBackend.h"\n', True, ""),
            ("a window benchmark names the window", "bench/board/BoardWindow.cpp",
             '#include "engine/sdl/SdlBackend.h"\n', True, ""),
            ("a store test beside a window test names the window", "tests/store/PackTest.cpp",
             '#include "engine/sdl/SdlBackend.h"\n', False,
             'tests/store/PackTest.cpp:1: #include "engine/sdl/SdlBackend.h": layer screens includes a header of '
             "layer window above it"),
            ("a window test's helper in its folder names the window", "tests/store/PackScreenshot.h",
             '#include "engine/sdl/SdlBackend.h"\n', False, "layer screens includes a header of layer window"),
            ("a commented include is not an include", "src/engine/Doc.h", '//   #include "board/Board.h"\n', True,
             ""),
        ]
        for name, path, text, passes, says in cases:
            with self.subTest(name):
                listed = os.path.exists(os.path.join(self.root, path))
                self.write(path, text)
                code, out = self.run_check()
                if listed:
                    self.write(path, "")  # a file the table lists stays, empty again
                else:
                    os.remove(os.path.join(self.root, path))
                self.assertEqual(code == 0, passes, out)
                self.assertIn(says, out)

    def test_a_table_entry_that_is_gone_is_reported(self):
        shutil.rmtree(os.path.join(self.root, "tests", "fuzz"))
        code, out = self.run_check()
        self.assertEqual(code, 1, out)
        self.assertIn("cmake/layers.txt: tests/fuzz (app) is not in the tree", out)

    def test_a_pattern_that_matches_no_file_is_reported(self):
        for sample in ("tests/SampleScreenshot.cpp", "bench/SampleWindow.cpp"):
            os.remove(os.path.join(self.root, sample))
        code, out = self.run_check()
        self.assertEqual(code, 1, out)
        self.assertIn("cmake/layers.txt: tests/**/*Screenshot.cpp (app) matches no file of the tree", out)
        self.write("tests/ui/deep/ListScreenshot.cpp", "")
        code, out = self.run_check()
        self.assertNotIn("tests/**/*Screenshot.cpp", out)
        self.assertIn("cmake/layers.txt: bench/**/*Window.cpp (app) matches no file of the tree", out)


if __name__ == "__main__":
    unittest.main()
