// Address leaves, indirections and members; calls and arguments;
// statements, function brackets, inline assembly, pragmas and the bytes of
// string literals.
#include <cstring>

#include "compiler/front/asm.h"
#include "compiler/front/compiler.h"
#include "compiler/front/hlmem.h"
#include "compiler/front/trnrecords.h"
#include "builder_fixture.h"

namespace {

class Lowering : public Builders {
 protected:
  static sym_t* object(type_t* type, int32_t sclass = SCLASS_STATIC) {
    return sym_create_symbol("x", type, LINKAGE_INTERNAL, sclass);
  }
  // A structure's member: a byte-wide bit field when bit_size is not 0.
  static su_member_t* member(type_t* type, int32_t offset, int32_t bit_offset = 0,
                             int32_t bit_size = 0) {
    auto* m = unit_new<su_member_t>();
    m->name = unit_strdup("m");
    m->type = type;
    m->offset = offset;
    // is_bitfield is derived from bit_size, never passed in. For example, member(uchar(), 1, 3, 2)
    // is a 2-bit field at bit 3 of byte 1, while member(sint(), 3) is a plain member at offset 3
    // with both bit values 0.
    m->is_bitfield = bit_size != 0;
    m->bit_offset = bit_offset;
    m->bit_size = bit_size;
    return m;
  }
  // *address, reading a 5-byte structure in that memory space.
  static pcodell_t* structure_at(pcodell_t* address, int location, int range) {
    pcodell_t* s = ll_indir(address, 5, location, range);
    // The indirection keeps its size, location and range, but its type is replaced by a 5-byte
    // aggregate so that member access sees a structure rather than a plain 5-byte read.
    s->type = in(aggregate(5), location, range);
    return s;
  }
  static pcodell_t* argument(type_t* type, int is_static = 0) {
    // The static flag goes straight to ll_arg. Its static form is I_ARGNOP, so argument(slong(),
    // 1) adds no pushed bytes to a call.
    return ll_arg(value(type), is_static, 8, "u.c");
  }
};

// Each row places an int symbol in one memory space with one storage class. An auto symbol gives
// I_IDSTK, data gives I_IDRAM8 or I_IDRAM16 by range, and program memory gives I_IDROM16 or
// I_IDROM24 by range.
TEST_F(Lowering, AddressLeavesFollowStorageClassAndMemorySpace) {
  const struct {
    const char* what;
    int32_t sclass;
    int location, range;
    int32_t opcode;
  } rows[] = {
      {"auto", SCLASS_AUTO, RAM_LOC, NEAR_RANGE, I_IDSTK},
      {"near data", SCLASS_STATIC, RAM_LOC, NEAR_RANGE, I_IDRAM8},
      {"far data", SCLASS_NONE, RAM_LOC, FAR_RANGE, I_IDRAM16},
      {"near program memory", SCLASS_STATIC, ROM_LOC, NEAR_RANGE, I_IDROM16},
      {"far program memory", SCLASS_EXTERN, ROM_LOC, FAR_RANGE, I_IDROM24},
  };
  for (const auto& row : rows) {
    sym_t* symbol = object(in(sint(), row.location, row.range), row.sclass);
    pcodell_t* leaf = ll_ident(symbol, 8, "u.c");
    EXPECT_EQ(leaf->opcode, row.opcode) << row.what;
    EXPECT_EQ(leaf->data.expr.sym, symbol) << row.what;
    // ll_get_function_sym returns the symbol only for the two program-memory leaves; stack and
    // data leaves give null.
    EXPECT_EQ(ll_get_function_sym(leaf),
              row.opcode == I_IDROM16 || row.opcode == I_IDROM24 ? symbol : nullptr)
        << row.what;
    pcodellFreeTree(leaf);
  }
}

// Size picks the width: 1, 2, 3 and 4 bytes give 8, 16, 24 and 32, and 6 gives the X form.
// Location with range picks the memory part: near RAM is RAM8, far RAM RAM16, near ROM ROM16 and
// far ROM ROM24. NO_LOC with far range gives the far program-memory form.
TEST_F(Lowering, IndirectionsFollowSizeAndMemorySpaceAndTakeTheAddressPosition) {
  const struct {
    int32_t size;
    int location, range;
    int32_t opcode;
  } rows[] = {
      {1, RAM_LOC, NEAR_RANGE, I_IND8RAM8},   {2, RAM_LOC, FAR_RANGE, I_IND16RAM16},
      {3, ROM_LOC, NEAR_RANGE, I_IND24ROM16}, {4, ROM_LOC, FAR_RANGE, I_IND32ROM24},
      {6, RAM_LOC, NEAR_RANGE, I_INDXRAM8},   {6, ROM_LOC, FAR_RANGE, I_INDXROM24},
      {1, NO_LOC, FAR_RANGE, I_IND8ROM24},
  };
  for (const auto& row : rows) {
    pcodell_t* address = value(pointer(RAM_LOC, FAR_RANGE));
    address->line = 12;
    address->file = "h.h";
    pcodell_t* node = ll_indir(address, row.size, row.location, row.range);
    // Names are compared rather than numbers so that a failing row prints a readable operator.
    EXPECT_STREQ(pcodell_get_opcode_name(node->opcode), pcodell_get_opcode_name(row.opcode));
    EXPECT_EQ(node->LEFT_CHILD, address);
    EXPECT_EQ(node->data.expr.size, row.size);
    EXPECT_EQ(node->value_size, row.size);
    EXPECT_EQ(node->data.expr.lvalue & 1, 1);
    EXPECT_EQ(node->line, 12);
    EXPECT_STREQ(node->file, "h.h");
    pcodellFreeTree(node);
  }
}

TEST_F(Lowering, ReferenceDropsTheIndirectionAlone) {
  pcodell_t* address = value(pointer(RAM_LOC, FAR_RANGE));
  // An indirection passed to ll_reference gives back its address child, even though the memory
  // space passed need not match.
  EXPECT_EQ(ll_reference(ll_indir(address, 2, RAM_LOC, FAR_RANGE), RAM_LOC, FAR_RANGE), address);
  // A node that is not an indirection comes back unchanged, even when another memory space is
  // asked for.
  EXPECT_EQ(ll_reference(address, ROM_LOC, NEAR_RANGE), address);
  pcodellFreeTree(address);
}

// The fold adds the member offset to the constant and wraps the sum to the pointer's width. So
// 0x100 + 2 is 0x102; near, 0xFFFE + 4 = 0x10002 keeps the low 16 bits, 0x0002; far keeps 0x10002
// whole; far 0xFFFFFE + 4 = 0x1000002 keeps 24 bits, 0x000002.
TEST_F(Lowering, MemberOfAStructureAtAConstantAddressFoldsIntoTheAddress) {
  const struct {
    const char* what;
    int32_t kind;
    uint32_t address;
    type_t* pointer_type;
    int32_t offset;
    uint32_t folded;
  } rows[] = {
      {"0x100 + 2", UNSIGNED_INT_TYPE, 0x100, pointer(RAM_LOC, FAR_RANGE), 2, 0x102},
      {"near: the low 16 bits only", UNSIGNED_INT_TYPE, 0xFFFE, pointer(ROM_LOC, NEAR_RANGE), 4, 0x0002},
      {"far: the whole address", UNSIGNED_SHORT_LONG_TYPE, 0xFFFE, pointer(ROM_LOC, FAR_RANGE), 4,
       0x10002},
      {"far: within 24 bits", UNSIGNED_SHORT_LONG_TYPE, 0xFFFFFE, pointer(ROM_LOC, FAR_RANGE), 4,
       0x000002},
  };
  for (const auto& row : rows) {
    pcodell_t* address = constant(row.kind, row.address, row.pointer_type);
    su_member_t* m = member(slong(), row.offset);
    // The structure always sits in far RAM here, so the near-pointer row shows that the wrap
    // follows the address's pointer type, not the structure's memory space.
    pcodell_t* result = ll_member_access(structure_at(address, RAM_LOC, FAR_RANGE), m, 8, "u.c");
    ASSERT_TRUE(is_pcodell_constant(result)) << row.what;
    EXPECT_EQ(result->data.expr.cnst.value.type, row.kind) << row.what;
    EXPECT_EQ(result->data.expr.cnst.value.value.bits, row.folded) << row.what;
    ASSERT_EQ(result->type->type, POINTER_TYPE) << row.what;
    // The result is a pointer to a type compatible with the member's type, yet not the member's
    // own type object.
    EXPECT_TRUE(are_types_compatible(result->type->next, m->type, 1)) << row.what;
    EXPECT_NE(result->type->next, m->type) << row.what;
    pcodellFreeTree(result);
  }
}

// Without a foldable address, or for any bit field, member access builds a node over the
// structure. Its opcode follows the memory space, BITF replaces MEMBER for bit fields, and
// is_signed is 1 for sint and schar and 0 for uint and uchar.
TEST_F(Lowering, MembersAndBitFieldsAreNodesOverTheStructure) {
  const struct {
    const char* what;
    bool constant_address;
    int location, range;
    su_member_t* m;
    int32_t opcode;
    int32_t bit_offset, bit_size;
    uint32_t is_signed;
  } rows[] = {
      {"member in near data", false, RAM_LOC, NEAR_RANGE, member(sint(), 3), I_MEMBERRAM8, 0, 0, 1},
      {"member in far data", false, RAM_LOC, FAR_RANGE, member(uint(), 1), I_MEMBERRAM16, 0, 0, 0},
      {"member in near program memory", false, ROM_LOC, NEAR_RANGE, member(uchar(), 2),
       I_MEMBERROM16, 0, 0, 0},
      {"member in far program memory", false, ROM_LOC, FAR_RANGE, member(schar(), 4), I_MEMBERROM24,
       0, 0, 1},
      {"bit field in near data", false, RAM_LOC, NEAR_RANGE, member(uchar(), 1, 3, 2), I_BITFRAM8, 3,
       2, 0},
      {"bit field at a constant address", true, RAM_LOC, FAR_RANGE, member(schar(), 2, 5, 3),
       I_BITFRAM16, 5, 3, 1},
      {"bit field in far program memory", false, ROM_LOC, FAR_RANGE, member(uchar(), 0, 0, 1),
       I_BITFROM24, 0, 1, 0},
  };
  for (const auto& row : rows) {
    // The constant-address row is a bit field, so it stays a node over the structure instead of
    // folding as a plain member would.
    pcodell_t* address = row.constant_address
                             ? constant(UNSIGNED_INT_TYPE, 0x100, pointer(row.location, row.range))
                             : value(pointer(row.location, row.range));
    pcodell_t* s = structure_at(address, row.location, row.range);
    pcodell_t* node = ll_member_access(s, row.m, 8, "u.c");
    EXPECT_STREQ(pcodell_get_opcode_name(node->opcode), pcodell_get_opcode_name(row.opcode))
        << row.what;
    EXPECT_EQ(node->LEFT_CHILD, s) << row.what;
    EXPECT_EQ(node->data.expr.member.offset, row.m->offset) << row.what;
    EXPECT_EQ(node->data.expr.member.bit_offset, row.bit_offset) << row.what;
    EXPECT_EQ(node->data.expr.member.bit_size, row.bit_size) << row.what;
    EXPECT_EQ(node->data.expr.member.is_signed, row.is_signed) << row.what;
    pcodellFreeTree(node);
  }
}

// The opcode follows the value size, with the X form for 6 bytes. A static argument is I_ARGNOP
// yet still reports 4 bytes. The value sits in the right child, leaving the left child for the
// link to the next argument.
TEST_F(Lowering, ArgumentsArePushedByTheSizeOfTheirValue) {
  const struct {
    type_t* type;
    int is_static;
    int32_t opcode;
    int32_t value_size;
  } rows[] = {
      {uchar(), 0, I_ARG8, 1},     {sint(), 0, I_ARG16, 2},      {ushortlong(), 0, I_ARG24, 3},
      {slong(), 0, I_ARG32, 4},    {aggregate(6), 0, I_ARGX, 6}, {slong(), 1, I_ARGNOP, 4},
  };
  for (const auto& row : rows) {
    pcodell_t* v = value(row.type);
    pcodell_t* node = ll_arg(v, row.is_static, 8, "u.c");
    EXPECT_EQ(node->opcode, row.opcode);
    EXPECT_EQ(node->LEFT_CHILD, nullptr);
    EXPECT_EQ(node->RIGHT_CHILD, v);
    EXPECT_EQ(node->value_size, row.value_size);
    pcodellFreeTree(node);
  }
}

// The call opcode follows the return type's width, and void gives I_CALL with size 0. With only a
// nop as arguments nothing is pushed, so arg_bytes is 0.
TEST_F(Lowering, CallsCountThePushedArgumentBytesAndTakeTheReturnWidth) {
  const struct {
    type_t* result;
    int32_t opcode;
    int32_t value_size;
  } rows[] = {{void_(), I_CALL, 0},  {uchar(), I_CALL8, 1},       {sint(), I_CALL16, 2},
              {ushortlong(), I_CALL24, 3}, {slong(), I_CALL32, 4}, {aggregate(6), I_CALLX, 6}};
  for (const auto& row : rows) {
    pcodell_t* function = value(type_reference(function_returning(row.result)));
    pcodell_t* none = ll_nop_statement(8, "u.c");
    pcodell_t* node = ll_call(function, none, 8, "u.c");
    EXPECT_EQ(node->opcode, row.opcode);
    EXPECT_EQ(node->value_size, row.value_size);
    EXPECT_EQ(node->LEFT_CHILD, function);
    EXPECT_EQ(node->RIGHT_CHILD, none);
    EXPECT_EQ(node->data.call.arg_bytes, 0);
    pcodellFreeTree(node);
  }
  // f(int, static long, long, char): the static parameter's value is assigned, not pushed.
  pcodell_t* first = argument(sint());
  first->LEFT_CHILD = argument(slong(), 1);
  first->LEFT_CHILD->LEFT_CHILD = argument(slong());
  first->LEFT_CHILD->LEFT_CHILD->LEFT_CHILD = argument(uchar());
  // Arguments chain through LEFT_CHILD with the first argument outermost, and the chain ends in a
  // nop.
  first->LEFT_CHILD->LEFT_CHILD->LEFT_CHILD->LEFT_CHILD = ll_nop_statement(8, "u.c");
  pcodell_t* node = ll_call(value(type_reference(function_returning(void_()))), first, 8, "u.c");
  // 2 for the int, 4 for the plain long and 1 for the char make 7; the static long's 4 bytes are
  // not counted.
  EXPECT_EQ(node->data.call.arg_bytes, 2 + 4 + 1);
  pcodellFreeTree(node);
}

// The return opcode follows the value size, with float counting as 4 bytes. A void value gives
// plain I_RET with size 0, the same as no value. Every return names the exit label as a label
// target.
TEST_F(Lowering, ReturnsCarryTheValueSizeAndTheExitLabel) {
  sym_t* exit = label("exit");
  const struct {
    const char* what;
    type_t* type;  // null: no value
    int32_t opcode;
    int32_t size;
  } rows[] = {
      {"no value", nullptr, I_RET, 0},       {"char", uchar(), I_RET8, 1},
      {"int", sint(), I_RET16, 2},           {"short long", sshortlong(), I_RET24, 3},
      {"float", flt(), I_RET32, 4},          {"6-byte struct", aggregate(6), I_RETX, 6},
      {"void value", void_(), I_RET, 0},
  };
  for (const auto& row : rows) {
    pcodell_t* v = row.type ? value(row.type) : nullptr;
    pcodell_t* node = ll_return_statement(v, exit, 8, "u.c");
    EXPECT_EQ(node->opcode, row.opcode) << row.what;
    EXPECT_EQ(node->data.ret.size, row.size) << row.what;
    EXPECT_EQ(node->data.branch.type, static_cast<uint32_t>(LABEL_TARGET)) << row.what;
    EXPECT_EQ(node->data.branch.label, exit) << row.what;
    ASSERT_TRUE(node->LEFT_CHILD) << row.what;
    if (v) {
      EXPECT_EQ(node->LEFT_CHILD, v) << row.what;
    } else {
      // Without a value, a nop is made at the return's own position, so a return always has a left
      // child.
      EXPECT_EQ(node->LEFT_CHILD->opcode, I_NOP) << row.what;
      EXPECT_EQ(node->LEFT_CHILD->line, 8) << row.what;
    }
    pcodellFreeTree(node);
  }
}

// Jump and nop have no child, the if keeps its test as its left child, and the label node stores
// its symbol in a field of its own.
TEST_F(Lowering, JumpsLabelsAndSwitchesNameTheirTargets) {
  sym_t* target = label("target");
  pcodell_t* node = ll_jump_statement(target, 8, "u.c");
  EXPECT_EQ(node->opcode, I_JMP);
  EXPECT_EQ(node->data.branch.label, target);
  EXPECT_EQ(node->LEFT_CHILD, nullptr);
  pcodellFreeTree(node);
  pcodell_t* test = value(uchar());
  node = ll_if_statement(test, target, 8, "u.c");
  EXPECT_EQ(node->opcode, I_IF);
  EXPECT_EQ(node->LEFT_CHILD, test);
  EXPECT_EQ(node->data.branch.label, target);
  pcodellFreeTree(node);
  node = ll_label(target, 8, "u.c");
  EXPECT_EQ(node->opcode, I_LABEL);
  EXPECT_EQ(node->data.label.sym, target);
  pcodellFreeTree(node);
  node = ll_nop_statement(8, "u.c");
  EXPECT_EQ(node->opcode, I_NOP);
  EXPECT_EQ(node->LEFT_CHILD, nullptr);
  pcodellFreeTree(node);

  switch_info_t table{};
  const struct {
    type_t* type;
    int32_t opcode;
  } rows[] = {{uchar(), I_SWITCH8}, {sint(), I_SWITCH16}, {ushortlong(), I_SWITCH24}, {slong(), I_SWITCH32}};
  for (const auto& row : rows) {
    pcodell_t* v = value(row.type);
    node = ll_switch_statement(v, &table, 8, "u.c");
    EXPECT_EQ(node->opcode, row.opcode);
    EXPECT_EQ(node->LEFT_CHILD, v);
    EXPECT_EQ(node->data.swtch.table, &table);
    pcodellFreeTree(node);
  }
}

// Both brackets carry the given parameter size 3 and frame size 7. The return size 4 is not passed
// in but taken from the function's long return type.
TEST_F(Lowering, FunctionBracketsCarryFrameAndReturnSizes) {
  sym_t* function = object(function_returning(slong()), SCLASS_NONE);
  for (int32_t opcode : {I_BFUNCT, I_EFUNCT}) {
    pcodell_t* node = opcode == I_BFUNCT ? ll_function_begin(function, 3, 7, 8, "u.c")
                                         : ll_function_end(function, 3, 7, 8, "u.c");
    EXPECT_EQ(node->opcode, opcode);
    EXPECT_EQ(node->data.funct.sym, function);
    EXPECT_EQ(node->data.funct.param_size, 3u);
    EXPECT_EQ(node->data.funct.stack_size, 7u);
    EXPECT_EQ(node->data.funct.ret_size, 4);
    EXPECT_EQ(node->LEFT_CHILD, nullptr);
    pcodellFreeTree(node);
  }
}

TEST_F(Lowering, AssemblyStandsAtItsFirstInstruction) {
  hinst_t* block = asmLabel(hl_strdup("again"));
  block->next = asmInstruction(hl_strdup("nop"), nullptr, 7, "a.c");
  pcodell_t* node = ll_assembly(block);
  EXPECT_EQ(node->opcode, I_ASM);
  EXPECT_EQ(node->data.asm_.block, block);
  EXPECT_EQ(node->line, 7);
  EXPECT_STREQ(node->file, "a.c");
  pcodellFreeTree(node);
  hl_release_all();
}

// Each byte becomes one VALUE_INITIALIZER, linked through next and followed by a 0. So "" gives
// {0}, "ab" gives {'a','b',0}, and a 0xFF byte stays 0xFF rather than being sign-extended.
TEST_F(Lowering, StringLiteralsGetTheirBytesAndTheTerminatingZero) {
  const struct {
    const char* text;
    std::vector<uint32_t> bytes;
  } rows[] = {{"", {0}}, {"ab", {'a', 'b', 0}}, {"\xff", {0xFF, 0}}};
  for (const auto& row : rows) {
    sym_t* string = object(uchar());
    string->str_text = unit_strdup(row.text);
    string->str_len = static_cast<uint32_t>(std::strlen(row.text));
    ll_initialize_string_literal(string);
    std::vector<uint32_t> bytes;
    for (const initializer_t* item = string->init; item; item = item->next) {
      EXPECT_EQ(item->type, VALUE_INITIALIZER);
      bytes.push_back(item->data.value);
    }
    EXPECT_EQ(bytes, row.bytes) << row.text;
  }
  sym_t* plain = object(uchar());
  ll_initialize_string_literal(plain);
  // A symbol with no string text gets no initializer list.
  EXPECT_EQ(plain->init, nullptr);
}

}  // namespace

namespace {

class Pragmas : public Lowering {
 protected:
  void SetUp() override {
    Lowering::SetUp();
    setObjectFileName("/build/out/x.o");
    char_type = schar();
    sym_begin_module();
  }
  void TearDown() override {
    Lowering::TearDown();
    setObjectFileName("");
  }
};

TEST_F(Pragmas, ASectionPragmaEntersTheSectionAndOtherPragmasAreCopied) {
  pragma_t record{};
  record.kind = PRAGMA_SECTION;
  record.data.section.type = SECTION_UDATA;
  record.data.section.name = unit_strdup("shared_data");
  record.data.section.share = 1;
  pcodell_t* node = ll_pragma(record, 8, "u.c");
  EXPECT_EQ(node->opcode, I_SECTION);
  ASSERT_TRUE(node->data.section);
  EXPECT_STREQ(node->data.section->name, "shared_data");
  EXPECT_EQ(node->data.section->type, SECTION_UDATA);
  EXPECT_EQ(node->data.section->bits & (SECTION_SHARE | SECTION_OVERLAY), SECTION_SHARE);
  pcodellFreeTree(node);

  pragma_t interrupt{};
  interrupt.kind = PRAGMA_INTERRUPT;
  interrupt.data.interrupt.function = unit_strdup("isr");
  interrupt.data.interrupt.high_priority = 1;
  node = ll_pragma(interrupt, 8, "u.c");
  EXPECT_EQ(node->opcode, I_PRAGMA);
  EXPECT_EQ(node->data.pragma.kind, PRAGMA_INTERRUPT);
  EXPECT_EQ(node->data.pragma.data.interrupt.function, interrupt.data.interrupt.function);
  EXPECT_EQ(node->data.pragma.data.interrupt.high_priority, 1);
  pcodellFreeTree(node);
}

}  // namespace
