#include "tools/service/FormatService.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "docmodel/docx/DocxError.h"
#include "files/FileError.h"
#include "params/InvalidArgument.h"
#include "params/ParseStyleList.h"
#include "params/StyleRecord.h"
#include "tools/quorin-format/BatchReport.h"
#include "tools/quorin-format/FormatJob.h"
#include "tools/quorin-format/OfficeConversion.h"
#include "tools/quorin-format/ParagraphTexts.h"
#include "tools/quorin-format/PreviewSvg.h"
#include "tools/quorin-format/ScratchFolder.h"
#include "tools/quorin-format/TextFiles.h"
#include "tools/quorin-format/ToolError.h"
#include "tools/service/PrivateFolder.h"
#include "tools/service/ServiceError.h"
#include "tools/service/UploadedDocument.h"
#include "unicode/Utf.h"

namespace service {
namespace {

using Json = nlohmann::ordered_json;

// `ascii`: every character beyond ASCII escaped, as an HTTP header needs it.
std::string Dumped(const Json& json, bool ascii = false) {
  return json.dump(-1, ' ', ascii, Json::error_handler_t::replace);
}

tools::RunParameters ParametersOf(const FormatRequest& request) {
  tools::RunParameters parameters = tools::ReadRunParameters({}, {}, {});
  if (request.styleinfo) parameters.styleinfo = *request.styleinfo;
  if (request.pageinfo) parameters.pageinfo = *request.pageinfo;
  if (request.otherinfo) parameters.otherinfo = *request.otherinfo;
  return parameters;
}

using Clock = std::chrono::steady_clock;

// The whole seconds LibreOffice may take: what is left of the run's time, at most its own limit.
// Throws ServiceError 503 "time limit" when nothing is left.
std::chrono::seconds OfficeTime(Clock::time_point deadline, const ServiceLimits& limits) {
  const auto left = std::chrono::ceil<std::chrono::seconds>(deadline - Clock::now());
  if (left.count() <= 0)
    throw ServiceError(503, "time limit", messages::Say("service.time-limit", std::to_string(limits.timeLimit.count())));
  return std::min(left, limits.pdfTimeLimit);
}

tools::InputDocument ReadWithinLimits(const FormatRequest& request, const tools::ScratchFolder& folder,
                                      const ServiceLimits& limits, Clock::time_point deadline) {
  tools::InputDocument input = ReadUploadedDocument(request.file, folder, OfficeTime(deadline, limits));
  const docmodel::docx::WordFile& source = input.file;
  if (source.content.paragraphs.size() > limits.maxParagraphs)
    throw ServiceError(422, "paragraph limit",
                       messages::Say("service.paragraph-limit", std::to_string(source.content.paragraphs.size()),
                                     std::to_string(limits.maxParagraphs)));
  return input;
}

// A part the server lacks (LibreOffice for an old format or PDF): 503 naming it, not the
// document's fault.
[[noreturn]] void Lacking(const tools::OfficeMissing& error) {
  throw ServiceError(503, "libreoffice", SaidOf(error));
}

// The tool's two failures as answers; anything else is the service's own fault. `work` is given
// the request's private folder, which no answer names.
template <typename Work>
auto Answering(Work work) {
  std::filesystem::path folder;
  try {
    const tools::ScratchFolder scratch;
    folder = scratch.Path();
    return work(scratch);
  } catch (const ServiceError& error) {
    throw ServiceError(error.Status(), error.Cause(), WithoutPrivateFolder(error.GetSaid(), folder));
  } catch (const tools::OfficeMissing& error) {
    Lacking(error);
  } catch (const tools::BadInput& error) {
    throw ServiceError(422, "bad input", WithoutPrivateFolder(SaidOf(error), folder));
  } catch (const files::FileError& error) {
    throw ServiceError(422, "bad input", WithoutPrivateFolder(messages::Say("file.failed", error.what()), folder));
  } catch (const tools::RunFailed& error) {
    throw ServiceError(422, "run failed", WithoutPrivateFolder(SaidOf(error), folder));
  } catch (const std::exception& error) {
    throw ServiceError(500, "internal", WithoutPrivateFolder(messages::Say("service.internal", error.what()), folder));
  }
}

Json SegmentsJson(const std::vector<tools::Segment>& segments) {
  Json list = Json::array();
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const auto& s = segments[i];
    list.push_back({{"index", i},
                    {"text", unicode::ToUtf8(s.currentText)},
                    {"kind", unicode::ToUtf8(s.kind)},
                    {"target", unicode::ToUtf8(s.targetText)},
                    {"variant", unicode::ToUtf8(s.variant)},
                    {"mark", unicode::ToUtf8(s.mark)}});
  }
  return list;
}

Json KindsOf(const std::u16string& styleinfo) {
  params::StyleTable table;
  try {
    params::ParseStyleList(styleinfo, table);
  } catch (const params::InvalidArgument& error) {
    throw tools::BadInput(messages::Say("params.malformed", error.what()));
  }
  Json kinds = Json::array();
  for (const auto& [kind, record] : table.Records()) kinds.push_back(unicode::ToUtf8(kind));
  return kinds;
}

Json PreviewJson(const tools::FormatJob& job, const tools::RunParameters& parameters, messages::Language language) {
  const docmodel::DocumentView view = job.formatted.wordProcessor->View(job.formatted.document);
  tools::PreviewDocument document(view, tools::NoteTextOf(parameters.otherinfo));
  Json pages = Json::array();
  for (const auto& page : view.Pages()) pages.push_back(tools::RenderPageSvg(page, document));
  return {{"summary", tools::SummaryJson(job.summary, language)},
          {"notes", tools::NoteLines(job.summary, language)},
          {"segments", SegmentsJson(job.plan.segments)},
          {"pages", pages}};
}

std::string WordFileOf(const tools::FormatJob& job, const docmodel::docx::WordFile& source,
                       const std::filesystem::path& path) {
  try {
    docmodel::docx::WriteWordFile(path.string(), docmodel::ContentOf(*job.formatted.wordProcessor, job.formatted.document),
                                  &source);
  } catch (const docmodel::docx::DocxError& error) {
    throw tools::BadInput(messages::Say("service.word-file", error.what()));
  }
  return tools::ReadTextFile(path.string());
}

// LibreOffice missing or failing is the service's fault, not the document's.
std::filesystem::path PdfOf(const std::filesystem::path& docx, const tools::ScratchFolder& folder,
                            const ServiceLimits& limits, Clock::time_point deadline) {
  const std::chrono::seconds limit = OfficeTime(deadline, limits);
  try {
    return tools::ConvertWithOffice(docx, "pdf", folder.Path(), limit);
  } catch (const tools::OfficeMissing& error) {
    Lacking(error);
  } catch (const tools::BadInput& error) {
    throw ServiceError(500, "pdf", SaidOf(error));
  }
}

ServiceAnswer Deliver(const FormatRequest& request, const tools::FormatJob& job, const docmodel::docx::WordFile& source,
                      const tools::RunParameters& parameters, const tools::ScratchFolder& folder,
                      const ServiceLimits& limits, Clock::time_point deadline) {
  const std::string summary = Dumped(tools::SummaryJson(job.summary, request.language), true);
  switch (request.output) {
    case OutputKind::Dump:
      return {"text/plain; charset=utf-8", job.formatted.wordProcessor->Dump(job.formatted.document), "", summary};
    case OutputKind::Preview:
      return {"application/json", Dumped(PreviewJson(job, parameters, request.language)), "", summary};
    case OutputKind::Pdf: {
      const auto docx = folder.Path() / "formatted.docx";
      WordFileOf(job, source, docx);
      return {"application/pdf", tools::ReadTextFile(PdfOf(docx, folder, limits, deadline).string()), "formatted.pdf", summary};
    }
    case OutputKind::Docx: break;
  }
  return {"application/vnd.openxmlformats-officedocument.wordprocessingml.document",
          WordFileOf(job, source, folder.Path() / "formatted.docx"), "formatted.docx", summary};
}

}  // namespace

ServiceAnswer FormatUpload(const FormatRequest& request, const ServiceLimits& limits) {
  const Clock::time_point deadline = Clock::now() + limits.timeLimit;
  return Answering([&](const tools::ScratchFolder& folder) {
    const tools::InputDocument input = ReadWithinLimits(request, folder, limits, deadline);
    const docmodel::docx::WordFile& source = input.file;
    const tools::RunParameters parameters = ParametersOf(request);
    tools::FormatJob job = tools::RunFormatJob(source, request.seginfo, parameters, request.host, false, deadline);
    // How the upload was read (text read as GB18030, with its first line) is the clerk's to check.
    for (const auto& note : input.notes)
      job.summary.warnings.push_back(messages::Text(note, messages::Language::English));
    return Deliver(request, job, source, parameters, folder, limits, deadline);
  });
}

ServiceAnswer SegmentUpload(const FormatRequest& request, const ServiceLimits& limits) {
  const Clock::time_point deadline = Clock::now() + limits.timeLimit;
  return Answering([&](const tools::ScratchFolder& folder) {
    const docmodel::docx::WordFile source = ReadWithinLimits(request, folder, limits, deadline).file;
    const tools::RunParameters parameters = ParametersOf(request);
    const tools::SegmentPlan plan = tools::PlanSegments(tools::ParagraphTexts(source.content), request.seginfo, parameters.otherinfo);
    const Json answer = {{"seginfo", unicode::ToUtf8(plan.seginfo)},
                         {"segments", SegmentsJson(plan.segments)},
                         {"kinds", KindsOf(parameters.styleinfo)}};
    return ServiceAnswer{"application/json", Dumped(answer), "", ""};
  });
}

}  // namespace service
