// The two host profiles: what the document's property DISPID 1 answers, and the font members
// that only the WPS-like host has.

#include <gtest/gtest.h>

#include "automation/AutomationError.h"
#include "automation/WordDispIds.h"
#include "tests/support/DocFixture.h"

namespace {

using automation::AutomationError;
using automation::AutomationObject;
using automation::Variant;
using docfixture::Doc;
using docmodel::HostProfile;
namespace disp = automation::disp;

TEST(Profiles, WordDocumentPropertyOneIsTheApplication) {
  Doc doc("a", HostProfile::Word);
  const auto app = doc.document.Get<AutomationObject>(disp::document::PrimaryApplication);
  EXPECT_EQ(app.Get<std::u16string>(disp::application::Version), u"14.0");
  app.Put(disp::application::ScreenUpdating, Variant::Bool(false));
  EXPECT_FALSE(doc.View().Display().screenUpdating);
  EXPECT_EQ(doc.document.Get<AutomationObject>(disp::document::Application).Get<std::u16string>(disp::application::Version),
            u"14.0");
}

TEST(Profiles, WpsDocumentPropertyOneLacksVersionAndScreenUpdating) {
  Doc doc("a", HostProfile::Wps);
  const auto property = doc.document.Get<AutomationObject>(disp::document::PrimaryApplication);
  for (const auto& call : {disp::application::Version, disp::application::ScreenUpdating}) {
    try {
      property.Get<Variant>(call);
      ADD_FAILURE() << call;
    } catch (const AutomationError& error) {
      EXPECT_EQ(error.Code(), automation::status::kMemberNotFound);
    }
  }
  EXPECT_THROW(property.Put(disp::application::ScreenUpdating, Variant::Bool(false)), AutomationError);
  const auto app = doc.document.Get<AutomationObject>(disp::document::Application);
  EXPECT_EQ(app.Get<std::u16string>(disp::application::Version), u"14.0");
  app.Put(disp::application::ScreenUpdating, Variant::Bool(false));
  EXPECT_FALSE(doc.View().Display().screenUpdating);
  EXPECT_NO_THROW(property.Get<AutomationObject>(disp::application::Selection)) << "its selection still answers";
}

TEST(Profiles, WpsOnlyFontMembers) {
  const struct {
    automation::DispId id;
    int docmodel::FontValues::*field;
  } members[] = {
      {disp::font::FallbackColor, &docmodel::FontValues::wpsColor}, {disp::font::Fallback68, &docmodel::FontValues::wps68},
      {disp::font::Fallback69, &docmodel::FontValues::wps69},       {disp::font::Fallback6F, &docmodel::FontValues::wps6F},
      {disp::font::Fallback6A, &docmodel::FontValues::wps6A},
  };
  for (const auto& m : members) {
    Doc wps("a", HostProfile::Wps), word("a", HostProfile::Word);
    const auto style = [](const Doc& d) {
      return d.document.Get<AutomationObject>(disp::document::Styles)
          .Call<AutomationObject>(disp::styles::Item, {Variant::I4(-1)});
    };
    style(wps).Get<AutomationObject>(disp::style::Font).Put(m.id, Variant::I4(7));
    EXPECT_EQ(wps.View().Style(u"正文")->font.*m.field, 7) << m.id;
    EXPECT_THROW(style(word).Get<AutomationObject>(disp::style::Font).Put(m.id, Variant::I4(7)), AutomationError) << m.id;
  }
}

TEST(Profiles, ApplicationServices) {
  docmodel::WordProcessor word;
  const auto app = word.Application();
  EXPECT_FLOAT_EQ(app.Call<float>(disp::application::CentimetersToPoints, {Variant::Float(3.5f)}),
                  static_cast<float>(3.5 * 72 / 2.54));
  app.Put(disp::application::Visible, Variant::Bool(true));
  word.MapPath(u"D:\\1.doc", {u"甲", u"乙"});
  const auto documents = app.Get<AutomationObject>(disp::application::Documents);
  const auto opened = documents.Call<AutomationObject>(disp::documents::Open, {Variant::ByRef(Variant::Text(u"D:\\1.doc"))});
  EXPECT_EQ(word.View(opened).Text(), u"甲\r乙\r");
  EXPECT_TRUE(word.View(opened).Display().visible);
  EXPECT_THROW(documents.Call(disp::documents::Open, {Variant::Text(u"D:\\2.doc")}), AutomationError);
  docmodel::WordProcessor other;
  EXPECT_THROW(other.View(opened), std::invalid_argument);
}

}  // namespace

namespace {

AutomationObject HeaderRange(const Doc& doc, int index) {
  return doc.document.Get<AutomationObject>(disp::document::Sections)
      .Call<AutomationObject>(disp::sections::Item, {Variant::I4(1)})
      .Get<AutomationObject>(disp::section::Headers)
      .Call<AutomationObject>(disp::headersFooters::Item, {Variant::I4(index)})
      .Get<AutomationObject>(disp::headerFooter::Range);
}

// An empty header reads "\r" (its mark) in Word and "" in WPS; one with text reads alike.
TEST(Profiles, AnEmptyHeadersTextIsItsMarkInWordAndEmptyInWps) {
  const struct {
    HostProfile profile;
    const char16_t* empty;
  } profiles[] = {{HostProfile::Word, u"\r"}, {HostProfile::Wps, u""}};
  for (const auto& p : profiles) {
    Doc doc("正文", p.profile);
    SCOPED_TRACE(p.profile == HostProfile::Wps ? "Wps" : "Word");
    EXPECT_EQ(HeaderRange(doc, 1).Get<std::u16string>(disp::range::Text), p.empty);
    HeaderRange(doc, 1).Put(disp::range::Text, Variant::Text(u"页眉"));
    EXPECT_EQ(HeaderRange(doc, 1).Get<std::u16string>(disp::range::Text), u"页眉\r");
    HeaderRange(doc, 1).Put(disp::range::Text, Variant::Text(u""));
    EXPECT_EQ(HeaderRange(doc, 1).Get<std::u16string>(disp::range::Text), p.empty) << "wiped again";
    EXPECT_EQ(doc.Range(2, 3).Get<std::u16string>(disp::range::Text), u"\r") << "the main text reads its mark";
  }
}

// Font.Name is the Latin font in both word processors: it writes the ASCII and the high-ANSI slots
// and reads the ASCII one; NameAscii and NameOther write one slot each; NameFarEast stays apart.
TEST(Profiles, FontNameIsTheLatinFontInBothLatinSlots) {
  for (HostProfile profile : {HostProfile::Word, HostProfile::Wps}) {
    SCOPED_TRACE(profile == HostProfile::Wps ? "Wps" : "Word");
    Doc doc("甲1|乙", profile);
    const auto font = doc.ParagraphRange(1).Get<AutomationObject>(disp::range::Font);
    font.Put(disp::font::NameFarEast, Variant::Text(u"仿宋"));
    font.Put(disp::font::Name, Variant::Text(u"Arial"));
    auto seen = doc.View().Paragraph(1).font;
    EXPECT_EQ(seen.nameAscii, u"Arial");
    EXPECT_EQ(seen.name, u"Arial") << "the high-ANSI slot";
    EXPECT_EQ(seen.nameFarEast, u"仿宋");
    EXPECT_EQ(doc.View().UndoEntries(), 2) << "one change per write";

    font.Put(disp::font::NameAscii, Variant::Text(u"Times New Roman"));
    font.Put(disp::font::NameOther, Variant::Text(u"Courier New"));
    seen = doc.View().Paragraph(1).font;
    EXPECT_EQ(seen.nameAscii, u"Times New Roman");
    EXPECT_EQ(seen.name, u"Courier New");
    EXPECT_EQ(font.Get<std::u16string>(disp::font::Name), u"Times New Roman") << "Name reads the ASCII slot";
    EXPECT_EQ(font.Get<std::u16string>(disp::font::NameOther), u"Courier New");
    EXPECT_EQ(doc.View().Paragraph(2).font.nameAscii, u"Times New Roman") << "the next paragraph keeps the style's";
  }
}

}  // namespace
