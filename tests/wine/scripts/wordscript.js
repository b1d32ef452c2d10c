// A script written for Word, run unchanged against docmodel's server as "Word.Application": open a
// judgment from a file on disk, read its styles back as Word answers them (Style objects, whose
// default member is the name), format it with the control, save it with SaveAs2, and fail on a
// missing file as Word fails.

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
});
