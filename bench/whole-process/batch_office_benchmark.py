#!/usr/bin/python3
"""A batch of old Word files (.doc in, .doc out, through LibreOffice) by two builds of the tool, in
paired rounds (paired_runs.py): each round runs both, in an order that rotates, at each number of
jobs. Prints the median wall time per build and jobs, and how many times faster the second is.

The .doc inputs are the bundled examples saved as .doc by LibreOffice, copied under numbered names
until there are --files of them.

python3 batch_office_benchmark.py --base OLD/quorin-format --new build/native/tools/quorin-format \\
    [--files 200] [--jobs 2,4] [--rounds 3]

Measured on the development machine (15 cores, LibreOffice 7.4), the build that started LibreOffice
twice per file against the one that starts it twice per group of files:
    200 .doc files, --jobs 2: base 174.3 s (1.1 files/s), new 17.6 s (11.3 files/s), 9.9x faster
    200 .doc files, --jobs 4: base  92.5 s (2.2 files/s), new 10.6 s (18.9 files/s), 8.7x faster

OLD is a build of an earlier commit, for instance:
    git worktree add /tmp/old COMMIT && cmake -S /tmp/old -B /tmp/old/build -G Ninja \\
        -DCMAKE_BUILD_TYPE=Release && cmake --build /tmp/old/build --target quorin-format
"""

import argparse
import glob
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paired_runs import run_once  # noqa: E402

EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples")


def make_inputs(folder, count):
    """`count` .doc files in `folder`/in, made by one LibreOffice call from the examples."""
    texts = [path for path in sorted(glob.glob(os.path.join(EXAMPLES, "*.txt")))
             if not os.path.basename(path).startswith("otherinfo")]
    saved = os.path.join(folder, "saved")
    subprocess.run(["soffice", f"-env:UserInstallation=file://{folder}/profile", "--headless", "--convert-to", "doc",
                    "--outdir", saved] + texts, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    docs = sorted(glob.glob(os.path.join(saved, "*.doc")))
    inputs = os.path.join(folder, "in")
    os.makedirs(inputs)
    for number in range(count):
        source = docs[number % len(docs)]
        shutil.copy(source, os.path.join(inputs, f"{number:04d}-{os.path.basename(source)}"))
    return inputs


def batch_seconds(binary, inputs, output, jobs):
    """Wall seconds of one batch into a fresh `output`; fails unless every file was formatted."""
    shutil.rmtree(output, ignore_errors=True)
    seconds, _ = run_once([binary, inputs, "-o", output + "/", "--jobs", str(jobs)])
    made = len(glob.glob(os.path.join(output, "*.doc")))
    if made != len(os.listdir(inputs)):
        raise RuntimeError(f"{binary} wrote {made} of {len(os.listdir(inputs))} files")
    return seconds


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--base", required=True, help="the earlier build's quorin-format")
    parser.add_argument("--new", required=True, help="this build's quorin-format")
    parser.add_argument("--files", type=int, default=200)
    parser.add_argument("--jobs", default="2,4")
    parser.add_argument("--rounds", type=int, default=3)
    arguments = parser.parse_args()
    builds = {"base": os.path.abspath(arguments.base), "new": os.path.abspath(arguments.new)}
    with tempfile.TemporaryDirectory(prefix="batch-office-") as folder:
        inputs = make_inputs(folder, arguments.files)
        for jobs in (int(j) for j in arguments.jobs.split(",")):
            times = {name: [] for name in builds}
            for round_number in range(arguments.rounds):
                names = list(builds)[round_number % 2:] + list(builds)[:round_number % 2]
                for name in names:
                    times[name].append(batch_seconds(builds[name], inputs, os.path.join(folder, "out-" + name), jobs))
            base, new = (statistics.median(times[name]) for name in builds)
            print(f"{arguments.files} .doc files, --jobs {jobs}: base {base:7.1f} s ({arguments.files / base:5.1f} files/s), "
                  f"new {new:7.1f} s ({arguments.files / new:5.1f} files/s), {base / new:5.1f}x faster "
                  f"(medians of {arguments.rounds} paired rounds)", flush=True)


if __name__ == "__main__":
    sys.exit(main())
