#!/usr/bin/env python3
"""Processor time from start to a shown, idle main window: Zorvan beside a
bare Qt window (bare_window), measured side by side in one run.

    bench/startup/startup.py [--runs N] [--build BUILD_DIR] [--zorv PATH]...

Starts its own virtual display (Xvfb) and works in a home folder of its own.
Zorvan starts once unmeasured (its first start copies the feed libraries and
writes its settings), then the two programs take turns. For each start it
gives user + system time of the process: for bare_window, which quits after
its first paint, at exit; for Zorvan once its main window is shown (the
splash clicked away) and the process has used no processor time for 0.3 s.
Prints each program's minimum and median and their ratio. With several
--zorv, each program is measured in turn in the same run (a build before a
change beside one after it). Needs xdotool and
Xvfb (apt-get install xdotool xvfb).
"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def visible_windows(pid, env):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           env=env, capture_output=True, text=True).stdout.split()
    windows = []
    for w in found:
        name = subprocess.run(["xdotool", "getwindowname", w], env=env,
                              capture_output=True, text=True).stdout.strip()
        windows.append((w, name))
    return windows


# How often the splash is clicked while it stays.
CLICK_INTERVAL = 0.2


def measure_zorv(command, env, timeout=60):
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + timeout
    clicked = {}
    try:
        while time.monotonic() < deadline:
            if process.poll() is not None:
                raise RuntimeError(f"{command[0]} ended with status {process.returncode} before its main window showed")
            windows = visible_windows(process.pid, env)
            if any(name.startswith("Zorvan") for _, name in windows):
                break
            for w, _ in windows:
                # The splash closes on a click. A click that comes before the
                # splash takes clicks (on a busy machine the window can show
                # before its first paint) is lost, so it is clicked again
                # until the main window shows.
                now = time.monotonic()
                if now - clicked.get(w, 0) >= CLICK_INTERVAL:
                    subprocess.run(["xdotool", "mousemove", "--window", w, "20", "20", "click", "1"], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                    clicked[w] = now
            time.sleep(0.02)
        else:
            raise RuntimeError("the main window did not show")
        last = cpu_seconds(process.pid)
        still = time.monotonic()
        while time.monotonic() - still < 0.3:
            time.sleep(0.05)
            now = cpu_seconds(process.pid)
            if now != last:
                last, still = now, time.monotonic()
        return last
    finally:
        process.kill()
        process.wait()


def measure_bare(command, env):
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = status
    if status != 0:
        raise RuntimeError("bare_window failed")
    return usage.ru_utime + usage.ru_stime


def display_answers(display):
    return subprocess.run(["xdotool", "getdisplaygeometry"], env=dict(os.environ, DISPLAY=display),
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0


def start_display(timeout=30):
    """Starts Xvfb on the first free display and waits until it answers; on a
    busy machine that can take longer than any fixed wait. A server that ends
    at once (the display was taken meanwhile) gives way to the next number."""
    for number in range(90, 120):
        if os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        display = f":{number}"
        server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + timeout
        while server.poll() is None and time.monotonic() < deadline:
            if display_answers(display):
                return server, display
            time.sleep(0.1)
        if server.poll() is None:
            server.send_signal(signal.SIGTERM)
            server.wait()
            raise RuntimeError(f"the virtual display {display} did not answer within {timeout} s")
    raise RuntimeError("no free display")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--build", default=os.path.join(here, "..", "..", "build"))
    parser.add_argument("--zorv", action="append",
                        help="a program to measure, once or more (default: BUILD/src/app/zorv)")
    args = parser.parse_args()
    programs = args.zorv or [os.path.join(args.build, "src", "app", "zorv")]
    bare = os.path.join(args.build, "bench", "startup", "bare_window")
    for tool in ("xdotool", "Xvfb"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is needed: apt-get install xdotool xvfb")

    server, display = start_display()
    home = tempfile.mkdtemp(prefix="zorv-startup-")
    # A home, temporary and run-time folder of its own: the program's
    # single-instance socket lives in the temporary folder.
    for folder in ("tmp", "run"):
        os.makedirs(os.path.join(home, folder), mode=0o700)
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"), TMPDIR=os.path.join(home, "tmp"),
               XDG_RUNTIME_DIR=os.path.join(home, "run"), QT_QPA_PLATFORM="xcb")
    try:
        measure_zorv([programs[0]], env)  # the first start, unmeasured
        times = {"bare_window": []}
        for program in programs:
            times[program] = []
        for _ in range(args.runs):
            times["bare_window"].append(measure_bare([bare], env))
            for program in programs:
                times[program].append(measure_zorv([program], env))
        bare_min = min(times["bare_window"])
        for name, values in times.items():
            line = f"{name}\tmin {min(values):.3f} s\tmedian {statistics.median(values):.3f} s"
            if name != "bare_window":
                line += f"\tratio {min(values) / bare_min:.2f}\texcess {min(values) - bare_min:.3f} s"
            print(line)
    finally:
        server.send_signal(signal.SIGTERM)
        server.wait()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
