// A host may call the control again while a run waits for the word processor (a script's event
// handler, a second page of the same host). The run that was interrupted goes on with the
// parameters it started with, and the call that entered formats its own document with its own.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "DocumentHost.h"
#include "automation/WordDispIds.h"
#include "params/BuiltinParameters.h"

namespace control::test {
namespace {

using automation::AutomationObject;
using automation::DispatchRef;
using automation::Variant;

// Stands between the control and a docmodel object: forwards every call, hands out its results
// behind interposers too, and once, before the first call of `member` on an object of type
// `object`, runs `reentry`.
struct Reentry {
  std::u16string object;
  automation::DispId member;
  std::function<void()> action;
  bool done = false;
};

class Interposer : public automation::Dispatch {
 public:
  Interposer(DispatchRef target, std::shared_ptr<Reentry> reentry) : target_(std::move(target)), reentry_(std::move(reentry)) {}

  static DispatchRef Wrap(DispatchRef target, std::shared_ptr<Reentry> reentry) {
    return automation::MakeDispatch<Interposer>(std::move(target), std::move(reentry));
  }

  Variant Invoke(automation::DispId id, automation::InvokeKind kind, std::span<const Variant> args) override {
    if (!reentry_->done && id == reentry_->member && TypeName() == reentry_->object) {
      reentry_->done = true;
      reentry_->action();
    }
    std::vector<Variant> forwarded;
    for (const auto& arg : args) forwarded.push_back(Unwrapped(arg));
    Variant result = target_->Invoke(id, kind, forwarded);
    if (result.Type() != automation::VariantType::Object || result.ToObject().Empty()) return result;
    return Variant::Object(Wrap(result.ToObject(), reentry_));
  }
  std::u16string TypeName() const override { return target_->TypeName(); }
  automation::DispId IdOfName(std::u16string_view name) const override { return target_->IdOfName(name); }

 private:
  // docmodel recognises only its own objects as arguments (a range passed to InRange, say).
  static Variant Unwrapped(const Variant& arg) {
    if (arg.Type() != automation::VariantType::Object) return arg;
    auto* interposer = dynamic_cast<Interposer*>(arg.ToObject().Get());
    return interposer ? Variant::Object(interposer->target_) : arg;
  }

  DispatchRef target_;
  std::shared_ptr<Reentry> reentry_;
};

std::vector<Segment> Rewritten(const std::vector<std::u16string>& texts, std::u16string suffix) {
  std::vector<Segment> segments;
  for (const auto& text : texts) {
    Segment segment = Para(text, u"s");
    segment.target = text + suffix;
    segments.push_back(segment);
  }
  return segments;
}

std::vector<std::u16string> ParagraphTexts(const docmodel::DocumentView& view) {
  std::vector<std::u16string> texts;
  for (int i = 1; i <= view.ParagraphCount(); ++i) texts.push_back(view.Paragraph(i).text);
  return texts;
}

TEST(ReentrantCall, TheInterruptedRunKeepsItsOwnParametersAndTheEnteringCallItsOwn) {
  const struct {
    const char* name;
    int outerMethod;  // DISPID: 6 SetWordStyle, 3 ExecWordStyle
    int innerMethod;
  } cases[] = {
      {"SetWordStyle entered by SetWordStyle", 6, 6},
      {"SetWordStyle entered by ExecWordStyle", 6, 3},
      {"ExecWordStyle entered by SetWordStyle", 3, 6},
      {"ExecWordStyle entered by ExecWordStyle", 3, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Segment> outer = Rewritten({u"甲", u"乙", u"丙", u"丁", u"戊"}, u"一");
    DocumentHost host(docmodel::HostProfile::Word, outer);
    const std::vector<Segment> inner = Rewritten({u"子"}, u"二");
    const AutomationObject innerDocument = host.processor.OpenDocument(Texts(inner));

    const auto call = [&](int method, const AutomationObject& document, const std::vector<Segment>& segments) {
      if (method == 3) return host.host.ctrl.Call<Variant>(3, {document.AsArgument(), Variant::Text(SegInfo(segments))});
      return host.host.ctrl.Call<Variant>(6, {document.AsArgument(), Variant::Text(SegInfo(segments)),
                                              Variant::Text(params::DefaultStyleList()),
                                              Variant::Text(params::DefaultPageList()), Variant::Text(u"")});
    };
    auto reentry = std::make_shared<Reentry>(Reentry{u"Paragraphs", automation::disp::paragraphs::Item, [&] { call(c.innerMethod, innerDocument, inner); }});
    const AutomationObject interposed(Interposer::Wrap(host.document.AsArgument().ToObject(), reentry));

    call(c.outerMethod, interposed, outer);

    EXPECT_TRUE(reentry->done) << "the run never reached the paragraphs";
    EXPECT_EQ(ParagraphTexts(host.View()), (std::vector<std::u16string>{u"甲一", u"乙一", u"丙一", u"丁一", u"戊一"}));
    EXPECT_EQ(ParagraphTexts(host.processor.View(innerDocument)), (std::vector<std::u16string>{u"子二"}));
  }
}

}  // namespace
}  // namespace control::test
