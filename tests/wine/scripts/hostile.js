// Hostile calls from a page script: wrong types, wrong argument counts and huge strings. Each one
// fails with COM's own error or an exception that carries a short description; none of them
// changes the document, and the control answers the next valid call.

var TypeMismatch = 0x80020005, BadParamCount = 0x8002000E, MemberNotFound = 0x80020003,
    InvalidArgument = 0x80070057, NoSuchMember = 0x800A01B6;

// A text of at least `length` characters made of `unit`.
function Repeated(unit, length) {
  var text = unit;
  while (text.length < length) text += text;
  return text;
}

Run("hostile", function () {
  var control = NewControl();
  var document = application.OpenText(JudgmentText(), "Word");
  var untouched = application.Dump(document);
  var segments = SegmentList(JudgmentSegments());
  var huge = Repeated("x", 1000000);

  // [what, call, expected code, a word the exception's description must hold]
  var refused = [
    ["null for the document", function () { control.SetWordStyle(null, segments, styles, page, placement); }, TypeMismatch],
    ["undefined for the document", function () { control.ExecWordStyle(undefined, segments); }, TypeMismatch],
    ["a number for the document", function () { control.ExecWordStyle(7, segments); }, TypeMismatch],
    ["a text for the document", function () { control.ExecWordStyle("D:\\1.doc", segments); }, TypeMismatch],
    ["a huge text for the document", function () { control.ExecWordStyle(huge, segments); }, TypeMismatch],
    ["a number for the segment list", function () { control.ExecWordStyle(document, 42); }, TypeMismatch],
    ["a number for styleinfo", function () { control.SetWordStyleParams(1, page, placement); }, TypeMismatch],
    ["a fraction for pageinfo", function () { control.SetWordStyleParams(styles, 1.5, placement); }, TypeMismatch],
    ["a boolean for otherinfo", function () { control.SetWordStyle(document, segments, styles, page, true); }, TypeMismatch],
    ["no arguments", function () { control.SetWordStyle(); }, BadParamCount],
    ["too few arguments", function () { control.ExecWordStyle(document); }, BadParamCount],
    ["one argument short", function () { control.SetWordStyle(document, segments, styles, page); }, BadParamCount],
    ["one argument too many", function () { control.SetWordStyleParams(styles, page, placement, ""); }, BadParamCount],
    ["an argument for a method without", function () { control.GetCtrlGuid(1); }, BadParamCount],
    ["a script object for the document", function () { control.ExecWordStyle({}, segments); }, MemberNotFound, "0x80020003"],
    ["the application for the document", function () { control.SetWordStyle(application, segments, styles, page, placement); },
     MemberNotFound, "DISPID 0x1"],
    ["a huge styleinfo", function () { control.SetWordStyle(document, segments, huge, page, placement); }, InvalidArgument, "styleinfo"],
    ["a huge segment list", function () { control.ExecWordStyle(document, huge); }, InvalidArgument, "seginfo"],
    ["a huge member name", function () { control[huge](); }, NoSuchMember]
  ];
  for (var i = 0; i < refused.length; ++i) {
    var what = refused[i][0], error = ErrorOf(refused[i][1]);
    Check(error !== null, what + ": no error");
    if (error === null) continue;
    CheckEqual(Hex(error.number), Hex(refused[i][2]), what);
    if (refused[i][3]) {
      // The cause's own description, short enough to read: not an echo of the input.
      Check(error.message.indexOf(refused[i][3]) >= 0 && error.message.length < 300,
            what + ": description [" + error.message.substr(0, 300) + "]");
    }
    CheckEqual(control.GetCtrlGuid(), "1.0.0.15c3e7a10-6b2d-4f81-9e4a-2d7c0b8f3a61", "GetCtrlGuid after " + what);
  }
  CheckEqual(application.Dump(document), untouched, "the document after the refused calls");

  // The same control formats the document, with a huge paragraph text written in.
  var rows = JudgmentSegments();
  rows[5][2] = Repeated("\u6587\u5B57\u3002", 200000);
  control.SetWordStyle(document, SegmentList(rows), styles, page, placement);
  CheckEqual(document.Paragraphs.Item(6).Range.Text.length, rows[5][2].length + 1, "the huge paragraph's length");
  CheckEqual(application.ParagraphStyle(document, 6), "quorinWritContent0", "the huge paragraph's style");
  CheckEqual(application.ParagraphStyle(document, 1), "quorinCourtName1", "the court name's style");
  Check(application.PageCount(document) > 100, "the huge paragraph fills many pages");
});
