#!/usr/bin/env python3
"""Prints the peak memory of `brindlecast-cli make` for 1, 2 and 8 compression threads.

On a GIF of ten 16384 x 4096 two-colour frames (about 1 MB, a 6.5 KB movie) made with
brindlecast-fixture, each thread count runs `make --threads N`, and the default (one thread per
core) runs without the option. More threads must not take more memory than the single thread's
peak plus 64 MiB, and every run must write the same movie. Run it by hand:

    bench/threads_memory.py [--build-dir build/release] [--no-build] [--threads 1,2,8]
"""

import argparse
import os
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from run import DEFAULT_BUILD, build, log  # noqa: E402

ALLOWANCE_KB = 64 * 1024


def peak_of(command):
    """Runs the command; returns its peak resident size in KiB, or exits on failure."""
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"bench: {' '.join(command)} failed:\n{process.stderr.read().decode()}")
    return usage.ru_maxrss


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build-dir", type=Path, default=DEFAULT_BUILD,
                        help="release build folder (default build/release, the release preset)")
    parser.add_argument("--no-build", action="store_true", help="use the programs as built")
    parser.add_argument("--threads", default="1,2,8",
                        help="thread counts to run, the first being the reference (default 1,2,8)")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    build_dir = arguments.build_dir.resolve()
    programs = ("brindlecast-cli", "brindlecast-fixture")
    failed = set() if arguments.no_build else build(build_dir, programs)
    if failed:
        sys.exit(f"bench: could not build {', '.join(sorted(failed))}")
    cli, fixture = (str(build_dir / "bin" / name) for name in programs)
    counts = [int(count) for count in arguments.threads.split(",")]

    with tempfile.TemporaryDirectory(prefix="brindlecast-bench-") as scratch:
        gif = Path(scratch) / "ten.gif"
        subprocess.run([fixture, "gif", str(gif), "--size", "16384x4096", "--frames", "10",
                        "--colors", "2"], check=True)
        log(f"{gif.name}: {gif.stat().st_size} bytes")
        runs = [(f"--threads {count}", ["--threads", str(count)]) for count in counts]
        runs.append((f"default ({os.cpu_count()} cores)", []))
        peaks, movies = [], []
        for index, (name, options) in enumerate(runs):
            movie = Path(scratch) / f"run{index}.swf"
            peaks.append(peak_of([cli, "make", *options, "-o", str(movie), str(gif)]))
            movies.append(movie.read_bytes())

    reference = peaks[0]
    print(f"peak resident memory of make on ten 16384 x 4096 frames ({len(movies[0])}-byte movie)")
    for (name, _), peak, movie in zip(runs, peaks, movies):
        over = peak - reference
        verdict = "within" if over <= ALLOWANCE_KB else "OVER"
        same = "same movie" if movie == movies[0] else "DIFFERENT MOVIE"
        print(f"  {name:<22} {peak / 1024:8.1f} MiB  {over / 1024:+7.1f} MiB  "
              f"{verdict} the first's + 64 MiB, {same}")


if __name__ == "__main__":
    main()
