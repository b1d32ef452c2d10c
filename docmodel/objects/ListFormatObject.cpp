// ListFormat: the list numbering of a range's first paragraph, as the layout counts it.

#include "automation/WordDispIds.h"
#include "docmodel/objects/ModelObject.h"
#include "docmodel/objects/Objects.h"
#include "docmodel/store/DocumentStore.h"

namespace docmodel {
namespace {

using automation::Variant;

class ListFormatObject : public TableObject<ListFormatObject> {
 public:
  ListFormatObject(HostRef host, const Anchor& anchor) : TableObject(std::move(host), u"ListFormat", Members()), anchor_(anchor) {}

 private:
  static Table Members() {
    namespace l = automation::disp::listFormat;
    static const MemberOf<Self> members[] = {
        Get(u"ListString", l::ListString, [](Self& o) { return Variant::Text(o.ListString()); }),
    };
    return members;
  }

  // Only the main story's paragraphs are numbered (headers and footers refuse list numbering).
  std::u16string ListString() const {
    const DocumentStore& store = anchor_.Store();
    if (&anchor_.Text() != &store.Main()) return {};
    return store.Layout().ListString(store.Main().ParagraphIndexAt(anchor_.Start()));
  }

  Anchor anchor_;
};

}  // namespace

DispatchRef MakeListFormat(HostRef host, const Anchor& anchor) { return automation::MakeDispatch<ListFormatObject>(std::move(host), anchor); }

}  // namespace docmodel
