#!/usr/bin/env python3
"""Wall time of a whole `kitchen --headless` start of a returning player, split in its parts.

Starts kitchen-server on a free port with a fresh store, plays a first start once (consent, the
real-name form) so the player returns, then times repeated starts with --until-main-screen:

  before main   process start (fork and exec) to the first line of main: the dynamic loader and
                the static initialisers
  main screen   main to the end of the frame that showed the main screen
  quit          the quit hooks (the whole save written)
  exit          the rest of main, the static destructors and the process's end

With --vs a second kitchen runs in turn with the first (A B A B ...) so both see the same load.
Also prints the loader's own figures and how many shared objects a start loads.

  python3 bench/startup_wall.py --kitchen build/release/kitchen --runs 20
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

FIRST_START = (
    "wait 1\ntap 500 855\n"  # agree to the legal texts
    "wait 1\ntap 360 590\ntype 张三\ntap 360 690\ntype 11010519491231002X\ntap 360 830\n"
)
TIMINGS = re.compile(r"start timings \(steady clock, s\): main ([\d.]+) main-screen ([\d.]+) quit-done ([\d.]+)")
PARTS = ("before main", "main screen", "quit", "exit", "total")


def start_server(server_exe, content, folder):
    port_file = os.path.join(folder, "port")
    proc = subprocess.Popen(
        [server_exe, "--port", "0", "--port-file", port_file, "--data", os.path.join(folder, "store"),
         "--products", os.path.join(content, "Configs"), "--quiet"],
        stdout=subprocess.DEVNULL, stderr=open(os.path.join(folder, "server.log"), "w"))
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        if proc.poll() is not None:
            sys.exit("kitchen-server ended at start; see " + folder + "/server.log")
        try:
            port = open(port_file).read().strip()
            if port:
                return proc, "http://127.0.0.1:" + port
        except FileNotFoundError:
            pass
        time.sleep(0.02)
    proc.kill()
    sys.exit("kitchen-server did not write its port in 10 s")


def kitchen_args(exe, userdata, content, url):
    return [exe, "--headless", "--until-main-screen", "--seconds", "30", "--userdata", userdata,
            "--content", content, "--server", url, "--seed", "7"]


def prepare_player(exe, folder, content, url):
    os.makedirs(folder, exist_ok=True)
    userdata = os.path.join(folder, "player")
    script = os.path.join(folder, "first.txt")
    with open(script, "w") as f:
        f.write(FIRST_START)
    run = subprocess.run(kitchen_args(exe, userdata, content, url) + ["--input", script],
                         capture_output=True, text=True, timeout=60)
    if run.returncode != 0 or not TIMINGS.search(run.stdout):
        sys.exit("the first start did not reach the main screen:\n" + run.stdout + run.stderr)
    return userdata


def time_once(args):
    t0 = time.monotonic()
    run = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, timeout=60)
    t1 = time.monotonic()
    m = TIMINGS.search(run.stdout)
    if run.returncode != 0 or not m:
        sys.exit("a start failed (exit %d):\n%s" % (run.returncode, run.stdout))
    main, screen, quit_done = map(float, m.groups())
    ms = lambda a, b: (b - a) * 1e3
    return dict(zip(PARTS, (ms(t0, main), ms(main, screen), ms(screen, quit_done), ms(quit_done, t1), ms(t0, t1))))


def loader_figures(args):
    env = dict(os.environ, LD_DEBUG="statistics,files")
    run = subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, env=env, timeout=60)
    objects = len(re.findall(r"generating link map", run.stderr))
    relocs = re.search(r"final number of relocations: (\d+)", run.stderr)
    return objects, relocs.group(1) if relocs else "?"


def summary(label, rows):
    out = [label]
    for part in PARTS:
        values = [r[part] for r in rows]
        out.append("  %-12s median %7.1f ms   min %7.1f   max %7.1f" %
                   (part, statistics.median(values), min(values), max(values)))
    return "\n".join(out)


def main():
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--kitchen", default=os.path.join(here, "build/release/kitchen"))
    p.add_argument("--server", default=None, help="kitchen-server (default: next to --kitchen)")
    p.add_argument("--content", default=os.path.join(here, "content"))
    p.add_argument("--vs", default=None, help="a second kitchen, timed in turn with the first")
    p.add_argument("--runs", type=int, default=15)
    p.add_argument("--keep", action="store_true", help="keep the scratch folder")
    o = p.parse_args()
    server_exe = o.server or os.path.join(os.path.dirname(os.path.abspath(o.kitchen)), "kitchen-server")
    content = os.path.abspath(o.content)
    folder = tempfile.mkdtemp(prefix="kitchen-startwall-")
    server, url = start_server(server_exe, content, folder)
    try:
        exes = [os.path.abspath(o.kitchen)] + ([os.path.abspath(o.vs)] if o.vs else [])
        players = [prepare_player(exe, os.path.join(folder, "p%d" % i), content, url) for i, exe in enumerate(exes)]
        commands = [kitchen_args(exe, ud, content, url) for exe, ud in zip(exes, players)]
        for args in commands:  # warm the page cache and the server
            time_once(args)
        rows = [[] for _ in commands]
        for _ in range(o.runs):
            for i, args in enumerate(commands):
                rows[i].append(time_once(args))
        print("load average: %.2f %.2f %.2f" % os.getloadavg())
        for i, (exe, args) in enumerate(zip(exes, commands)):
            objects, relocs = loader_figures(args)
            print(summary("%s  (%d runs; %d shared objects loaded, %s relocations)" %
                          ("AB"[i] + " = " + exe, o.runs, objects, relocs), rows[i]))
        if o.vs:
            ratios = [a["total"] / b["total"] for a, b in zip(rows[0], rows[1])]
            print("A/B total, pair by pair: median %.3f  min %.3f  max %.3f" %
                  (statistics.median(ratios), min(ratios), max(ratios)))
    finally:
        server.terminate()
        server.wait(5)
        if o.keep:
            print("scratch folder kept:", folder)
        else:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
