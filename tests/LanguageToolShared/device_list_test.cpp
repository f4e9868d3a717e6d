// The device list feeds both the processor database and the assembler's
// device table; these checks hold the rows to the rules both rely on.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "LanguageToolShared/instset.h"
#include "LanguageToolShared/mgproc.h"

namespace {

struct Row {
  bool database;  // a DEVICE row (else ASM_ROW)
  int id;
  std::string name;
  uint32_t typeCode;
  InstSet instSet;
  uint32_t programLocations;
  int asmFamily, listed;
  uint32_t lastRomAddr, lastBank0Reg, ramBanks, lastEepromOffset, accessLimit;
  int lfsrCaveat, twoConfigWords;
};

const std::vector<Row> kRows = {
#define DEVICE(id, name, code, set, rom, ram, gpr, fam, listed, lastRom, bank0, banks, eeprom, access, lfsr, two) \
  {true, id, name, code, set, rom, fam, listed, lastRom, bank0, banks, eeprom, access, lfsr, two},
#define ASM_ROW(name, code, fam, listed, lastRom, bank0, banks, eeprom, access, lfsr, two) \
  {false, 0, name, code, 0, 0, fam, listed, lastRom, bank0, banks, eeprom, access, lfsr, two},
#include "LanguageToolShared/devices.def"
};

bool isFamilyRow(const Row& r) { return r.name.size() == 5 && r.name.back() == 'X'; }
bool isEepromImage(const Row& r) { return r.asmFamily == 5 || r.asmFamily == 6; }

std::string upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

TEST(DeviceList, NamesAreUniqueInventedDesignations) {
  std::set<std::string> seen;
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    EXPECT_TRUE(seen.insert(upper(r.name)).second) << "duplicate name";
    EXPECT_EQ(r.name, upper(r.name));
    EXPECT_GE(r.name.size(), 5u);
    EXPECT_LE(r.name.size(), 8u);
    if (isFamilyRow(r)) continue;
    EXPECT_NE(r.name.back(), 'X');
    size_t letters = 0;
    while (letters < r.name.size() && std::isalpha(static_cast<unsigned char>(r.name[letters]))) ++letters;
    EXPECT_GT(letters, 0u);
    EXPECT_LT(letters, r.name.size());
    for (size_t i = letters; i < r.name.size(); ++i) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(r.name[i])));
  }
}

TEST(DeviceList, TypeCodesAreUniqueAndAssemblerOnlyDevicesStayOutOfTheDatabase) {
  std::set<uint32_t> codes;
  for (const Row& r : kRows) {
    if (isFamilyRow(r) || isEepromImage(r)) continue;
    SCOPED_TRACE(r.name);
    EXPECT_NE(r.typeCode, 0u);
    EXPECT_LE(r.typeCode, 0xFFFFu);
    EXPECT_TRUE(codes.insert(r.typeCode).second) << "duplicate code";
    if (!r.database) {
      EXPECT_EQ(isDvsProcTypeSupported(uint16_t(r.typeCode)), 0);
    }
  }
  EXPECT_EQ(isDvsProcTypeSupported(0x1FFF), 0);  // the EEPROM images' code is no device
}

TEST(DeviceList, FamilyRowsUseCodesOfDevicesOfTheirFamily) {
  const std::map<std::string, std::pair<uint32_t, InstSet>> expected = {
      {"BRINX", {0x6C77, _BRINX}}, {"ARLOX", {0x658A, _ARLOX}}, {"CADEX", {0x7756, _CADEX}}, {"DURNX", {0x8452, _DURNX}}};
  size_t familyRows = 0;
  for (const Row& r : kRows) {
    if (!isFamilyRow(r)) continue;
    ++familyRows;
    auto e = expected.find(r.name);
    ASSERT_NE(e, expected.end()) << r.name;
    EXPECT_EQ(r.typeCode, e->second.first);
    ASSERT_EQ(isDvsProcTypeSupported(uint16_t(r.typeCode)), 1) << r.name;
    ProcessorId id = convertDvsProcType(uint16_t(r.typeCode));
    EXPECT_EQ(getInstSet(id), e->second.second) << r.name;
    EXPECT_EQ(kRows[size_t(id - 1) + 4].asmFamily, r.asmFamily) << r.name;
  }
  EXPECT_EQ(familyRows, 4u);
  EXPECT_EQ(convertDvsProcType(0x8452), 155);
}

TEST(DeviceList, AssemblerColumnsFollowTheFamilies) {
  std::map<int, int> rowsPerFamily;
  int hidden = 0;
  std::set<int> lfsrIds, twoConfigIds;
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    ++rowsPerFamily[r.asmFamily];
    hidden += r.listed == 0;
    if (r.lfsrCaveat && r.database) lfsrIds.insert(r.id);
    if (r.twoConfigWords) twoConfigIds.insert(r.id);
    if (isEepromImage(r) || isFamilyRow(r)) continue;
    switch (r.asmFamily) {
      case 1:
        EXPECT_EQ(r.lastBank0Reg, 0x1Fu);
        EXPECT_TRUE(r.ramBanks == 1 || r.ramBanks == 2 || r.ramBanks == 4);
        break;
      case 2:
        EXPECT_TRUE(r.lastBank0Reg == 0x2F || r.lastBank0Reg == 0x4F || r.lastBank0Reg == 0x6F || r.lastBank0Reg == 0x7F);
        EXPECT_TRUE(r.ramBanks == 2 || r.ramBanks == 4);
        break;
      case 3:
      case 4:
        EXPECT_EQ(r.lastBank0Reg, 0xFFu);
        EXPECT_TRUE(r.ramBanks == 4 || r.ramBanks == 8 || r.ramBanks == 9);
        break;
      case 7:
        EXPECT_EQ(r.lastBank0Reg, 0xFFu);
        EXPECT_EQ(r.ramBanks, 16u);
        EXPECT_TRUE(r.accessLimit == 0x5F || r.accessLimit == 0x7F);
        break;
      default:
        ADD_FAILURE() << "family code " << r.asmFamily;
    }
    if (r.asmFamily != 7) {
      EXPECT_EQ(r.accessLimit, 0u);
    }
    const std::set<uint32_t> eepromSizes = {0, 0xF, 0x3F, 0x7F, 0xFF, 0x3FF};
    EXPECT_EQ(eepromSizes.count(r.lastEepromOffset), 1u);
    if (!r.database) continue;
    const std::map<InstSet, std::set<int>> asmFamilies = {{_ARLOX, {1}}, {_BRINX, {2}}, {_CADEX, {3, 4}}, {_DURNX, {7}}};
    EXPECT_EQ(asmFamilies.at(r.instSet).count(r.asmFamily), 1u);
    if (r.programLocations != 0) {
      EXPECT_EQ(r.lastRomAddr, r.programLocations - 1);
    } else {
      EXPECT_EQ(r.lastRomAddr, 0x1FFFFFu);
    }
  }
  const std::map<int, int> expectedRows = {{1, 37}, {2, 114}, {3, 1}, {4, 11}, {5, 1}, {6, 1}, {7, 45}};
  EXPECT_EQ(rowsPerFamily, expectedRows);
  EXPECT_EQ(hidden, 3);
  EXPECT_EQ(lfsrIds, (std::set<int>{152, 153, 154, 155}));
  EXPECT_EQ(twoConfigIds.size(), 2u);
  for (int id : twoConfigIds) EXPECT_EQ(getInstSet(id), _BRINX);
}

}  // namespace
