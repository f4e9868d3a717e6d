// Address constants of static initializers: which lowered expressions are
// one, and the symbol and offset they name.
#include "compiler/front/llinitaddr.h"

#include "builder_fixture.h"

namespace {

using Numbers = std::vector<unsigned>;

class AddressConstants : public Builders {
 protected:
  sym_t* a = nullptr;
  void SetUp() override {
    Builders::SetUp();
    a = sym_create_symbol("a", sint(), LINKAGE_INTERNAL, SCLASS_STATIC);
  }
  // An address of a: by default a 16-bit data-memory address node, or I_IDROM24 for far program
  // memory, typed as a far data pointer either way.
  pcodell_t* leaf(int32_t opcode = I_IDRAM16) const {
    pcodell_t* node = pcodell_create(opcode, nullptr, nullptr, 3, "t.c");
    node->data.expr.sym = a;
    node->type = pointer(RAM_LOC, FAR_RANGE);
    return node;
  }
  static pcodell_t* number(int32_t value) { return ll_new_signed_const(value, 3, "t.c"); }
  // cop defaults to B_ADD, so an I_cop node is an addition unless a row says otherwise.
  static pcodell_t* node(int32_t opcode, pcodell_t* left, pcodell_t* right, uint32_t cop = B_ADD) {
    pcodell_t* p = pcodell_create(opcode, left, right, 3, "t.c");
    p->data.expr.cop = cop;
    return p;
  }
  static pcodell_t* member_of(pcodell_t* structure, int32_t offset) {
    pcodell_t* p = pcodell_create(I_MEMBERRAM16, structure, nullptr, 3, "t.c");
    p->data.expr.member.offset = offset;
    return p;
  }
  static pcodell_t* indirection(pcodell_t* address) {
    return pcodell_create(I_INDXRAM16, address, nullptr, 3, "t.c");
  }
};

// Offsets are byte counts summed along the tree: &a[3] - 1 is 6 - 2 = 4 and &s.a.b is 3 + 2 = 5.
// The address may be either addend, as in 6 + &a.
TEST_F(AddressConstants, SumsDifferencesAndMembersOfAnAddressNameItsSymbolAndOffset) {
  const struct {
    const char* what;
    pcodell_t* tree;
    int32_t offset;
  } rows[] = {
      {"&a", leaf(), 0},
      {"&a in far program memory", leaf(I_IDROM24), 0},
      {"&a[3] of ints", node(I_cop16, leaf(), number(6)), 6},
      {"6 + &a", node(I_cop16, number(6), leaf()), 6},
      {"&a[3] - 1", node(I_SUB16, node(I_cop16, leaf(), number(6)), number(2)), 4},
      {"far &a - 2", node(I_cop24, leaf(I_IDROM24), number(-2)), -2},
      {"&s.m", member_of(indirection(leaf()), 3), 3},
      {"&s.a.b", member_of(indirection(member_of(indirection(leaf()), 3)), 2), 5},
      {"&s.m + 4", node(I_cop16, member_of(indirection(leaf()), 3), number(4)), 7},
  };
  for (const auto& row : rows) {
    EXPECT_TRUE(ll_is_address_expression(row.tree)) << row.what;
    sym_t* symbol = nullptr;
    // Seeded with 99, so a resolver that leaves offset unwritten fails even the rows that expect
    // 0.
    int32_t offset = 99;
    EXPECT_TRUE(ll_resolve_constant_address(row.tree, &symbol, &offset)) << row.what;
    EXPECT_EQ(symbol, a) << row.what;
    EXPECT_EQ(offset, row.offset) << row.what;
    pcodellFreeTree(row.tree);
  }
}

// An AND, adding a value, subtracting an address from a constant and the 32-bit sum are all
// rejected as address expressions.
TEST_F(AddressConstants, ValuesAndOtherOperationsAreNoAddressConstants) {
  const struct {
    const char* what;
    pcodell_t* tree;
  } rows[] = {
      {"a constant", number(6)},
      {"the value of a", indirection(leaf())},
      {"&a & 6", node(I_cop16, leaf(), number(6), B_AND)},
      {"&a + a", node(I_cop16, leaf(), indirection(leaf()))},
      {"6 - &a", node(I_SUB16, number(6), leaf())},
      {"(long)&a + 6", node(I_cop32, leaf(), number(6))},
  };
  for (const auto& row : rows) {
    EXPECT_FALSE(ll_is_address_expression(row.tree)) << row.what;
    pcodellFreeTree(row.tree);
  }
}

// A member of a conditional's result passes the shape test, but resolving it posts 1219 and fails.
// resolved starts true, so the false shows it was written.
TEST_F(AddressConstants, AMemberOfAComputedStructureHasNoKnownAddress) {
  pcodell_t* chosen = node(I_CONDX, indirection(leaf()), indirection(leaf()));
  pcodell_t* tree = member_of(chosen, 2);
  EXPECT_TRUE(ll_is_address_expression(tree));
  sym_t* symbol = nullptr;
  int32_t offset = 0;
  bool resolved = true;
  EXPECT_EQ(posted([&] { resolved = ll_resolve_constant_address(tree, &symbol, &offset); }),
            Numbers{1219});
  EXPECT_FALSE(resolved);
  pcodellFreeTree(tree);
}

}  // namespace
