#!/usr/bin/env python3
"""The event-placement check on small trees: which members it refuses and which it lets pass."""

import os
import unittest

from scratch_tree import REPO, ScratchTree

CHECK = os.path.join(REPO, "tools", "check_events.py")


class CheckEventsTest(ScratchTree):
    CHECK = CHECK

    def test_members_by_case(self):
        cases = [
            # name, file, its text, passes, what the message must say
            ("a static event member", "src/board/Board.h",
             "class Board {\n    static inline Marvolt::Event<int> StepComplete;\n};\n", False,
             "src/board/Board.h:2: a static event member"),
            ("a static event member without inline", "src/board/Cell.h",
             "struct Cell {\n  static Event<const Args&> Started;\n};\n", False, "src/board/Cell.h:2: a static event"),
            ("a static function slot", "src/ui/View.h",
             "class View {\n    static inline std::function<void(int)> Hook;\n};\n", False,
             "src/ui/View.h:2: a static function slot"),
            ("a file-wide slot in a .cpp", "src/ui/View.cpp", "static std::function<bool()> answer = {};\n", False,
             "src/ui/View.cpp:1: a static function slot"),
            ("a static event accessor", "src/store/Store.h",
             "class Store {\n    static Marvolt::Event<const Args&, int>& ChangeCoin();\n};\n", True, ""),
            ("an instance event", "src/store/Store.h",
             "class Store {\n    Marvolt::Event<const Args&> WalletChanged;\n};\n", True, ""),
            ("an accessor's own event in its body", "src/ui/Item.cpp",
             "Marvolt::Event<>& Item::Clicked() {\n    static Marvolt::Event<> event;\n    return event;\n}\n",
             True, ""),
            ("a commented example", "src/ui/Doc.h", "// static inline Marvolt::Event<int> Old;\n", True, ""),
        ]
        for name, path, text, passes, says in cases:
            with self.subTest(name):
                self.write(path, text)
                code, out = self.run_check()
                os.remove(os.path.join(self.root, path))
                self.assertEqual(code == 0, passes, out)
                self.assertIn(says, out)


if __name__ == "__main__":
    unittest.main()
