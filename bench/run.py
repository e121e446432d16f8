#!/usr/bin/env python3
"""Times brindlecast-cli against the floor of the work and the peer on the benchmark corpus.

In one run: builds the release programs, generates the corpus if it is missing, runs the
floor, `brindlecast-cli make` in mode 0 with the default threads and with one (and modes 1 and
2 on one set) and, when ffmpeg is installed, ffmpeg's SWF video of the same pictures, several
times each, and prints the median wall time, peak memory, output size and the ratios to the
floor and to ffmpeg, with the machine's capacity. Run it by hand from anywhere in the
repository:

    bench/run.py [--runs 3] [--corpus build/bench-corpus] [--sets frames-1,frames-10]
"""

import argparse
import json
import math
import os
import re
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import time
import zlib
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DEFAULT_BUILD = ROOT / "build" / "release"
DEFAULT_CORPUS = ROOT / "build" / "bench-corpus"
MODES_SET = "anim-320x240"
SHARES_SET = "big-640x480x300"
CAPACITY_SET = "anim-320x240"
SETS_FILE = "sets.txt"
IMAGE_SUFFIXES = (".gif", ".jpg", ".png", ".webp")
MB = 1024 * 1024
TIME = "/usr/bin/time"
PEER = "ffmpeg"
# Our rows and the peer's row each is measured against.
PEER_OF = {"cli mode 0": "ffmpeg", "cli 1 thread": "ffmpeg 1 thread"}


@dataclass
class Run:
    seconds: float
    cpu_seconds: float
    peak_kb: int
    output_bytes: int
    movie_bytes: int
    stdout: str


@dataclass
class Row:
    set_name: str
    program: str
    pictures: int
    runs: list = field(default_factory=list)
    error: str = ""

    def median(self, attribute):
        return statistics.median(getattr(run, attribute) for run in self.runs)


def log(message):
    print(f"bench: {message}", file=sys.stderr, flush=True)


def build(build_dir, targets):
    """Configures a release build and builds the targets; returns those that failed."""
    if build_dir == DEFAULT_BUILD:
        configure = ["cmake", "--preset", "release"]
    else:
        configure = ["cmake", "-S", str(ROOT), "-B", str(build_dir), "-G", "Ninja",
                     "-DCMAKE_BUILD_TYPE=Release"]
    subprocess.run(configure, cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    failed = set()
    for target in targets:
        result = subprocess.run(["cmake", "--build", str(build_dir), "--target", target],
                                cwd=ROOT, capture_output=True, text=True)
        if result.returncode == 0:
            continue
        failed.add(target)
        if f"unknown target '{target}'" in result.stdout + result.stderr:
            log(f"{target} does not exist in this tree yet")
        else:
            log(f"could not build {target}:\n{result.stdout[-2000:]}{result.stderr[-2000:]}")
    return failed


def read_sets(corpus, seed):
    """The corpus's sets in order, as (name, description, images); None when the corpus is
    missing, incomplete or made from another seed."""
    listing = corpus / SETS_FILE
    if not listing.is_file():
        return None
    lines = listing.read_text().splitlines()
    if f"# seed {seed}" not in lines:
        return None
    sets = []
    for line in lines:
        if not line or line.startswith("#"):
            continue
        name, _, description = line.partition("\t")
        folder = corpus / name
        if not folder.is_dir():
            return None
        images = sorted(p for p in folder.iterdir() if p.suffix.lower() in IMAGE_SUFFIXES)
        if not images:
            return None
        sets.append((name, description, images))
    return sets


def ensure_corpus(corpus, generator, seed):
    """The corpus's sets, generating the corpus first when it is not there complete or is older
    than the generator, which may now write other sets."""
    listing = corpus / SETS_FILE
    sets = read_sets(corpus, seed)
    if sets is not None and listing.stat().st_mtime >= generator.stat().st_mtime:
        return sets
    log(f"generating the corpus in {corpus} (seed {seed})")
    started = time.perf_counter()
    subprocess.run([str(generator), "--seed", str(seed), str(corpus)], check=True)
    log(f"corpus generated in {time.perf_counter() - started:.1f} s")
    sets = read_sets(corpus, seed)
    if sets is None:
        sys.exit(f"bench: the corpus in {corpus} is incomplete after generating it")
    return sets


def uncompressed_length(path):
    """The uncompressed movie length a SWF header records (bytes 4 to 7), 0 when unreadable."""
    try:
        with open(path, "rb") as movie:
            header = movie.read(8)
    except OSError:
        return 0
    if len(header) < 8 or header[:3] not in (b"CWS", b"FWS"):
        return 0
    return struct.unpack("<I", header[4:8])[0]


def run_once(command, outputs):
    """Runs one command; returns a Run, or raises RuntimeError with its error output."""
    for path in outputs():
        path.unlink()
    # GNU time measures the peak: a child forked from this Python process would report
    # Python's own resident size as its peak whenever the program stays below it.
    with tempfile.TemporaryDirectory() as folder:
        peak_file = Path(folder) / "peak"
        started = time.perf_counter()
        result = subprocess.run([TIME, "-f", "%M %U %S", "-o", str(peak_file)] + command,
                                capture_output=True, text=True, errors="replace")
        seconds = time.perf_counter() - started
        # The last line; a failing command gets a line of its own before it.
        usage = peak_file.read_text().splitlines()[-1].split() if peak_file.exists() else []
    if result.returncode != 0:
        raise RuntimeError(f"{' '.join(command[:3])} ... exited with {result.returncode}:\n"
                           f"{result.stderr[-2000:]}")
    written = list(outputs())
    peak_kb, user, system = (int(usage[0]), float(usage[1]), float(usage[2])) if usage else (0, 0, 0)
    return Run(seconds=seconds, cpu_seconds=user + system, peak_kb=peak_kb,
               output_bytes=sum(p.stat().st_size for p in written),
               movie_bytes=max((uncompressed_length(p) for p in written), default=0),
               stdout=result.stdout)


def measure(entries, runs):
    """Runs every (row, command, outputs) `runs` times, in rounds that run each program once, so
    that a busy spell of the machine falls on the floor and the conversions alike."""
    log(f"{entries[0][0].set_name}: {', '.join(row.program for row, _, _ in entries)}, "
        f"{runs} rounds")
    for _ in range(runs):
        for row, command, outputs in entries:
            if row.error:
                continue
            try:
                row.runs.append(run_once(command, outputs))
            except RuntimeError as failure:
                row.error = str(failure)
                log(f"{row.set_name}: {row.program} failed: {failure}")


def floor_pictures(run):
    counts = dict(re.findall(r"^(frames|jpegs) (\d+)$", run.stdout, re.MULTILINE))
    return int(counts.get("frames", 0)) + int(counts.get("jpegs", 0))


def floor_steps(rows):
    """The floor's own per-step times (medians), one line per set."""
    lines = []
    for row in rows:
        if row.program != "floor" or not row.runs:
            continue
        steps = {}
        for run in row.runs:
            for step, seconds in re.findall(r"^(\w+) ([\d.]+) s$", run.stdout, re.MULTILINE):
                steps.setdefault(step, []).append(float(seconds))
        lines.append(f"  {row.set_name:<18}" + "  ".join(
            f"{step} {statistics.median(values):.3f} s" for step, values in steps.items()))
    return lines


def mode_outputs(folder, pattern):
    return lambda: sorted(folder.glob(pattern))


def peer_entries(name, images, peer, scratch):
    """ffmpeg's SWF video of the pictures in order, 12 frames a second, with its default threads
    and with one."""
    listing = scratch / f"{name}-peer.txt"
    listing.write_text("".join(f"file '{image}'\n" for image in images))
    entries = []
    for program, threads in (("ffmpeg", []), ("ffmpeg 1 thread", ["-threads", "1"])):
        movie = scratch / f"{name}-{program.replace(' ', '-')}.swf"
        global_threads = ["-filter_threads", "1"] if threads else []
        command = ([peer, "-nostdin", "-y", "-loglevel", "error"] + global_threads + threads
                   + ["-f", "concat", "-safe", "0", "-i", str(listing),
                      "-vf", "setpts=N/(12*TB)", "-r", "12", "-c:v", "flv1", "-q:v", "2"]
                   + threads + [str(movie)])
        entries.append((Row(name, program, 0), command, mode_outputs(scratch, movie.name)))
    return entries


def benchmark_set(name, images, tools, scratch, runs, cli_args, with_modes, browser):
    sources = [str(p) for p in images]
    entries = [(Row(name, "floor", len(images)), [str(tools["floor"])] + sources, lambda: [])]
    if "cli" in tools:
        movie = scratch / f"{name}.swf"
        alone = scratch / f"{name}-1-thread.swf"
        make = [str(tools["cli"]), "make"] + cli_args
        entries.append((Row(name, "cli mode 0", 0),
                        make + ["--mode", "0", "--output", str(movie)] + sources,
                        mode_outputs(scratch, movie.name)))
        entries.append((Row(name, "cli 1 thread", 0),
                        make + ["--threads", "1", "--mode", "0", "--output", str(alone)]
                        + sources,
                        mode_outputs(scratch, alone.name)))
    if "peer" in tools:
        entries += peer_entries(name, images, tools["peer"], scratch)
    if "cli" in tools and browser:
        composed = scratch / f"{name}-browser.swf"
        entries.append((Row(name, "browser 0", 0),
                        make + ["--animation", "browser", "--mode", "0", "--output",
                                str(composed)] + sources,
                        mode_outputs(scratch, composed.name)))
    if "cli" in tools and with_modes:
        # Mode 1 writes next to each source, so it works on links to the images in a scratch
        # folder.
        each = scratch / f"{name}-each"
        each.mkdir(exist_ok=True)
        linked = []
        for image in images:
            target = each / image.name
            if not target.exists():
                try:
                    os.link(image, target)
                except OSError:
                    shutil.copyfile(image, target)
            linked.append(str(target))
        entries.append((Row(name, "cli mode 1", 0), make + ["--mode", "1"] + linked,
                        mode_outputs(each, "*.swf")))
        library = scratch / f"{name}-library.swf"
        entries.append((Row(name, "cli mode 2", 0),
                        make + ["--mode", "2", "--output", str(library)] + sources,
                        mode_outputs(scratch, library.name)))
    measure(entries, runs)
    rows = [row for row, _, _ in entries]
    floor = rows[0]
    if floor.runs:
        floor.pictures = floor_pictures(floor.runs[0])
    for row in rows[1:]:
        row.pictures = floor.pictures
    return rows


def ratio_text(value, floor):
    # GNU time counts cpu time in hundredths: a tiny set's floor may show none at all.
    return f"{value / floor:.2f}" if floor > 0 else "-"


def table(rows):
    floors = {row.set_name: row for row in rows if row.program == "floor" and row.runs}
    peers = {(row.set_name, row.program): row for row in rows
             if row.program in PEER_OF.values() and row.runs}
    header = (f"{'set':<18} {'program':<15} {'pics':>5} {'median s':>9} {'ms/pic':>7} "
              f"{'cpu s':>7} {'peak MB':>8} {'movie MB':>9} {'output bytes':>13} "
              f"{'x floor':>8} {'cpu x':>6} {'x ffmpeg':>9}")
    lines = [header, "-" * len(header)]
    for row in rows:
        if not row.runs:
            lines.append(f"{row.set_name:<18} {row.program:<15} failed (see above)")
            continue
        seconds = row.median("seconds")
        per_picture = 1000 * seconds / row.pictures if row.pictures else 0
        cpu = row.median("cpu_seconds")
        floor = floors.get(row.set_name)
        ratio = ratio_text(seconds, floor.median("seconds") if floor else 0)
        cpu_ratio = ratio_text(cpu, floor.median("cpu_seconds") if floor else 0)
        movie = f"{row.median('movie_bytes') / MB:.1f}" if row.program != "floor" else "-"
        output = f"{int(row.median('output_bytes'))}" if row.program != "floor" else "-"
        peer = peers.get((row.set_name, PEER_OF.get(row.program)))
        peer_ratio = ratio_text(seconds, peer.median("seconds")) if peer else "-"
        lines.append(f"{row.set_name:<18} {row.program:<15} {row.pictures:>5} {seconds:>9.3f} "
                     f"{per_picture:>7.2f} {cpu:>7.2f} {row.median('peak_kb') / 1024:>8.1f} "
                     f"{movie:>9} {output:>13} {ratio:>8} {cpu_ratio:>6} {peer_ratio:>9}")
    return lines


def capacity(floor, images):
    """Cores the machine gives now: the floor's work twice, at once, against once alone. Two
    free cores run the pair in the time of one run; a shared machine takes longer."""
    command = [str(floor)] + [str(p) for p in images]
    started = time.perf_counter()
    subprocess.run(command, check=True, capture_output=True)
    alone = time.perf_counter() - started
    started = time.perf_counter()
    pair = [subprocess.Popen(command, stdout=subprocess.DEVNULL) for _ in range(2)]
    for process in pair:
        process.wait()
    together = time.perf_counter() - started
    return 2 * alone / together, alone, together


def share_of(library, symbol):
    """What a profiler sample in `symbol` of `library` was spent on."""
    if library.startswith(("libgif", "libspng", "libwebp")):
        return "decoding"
    # libdeflate also sums the movie's checksum as its stream is written.
    if library.startswith("libdeflate"):
        return "outer stream" if "adler32" in symbol else "bitmap compression"
    if library.startswith("libz."):
        return "outer stream"
    return "rest"


def time_shares(cli, images, scratch, cli_args):
    """Where the cpu time of a one-thread conversion goes, from a `perf record` run of it:
    decoding pictures, compressing bitmaps, the movie's outer stream and the rest (our own
    code, the C library, the kernel). Gives the percentages, or None when perf cannot run."""
    perf = shutil.which("perf")
    if not perf:
        log("perf is not installed (scripts/install-deps.sh bench): no time shares")
        return None
    samples = scratch / "shares.data"
    movie = scratch / "shares.swf"
    record = ([perf, "record", "-q", "-e", "cpu-clock", "-F", "2000", "-o", str(samples), "--",
               str(cli), "make"] + cli_args
              + ["--threads", "1", "--mode", "0", "--output", str(movie)] + [str(p) for p in images])
    report = [perf, "report", "-i", str(samples), "--stdio", "-q", "--sort", "dso,sym"]
    recorded = subprocess.run(record, capture_output=True, text=True, errors="replace")
    reported = recorded.returncode == 0 and subprocess.run(
        report, capture_output=True, text=True, errors="replace")
    if not reported or reported.returncode != 0:
        failed = reported.stderr if reported else recorded.stderr
        log(f"perf could not profile the conversion: {failed[-500:]}")
        return None
    shares = {"decoding": 0.0, "bitmap compression": 0.0, "outer stream": 0.0, "rest": 0.0}
    for percent, library, symbol in re.findall(r"^\s*([\d.]+)%\s+(\S+)\s+\[.\]\s+(.*)$",
                                                reported.stdout, re.MULTILINE):
        shares[share_of(library, symbol)] += float(percent)
    return shares


def browser_ratios(rows):
    by_key = {(row.set_name, row.program): row for row in rows if row.runs}
    lines = []
    for (set_name, program), composed in by_key.items():
        plain = by_key.get((set_name, "cli mode 0"))
        if program != "browser 0" or not plain:
            continue
        size = composed.median("output_bytes") / plain.median("output_bytes")
        cpu = ratio_text(composed.median("cpu_seconds"), plain.median("cpu_seconds"))
        lines.append(f"  {set_name:<18} file size x {size:.2f}, cpu time x {cpu}")
    return lines


def png_rgb(path):
    """The pixels of an 8-bit RGB or RGBA PNG without interlacing (as `render` writes them), as
    (width, height, RGB bytes)."""
    data = path.read_bytes()
    chunks, at = {}, 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunks.setdefault(kind, []).append(data[at + 8:at + 8 + length])
        at += length + 12
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"][0])
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: not an 8-bit RGB or RGBA PNG")
    channels = 3 if colour == 2 else 4
    raw, stride = zlib.decompress(b"".join(chunks[b"IDAT"])), width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up),
                           (abs(guess - corner), 2, corner))[2]
                line[i] = (line[i] + near) & 255
        rows.append(line)
        previous = line
    pixels = b"".join(rows)
    rgb = pixels if channels == 3 else bytes(b for i, b in enumerate(pixels) if i % 4 != 3)
    return width, height, rgb


def psnr(first, second):
    squared = sum((a - b) ** 2 for a, b in zip(first, second))
    return float("inf") if squared == 0 else 10 * math.log10(255 ** 2 * len(first) / squared)


def lossy_lines(name, images, cli, scratch):
    """Each PNG picture of a set made alone with --lossy and without: the movie's size against
    the lossless one's and the PSNR of its first frame as `render` draws it against the
    lossless movie's, over the default white background."""
    lines = []
    for image in (p for p in images if p.suffix.lower() == ".png"):
        drawn = {}
        sizes = {}
        for kind, extra in (("lossless", []), ("lossy", ["--lossy"])):
            movie = scratch / f"{name}-{image.stem}-{kind}.swf"
            frames = scratch / f"{name}-{image.stem}-{kind}"
            subprocess.run([str(cli), "make", *extra, "--output", str(movie), str(image)],
                           check=True, capture_output=True)
            subprocess.run([str(cli), "render", str(movie), "--frames", "1", "--out", str(frames)],
                           check=True, capture_output=True)
            sizes[kind] = movie.stat().st_size
            drawn[kind] = png_rgb(frames / "frame-1.png")[2]
        lines.append(f"  {name:<18} {image.name:<24} lossless {sizes['lossless']:>9} lossy "
                     f"{sizes['lossy']:>9} x {sizes['lossy'] / sizes['lossless']:.3f} "
                     f"PSNR {psnr(drawn['lossless'], drawn['lossy']):.1f} dB")
    return lines


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=3, help="runs of each program (default 3)")
    parser.add_argument("--corpus", type=Path, default=DEFAULT_CORPUS,
                        help="corpus folder, generated when missing (default build/bench-corpus)")
    parser.add_argument("--seed", type=int, default=1, help="corpus seed (default 1)")
    parser.add_argument("--build-dir", type=Path, default=DEFAULT_BUILD,
                        help="release build folder (default build/release, the release preset)")
    parser.add_argument("--no-build", action="store_true", help="use the programs as built")
    parser.add_argument("--sets", help="comma-separated set names to run (default: all)")
    parser.add_argument("--modes-set", default=MODES_SET,
                        help=f"set on which modes 1 and 2 also run (default {MODES_SET})")
    parser.add_argument("--cli-arg", action="append", default=[],
                        help="extra argument for brindlecast-cli make (repeatable)")
    parser.add_argument("--browser-animation", action="store_true",
                        help="also time mode 0 with --animation browser on every set")
    parser.add_argument("--lossy", action="store_true",
                        help="also make each PNG picture alone with --lossy: size ratio and PSNR")
    parser.add_argument("--json", type=Path, help="also write every run's figures to this file")
    parser.add_argument("--no-peer", action="store_true",
                        help=f"do not run {PEER} even when it is installed")
    arguments = parser.parse_args()
    if arguments.runs < 1:
        parser.error("--runs must be at least 1")
    return arguments


def main():
    arguments = parse_arguments()
    build_dir = arguments.build_dir.resolve()
    programs = {"floor": "brindlecast-bench-floor", "corpus": "brindlecast-bench-corpus",
                "cli": "brindlecast-cli"}
    peer = shutil.which(PEER)
    if not os.access(TIME, os.X_OK):
        sys.exit(f"bench: {TIME} is missing (apt-get install time)")
    # A program that failed to build is left out rather than timed as an older build.
    failed = set() if arguments.no_build else build(build_dir, programs.values())
    tools = {key: build_dir / "bin" / name for key, name in programs.items()
             if name not in failed and (build_dir / "bin" / name).is_file()}
    for needed in ("floor", "corpus"):
        if needed not in tools:
            sys.exit(f"bench: {programs[needed]} is not built in {build_dir}")
    if "cli" not in tools:
        log("brindlecast-cli is not built: timing the floor only")
    if peer and not arguments.no_peer:
        tools["peer"] = peer
    elif not arguments.no_peer:
        log(f"{PEER} is not installed: no comparison with it")

    corpus = arguments.corpus.resolve()
    sets = ensure_corpus(corpus, tools["corpus"], arguments.seed)
    wanted = set(arguments.sets.split(",")) if arguments.sets else None
    if wanted:
        unknown = wanted - {name for name, _, _ in sets}
        if unknown:
            sys.exit(f"bench: no such set: {', '.join(sorted(unknown))}")

    capacity_set = next((images for name, _, images in sets if name == CAPACITY_SET), sets[0][2])
    rows = []
    lossy = []
    shares = None
    with tempfile.TemporaryDirectory(prefix="brindlecast-bench-") as scratch:
        for name, description, images in sets:
            if wanted and name not in wanted:
                continue
            log(f"{name}: {description}")
            rows += benchmark_set(name, images, tools, Path(scratch), arguments.runs,
                                  arguments.cli_arg, name == arguments.modes_set,
                                  arguments.browser_animation)
            if arguments.lossy and "cli" in tools:
                lossy += lossy_lines(name, images, tools["cli"], Path(scratch))
            if name == SHARES_SET and "cli" in tools:
                log(f"{name}: profiling cli 1 thread")
                shares = time_shares(tools["cli"], images, Path(scratch), arguments.cli_arg)

    cores, alone, together = capacity(tools["floor"], capacity_set)
    load = os.getloadavg()[0]
    print(f"median of {arguments.runs} runs; cpu s = user + system; movie MB = uncompressed "
          f"movie length from the header (largest file in mode 1); x floor = median wall time / "
          f"the floor's, cpu x = the same for cpu time; load average {load:.1f} on "
          f"{os.cpu_count()} cores")
    print(f"machine capacity: {cores:.2f} cores (two floor runs on {CAPACITY_SET} at once took "
          f"{together:.2f} s, one alone {alone:.2f} s); x ffmpeg = median wall time / ffmpeg's "
          f"with the same threads (cli mode 0 against ffmpeg, cli 1 thread against ffmpeg "
          f"-threads 1 -filter_threads 1)")
    if load > 0.5 * (os.cpu_count() or 1):
        print("warning: the machine is busy, so wall times are inflated; cpu times hold better")
    print("\n".join(table(rows)))
    if arguments.browser_animation:
        print("animations as in a browser against frames as stored (mode 0):")
        print("\n".join(browser_ratios(rows)))
    if lossy:
        print("PNG pictures with --lossy (quality 90) against lossless: movie bytes, ratio and "
              "the PSNR of the drawn frame:")
        print("\n".join(lossy))
    if shares:
        print(f"time shares of cli 1 thread on {SHARES_SET} (perf samples of its cpu time): "
              + ", ".join(f"{kind} {percent:.1f} %" for kind, percent in shares.items()))
    print("floor steps (median):")
    print("\n".join(floor_steps(rows)))
    if arguments.json:
        arguments.json.write_text(json.dumps(
            [{"set": row.set_name, "program": row.program, "pictures": row.pictures,
              "error": row.error,
              "runs": [{"seconds": run.seconds, "cpu_seconds": run.cpu_seconds,
                        "peak_kb": run.peak_kb,
                        "output_bytes": run.output_bytes, "movie_bytes": run.movie_bytes}
                       for run in row.runs]} for row in rows], indent=1))
    # The peer may refuse a set (pictures of different sizes): that is no failure of ours.
    return 1 if any(row.error for row in rows if row.program not in PEER_OF.values()) else 0


if __name__ == "__main__":
    sys.exit(main())
