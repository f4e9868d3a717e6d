// Structural analysis of a function's flow graph: dominators, then regions
// of known shape found in postorder and reduced to one node each, until one
// node is left or nothing more is recognised.
#include "compiler/back/optdurn-cfa.h"

#include <cstdio>

#include "compiler/back/optdurn-passes.h"
#include "compiler/front/settings.h"
#include "compiler/front/unitmem.h"
#include "platform/assert.h"

// Both lists are rebuilt on each analysis; s_forget_state sets them to null before it starts and
// again when the unit releases its memory.
nodeset_t* Structures = nullptr;
nodeset_t* CTNodes = nullptr;
std::vector<cfa_edge_t> CTEdges;
// When nonzero, the initial graph is printed, and after each reduction the members, the remaining
// nodes and the Post array are printed.
int dump_program_graph = 0;

namespace {

// The reduced graph's edges, newest first.
std::vector<cfa_edge_t> s_edges;
// Postorder of the current iteration; it grows as the graph needs.
std::vector<cfa_node_t*> Post;
// Index in Post of the next node to type. sCompact moves it to the new region's slot, so a fresh
// region is typed before the scan goes on.
size_t PostCtr = 0;

// Registered with unit_at_release as well as called first, so no global list outlives the unit
// memory its cells live in.
void s_forget_state() {
  Structures = CTNodes = nullptr;
  CTEdges.clear();
  s_edges.clear();
  Post.clear();
  PostCtr = 0;
}

// Makes every node, block or region. The assertion stops on a failed allocation.
cfa_node_t* s_new_node(int32_t type) {
  auto* node = unit_new<cfa_node_t>();
  TC_ASSERT(node);
  node->type = type;
  return node;
}

// Both return null on a short or empty set, so callers can chain them; for example,
// Numpredecessors(s_first(nullptr)) gives 0.
cfa_node_t* s_first(const nodeset_t* set) { return set ? set->node : nullptr; }
cfa_node_t* s_second(const nodeset_t* set) { return set && set->next ? set->next->node : nullptr; }

int s_count(const nodeset_t* set) {
  int n = 0;
  for (; set; set = set->next) ++n;
  return n;
}

// The cell naming from names to instead (the cell goes when to is there).
nodeset_t* s_replace_in_nodeset(nodeset_t* set, const cfa_node_t* from, cfa_node_t* to) {
  // Keeps the set free of duplicates. Example: pred {A, B}, where A and B both merge into R:
  // replacing A gives {R, B}, then replacing B finds R already there and drops B, giving {R}.
  if (sIsInNodeSet(set, to)) return sRemoveFromNodeSet(set, from);
  for (nodeset_t* c = set; c; c = c->next)
    if (c->node == from) c->node = to;
  return set;
}

// Skips an edge already listed and puts a new one at the front, which keeps s_edges newest first;
// each call scans the whole list.
void sAddToEdgeSet(cfa_node_t* from, cfa_node_t* to) {
  for (const cfa_edge_t& e : s_edges)
    if (e.from == from && e.to == to) return;
  s_edges.insert(s_edges.begin(), {from, to});
}

// Looks each successor block up in `of` with a linear scan. A successor that has no node trips the
// assertion.
void sInitializeEdgeList(nodeset_t* nodes, const std::vector<std::pair<block_t*, cfa_node_t*>>& of) {
  auto node_of = [&](const block_t* b) {
    for (const auto& p : of)
      if (p.first == b) return p.second;
    TC_ASSERT(!"node");
    return static_cast<cfa_node_t*>(nullptr);
  };
  for (nodeset_t* c = nodes; c; c = c->next) {
    cfa_node_t* n = c->node;
    TC_ASSERT(n->type == BASIC_BLOCK);
    for (const blockset_t* s = n->block->succ; s; s = s->next) {
      cfa_node_t* to = node_of(s->node);
      TC_ASSERT(to->type == BASIC_BLOCK);
      sAddToEdgeSet(n, to);
      // succ and pred follow the order of the block's own successor list, and sAcyclic_Region_Type
      // relies on that order for its first and second successors.
      n->succ = add_to_nodeset_tail(n->succ, to);
      to->pred = add_to_nodeset_tail(to->pred, n);
    }
  }
}

// Recursion depth can reach the node count. Nodes that entry cannot reach never enter Post, so
// they are never typed.
void sDFS_Postorder(cfa_node_t* n) {
  n->visited = 1;
  for (nodeset_t* s = n->succ; s; s = s->next)
    if (!s->node->visited) sDFS_Postorder(s->node);
  Post.push_back(n);
}

// Removes the members' places from Post but the latest, which the region
// takes; the scan goes on there.
nodeset_t* sCompact(nodeset_t* nodes, cfa_node_t* region, const nodeset_t* members) {
  // Example: Post = [A, B, C, D], members {B, C}: latest = 2, Post[2] becomes R, kept = [A, R, D],
  // place = 1, so PostCtr = 1 and R is typed next.
  size_t latest = 0;
  bool found = false;
  for (const nodeset_t* m = members; m; m = m->next) {
    m->node->examined = 1;
    bool in_post = false;
    for (size_t i = 0; i < Post.size(); ++i)
      if (Post[i] == m->node) {
        in_post = true;
        if (!found || i > latest) latest = i;
        found = true;
      }
    // Every member must be in this pass's Post, that is, reachable from entry.
    TC_ASSERT(in_post);
  }
  Post[latest] = region;
  std::vector<cfa_node_t*> kept;
  size_t place = 0;
  for (size_t i = 0; i < Post.size(); ++i) {
    if (i != latest && sIsInNodeSet(members, Post[i])) continue;
    if (i == latest) place = kept.size();
    kept.push_back(Post[i]);
  }
  Post.swap(kept);
  PostCtr = place;
  for (const nodeset_t* m = members; m; m = m->next) nodes = sRemoveFromNodeSet(nodes, m->node);
  return add_to_nodeset(nodes, region);
}

// Splits s_edges by member ends. Edges inside the region are dropped. Crossing edges are re-aimed
// at the region, and the outside end's pred or succ list is rewritten to match. Other edges are
// kept.
nodeset_t* sReplace(nodeset_t* nodes, cfa_node_t* region, const nodeset_t* members) {
  nodes = sCompact(nodes, region, members);
  std::vector<cfa_edge_t> kept;
  std::vector<cfa_edge_t> added;
  for (const cfa_edge_t& e : s_edges) {
    const bool from_in = sIsInNodeSet(members, e.from);
    const bool to_in = sIsInNodeSet(members, e.to);
    if (!from_in && !to_in) {
      kept.push_back(e);
    } else if (from_in && !to_in) {
      e.to->pred = s_replace_in_nodeset(e.to->pred, e.from, region);
      added.push_back({region, e.to});
    } else if (!from_in && to_in) {
      e.from->succ = s_replace_in_nodeset(e.from->succ, e.to, region);
      added.push_back({e.from, region});
    }
  }
  s_edges.swap(kept);
  // The region's own edges, in the order the old ones stood.
  for (auto it = added.rbegin(); it != added.rend(); ++it) sAddToEdgeSet(it->from, it->to);
  // The region's successors and predecessors in the order its members
  // list them.
  const int32_t t = region->type;
  // Only the four types that sAcyclic_Region_Type and sCyclic_Region_Type can return get lists
  // here. A SELFLOOP gets no self edge, because its n->n edge is internal.
  if (t == BLOCK || t == IFTHEN || t == IFTHENELSE || t == SELFLOOP)
    for (const nodeset_t* m = members; m; m = m->next) {
      for (const nodeset_t* c = m->node->succ; c; c = c->next)
        if (!sIsInNodeSet(members, c->node) && c->node != region)
          region->succ = add_to_nodeset_tail(region->succ, c->node);
      for (const nodeset_t* c = m->node->pred; c; c = c->next)
        if (!sIsInNodeSet(members, c->node) && c->node != region)
          region->pred = add_to_nodeset_tail(region->pred, c->node);
    }
  // Control tree: the region becomes a tree node, with an edge from it to each member.
  CTNodes = add_to_nodeset(CTNodes, region);
  for (const nodeset_t* m = members; m; m = m->next) CTEdges.push_back({region, m->node});
  return nodes;
}

// The members list becomes region->nodes as it stands, so the caller must not reuse it. struct_of
// records each member's new parent.
cfa_node_t* sReduce(nodeset_t*& nodes, int32_t type, nodeset_t* members) {
  cfa_node_t* region = s_new_node(type);
  region->examined = 1;
  nodes = sReplace(nodes, region, members);
  Structures = add_to_nodeset(Structures, region);
  for (nodeset_t* m = members; m; m = m->next) m->node->struct_of = region;
  region->nodes = members;
  return region;
}

// node is in and out: on return it is where the backward walk stopped, which for a BLOCK is the
// chain's head. Example: A->B->C by single edges, starting at B. The forward walk gives [B, C],
// the backward walk prepends A, and node = A, count 3, BLOCK.
int32_t sAcyclic_Region_Type(cfa_node_t*& node, nodeset_t*& members) {
  members = nullptr;
  node->examined = 1;
  // A chain through single edges, forward then backward.
  cfa_node_t* n = node;
  while (Numsuccessors(n) == 1 && Numpredecessors(s_first(n->succ)) == 1) {
    members = add_to_nodeset_tail(members, n);
    n->examined = 1;
    n = s_first(n->succ);
    // Without this, a ring of single edges would loop for ever.
    if (n == node) break;  // a cycle of single edges
  }
  if (Numpredecessors(n) == 1) members = add_to_nodeset_tail(members, n);
  n = node;
  while (Numpredecessors(n) == 1 && Numsuccessors(s_first(n->pred)) == 1) {
    members = add_to_nodeset(members, n);
    n->examined = 1;
    n = s_first(n->pred);
    if (n == node) break;
  }
  if (Numsuccessors(n) == 1) members = add_to_nodeset(members, n);
  node = n;
  // A one-member chain is not a block; only then are branch shapes tried from n.
  if (s_count(members) > 1) return BLOCK;
  members = nullptr;
  // Only two-way branches qualify; a and b are taken in succ-list order.
  if (Numsuccessors(n) != 2) return RT_NIL;
  cfa_node_t* a = s_first(n->succ);
  cfa_node_t* b = s_second(n->succ);
  // If-then-else: both arms were already typed, each has n as its only predecessor, and a's single
  // successor is also a successor of b. Members are n, b, a.
  if (a->examined && b->examined && a->succ && b->succ && sIsInNodeSet(b->succ, s_first(a->succ)) &&
      Numsuccessors(a) == 1 && Numpredecessors(a) == 1 && Numpredecessors(b) == 1) {
    members = add_to_nodeset_tail(add_to_nodeset_tail(add_to_nodeset_tail(nullptr, n), b), a);
    return IFTHENELSE;
  }
  // b is the then-arm when it has n as its only predecessor, falls into a, and its second
  // successor is not itself.
  if (b->succ && sissuccessor(b, a) && Numpredecessors(b) == 1 && s_second(b->succ) != b) {
    members = add_to_nodeset_tail(add_to_nodeset_tail(nullptr, n), b);
    return IFTHEN;
  }
  // Otherwise a is the then-arm when its first successor is b.
  if (s_first(a->succ) == b && Numpredecessors(a) == 1) {
    members = add_to_nodeset_tail(add_to_nodeset_tail(nullptr, n), a);
    return IFTHEN;
  }
  return RT_NIL;
}

// Only a single node with an edge to itself is recognised; any other candidate set gives RT_NIL.
int32_t sCyclic_Region_Type(const cfa_node_t* n, const nodeset_t* candidates) {
  if (s_count(candidates) == 1 && candidates->node == n && sissuccessor(n, n)) return SELFLOOP;
  return RT_NIL;
}

// Whether to is reachable from from without passing avoid.
bool s_reaches(cfa_node_t* from, const cfa_node_t* to, const cfa_node_t* avoid, std::vector<cfa_node_t*>& seen) {
  if (from == to) return true;
  if (from == avoid) return false;
  for (cfa_node_t* s : seen)
    if (s == from) return false;
  seen.push_back(from);
  for (nodeset_t* c = from->succ; c; c = c->next)
    if (s_reaches(c->node, to, avoid, seen)) return true;
  return false;
}

// Some predecessor of n that n dominates is reachable from m without
// passing n: m lies on a loop back to n.
bool sPath_Back(cfa_node_t* m, cfa_node_t* n) {
  for (nodeset_t* p = n->pred; p; p = p->next) {
    // A self edge gives no other node a way back.
    if (p->node == m || p->node == n) continue;
    if (!sIsInNodeSet(p->node->dom, n)) continue;
    // seen starts empty for each predecessor, because a node that failed to reach one target may
    // still reach another.
    std::vector<cfa_node_t*> seen;
    if (s_reaches(m, p->node, n, seen)) return true;
  }
  return false;
}

// banner is a printf format that takes the region type's name for its one %s. The whole Post array
// is printed.
void s_dump_reduction(const char* banner, int32_t type, const nodeset_t* members, const char* close,
                      const nodeset_t* nodes) {
  if (!dump_program_graph) return;
  std::printf(banner, RegionTypeImage(type));
  printNodeSet(members);
  std::printf("%s", close);
  sDumpProgramGraph(nodes, static_cast<int32_t>(Post.size()), Post);
}

}  // namespace

// ---- Node sets.

nodeset_t* add_to_nodeset(nodeset_t* set, cfa_node_t* node) {
  // Does nothing when the node is already present, so sets never hold duplicates. Returns the new
  // head.
  if (sIsInNodeSet(set, node)) return set;
  auto* cell = unit_new<nodeset_t>();
  TC_ASSERT(cell);
  cell->node = node;
  cell->next = set;
  if (set) set->prev = cell;
  return cell;
}

// Returns the old head unless the set was empty. Reaching the end walks the whole list.
nodeset_t* add_to_nodeset_tail(nodeset_t* set, cfa_node_t* node) {
  if (sIsInNodeSet(set, node)) return set;
  auto* cell = unit_new<nodeset_t>();
  TC_ASSERT(cell);
  cell->node = node;
  if (!set) return cell;
  nodeset_t* last = set;
  while (last->next) last = last->next;
  last->next = cell;
  cell->prev = last;
  return set;
}

// Returns the head, which is new when the first cell goes. An absent node trips the assertion.
nodeset_t* sRemoveFromNodeSet(nodeset_t* set, const cfa_node_t* node) {
  for (nodeset_t* c = set; c; c = c->next) {
    if (c->node != node) continue;
    if (c->prev) c->prev->next = c->next;
    if (c->next) c->next->prev = c->prev;
    return c == set ? c->next : set;
  }
  TC_ASSERT(!"node");
  return set;
}

bool sIsInNodeSet(const nodeset_t* set, const cfa_node_t* node) {
  for (; set; set = set->next)
    if (set->node == node) return true;
  return false;
}

bool sissuccessor(const cfa_node_t* of, const cfa_node_t* node) { return sIsInNodeSet(of->succ, node); }
int Numsuccessors(const cfa_node_t* node) { return node ? s_count(node->succ) : 0; }
int Numpredecessors(const cfa_node_t* node) { return node ? s_count(node->pred) : 0; }

// Keeps a's order. sUnionNodeSet lists a's nodes, then b's new ones.
nodeset_t* sIntersectNodeSet(const nodeset_t* a, const nodeset_t* b) {
  nodeset_t* out = nullptr;
  for (; a; a = a->next)
    if (sIsInNodeSet(b, a->node)) out = add_to_nodeset_tail(out, a->node);
  return out;
}

nodeset_t* sUnionNodeSet(const nodeset_t* a, const nodeset_t* b) {
  nodeset_t* out = sCopyNodeSet(a);
  for (; b; b = b->next) out = add_to_nodeset_tail(out, b->node);
  return out;
}

nodeset_t* sCopyNodeSet(const nodeset_t* set) {
  nodeset_t* out = nullptr;
  for (; set; set = set->next) out = add_to_nodeset_tail(out, set->node);
  return out;
}

// Equal counts plus a being contained in b prove equality, because sets hold no duplicates.
int sCompareNodeSet(const nodeset_t* a, const nodeset_t* b) {
  if (s_count(a) != s_count(b)) return -1;
  for (; a; a = a->next)
    if (!sIsInNodeSet(b, a->node)) return -1;
  return 0;
}

// ---- Dominators.

void sComputeDominators(nodeset_t* nodes, cfa_node_t* entry) {
  TC_ASSERT(entry);
  for (nodeset_t* c = nodes; c; c = c->next)
    c->node->dom = c->node == entry ? add_to_nodeset(nullptr, entry) : sCopyNodeSet(nodes);
  bool changed = true;
  while (changed) {
    changed = false;
    for (nodeset_t* c = nodes; c; c = c->next) {
      cfa_node_t* n = c->node;
      if (n == entry) continue;
      nodeset_t* t = sCopyNodeSet(nodes);
      for (nodeset_t* p = n->pred; p; p = p->next) t = sIntersectNodeSet(t, p->node->dom);
      t = add_to_nodeset_tail(t, n);
      if (sCompareNodeSet(t, n->dom) != 0) {
        n->dom = t;
        changed = true;
      }
    }
  }
  if (!dump_dominators) return;
  std::printf("\nBlock\t: dominators\n");
  for (nodeset_t* c = nodes; c; c = c->next) {
    TC_ASSERT(c->node->dom != nullptr);
    sDumpProgramGraphNode(c->node);
    std::printf("\t: ");
    printNodeSet(c->node->dom);
  }
}

// ---- The analysis.

nodeset_t* Structural_Analysis(block_t* first) {
  // Resets before starting, and on unit release, so no list from an earlier unit is appended to.
  s_forget_state();
  unit_at_release(s_forget_state);
  nodeset_t* nodes = nullptr;
  std::vector<std::pair<block_t*, cfa_node_t*>> of;
  for (block_t* b = first; b; b = b->next) {
    cfa_node_t* n = s_new_node(BASIC_BLOCK);
    n->block = b;
    // add_to_nodeset prepends, so `nodes` lists the blocks in reverse chain order.
    nodes = add_to_nodeset(nodes, n);
    of.push_back({b, n});
  }
  cfa_node_t* entry = nullptr;
  // entry is the first node in `nodes` whose block has no predecessors. That is the last such
  // block in the chain. With none, entry stays null and sComputeDominators asserts.
  for (nodeset_t* c = nodes; c && !entry; c = c->next)
    if (!c->node->block->pred) entry = c->node;
  sInitializeEdgeList(nodes, of);
  sComputeDominators(nodes, entry);
  // CTNodes starts with a fresh node for each block, apart from the graph nodes made above.
  for (block_t* b = first; b; b = b->next) {
    cfa_node_t* n = s_new_node(BASIC_BLOCK);
    n->block = b;
    CTNodes = add_to_nodeset(CTNodes, n);
  }
  if (dump_program_graph) {
    std::printf("\n*****************Initial program graph*****************\n\n");
    sDumpProgramGraph(nodes, 0, Post);
  }
  bool reduced = true;
  // Each outer pass rebuilds Post from entry. The analysis stops once a full pass reduces nothing
  // or one node is left.
  while (reduced && s_count(nodes) > 1) {
    reduced = false;
    Post.clear();
    PostCtr = 0;
    for (nodeset_t* c = nodes; c; c = c->next) c->node->visited = 0;
    sDFS_Postorder(entry);
    while (s_count(nodes) > 1 && PostCtr < Post.size()) {
      cfa_node_t* n = Post[PostCtr];
      TC_ASSERT(n != nullptr);
      nodeset_t* members = nullptr;
      const int32_t type = sAcyclic_Region_Type(n, members);
      if (type != RT_NIL) {
        const bool had_entry = sIsInNodeSet(members, entry);
        cfa_node_t* region = sReduce(nodes, type, members);
        // entry follows into the region, so the next DFS starts from it.
        if (had_entry) entry = region;
        reduced = true;
        s_dump_reduction("\n**********************\nProgram graph after an Acyclic reduction( %s[", type, members,
                         "]  )\n\n", nodes);
        // PostCtr is left where sCompact put it, on the new region.
        continue;
      }
      // Candidates are n plus each remaining node that lies on a path leading back to n.
      nodeset_t* candidates = add_to_nodeset(nullptr, n);
      for (nodeset_t* c = nodes; c; c = c->next)
        if (c->node != n && !c->node->struct_of && sPath_Back(c->node, n))
          candidates = add_to_nodeset_tail(candidates, c->node);
      const int32_t cyclic = sCyclic_Region_Type(n, candidates);
      if (cyclic != RT_NIL) {
        const bool had_entry = sIsInNodeSet(candidates, entry);
        cfa_node_t* region = sReduce(nodes, cyclic, candidates);
        if (had_entry) entry = region;
        reduced = true;
        s_dump_reduction("\n**********************\nProgram graph after a CYCLIC reduction(%s", cyclic, candidates,
                         ")\n\n", nodes);
        continue;
      }
      // Nothing matched at n, so the scan moves to the next Post slot.
      ++PostCtr;
    }
  }
  return nodes;
}

// ---- Dumps.

const char* RegionTypeImage(int32_t type) {
  // Indexed by the enum value: BLOCK through RT_NIL are 0 through 10, in this array's order. Any
  // other value maps to the fallback text.
  static const char* const names[] = {"BLOCK",       "IFTHEN",      "IFTHENELSE", "CASE",        "PROPER", "SELFLOOP",
                                      "WHILELOOP",   "NATURALLOOP", "IMPROPER",   "BASIC_BLOCK", "RT_NIL"};
  return type >= BLOCK && type <= RT_NIL ? names[type] : "INVALID REGION TYPE";
}

namespace {

// Comma-separated. Members that are regions print their own members in turn.
void s_print_members(const nodeset_t* set) {
  for (const nodeset_t* c = set; c; c = c->next) {
    if (c != set) std::printf(",");
    sDumpProgramGraphNode(c->node);
  }
}

}  // namespace

// Nests through member lists; for example, BLK [BB(1),IFTHEN[BB(2),BB(3)]]. PROPER and unknown
// types print nothing.
void sDumpProgramGraphNode(const cfa_node_t* node) {
  switch (node->type) {
    case BLOCK:
      std::printf("BLK [");
      s_print_members(node->nodes);
      std::printf("]");
      break;
    case IFTHEN:
    case IFTHENELSE:
      std::printf(node->type == IFTHEN ? "IFTHEN[" : "IFTHENELSE[");
      s_print_members(node->nodes);
      std::printf("]");
      break;
    case CASE:
      std::printf("CASE");
      break;
    case PROPER:
      break;
    case SELFLOOP:
      std::printf("SELFLOOP{");
      s_print_members(node->nodes);
      std::printf("}");
      break;
    case WHILELOOP:
    case NATURALLOOP:
    case IMPROPER:
      std::printf("%s", RegionTypeImage(node->type));
      break;
    case BASIC_BLOCK:
      std::printf("BB(%d)", node->block->number);
      break;
    default:
      break;
  }
}

void printNodeSet(const nodeset_t* set) {
  for (const nodeset_t* c = set; c; c = c->next) {
    sDumpProgramGraphNode(c->node);
    std::printf(" ");
  }
  std::printf("\n");
}

// Prints count Post entries, capped at post's size; the initial dump passes 0 and so prints no
// entries.
void sDumpProgramGraph(const nodeset_t* nodes, int32_t count, const std::vector<cfa_node_t*>& post) {
  for (const nodeset_t* c = nodes; c; c = c->next) {
    sDumpProgramGraphNode(c->node);
    if (!c->node->succ) {
      std::printf("-> no successors\n");
      continue;
    }
    for (const nodeset_t* s = c->node->succ; s; s = s->next) {
      std::printf(s == c->node->succ ? "->" : "\t\t-> ");
      sDumpProgramGraphNode(s->node);
      std::printf("\n");
    }
  }
  std::printf("\nPost Array:");
  for (int32_t i = 0; i < count && static_cast<size_t>(i) < post.size(); ++i) {
    if (i) std::printf(",");
    sDumpProgramGraphNode(post[static_cast<size_t>(i)]);
  }
  std::printf("\n");
}

// flag prints the heading on the outer call only. Each level is indented one tab deeper, and the
// listed region types recurse into their members.
void sdumpProgramRegions(const nodeset_t* regions, int flag, int depth) {
  if (flag) std::printf("\nProgram Regions:\n");
  for (const nodeset_t* c = regions; c; c = c->next) {
    const cfa_node_t* n = c->node;
    for (int i = 0; i < depth; ++i) std::printf("\t");
    if (n->type == BASIC_BLOCK)
      std::printf("BBLOCK(%d)\n", n->block->number);
    else
      std::printf("%s\n", RegionTypeImage(n->type));
    const int32_t t = n->type;
    if (t == BLOCK || t == IFTHEN || t == IFTHENELSE || t == SELFLOOP || t == WHILELOOP || t == NATURALLOOP)
      sdumpProgramRegions(n->nodes, 0, depth + 1);
  }
}
