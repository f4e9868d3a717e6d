// Which opcode each operator and assignment builder chooses from the
// deciding type, and the shapes of the logical and conditional operators.
#include "builder_fixture.h"

namespace {

// Shapes of the builders: two operands or one, then the line and the file name.
typedef pcodell_t* (*binary_builder_t)(pcodell_t*, pcodell_t*, int32_t, const char*);
typedef pcodell_t* (*unary_builder_t)(pcodell_t*, int32_t, const char*);

// Sentinel for rows whose opcode has no cop field; check skips the cop comparison for it.
const uint32_t NO_COP = 99;

// One expected build: the builder, the types of the two leaf operands, the opcode expected and,
// for I_cop forms, the operator code.
struct BinaryRow {
  const char* what;
  binary_builder_t build;
  type_t* left;
  type_t* right;
  int32_t opcode;
  uint32_t cop;
};

class Operators : public Builders {
 protected:
  static void check(const BinaryRow& row) {
    pcodell_t* left = value(row.left);
    pcodell_t* right = value(row.right);
    pcodell_t* node = row.build(left, right, 8, "u.c");
    EXPECT_STREQ(pcodell_get_opcode_name(node->opcode), pcodell_get_opcode_name(row.opcode))
        << row.what;
    EXPECT_EQ(node->LEFT_CHILD, left) << row.what;
    EXPECT_EQ(node->RIGHT_CHILD, right) << row.what;
    EXPECT_EQ(node->line, 8) << row.what;
    EXPECT_STREQ(node->file, "u.c") << row.what;
    EXPECT_EQ(node->type, nullptr) << row.what;
    if (row.cop != NO_COP) {
      EXPECT_EQ(node->data.expr.cop, row.cop) << row.what;
    }
    pcodellFreeTree(node);
  }
  // Pointer types for the pointer rows; in the opcodes below a near data pointer counts as 16 bits
  // and a far program-memory pointer as 24.
  static type_t* near_data_pointer() { return pointer(RAM_LOC, NEAR_RANGE); }
  static type_t* far_rom_pointer() { return pointer(ROM_LOC, FAR_RANGE); }
};

// The left operand's type picks width and signedness: 1, 2, 3 or 4 bytes give 8, 16, 24 or 32, and
// float gives F. Addition and the bitwise operators share I_copN with a cop code. Multiply,
// divide, remainder and ordering take S or U. Shifts and equality do not, so sc >> uc is plain
// I_SHR8.
TEST_F(Operators, TwoOperandFormsFollowTheLeftTypesWidthAndSignedness) {
  const BinaryRow rows[] = {
      {"c + c", ll_add, schar(), schar(), I_cop8, B_ADD},
      {"u + u", ll_add, uint(), uint(), I_cop16, B_ADD},
      {"sl + sl", ll_add, sshortlong(), sshortlong(), I_cop24, B_ADD},
      {"ul + ul", ll_add, ulong(), ulong(), I_cop32, B_ADD},
      {"f + f", ll_add, flt(), flt(), I_copF, B_ADD},
      {"near p + u", ll_add, near_data_pointer(), uint(), I_cop16, B_ADD},
      {"far rom p + usl", ll_add, far_rom_pointer(), ushortlong(), I_cop24, B_ADD},
      {"l - l", ll_sub, slong(), slong(), I_SUB32, NO_COP},
      {"f - f", ll_sub, flt(), flt(), I_SUBF, NO_COP},
      {"far rom p - usl", ll_sub, far_rom_pointer(), ushortlong(), I_SUB24, NO_COP},
      {"sc * sc", ll_mul, schar(), schar(), I_MUL8S, NO_COP},
      {"uc * uc", ll_mul, uchar(), uchar(), I_MUL8U, NO_COP},
      {"i * i", ll_mul, sint(), sint(), I_MUL16S, NO_COP},
      {"usl * usl", ll_mul, ushortlong(), ushortlong(), I_MUL24U, NO_COP},
      {"l * l", ll_mul, slong(), slong(), I_MUL32S, NO_COP},
      {"f * f", ll_mul, flt(), flt(), I_MULF, NO_COP},
      {"u / u", ll_div, uint(), uint(), I_DIV16U, NO_COP},
      {"sl / sl", ll_div, sshortlong(), sshortlong(), I_DIV24S, NO_COP},
      {"f / f", ll_div, flt(), flt(), I_DIVF, NO_COP},
      {"sc % sc", ll_mod, schar(), schar(), I_MOD8S, NO_COP},
      {"ul % ul", ll_mod, ulong(), ulong(), I_MOD32U, NO_COP},
      {"i << uc", ll_shift_left, sint(), uchar(), I_SHL16, NO_COP},
      {"l >> uc", ll_shift_right, slong(), uchar(), I_SHR32, NO_COP},
      {"sc >> uc", ll_shift_right, schar(), uchar(), I_SHR8, NO_COP},
      {"uc & uc", ll_bitwise_and, uchar(), uchar(), I_cop8, B_AND},
      {"sl | sl", ll_bitwise_or, sshortlong(), sshortlong(), I_cop24, B_OR},
      {"ul ^ ul", ll_bitwise_xor, ulong(), ulong(), I_cop32, B_XOR},
      {"sc < sc", ll_less_than, schar(), schar(), I_LT8S, NO_COP},
      {"u < u", ll_less_than, uint(), uint(), I_LT16U, NO_COP},
      {"f < f", ll_less_than, flt(), flt(), I_LTF, NO_COP},
      {"near p < near p", ll_less_than, near_data_pointer(), near_data_pointer(), I_LT16U, NO_COP},
      {"far rom p < far rom p", ll_less_than, far_rom_pointer(), far_rom_pointer(), I_LT24U, NO_COP},
      {"l > l", ll_greater_than, slong(), slong(), I_GT32S, NO_COP},
      {"usl > usl", ll_greater_than, ushortlong(), ushortlong(), I_GT24U, NO_COP},
      {"f > f", ll_greater_than, flt(), flt(), I_GTF, NO_COP},
      {"sc == sc", ll_equal, schar(), schar(), I_EQ8, NO_COP},
      {"l == l", ll_equal, slong(), slong(), I_EQ32, NO_COP},
      {"f == f", ll_equal, flt(), flt(), I_EQF, NO_COP},
      {"near p == near p", ll_equal, near_data_pointer(), near_data_pointer(), I_EQ16, NO_COP},
  };
  for (const auto& row : rows) check(row);
}

// The destination, the left operand, decides as for the plain operators, using the A forms. So
// near p += u is a 16-bit add and far rom p += usl a 24-bit one.
TEST_F(Operators, CompoundAssignmentsFollowTheDestinationsType) {
  const BinaryRow rows[] = {
      {"i += i", ll_add_assign, sint(), sint(), I_cop16A, B_ADD},
      {"f += f", ll_add_assign, flt(), flt(), I_copFA, B_ADD},
      {"near p += u", ll_add_assign, near_data_pointer(), uint(), I_cop16A, B_ADD},
      {"far rom p += usl", ll_add_assign, far_rom_pointer(), ushortlong(), I_cop24A, B_ADD},
      {"uc -= uc", ll_sub_assign, uchar(), uchar(), I_SUB8A, NO_COP},
      {"f -= f", ll_sub_assign, flt(), flt(), I_SUBFA, NO_COP},
      {"sc *= sc", ll_mul_assign, schar(), schar(), I_MUL8AS, NO_COP},
      {"ul *= ul", ll_mul_assign, ulong(), ulong(), I_MUL32AU, NO_COP},
      {"f *= f", ll_mul_assign, flt(), flt(), I_MULFA, NO_COP},
      {"sl /= sl", ll_div_assign, sshortlong(), sshortlong(), I_DIV24AS, NO_COP},
      {"u /= u", ll_div_assign, uint(), uint(), I_DIV16AU, NO_COP},
      {"f /= f", ll_div_assign, flt(), flt(), I_DIVFA, NO_COP},
      {"i %= i", ll_mod_assign, sint(), sint(), I_MOD16AS, NO_COP},
      {"uc %= uc", ll_mod_assign, uchar(), uchar(), I_MOD8AU, NO_COP},
      {"l <<= uc", ll_shift_left_assign, slong(), uchar(), I_SHL32A, NO_COP},
      {"i >>= uc", ll_shift_right_assign, sint(), uchar(), I_SHR16A, NO_COP},
      {"usl >>= uc", ll_shift_right_assign, ushortlong(), uchar(), I_SHR24A, NO_COP},
      {"uc &= uc", ll_and_assign, uchar(), uchar(), I_cop8A, B_AND},
      {"u |= u", ll_or_assign, uint(), uint(), I_cop16A, B_OR},
      {"ul ^= ul", ll_xor_assign, ulong(), ulong(), I_cop32A, B_XOR},
  };
  for (const auto& row : rows) check(row);
}

// Each one-operand node takes the operand as its left kid and has no right kid. Complement and
// test are sized by the operand, as 24 bits for a far program-memory pointer. Logical not has one
// unsized opcode.
TEST_F(Operators, OneOperandFormsTakeTheOperandAsTheirOnlyKid) {
  const struct {
    const char* what;
    unary_builder_t build;
    type_t* type;
    int32_t opcode;
  } rows[] = {
      {"~uc", ll_bitwise_not, uchar(), I_COM8},
      {"~i", ll_bitwise_not, sint(), I_COM16},
      {"~usl", ll_bitwise_not, ushortlong(), I_COM24},
      {"~l", ll_bitwise_not, slong(), I_COM32},
      {"test sc", ll_test, schar(), I_TST8},
      {"test far rom p", ll_test, far_rom_pointer(), I_TST24},
      {"test ul", ll_test, ulong(), I_TST32},
      {"test f", ll_test, flt(), I_TSTF},
      {"!", ll_logical_not, uchar(), I_LNOT},
  };
  for (const auto& row : rows) {
    pcodell_t* operand = value(row.type);
    pcodell_t* node = row.build(operand, 8, "u.c");
    EXPECT_STREQ(pcodell_get_opcode_name(node->opcode), pcodell_get_opcode_name(row.opcode))
        << row.what;
    EXPECT_EQ(node->LEFT_CHILD, operand) << row.what;
    EXPECT_EQ(node->RIGHT_CHILD, nullptr) << row.what;
    pcodellFreeTree(node);
  }
}

// ll_assign goes by its size argument and not by the operand types: both sides are int in every
// row, yet sizes 1 to 4 choose I_MOV8 to I_MOV32 and 6 chooses I_MOVX. The size is kept both in
// data.expr.size and in value_size.
TEST_F(Operators, SimpleAssignmentsMoveTheSizeGiven) {
  const struct {
    int32_t size;
    int32_t opcode;
  } rows[] = {{1, I_MOV8}, {2, I_MOV16}, {3, I_MOV24}, {4, I_MOV32}, {6, I_MOVX}};
  for (const auto& row : rows) {
    pcodell_t* node = ll_assign(value(sint()), value(sint()), row.size, 8, "u.c");
    EXPECT_EQ(node->opcode, row.opcode) << row.size;
    EXPECT_EQ(node->data.expr.size, row.size);
    EXPECT_EQ(node->value_size, row.size);
    pcodellFreeTree(node);
  }
}

// The opcode joins the lvalue's width with the memory it lives in. Plain types give the RAM forms
// and in(..., ROM_LOC) gives the ROM forms; a type with NO_LOC also takes the ROM form. A pointer
// to 5-byte structs steps by 5 but is stepped as a 16-bit value.
TEST_F(Operators, IncrementsChooseWidthAndMemoryOfTheLvalue) {
  typedef pcodell_t* (*step_builder_t)(pcodell_t*, int32_t, int32_t, const char*);
  const struct {
    const char* what;
    step_builder_t build;
    type_t* type;
    int32_t step;
    int32_t opcode;
  } rows[] = {
      {"long in data memory ++", ll_post_increment, slong(), 1, I_PSTINC32RAM},
      {"float in data memory ++", ll_post_increment, flt(), 1, I_PSTINCFRAM},
      {"pointer to 5-byte structs ++", ll_post_increment, type_reference(aggregate(5)), 5,
       I_PSTINC16RAM},
      {"++ unsigned char in program memory", ll_pre_increment, in(uchar(), ROM_LOC), 1,
       I_PREINC8ROM},
      {"-- int in program memory", ll_pre_decrement, in(sint(), ROM_LOC, NEAR_RANGE), 1,
       I_PREDEC16ROM},
      {"float in program memory --", ll_post_decrement, in(flt(), ROM_LOC), 1, I_PSTDECFROM},
      {"-- short long in data memory", ll_pre_decrement, sshortlong(), 1, I_PREDEC24RAM},
      {"short long without location --", ll_post_decrement, in(ushortlong(), NO_LOC), 1,
       I_PSTDEC24ROM},
  };
  for (const auto& row : rows) {
    pcodell_t* object = value(row.type);
    pcodell_t* node = row.build(object, row.step, 8, "u.c");
    EXPECT_STREQ(pcodell_get_opcode_name(node->opcode), pcodell_get_opcode_name(row.opcode))
        << row.what;
    EXPECT_EQ(node->LEFT_CHILD, object) << row.what;
    EXPECT_EQ(node->data.expr.step, row.step) << row.what;
    pcodellFreeTree(node);
  }
}

// Both logical operators store the given label on their node; one label serves both checks.
TEST_F(Operators, LogicalOperatorsCarryTheirLabel) {
  sym_t* skip = label("skip");
  pcodell_t* node = ll_logical_or(value(uchar()), value(uchar()), skip, 8, "u.c");
  EXPECT_EQ(node->opcode, I_LOR);
  EXPECT_EQ(node->data.expr.logic.label, skip);
  pcodellFreeTree(node);
  node = ll_logical_and(value(uchar()), value(uchar()), skip, 8, "u.c");
  EXPECT_EQ(node->opcode, I_LAND);
  EXPECT_EQ(node->data.expr.logic.label, skip);
  pcodellFreeTree(node);
}

// Traced shape: I_COND16(test, I_LEFT(I_CONDSEP(first, I_RIGHT(I_LABEL otherwise, second)),
// I_LABEL end)). The false label stands before the second branch, and the end label follows both
// branches.
TEST_F(Operators, ConditionalIsTheTestOverTheTwoBranchesAndTheirLabels) {
  sym_t* otherwise = label("otherwise");
  sym_t* end = label("end");
  pcodell_t* test = value(uchar());
  pcodell_t* first = value(sint());
  pcodell_t* second = value(sint());
  pcodell_t* node = ll_conditional(test, first, second, otherwise, end, 8, "u.c");
  EXPECT_EQ(node->opcode, I_COND16);
  EXPECT_EQ(node->LEFT_CHILD, test);
  const pcodell_t* joined = node->RIGHT_CHILD;
  ASSERT_EQ(joined->opcode, I_LEFT);
  const pcodell_t* branches = joined->LEFT_CHILD;
  ASSERT_EQ(branches->opcode, I_CONDSEP);
  EXPECT_EQ(branches->LEFT_CHILD, first);
  const pcodell_t* false_branch = branches->RIGHT_CHILD;
  ASSERT_EQ(false_branch->opcode, I_RIGHT);
  EXPECT_EQ(false_branch->LEFT_CHILD->opcode, I_LABEL);
  EXPECT_EQ(false_branch->LEFT_CHILD->data.label.sym, otherwise);
  EXPECT_EQ(false_branch->RIGHT_CHILD, second);
  EXPECT_EQ(joined->RIGHT_CHILD->opcode, I_LABEL);
  EXPECT_EQ(joined->RIGHT_CHILD->data.label.sym, end);
  // Both the conditional and the separator carry the two labels.
  for (const pcodell_t* p : std::vector<const pcodell_t*>{node, branches}) {
    EXPECT_EQ(p->data.expr.cond.false_label, otherwise);
    EXPECT_EQ(p->data.expr.cond.end_label, end);
  }
  // Every node the builder creates, the labels included, takes the given line and file.
  for (const pcodell_t* p : std::vector<const pcodell_t*>{node, joined, branches, false_branch,
                                                        false_branch->LEFT_CHILD,
                                                        joined->RIGHT_CHILD}) {
    EXPECT_EQ(p->line, 8);
    EXPECT_STREQ(p->file, "u.c");
  }
  pcodellFreeTree(node);

  // The branch type picks the form: void gives plain I_COND, a 3-byte short long gives I_COND24,
  // float shares I_COND32 with long as 4 bytes, and a 6-byte aggregate gives I_CONDX.
  const struct {
    type_t* type;
    int32_t opcode;
  } rows[] = {{void_(), I_COND}, {uchar(), I_COND8},   {sshortlong(), I_COND24},
              {ulong(), I_COND32}, {flt(), I_COND32}, {aggregate(6), I_CONDX}};
  for (const auto& row : rows) {
    node = ll_conditional(value(uchar()), value(row.type), value(row.type), otherwise, end, 8, "u.c");
    EXPECT_STREQ(pcodell_get_opcode_name(node->opcode), pcodell_get_opcode_name(row.opcode));
    pcodellFreeTree(node);
  }
}

// ll_right and ll_left keep both operands in the given order under I_RIGHT or I_LEFT, and an
// I_RIGHT node can itself be the left operand of ll_left.
TEST_F(Operators, SequencesKeepTheValueOfOneSide) {
  pcodell_t* left = value(sint());
  pcodell_t* right = value(uchar());
  pcodell_t* node = ll_right(left, right, 8, "u.c");
  EXPECT_EQ(node->opcode, I_RIGHT);
  EXPECT_EQ(node->LEFT_CHILD, left);
  EXPECT_EQ(node->RIGHT_CHILD, right);
  node = ll_left(node, value(uchar()), 8, "u.c");
  EXPECT_EQ(node->opcode, I_LEFT);
  EXPECT_EQ(node->LEFT_CHILD->opcode, I_RIGHT);
  pcodellFreeTree(node);
}

}  // namespace
