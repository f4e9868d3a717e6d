#pragma once
// What $$ and $1.. are in a rule's actions: a record on the attribute stack
// seen as the nonterminal its node derives. The nonterminal's row says
// where the value lies, so the record and its row make the value's operand,
// and the left side's row says which words of $$ a rule sets.
#include "compiler/back/operand.h"
#include "compiler/select/attrib.h"
#include "compiler/select/nonterms.h"

struct pcodell_t;

class Value {
 public:
  Value(attrib_t& record, int nt) : record_(&record), nt_(nt) {}
  // $$: the node's own value, which knows where in the source it stands.
  Value(attrib_t& record, int nt, int32_t line, const char* file)
      : record_(&record), nt_(nt), line_(line), file_(file), placed_(true) {}

  attrib_t& record() const { return *record_; }
  attrib_t* operator->() const { return record_; }
  int nt() const { return nt_; }
  const NontermRow& row() const { return nontermRow(nt_); }
  bool is(int nt) const { return nt_ == nt; }

  // The value's bytes: its row's width, an aggregate's LOC.size.
  uint32_t width() const;
  // Where its bytes lie, sized by its width.
  Operand operand() const;
  // The place the row names for a symbol and an offset, unsized: a static
  // in its bank or program memory, a frame slot at the offset, the slot at
  // FSR2. operand() makes it of the record's words; an address's rule of
  // the symbol it takes the address of.
  Operand place(sym_t* sym, int32_t offset) const;
  operator Operand() const { return operand(); }
  // The value's code lies in a destination its consumer handed down (an rv
  // value in data memory): it is there already.
  bool inDestination() const;

  ocode_t* code() const { return record_->ilist; }
  void setCode(ocode_t* list) const { record_->ilist = list; }
  void setCode(const OcodeSeq& e) const { setCode(e.head()); }
  // An empty instruction list at $$'s source position: where a shape opens
  // the code it builds.
  OcodeSeq sequence() const;
  // The words the nonterminal carries, set from the place x now holding the
  // value; a place the words cannot name leaves them as they are.
  void holds(const Operand& x) const;
  // The words can name x: the left side of a store names its value where it
  // lies afterwards, at the source when they can, else at the destination.
  bool canName(const Operand& x) const;

 private:
  attrib_t* record_;
  int nt_;
  int32_t line_ = 0;
  const char* file_ = nullptr;
  bool placed_ = false;  // $$, with its node's position
};

// The generated actions hand $k over as brg_value(record, nt), and $$ as
// brg_value(record, nt, node).
inline Value brg_value(attrib_t& record, int nt) { return Value(record, nt); }
Value brg_value(attrib_t& record, int nt, const pcodell_t* node);

// The byte count an assignment node stores: 1 to 4 by its operator, an
// aggregate's from its destination's indirection.
uint32_t storeWidth(const pcodell_t* p);

// The constant of a constant node: 8- and 16-bit constants zero-extended,
// wider ones their whole word, a float its bits.
Operand constantOf(const pcodell_t* k);
