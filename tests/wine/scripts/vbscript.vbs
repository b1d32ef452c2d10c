' A court's page written in VBScript: the control created by its ProgID formats a judgment, passed
' by reference as VBScript passes variables; Nothing for the document takes the message path and
' formats nothing; a malformed parameter string is caught with On Error Resume Next and read from
' Err.Description, a failing step from Err.Source, and VBScript's own numbers for a wrong argument
' count and a wrong argument type; the control keeps working.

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

' What VBScript shows of failures: the failing step as Err.Source (a document whose application
' has no ScreenUpdating), and its own numbers for the dispatch errors it knows: 450 for a wrong
' number of arguments, 13 for an object where a text belongs.
Dim wps : Set wps = application.OpenText(JudgmentText(), "Wps")
On Error Resume Next
control.ExecWordStyle wps, segments
Dim source : source = Err.Source
Err.Clear
control.GetCtrlGuid 1
Dim countNumber : countNumber = Err.Number
Err.Clear
control.SetWordStyleParams document, page, placement
Dim typeNumber : typeNumber = Err.Number
On Error GoTo 0
CheckEqual source, "QuorinFormat: ScreenUpdating", "Err.Source of the failed ExecWordStyle"
CheckEqual countNumber, 450, "Err.Number of a call with a wrong number of arguments"
CheckEqual typeNumber, 13, "Err.Number of an object where a text belongs"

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
