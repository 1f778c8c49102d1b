#!/usr/bin/env python3
"""The include check on a small fixture tree (a runtime with an SDL backend, a low game folder
with its own DEPS file and a high one whose rules stand in the root's) and on a copy of the real
tree, with includes planted into copies."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
PROJECT = os.path.normpath(os.path.join(HERE, "..", ".."))
SCRIPT = os.path.join(PROJECT, "scripts", "checkdeps.py")
FIXTURE = os.path.join(HERE, "fixture")

NOT_ALLOWED = 1
BAD_RULES = 2


class CheckDepsTest(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="qb_checkdeps_")
        self.root = os.path.join(self.work, "src")
        self.copy_tree(FIXTURE)

    def tearDown(self):
        shutil.rmtree(self.work)

    def copy_tree(self, source):
        shutil.rmtree(self.root, ignore_errors=True)
        shutil.copytree(source, self.root)

    def run_check(self, *args):
        # Run from the copy's parent so messages name files as "src/low/Unit.cpp".
        done = subprocess.run([sys.executable, SCRIPT, *args, "src"], cwd=self.work,
                              capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr

    def plant(self, path, line):
        """Appends `line` to the file (made if missing); returns its line number."""
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        if os.path.exists(full):
            with open(full) as f:
                count = len(f.read().splitlines())
        else:
            count = 0
        with open(full, "a") as f:
            f.write(line + "\n")
        return count + 1

    def test_clean_fixture_passes(self):
        code, out = self.run_check()
        self.assertEqual(code, 0, out)
        self.assertIn("every include allowed, in 7 files under src", out)

    def test_planted_includes(self):
        refused_by_default = "no rule for src/{folder} allows it"
        cases = [
            # file, planted line, expected exit code, expected reason
            ("low/Unit.cpp", '#include "high/Top.h"', NOT_ALLOWED, refused_by_default),
            ("low/Unit.h", '#include "../high/Top.h"', NOT_ALLOWED, refused_by_default),
            ("low/Unit.cpp", '  #  include "high/Top.h"', NOT_ALLOWED, refused_by_default),
            ("platform/Core.h", '#include "low/Unit.h"', NOT_ALLOWED, refused_by_default),
            ("low/sub/Part.cpp", '#include "high/Top.h"', NOT_ALLOWED, refused_by_default),
            ("high/Top.cpp", '#include "platform/sdl/Window.h"', NOT_ALLOWED,
             'refused by "-platform/sdl" at src/DEPS:2'),
            ("low/Unit.cpp", "#include <SDL.h>", NOT_ALLOWED, 'refused by "-<SDL" at src/DEPS:3'),
            ("high/Top.h", "#include <SDL2/SDL_mixer.h>", NOT_ALLOWED, 'refused by "-<SDL" at src/DEPS:3'),
            ("platform/Core.h", "#include <SDL_ttf.h>", NOT_ALLOWED, 'refused by "-<SDL" at src/DEPS:3'),
            ("low/Unit.cpp", "#include <fontconfig/fontconfig.h>", NOT_ALLOWED,
             'refused by "-<fontconfig/" at src/DEPS:4'),
            ("high/Top.cpp", "#include <sqlite3.h>", NOT_ALLOWED, 'refused by "-<sqlite3" at src/DEPS:5'),
            ("high/Top.cpp", '#include "low/Unit.h"', 0, None),
            ("low/sub/Part.cpp", '#include "platform/Core.h"', 0, None),
            ("high/sub/Part.cpp", '#include "low/Unit.h"', 0, None),
            ("high/sub/Part.cpp", '#include <sqlite3.h>', NOT_ALLOWED, 'refused by "-<sqlite3" at src/DEPS:5'),
            ("low/Unit.cpp", '#include "Unit.h"', 0, None),
            ("low/Unit.cpp", "#include <vector>", 0, None),
            ("low/Unit.cpp", '// #include "high/Top.h"', 0, None),
            ("platform/sdl/Window.h", "#include <SDL_ttf.h>", 0, None),
            ("platform/sdl/Window.cpp", '#include "platform/sdl/Window.h"', 0, None),
        ]
        for path, line, expected, reason in cases:
            with self.subTest(path=path, line=line):
                self.copy_tree(FIXTURE)
                number = self.plant(path, line)
                code, out = self.run_check()
                self.assertEqual(code, expected, out)
                if reason:
                    folder = os.path.dirname(path)
                    message = (f"src/{path}:{number}: {line.strip()} is not allowed in src/{folder}: "
                               + reason.format(folder=folder))
                    self.assertIn(message, out)
                    self.assertIn("checkdeps: 1 include(s) not allowed", out)

    def test_faulty_rules_file_is_named_with_its_line(self):
        cases = [
            ('include_rules = ["platform"]', 'src/low/DEPS:1: the rule "platform" must start with +'),
            ('include_rules = [\n    "+platform",\n    "+../high",\n]', 'src/low/DEPS:3: the rule "+../high" must name'),
            ('include_rules = ["+<SDL.h>"]', 'src/low/DEPS:1: the rule "+<SDL.h>" holds'),
            ('include_rules = ["+platform"', "src/low/DEPS:1: cannot read the rules"),
            ('include_rules = "+platform"', "src/low/DEPS:1: rules are a list of strings"),
            ("include_rules = [\n    42,\n]", "src/low/DEPS:2: a rule is a string"),
            ('rules = ["+platform"]', "src/low/DEPS:1: only 'include_rules = [...]' and 'folder_rules = {...}'"),
            ('include_rules = ["+platform"]\ninclude_rules = []', "src/low/DEPS:2: include_rules is set twice"),
            ('folder_rules = ["+platform"]', "src/low/DEPS:1: folder_rules must map subfolders"),
            ('folder_rules = {"../high": ["+low"]}', "src/low/DEPS:1: folder_rules keys are subfolder paths"),
            ('folder_rules = {".": ["+high"]}', "src/low/DEPS:1: folder_rules keys are subfolder paths"),
            ('folder_rules = {"sub": ["+platform"]}', "src/low/DEPS:1: there is no folder src/low/sub to give rules to"),
            ('folder_rules = {"sub": "+platform"}', "src/low/DEPS:1: rules are a list of strings"),
        ]
        for text, message in cases:
            with self.subTest(rules=text):
                with open(os.path.join(self.root, "low", "DEPS"), "w") as f:
                    f.write(text + "\n")
                code, out = self.run_check()
                self.assertEqual(code, BAD_RULES, out)
                self.assertIn(message, out)

    def test_unused_allowances_are_listed(self):
        with open(os.path.join(self.root, "low", "DEPS"), "w") as f:
            f.write('include_rules = [\n    "+high",\n    "+platform",\n]\n')
        code, out = self.run_check("--unused")
        self.assertEqual(code, 0, out)
        self.assertIn('src/low/DEPS:2: "+high" is not needed by any include', out)
        self.assertNotIn('"+platform" is not needed', out)

    def test_upward_include_planted_in_the_real_tree_fails(self):
        self.copy_tree(os.path.join(PROJECT, "src"))
        runtime = os.path.join(self.root, "platform")
        victim = sorted(n for n in os.listdir(runtime) if n.endswith(".cpp"))[0]
        number = self.plant(os.path.join("platform", victim), '#include "app/Session.h"')
        code, out = self.run_check()
        self.assertEqual(code, NOT_ALLOWED, out)
        self.assertIn(f'src/platform/{victim}:{number}: #include "app/Session.h" is not allowed in src/platform', out)


if __name__ == "__main__":
    unittest.main(verbosity=2)
