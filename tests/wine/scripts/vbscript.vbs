' A court's page written in VBScript: the control created by its ProgID formats a judgment, passed
' by reference as VBScript passes variables; Nothing for the document takes the message path and
' formats nothing; a malformed parameter string is caught with On Error Resume Next and read from
' Err.Description; the control keeps working.

Const InvalidArgument = &H80070057

Dim control : Set control = CreateObject("QUORINFORMAT.QuorinFormatCtrl.1")
Dim document : Set document = application.OpenText(JudgmentText(), "Word")
Dim segments : segments = JudgmentSegments()
Dim untouched : untouched = application.Dump(document)

' Nothing for the document: no error, nothing formatted, ExecWordStyle answers 0.
control.SetWordStyle Nothing, segments, styles, page, placement
CheckEqual control.ExecWordStyle(Nothing, segments), 0, "ExecWordStyle with Nothing"
CheckEqual application.Dump(document), untouched, "the document after the calls with Nothing"

' A segment record of three fields: the error and its description, the document untouched.
On Error Resume Next
control.SetWordStyle document, Joined(Array("0", "x", "CourtName"), FieldSeparator), styles, page, placement
Dim number : number = Err.Number
Dim description : description = Err.Description
On Error GoTo 0
CheckEqual Hex(number), Hex(InvalidArgument), "the malformed segment list's error"
Check InStr(description, "seginfo") > 0 And InStr(description, "6 required") > 0, _
      "the description [" & description & "] names seginfo and its 6 fields"
CheckEqual application.Dump(document), untouched, "the document after the malformed segment list"

' The same control formats the document; then SetWordStyleParams and ExecWordStyle a second one.
control.SetWordStyle document, segments, styles, page, placement
Dim i
For i = 0 To UBound(Judgment)
  CheckEqual application.ParagraphStyle(document, i + 1), "quorin" & Judgment(i)(1) & Judgment(i)(2), _
             "style of paragraph " & (i + 1)
Next
CheckNear document.PageSetup.LeftMargin, 87.9, "left margin"
CheckEqual application.BookmarkNames(document), "", "bookmarks"

Dim kept : Set kept = application.OpenText(JudgmentText(), "Word")
CheckEqual control.SetWordStyleParams(styles, page, placement), 0, "SetWordStyleParams"
CheckEqual control.ExecWordStyle(kept, segments), 1, "ExecWordStyle"
CheckEqual application.ParagraphStyle(kept, 2), "quorinWritName1", "ExecWordStyle's title style"

Finish "vbscript"
