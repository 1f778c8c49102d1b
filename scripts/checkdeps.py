#!/usr/bin/env python3
"""Fails when a source file includes something its folder may not include.

Usage: checkdeps.py [--unused] [ROOT]      (ROOT: the include root, by default src/)

Each folder under ROOT may hold a DEPS file:

    include_rules = [
        "+platform",       # quoted includes under platform/ are allowed
        "-platform/sdl",   # ...but not those under platform/sdl/
        "+<SDL",           # angle includes starting <SDL are allowed
    ]
    folder_rules = {       # optional: rules for subfolders, as if in their own DEPS files
        "flow": ["+heroes"],
    }

A file's rules are those of every DEPS file from ROOT down to the file's folder, plus "+" its own
folder. For each include the rule with the longest path wins; on a tie the deeper folder's rule
wins. A quoted include ("heroes/PlayerStatus.h", resolved from ROOT) is refused unless a rule
allows it; an angle include (<vector>) is allowed unless a rule refuses it, so a library's headers
can be kept inside the folder that wraps it. --unused lists "+" rules that no include needs.
"""

import ast
import os
import posixpath
import re
import sys
from dataclasses import dataclass

RULES_FILE = "DEPS"
SOURCE_SUFFIXES = (".h", ".hh", ".hpp", ".c", ".cc", ".cpp", ".cxx", ".inl", ".ipp")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]*)[>"]')


class RulesError(Exception):
    pass


@dataclass
class Rule:
    allow: bool
    target: str      # a folder or file path under ROOT, or "<" and the start of a header name
    where: str       # "src/flow/DEPS:3", or "" for the implicit rule of a file's own folder
    depth: int       # how deep the declaring folder lies under ROOT
    used: bool = False

    def matches(self, include):
        if self.target.startswith("<"):
            return include.startswith(self.target)
        return include == self.target or include.startswith(self.target + "/")

    def text(self):
        return ("+" if self.allow else "-") + self.target


def read_rules(path, folder, depth):
    """The rules of one DEPS file: its own, in order, and those it gives its subfolders by path.
    RulesError names the line of any fault."""
    shown = os.path.relpath(path)
    try:
        with open(path, encoding="utf-8") as f:
            tree = ast.parse(f.read(), filename=shown)
    except SyntaxError as e:
        raise RulesError(f"{shown}:{e.lineno}: cannot read the rules: {e.msg}")
    except (OSError, UnicodeDecodeError) as e:
        raise RulesError(f"{shown}: cannot read the rules: {e}")
    own, below, seen = [], {}, set()
    for node in tree.body:
        name = (node.targets[0].id if isinstance(node, ast.Assign) and len(node.targets) == 1
                and isinstance(node.targets[0], ast.Name) else None)
        if name not in ("include_rules", "folder_rules"):
            raise RulesError(f"{shown}:{node.lineno}: only 'include_rules = [...]' and "
                             f"'folder_rules = {{...}}' may stand in a rules file")
        if name in seen:
            raise RulesError(f"{shown}:{node.lineno}: {name} is set twice")
        seen.add(name)
        if name == "include_rules":
            own = rule_list(node.value, shown, depth)
            continue
        if not isinstance(node.value, ast.Dict):
            raise RulesError(f"{shown}:{node.lineno}: folder_rules must map subfolders to lists of rules")
        for key, value in zip(node.value.keys, node.value.values):
            sub = key.value if isinstance(key, ast.Constant) and isinstance(key.value, str) else ""
            if sub in ("", ".") or posixpath.normpath(sub) != sub or sub.startswith(("/", "..")):
                raise RulesError(f"{shown}:{value.lineno}: folder_rules keys are subfolder paths such as \"flow\"")
            target = posixpath.join(folder, sub)
            below[target] = (rule_list(value, shown, target.count("/") + 1), f"{shown}:{key.lineno}")
    return own, below


def rule_list(node, shown, depth):
    if not isinstance(node, ast.List):
        raise RulesError(f"{shown}:{node.lineno}: rules are a list of strings")
    rules = []
    for item in node.elts:
        where = f"{shown}:{item.lineno}"
        if not (isinstance(item, ast.Constant) and isinstance(item.value, str)):
            raise RulesError(f"{where}: a rule is a string such as \"+platform\"")
        rules.append(parse_rule(item.value, where, depth))
    return rules


def parse_rule(text, where, depth):
    if len(text) < 2 or text[0] not in "+-":
        raise RulesError(f'{where}: the rule "{text}" must start with + (allow) or - (refuse) and name a path')
    target = text[1:]
    if re.search(r"\s", target) or target.endswith(">"):
        raise RulesError(f'{where}: the rule "{text}" holds a space or a closing ">"')
    if not target.startswith("<") and (target.startswith("/") or posixpath.normpath(target) != target
                                       or target.split("/")[0] == ".."):
        raise RulesError(f'{where}: the rule "{text}" must name a path under the include root, as includes write it')
    return Rule(text[0] == "+", target, where, depth)


def resolve(include, quoted, folder, root):
    """The include as rules see it: quoted paths relative to ROOT, angle includes in their brackets."""
    if not quoted:
        return "<" + include + ">"
    if include.startswith(("./", "../")) or (
            "/" not in include and os.path.isfile(os.path.join(root, folder, include))):
        return posixpath.normpath(posixpath.join(folder, include))
    return posixpath.normpath(include)


def winning_rule(rules, include):
    best = None
    for rule in rules:
        if rule.matches(include) and (best is None or (len(rule.target), rule.depth) >= (len(best.target), best.depth)):
            best = rule
    return best


def check(root, report_unused=False):
    """Prints every include that is not allowed; returns the process exit code."""
    root = os.path.normpath(root)
    if not os.path.isdir(root):
        print(f"checkdeps: {root} is not a folder", file=sys.stderr)
        return 2
    rules_by_folder = {}   # folder relative to root ("" for root) -> the rules in force there
    given = {}             # folder -> (rules a DEPS file above gives it, where they stand)
    all_rules = []
    faults = []
    files = 0
    try:
        for here, dirs, names in os.walk(root):
            dirs[:] = sorted(d for d in dirs if not d.startswith("."))
            folder = posixpath.normpath(os.path.relpath(here, root).replace(os.sep, "/"))
            folder = "" if folder == "." else folder
            depth = 0 if folder == "" else folder.count("/") + 1
            own, below = read_rules(os.path.join(here, RULES_FILE), folder, depth) if RULES_FILE in names else ([], {})
            for sub, (rules, where) in below.items():
                given.setdefault(sub, ([], where))[0].extend(rules)
            own = given.pop(folder, ([], ""))[0] + own
            all_rules += own
            inherited = rules_by_folder.get(posixpath.dirname(folder), []) if folder else []
            rules_by_folder[folder] = inherited + own
            # Files in ROOT itself have no folder of their own to include freely.
            in_force = ([Rule(True, folder, "", depth)] if folder else []) + rules_by_folder[folder]
            for name in sorted(n for n in names if n.endswith(SOURCE_SUFFIXES)):
                files += 1
                path = os.path.join(here, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        quoted = m.group(1) == '"'
                        include = resolve(m.group(2), quoted, folder, root)
                        rule = winning_rule(in_force, include)
                        if rule is not None and rule.allow:
                            rule.used = True
                        elif rule is not None or quoted:
                            faults.append(explain(path, number, m.group(0).strip(), folder, root, rule))
        if given:
            sub, (_, where) = min(given.items())
            raise RulesError(f"{where}: there is no folder {os.path.relpath(os.path.join(root, sub))} to give rules to")
    except RulesError as e:
        print(f"checkdeps: {e}", file=sys.stderr)
        return 2
    for fault in faults:
        print(fault, file=sys.stderr)
    if report_unused:
        for rule in all_rules:
            if rule.allow and not rule.used:
                print(f'{rule.where}: "{rule.text()}" is not needed by any include')
    if faults:
        print(f"checkdeps: {len(faults)} include(s) not allowed, in {files} files under {os.path.relpath(root)}. "
              f"The {RULES_FILE} files there say what each folder may include.", file=sys.stderr)
        return 1
    print(f"checkdeps: every include allowed, in {files} files under {os.path.relpath(root)}")
    return 0


def explain(path, number, directive, folder, root, rule):
    shown_folder = os.path.relpath(os.path.join(root, folder))
    if rule is not None:
        why = f'refused by "{rule.text()}" at {rule.where}'
    else:
        why = f"no rule for {shown_folder} allows it"
    return f"{os.path.relpath(path)}:{number}: {directive} is not allowed in {shown_folder}: {why}"


def main(argv):
    args = argv[1:]
    report_unused = "--unused" in args
    args = [a for a in args if a != "--unused"]
    if len(args) > 1 or any(a.startswith("-") for a in args):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    return check(root, report_unused)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
