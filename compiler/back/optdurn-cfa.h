#pragma once
// Structural analysis of one function's flow graph: dominators over its
// basic blocks, and regions of known shape (a chain, an if-then, an
// if-then-else, a self loop) reduced one by one into a control tree.
// Nothing in the compiler calls it yet; -td prints the dominators it finds.
#include <cstdint>
#include <vector>

struct block_t;

// Region types.
enum {
  BLOCK = 0,
  IFTHEN = 1,
  IFTHENELSE = 2,
  CASE = 3,
  PROPER = 4,
  SELFLOOP = 5,
  WHILELOOP = 6,
  NATURALLOOP = 7,
  IMPROPER = 8,
  BASIC_BLOCK = 9,
  RT_NIL = 10,
};

struct cfa_node_t;

// One cell of a node set: an unsorted list.
struct nodeset_t {
  cfa_node_t* node;
  nodeset_t* prev;
  nodeset_t* next;
};

struct cfa_node_t {
  int32_t type;
  nodeset_t* succ;
  nodeset_t* pred;
  uint8_t visited;
  uint8_t examined;
  nodeset_t* dom;
  cfa_node_t* struct_of;  // the region that absorbed the node
  nodeset_t* nodes;       // a region's members
  block_t* block;         // a BASIC_BLOCK node's block
};

nodeset_t* add_to_nodeset(nodeset_t* set, cfa_node_t* node);
nodeset_t* add_to_nodeset_tail(nodeset_t* set, cfa_node_t* node);
nodeset_t* sRemoveFromNodeSet(nodeset_t* set, const cfa_node_t* node);
bool sIsInNodeSet(const nodeset_t* set, const cfa_node_t* node);
bool sissuccessor(const cfa_node_t* of, const cfa_node_t* node);
int Numsuccessors(const cfa_node_t* node);
int Numpredecessors(const cfa_node_t* node);
nodeset_t* sIntersectNodeSet(const nodeset_t* a, const nodeset_t* b);
nodeset_t* sUnionNodeSet(const nodeset_t* a, const nodeset_t* b);
nodeset_t* sCopyNodeSet(const nodeset_t* set);
// 0 when both hold the same nodes, else -1.
int sCompareNodeSet(const nodeset_t* a, const nodeset_t* b);

// The analysis; returns the node set that is left.
nodeset_t* Structural_Analysis(block_t* first);
void sComputeDominators(nodeset_t* nodes, cfa_node_t* entry);

// What the last analysis made: every region, and the control tree.
struct cfa_edge_t {
  cfa_node_t* from;
  cfa_node_t* to;
};
extern nodeset_t* Structures;
extern nodeset_t* CTNodes;
extern std::vector<cfa_edge_t> CTEdges;
extern int dump_program_graph;

const char* RegionTypeImage(int32_t type);
void sDumpProgramGraphNode(const cfa_node_t* node);
void printNodeSet(const nodeset_t* set);
void sDumpProgramGraph(const nodeset_t* nodes, int32_t count, const std::vector<cfa_node_t*>& post);
void sdumpProgramRegions(const nodeset_t* regions, int flag, int depth);
