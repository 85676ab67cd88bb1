#!/usr/bin/env python3
"""Start-up of the program beside an empty Qt window, as medians of interleaved runs.

Each run is timed from exec to the program's exit; the program, started with
KINORELL_MESURE_DEMARRAGE, leaves as soon as its upper list has been painted, and the floor
(kinorell_fenetre_vide) as soon as its empty window has. Max RSS is the kernel's (as
/usr/bin/time -v gives it); the processor time (user + system) is shown too, steadier than the
wall time on a busy machine. Needs a display (DISPLAY) and the catalogues' data folders.

  bench/demarrage.py BUILD_DIR RUNS NAME=KINORELL_HOME[@OTHER_BUILD_DIR] ...
"""
import os, statistics, sys, time


def run(argv, env):
    t = time.perf_counter()
    pid = os.fork()
    if pid == 0:
        os.execve(argv[0], argv, env)
    _, status, usage = os.wait4(pid, 0)
    dt = time.perf_counter() - t
    if status != 0:
        sys.exit(f"{argv[0]} a échoué ({status})")
    return dt, usage.ru_maxrss / 1024.0, usage.ru_utime + usage.ru_stime


def main():
    build, runs = sys.argv[1], int(sys.argv[2])
    os.environ.setdefault("XDG_RUNTIME_DIR", "/tmp/runtime-" + str(os.getuid()))
    os.makedirs(os.environ["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    cases = [("fenêtre vide", [os.path.join(build, "bench/kinorell_fenetre_vide")], dict(os.environ))]
    for argument in sys.argv[3:]:
        name, home = argument.split("=", 1)
        home, _, programme = home.partition("@")
        env = dict(os.environ, KINORELL_HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   KINORELL_MESURE_DEMARRAGE="1")
        ini = os.path.join(home, "config", "Kinorell", "Kinorell V2.0.ini")
        if not os.path.exists(ini):
            os.makedirs(os.path.dirname(ini), exist_ok=True)
            with open(ini, "w") as f:
                f.write("[Settings]\nSplashAuto=Faux\n")
        cases.append((name, [os.path.join(programme or build, "kinorell")], env))
    for _, argv, env in cases:  # once each, unmeasured: files in the page cache, first start done
        run(argv, env)
    res = {name: [] for name, _, _ in cases}
    for _ in range(runs):
        for name, argv, env in cases:
            res[name].append(run(argv, env))
    med = lambda name, i: statistics.median(r[i] for r in res[name])
    floor, floorCpu = med(cases[0][0], 0), med(cases[0][0], 2)
    print("load average: %.1f %.1f %.1f" % os.getloadavg())
    print(f"{'':14s} {'wall':>8s} {'':8s} {'cpu':>8s} {'':8s} {'max RSS':>10s}")
    for name, _, _ in cases:
        t, m, c = med(name, 0), med(name, 1), med(name, 2)
        print(f"{name:14s} {t * 1000:6.0f} ms ({t / floor:4.2f}x) {c * 1000:6.0f} ms ({c / floorCpu:4.2f}x) {m:6.1f} MiB")


main()
