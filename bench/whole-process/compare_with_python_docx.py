#!/usr/bin/python3
"""quorin-format against the python-docx way (python_docx_format.py), whole processes, paired
medians (paired_runs.py), on generated judgments of N paragraphs in all: the bundled sample's head
and parties, body paragraphs taken in turn from its body, its closing block (100,000 is the most
quorin-format opens).

python3 compare_with_python_docx.py [--quorin-format PATH] [--sizes 1000,10000] [--rounds 5]
    [--preview-sizes 1000,10000] [--memory-sizes 100000]

Prints per size: .docx -> .docx for both and the ratio; the same run with --preview; and for the
memory sizes the peak resident memory of text -> dump, the measure of a run's memory.
"""

import argparse
import pathlib
import re
import subprocess
import sys
import tempfile

from docx import Document
from docx.oxml import OxmlElement
from docx.oxml.ns import qn

from paired_runs import paired_medians

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
SAMPLE = ROOT / "examples" / "civil-judgment.txt"


def kinds_of(quorin_format, path):
    """The classifier's kind of every paragraph of `path`, in order."""
    table = subprocess.run([quorin_format, str(path), "--show-segments"], check=True, capture_output=True,
                           text=True).stdout
    return re.findall(r"^\s+\d+\s+(\w+)", table.split("\nseginfo:")[0], re.MULTILINE)


def generated_judgment(quorin_format, count):
    texts = SAMPLE.read_text(encoding="utf-8").splitlines()
    kinds = kinds_of(quorin_format, SAMPLE)
    head, body, closing = [], [], []
    for text, kind in zip(texts, kinds):
        if kind == "WritContent":
            body.append(text)
        elif not body:
            head.append(text)
        elif kind != "Attach":
            closing.append(text)
    return head + [body[i % len(body)] for i in range(count - len(head) - len(closing))] + closing


def write_inputs(quorin_format, count, folder):
    """The judgment of `count` paragraphs as an unformatted .docx and as text; the kinds file."""
    texts = generated_judgment(quorin_format, count)
    text_path = folder / f"judgment-{count}.txt"
    text_path.write_text("\n".join(texts) + "\n", encoding="utf-8")
    document = Document()
    # All paragraphs in one slice before the section properties: add_paragraph looks for them
    # anew each time, which costs minutes at 100,000 paragraphs.
    body = document.element.body
    paragraphs = []
    for text in texts:
        paragraph = OxmlElement("w:p")
        run = OxmlElement("w:r")
        run_text = OxmlElement("w:t")
        run_text.text = text
        run_text.set(qn("xml:space"), "preserve")
        run.append(run_text)
        paragraph.append(run)
        paragraphs.append(paragraph)
    at = len(body) - 1 if body[-1].tag == qn("w:sectPr") else len(body)
    body[at:at] = paragraphs
    docx_path = folder / f"judgment-{count}.docx"
    document.save(docx_path)
    kinds_path = folder / f"judgment-{count}.kinds"
    kinds_path.write_text("\n".join(kinds_of(quorin_format, docx_path)) + "\n", encoding="utf-8")
    return docx_path, text_path, kinds_path


def report(title, results):
    print(title)
    first = next(iter(results.values()))[0]
    for name, (seconds, peak) in results.items():
        print(f"  {name:28} {seconds * 1000:10.1f} ms  {peak:8.1f} MiB  {seconds / first:6.2f}x")


def sizes(text):
    return [int(size) for size in text.split(",") if size]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--quorin-format", default=str(ROOT / "build" / "release" / "tools" / "quorin-format"))
    parser.add_argument("--sizes", type=sizes, default=[1000, 10000])
    parser.add_argument("--preview-sizes", type=sizes, default=[1000, 10000])
    parser.add_argument("--memory-sizes", type=sizes, default=[100000])
    parser.add_argument("--rounds", type=int, default=5)
    arguments = parser.parse_args()
    tool = arguments.quorin_format
    with tempfile.TemporaryDirectory(prefix="quorin-compare-") as scratch:
        folder = pathlib.Path(scratch)
        for count in sorted(set(arguments.sizes + arguments.preview_sizes + arguments.memory_sizes)):
            docx_path, text_path, kinds_path = write_inputs(tool, count, folder)
            quorin = [tool, str(docx_path), "-o", str(folder / "quorin.docx")]
            if count in arguments.sizes:
                python = [sys.executable, str(HERE / "python_docx_format.py"), str(docx_path), str(kinds_path),
                          str(folder / "python-docx.docx")]
                report(f"{count} paragraphs, .docx -> .docx",
                       paired_medians({"python-docx": python, "quorin-format": quorin}, arguments.rounds))
            if count in arguments.preview_sizes:
                with_preview = quorin + ["--preview", str(folder / "preview")]
                report(f"{count} paragraphs, --preview",
                       paired_medians({"quorin-format": quorin, "quorin-format --preview": with_preview},
                                      arguments.rounds))
            if count in arguments.memory_sizes:
                dump = [tool, str(text_path), "-o", str(folder / "quorin.txt")]
                report(f"{count} paragraphs, text -> dump", paired_medians({"quorin-format": dump}, 1))


if __name__ == "__main__":
    main()
