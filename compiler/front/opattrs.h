#pragma once
// What an operator of the low-level code says about its value: its width,
// how it reads its operands' bits, and the relation a compare tests. The
// columns of iopcodes.def; a number that is no operator has width 0 and
// says nothing.
#include <cstdint>

enum class OpcodeKind { None, Signed, Unsigned, Float };
enum class OpcodeRelation { None, Equal, Greater, Less };

constexpr int32_t opcodeWidth(int32_t op) {
  switch (op) {
#define I_OPCODE(name, number, kids, width, kind, relation) \
  case number: return width;
#include "compiler/front/iopcodes.def"
  }
  return 0;
}

constexpr OpcodeKind opcodeKind(int32_t op) {
  switch (op) {
#define I_OPCODE(name, number, kids, width, kind, relation) \
  case number: return OpcodeKind::kind;
#include "compiler/front/iopcodes.def"
  }
  return OpcodeKind::None;
}

constexpr OpcodeRelation opcodeRelation(int32_t op) {
  switch (op) {
#define I_OPCODE(name, number, kids, width, kind, relation) \
  case number: return OpcodeRelation::relation;
#include "compiler/front/iopcodes.def"
  }
  return OpcodeRelation::None;
}

// A signed integer operator; a float one is not.
constexpr bool opcodeSigned(int32_t op) { return opcodeKind(op) == OpcodeKind::Signed; }

constexpr bool opcodeFloat(int32_t op) { return opcodeKind(op) == OpcodeKind::Float; }
