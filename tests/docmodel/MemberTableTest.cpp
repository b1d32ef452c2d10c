// Every object type's member table, walked from a document: the members a table declares are
// the ones that answer, by DISPID and by name, and every property reads and takes back its value.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "automation/AutomationError.h"
#include "automation/WordDispIds.h"
#include "docmodel/objects/DocumentImport.h"
#include "docmodel/objects/ModelObject.h"
#include "docmodel/store/DocumentContent.h"
#include "tests/support/DocFixture.h"
#include "unicode/Utf.h"

namespace {

using automation::AutomationError;
using automation::AutomationObject;
using automation::InvokeKind;
using automation::Variant;
using docfixture::Doc;
using docmodel::ModelObject;
namespace disp = automation::disp;

ModelObject& Model(const AutomationObject& object) { return dynamic_cast<ModelObject&>(*object.Get()); }

// One object of every type reachable from the document: through each property that reads an
// object, and through Item(1) of the collections (Item(-1) of Borders).
std::map<std::u16string, AutomationObject> EveryObjectType(const Doc& doc) {
  std::map<std::u16string, AutomationObject> found;
  std::vector<AutomationObject> pending = {doc.document};
  auto visit = [&](const AutomationObject& object) {
    if (found.emplace(object.Get()->TypeName(), object).second) pending.push_back(object);
  };
  found.emplace(u"Document", doc.document);
  while (!pending.empty()) {
    const AutomationObject object = pending.back();
    pending.pop_back();
    const ModelObject& model = Model(object);
    for (std::size_t i = 0; i < model.MemberCount(); ++i) {
      const docmodel::Member& member = model.MemberAt(i);
      try {
        Variant result;
        if (member.kinds & docmodel::kGet)
          result = object.Get()->Invoke(member.id, InvokeKind::Get, std::vector<Variant>{});
        else if (member.name == u"Item")
          result = object.Get()->Invoke(member.id, InvokeKind::Method,
                                        std::vector<Variant>{Variant::I4(object.Get()->TypeName() == u"Borders" ? -1 : 1)});
        if (result.Type() == automation::VariantType::Object && !result.ToObject().Empty())
          visit(AutomationObject(result.ToObject()));
      } catch (const AutomationError&) {
        // A member this document cannot answer (no such item); the sweep below names real faults.
      }
    }
  }
  return found;
}

class MemberTables : public testing::Test {
 protected:
  MemberTables() {
    doc.document = docmodel::OpenContent(doc.word, WithATable());
    doc.document.Get<AutomationObject>(disp::document::Bookmarks)
        .Call(disp::bookmarks::Add, {Variant::Text(u"mark"), doc.Range(0, 1).AsArgument()});
    objects = EveryObjectType(doc);
  }
  // 甲乙 | 丙 | a table of one cell | 丁: every object type has one to reach.
  static docmodel::DocumentContent WithATable() {
    docmodel::DocumentContent content;
    for (const auto* text : {u"甲乙", u"丙", u"格", u"", u"丁"}) content.paragraphs.emplace_back().text = text;
    for (int i : {2, 3}) content.paragraphs[i].tableDepth = 1;
    content.paragraphs[2].mark = docmodel::MarkKind::CellEnd;
    content.paragraphs[3].mark = docmodel::MarkKind::RowEnd;
    return content;
  }
  Doc doc;
  std::map<std::u16string, AutomationObject> objects;
};

TEST_F(MemberTables, ReachEveryObjectType) {
  std::set<std::u16string> types;
  for (const auto& [type, object] : objects) types.insert(type);
  const std::set<std::u16string> expected = {u"Application",     u"Bookmark",   u"Bookmarks", u"Border",       u"Borders",
                                             u"Characters",      u"Sentences",  u"Words",     u"Tables",       u"Table",
                                             u"Rows",            u"Row",        u"Cells",     u"Cell",
                                             u"Document",        u"Documents",  u"Font",      u"HeaderFooter", u"HeadersFooters", u"ListFormat",
                                             u"PageNumbers",     u"PageSetup",  u"Pages",     u"Pane",         u"Paragraph",
                                             u"ParagraphFormat", u"Paragraphs", u"Range",     u"Section",      u"Sections",
                                             u"Selection",       u"Style",      u"Styles",    u"View",         u"Window"};
  EXPECT_EQ(types, expected);
}

TEST_F(MemberTables, EachMemberAnswersItsOwnDispidAndName) {
  for (const auto& [type, object] : objects) {
    const ModelObject& model = Model(object);
    std::set<automation::DispId> ids;
    for (std::size_t i = 0; i < model.MemberCount(); ++i) {
      const docmodel::Member& member = model.MemberAt(i);
      const std::string where = unicode::ToUtf8(type) + "." + unicode::ToUtf8(member.name);
      EXPECT_TRUE(ids.insert(member.id).second) << where << ": a DISPID declared twice answers only once";
      EXPECT_LE(member.required, static_cast<int>(member.params.size())) << where;
      if (member.name.empty()) continue;
      std::u16string upper(member.name);
      for (auto& c : upper) c = c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
      EXPECT_EQ(model.IdOfName(upper), member.id) << where;
    }
  }
}

// Reading every property, and putting each value back, raises no dispatch error: every declared
// kind has its handler and every value type takes what the member itself reads. Every property is
// read before any is put back: putting a range's text back may take a table away, as in Word.
TEST_F(MemberTables, EveryPropertyReadsAndTakesBackItsValue) {
  struct Read {
    AutomationObject object;
    docmodel::Member member;
    std::string where;
    Variant value;
  };
  std::vector<Read> writable;
  for (const auto& [type, object] : objects) {
    const ModelObject& model = Model(object);
    for (std::size_t i = 0; i < model.MemberCount(); ++i) {
      const docmodel::Member member = model.MemberAt(i);
      if (!(member.kinds & docmodel::kGet) || member.required > 0) continue;  // a property of arguments, as Information
      const std::string where = unicode::ToUtf8(type) + "." + unicode::ToUtf8(member.name);
      Variant value;
      ASSERT_NO_THROW(value = object.Get()->Invoke(member.id, InvokeKind::Get, std::vector<Variant>{})) << where;
      if (member.kinds & docmodel::kPut) writable.push_back({object, member, where, value});
    }
  }
  for (const auto& read : writable)
    EXPECT_NO_THROW(read.object.Get()->Invoke(read.member.id, InvokeKind::Put, std::vector<Variant>{read.value})) << read.where;
  docfixture::ExpectInvariants(doc.View());
}

}  // namespace
