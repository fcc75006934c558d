#!/usr/bin/env python3
"""The layers hold: every #include "layer/..." in src/, web/wasm/ and
web/sound/ names a layer the including file's layer may use. A file that
breaks the rule is named with its line and the layer it may not include.

Usage: layer_includes_test.py [repository folder]   (default: beside tests/)
"""
import pathlib
import re
import sys

# What each layer may include besides itself. The one list of the rule.
ALLOWED = {
    "world": set(),
    "engine": {"world"},
    "persist": {"world"},
    "app": {"world", "engine", "persist"},
    "audio": {"world"},
    "ui": {"app", "world", "audio"},
    "term": {"app", "world", "audio"},
    "wasm": {"app", "world", "audio"},
    # The page's sound workers: the sound library alone, no game.
    "sound": {"world", "audio"},
}

# The folders scanned, each with the layer its files belong to (None: the
# first folder under src/ names it).
SCANNED = [("src", None), ("web/wasm", "wasm"), ("web/sound", "sound")]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([A-Za-z_]+)/')
SOURCE_SUFFIXES = {".h", ".cpp"}


def layer_of(root, folder, layer, path):
    if layer is not None:
        return layer
    return path.relative_to(root / folder).parts[0]


def may_include(layer, included):
    """Whether `layer` may include a header of `included`; a name that is no
    layer (a generated header, a folder of the file's own) is not judged."""
    if included not in ALLOWED or included == layer:
        return True
    return included in ALLOWED.get(layer, set())


def violations(root):
    found = []
    for folder, fixed_layer in SCANNED:
        base = root / folder
        for path in sorted(base.rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            layer = layer_of(root, folder, fixed_layer, path)
            if layer not in ALLOWED:
                found.append(f"{path.relative_to(root)}: folder '{layer}' is no known layer")
                continue
            lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
            for number, line in enumerate(lines, start=1):
                match = INCLUDE.match(line)
                if match and not may_include(layer, match.group(1)):
                    found.append(f"{path.relative_to(root)}:{number}: {layer}/ may not include "
                                 f"{match.group(1)}/ ({line.strip()})")
    return found


def check_rule():
    """The rule itself, on a few cases that must go each way."""
    cases = [("persist", "engine", False), ("persist", "world", True), ("ui", "persist", False),
             ("term", "engine", False), ("wasm", "app", True), ("app", "persist", True),
             ("world", "engine", False), ("audio", "app", False), ("engine", "engine", True),
             ("sound", "app", False), ("sound", "audio", True)]
    return [f"rule: {layer} including {included} should be {'allowed' if allowed else 'refused'}"
            for layer, included, allowed in cases if may_include(layer, included) != allowed]


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                        pathlib.Path(__file__).resolve().parent.parent)
    problems = check_rule() + violations(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) break the layers")
        return 1
    print("every include keeps to its layer")
    return 0


if __name__ == "__main__":
    sys.exit(main())
