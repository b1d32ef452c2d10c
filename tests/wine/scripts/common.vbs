' Shared by the VBScript tests (wine-session puts it in front of each): checks that count failures,
' the fixture judgment, and the verdict line the runner requires. Wine's cscript ends with status 0
' and no output on an uncaught error, so a test that dies never prints "PASS name".
Option Explicit

Dim failureCount : failureCount = 0

Sub Check(condition, what)
  If Not condition Then
    WScript.Echo "FAIL " & what
    failureCount = failureCount + 1
  End If
End Sub

Sub CheckEqual(actual, expected, what)
  Check actual = expected, what & ": got [" & actual & "], expected [" & expected & "]"
End Sub

' The verdict: "PASS name" as the last line only when nothing failed.
Sub Finish(name)
  If failureCount > 0 Then WScript.Quit 1
  WScript.Echo "PASS " & name
End Sub

' Wine's VBScript has no Join (nor ChrW, nor Round with digits): the items of a list, separated.
Function Joined(items, separator)
  Dim i, text
  text = items(0)
  For i = 1 To UBound(items)
    text = text & separator & items(i)
  Next
  Joined = text
End Function

Sub CheckNear(actual, expected, what)
  Check Abs(actual - expected) < 0.01, what & ": got " & actual & ", expected " & expected
End Sub

' The fixture judgment and the separators, read from judgment.txt beside the script: Wine's
' VBScript has no ChrW and reads a script file as ANSI text, so the scripts stay ASCII and the
' text comes from a UTF-16 file (wine-session writes it from scripts/judgment.txt). Its first line
' is the field and the record separator, then one paragraph a line: text, kind, variant (tabs).
Dim files : Set files = CreateObject("Scripting.FileSystemObject")
Dim fixtureLines
With files.OpenTextFile(files.BuildPath(files.GetParentFolderName(WScript.ScriptFullName), "judgment.txt"), 1, False, -1)
  fixtureLines = Split(Replace(.ReadAll(), vbCr, ""), vbLf)
  .Close
End With
Dim FieldSeparator : FieldSeparator = Left(fixtureLines(0), 1)
Dim RecordSeparator : RecordSeparator = Mid(fixtureLines(0), 2, 1)

' The opening of a fictional judgment: Judgment(i) is paragraph i's [text, kind, variant]. (Wine's
' VBScript crashes on ReDim, so the arrays come from Split.)
Dim Judgment : Judgment = Split(Mid(Joined(fixtureLines, vbLf), 4), vbLf)
Dim paragraphIndex
For paragraphIndex = 0 To UBound(Judgment)
  Judgment(paragraphIndex) = Split(Judgment(paragraphIndex), vbTab)
Next

Function JudgmentText()
  Dim i, texts : texts = Split(Space(UBound(Judgment)), " ")
  For i = 0 To UBound(Judgment)
    texts(i) = Judgment(i)(0)
  Next
  JudgmentText = Joined(texts, vbLf)
End Function

' The segment list of Judgment, each paragraph kept as it is.
Function JudgmentSegments()
  Dim i, records : records = Split(Space(UBound(Judgment)), " ")
  For i = 0 To UBound(Judgment)
    records(i) = Joined(Array(i, Judgment(i)(0), Judgment(i)(1), Judgment(i)(0), Judgment(i)(2), ""), FieldSeparator)
  Next
  JudgmentSegments = Joined(records, RecordSeparator)
End Function

Dim application : Set application = CreateObject("QuorinDocModel.Application")
Dim styles : styles = application.BuiltinParameters("styleinfo")
Dim page : page = application.BuiltinParameters("pageinfo")
Dim placement : placement = application.BuiltinParameters("otherinfo")
