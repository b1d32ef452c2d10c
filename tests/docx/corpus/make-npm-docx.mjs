// Word files written by the npm package docx (a writer other than Word's and python-docx's):
// a judgment with a numbered list of claims, a footnote, a property table with a header row, an
// inline picture and a hyperlink. The files it made are committed beside this script.
//
// Usage: npm install docx@9 && node make-npm-docx.mjs FOLDER
import fs from "node:fs";
import zlib from "node:zlib";
import {
  AlignmentType, Document, ExternalHyperlink, FootnoteReferenceRun, ImageRun, LevelFormat, Packer, Paragraph, Table,
  TableCell, TableRow, TextRun, WidthType,
} from "docx";

// A small red square, so that no picture file is needed.
function png(size) {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (bytes) => {
    let c = 0xffffffff;
    for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (kind, data) => {
    const body = Buffer.concat([Buffer.from(kind), data]);
    const length = Buffer.alloc(4), check = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    check.writeUInt32BE(crc(body));
    return Buffer.concat([length, body, check]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 2, 0, 0, 0], 8);
  const row = Buffer.concat([Buffer.from([0]), Buffer.alloc(size * 3, Buffer.from([255, 0, 0]))]);
  const rows = Buffer.concat(Array.from({ length: size }, () => row));
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", header),
    chunk("IDAT", zlib.deflateSync(rows)), chunk("IEND", Buffer.alloc(0))]);
}

const cell = (text) => new TableCell({ children: [new Paragraph(text)], width: { size: 3000, type: WidthType.DXA } });
const row = (texts, header = false) => new TableRow({ tableHeader: header, children: texts.map(cell) });

const judgment = new Document({
  numbering: {
    config: [{ reference: "claims", levels: [{ level: 0, format: LevelFormat.DECIMAL, text: "%1.", alignment: AlignmentType.START }] }],
  },
  footnotes: { 1: { children: [new Paragraph("见《中华人民共和国民法典》第五百七十七条。")] } },
  sections: [{
    children: [
      new Paragraph({ alignment: AlignmentType.CENTER, children: [new TextRun("民事判决书")] }),
      new Paragraph("原告向本院提出诉讼请求："),
      new Paragraph({ text: "判令被告返还货款。", numbering: { reference: "claims", level: 0 } }),
      new Paragraph({ text: "判令被告支付违约金。", numbering: { reference: "claims", level: 0 } }),
      new Paragraph({ children: [new TextRun("被告应当承担违约责任"), new FootnoteReferenceRun(1), new TextRun("。")] }),
      new Paragraph({ children: [new TextRun("裁判文书见"), new ExternalHyperlink({ link: "https://example.org/", children: [new TextRun("网站")] })] }),
      new Paragraph("附件：财产清单"),
      new Table({ rows: [row(["名称", "数量", "价值"], true), row(["办公桌", "十张", "12000"])] }),
      new Paragraph({ children: [new TextRun("二〇二四年六月十八日"),
        new ImageRun({ type: "png", data: png(8), transformation: { width: 60, height: 60 } })] }),
    ],
  }],
});

const folder = process.argv[2] ?? ".";
fs.writeFileSync(`${folder}/npm-docx-judgment.docx`, await Packer.toBuffer(judgment));
