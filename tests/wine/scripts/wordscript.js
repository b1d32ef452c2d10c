// A script written for Word, run unchanged against docmodel's server as "Word.Application": open a
// judgment from a file on disk, read its styles back as Word answers them (Style objects, whose
// default member is the name), format it with the control, save it with SaveAs2, and fail on a
// missing file as Word fails. Then the same with Word files on drive C: the judgment saved as
// .docx, opened, formatted, edited and saved again; and a Word file LibreOffice wrote (the first
// argument: its path on this machine), opened, edited and saved. The native tests read the saved
// files back (read-back).

var Marker = "\u672C\u4EF6\u4E0E\u539F\u672C\u6838\u5BF9\u65E0\u5F02";  // an edit the saved files must show

// The paragraphs' style names of `document`, joined by "|".
function StyleNames(document) {
  var names = [];
  for (var i = 1; i <= document.Paragraphs.Count; ++i) names.push(document.Paragraphs.Item(i).Range.Style.NameLocal);
  return names.join("|");
}

// What a macro writer asks of a document, with Word's documented answers, through the COM server:
// names, saved state, sections, text units, Range.Information, built-in styles by number and by
// English name, which headers exist. `document` was formatted, then saved as `saved`: it is saved
// until the probe edits it.
function MacroProbes(word, document, saved) {
  CheckEqual(word.Version, "14.0", "Application.Version");
  CheckEqual(document.FullName, saved, "Document.FullName after SaveAs2");
  CheckEqual(document.Name, "judgment saved.txt", "Document.Name");
  CheckEqual(document.Path + "\\" + document.Name, saved, "Document.Path");
  CheckEqual(document.Saved, true, "Document.Saved after saving");
  document.Content.InsertAfter("\u3002");
  CheckEqual(document.Saved, false, "Document.Saved after an edit");
  CheckEqual(document.Sections.Count, 1, "Sections.Count");
  CheckEqual(document.Sections(1).PageSetup.Orientation, 0, "PageSetup.Orientation");
  CheckEqual(document.Characters.Count, document.Content.End, "Characters.Count is every character");
  var pages = document.Content.Information(4);
  CheckEqual(document.Range(0, 0).Information(3), 1, "Information(wdActiveEndPageNumber) at the start");
  CheckEqual(document.Content.Information(3), pages, "Information(wdActiveEndPageNumber) at the end");
  CheckEqual(document.Range(0, 0).Information(10), 1, "Information(wdFirstCharacterLineNumber)");
  CheckEqual(document.Range(0, 0).Information(12), false, "Information(wdWithInTable)");
  CheckEqual(document.Styles(-1).NameLocal, "\u6B63\u6587", "Styles(wdStyleNormal)");
  CheckEqual(document.Styles("Normal").NameLocal, "\u6B63\u6587", "Styles(\"Normal\")");
  CheckEqual(document.Sections(1).Headers(1).Exists, true, "the primary header exists");
  var setup = document.Sections(1).PageSetup;
  CheckEqual(document.Sections(1).Headers(2).Exists, setup.DifferentFirstPageHeaderFooter != 0, "the first page's header exists as the setup says");
  CheckEqual(document.Sections(1).Footers(3).Exists, setup.OddAndEvenPagesHeaderFooter != 0, "the even pages' footer exists as the setup says");
  var count = word.Documents.Count;
  document.Close(0);
  CheckEqual(word.Documents.Count, count - 1, "Close takes the document out of Documents");
}

function WordFiles(word, files, textSource) {
  var cases = "C:\\cases";
  if (!files.FolderExists(cases)) files.CreateFolder(cases);
  var docx = cases + "\\judgment.docx", formatted = cases + "\\judgment formatted.docx";
  word.Documents.Open(textSource).SaveAs2(docx, 16);

  var judgment = word.Documents.Open(docx);
  CheckEqual(judgment.Paragraphs.Count, Judgment.length, "paragraphs of the Word file");
  CheckEqual(judgment.Paragraphs.Item(2).Range.Style.NameLocal, "\u6B63\u6587", "the Word file's style before formatting");
  var rows = JudgmentSegments(), expected = [];
  NewControl().SetWordStyle(judgment, SegmentList(rows), styles, page, placement);
  for (var i = 0; i < rows.length; ++i) expected.push("quorin" + rows[i][1] + rows[i][3]);
  CheckEqual(StyleNames(judgment), expected.join("|"), "styles of the formatted Word file");
  judgment.Content.InsertAfter(Marker);
  judgment.SaveAs2(formatted);      // a Word file by its name
  judgment.SaveAs2(formatted, 16);  // and again over it
  var reopened = word.Documents.Open(formatted);
  CheckEqual(StyleNames(reopened), expected.join("|"), "styles of the saved Word file");
  CheckEqual(reopened.Paragraphs.Item(Judgment.length).Range.Text, Judgment[Judgment.length - 1][0] + Marker + "\r",
             "the edit in the saved Word file");

  var outside = cases + "\\libreoffice.docx", edited = cases + "\\libreoffice edited.docx";
  files.CopyFile("Z:" + WScript.Arguments(0).replace(/\//g, "\\"), outside, true);
  var other = word.Documents.Open(outside);
  CheckEqual(other.Paragraphs.Item(1).Range.Text, "\u67D0\u67D0\u5E02\u67D0\u67D0\u533A\u4EBA\u6C11\u6CD5\u9662\r",
             "the first paragraph of LibreOffice's file");
  var count = other.Paragraphs.Count;
  other.Paragraphs.Item(1).Range.Font.Bold = true;
  other.Content.InsertAfter(Marker);
  other.SaveAs2(edited, 16);
  var again = word.Documents.Open(edited);
  CheckEqual(again.Paragraphs.Count, count, "paragraphs of LibreOffice's file saved");
  CheckEqual(again.Paragraphs.Item(1).Range.Font.Bold, -1, "the bold first paragraph saved");

  var missing = cases + "\\no such judgment.docx";
  var refusal = ErrorOf(function () { word.Documents.Open(missing); });
  CheckEqual(refusal && Hex(refusal.number), "0x800A1436", "a missing Word file fails with 5174");
  Check(refusal && refusal.description.indexOf(missing) >= 0, "the refusal names the Word file: " + (refusal && refusal.description));
  var broken = cases + "\\not a word file.docx";
  files.CreateTextFile(broken, true).Write("plain text");
  refusal = ErrorOf(function () { word.Documents.Open(broken); });
  CheckEqual(refusal && Hex(refusal.number), "0x800A1066", "a file that is no Word file fails with 4198");
  Check(refusal && refusal.description.indexOf("not a zip package") >= 0, "the refusal says why: " + (refusal && refusal.description));
}

Run("wordscript", function () {
  var word = new ActiveXObject("Word.Application");
  var files = new ActiveXObject("Scripting.FileSystemObject");
  var folder = files.GetParentFolderName(WScript.ScriptFullName);
  var source = folder + "\\judgment on disk.txt", saved = folder + "\\judgment saved.txt";
  var file = files.CreateTextFile(source, true, true);  // UTF-16, as Windows scripts write text
  file.Write(JudgmentText());
  file.Close();

  var document = word.Documents.Open(source);
  CheckEqual(document.Paragraphs.Count, Judgment.length, "paragraphs opened");
  CheckEqual(document.Paragraphs.Item(1).Range.Style.NameLocal, "\u6B63\u6587", "style before formatting");

  var rows = JudgmentSegments();
  NewControl().SetWordStyle(document, SegmentList(rows), styles, page, placement);
  for (var i = 0; i < rows.length; ++i) {
    var style = document.Paragraphs.Item(i + 1).Range.Style;
    CheckEqual(style.NameLocal, "quorin" + rows[i][1] + rows[i][3], "Range.Style.NameLocal of paragraph " + (i + 1));
    CheckEqual("" + style, style.NameLocal, "the Style object's default member, paragraph " + (i + 1));
  }

  if (files.FileExists(saved)) files.DeleteFile(saved);
  document.SaveAs2(saved, 2);
  var lines = files.OpenTextFile(saved, 1).ReadAll().split("\r\n");
  CheckEqual(lines.length, Judgment.length + 1, "lines saved");

  var missing = folder + "\\no such judgment.docx";
  var refusal = ErrorOf(function () { word.Documents.Open(missing); });
  CheckEqual(refusal && Hex(refusal.number), "0x800A1436", "a missing file fails with 5174");
  Check(refusal && refusal.description.indexOf(missing) >= 0, "the refusal names the path: " + (refusal && refusal.description));

  WordFiles(word, files, source);
  MacroProbes(word, document, saved);
});
