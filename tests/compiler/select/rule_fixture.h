#pragma once
// Rule actions run on records set by hand, and leaves whose derivations are
// set by hand, for the rules whose operands no landed family derives yet.
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/compiler/select/select_fixture.h"

// A worked example: a rule run on a node and its leaves' records, and the
// element list it gives.
struct RuleExample {
  const char* what;
  int rule;
  pcodell_t* p;
  std::vector<attrib_t> leaves;
  std::vector<std::string> code;
};

class Rules : public Select {
 protected:
  // A location record: symbol, offset and aggregate size.
  static attrib_t at(sym_t* sym, int32_t offset = 0, uint32_t size = 0) {
    attrib_t a{};
    a.LOC.sym = sym;
    a.LOC.offset = offset;
    a.LOC.size = size;
    return a;
  }

  // Leaves as translation makes them: an address leaf of the symbol, and a
  // constant of the operator's width.
  static pcodell_t* addressLeaf(int32_t opcode, sym_t* s) {
    pcodell_t* p = node(opcode);
    p->data.expr.sym = s;
    return p;
  }
  static pcodell_t* constantLeaf(int32_t opcode, uint32_t value) {
    pcodell_t* k = node(opcode);
    k->data.expr.cnst.value.value.set_int32(value);
    return k;
  }

  // A leaf record whose code is one label element named after it, so that
  // the order of the leaves' lists shows in a listing; an icnst leaf so
  // marked.
  static attrib_t marked(const char* code, attrib_t record = {}) {
    record.ilist = objLabel(sym(code), 1, "t.c");
    return record;
  }
  static attrib_t markedConstant(int32_t value, const char* code) {
    attrib_t a = marked(code);
    a.ICNST.value = value;
    return a;
  }
  // A binary operator over a stand-in and an I_CNST8 of value c, or over
  // two stand-ins.
  pcodell_t* overConstant(int32_t opcode, uint32_t c) {
    return tree(node(opcode, node(I_NOP), constantLeaf(I_CNST8, c)));
  }
  pcodell_t* overTwo(int32_t opcode) { return tree(node(opcode, node(I_NOP), node(I_NOP))); }

  // A leaf whose code is one label element named after it, so that the
  // order of the leaves' lists shows in a listing.
  static attrib_t leaf(const char* code, attrib_t record = {}) {
    record.ilist = objLabel(sym(code), 1, "t.c");
    return record;
  }
  // A bit field of the byte behind FSR0 or TBLPTR, its code a label.
  static attrib_t field(const char* code, int32_t offset, int32_t width, bool isSigned) {
    attrib_t a = leaf(code);
    a.BITF.bit_offset = offset;
    a.BITF.bit_size = width;
    a.BITF.is_signed = isSigned ? 1 : 0;
    return a;
  }

  // The rule's three passes in the reducer's order, with $$ = self and $1..
  // = leaves (their own reductions skipped); $$ as the actions leave it.
  attrib_t& run(int rule, pcodell_t* p, const attrib_t& self, std::initializer_list<attrib_t> leaves = {}) {
    return run(rule, p, self, std::vector<attrib_t>(leaves));
  }
  attrib_t& run(int rule, pcodell_t* p, const attrib_t& self, const std::vector<attrib_t>& leaves) {
    s_attrib_stack[0] = self;
    attrib_t* slot = s_attrib_stack + 1;
    for (const attrib_t& leaf : leaves) *slot++ = leaf;
    s_attrib_stack_tos = s_attrib_stack + 1;
    _action_0(rule, p);
    _action_1(rule, p);
    _action_2(rule, p);
    return s_attrib_stack[0];
  }
  // A worked example's element list.
  Lines listingOf(const RuleExample& example) {
    return listing(run(example.rule, example.p, {}, example.leaves).ilist);
  }
  // The leaf records after pass 0 (what the parent handed down).
  static const attrib_t& leafRecord(int k) { return s_attrib_stack[k]; }

  // A unary operator over such a leaf, labelled by its own labeller. The
  // matcher relabels every kid, so the operator is labelled over a stand-in
  // first and given the leaf afterwards.
  pcodell_t* over(int32_t opcode, pcodell_t* leaf, void (*labeller)(pcodell_t*)) {
    pcodell_t* standIn = node(I_NOP);
    pcodell_t* p = tree(node(opcode, standIn));
    _label(p);
    p->LEFT_CHILD = leaf;
    tree(standIn);
    labeller(p);
    return p;
  }

  // Labels op over a left leaf that derives nt (and its closure) at cost 0
  // and a right kid: a 16-bit constant, labelled by the matcher, or a value
  // leaf. The matcher relabels every kid, so the operator is labelled over
  // stand-ins first and given its value leaves afterwards.
  pcodell_t* labelled(int32_t opcode, uint32_t cop, int leftNt, void (*leftClosure)(pcodell_t*, int),
                      pcodell_t* right, void (*labeller)(pcodell_t*)) {
    pcodell_t* left = node(I_NOP);
    const bool rightIsLeaf = right->state != nullptr;
    pcodell_t* rightStandIn = rightIsLeaf ? node(I_NOP) : right;
    pcodell_t* p = tree(node(opcode, left, rightStandIn));
    p->data.expr.cop = cop;
    _label(p);
    p->LEFT_CHILD = valueLeaf(leftNt, 0, leftClosure);
    tree(left);
    if (rightIsLeaf) {
      p->RIGHT_CHILD = right;
      tree(rightStandIn);
    }
    labeller(p);
    return p;
  }

  // Element lists as lines, as Gen::render writes them, with the bit-test
  // branches as "btfbc f, bit, access, distance".
  static Lines listing(const ocode_t* list) {
    Lines lines;
    for (const ocode_t* oc = list; oc; oc = oc->next) {
      if (oc->type == OC_BTFBS || oc->type == OC_BTFBC) {
        const auto& b = oc->data.branch;
        inst_operand_t file{};
        file.type = SYMBOL_OP;
        file.data.symbol.sym = b.file;
        file.data.symbol.offset = b.file_offset;
        lines.push_back(std::string(oc->type == OC_BTFBS ? "btfbs " : "btfbc ") + operand(file) + ", " +
                        std::to_string(b.bit) + ", " + std::to_string(b.access) + ", " + std::to_string(b.literal));
        continue;
      }
      ocode_t one = *oc;
      ocode_t word2{};
      one.next = nullptr;
      if (oc->type == OC_INST && oc->data.inst.ins->opcode == MOVFF && oc->next) {
        word2 = *oc->next;
        word2.next = nullptr;
        one.next = &word2;
        oc = oc->next;
      }
      for (const std::string& line : render(&one)) lines.push_back(line);
    }
    return lines;
  }
};
