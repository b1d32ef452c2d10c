#pragma once
// Creation of automation objects by ProgID for tests and the command-line tool: "Word.application"
// (letter case ignored) gives the application of a docmodel word processor. Map the sample
// document's path (control/SampleRun.h) with WordProcessor::MapPath to choose what
// Documents.Open gives GetVersion's sample run.

#include "control/PlatformServices.h"
#include "docmodel/objects/WordProcessor.h"

namespace hosting {

class DocModelObjectFactory : public control::ObjectFactory {
 public:
  // REGDB_E_CLASSNOTREG, raised for every ProgID the factory does not serve.
  static constexpr std::int32_t kClassNotRegistered = static_cast<std::int32_t>(0x80040154);

  // No word processor: every creation fails, as on a machine without Word.
  DocModelObjectFactory() = default;
  // `wordProcessor` outlives the factory.
  explicit DocModelObjectFactory(docmodel::WordProcessor& wordProcessor) : wordProcessor_(&wordProcessor) {}

  automation::AutomationObject Create(std::u16string_view progId) override;

 private:
  docmodel::WordProcessor* wordProcessor_ = nullptr;
};

}  // namespace hosting
