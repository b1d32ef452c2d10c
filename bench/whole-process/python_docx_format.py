#!/usr/bin/python3
"""The python-docx way of formatting a judgment, for comparing whole runs with quorin-format.

python3 python_docx_format.py INPUT.docx KINDS OUTPUT.docx

KINDS holds one segment kind a line ("CourtName", "WritContent", ...), one per paragraph, as
quorin-format's classifier gives them (read outside the timed run). The script loads the file,
gives every paragraph the style of its kind (font, size, alignment, indent, line spacing), sets A4
with the default margins, puts a centred page number in the footer and saves. It paginates
nothing and keeps no closing block together: it does less than quorin-format.
"""

import sys

from docx import Document
from docx.enum.style import WD_STYLE_TYPE
from docx.enum.text import WD_ALIGN_PARAGRAPH
from docx.oxml import OxmlElement
from docx.oxml.ns import qn
from docx.shared import Mm, Pt

# kind: (East Asian font, size in points, alignment, first-line indent in characters, line spacing)
KIND_STYLES = {
    "CountryName": ("宋体", 22, WD_ALIGN_PARAGRAPH.CENTER, 0, 26),
    "CourtName": ("宋体", 22, WD_ALIGN_PARAGRAPH.CENTER, 0, 25),
    "WritName": ("宋体", 26, WD_ALIGN_PARAGRAPH.CENTER, 0, 26),
    "CaseNum": ("仿宋_GB2312", 16, WD_ALIGN_PARAGRAPH.RIGHT, 0, 26),
    "ManInfo": ("仿宋_GB2312", 16, WD_ALIGN_PARAGRAPH.JUSTIFY, 2, 26),
    "WritContent": ("仿宋_GB2312", 16, WD_ALIGN_PARAGRAPH.JUSTIFY, 2, 26),
    "Judge": ("仿宋_GB2312", 16, WD_ALIGN_PARAGRAPH.RIGHT, 0, 26),
    "Date": ("仿宋_GB2312", 16, WD_ALIGN_PARAGRAPH.RIGHT, 0, 26),
    "Clerk": ("仿宋_GB2312", 16, WD_ALIGN_PARAGRAPH.RIGHT, 0, 26),
    "Other": ("仿宋_GB2312", 16, WD_ALIGN_PARAGRAPH.LEFT, 2, 26),
    "Attach": ("仿宋_GB2312", 16, WD_ALIGN_PARAGRAPH.LEFT, 2, 26),
}


def kind_style(document, kind):
    font_name, size, alignment, indent_chars, line_spacing = KIND_STYLES.get(kind, KIND_STYLES["Other"])
    style = document.styles.add_style("quorin" + kind, WD_STYLE_TYPE.PARAGRAPH)
    style.font.name = font_name
    style.element.get_or_add_rPr().get_or_add_rFonts().set(qn("w:eastAsia"), font_name)
    style.font.size = Pt(size)
    style.paragraph_format.alignment = alignment
    style.paragraph_format.first_line_indent = Pt(size * indent_chars)
    style.paragraph_format.line_spacing = Pt(line_spacing)
    style.paragraph_format.space_before = Pt(0)
    style.paragraph_format.space_after = Pt(0)
    return style


def add_page_number(section):
    paragraph = section.footer.paragraphs[0]
    paragraph.alignment = WD_ALIGN_PARAGRAPH.CENTER
    field = OxmlElement("w:fldSimple")
    field.set(qn("w:instr"), "PAGE")
    paragraph._p.append(field)


def main(input_path, kinds_path, output_path):
    with open(kinds_path, encoding="utf-8") as kinds_file:
        kinds = kinds_file.read().split()
    document = Document(input_path)
    styles = {}
    for paragraph, kind in zip(document.paragraphs, kinds):
        if kind not in styles:
            styles[kind] = kind_style(document, kind)
        paragraph.style = styles[kind]
    for section in document.sections:
        section.page_width, section.page_height = Mm(210), Mm(297)
        section.top_margin, section.bottom_margin = Mm(37), Mm(35)
        section.left_margin, section.right_margin = Mm(28), Mm(26)
        add_page_number(section)
    document.save(output_path)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
