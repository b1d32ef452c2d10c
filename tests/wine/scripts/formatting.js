// Formatting through the control's dispatch interface, as a court's page scripts it, checked
// through docmodel's objects: SetWordStyle on documents of both profiles, SetWordStyleParams
// followed by ExecWordStyle, and GetVersion's sample run.

// Every paragraph styled after its kind and variant, sized by the default style list, and no
// working bookmark left behind.
function CheckFormatted(document, rows, what) {
  CheckEqual(document.Paragraphs.Count, rows.length, what + " paragraph count");
  var sizes = { CourtName: 22, WritName: 26, CaseNum: 16, ManInfo: 16, WritContent: 16, Judge: 16 };
  for (var i = 0; i < rows.length; ++i) {
    CheckEqual(application.ParagraphStyle(document, i + 1), "quorin" + rows[i][1] + rows[i][3],
               what + " style of paragraph " + (i + 1));
    CheckNear(document.Paragraphs.Item(i + 1).Range.Font.Size, sizes[rows[i][1]], what + " size of paragraph " + (i + 1));
  }
  CheckEqual(application.BookmarkNames(document), "", what + " bookmarks");
  CheckNear(document.PageSetup.TopMargin, 70.9, what + " top margin");
  CheckNear(document.PageSetup.LeftMargin, 87.9, what + " left margin");
}

Run("formatting", function () {

  // SetWordStyle on both profiles; its result variant stays empty.
  var profiles = ["Word", "Wps"];
  for (var p = 0; p < profiles.length; ++p) {
    var document = application.OpenText(JudgmentText(), profiles[p]);
    var rows = JudgmentSegments();
    rows[3][2] = "\u539F\u544A\uFF1A\u7532\u6709\u9650\u516C\u53F8\u3002";  // the plaintiff's text is corrected
    var result = NewControl().SetWordStyle(document, SegmentList(rows), styles, page, placement);
    CheckEqual(typeof result, "undefined", profiles[p] + " SetWordStyle result");
    CheckFormatted(document, rows, profiles[p]);
    CheckEqual(document.Paragraphs.Item(4).Range.Text, rows[3][2] + "\r", profiles[p] + " corrected text");
  }

  // Parameters kept by SetWordStyleParams serve two ExecWordStyle runs on two documents.
  var control = NewControl();
  CheckEqual(control.SetWordStyleParams(styles, page, placement), 0, "SetWordStyleParams result");
  for (var run = 1; run <= 2; ++run) {
    var kept = application.OpenText(JudgmentText(), "Word");
    CheckEqual(control.ExecWordStyle(kept, SegmentList(JudgmentSegments())), 1, "ExecWordStyle result, run " + run);
    CheckFormatted(kept, JudgmentSegments(), "ExecWordStyle run " + run);
  }

  // GetVersion formats the sample document "D:\1.doc" in the registered "Word.Application".
  CheckEqual(NewControl().GetVersion(), "1.0.2.3", "GetVersion");
  var sample = application.ActiveDocument;
  CheckEqual(sample.Paragraphs.Count, 45, "sample paragraph count");
  CheckEqual(application.ParagraphStyle(sample, 39), "quorinCourtName1", "sample court name style");
  CheckEqual(application.Visible, true, "GetVersion leaves the word processor visible");
});
