#!/usr/bin/env python3
"""Word files written by python-docx (Debian: python3-docx): a judgment with a property table,
an inline picture, list numbering, a header, a second section and a hyperlink-free text.

Usage: make-python-docx.py FOLDER  (writes python-docx-*.docx there)
"""
import io
import struct
import sys
import zlib

import docx
from docx.enum.section import WD_SECTION
from docx.shared import Cm, Pt


def png(width, height):
    """A small red square, so that no picture file is needed."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    rows = b"".join(b"\x00" + b"\xff\x00\x00" * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def judgment(folder):
    d = docx.Document()
    d.sections[0].header.paragraphs[0].text = "某某市某某区人民法院"
    d.add_paragraph("某某市某某区人民法院")
    d.add_paragraph("民事判决书")
    d.add_paragraph("（2024）某0101民初1234号")
    d.add_paragraph("原告张某，男，汉族，住某某市。")
    d.add_paragraph("原告向本院提出诉讼请求：", style="Normal")
    d.add_paragraph("判令被告返还货款。", style="List Number")
    d.add_paragraph("判令被告支付违约金。", style="List Number")
    d.add_paragraph("本院认为，双方合同合法有效。")
    d.add_paragraph("附件：财产清单")
    table = d.add_table(rows=3, cols=3)
    table.style = "Table Grid"
    for r, row in enumerate([("名称", "数量", "价值"), ("办公桌", "十张", "12000"), ("办公椅", "十把", "3000")]):
        for c, text in enumerate(row):
            table.cell(r, c).text = text
    d.add_paragraph("审判员　王某")
    p = d.add_paragraph("二〇二四年六月十八日")
    p.add_run().add_picture(io.BytesIO(png(8, 8)), width=Cm(2))
    d.save(f"{folder}/python-docx-judgment.docx")


def sections(folder):
    d = docx.Document()
    d.add_paragraph("第一节的正文。")
    d.add_section(WD_SECTION.NEW_PAGE)
    d.add_paragraph("第二节的正文。").runs[0].font.size = Pt(16)
    d.save(f"{folder}/python-docx-sections.docx")


if __name__ == "__main__":
    judgment(sys.argv[1])
    sections(sys.argv[1])
