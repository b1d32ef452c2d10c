// The segment list of the document open in Word or WPS, from the formatting service's classifier,
// handed to the QuorinFormat control. Plain ES5 with XMLHttpRequest, as Internet Explorer (where
// ActiveX controls run) reads it.
//
//   QuorinSegments.format(control, document, serviceUrl, done)
//     reads the paragraphs of `document` (the word processor's document object), asks
//     serviceUrl + "/segments" for their list and calls control.ExecWordStyle(document, seginfo)
//     with the parameters the page set before by control.SetWordStyleParams(styleinfo, pageinfo,
//     otherinfo). done(null, seginfo) after the run, done(error) when the service or the control
//     refused: error.message in the service's words, error.code its machine-readable code.
var QuorinSegments = (function () {
  "use strict";

  // A paragraph's text as the service reads a line: without its paragraph mark (and a table
  // cell's end mark), line breaks inside it as spaces.
  function lineOf(text) {
    return String(text).replace(/[\r\u0007]+$/, "").replace(/[\r\n\u000B\u0007]/g, " ");
  }

  // Every paragraph of the document's main text, in order; each line ends in "\n", so that the
  // service counts an empty last paragraph too.
  function paragraphsOf(document) {
    var paragraphs = document.Paragraphs, count = paragraphs.Count, lines = [];
    for (var i = 1; i <= count; i++) lines.push(lineOf(paragraphs.Item(i).Range.Text) + "\n");
    return { count: count, text: lines.join("") };
  }

  function refusal(request, serviceUrl) {
    // No answer to read: the service is not reached, or its answer is not this page's to read.
    if (request.status === 0)
      return new Error("无法连接排版服务 " + serviceUrl + "：网络不通，或服务未允许本页面的来源（serve --allowed-origin）");
    var error = new Error("HTTP " + request.status);
    try {
      var answer = JSON.parse(request.responseText);
      error = new Error(answer.error);
      error.code = answer.code;
    } catch (ignored) { /* not JSON */ }
    return error;
  }

  function askSegments(serviceUrl, paragraphs, done) {
    var form = new FormData();
    form.append("file", new Blob([paragraphs.text], { type: "text/plain" }), "document.txt");
    var request = new XMLHttpRequest();
    request.open("POST", serviceUrl + "/segments", true);
    request.setRequestHeader("Accept-Language", "zh-CN");
    request.onreadystatechange = function () {
      if (request.readyState !== 4) return;
      if (request.status !== 200) return done(refusal(request, serviceUrl));
      var answer = JSON.parse(request.responseText);
      if (answer.segments.length !== paragraphs.count)
        return done(new Error("段落列表有 " + answer.segments.length + " 条记录，文书却有 " + paragraphs.count + " 个段落"));
      done(null, answer.seginfo);
    };
    request.send(form);
  }

  function format(control, document, serviceUrl, done) {
    askSegments(serviceUrl, paragraphsOf(document), function (error, seginfo) {
      if (error) return done(error);
      try {
        control.ExecWordStyle(document, seginfo);
      } catch (failure) {
        return done(failure);
      }
      done(null, seginfo);
    });
  }

  return { format: format, paragraphsOf: paragraphsOf };
})();
