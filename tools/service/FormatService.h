#pragma once
// What the service does with one request, apart from HTTP: the command line's run on the
// uploaded document, answered as a file, a dump, a preview or the segment list. Every request has
// its own word processor and private folder; nothing is kept between requests.

#include <string>

#include "tools/service/FormatRequest.h"
#include "tools/service/ServiceLimits.h"

namespace service {

struct ServiceAnswer {
  std::string contentType;
  std::string body;
  std::string fileName;  // for Content-Disposition; empty: shown inline
  std::string summary;   // the run's summary as one line of JSON (ASCII); empty when none
};

// POST /format: the formatted document as `request.output` asks: the Word file, the PDF (through
// LibreOffice), docmodel's dump, or for "preview" JSON {"summary", "segments", "pages": [SVG...]};
// the summary (SummaryJson) in the request's language, its close decisions the pages to check.
// Throws ServiceError: 422 "paragraph limit" beyond `limits.maxParagraphs`, 422 "bad input" for a
// document or parameters the run refuses, 422 "run failed" when the control's run fails, 500 "pdf"
// when LibreOffice cannot make the PDF.
ServiceAnswer FormatUpload(const FormatRequest& request, const ServiceLimits& limits);

// POST /segments: JSON {"seginfo", "segments": [{"index", "text", "kind", "target", "variant",
// "mark"}], "kinds": [the style list's kinds]} of the automatic (or given) segment list.
ServiceAnswer SegmentUpload(const FormatRequest& request, const ServiceLimits& limits);

}  // namespace service
