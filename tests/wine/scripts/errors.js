// What a script sees when a parameter string or the word processor refuses a call: the cause's
// description, a document the refused call did not touch, and a control that still works.

var InvalidArgument = 0x80070057;

Run("errors", function () {
  var control = NewControl();
  var document = application.OpenText(JudgmentText(), "Word");
  var untouched = application.Dump(document);
  var segments = SegmentList(JudgmentSegments());
  var F = FieldSeparator;

  // [what, seginfo, styleinfo, the words the description must hold]
  var malformed = [
    ["a segment record of three fields", "0" + F + "x" + F + "CourtName", styles, ["seginfo", "record 0", "6 required"]],
    ["a style record of one field", segments, "CourtName", ["styleinfo", "CourtName", "4 required"]],
    ["a short font list", segments, "Judge" + F + "a|b" + F + "c" + F + "d", ["styleinfo", "font list", "23 required"]]
  ];
  for (var i = 0; i < malformed.length; ++i) {
    var row = malformed[i];
    var error = ErrorOf(function () { control.SetWordStyle(document, row[1], row[2], page, placement); });
    Check(error !== null, row[0] + ": no error");
    if (error === null) continue;
    CheckEqual(Hex(error.number), Hex(InvalidArgument), row[0] + " code");
    for (var w = 0; w < row[3].length; ++w)
      Check(error.message.indexOf(row[3][w]) >= 0, row[0] + ": [" + error.message + "] lacks [" + row[3][w] + "]");
  }
  CheckEqual(application.Dump(document), untouched, "the document after the malformed strings");

  // The same text through SetWordStyleParams.
  var kept = ErrorOf(function () { control.SetWordStyleParams(malformed[1][2], page, placement); });
  Check(kept !== null && kept.message.indexOf("styleinfo") >= 0, "SetWordStyleParams with a malformed styleinfo");

  // ExecWordStyle on a WPS-like document fails at the ScreenUpdating write, before any formatting,
  // with the word processor's description: also when the script uses the result, which it asks
  // for as a method call or a property read at once.
  var wps = application.OpenText(JudgmentText(), "Wps");
  var refusal = ErrorOf(function () { control.ExecWordStyle(wps, segments); });
  Check(refusal !== null && refusal.message.length > 0, "ExecWordStyle on a WPS document: no described error");
  var used = ErrorOf(function () { var finished = control.ExecWordStyle(wps, segments); return finished; });
  Check(used !== null, "ExecWordStyle on a WPS document, result used: no error");
  if (refusal !== null && used !== null) {
    CheckEqual(Hex(used.number), Hex(refusal.number), "the code when the result is used");
    CheckEqual(used.message, refusal.message, "the description when the result is used");
  }
  Check(application.ParagraphStyle(wps, 1).indexOf("quorin") !== 0, "the WPS document was formatted");

  // The control still works.
  control.SetWordStyle(document, segments, styles, page, placement);
  CheckEqual(application.ParagraphStyle(document, 1), "quorinCourtName1", "SetWordStyle after the errors");
});
