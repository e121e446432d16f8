#!/usr/bin/env python3
"""Prints the peak memory and the cpu time per frame of `brindlecast-cli make` on hostile pictures.

brindlecast-bench-hostile writes small files that decode big: translucent 8192 x 8192 and
16384 x 4096 PNGs of a few hundred KB, a two-frame WebP animation of a few hundred bytes on an
8192 x 8192 canvas, and animations of many tiny changes on a big canvas (1000 one-pixel APNG
frames on 4096 and 1024 square canvases, 500 frames of a 2 x 2 patch in a 4096 square WebP).
Each is converted alone in mode all; the table gives the peak resident memory (wait4's
ru_maxrss) against the decoded canvas (width x height x 4), and user + system cpu time per
frame. Run it by hand; figures on a shared machine swell, cpu time holds better than wall:

    bench/hostile_pictures.py [--build-dir build/release] [--no-build]
"""

import argparse
import os
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from run import DEFAULT_BUILD, build, log  # noqa: E402

# File name, canvas width and height, frames.
PICTURES = [
    ("gradient-8192x8192.png", 8192, 8192, 1),
    ("gradient-16384x4096.png", 16384, 4096, 1),
    ("tiny-on-8192x8192.webp", 8192, 8192, 2),
    ("pixels-1000-on-4096.apng", 4096, 4096, 1000),
    ("pixels-1000-on-1024.apng", 1024, 1024, 1000),
    ("patch-500-on-4096.webp", 4096, 4096, 500),
]
MIB = 1024 * 1024


def measure(command):
    """Runs the command; returns (peak resident KiB, cpu seconds), or exits on failure."""
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(process.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"bench: {' '.join(command)} failed:\n{process.stderr.read().decode()}")
    return usage.ru_maxrss, usage.ru_utime + usage.ru_stime


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build-dir", type=Path, default=DEFAULT_BUILD,
                        help="release build folder (default build/release, the release preset)")
    parser.add_argument("--no-build", action="store_true", help="use the programs as built")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    build_dir = arguments.build_dir.resolve()
    programs = ("brindlecast-cli", "brindlecast-bench-hostile")
    failed = set() if arguments.no_build else build(build_dir, programs)
    if failed:
        sys.exit(f"bench: could not build {', '.join(sorted(failed))}")
    cli, generator = (str(build_dir / "bin" / name) for name in programs)

    with tempfile.TemporaryDirectory(prefix="brindlecast-bench-") as scratch:
        subprocess.run([generator, scratch], check=True, stdout=subprocess.DEVNULL)
        print(f"{'picture':<26} {'file':>9} {'canvas':>9} {'peak':>9} {'peak/canvas':>11} "
              f"{'cpu':>8} {'cpu/frame':>10}")
        for name, width, height, frames in PICTURES:
            picture = Path(scratch) / name
            canvas = width * height * 4 / MIB
            peak, cpu = measure([cli, "make", "-o", str(Path(scratch) / "out.swf"), str(picture)])
            print(f"{name:<26} {picture.stat().st_size / 1024:7.1f}KB {canvas:6.0f}MiB "
                  f"{peak / 1024:6.0f}MiB {peak / 1024 / canvas:10.2f}x {cpu:7.2f}s "
                  f"{cpu / frames * 1000:8.2f}ms")
    log("figures of a shared machine: cpu time holds better than wall time")


if __name__ == "__main__":
    main()
