#!/usr/bin/env python3
"""Runs a test program as on a machine without Debian's fonts-dejavu-extra: fontconfig sees
only the regular and bold DejaVu faces of fonts-dejavu-core, under the system's own rules
(their synthetic bold and oblique among them), so the italic styles have no face of their own.

Usage: without_extra_faces.py PROGRAM [ARGS...]; the program's exit status."""

import os
import shutil
import subprocess
import sys
import tempfile

CORE = "/usr/share/fonts/truetype/dejavu"
FACES = ["DejaVuSans", "DejaVuSans-Bold", "DejaVuSansMono", "DejaVuSansMono-Bold", "DejaVuSerif",
         "DejaVuSerif-Bold"]


def main():
    root = tempfile.mkdtemp(prefix="fonts-")
    try:
        fonts = os.path.join(root, "fonts")
        os.makedirs(fonts)
        for face in FACES:
            path = os.path.join(CORE, face + ".ttf")
            if not os.path.exists(path):
                print(f"{path} is missing: scripts/setup installs fonts-dejavu-core")
                return 1
            os.symlink(path, os.path.join(fonts, face + ".ttf"))
        conf = os.path.join(root, "fonts.conf")
        with open(conf, "w", encoding="utf-8") as file:
            file.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n'
                       f'<fontconfig><dir>{fonts}</dir><cachedir>{root}/cache</cachedir>'
                       '<include ignore_missing="yes">/etc/fonts/conf.d</include></fontconfig>\n')
        env = dict(os.environ, FONTCONFIG_FILE=conf)
        listed = subprocess.run(["fc-list", ":", "file"], env=env, capture_output=True, text=True).stdout
        if "Oblique" in listed or "Italic" in listed:
            print("fontconfig still sees italic faces:\n" + listed)
            return 1
        return subprocess.run(sys.argv[1:], env=env).returncode
    finally:
        shutil.rmtree(root)


if __name__ == "__main__":
    sys.exit(main())
