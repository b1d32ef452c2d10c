// Hostile calls from a page script: wrong types, wrong argument counts and huge strings. Each one
// fails with COM's own error or an exception that carries a short description, or (a document
// that is not an object) gets the control's message and formats nothing; none of them changes the
// document, and the control answers the next valid call.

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

  // A document that is not an object: the control shows "没有取得IDispatchPtr" (a message box
  // without a display returns at once here) and returns without formatting, whether or not the
  // script uses the result. [what, call, expected result]
  var notDocuments = [
    ["null for SetWordStyle's document", function () { return control.SetWordStyle(null, segments, styles, page, placement); },
     undefined],
    ["undefined for SetWordStyle's document",
     function () { return control.SetWordStyle(undefined, segments, styles, page, placement); }, undefined],
    ["null for ExecWordStyle's document", function () { return control.ExecWordStyle(null, segments); }, 0],
    ["undefined for ExecWordStyle's document", function () { return control.ExecWordStyle(undefined, segments); }, 0],
    ["a number for the document", function () { return control.ExecWordStyle(7, segments); }, 0],
    ["a huge text for the document", function () { return control.ExecWordStyle(huge, segments); }, 0]
  ];
  for (var n = 0; n < notDocuments.length; ++n) {
    var result = "no result", failure = ErrorOf(function () { result = notDocuments[n][1](); });
    Check(failure === null, notDocuments[n][0] + ": " + (failure ? Hex(failure.number) + " " + failure.message : ""));
    CheckEqual(result, notDocuments[n][2], notDocuments[n][0]);
  }

  // [what, call, expected code, a word the exception's description must hold]. Numbers for texts
  // convert to text, as the platform's dispatch converts them, and then fail the parse.
  var refused = [
    ["a number for the segment list", function () { control.ExecWordStyle(document, 42); }, InvalidArgument, "seginfo"],
    ["a number for styleinfo", function () { control.SetWordStyleParams(1, page, placement); }, InvalidArgument, "styleinfo"],
    ["an object for styleinfo", function () { control.SetWordStyleParams(application, page, placement); }, TypeMismatch],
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
