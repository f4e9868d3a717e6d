/*
 * Checks file mapping and heap sizing. MappedFile gives the whole content of a regular file and
 * outlives its stream, but declines empty files, pipes and null. heapForInputs sizes a heap from
 * the input files, and prepareHeapFor must leave allocation working.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/mappedfile.h"
#include "platform/memory.h"
#include "tests/support/cli.h"

namespace {

struct FileCloser {
  void operator()(FILE* f) const {
    if (f) std::fclose(f);
  }
};
using File = std::unique_ptr<FILE, FileCloser>;

TEST(MappedFile, SeesTheWholeFile) {
  testsupport::TempDir dir;
  // Bytes of every value, a zero among them, over more than one page.
  std::string bytes;
  // Since 7 and 256 share no factor, i * 7 passes through every byte value, zero included.
  for (int i = 0; i < 10000; ++i) bytes += static_cast<char>(i * 7);
  dir.write("object.o", bytes);
  File file(std::fopen(dir.file("object.o").c_str(), "rb"));
  ASSERT_TRUE(file);
  platform::MappedFile mapping(file.get());
  ASSERT_TRUE(mapping.mapped());
  ASSERT_EQ(mapping.size(), bytes.size());
  EXPECT_EQ(std::memcmp(mapping.data(), bytes.data(), bytes.size()), 0);
  // The mapping outlives the stream it was made from.
  file.reset();
  EXPECT_EQ(mapping.data()[9999], static_cast<unsigned char>(9999 * 7));
}

TEST(MappedFile, LeavesOtherFilesToOrdinaryReading) {
  testsupport::TempDir dir;
  dir.write("empty.o", "");
  File empty(std::fopen(dir.file("empty.o").c_str(), "rb"));
  ASSERT_TRUE(empty);
  EXPECT_FALSE(platform::MappedFile(empty.get()).mapped());

  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  File reader(fdopen(ends[0], "rb"));
  ASSERT_TRUE(reader);
  ASSERT_EQ(write(ends[1], "abc", 3), 3);
  close(ends[1]);
  platform::MappedFile pipeMapping(reader.get());
  // A false mapped() leaves the caller to read the stream itself; for a pipe the size is 0 as
  // well.
  EXPECT_FALSE(pipeMapping.mapped());
  EXPECT_EQ(pipeMapping.size(), 0u);

  EXPECT_FALSE(platform::MappedFile(nullptr).mapped());
}

TEST(HeapForInputs, ASmallMultipleOfTheFiles) {
  testsupport::TempDir dir;
  dir.write("small.o", "x");
  dir.write("large.o", std::string(3 << 20, 'x'));
  dir.write("other.o", std::string(1 << 20, 'x'));
  const size_t least = size_t(16) << 20;
  const std::string small = dir.file("small.o"), large = dir.file("large.o"),
                    other = dir.file("other.o"), missing = dir.file("missing.o");
  EXPECT_EQ(platform::heapForInputs({small}), least);
  EXPECT_EQ(platform::heapForInputs({large}), size_t(48) << 20);
  EXPECT_EQ(platform::heapForInputs({"/q", large, missing, other, dir.path()}), size_t(64) << 20);
  EXPECT_EQ(platform::heapForInputs({missing, dir.path()}), 0u);
  EXPECT_EQ(platform::heapForInputs({}), 0u);
}

TEST(PrepareHeap, AllocationsStillWork) {
  platform::prepareHeapFor(0);
  platform::prepareHeapFor(size_t(16) << 20);
  // Blocks of many sizes, filled and checked, then handed back and taken again.
  for (int round = 0; round < 2; ++round) {
    std::vector<std::vector<unsigned char>> blocks;
    // Sizes run 1, 3, 9 and so on up to just under 40 MiB. Each block is filled with its low size
    // byte and checked only once all are live, so overlapping blocks would show.
    for (size_t size = 1; size < (size_t(40) << 20); size *= 3)
      blocks.emplace_back(size, static_cast<unsigned char>(size));
    for (const auto& block : blocks)
      EXPECT_EQ(block.back(), static_cast<unsigned char>(block.size()));
  }
}

}  // namespace
