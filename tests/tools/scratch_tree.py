"""A small throw-away source tree for the tests of the repository's check scripts."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class ScratchTree(unittest.TestCase):
    CHECK = None  # the script under test, run with --root on the tree

    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="tree-")

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as file:
            file.write(text)

    def run_check(self):
        done = subprocess.run([sys.executable, self.CHECK, "--root", self.root], capture_output=True, text=True)
        return done.returncode, done.stdout
