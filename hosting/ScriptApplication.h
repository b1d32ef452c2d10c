#pragma once
// The application object of docmodel's COM server (ProgID "QuorinDocModel.Application", in the
// test prefix also "Word.Application"): docmodel's Word-like application, answering by DISPID and
// by Word member name, plus a few members that let a script set up documents and read back what
// the control did. One object per process while anyone holds it, the way Word runs one instance.
//
// Extra members (names case-insensitive):
//   OpenText(text, profile)   a new document, one paragraph per line of `text`; profile "Word"
//                             (default) or "Wps" (the document's application has no Version)
//   Dump(document)            docmodel's readable dump of the document
//   ParagraphStyle(document, n)  name of paragraph n's style (1-based)
//   PageCount(document)       pages of its layout
//   BookmarkNames(document)   its bookmarks' names in document order, joined by ";"
//   BuiltinParameters(name)   the module's built-in "styleinfo", "pageinfo", "otherinfo" (the
//                             sample's) or "seginfo" (the sample's) string
// "D:\1.doc" opens a document of the sample paragraphs (GetVersion's sample run).

#include <memory>

#include "automation/Dispatch.h"
#include "automation/DispatchRef.h"
#include "docmodel/objects/WordProcessor.h"

namespace hosting {

class ScriptApplication final : public automation::Dispatch {
 public:
  ScriptApplication();
  ~ScriptApplication() override;

  // The live instance, or a new one.
  static automation::DispatchRef Instance();

  automation::Variant Invoke(automation::DispId id, automation::InvokeKind kind,
                             std::span<const automation::Variant> args) override;
  std::u16string TypeName() const override { return u"Application"; }
  automation::DispId IdOfName(std::u16string_view name) const override;

 private:
  docmodel::WordProcessor& ProcessorOf(const automation::AutomationObject& document);

  docmodel::WordProcessor word_;
  docmodel::WordProcessor wps_;
};

}  // namespace hosting
