/*
 * Checks the device table against the processor database and then checks processor selection by
 * name. Each device name may appear only once, and where the database knows a name, both must give
 * the same type code. Each core-family row's type code must belong to a database device whose own
 * row is in that family.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "LanguageToolShared/mgproc.h"
#include "assembler/device_table.h"
#include "tests/assembler/fixture.h"

namespace {

using asmtest::AssemblerTest;
using namespace ostrel;

TEST(DeviceTable, TypeCodesAgreeWithTheProcessorDatabase) {
  std::set<std::string> names;
  for (const DeviceRow& row : DeviceTable()) {
    EXPECT_TRUE(names.insert(row.DeviceName).second) << row.DeviceName;
    ProcessorId id = 0;
    // Names the database does not know are skipped, so only known devices are compared.
    if (convertDvsProcName(row.DeviceName, &id)) {
      EXPECT_EQ(row.ProcType, getDvsProcType(id)) << row.DeviceName;
    }
  }
  // Each core-family row carries the type code of a device of its own family.
  for (const char* family : {"ARLOX", "BRINX", "CADEX", "DURNX"}) {
    const DeviceRow* row = nullptr;
    for (const DeviceRow& r : DeviceTable())
      if (std::string(r.DeviceName) == family) row = &r;
    ASSERT_NE(row, nullptr) << family;
    ASSERT_TRUE(isDvsProcTypeSupported(static_cast<uint16_t>(row->ProcType))) << family;
    ProcessorId id = convertDvsProcType(static_cast<uint16_t>(row->ProcType));
    bool sameFamily = false;
    for (const DeviceRow& r : DeviceTable())
      if (std::string(r.DeviceName) == getDvsProcName(id)) sameFamily = r.Family == row->Family;
    EXPECT_TRUE(sameFamily) << family;
  }
}

class Processor : public AssemblerTest {};

// SelectProcessor returns 1 on success and 0 for an unknown name. It returns -1, reports 223 and
// leaves FamilyCode alone when another family is already chosen, which is why FamilyCode is
// cleared before "durnx". A prefixed name such as "kivobrinx" still selects BRINX, but "KIVO"
// alone and "DURNXDURNX" do not.
TEST_F(Processor, SelectionByName) {
  EXPECT_EQ(SelectProcessor("kivobrinx"), 1);
  EXPECT_EQ(State.FamilyCode, kFamilyBrinx);
  EXPECT_EQ(State.LastRomAddr, 0x1FFF);
  EXPECT_TRUE(SelectedObjectProcessor().coreFamily);
  EXPECT_EQ(SelectedObjectProcessor().programWidth, 14u);
  EXPECT_NE(FindSymbol("__BRINX"), nullptr);
  clearReports();
  EXPECT_EQ(SelectProcessor("DURNX"), -1);
  EXPECT_EQ(numbers, std::vector<int>{223});
  EXPECT_EQ(State.FamilyCode, kFamilyBrinx);
  State.FamilyCode = kNoFamily;
  EXPECT_EQ(SelectProcessor("KIVO"), 0);
  EXPECT_EQ(SelectProcessor("DURNXDURNX"), 0);
  EXPECT_EQ(SelectProcessor("durnx"), 1);
  EXPECT_EQ(State.FamilyCode, kFamilyDurnx);
  EXPECT_EQ(State.EepromBase, 0xF00000);
  EXPECT_TRUE(State.TwoConfigWords);
  EXPECT_TRUE(State.LfsrCaveat);
  EXPECT_EQ(State.AddressUnit, 2);
}

}  // namespace
