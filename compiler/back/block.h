#pragma once
// The optimizer's basic block. Only the number is here yet, for the
// listings of branches to blocks; the flow-graph fields come with the
// optimizer.
#include <cstdint>

struct block_t {
  int32_t number;
};
