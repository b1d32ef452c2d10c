// Tables, Table, Rows, Row, Cells and Cell: the main story's tables as a script reads them. A
// table is a run of paragraphs inside a table (depth 1 or more); its rows end at the end-of-row
// marks of depth 1, its cells at the cell marks of depth 1, so a nested table belongs to its cell.
// Each object is a span of paragraphs, found again on every call so that it follows edits.

#include "automation/WordDispIds.h"
#include "docmodel/objects/ModelObject.h"
#include "docmodel/objects/Objects.h"
#include "docmodel/text/WordErrors.h"

namespace docmodel {
namespace {

using automation::Variant;

[[noreturn]] void NoSuchMember() { throw WordError(kErrorNoSuchMember, u"The requested member of the collection does not exist."); }

// Paragraphs first..last (0-based, inclusive).
struct Paragraphs {
  int first = 0, last = -1;
};

// The parts of `within` that end at a depth-1 mark of `kind`.
std::vector<Paragraphs> PartsEndingAt(const Story& main, Paragraphs within, MarkKind kind) {
  std::vector<Paragraphs> parts;
  int first = within.first;
  for (int i = within.first; i <= within.last; ++i) {
    const auto& props = main.Paragraph(i).props;
    if (props.tableDepth == 1 && props.mark == kind) {
      parts.push_back({first, i});
      first = i + 1;
    } else if (props.tableDepth == 1 && props.mark == MarkKind::RowEnd) {
      first = i + 1;  // cells: the end-of-row mark after a row's last cell is no cell
    }
  }
  return parts;
}

std::vector<Paragraphs> TablesOf(const Story& main) {
  std::vector<Paragraphs> tables;
  for (int i = 0; i < main.ParagraphCount(); ++i) {
    if (main.Paragraph(i).props.tableDepth == 0) continue;
    Paragraphs table{i, i};
    while (table.last + 1 < main.ParagraphCount() && main.Paragraph(table.last + 1).props.tableDepth > 0) ++table.last;
    tables.push_back(table);
    i = table.last;
  }
  return tables;
}

Paragraphs Nth(const std::vector<Paragraphs>& parts, int number) {
  if (number < 1 || number > static_cast<int>(parts.size())) NoSuchMember();
  return parts[static_cast<std::size_t>(number - 1)];
}

Variant RangeOver(HostRef host, const StoreRef& store, Paragraphs paragraphs) {
  const Story& main = store->Main();
  return ObjectResult(MakeRange(std::move(host), Anchor(store, {}, main.ParagraphStart(paragraphs.first), main.ParagraphEnd(paragraphs.last))));
}

// What a table object stands for: the table's number in the story, its row's, its cell's.
struct TablePlace {
  int table = 1, row = 0, cell = 0;
};

class TablePart : public TableObject<TablePart> {
 public:
  enum class Kind { Tables, Table, Rows, Row, Cells, Cell };
  TablePart(HostRef host, StoreRef store, Kind kind, TablePlace place)
      : TableObject(std::move(host), TypeOf(kind), MembersOf(kind)), store_(std::move(store)), kind_(kind), place_(place) {}

 private:
  static std::u16string_view TypeOf(Kind kind) {
    constexpr std::u16string_view names[] = {u"Tables", u"Table", u"Rows", u"Row", u"Cells", u"Cell"};
    return names[static_cast<int>(kind)];
  }

  static Table MembersOf(Kind kind) {
    namespace t = automation::disp::tables;
    static const MemberOf<Self> collection[] = {
        Method(u"Item", t::Item, {Arg::Int}, 1, [](Self& o, Args& args) { return o.Item(args[0].ToInt32()); }),
        Get(u"Count", t::Count, [](Self& o) { return Variant::I4(static_cast<int>(o.Items().size())); }),
        Get(u"First", t::First, [](Self& o) { return o.Item(1); }),
        Get(u"Last", t::Last, [](Self& o) { return o.Item(static_cast<int>(o.Items().size())); }),
    };
    static const MemberOf<Self> table[] = {
        Get(u"Range", t::Range, [](Self& o) { return RangeOver(o.SharedHost(), o.store_, o.Extent()); }),
        Get(u"Rows", t::Rows, [](Self& o) { return o.Part(Kind::Rows, o.place_); }),
        Method(u"Cell", t::Cell, {Arg::Int, Arg::Int}, 2, [](Self& o, Args& args) {
          return o.Part(Kind::Cell, {o.place_.table, args[0].ToInt32(), args[1].ToInt32()});
        }),
        Get(u"NestingLevel", t::NestingLevel, [](Self&) { return Variant::I4(1); }),
    };
    static const MemberOf<Self> row[] = {
        Get(u"Range", t::Range, [](Self& o) { return RangeOver(o.SharedHost(), o.store_, o.Extent()); }),
        Get(u"Cells", t::Cells, [](Self& o) { return o.Part(Kind::Cells, o.place_); }),
        Get(u"Index", t::Index, [](Self& o) { return Variant::I4(o.place_.row); }),
    };
    static const MemberOf<Self> cell[] = {
        Get(u"Range", t::Range, [](Self& o) { return RangeOver(o.SharedHost(), o.store_, o.Extent()); }),
        Get(u"RowIndex", t::RowIndex, [](Self& o) { return Variant::I4(o.place_.row); }),
        Get(u"ColumnIndex", t::ColumnIndex, [](Self& o) { return Variant::I4(o.place_.cell); }),
    };
    switch (kind) {
      case Kind::Table: return table;
      case Kind::Row: return row;
      case Kind::Cell: return cell;
      default: return collection;
    }
  }

  // The paragraphs of this table, row or cell; 5941 once an edit took it away.
  Paragraphs Extent() const {
    const Story& main = store_->Main();
    Paragraphs extent = Nth(TablesOf(main), place_.table);
    if (place_.row > 0) extent = Nth(PartsEndingAt(main, extent, MarkKind::RowEnd), place_.row);
    if (place_.cell > 0) extent = Nth(PartsEndingAt(main, extent, MarkKind::CellEnd), place_.cell);
    return extent;
  }

  // The members of a collection: the story's tables, a table's rows, a row's cells.
  std::vector<Paragraphs> Items() const {
    const Story& main = store_->Main();
    if (kind_ == Kind::Tables) return TablesOf(main);
    return PartsEndingAt(main, Extent(), kind_ == Kind::Rows ? MarkKind::RowEnd : MarkKind::CellEnd);
  }

  Variant Item(int number) const {
    Nth(Items(), number);
    switch (kind_) {
      case Kind::Tables: return Part(Kind::Table, {number, 0, 0});
      case Kind::Rows: return Part(Kind::Row, {place_.table, number, 0});
      default: return Part(Kind::Cell, {place_.table, place_.row, number});
    }
  }

  Variant Part(Kind kind, TablePlace place) const {
    auto part = NewObject<TablePart>(SharedHost(), store_, kind, place);
    if (kind == Kind::Cell) static_cast<TablePart&>(*part.ToObject().Get()).Extent();  // a missing cell fails here
    return part;
  }

  StoreRef store_;
  Kind kind_;
  TablePlace place_;
};

}  // namespace

DispatchRef MakeTables(HostRef host, StoreRef store) {
  return automation::MakeDispatch<TablePart>(std::move(host), std::move(store), TablePart::Kind::Tables, TablePlace{});
}

}  // namespace docmodel
