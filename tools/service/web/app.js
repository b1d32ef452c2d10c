// The clerk's page: the uploaded judgment's paragraphs with their kinds, a preview of the pages
// for the segment list as corrected, and downloads. Every step is one request to this service.
// Its words come from the service's catalogue (GET /messages) in the reader's language: Chinese
// unless the browser prefers English or the reader switched.
"use strict";

const FIELD = "\u25BC";   // ▼ between the fields of a segment record
const RECORD = "\u25B2";  // ▲ between records

const page = {
  file: null,      // the chosen File
  segments: [],    // records as /segments answered them, kinds as corrected
  kinds: [],
  corrected: false,  // the clerk changed a kind
  language: "zh",  // "zh" or "en"
  words: {},       // catalogue id to words in that language
};

const $ = (id) => document.getElementById(id);

// The catalogue's words for `id`, its places {1}, {2}, … filled with `values`.
function words(id, ...values) {
  const text = page.words[id];
  if (text === undefined) return [id, ...values].join(" ");
  return text.replace(/\{(\d+)\}/g, (place, n) => (n >= 1 && n <= values.length ? String(values[n - 1]) : place));
}

function kindName(kind) {
  return page.words["kind." + kind] || kind;
}

function preferredLanguage() {
  const chosen = localStorage.getItem("quorin-language");
  if (chosen === "zh" || chosen === "en") return chosen;
  for (const tag of navigator.languages || [navigator.language || ""]) {
    if (tag.toLowerCase().startsWith("zh")) return "zh";
    if (tag.toLowerCase().startsWith("en")) return "en";
  }
  return "zh";
}

async function speak(language) {
  const answer = await (await fetch("/messages?lang=" + language)).json();
  page.language = answer.language;
  page.words = answer.messages;
  document.documentElement.lang = page.language === "zh" ? "zh-CN" : "en";
  document.title = words("page.title");
  for (const element of document.querySelectorAll("[data-say]")) element.textContent = words(element.dataset.say);
  if (page.segments.length) showSegments();
  showProfiles();
}

// `notes`: what the run did not keep, in a clerk's words; shown as notes, not as a failure.
function say(text, failed, notes) {
  const status = $("status");
  status.replaceChildren(text);
  status.classList.toggle("error", Boolean(failed));
  if (notes && notes.length) {
    const note = document.createElement("span");
    note.className = "note";
    note.textContent = " " + words("page.notes", notes.join(page.language === "zh" ? "；" : "; "));
    status.append(note);
  }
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
  if ($("profile").value) data.append("profile", $("profile").value);
  for (const [name, value] of Object.entries(extra)) data.append(name, value);
  return data;
}

async function post(path, extra) {
  const headers = { "Accept-Language": page.language === "zh" ? "zh-CN" : "en" };
  const response = await fetch(path, { method: "POST", body: form(extra), headers });
  if (!response.ok) {
    let message = response.status + " " + response.statusText;
    try { message = (await response.json()).error; } catch (ignored) { /* not JSON */ }
    throw new Error(message);
  }
  return response;
}

function kindSelect(segment, row) {
  const select = document.createElement("select");
  select.className = "kind";
  select.setAttribute("aria-label", words("page.column-kind") + " " + row);
  for (const kind of page.kinds) select.add(new Option(kindName(kind), kind, false, kind === segment.kind));
  if (!page.kinds.includes(segment.kind)) select.add(new Option(segment.kind, segment.kind, true, true));
  select.addEventListener("change", () => {
    segment.kind = select.value;
    page.corrected = true;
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
    row.insertCell().append(kindSelect(segment, segment.index + 1));
    const text = row.insertCell();
    text.className = "text";
    text.textContent = segment.target || words("page.removed");
    text.title = segment.text;
  }
}

function enlarge(svg, label) {
  $("enlarged").setAttribute("aria-label", label);
  $("enlarged-page").innerHTML = svg;
  $("enlarged").showModal();
  $("close-enlarged").focus();
}

function showPages(svgs) {
  const pages = $("pages");
  pages.replaceChildren();
  svgs.forEach((svg, i) => {
    const holder = document.createElement("button");
    holder.type = "button";
    holder.className = "page";
    holder.setAttribute("aria-label", words("page.page-picture", i + 1));
    holder.innerHTML = svg;  // our own SVG, its texts escaped by the service
    holder.addEventListener("click", () => enlarge(svg, words("preview.page", i + 1)));
    pages.append(holder);
  });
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
  say(words("page.formatting"));
  try {
    const answer = await (await post("/format", { output: "preview", seginfo: seginfo() })).json();
    showPages(answer.pages);
    const s = answer.summary;
    $("summary").textContent = words(s.blankPageNote ? "page.summary-note" : "page.summary", s.paragraphs, s.pages);
    showChecks(s.closeDecisions);
    document.body.dataset.previews = Number(document.body.dataset.previews) + 1;
    say(words("page.formatted", page.file.name, s.pages), false, answer.notes);
  } catch (error) {
    say(words("page.cannot-format", error.message), true);
  }
}

// Reads `file`'s segment list (after a change of profile, the clerk's corrections are sent back
// and kept: the answer brings that profile's kinds).
async function open(file) {
  const keep = file === page.file && page.corrected;
  page.file = file;
  page.corrected = keep;
  say(words("page.reading", file.name));
  try {
    const answer = await (await post("/segments", keep ? { seginfo: seginfo() } : {})).json();
    page.segments = answer.segments;
    page.kinds = answer.kinds;
    showSegments();
    $("work").hidden = false;
    $("download-docx").disabled = $("download-pdf").disabled = false;
    await preview();
  } catch (error) {
    $("work").hidden = true;
    $("download-docx").disabled = $("download-pdf").disabled = true;
    say(words("page.cannot-read", file.name, error.message), true);
  }
}

async function download(output) {
  say(words("page.making", output));
  try {
    const response = await post("/format", { output, seginfo: seginfo() });
    const blob = await response.blob();
    const name = page.file.name.replace(/\.[^.]*$/, "") + "-formatted." + output;
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    say(words("page.downloaded", name, blob.size));
  } catch (error) {
    say(words("page.cannot-make", output, error.message), true);
  }
}

// The court profiles the service offers (serve --profile-dir); none: the choice stays hidden.
let profiles = [];
function showProfiles() {
  const select = $("profile");
  const chosen = select.value;
  select.replaceChildren(new Option(words("page.profile-built-in"), ""));
  for (const name of profiles) select.add(new Option(name, name, false, name === chosen));
  $("profile-choice").hidden = profiles.length === 0;
}

async function loadProfiles() {
  try {
    profiles = (await (await fetch("/profiles")).json()).profiles || [];
  } catch (ignored) {
    profiles = [];
  }
  showProfiles();
}

$("file").addEventListener("change", () => { if ($("file").files.length) open($("file").files[0]); });
$("host").addEventListener("change", () => { if (page.file) preview(); });
$("profile").addEventListener("change", () => { if (page.file) open(page.file); });
$("download-docx").addEventListener("click", () => download("docx"));
$("download-pdf").addEventListener("click", () => download("pdf"));
$("close-enlarged").addEventListener("click", () => $("enlarged").close());
$("language").addEventListener("click", () => {
  const other = page.language === "zh" ? "en" : "zh";
  localStorage.setItem("quorin-language", other);
  speak(other);
});
const drop = $("drop");
drop.addEventListener("dragover", (event) => { event.preventDefault(); drop.classList.add("over"); });
drop.addEventListener("dragleave", () => drop.classList.remove("over"));
drop.addEventListener("drop", (event) => {
  event.preventDefault();
  drop.classList.remove("over");
  if (event.dataTransfer.files.length) open(event.dataTransfer.files[0]);
});

Promise.all([speak(preferredLanguage()), loadProfiles()]).then(() => { document.body.dataset.ready = "1"; });
