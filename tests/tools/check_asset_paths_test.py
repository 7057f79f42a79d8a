#!/usr/bin/env python3
"""The shipped-asset check on small trees: what it finds in the code and what it reports."""

import os
import subprocess
import sys
import unittest

from scratch_tree import REPO, ScratchTree

CHECK = os.path.join(REPO, "tools", "check_asset_paths.py")


class CheckAssetPathsTest(ScratchTree):
    CHECK = CHECK

    def setUp(self):
        super().setUp()
        self.write("assets/PoolObjects.json", "{}")
        self.write("assets/Localization/Localization.csv", "")
        self.write("assets/Animations/Clips/Boom.json", "{}")
        self.write("assets/Animations/Skeletons/Glow.json", "{}")
        self.write("assets/Sprites/finger.png", "")
        self.write("assets/Sounds/click.wav", "")
        # something the check always finds, so a tree is never empty of uses
        self.write("src/foundation/PoolObjects.cpp", 'auto j = Resources::LoadJson("PoolObjects");\n')

    def test_uses_by_case(self):
        cases = [
            # name, file, its text, passes, what the message must say
            ("a shipped literal", "src/a/A.cpp", 'Resources::Exists("Localization/Localization")', True, ""),
            ("a missing literal", "src/a/A.cpp", 'if (Resources::Exists("ChestsSettings")) {}', False,
             'src/a/A.cpp:1: the file "ChestsSettings" is not shipped under assets/'),
            ("a missing font asset", "src/a/A.cpp", 'Font::LoadAsset("Fonts/Comic");', False,
             'the file "Fonts/Comic" is not shipped'),
            ("a constant of the class", "src/a/Settings.h",
             'class Settings { static constexpr const char* AssetPath = "Missing/Table"; };\n'
             "auto b = Resources::LoadBytes(Settings::AssetPath);", False, 'the file "Missing/Table"'),
            ("a constant of the same file", "src/a/B.cpp",
             'const char* Devices = "DevicesList";\nauto t = Resources::LoadText(Devices);', False,
             'src/a/B.cpp:2: the file "DevicesList"'),
            ("a constant of the file's header", "src/a/C.cpp", "auto t = Resources::LoadJson(AssetName);",
             False, 'the file "HeaderTable"'),
            ("a name built at run time is the caller's", "src/a/A.cpp",
             'Resources::FindFile("Sounds/" + name);', True, ""),
            ("a missing folder", "src/a/A.cpp", 'Resources::List("TextResources/Materials");', False,
             'the folder "TextResources/Materials"'),
            ("a shipped clip", "src/a/A.cpp", 'clip->clip = "Boom";', True, ""),
            ("a missing clip", "src/a/A.cpp", 'clip->clip = "Bang";', False, 'the clip "Bang"'),
            ("a missing skeleton", "src/a/A.cpp", 'f->skeletonDataAsset = "Spark";', False,
             'the skeleton "Spark"'),
            ("a sprite with a picture", "src/a/A.cpp", 'r->sprite = "finger";', True, ""),
            ("a sprite without one", "src/a/A.cpp", 'r->sprite = "thumb";', False, 'the sprite "thumb"'),
            ("a sprite the code defines", "src/a/A.cpp",
             'Sprites::Define({"veil", 1, 1});\nr->sprite = "veil";', True, ""),
            ("a sprite defined through a constant", "src/a/A.cpp",
             'constexpr const char* kVeil = "veil";\nSprites::Define({kVeil, 1});\nr.sprite = kVeil;', True, ""),
            ("a sprite handed to a helper", "src/a/A.cpp",
             "SpriteRenderer* Picture(GameObject* go, const char* sprite, int order) {\n"
             "    auto* r = go->Add(); r->sprite = sprite; return r; }\n"
             'void Build() { Picture(root, "finger", 2); Picture(Child("x", root), "thumb", 3); }', False,
             'src/a/A.cpp:3: the sprite "thumb" is not shipped'),
            ("a comparison is no use", "src/a/A.cpp", 'if (r->sprite == "thumb") {}', True, ""),
            ("the optional sprite table", "src/a/A.cpp", 'Resources::Exists("Sprites/sprites");', True, ""),
            ("the executable's code too", "app/Main.cpp", 'Resources::LoadJson("Splash");', False,
             'app/Main.cpp:1: the file "Splash"'),
        ]
        for name, path, text, passes, message in cases:
            with self.subTest(name):
                self.write("src/a/C.h", 'static constexpr const char* AssetName = "HeaderTable";\n')
                self.write(path, text)
                code, out = self.run_check()
                self.assertEqual(code == 0, passes, f"{name}: {out}")
                self.assertIn(message, out, name)
                os.remove(os.path.join(self.root, path))

    def test_a_tree_without_any_use_is_a_broken_scan(self):
        os.remove(os.path.join(self.root, "src/foundation/PoolObjects.cpp"))
        code, out = self.run_check()
        self.assertEqual(code, 1)
        self.assertIn("the scan is broken", out)

    def test_the_real_tree_names_only_shipped_assets(self):
        done = subprocess.run([sys.executable, CHECK, "--root", REPO, "--list"], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stdout)
        self.assertIn('"PoolObjects" -> assets/PoolObjects.json', done.stdout)
        self.assertIn('"AdsChestsSettings" -> assets/AdsChestsSettings.json', done.stdout)


if __name__ == "__main__":
    unittest.main()
