// A variable renamed in the Variable Information dialog, renamed in the
// statements of the Diagram's drop-down entries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/string_pool.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/diagram_rename.h"

namespace zol::test {
namespace {

TEST(DiagramRename, DropDownEntries) {
  struct Case {
    const char* entry;
    const char* oldText;
    const char* newText;
    const char* expected;
  };
  const Case cases[] = {
      // Only the statements after "//" name variables.
      {"X // X=1", "X", "Y", "X // Y=1"},
      {"Steel // k=45; x=k*2", "k", "Cond", "Steel // Cond=45; x=Cond*2"},
      // Longer names, and a name followed by "[", stay.
      {"a // XX=1; X_1=2; X[1]=3; X=4", "X", "Y", "a // XX=1; X_1=2; X[1]=3; Y=4"},
      {"no statements", "X", "Y", "no statements"},
      // An array: every element, whatever its subscript.
      {"b // A[1]=1; BA[2]=2; a[3]=3", "A[", "Z[", "b // Z[1]=1; BA[2]=2; Z[3]=3"},
      // The new name may hold the old one.
      {"c // x=1; y=x", "x", "xx", "c // xx=1; y=xx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(RenameInDropDownEntry(c.entry, c.oldText, c.newText), c.expected);
  }
}

class DiagramRenameTest : public DiagramFixture {};

TEST_F(DiagramRenameTest, AnInputItemKeepsItsChosenEntry) {
  const SmallInt material = AddVariable("Material$", 0);
  MainBlock->Var(material)->isStringVar = true;
  DiagramTextRec& item = AddText(DiagTextType::inputvar, "Copper // k=400", material);
  item.DropDown.emplace();
  item.DropDown->Entries = {"Steel // k=45", "Copper // k=400", "Glass // d=2; k=1"};
  item.DropDown->ItemIndex = 1;
  DiagramTextRec& plain = AddText(DiagTextType::inputvar, "k", material);

  model.RenameVariableInItems("k", "Conductivity");

  EXPECT_EQ(item.DropDown->Entries,
            (std::vector<std::string>{"Steel // Conductivity=45", "Copper // Conductivity=400",
                                      "Glass // d=2; Conductivity=1"}));
  EXPECT_EQ(item.theText, "Copper // Conductivity=400");
  EXPECT_EQ(GetPoolString(static_cast<std::int32_t>(item.Value)), item.theText);
  // A plain item stays.
  EXPECT_EQ(plain.theText, "k");
}

}  // namespace
}  // namespace zol::test
