#!/usr/bin/env python3
"""A timed run of tovk-term on the virtual clock, played twice with one seed:
the same commands print the same lines (the dates of the history aside), the
run ends by itself when its time is up with the run's line first, and
`history` lists it.

usage: timed_run_test.py path/to/tovk-term
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

SCRIPT = """show RunLeft
timed run 5
show RunLeft
enter
wait 2.5
enter
enter
wait 30
enter
enter
enter
enter
enter
enter
wait 61.5
show RunLeft
status
enter
enter
enter
enter
wait 300
show RunLeft
history
"""

DATE = re.compile(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d")


def play(term):
    with tempfile.TemporaryDirectory() as folder:
        shutil.copy(os.path.join(os.path.dirname(term), "TOVK.SS"), folder)
        done = subprocess.run([term, "--dir", folder, "--seed", "7", "--clock", "virtual"],
                              input=SCRIPT, capture_output=True, text=True, timeout=60)
        if done.returncode != 0:
            sys.exit("tovk-term failed: " + done.stderr)
        return DATE.sub("DATE", done.stdout).splitlines()


def main():
    term = sys.argv[1]
    first, second = play(term), play(term)
    if first != second:
        sys.exit("the same run printed different lines:\n" +
                 "\n".join(a + "  <>  " + b for a, b in zip(first, second) if a != b))
    shows = [line for line in first if line.startswith("show| RunLeft=")]
    expected = ["show| RunLeft=0", "show| RunLeft=300", "show| RunLeft=186", "show| RunLeft=0"]
    if shows != expected:
        sys.exit("RunLeft: %s, expected %s" % (shows, expected))
    results = [line for line in first if line.startswith("res | ")]
    if not results or not re.fullmatch(r"res \| Timed run 5 min  Contacts \d+  Rate \d+/hr",
                                       results[0]):
        sys.exit("the results do not begin with the run's line: %s" % results[:1])
    history = [line for line in results if "callers 1" in line]
    if len(history) != 1 or " 5 min  difficulty" not in history[0]:
        sys.exit("history: %s" % history)
    print("ok: %d lines, the same twice" % len(first))


if __name__ == "__main__":
    main()
