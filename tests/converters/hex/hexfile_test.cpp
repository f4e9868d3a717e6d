#include "converters/hex/Hexfile.h"
#include "converters/hex/intelrecord.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/cli.h"

namespace {

using testsupport::TempDir;
using Bytes = std::vector<uint8_t>;

HexRange range(uint32_t start, const Bytes& bytes) {
  return HexRange(start, Data(bytes.size(), reinterpret_cast<const char*>(bytes.data())));
}

Bytes counting(uint8_t first, size_t n) {
  Bytes b;
  for (size_t i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(first + i));
  return b;
}

// One record read back: every line must be well formed and its bytes,
// checksum included, must add up to zero modulo 256.
struct Record {
  unsigned length, address, type;
  Bytes data;
};

std::vector<Record> records(const std::string& text) {
  std::vector<Record> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    EXPECT_EQ(line[0], ':') << line;
    EXPECT_EQ(line.size() % 2, 1u) << line;
    Bytes b;
    for (size_t i = 1; i + 1 < line.size(); i += 2) b.push_back(std::stoi(line.substr(i, 2), nullptr, 16));
    unsigned sum = 0;
    for (uint8_t x : b) sum += x;
    EXPECT_EQ(sum % 256, 0u) << line;
    EXPECT_EQ(b[0] + 5u, b.size()) << line;
    out.push_back({b[0], b[1] * 256u + b[2], b[3], Bytes(b.begin() + 4, b.end() - 1)});
  }
  EXPECT_EQ(text.back(), '\n');
  return out;
}

// (type, address, length) of each record, for layout checks.
std::vector<std::vector<unsigned>> layout(const std::string& text) {
  std::vector<std::vector<unsigned>> out;
  for (const auto& r : records(text)) out.push_back({r.type, r.address, r.length});
  return out;
}

// Records of any length up to the 255 bytes the length field counts; the
// checksum makes the sum of the record's bytes zero modulo 256.
TEST(IntelRecord, HeaderDataAndChecksum) {
  auto digits = [](const Bytes& bytes) {
    std::string text;
    for (uint8_t b : bytes) text += {"0123456789ABCDEF"[b >> 4], "0123456789ABCDEF"[b & 15]};
    return text;
  };
  const Bytes none, first32 = counting(0, 32), ones(255, 0x01);
  struct Case {
    uint8_t type;
    uint16_t address;
    const Bytes& data;
    std::string text;
  } cases[] = {
      {intelhex::kEndOfFile, 0, none, ":00000001FF"},
      // 0x20 + 0x12 + 0x34 + (0 + 1 + ... + 31 = 496) = 598 = 0x256: checksum 0xAA.
      {intelhex::kData, 0x1234, first32, ":20123400" + digits(first32) + "AA"},
      // 0xFF + 255 = 510 = 0x1FE: checksum 0x02.
      {intelhex::kData, 0, ones, ":FF000000" + digits(ones) + "02"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(intelhex::record(c.type, c.address, c.data.data(), c.data.size()), c.text);
  EXPECT_EQ(intelhex::linearAddressRecord(1), ":020000040001F9");
}

class HexWrite : public ::testing::Test {
 protected:
  std::string write(Hex::HexFormat format, std::vector<HexRange> ranges) {
    Hex hex;
    hex.cFileBaseName = dir.file("p");
    hex.cRanges = std::move(ranges);
    EXPECT_TRUE(hex.write(format));
    return format == Hex::INHX8S ? "" : dir.read("p.hex");
  }
  TempDir dir;
};

TEST_F(HexWrite, FourBytesInEveryFormat) {
  EXPECT_EQ(write(Hex::INHX32, {range(0, {0xFF, 0x3F, 0x8A, 0x01})}),
            ":020000040000FA\n:04000000FF3F8A0133\n:00000001FF\n");
  EXPECT_EQ(write(Hex::INHX8M, {range(0, {0xFF, 0x3F, 0x8A, 0x01})}),
            ":04000000FF3F8A0133\n:00000001FF\n");
  write(Hex::INHX8S, {range(0, {0xFF, 0x3F, 0x8A, 0x01})});
  EXPECT_EQ(dir.read("p.hxl"), ":02000000FF8A75\n:00000001FF\n");
  EXPECT_EQ(dir.read("p.hxh"), ":020000003F01BE\n:00000001FF\n");
}

TEST_F(HexWrite, ExtendedAddressRecordsAtEach64KBlock) {
  EXPECT_EQ(write(Hex::INHX32, {range(0x1FFF8, counting(0x10, 12))}),
            ":020000040001F9\n:08FFF800101112131415161765\n:020000040002F8\n"
            ":0400000018191A1B96\n:00000001FF\n");
  // Data below and above 64 K, given out of order: one extended address
  // record before the first data record of each block that holds data.
  std::string text = write(Hex::INHX32, {range(0x30000, {1}), range(0x10010, {2, 3}),
                                         range(0x0, {4}), range(0x10000, {5})});
  std::vector<std::vector<unsigned>> expected = {{4, 0, 2},      {0, 0x0000, 1}, {4, 0, 2},
                                                 {0, 0x0000, 1}, {0, 0x0010, 2}, {4, 0, 2},
                                                 {0, 0x0000, 1}, {1, 0, 0}};
  EXPECT_EQ(layout(text), expected);
  auto r = records(text);
  EXPECT_EQ(r[0].data, (Bytes{0, 0}));
  EXPECT_EQ(r[2].data, (Bytes{0, 1}));
  EXPECT_EQ(r[5].data, (Bytes{0, 3}));
  EXPECT_EQ(r[1].data, Bytes{4});
}

TEST_F(HexWrite, RecordsStopAtEvery16ByteBoundary) {
  struct Case {
    const char* what;
    std::vector<HexRange> ranges;
    std::vector<std::vector<unsigned>> layout;
  } cases[] = {
      {"40 bytes from 0x05", {range(0x05, counting(0, 40))},
       {{0, 0x05, 11}, {0, 0x10, 16}, {0, 0x20, 13}, {1, 0, 0}}},
      {"16 aligned bytes", {range(0x10, counting(0, 16))}, {{0, 0x10, 16}, {1, 0, 0}}},
      {"16 bytes one later", {range(0x11, counting(0, 16))}, {{0, 0x11, 15}, {0, 0x20, 1}, {1, 0, 0}}},
      {"two ranges meeting in one line", {range(0x24, {1, 2}), range(0x20, {3, 4, 5, 6})},
       {{0, 0x20, 4}, {0, 0x24, 2}, {1, 0, 0}}},
      {"no ranges", {}, {{1, 0, 0}}},
  };
  for (auto& c : cases) EXPECT_EQ(layout(write(Hex::INHX8M, c.ranges)), c.layout) << c.what;
  auto r = records(write(Hex::INHX8M, {range(0x05, counting(0, 40))}));
  EXPECT_EQ(r[1].data, counting(11, 16));
}

TEST_F(HexWrite, SplitFormatUsesWordAddresses) {
  Bytes bytes = counting(0, 40);
  write(Hex::INHX8S, {range(0x10, bytes)});
  std::vector<std::vector<unsigned>> expected = {{0, 0x08, 8}, {0, 0x10, 12}, {1, 0, 0}};
  EXPECT_EQ(layout(dir.read("p.hxl")), expected);
  EXPECT_EQ(layout(dir.read("p.hxh")), expected);
  auto low = records(dir.read("p.hxl"));
  auto high = records(dir.read("p.hxh"));
  EXPECT_EQ(low[0].data, (Bytes{0, 2, 4, 6, 8, 10, 12, 14}));
  EXPECT_EQ(high[1].data, (Bytes{17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39}));

  // Highest word address the format holds.
  write(Hex::INHX8S, {range(0x1FFFE, {0xAB, 0xCD})});
  EXPECT_EQ(records(dir.read("p.hxl"))[0].address, 0xFFFFu);

  // An unpaired last byte still ends (with a zero high byte) rather than
  // spinning forever on a half word.
  write(Hex::INHX8S, {range(0, {0xAA, 0xBB, 0xCC})});
  EXPECT_EQ(records(dir.read("p.hxl"))[0].data, (Bytes{0xAA, 0xCC}));
  EXPECT_EQ(records(dir.read("p.hxh"))[0].data, (Bytes{0xBB, 0x00}));

  EXPECT_EQ(write(Hex::INHX8M, {range(0xFFF0, counting(0, 16))}).substr(0, 9), ":10FFF000");
}

TEST_F(HexWrite, AddressBeyondA16BitFormatIsFatalAndWritesNothing) {
  struct Case {
    Hex::HexFormat format;
    uint32_t start;
  } cases[] = {{Hex::INHX8M, 0x10000}, {Hex::INHX8S, 0x20000}, {Hex::INHX8M, 0xFFFF}};
  for (const auto& c : cases) {
    Hex hex;
    hex.cFileBaseName = dir.file("big");
    // The byte below the limit comes first: the failure is found before any file is made.
    hex.cRanges = {range(0, {1, 2}), range(c.start, {1, 2})};
    EXPECT_EXIT(hex.write(c.format), ::testing::ExitedWithCode(255), "");
    EXPECT_FALSE(dir.exists("big.hex"));
    EXPECT_FALSE(dir.exists("big.hxl"));
    EXPECT_FALSE(dir.exists("big.hxh"));
  }
}

TEST_F(HexWrite, UnwritableOutputLeavesNoFile) {
  Hex hex;
  hex.cRanges = {range(0, {1, 2})};
  hex.cFileBaseName = dir.file("missing/p");
  EXPECT_FALSE(hex.write(Hex::INHX32));
  // The high-byte file cannot be made: the low-byte file goes again.
  ASSERT_EQ(mkdir(dir.file("q.hxh").c_str(), 0700), 0);
  hex.cFileBaseName = dir.file("q");
  EXPECT_FALSE(hex.write(Hex::INHX8S));
  EXPECT_FALSE(dir.exists("q.hxl"));
  EXPECT_FALSE(hex.write(static_cast<Hex::HexFormat>(3)));
}

}  // namespace
