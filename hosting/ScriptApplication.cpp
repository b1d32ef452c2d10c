#include "hosting/ScriptApplication.h"

#include <stdexcept>

#include "automation/AutomationError.h"
#include "automation/Variant.h"
#include "docmodel/docx/WordFiles.h"
#include "params/BuiltinParameters.h"
#include "unicode/AsciiCase.h"
#include "unicode/Utf.h"

namespace hosting {
namespace {

using docmodel::BookmarkSnapshot;
using docmodel::DocumentView;
using docmodel::HostProfile;
using docmodel::ParagraphsFromText;
using docmodel::WordProcessor;

using automation::AutomationObject;
using automation::Variant;

// DISPIDs of the extra members, clear of Word's.
enum ExtraMember : automation::DispId {
  kOpenText = 0x7101,
  kDump,
  kParagraphStyle,
  kPageCount,
  kBookmarkNames,
  kBuiltinParameters,
};

struct ExtraName {
  std::u16string_view name;
  automation::DispId id;
  std::size_t minArgs, maxArgs;
};

constexpr ExtraName kExtraMembers[] = {
    {u"OpenText", kOpenText, 1, 2},         {u"Dump", kDump, 1, 1},
    {u"ParagraphStyle", kParagraphStyle, 2, 2}, {u"PageCount", kPageCount, 1, 1},
    {u"BookmarkNames", kBookmarkNames, 1, 1}, {u"BuiltinParameters", kBuiltinParameters, 1, 1},
};

ScriptApplication* liveInstance = nullptr;

bool SameName(std::u16string_view a, std::u16string_view b) { return unicode::EqualsIgnoringAsciiCase(a, b); }

const ExtraName* FindExtra(automation::DispId id) {
  for (const ExtraName& extra : kExtraMembers)
    if (extra.id == id) return &extra;
  return nullptr;
}

[[noreturn]] void Refuse(std::int32_t code, std::u16string description) {
  throw automation::AutomationError(code, u"QuorinDocModel", std::move(description));
}

}  // namespace

ScriptApplication::ScriptApplication() : word_(HostProfile::Word), wps_(HostProfile::Wps) {
  // Scripts never read the journal; long runs should not accumulate it.
  word_.Journal().SetRecording(false);
  wps_.Journal().SetRecording(false);
  word_.MapPath(u"D:\\1.doc", params::SampleParagraphs());
  // Documents.Open and SaveAs2 reach Word files and text files, as in Word.
  word_.UseFiles(docmodel::docx::WordFiles());
  wps_.UseFiles(docmodel::docx::WordFiles());
  liveInstance = this;
}

ScriptApplication::~ScriptApplication() {
  if (liveInstance == this) liveInstance = nullptr;
}

automation::DispatchRef ScriptApplication::Instance() {
  if (liveInstance != nullptr) return automation::DispatchRef::Share(liveInstance);
  return automation::MakeDispatch<ScriptApplication>();
}

automation::DispId ScriptApplication::IdOfName(std::u16string_view name) const {
  for (const ExtraName& extra : kExtraMembers)
    if (SameName(extra.name, name)) return extra.id;
  return word_.Application().Get()->IdOfName(name);
}

WordProcessor& ScriptApplication::ProcessorOf(const AutomationObject& document) {
  for (WordProcessor* processor : {&word_, &wps_}) {
    try {
      processor->View(document);
      return *processor;
    } catch (const std::invalid_argument&) {
    }
  }
  Refuse(automation::status::kInvalidArgument, u"not a document of this application");
}

automation::Variant ScriptApplication::Invoke(automation::DispId id, automation::InvokeKind kind,
                                              std::span<const automation::Variant> args) {
  const ExtraName* extra = FindExtra(id);
  if (extra == nullptr) return word_.Application().Invoke(id, kind, {args.begin(), args.end()});
  if (args.size() < extra->minArgs || args.size() > extra->maxArgs)
    Refuse(automation::status::kBadParamCount, std::u16string(extra->name) + u": wrong number of arguments");

  if (id == kOpenText) {
    const std::u16string profile = args.size() > 1 ? args[1].ToText() : u"Word";
    if (profile != u"Word" && profile != u"Wps") Refuse(automation::status::kInvalidArgument, u"profile must be Word or Wps");
    WordProcessor& processor = profile == u"Wps" ? wps_ : word_;
    const auto paragraphs = ParagraphsFromText(unicode::ToUtf8(args[0].ToText()));
    return processor.OpenDocument(paragraphs).AsArgument();
  }
  if (id == kBuiltinParameters) {
    const std::u16string which = args[0].ToText();
    if (which == u"styleinfo") return Variant::Text(params::DefaultStyleList());
    if (which == u"pageinfo") return Variant::Text(params::DefaultPageList());
    if (which == u"otherinfo") return Variant::Text(params::SamplePlacementRules());
    if (which == u"seginfo") return Variant::Text(params::SampleSegmentList());
    Refuse(automation::status::kInvalidArgument, u"BuiltinParameters: styleinfo, pageinfo, otherinfo or seginfo");
  }
  const AutomationObject document(args[0].ToObject());
  WordProcessor& processor = ProcessorOf(document);
  switch (id) {
    case kDump: return Variant::Text(unicode::FromUtf8(processor.Dump(document)));
    case kParagraphStyle: {
      const DocumentView view = processor.View(document);
      const int number = args[1].ToInt32();
      if (number < 1 || number > view.ParagraphCount()) Refuse(automation::status::kInvalidArgument, u"no such paragraph");
      return Variant::Text(view.Paragraph(number).style);
    }
    case kPageCount: return Variant::I4(processor.View(document).PageCount());
    case kBookmarkNames: {
      std::u16string names;
      for (const BookmarkSnapshot& bookmark : processor.View(document).Bookmarks()) {
        if (!names.empty()) names += u';';
        names += bookmark.name;
      }
      return Variant::Text(names);
    }
  }
  Refuse(automation::status::kMemberNotFound, u"no such member");
}

}  // namespace hosting
