#!/usr/bin/python3
"""quorin-format against the floor of a .docx -> .docx run (bench/floor: unzip, parse, restyle,
re-serialise, deflate at zlib level 3, nothing else), whole processes, paired medians, on the
generated judgments of compare_with_python_docx.py. Prints per size both times, the peak memory
and the tool's ratio to the floor.

python3 compare_with_floor.py [--quorin-format PATH] [--floor PATH] [--sizes 10000,100000] [--rounds 5]
"""

import argparse
import pathlib
import tempfile

from compare_with_python_docx import ROOT, report, sizes, write_inputs
from paired_runs import paired_medians


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--quorin-format", default=str(ROOT / "build" / "release" / "tools" / "quorin-format"))
    parser.add_argument("--floor", default=str(ROOT / "build" / "release" / "bench" / "floor" / "quorin-floor"))
    parser.add_argument("--sizes", type=sizes, default=[10000, 100000])
    parser.add_argument("--rounds", type=int, default=5)
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="quorin-floor-") as scratch:
        folder = pathlib.Path(scratch)
        for count in arguments.sizes:
            docx_path, _, _ = write_inputs(arguments.quorin_format, count, folder)
            commands = {
                "floor": [arguments.floor, str(docx_path), str(folder / "floor.docx")],
                "quorin-format": [arguments.quorin_format, str(docx_path), "-o", str(folder / "quorin.docx")],
            }
            report(f"{count} paragraphs, .docx -> .docx against the floor", paired_medians(commands, arguments.rounds))


if __name__ == "__main__":
    main()
