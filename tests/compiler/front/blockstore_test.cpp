#include "compiler/front/blockstore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using layout_t = block_store_t::layout_t;

bool s_all_zero(const void* block, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(block);
  for (size_t i = 0; i < size; ++i)
    if (bytes[i]) return false;
  return true;
}

// Both layouts: the sanitized test build takes the second by default, the
// programs the first.
class BlockStore : public ::testing::TestWithParam<layout_t> {
 protected:
  block_store_t store{GetParam()};
};

TEST_P(BlockStore, BlocksAreZeroAlignedAndApart) {
  // Sizes across the small classes, their edges, and past the largest.
  const size_t sizes[] = {0, 1, 15, 16, 17, 100, 1023, 1024, 1025, 5000};
  std::vector<unsigned char*> blocks;
  for (size_t size : sizes) {
    auto* b = static_cast<unsigned char*>(store.allocate(size));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % 16, 0u) << size;
    EXPECT_GE(store.size_of(b), size);
    EXPECT_TRUE(s_all_zero(b, size)) << size;
    blocks.push_back(b);
  }
  // Filling each block to its size leaves every other block as it was.
  for (size_t k = 0; k < blocks.size(); ++k) std::memset(blocks[k], static_cast<int>(k + 1), sizes[k]);
  for (size_t k = 0; k < blocks.size(); ++k)
    for (size_t i = 0; i < sizes[k]; ++i) ASSERT_EQ(blocks[k][i], k + 1) << sizes[k];
}

TEST_P(BlockStore, AReleasedBlockComesBackZeroFilled) {
  for (size_t size : {24u, 2000u}) {
    auto* b = static_cast<unsigned char*>(store.allocate(size));
    std::memset(b, 0xA5, size);
    EXPECT_TRUE(store.release(b));
    auto* again = store.allocate(size);
    EXPECT_TRUE(s_all_zero(again, size)) << size;
  }
}

TEST_P(BlockStore, OnlyLiveBlocksOfTheStoreAreReleased) {
  void* small = store.allocate(32);
  void* large = store.allocate(4096);
  int outside = 0;
  block_store_t other{GetParam()};
  void* others = other.allocate(32);
  EXPECT_FALSE(store.release(nullptr));
  EXPECT_FALSE(store.release(&outside));
  EXPECT_FALSE(store.release(others));
  EXPECT_TRUE(store.release(small));
  EXPECT_TRUE(store.release(large));
  // A second release is ignored, and the block is handed out once only.
  EXPECT_FALSE(store.release(small));
  void* first = store.allocate(32);
  void* second = store.allocate(32);
  EXPECT_NE(first, second);
  EXPECT_TRUE(other.release(others));
}

TEST_P(BlockStore, ReleasingAllLeavesAStoreReadyForMore) {
  // More than one chunk's worth, so that several chunks go at once.
  for (int i = 0; i < 40000; ++i) ASSERT_NE(store.allocate(48), nullptr);
  void* kept = store.allocate(64);
  store.release_all();
  EXPECT_FALSE(store.release(kept));
  auto* b = static_cast<unsigned char*>(store.allocate(64));
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(s_all_zero(b, 64));
  EXPECT_TRUE(store.release(b));
}

// Memory given back by blocks of one size serves blocks of another once
// none of the first is live any more, in the same store or in another one,
// given back block by block or all at once: a stage's records (syntax tree,
// statement trees) make room for the next stage's (code lists). Reused
// memory is cleared.
TEST(BlockStoreSlabs, MemoryFreedByOneSizeServesAnotherZeroFilled) {
  enum class way_t { same_store_by_block, other_store_by_block, other_store_at_once };
  for (way_t way : {way_t::same_store_by_block, way_t::other_store_by_block, way_t::other_store_at_once}) {
    block_store_t first{layout_t::chunks};
    block_store_t second{layout_t::chunks};
    block_store_t& next = way == way_t::same_store_by_block ? first : second;
    std::vector<unsigned char*> trees;
    for (int i = 0; i < 2000; ++i) {  // several slabs of 288-byte blocks
      auto* b = static_cast<unsigned char*>(first.allocate(288));
      ASSERT_NE(b, nullptr);
      std::memset(b, 0xC3, 288);
      trees.push_back(b);
    }
    std::vector<uintptr_t> starts;
    for (unsigned char* b : trees) starts.push_back(reinterpret_cast<uintptr_t>(b));
    std::sort(starts.begin(), starts.end());
    // Whether the address lies in memory one of the first blocks held.
    auto held_before = [&](uintptr_t at) {
      auto after = std::upper_bound(starts.begin(), starts.end(), at);
      return after != starts.begin() && at < *(after - 1) + 288;
    };
    if (way == way_t::other_store_at_once) {
      first.release_all();
      EXPECT_FALSE(first.release(trees[5]));
    } else {
      for (unsigned char* b : trees) ASSERT_TRUE(first.release(b));
    }
    size_t inside = 0;
    for (int i = 0; i < 2000; ++i) {
      auto* b = static_cast<unsigned char*>(next.allocate(144));
      ASSERT_NE(b, nullptr);
      ASSERT_TRUE(s_all_zero(b, 144)) << i;
      EXPECT_EQ(next.size_of(b), 144u);
      const auto at = reinterpret_cast<uintptr_t>(b);
      if (held_before(at)) ++inside;
    }
    // 2,000 blocks of 144 bytes fit in the room of 2,000 blocks of 288, but
    // for the slab a store keeps open for 288-byte blocks.
    EXPECT_GE(inside, 1800u) << static_cast<int>(way);
  }
}

// Only a live block's own address gives it back, and only once, also once
// its slab has no live block left.
TEST(BlockStoreSlabs, ReleaseTakesOnlyTheAddressOfALiveBlock) {
  block_store_t store{layout_t::chunks};
  auto* b = static_cast<unsigned char*>(store.allocate(48));
  auto* c = static_cast<unsigned char*>(store.allocate(48));
  EXPECT_FALSE(store.release(b + 16));  // inside a block
  EXPECT_FALSE(store.release(c + 48));  // past the last block carved
  EXPECT_TRUE(store.release(b));
  EXPECT_FALSE(store.release(b));
  EXPECT_TRUE(store.release(c));  // the slab has no live block now
  EXPECT_FALSE(store.release(c));
  EXPECT_FALSE(store.release(b));
  auto* d = static_cast<unsigned char*>(store.allocate(48));
  EXPECT_TRUE(s_all_zero(d, 48));
  EXPECT_TRUE(store.release(d));
}

INSTANTIATE_TEST_SUITE_P(Layouts, BlockStore, ::testing::Values(layout_t::chunks, layout_t::each_block_alone),
                         [](const ::testing::TestParamInfo<layout_t>& info) {
                           return info.param == layout_t::chunks ? "Chunks" : "EachBlockAlone";
                         });

// The chunk table through several growths: members found, addresses next
// to them and zero not, all gone after a clear.
TEST(ChunkSet, HoldsExactlyWhatWasInsertedAcrossGrowth) {
  const uintptr_t kStep = uintptr_t{1} << 20;
  chunk_set_t set;
  EXPECT_FALSE(set.contains(kStep));
  const size_t count = 300;  // past 64, 128, 256 and 512 slots
  for (size_t i = 1; i <= count; ++i) {
    set.insert(i * 7 * kStep);
    set.insert(i * 7 * kStep);  // again: nothing added
  }
  for (size_t i = 1; i <= count; ++i) {
    EXPECT_TRUE(set.contains(i * 7 * kStep)) << i;
    EXPECT_FALSE(set.contains(i * 7 * kStep + kStep)) << i;
    EXPECT_FALSE(set.contains(i * 7 * kStep - kStep)) << i;
  }
  EXPECT_FALSE(set.contains(0));
  EXPECT_EQ(set.members().size(), count);
  set.clear();
  EXPECT_FALSE(set.contains(7 * kStep));
  EXPECT_TRUE(set.members().empty());
}

}  // namespace
