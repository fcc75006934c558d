#!/usr/bin/env python3
"""A timed run of tovk-term on the virtual clock, played twice with one seed:
the same commands print the same lines (the dates of the history aside), the
run ends by itself when its time is up with the run's line first, and
`history` lists it. On the real clock, commands that come down a pipe
together and then after a pause longer than a machine's sleep is taken for:
the run follows the clock all along.

usage: timed_run_test.py path/to/tovk-term
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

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


def real_clock_through_a_pipe(term):
    with tempfile.TemporaryDirectory() as folder:
        shutil.copy(os.path.join(os.path.dirname(term), "TOVK.SS"), folder)
        game = subprocess.Popen([term, "--dir", folder, "--seed", "7"], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, text=True)
        game.stdin.write("timed run 5\nshow RunLeft\nshow Minute\n")
        game.stdin.flush()
        time.sleep(12)
        out, _ = game.communicate("show RunLeft\n", timeout=30)
    shows = [line for line in out.splitlines() if line.startswith("show| ")]
    left = [int(line.split("=")[1]) for line in shows if "RunLeft" in line]
    if len(left) != 2 or left[0] < 299 or not 286 <= left[1] <= 289:
        sys.exit("on the real clock through a pipe: %s" % shows)


def main():
    term = sys.argv[1]
    real_clock_through_a_pipe(term)
    first, second = play(term), play(term)
    if first != second:
        sys.exit("the same run printed different lines:\n" +
                 "\n".join(a + "  <>  " + b for a, b in zip(first, second) if a != b))
    shows = [line for line in first if line.startswith("show| RunLeft=")]
    expected = ["show| RunLeft=0", "show| RunLeft=300", "show| RunLeft=191", "show| RunLeft=0"]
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
