#!/usr/bin/env python3
"""Whole tovk-term sessions played against what they printed and wrote when
they were recorded: every line on standard output and every file left in the
game's folder, byte for byte (sound files by their SHA-256). A change that
only moves code around must leave all of it as it was.

usage: recorded_sessions_test.py TOVK_TERM                 compare
       recorded_sessions_test.py TOVK_TERM --record        write the records anew
       recorded_sessions_test.py TOVK_TERM --only NAME     one session

The records live in tests/data/recorded/NAME/: `stdout` (what was printed),
`files` (each file left, by name: its text, or the SHA-256 of a sound file).
The practice history's time stamps are the wall clock's, so they are masked.
"""
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
RECORDS = os.path.join(ROOT, "tests", "data", "recorded")
SHIPPED_LIST = os.path.join(ROOT, "data", "TOVK.SS")
TEST_LIST = os.path.join(ROOT, "tests", "data", "TOVK.SS")
TIMESTAMP = re.compile(rb"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d")

# Every variable `show` answers, shown at the end of each session.
VARIABLES = """Mycall Myprec Mycheck Mysection CQText PowerFactor StationIndex Hiscall
Hisprec Hisnumber Hischeck Hissection OtherCall StationState ExchangeSent CallAttempts
StationHeard Band Day Hour Minute Second ElapsedMinutes OpHours OpMinutes Operating
Activity DayText HourText MinuteText MynumberText Mynumber SectionsWorked DupeCount
ErrorCount StationMax AutoCQ AutoCQCount TenMetreZone AutoCqTimer Debug SilentMode
SectionPosition AutoClear AutoDetect Assist AutoSave NeededColour HeardColour WorkedColour
SectionsColour SavedGameFile TimeoutHours TimeoutMinutes StationFile TempText""".split()
SHOW_ALL = (["show " + v for v in VARIABLES] +
            ["show PartReceived[%d]" % i for i in range(8)] +
            ["show PartText[%d]" % i for i in range(8)] +
            ["show SectionStatus[%d]" % i for i in range(0, 81, 7)] +
            ["show AreaComplete[%d]" % i for i in range(11)] +
            ["show StationCall[%d]" % i for i in (0, 1, 2, 500, 3200)] +
            ["show StationWorked[%d]" % i for i in (1, 2, 3, 4, 5)] +
            ["show StationBand[%d]" % i for i in (1, 2, 3)] +
            ["show SectionName[%d]" % i for i in (0, 14, 74, 80)] +
            ["status", "fields"])


def contact_by_hand(call="k1abc"):
    """One contact taken step by step, the buttons pressed as a player does."""
    return ["Call CQ", "Call CQ", "Call CQ", "Call", "Repeat", "Send Nr", "Send Prec",
            "Send Chck", "Send Sct", "Send Msg", "Repeat", "Send QSL", "Log QSO", "Check log",
            "type call " + call, "type number 12", "type prec b", "type check 69",
            "type section ct", "Log QSO", "Send Dup", "Clr Xchg", "Tune band", "Call",
            "enter", "enter", "enter", "Auto CQ", "tick", "tick", "tick", "enter", "enter"]


def robot(presses):
    return ["QRV"] + ["enter"] * presses


def many_things():
    """Most buttons and settings once, save and restore, exports, results, quit."""
    steps = ["status", "QRV", "set Mycall K1ABC", "set Mycheck 72", "set power 1000"]
    steps += contact_by_hand()
    steps += ["band 40", "enter"] + ["enter"] * 40
    steps += ["set SectionPosition R", "set AutoClear off", "set Assist off", "Call CQ", "Call",
              "enter", "enter", "Save", "game1.sav", "enter", "enter", "enter", "Restore",
              "game1.sav", "enter", "enter", "enter", "set AutoClear on", "set Assist on"]
    steps += ["band 20"] + ["enter"] * 60 + ["band 15"] + ["enter"] * 30
    steps += ["Timeout", "y", "0 30", "band 10"] + ["enter"] * 30
    steps += ["set Debug on", "Call CQ", "Tune band", "Tune band", "set Debug off",
              "set SilentMode on", "Call CQ", "enter", "set SilentMode off"]
    steps += ["export cabrillo k1abc.log", "export adif k1abc.adi", "export adif k1abc.adi",
              "y", "results", "New", "y"] + ["enter"] * 20
    steps += SHOW_ALL + ["QRT", "y", "y", "mine.sav"]
    return steps


def copy_by_ear():
    steps = ["set CopyByEar on", "set Monitor on", "set Noise 45", "set Filter 2.4", "QRV"]
    steps += ["enter"] * 25
    steps += ["Call CQ", "enter", "enter", "Save", "mid.sav", "enter", "Restore", "mid.sav"]
    steps += ["enter"] * 12
    steps += ["type call w1aw", "type number 5", "type prec a", "type check 77",
              "type section ct", "Log QSO"]
    steps += ["set Filter off", "set Noise 0", "band 20"] + ["enter"] * 25
    steps += ["Call CQ", "enter", "enter", "type call ke4qcm", "type number 1", "type prec b",
              "type check 53", "type section ky", "enter", "enter", "enter", "Log QSO"]
    steps += ["export cabrillo ear.log", "export adif ear.adi", "Timeout", "y", "60 0", "Call CQ",
              "results"] + SHOW_ALL + ["QRT", "y", "y", "ear.sav"]
    return steps


def settings_and_autosave():
    steps = ["set AutoSave on", "set Sound off", "set Filter 3.0", "set Noise 70", "set Mycall VE3XYZ",
             "set Mycheck 01", "set AutoDetect off", "QRV", "Call CQ", "Call", "enter", "enter",
             "enter", "enter", "enter", "Timeout", "y", "1 0"] + SHOW_ALL + ["QRT", "y", "y"]
    return steps


def restart_after_autosave():
    """The folder the last session left: Auto save restores the game at start."""
    return SHOW_ALL + ["enter"] * 10 + ["results"]


def contest_end():
    """A long timeout, then the robot plays to the contest's end: the results and the history."""
    steps = robot(30) + ["Timeout", "y", "50 0"] + ["enter"] * 1500 + ["results"]
    return steps + SHOW_ALL + ["QRT", "y", "n"]


# name: (station list, seed, extra arguments, steps, files to start from)
SESSIONS = {
    "robot_seed7": (SHIPPED_LIST, 7, [], robot(3000) + ["results"] + SHOW_ALL, None),
    "robot_seed1977": (SHIPPED_LIST, 1977, [], robot(2500) + ["results"] + SHOW_ALL, None),
    "robot_test_list": (TEST_LIST, 3, [], ["set Debug on"] + robot(400) + ["results"], None),
    "many_things": (SHIPPED_LIST, 11, [], many_things(), None),
    "copy_by_ear_wav": (SHIPPED_LIST, 5, ["--wav", "wav"], copy_by_ear(), None),
    "plain_wav": (SHIPPED_LIST, 23, ["--wav", "wav"], robot(60), None),
    "contest_end": (SHIPPED_LIST, 41, [], contest_end(), None),
    "settings_and_autosave": (SHIPPED_LIST, 31, [], settings_and_autosave(), None),
    "restart_after_autosave": (SHIPPED_LIST, 32, [], restart_after_autosave(),
                               "settings_and_autosave"),
}


def play(program, name, folder):
    station_list, seed, extra, steps, start_from = SESSIONS[name]
    if start_from:
        for entry in sorted(os.listdir(os.path.join(RECORDS, start_from, "files"))):
            shutil.copy(os.path.join(RECORDS, start_from, "files", entry), folder)
    shutil.copy(station_list, os.path.join(folder, "TOVK.SS"))
    args = [program, "--dir", folder, "--seed", str(seed)]
    args += [os.path.join(folder, a) if a == "wav" else a for a in extra]
    if "wav" in extra:
        os.mkdir(os.path.join(folder, "wav"))
    text = ("\n".join(steps) + "\n").encode()
    result = subprocess.run(args, input=text, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            timeout=600, cwd=folder)
    stdout = TIMESTAMP.sub(b"<now>", result.stdout.replace(folder.encode(), b"<DIR>"))
    stdout += b"exit %d\n" % result.returncode
    files = {}
    for entry in sorted(os.listdir(folder)):
        path = os.path.join(folder, entry)
        if entry == "TOVK.SS" or os.path.isdir(path):
            continue
        with open(path, "rb") as f:
            data = f.read()
        files[entry] = TIMESTAMP.sub(b"<now>", data.replace(folder.encode(), b"<DIR>"))
    sound = os.path.join(folder, "wav")
    if os.path.isdir(sound):
        files["sound-files"] = sound_folder(sound)
    return stdout, files


def sound_folder(sound):
    """The sound files' folder as one text: each cue file whole, each WAV by its SHA-256."""
    text = b""
    for entry in sorted(os.listdir(sound)):
        with open(os.path.join(sound, entry), "rb") as f:
            data = f.read()
        if entry.endswith(".wav"):
            data = hashlib.sha256(data).hexdigest().encode() + b"\n"
        text += b"== " + entry.encode() + b"\n" + data
    return text


def record_dir(name):
    return os.path.join(RECORDS, name)


def write_record(name, stdout, files):
    target = record_dir(name)
    shutil.rmtree(target, ignore_errors=True)
    os.makedirs(os.path.join(target, "files"))
    with open(os.path.join(target, "stdout"), "wb") as f:
        f.write(stdout)
    for rel, data in files.items():
        path = os.path.join(target, "files", rel)
        with open(path, "wb") as f:
            f.write(data)


def read_record(name):
    target = record_dir(name)
    with open(os.path.join(target, "stdout"), "rb") as f:
        stdout = f.read()
    files = {}
    for entry in os.listdir(os.path.join(target, "files")):
        with open(os.path.join(target, "files", entry), "rb") as f:
            files[entry] = f.read()
    return stdout, files


def first_difference(expected, actual):
    a, b = expected.split(b"\n"), actual.split(b"\n")
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return "line %d: expected %r, got %r" % (i + 1, x, y)
    return "lengths differ: %d lines expected, %d got" % (len(a), len(b))


def compare(name, stdout, files):
    expected_stdout, expected_files = read_record(name)
    faults = []
    if stdout != expected_stdout:
        faults.append("stdout: " + first_difference(expected_stdout, stdout))
    for rel in sorted(set(expected_files) | set(files)):
        if rel not in files:
            faults.append("%s: not written" % rel)
        elif rel not in expected_files:
            faults.append("%s: written, not recorded" % rel)
        elif files[rel] != expected_files[rel]:
            faults.append("%s: %s" % (rel, first_difference(expected_files[rel], files[rel])))
    return faults


def main():
    program = sys.argv[1]
    recording = "--record" in sys.argv
    names = list(SESSIONS)
    if "--only" in sys.argv:
        names = [sys.argv[sys.argv.index("--only") + 1]]
    failed = 0
    for name in names:
        with tempfile.TemporaryDirectory() as folder:
            stdout, files = play(program, name, folder)
        if recording:
            write_record(name, stdout, files)
            print("recorded %s: %d lines, %d files" % (name, stdout.count(b"\n"), len(files)))
            continue
        faults = compare(name, stdout, files)
        print("%s %s" % ("ok  " if not faults else "FAIL", name))
        for fault in faults:
            print("     " + fault)
        failed += bool(faults)
    if not recording:
        print("%d passed, %d failed" % (len(names) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
