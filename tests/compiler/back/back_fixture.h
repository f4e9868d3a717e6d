#pragma once
// The back end's records are made in the compilation's store, like the
// symbols they name; each test is one compilation for the default processor.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compiler/back/inst.h"

#include "compiler/front/compiler.h"
#include "compiler/front/symtbl.h"
#include "tests/compiler/front/unit_fixture.h"

// One expected operand slot of an instruction record: a literal, or a
// symbol (by name) with its offset and relocation type.
struct Slot {
  int32_t type;
  const char* sym;
  int32_t value;  // the literal, or the symbol's offset
  int16_t reloc;
};
inline Slot lit(int32_t v) { return {LITERAL_OP, nullptr, v, 0}; }
inline Slot ref(const char* name, int32_t off, int reloc) {
  return {SYMBOL_OP, name, off, static_cast<int16_t>(reloc)};
}

// One expected instruction word.
struct Word {
  InstType opcode;
  std::vector<Slot> slots;  // the remaining slots are empty
};

inline void expectRecord(const inst_t* ins, const Word& want, uint8_t from_asm) {
  EXPECT_EQ(ins->opcode, want.opcode);
  EXPECT_EQ(ins->from_asm, from_asm);
  for (size_t i = 0; i < INST_OPERAND_SLOTS; ++i) {
    const inst_operand_t& op = ins->operand[i];
    if (i >= want.slots.size()) {
      EXPECT_EQ(op.type, EMPTY_OP) << "slot " << i;
      continue;
    }
    const Slot& slot = want.slots[i];
    ASSERT_EQ(op.type, slot.type) << "slot " << i;
    EXPECT_EQ(op.reloc_type, slot.reloc) << "slot " << i;
    if (slot.type == LITERAL_OP) {
      EXPECT_EQ(op.data.literal, slot.value) << "slot " << i;
    } else {
      EXPECT_STREQ(op.data.symbol.sym->name, slot.sym) << "slot " << i;
      EXPECT_EQ(op.data.symbol.offset, slot.value) << "slot " << i;
    }
  }
}

class Back : public Unit {
 protected:
  void SetUp() override {
    Unit::SetUp();
    SetProcessor(DEFAULT_PROCESSOR);
  }
  // A bare symbol of that name, as the tables give to the back end.
  static sym_t* sym(const char* name) {
    auto* s = unit_new<sym_t>();
    s->name = unit_strdup(name);
    return s;
  }
  // What the step printed on standard output.
  template <typename Step>
  static std::string printed(Step step) {
    testing::internal::CaptureStdout();
    step();
    return testing::internal::GetCapturedStdout();
  }
};
