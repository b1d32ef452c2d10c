#pragma once
// A table's, row's and cell's properties in a Word file as the values layout reads, read once
// when the file is. Only the current properties count: the old ones that a tracked change of them
// holds (w:tblPrChange, w:tblGridChange, w:trPrChange, w:tcPrChange) are not read.

#include "docmodel/text/TableFormat.h"
#include "docmodel/docx/WordXml.h"

namespace docmodel::docx {

// A <w:tbl>'s w:tblInd and w:tblCellMar (w:tblPr) and the columns of its w:tblGrid.
TableFormat ReadTableFormat(XmlNode tbl);
// A <w:tr>'s w:cantSplit, w:tblHeader and w:trHeight (w:trPr). A height is exact when its
// w:hRule says "exact", else a minimum.
RowFormat ReadRowFormat(XmlNode tr);
// A <w:tc>'s w:tcW, w:gridSpan and w:tcMar (w:tcPr).
CellFormat ReadCellFormat(XmlNode tc);

}  // namespace docmodel::docx
