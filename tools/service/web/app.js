// The clerk's page: the uploaded judgment's paragraphs with their kinds, a preview of the pages
// for the segment list as corrected, and downloads. Every step is one request to this service.
"use strict";

const FIELD = "\u25BC";   // ▼ between the fields of a segment record
const RECORD = "\u25B2";  // ▲ between records

const page = {
  file: null,      // the chosen File
  segments: [],    // records as /segments answered them, kinds as corrected
  kinds: [],
};

const $ = (id) => document.getElementById(id);

function say(text, failed) {
  $("status").textContent = text;
  $("status").classList.toggle("error", Boolean(failed));
}

function seginfo() {
  return page.segments
    .map((s) => [s.index, s.text, s.kind, s.target, s.variant, s.mark].join(FIELD))
    .join(RECORD);
}

function form(extra) {
  const data = new FormData();
  data.append("file", page.file, page.file.name);
  data.append("host", $("host").value);
  for (const [name, value] of Object.entries(extra)) data.append(name, value);
  return data;
}

async function post(path, extra) {
  const response = await fetch(path, { method: "POST", body: form(extra) });
  if (!response.ok) {
    let message = response.status + " " + response.statusText;
    try { message = (await response.json()).error; } catch (ignored) { /* not JSON */ }
    throw new Error(message);
  }
  return response;
}

function kindSelect(segment) {
  const select = document.createElement("select");
  select.className = "kind";
  for (const kind of page.kinds) select.add(new Option(kind, kind, false, kind === segment.kind));
  if (!page.kinds.includes(segment.kind)) select.add(new Option(segment.kind, segment.kind, true, true));
  select.addEventListener("change", () => {
    segment.kind = select.value;
    preview();
  });
  return select;
}

function showSegments() {
  const body = $("segments");
  body.replaceChildren();
  for (const segment of page.segments) {
    const row = body.insertRow();
    if (segment.mark === "s") row.className = "blank";
    row.insertCell().textContent = segment.index + 1;
    row.insertCell().append(kindSelect(segment));
    const text = row.insertCell();
    text.className = "text";
    text.textContent = segment.target || "(removed)";
    text.title = segment.text;
  }
}

// The pages whose note or fitting one line of room would decide otherwise, to check in Word.
function showChecks(decisions) {
  const list = $("checks");
  list.replaceChildren();
  for (const decision of decisions) {
    const item = document.createElement("li");
    item.textContent = decision.message;
    list.append(item);
  }
  list.hidden = decisions.length === 0;
}

async function preview() {
  say("Formatting…");
  try {
    const answer = await (await post("/format", { output: "preview", seginfo: seginfo() })).json();
    const pages = $("pages");
    pages.replaceChildren();
    for (const svg of answer.pages) {
      const holder = document.createElement("div");
      holder.className = "page";
      holder.innerHTML = svg;  // our own SVG, its texts escaped by the service
      pages.append(holder);
    }
    const s = answer.summary;
    $("summary").textContent = `${s.paragraphs} paragraphs on ${s.pages} pages` + (s.blankPageNote ? ", blank-page note" : "");
    showChecks(s.closeDecisions);
    document.body.dataset.previews = Number(document.body.dataset.previews) + 1;
    say(`Formatted ${page.file.name}: ${s.pages} pages.` + (s.warnings.length ? " Warnings: " + s.warnings.join("; ") : ""),
        s.warnings.length > 0);
  } catch (error) {
    say("Cannot format: " + error.message, true);
  }
}

async function open(file) {
  page.file = file;
  say("Reading " + file.name + "…");
  try {
    const answer = await (await post("/segments", {})).json();
    page.segments = answer.segments;
    page.kinds = answer.kinds;
    showSegments();
    $("work").hidden = false;
    await preview();
  } catch (error) {
    $("work").hidden = true;
    say("Cannot read " + file.name + ": " + error.message, true);
  }
}

async function download(output) {
  say("Making the " + output + "…");
  try {
    const response = await post("/format", { output, seginfo: seginfo() });
    const blob = await response.blob();
    const name = page.file.name.replace(/\.[^.]*$/, "") + "-formatted." + output;
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    say(`Downloaded ${name} (${blob.size} bytes).`);
  } catch (error) {
    say("Cannot make the " + output + ": " + error.message, true);
  }
}

$("file").addEventListener("change", () => { if ($("file").files.length) open($("file").files[0]); });
$("host").addEventListener("change", () => { if (page.file) preview(); });
$("download-docx").addEventListener("click", () => download("docx"));
$("download-pdf").addEventListener("click", () => download("pdf"));
const drop = $("drop");
drop.addEventListener("dragover", (event) => { event.preventDefault(); drop.classList.add("over"); });
drop.addEventListener("dragleave", () => drop.classList.remove("over"));
drop.addEventListener("drop", (event) => {
  event.preventDefault();
  drop.classList.remove("over");
  if (event.dataTransfer.files.length) open(event.dataTransfer.files[0]);
});
