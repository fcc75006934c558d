#!/usr/bin/env python3
"""Does a listener who knows the station list copy the callsign? Run by hand.

Makes lines of the game with intelligibility_lines (filter off, default
noise), cuts each WAV at the callsign's cue and lets pocketsphinx pick the
callsign from a grammar of that callsign and 29 others of the station list,
all spelled in the alphabet of the operator who speaks (the ITU alphabet or
the contesters' words). Prints the share picked right per accent, per habit
and per pace, for callsigns in clear (goal: at least 95%) and lost in noise
(goal: at most 5%).

Needs the Debian packages pocketsphinx, pocketsphinx-en-us and sox.

usage: intelligibility.py [--lines PATH] [--clear N] [--lost N] [--noise N] [--keep DIR]
  --clear N: lines with the callsign in clear for each accent
"""
import argparse
import collections
import os
import random
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STATION_LIST = os.path.join(ROOT, "data", "TOVK.SS")
MODEL = "/usr/share/pocketsphinx/model/en-us"
DICTIONARY = os.path.join(MODEL, "cmudict-en-us.dict")

ALPHABET = ["alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf", "hotel", "india",
            "juliet", "kilo", "lima", "mike", "november", "oscar", "papa", "quebec", "romeo",
            "sierra", "tango", "uniform", "victor", "whiskey", "x-ray", "yankee", "zulu"]
DIGITS = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"]
OTHERS = 29
MARGIN = 0.05  # seconds of band kept before and after the cue
# The grammar holds 30 callsigns, so the decoder can keep far more paths than
# its defaults (set for a whole dictionary) allow; with those it drops a
# drawled or accented callsign before its end and answers nothing at all.
BEAMS = ["-beam", "1e-80", "-wbeam", "1e-60", "-pbeam", "1e-80"]
VERBOSE = False


def spoken(call, alphabet=ALPHABET):
    words = []
    for c in call.upper():
        if c.isdigit():
            words.append(DIGITS[int(c)])
        elif c.isalpha():
            words.append(alphabet[ord(c) - ord("A")])
        elif c == "/":
            words.append("stroke")
    return " ".join(words)


def pace(rate):
    rate = int(rate)
    return "slow <160" if rate < 160 else "medium <180" if rate < 180 else "fast >=180"


def station_calls():
    with open(STATION_LIST) as f:
        return [line.split(",")[0].strip() for line in f if line.strip() and line[0] != "#"]


def check_dictionary(words):
    with open(DICTIONARY) as f:
        known = {line.split()[0] for line in f if line.strip()}
    missing = sorted(w for w in set(words) | set(DIGITS + ["stroke"]) if w not in known)
    if missing:
        sys.exit("not in pocketsphinx's dictionary: " + " ".join(missing))


def pick(wav, start, end, call, calls, alphabet, rng, work):
    others = [c for c in calls if c != call]
    choices = rng.sample(others, OTHERS) + [call]
    grammar = os.path.join(work, "calls.gram")
    with open(grammar, "w") as f:
        f.write("#JSGF V1.0;\ngrammar calls;\npublic <call> = %s;\n"
                % " | ".join("(%s)" % spoken(c, alphabet) for c in choices))
    cut = os.path.join(work, "cut.wav")
    begin = max(0.0, start - MARGIN)
    subprocess.run(["sox", wav, "-r", "16000", cut, "trim", "%.3f" % begin,
                    "%.3f" % (end + MARGIN - begin)], check=True, capture_output=True)
    result = subprocess.run(["pocketsphinx_continuous", "-infile", cut, "-hmm",
                             os.path.join(MODEL, "en-us"), "-dict", DICTIONARY,
                             "-jsgf", grammar, "-logfn", os.devnull] + BEAMS,
                            capture_output=True, text=True)
    heard = " ".join(result.stdout.split())
    return heard == spoken(call, alphabet), heard


def print_table(title, right):
    print("%-22s %16s %16s" % (title, "clear picked", "lost picked"))
    for key in sorted(right):
        t = right[key]
        print("%-22s %9d/%-3d %3.0f%% %9d/%-3d %3.0f%%" % (
            key, t[0], t[1], 100.0 * t[0] / max(t[1], 1), t[2], t[3],
            100.0 * t[2] / max(t[3], 1)))
    print()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lines", default=os.path.join(ROOT, "build", "bin",
                                                        "intelligibility_lines"))
    parser.add_argument("--clear", type=int, default=100)
    parser.add_argument("--lost", type=int, default=40)
    parser.add_argument("--noise", type=int, help="band noise 0..100 instead of the default")
    parser.add_argument("--keep", help="keep the lines' files in this folder")
    parser.add_argument("--verbose", action="store_true", help="print what was heard")
    args = parser.parse_args()
    global VERBOSE
    VERBOSE = args.verbose
    for tool in ("sox", "pocketsphinx_continuous"):
        if not shutil.which(tool):
            sys.exit("needs %s: apt-get install pocketsphinx pocketsphinx-en-us sox" % tool)

    work = tempfile.mkdtemp(prefix="tovk_intelligibility_")
    folder = args.keep or os.path.join(work, "lines")
    command = [args.lines, folder, str(args.clear), str(args.lost)]
    if args.noise is not None:
        command.append(str(args.noise))
    subprocess.run(command, check=True)
    calls = station_calls()
    with open(os.path.join(folder, "lines.tsv")) as f:
        rows = [row.rstrip("\n").split("\t") for row in f]
    check_dictionary(w.lower() for row in rows for w in row[8].split(","))
    rng = random.Random(15)
    # clear right/all, lost right/all
    by_accent = collections.defaultdict(lambda: [0, 0, 0, 0])
    by_habit = collections.defaultdict(lambda: [0, 0, 0, 0])
    by_pace = collections.defaultdict(lambda: [0, 0, 0, 0])
    total = [0, 0, 0, 0]
    for name, call, lost, accent, start, end, level, rate, alphabet, habits in rows:
        alphabet = alphabet.lower().split(",")
        ok, heard = pick(os.path.join(folder, name), float(start), float(end), call, calls,
                         alphabet, rng, work)
        if VERBOSE:
            print("%s %-8s %-15s %3s wpm %5s dB %s %s heard: %s" % (
                name, call, accent, rate, level, habits, "lost" if lost == "1" else "", heard))
        column = 2 if lost == "1" else 0
        for tally in [by_accent[accent], by_pace[pace(rate)], total] + [
                by_habit[h] for h in habits.split(",")]:
            tally[column] += ok
            tally[column + 1] += 1
    print_table("accent", by_accent)
    print_table("habit", by_habit)
    print_table("pace (words a minute)", by_pace)
    print_table("all  (goals: clear >= 95%, lost <= 5%)", {"all": total})
    if not args.keep:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
