/*
 * Checks what a table window tells the installed event handler when its tabs are moved, deleted or
 * closed. The fixture opens three Lookup tables, then installs a recorder that turns each call
 * into a line of text, so making the tables is not recorded. Tests compare the lines, in order,
 * with the changes left in TableLists.
 */
#include "tables/table_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

using test::MakeLookupTable;

// Each line starts with the event and the kind, 2 being Lookup. For moved columns only the number
// of moves is kept.
class RecordingTableEvents : public TableEvents {
 public:
  void CheckHotWire() override { calls.push_back("hot wire"); }
  void TableColumnsMoved(int kind, std::int32_t tableID,
                         const std::vector<std::pair<std::int32_t, std::int32_t>>& moves) override {
    calls.push_back("columns " + std::to_string(kind) + " " + std::to_string(tableID) + " " +
                    std::to_string(moves.size()));
  }
  void TableRemoved(int kind, int position) override {
    calls.push_back("removed " + std::to_string(kind) + " " + std::to_string(position));
  }
  void TableMoved(int kind, int from, int to) override {
    calls.push_back("moved " + std::to_string(kind) + " " + std::to_string(from) + " " +
                    std::to_string(to));
  }
  std::vector<std::string> calls;
};

class TableEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tables share one window as tabs L1, L2, L3.
    for (const char* name : {"L1", "L2", "L3"}) lookup = &MakeLookupTable(2, 2, name);
    TableEventHandlers().Set(&events);
  }
  // The recorder dies with the fixture, so the global handler must let go of it first.
  void TearDown() override { TableEventHandlers().Set(nullptr); }
  RecordingTableEvents events;
  TableForm* lookup = nullptr;
};

// The tab operations tell the handler the 1-based positions; a move onto
// itself or outside the list tells nothing.
TEST_F(TableEventsTest, TabOperationsTellTheHandler) {
  // MoveTable counts from 0, the events and DeleteSingleTable from 1. The order goes L3 L1 L2,
  // then L1 L3 L2; deleting position 2 removes L3 and leaves L1 L2.
  lookup->MoveTable(2, 0);
  lookup->MoveTable(0, 1);
  lookup->MoveTable(1, 1);
  lookup->MoveTable(1, 3);
  lookup->DeleteSingleTable(2);
  lookup->DeleteSingleTable(4);
  EXPECT_EQ(events.calls, (std::vector<std::string>{"moved 2 3 1", "moved 2 1 2", "removed 2 2"}));
  ASSERT_EQ(TableLists[LookupKind].size(), 2u);
  EXPECT_EQ(TableLists[LookupKind][0]->Name, "L1");
  EXPECT_EQ(TableLists[LookupKind][1]->Name, "L2");
}

// Closing the window deletes the tables from the last, each told once.
TEST_F(TableEventsTest, DisposingEveryTableTellsEachRemoval) {
  lookup->DisposeAll();
  EXPECT_EQ(events.calls, (std::vector<std::string>{"removed 2 3", "removed 2 2", "removed 2 1"}));
}

// Without a handler the events do nothing and the tables still change.
TEST_F(TableEventsTest, WithoutAHandlerNothingIsTold) {
  TableEventHandlers().Set(nullptr);
  // Get must give something callable even when no handler is set.
  TableEventHandlers().Get().CheckHotWire();
  TableEventHandlers().Get().TableColumnsMoved(LookupKind, 1, {{1, 2}});
  lookup->MoveTable(0, 1);
  lookup->DeleteSingleTable(1);
  EXPECT_TRUE(events.calls.empty());
  EXPECT_EQ(TableLists[LookupKind].size(), 2u);
}

}  // namespace
}  // namespace zol
