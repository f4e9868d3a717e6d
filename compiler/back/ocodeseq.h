#pragma once
// Builds one object-code list of instructions that share a source position;
// the code sequences of the generator append to it and return its head.
#include <cstdint>

#include "compiler/back/inst.h"
#include "compiler/back/olayer.h"

// Operand values of the file instructions.
constexpr int32_t DEST_W = 0, DEST_F = 1;
constexpr int32_t ACCESS = 0, BANKED = 1;

// The file operand of one instruction: a register or a byte of a variable,
// and the access bit.
struct FileByte {
  sym_t* sym;
  int32_t off = 0;
  int32_t a = ACCESS;
};

class OcodeSeq {
 public:
  OcodeSeq(int32_t line, const char* file) : line_(line), file_(file) {}

  ocode_t* head() const { return head_; }
  // The last element appended (null while empty).
  ocode_t* tail() const { return tail_; }

  ocode_t* add(ocode_t* list) {
    if (!list) return nullptr;
    if (!head_) {
      head_ = list;
    } else {
      tail_->next = list;
      list->prev = tail_;
    }
    ocode_t* first = list;
    tail_ = list;
    while (tail_->next) tail_ = tail_->next;
    return first;
  }
  ocode_t* inst(inst_t* ins) { return add(objInst(ins, line_, file_)); }
  // An instruction that the optimizer must neither move nor remove.
  ocode_t* fixed(inst_t* ins) {
    ocode_t* oc = inst(ins);
    oc->immutable = 1;
    return oc;
  }

  // "op f, d, a"
  ocode_t* wf(InstType op, sym_t* f, int32_t off, int32_t d, int32_t a = ACCESS) {
    return inst(idurn_opWF(op, f, off, d, a));
  }
  ocode_t* wf(InstType op, const FileByte& f, int32_t d) { return wf(op, f.sym, f.off, d, f.a); }
  // "op k" for any literal instruction.
  ocode_t* lw(InstType op, int32_t k) { return inst(idurn_opLW(op, k)); }
  // MOVFF in its two words; returns the first.
  ocode_t* movff(sym_t* src, int32_t srcoff, sym_t* dst, int32_t dstoff) {
    ocode_t* first = inst(idurn_MOVFF(src, srcoff, dst, dstoff));
    inst(idurn_MOVFF2(src, srcoff, dst, dstoff));
    return first;
  }
  ocode_t* movff(const FileByte& src, const FileByte& dst) { return movff(src.sym, src.off, dst.sym, dst.off); }

  // One method for each builder of the common forms, named as the builder.
#define BUILD_NONE(name, opcode) \
  ocode_t* name() { return inst(idurn_##name()); }
#define BUILD_LITERAL(name, opcode) \
  ocode_t* name(int32_t k) { return inst(idurn_##name(k)); }
#define BUILD_FILE_ACCESS(name, opcode, reloc)                                                    \
  ocode_t* name(sym_t* sym, int32_t off, int32_t a) { return inst(idurn_##name(sym, off, a)); } \
  ocode_t* name(const FileByte& f) { return inst(idurn_##name(f.sym, f.off, f.a)); }
#define BUILD_FILE_BIT(name, opcode, reloc)                                                                    \
  ocode_t* name(sym_t* sym, int32_t off, int32_t b, int32_t a) { return inst(idurn_##name(sym, off, b, a)); } \
  ocode_t* name(const FileByte& f, int32_t b) { return inst(idurn_##name(f.sym, f.off, b, f.a)); }
#define BUILD_ADDRESS(name, opcode, reloc) \
  ocode_t* name(sym_t* sym, int32_t off) { return inst(idurn_##name(sym, off)); }
#define BUILD_SECTION(name, opcode, reloc) BUILD_ADDRESS(name, opcode, reloc)
#include "compiler/back/instbuilders.def"

  int32_t line() const { return line_; }
  const char* file() const { return file_; }

 private:
  int32_t line_;
  const char* file_;
  ocode_t* head_ = nullptr;
  ocode_t* tail_ = nullptr;
};
