// Shared by the script tests (wine-session puts it in front of each): checks that collect
// failures, the fixtures, and the verdict line the runner requires. Wine's cscript ends with
// status 0 and no output on an uncaught error, so every test runs inside Run.

var failures = [];

function Hex(number) { return "0x" + (number >>> 0).toString(16).toUpperCase(); }

function Check(condition, what) { if (!condition) failures.push(what); }

function CheckEqual(actual, expected, what) {
  if (actual !== expected) failures.push(what + ": got [" + actual + "], expected [" + expected + "]");
}

function CheckNear(actual, expected, what) {
  if (!(Math.abs(actual - expected) < 0.01)) failures.push(what + ": got " + actual + ", expected " + expected);
}

// The error a call raises (its number and message), or null when it succeeds.
function ErrorOf(call) {
  try { call(); } catch (e) { return e; }
  return null;
}

// Runs the named test's body; the last line printed is "PASS name" only when nothing failed.
function Run(name, body) {
  try {
    body();
  } catch (e) {
    failures.push("uncaught " + Hex(e.number) + " " + e.message);
  }
  for (var i = 0; i < failures.length; ++i) WScript.Echo("FAIL " + failures[i]);
  if (failures.length > 0) WScript.Quit(1);
  WScript.Echo("PASS " + name);
}

var FieldSeparator = "\u25BC", RecordSeparator = "\u25B2";

// A segment list of [current text, kind, target text, variant, mark] rows, indexed from 0.
function SegmentList(rows) {
  var records = [];
  for (var i = 0; i < rows.length; ++i) records.push([i].concat(rows[i]).join(FieldSeparator));
  return records.join(RecordSeparator);
}

// The opening of a fictional judgment: [text, kind, variant], one paragraph each.
var Judgment = [
  ["\u67D0\u67D0\u5E02\u4E2D\u7EA7\u4EBA\u6C11\u6CD5\u9662", "CourtName", "1"],  // court
  ["\u6C11\u4E8B\u5224\u51B3\u4E66", "WritName", "1"],                            // title
  ["\uFF082024\uFF09\u67D001\u6C11\u521D1\u53F7", "CaseNum", "1"],                // case number
  ["\u539F\u544A\uFF1A\u7532\u516C\u53F8\u3002", "ManInfo", "0"],                 // plaintiff
  ["\u88AB\u544A\uFF1A\u4E59\u516C\u53F8\u3002", "ManInfo", "0"],                 // defendant
  ["\u672C\u9662\u7ECF\u5BA1\u7406\u67E5\u660E\u3002", "WritContent", "0"],       // body
  ["\u5BA1\u5224\u5458\u3000\u5F20\u4E09", "Judge", "0"]                          // judge
];

function JudgmentText() {
  var lines = [];
  for (var i = 0; i < Judgment.length; ++i) lines.push(Judgment[i][0]);
  return lines.join("\n");
}

// The segment list of Judgment, each paragraph kept as it is.
function JudgmentSegments() {
  var rows = [];
  for (var i = 0; i < Judgment.length; ++i) rows.push([Judgment[i][0], Judgment[i][1], Judgment[i][0], Judgment[i][2], ""]);
  return rows;
}

var application = new ActiveXObject("QuorinDocModel.Application");
function NewControl() { return new ActiveXObject("QUORINFORMAT.QuorinFormatCtrl.1"); }
function Builtin(name) { return application.BuiltinParameters(name); }
// The module's built-in style list and the sample's page and placement strings.
var styles = Builtin("styleinfo"), page = Builtin("pageinfo"), placement = Builtin("otherinfo");
