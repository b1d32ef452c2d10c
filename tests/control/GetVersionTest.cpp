#include <gtest/gtest.h>

#include <string>

#include "ControlHost.h"
#include "automation/WordDispIds.h"
#include "control/ControlDispIds.h"
#include "control/MethodFailure.h"
#include "docmodel/objects/WordProcessor.h"
#include "hosting/DocModelObjectFactory.h"
#include "params/BuiltinParameters.h"
#include "params/TextConventions.h"

namespace control::test {
namespace {

using automation::AutomationObject;
using automation::Variant;

TEST(GetVersion, WithoutAWordProcessorShowsTheMessageAndStillAnswers) {
  hosting::DocModelObjectFactory nothingInstalled;
  for (ObjectFactory* factory : {static_cast<ObjectFactory*>(&nothingInstalled), static_cast<ObjectFactory*>(nullptr)}) {
    ControlHost host(factory);
    EXPECT_EQ(host.ctrl.Call<Variant>(method::kGetVersion, {}), Variant::Text(u"1.0.2.3"));
    EXPECT_EQ(host.messages.Messages(), std::vector<std::u16string>{u"打开失败"});
    EXPECT_TRUE(host.Control().State().segmentTable->empty());
  }
}

TEST(GetVersion, FormatsTheSampleDocumentAndKeepsTheSampleParameters) {
  docmodel::WordProcessor word;
  word.MapPath(u"D:\\1.doc", params::SampleParagraphs());
  hosting::DocModelObjectFactory factory(word);
  ControlHost host(&factory);

  EXPECT_EQ(host.CallByName(u"GetVersion"), Variant::Text(u"1.0.2.3"));
  EXPECT_TRUE(host.messages.Messages().empty());

  // The sample path went to Documents.Open as a reference to a text variant.
  const auto opens = word.Journal().Of(u"Documents", u"Open");
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_EQ(opens[0].argumentTypes, std::vector<std::string>{"VT_BYREF|VT_BSTR"});

  // The word processor stays visible with the formatted document open.
  const auto document = word.Application()
                            .Get<AutomationObject>(automation::disp::application::Documents)
                            .Call<AutomationObject>(automation::disp::documents::Item, {Variant::I4(1)});
  const auto view = word.View(document);
  EXPECT_TRUE(view.Display().visible);
  EXPECT_FLOAT_EQ(view.PageSetup().topMargin, 70.9f);
  bool styled = false;
  for (int i = 1; i <= view.ParagraphCount(); ++i) styled = styled || view.Paragraph(i).style == u"quorinCourtName1";
  EXPECT_TRUE(styled);
  for (const auto& bookmark : view.Bookmarks()) EXPECT_FALSE(params::HasNamePrefix(bookmark.name)) << "left behind";

  const ParameterState& state = host.Control().State();
  EXPECT_EQ(state.segmentTable->size(), 45u);
  EXPECT_EQ(state.styleTable->Size(), 11u);
  EXPECT_EQ(state.pageRecord->topMargin, u"70.9");
  EXPECT_EQ(state.placementSettings->pageBreakRules.size(), 1u);
}

TEST(GetVersion, AMissingSampleDocumentFailsTheCall) {
  docmodel::WordProcessor word;  // "D:\1.doc" not mapped
  hosting::DocModelObjectFactory factory(word);
  ControlHost host(&factory);
  EXPECT_THROW(host.ctrl.Call(2), MethodFailure);
  EXPECT_TRUE(host.messages.Messages().empty());
}

}  // namespace
}  // namespace control::test
