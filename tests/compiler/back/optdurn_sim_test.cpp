// Whole functions built as element lists run through the optimizer under
// each of its switches, then written as assembler source, linked with the
// test start-up and run on the simulator: every variant must leave the
// values worked out by hand below. The functions hold branches on both
// sides of the reach of each branch form, calls within and across code
// sections, sequences that procedural abstraction shares, flags read after
// a move into W, bank selections across joins and after writes of BSR,
// bit tests, the user's skips and a function of inline assembly.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "compiler/back/optdurn.h"
#include "tests/compiler/back/asmtext.h"
#include "tests/compiler/back/opt_fixture.h"
#include "tests/support/sim/harness.h"

namespace {

enum Place { ACCESS_BANK, BANK1, BANK2 };

// Sections at fixed banks, so that a bank selection left out by mistake
// lands on another variable.
const char* const kDataSections[] = {"acsvars udata_acs\n", "bank1vars udata 0x100\n", "bank2vars udata 0x200\n"};
const char* const kBankSectionNames[] = {"", "bank1vars", "bank2vars"};

class Torture : public Opt, public ::testing::WithParamInterface<const char*> {
 protected:
  struct Var {
    sym_t* sym;
    Place place;
    uint8_t init;
  };
  std::vector<Var> vars_;
  std::vector<sim::Expected> expected_;
  std::set<std::string> own_;  // names the program defines itself
  std::string main_;           // main's own code, not optimised
  sym_t* fillpad_ = nullptr;
  int32_t lfsr_ = 0;
  int32_t single_ = 0;

  // A byte of data memory; a banked one is told its section, as the
  // translation of declarations tells the optimizer.
  sym_t* var(const char* name, uint8_t init = 0, Place place = ACCESS_BANK) {
    sym_t* s = global(name, place == ACCESS_BANK ? NEAR_RANGE : FAR_RANGE);
    if (place != ACCESS_BANK) {
      s->locate_flags |= LOCATE_SECTION | LOCATE_BANK;
      s->locate_section = unit_strdup(kBankSectionNames[place]);
      s->locate_bank = place;  // the sections sit at 0x100 and 0x200
    }
    vars_.push_back({s, place, init});
    own_.insert(name);
    return s;
  }
  void expect(const sym_t* v, int64_t value) { expected_.push_back({v->name, 1, value}); }
  sym_t* fn(const char* name, const char* section = nullptr) {
    own_.insert(name);
    return function(name, section);
  }

  static int32_t access(const sym_t* v) { return v->data.var.type->range == NEAR_RANGE ? 0 : 1; }
  static void op(Code& c, InstType opcode, sym_t* v, int32_t d) { c.inst(idurn_opWF(opcode, v, 0, d, access(v))); }
  static void incf(Code& c, sym_t* v) { op(c, INCF, v, 1); }
  static void movf_w(Code& c, sym_t* v) { op(c, MOVF, v, 0); }
  static void movwf(Code& c, sym_t* v) { c.inst(idurn_MOVWF(v, 0, access(v))); }
  static void movlw(Code& c, int32_t k) { c.inst(idurn_MOVLW(k)); }
  static void banksel(Code& c, sym_t* v) { c.inst(idurn_BANKSEL(v, 0)); }
  static void ret(Code& c, int32_t fast = 0) { c.inst(idurn_RETURN(fast)); }
  static void call(Code& c, sym_t* f, int32_t fast = 0) {
    c.inst(idurn_CALL(f, 0, fast));
    c.inst(idurn_CALL2(f, 0));
  }
  // A pseudo-branch whose target the next land() places.
  static ocode_t* jump(Code& c, int32_t kind) { return c.branch(kind, nullptr); }
  static ocode_t* bit_jump(Code& c, int32_t kind, sym_t* v, int32_t bit) {
    ocode_t* b = kind == OC_BTFBS ? ocodeBTFBSLiteral(v, 0, access(v), bit, 0, 1, "t.c")
                                  : ocodeBTFBCLiteral(v, 0, access(v), bit, 0, 1, "t.c");
    b->data.branch.type = LABEL_BRANCH;
    b->data.branch.label = nullptr;
    return c.add(b);
  }
  static void land(Code& c, ocode_t* branch) { branch->data.branch.label = c.label(); }

  // Words that load FSR0 or add to W, none like another in the program, so
  // that no pass finds two of them alike.
  void fill(Code& c, int32_t words) {
    for (; words >= 2; words -= 2, ++lfsr_) {
      c.inst(idurn_LFSR(fillpad_, lfsr_, 0));
      c.inst(idurn_LFSR2(fillpad_, lfsr_));
    }
    if (words) c.inst(idurn_ADDLW(++single_));
  }

  // ---- the program ----

  sym_t *zero_, *one_, *two_, *five_, *seven_, *sel_, *cnt_;
  sym_t *leaf_a_, *leaf_b_, *leaf_b2_, *leaf_far_;
  std::vector<sym_t*> q_;  // the sequence that procedural abstraction shares

  void build(Code& a, Code& b) {
    fillpad_ = var("fillpad");
    zero_ = var("zero", 0);
    one_ = var("one", 1);
    two_ = var("two", 2);
    five_ = var("five", 5);
    seven_ = var("seven", 7);
    sel_ = var("sel");
    cnt_ = var("cnt");
    for (int k = 1; k <= 6; ++k) q_.push_back(var(("q" + std::to_string(k)).c_str()));
    const char* b_name = "tortb";
    leaf_a_ = fn("leaf_a");
    leaf_far_ = fn("leaf_far");
    leaf_b_ = fn("leaf_b", b_name);
    leaf_b2_ = fn("leaf_b2", b_name);

    calls(a, b, b_name);
    shared(a);
    assembly(a);
    skips(a);
    w_values(a);
    bit_tests(a);
    flags(a);
    banks(a);
    flow(a);
    shared_jumps(a);
    forward(a);
    sym_t* far = leaf_far_;
    sym_t* cf = var("cf");
    a.begin(far);
    incf(a, cf);
    ret(a);
    a.end(far);
    expect(cf, 1);
    backward(b);
  }

  // Calls near and far within a section, across sections, a call before a
  // plain return (a jump), and one before a fast return (kept).
  void calls(Code& a, Code& b, const char* b_name) {
    sym_t* ca = var("ca");
    sym_t* cb = var("cb");
    sym_t* cb2 = var("cb2");
    sym_t* ct = var("ct");
    sym_t* fastw = var("fastw");
    sym_t* t_calls = fn("t_calls");
    a.begin(t_calls);
    call(a, leaf_a_);
    call(a, leaf_b_);
    call(a, leaf_far_);
    ret(a);
    a.end(t_calls);
    a.begin(leaf_a_);
    incf(a, ca);
    ret(a);
    a.end(leaf_a_);
    sym_t* t_tail = fn("t_tail");
    a.begin(t_tail);
    incf(a, ct);
    call(a, leaf_b2_);
    ret(a);
    a.end(t_tail);
    // The fast return gives back the W that main's fast call saved.
    sym_t* t_fast = fn("t_fast");
    a.begin(t_fast);
    movlw(a, 0x11);
    call(a, leaf_a_);
    ret(a, 1);
    a.end(t_fast);
    b.begin(leaf_b_);
    incf(b, cb);
    ret(b);
    b.end(leaf_b_);
    b.begin(leaf_b2_);
    incf(b, cb2);
    ret(b);
    b.end(leaf_b2_);
    sym_t* t_b = fn("t_b", b_name);
    b.begin(t_b);
    call(b, leaf_a_);
    call(b, leaf_b_);
    ret(b);
    b.end(t_b);
    main_ += "        call t_calls, 0\n        call t_tail, 0\n        movlw 0x5A\n        call t_fast, 1\n"
             "        movwf fastw, 0\n        call t_b, 0\n";
    expect(ca, 3);  // t_calls, t_fast, t_b
    expect(cb, 2);  // t_calls, t_b
    expect(cb2, 1);
    expect(ct, 1);
    expect(fastw, 0x5A);
  }

  // p1 and p2 run px py q1..q6 pu pw, p3 and p4 q1..q6 alone, each then
  // returns its own value; t1 and t2 end in the same five increments and
  // their return.
  void shared(Code& a) {
    sym_t* px = var("px");
    sym_t* py = var("py");
    sym_t* pu = var("pu");
    sym_t* pw = var("pw");
    for (int k = 1; k <= 4; ++k) {
      const std::string name = "p" + std::to_string(k);
      sym_t* p = fn(name.c_str());
      a.begin(p);
      if (k <= 2) {
        incf(a, px);
        incf(a, py);
      }
      for (sym_t* q : q_) incf(a, q);
      if (k <= 2) {
        incf(a, pu);
        incf(a, pw);
      }
      movlw(a, 0x30 + k);
      ret(a);
      a.end(p);
      sym_t* r = var(("rp" + std::to_string(k)).c_str());
      main_ += "        call " + name + ", 0\n        movwf " + r->name + ", 0\n";
      expect(r, 0x30 + k);
    }
    for (sym_t* v : {px, py, pu, pw}) expect(v, 2);
    std::vector<sym_t*> z;
    for (int k = 1; k <= 5; ++k) z.push_back(var(("z" + std::to_string(k)).c_str()));
    for (const char* name : {"t1", "t2"}) {
      sym_t* t = fn(name);
      a.begin(t);
      for (sym_t* v : z) incf(a, v);
      ret(a);
      a.end(t);
      main_ += std::string("        call ") + name + ", 0\n";
    }
    for (sym_t* v : z) expect(v, 2);
  }

  // Inline assembly: a counted loop through a label of its own, then the
  // sequence that the optimised functions share.
  void assembly(Code& a) {
    sym_t* acnt = var("acnt");
    sym_t* aval = var("aval");
    sym_t* t_asm = fn("t_asm");
    t_asm->has_asm = 1;
    sym_t* top = sym_create_label("asm_top");
    own_.insert("asm_top");
    ocode_t* begin = a.begin(t_asm);
    movlw(a, 3);
    movwf(a, acnt);
    a.add(ocodeLabel(top, 1, "t.c"));
    incf(a, aval);
    op(a, DECFSZ, acnt, 1);
    inst_t* bra = idurn_BRA(0);
    bra->operand[0].type = SYMBOL_OP;
    bra->operand[0].data.symbol.sym = top;
    bra->operand[0].data.symbol.offset = 0;
    bra->operand[0].reloc_type = RELOCT_BRA;
    a.inst(bra);
    for (sym_t* q : q_) incf(a, q);
    ret(a);
    for (ocode_t* oc = begin; oc; oc = oc->next)
      if (oc->type == OC_INST) oc->data.inst.ins->from_asm = 1;
    a.end(t_asm);
    main_ += "        call t_asm, 0\n";
    expect(aval, 3);
    for (sym_t* q : q_) expect(q, 5);  // p1..p4 and t_asm
  }

  // A function with a skip of its own is left as written; its literal
  // branch back over the skip still resolves.
  void skips(Code& a) {
    sym_t* scnt = var("scnt");
    sym_t* sv = var("sv");
    sym_t* t_skip = fn("t_skip");
    a.begin(t_skip);
    movlw(a, 3);
    movwf(a, scnt);
    incf(a, sv);
    op(a, DECFSZ, scnt, 1);
    a.inst(idurn_BRA(-3));
    ret(a);
    a.end(t_skip);
    main_ += "        call t_skip, 0\n";
    expect(sv, 3);
  }

  // Repeated literals in W, a join where W differs, a literal after an
  // ADDLW, and an indexed read with W known to be 0.
  void w_values(Code& a) {
    sym_t* w[6];
    for (int k = 0; k < 6; ++k) w[k] = var(("wv" + std::to_string(k + 1)).c_str());
    sym_t* pbuf = var("pbuf", 0x33);
    sym_t* t_w = fn("t_w");
    a.begin(t_w);
    movlw(a, 7);
    movwf(a, w[0]);
    movlw(a, 7);
    movwf(a, w[1]);
    a.inst(idurn_IORLW(8));
    movlw(a, 15);
    movwf(a, w[2]);
    movf_w(a, sel_);
    ocode_t* bz = jump(a, OC_BZ);
    movlw(a, 3);
    land(a, bz);
    movlw(a, 3);
    movwf(a, w[3]);
    a.inst(idurn_ADDLW(1));
    movlw(a, 4);
    movwf(a, w[4]);
    a.inst(idurn_LFSR(pbuf, 0, 0));
    a.inst(idurn_LFSR2(pbuf, 0));
    movlw(a, 0);
    a.movff(PLUSW0sym, 0, w[5], 0);
    ret(a);
    a.end(t_w);
    main_ += "        movlw 1\n        movwf sel, 0\n        call t_w, 0\n";
    const int64_t want[] = {7, 7, 15, 3, 4, 0x33};
    for (int k = 0; k < 6; ++k) expect(w[k], want[k]);
  }

  // Bit tests over one word (skips), over a two-word move, backward, and
  // on a banked variable.
  void bit_tests(Code& a) {
    sym_t* fl = var("flags", 0x01);
    sym_t* sh = var("sh", 1);
    sym_t* b1c = var("b1c", 0x04, BANK1);
    sym_t* rb[8];
    for (int k = 1; k <= 7; ++k) rb[k] = var(("rb" + std::to_string(k)).c_str());
    sym_t* t_bits = fn("t_bits");
    a.begin(t_bits);
    ocode_t* j = bit_jump(a, OC_BTFBC, fl, 0);  // bit set: falls through
    incf(a, rb[1]);
    land(a, j);
    j = bit_jump(a, OC_BTFBS, fl, 0);  // bit set: jumps
    incf(a, rb[2]);
    land(a, j);
    j = bit_jump(a, OC_BTFBC, fl, 1);  // bit clear: jumps over the move
    a.movff(one_, 0, rb[3], 0);
    land(a, j);
    j = bit_jump(a, OC_BTFBS, fl, 1);  // bit clear: makes the move
    a.movff(one_, 0, rb[4], 0);
    land(a, j);
    ocode_t* top = a.label();  // sh 1, 2, 4, 8: three rounds
    incf(a, rb[5]);
    op(a, RLNCF, sh, 1);
    bit_jump(a, OC_BTFBC, sh, 3)->data.branch.label = top;
    banksel(a, b1c);
    j = bit_jump(a, OC_BTFBS, b1c, 2);  // set: jumps
    incf(a, rb[6]);
    land(a, j);
    j = bit_jump(a, OC_BTFBC, b1c, 2);  // set: falls through
    incf(a, rb[7]);
    land(a, j);
    ret(a);
    a.end(t_bits);
    main_ += "        call t_bits, 0\n";
    const int64_t want[] = {0, 1, 0, 0, 1, 3, 0, 1};
    for (int k = 1; k <= 7; ++k) expect(rb[k], want[k]);
    expect(sh, 8);
  }

  // A comparison, then a move of a variable into W, then the branch on the
  // comparison: the move must not become one that sets Z or N.
  void flags(Code& a) {
    sym_t* b1d = var("b1d", 9, BANK1);
    sym_t* t_flags = fn("t_flags");
    a.begin(t_flags);
    struct Case {
      sym_t* compared;  // with 5 (SUBWF: compared - 5)
      sym_t* loaded;
      int32_t kind;
      bool jumps;
    };
    const Case cases[] = {
        {five_, seven_, OC_BZ, true},   // Z set; MOVF of 7 would clear it
        {one_, zero_, OC_BZ, false},    // Z clear; MOVF of 0 would set it
        {five_, b1d, OC_BZ, true},      // the banked form, after its bank is selected
        {zero_, one_, OC_BN, true},     // N set by 0 - 5; MOVF of 1 would clear it
    };
    int k = 0;
    for (const Case& c : cases) {
      ++k;
      sym_t* taken = var(("rf_j" + std::to_string(k)).c_str());
      sym_t* fell = var(("rf_f" + std::to_string(k)).c_str());
      sym_t* w = var(("rf_w" + std::to_string(k)).c_str());
      if (c.loaded == b1d) banksel(a, b1d);
      movlw(a, 5);
      op(a, SUBWF, c.compared, 0);
      a.movff(c.loaded, 0, WREGsym, 0);
      ocode_t* br = jump(a, c.kind);
      incf(a, fell);
      ocode_t* done = jump(a, OC_BRANCH);
      land(a, br);
      incf(a, taken);
      land(a, done);
      movwf(a, w);
      expect(taken, c.jumps ? 1 : 0);
      expect(fell, c.jumps ? 0 : 1);
      expect(w, c.loaded == seven_ ? 7 : c.loaded == b1d ? 9 : c.loaded == one_ ? 1 : 0);
    }
    ret(a);
    a.end(t_flags);
    main_ += "        call t_flags, 0\n";
  }

  // Run twice, with sel 0 and sel 1: a join of different banks, a join of
  // the same bank, BSR written as data before a banked access, and a bank
  // selected by its number.
  void banks(Code& a) {
    sym_t* b1a = var("b1a", 0, BANK1);  // at 0x100: a missing selection of bank 2 hits b2a
    sym_t* b1b = var("b1b", 0, BANK1);
    sym_t* b2a = var("b2a", 0, BANK2);
    sym_t* t_banks = fn("t_banks");
    a.begin(t_banks);
    banksel(a, b1a);
    movf_w(a, sel_);
    ocode_t* j = jump(a, OC_BZ);
    banksel(a, b2a);
    incf(a, b2a);
    land(a, j);
    banksel(a, b1b);  // bank 1 or 2 here: stays
    incf(a, b1b);
    banksel(a, b1a);  // the same section's bank
    incf(a, b1a);
    movf_w(a, sel_);
    j = jump(a, OC_BZ);
    incf(a, b1a);
    land(a, j);
    banksel(a, b1b);  // both ways bank 1
    incf(a, b1b);
    a.movff(two_, 0, BSRsym, 0);
    banksel(a, b1a);  // after BSR = 2: needed
    incf(a, b1a);
    movlw(a, 2);
    a.inst(idurn_MOVWF(BSRsym, 0, 0));
    banksel(a, b1a);
    incf(a, b1a);
    a.inst(idurn_MOVLB(2));
    incf(a, b2a);
    banksel(a, b2a);  // the bank selected by number
    incf(a, b2a);
    ret(a);
    a.end(t_banks);
    main_ += "        clrf sel, 0\n        call t_banks, 0\n        movlw 1\n        movwf sel, 0\n"
             "        call t_banks, 0\n";
    expect(b2a, 5);
    expect(b1b, 4);
    expect(b1a, 7);
  }

  // Run with sel 0 and sel 1. A jump to a block that ends in a conditional
  // branch (straightened, then the branch over a jump inverted), two ways
  // into one block that end alike (tail merging), a join where W holds 3
  // both ways, a self move, and a jump to a literal return.
  void flow(Code& a) {
    const char* names[] = {"ft", "fx", "fm", "tm1", "tm2", "tm3", "tq", "wa", "wb", "wc", "fr", "fs"};
    std::vector<sym_t*> v;
    for (const char* name : names) v.push_back(var(name));
    sym_t *ft = v[0], *fx = v[1], *fm = v[2], *tq = v[6], *wa = v[7], *wb = v[8], *wc = v[9], *fr = v[10],
          *fs = v[11];
    sym_t* t_flow = fn("t_flow");
    a.begin(t_flow);
    movf_w(a, sel_);
    ocode_t* to_tgt = jump(a, OC_BRANCH);
    ocode_t* x = a.label();  // reached only by the target's BZ
    incf(a, fx);
    ocode_t* x_out = jump(a, OC_BRANCH);
    land(a, to_tgt);
    incf(a, ft);
    movf_w(a, sel_);
    a.branch(OC_BZ, x);
    incf(a, fm);  // the target's fall-through
    land(a, x_out);
    movf_w(a, sel_);
    ocode_t* to_q = jump(a, OC_BZ);
    for (int k = 3; k <= 5; ++k) incf(a, v[k]);
    ocode_t* p_out = jump(a, OC_BRANCH);
    land(a, to_q);
    incf(a, tq);
    for (int k = 3; k <= 5; ++k) incf(a, v[k]);
    land(a, p_out);
    movf_w(a, sel_);
    ocode_t* to_wb = jump(a, OC_BZ);
    movlw(a, 3);
    movwf(a, wa);
    ocode_t* w_out = jump(a, OC_BRANCH);
    land(a, to_wb);
    movlw(a, 3);
    movwf(a, wb);
    land(a, w_out);
    movlw(a, 3);
    op(a, ADDWF, wc, 1);
    movf_w(a, sel_);
    ocode_t* to_fs = jump(a, OC_BZ);
    a.movff(wc, 0, wc, 0);
    incf(a, fr);
    ocode_t* to_ret = jump(a, OC_BRANCH);
    land(a, to_fs);
    incf(a, fs);
    land(a, to_ret);
    movlw(a, 0x42);
    ret(a);
    a.end(t_flow);
    sym_t* r0 = var("rfl0");
    sym_t* r1 = var("rfl1");
    main_ += "        clrf sel, 0\n        call t_flow, 0\n        movwf rfl0, 0\n        movlw 1\n"
             "        movwf sel, 0\n        call t_flow, 0\n        movwf rfl1, 0\n";
    const int64_t want[] = {2, 1, 1, 2, 2, 2, 1, 3, 3, 6, 1, 1};
    for (size_t k = 0; k < v.size(); ++k) expect(v[k], want[k]);
    expect(r0, 0x42);
    expect(r1, 0x42);
  }

  // Run with sel 0 and sel 1: two ways that run the same six increments
  // and jump to one place, past a block nothing reaches.
  void shared_jumps(Code& a) {
    std::vector<sym_t*> y;
    for (int k = 1; k <= 6; ++k) y.push_back(var(("y" + std::to_string(k)).c_str()));
    sym_t* ymid = var("ymid");
    sym_t* yend = var("yend");
    sym_t* t_pa2 = fn("t_pa2");
    a.begin(t_pa2);
    movf_w(a, sel_);
    ocode_t* to_second = jump(a, OC_BZ);
    for (sym_t* v : y) incf(a, v);
    ocode_t* first_out = jump(a, OC_BRANCH);
    land(a, to_second);
    for (sym_t* v : y) incf(a, v);
    ocode_t* second_out = jump(a, OC_BRANCH);
    incf(a, ymid);
    ret(a);
    land(a, first_out);
    land(a, second_out);
    incf(a, yend);
    ret(a);
    a.end(t_pa2);
    main_ += "        clrf sel, 0\n        call t_pa2, 0\n        movlw 1\n        movwf sel, 0\n"
             "        call t_pa2, 0\n";
    for (sym_t* v : y) expect(v, 2);
    expect(ymid, 0);
    expect(yend, 2);
  }

  // Forward branches whose distance (1 + the words up to the target) lies
  // on either side of 119 and of 1019.
  void forward(Code& a) {
    struct Case {
      int32_t kind;
      int32_t distance;
      bool jumps;
    };
    const Case cases[] = {
        {OC_BZ, 119, true},       {OC_BZ, 120, true},       {OC_BNZ, 120, false},
        {OC_BRANCH, 1019, true},  {OC_BRANCH, 1020, true},  {OC_BZ, 1020, true},
    };
    sym_t* t_fwd = fn("t_fwd");
    a.begin(t_fwd);
    int k = 0;
    for (const Case& c : cases) {
      ++k;
      // In bank 2, which the first selection keeps for the whole function.
      sym_t* hit = var(("hf" + std::to_string(k)).c_str(), 0, BANK2);
      sym_t* fell = var(("ff" + std::to_string(k)).c_str(), 0, BANK2);
      if (k == 1) banksel(a, hit);
      if (c.kind != OC_BRANCH) movf_w(a, zero_);  // Z set
      ocode_t* br = jump(a, c.kind);
      fill(a, c.distance - 2);
      incf(a, fell);
      land(a, br);
      incf(a, hit);
      expect(hit, 1);
      expect(fell, c.jumps ? 0 : 1);
    }
    ret(a);
    a.end(t_fwd);
    main_ += "        call t_fwd, 0\n";
  }

  // Loops run twice, closed by a branch back whose distance (the words from
  // the target up to it) lies on either side of 119 and of 1019.
  void backward(Code& b) {
    sym_t* t_back = fn("t_back", "tortb");
    b.begin(t_back);
    int k = 0;
    for (int32_t distance : {119, 120, 1019, 1020}) {
      sym_t* hit = var(("hb" + std::to_string(++k)).c_str(), 0, BANK2);
      if (k == 1) banksel(b, hit);
      movlw(b, 2);
      movwf(b, cnt_);
      ocode_t* top = b.label();
      incf(b, hit);
      fill(b, distance - 2);
      op(b, DECF, cnt_, 1);
      b.branch(OC_BNZ, top);
      expect(hit, 2);
    }
    ret(b);
    b.end(t_back);
    main_ += "        call t_back, 0\n";
  }

  std::string program(const std::string& a_text, const std::string& b_text, const std::set<std::string>& names) {
    std::string source = "        processor durnx\n";
    for (const std::string& name : names)
      if (!own_.count(name) && name.rfind("__", 0) != 0) source += "        extern " + name + "\n";
    source += "        global main\n";
    std::string init;
    for (int place : {ACCESS_BANK, BANK1, BANK2}) {
      source += kDataSections[place];
      for (const Var& v : vars_) {
        if (v.place != place) continue;
        source += std::string(v.sym->name) + " res 1\n";
        const std::string a = place == ACCESS_BANK ? ", 0\n" : ", 1\n";
        if (place != ACCESS_BANK) init += std::string("        banksel ") + v.sym->name + "\n";
        char value[8];
        std::snprintf(value, sizeof value, "0x%X", v.init);  // the assembler reads hexadecimal
        init += std::string("        movlw ") + value + "\n        movwf " + v.sym->name + a;
      }
    }
    return source + "torta code\n" + a_text + "tortb code\n" + b_text + "progcode code\nmain\n" + init + main_ +
           "        return 0\n        end\n";
  }
};

TEST_P(Torture, TheProgramLeavesTheValuesWorkedOutByHand) {
  if (*GetParam()) options({GetParam()});
  Code a;
  Code b;
  build(a, b);
  place(a);
  sym_t* other = sym_enter_section(SECTION_CODE, "tortb", 0, 0, 0, 0, 0);
  other->data.scn->ocode_list = b.head;
  optimize_assembly();
  ASSERT_EQ(get_error_count(), 0u);
  AsmText text;
  const std::string a_text = text.render(placed(), "a");
  const std::string b_text = text.render(other->data.scn->ocode_list, "b");
  const std::string source = program(a_text, b_text, text.names());
  sim::Harness harness;
  ASSERT_TRUE(harness.build({{"torture.asm", source}})) << harness.error();
  sim::RunResult result = harness.run();
  ASSERT_TRUE(result.reachedStop()) << result.report;
  EXPECT_EQ(harness.check(expected_), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Switches, Torture,
                         ::testing::Values("-O-", "", "-Ob-", "-On-", "-Ow-", "-Os-", "-Ot-", "-Ou-", "-Opa-", "-Od-",
                                           "-Op-", "-Or-"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = *info.param ? info.param + 1 : "defaults";
                           for (char& ch : name)
                             if (ch == '-') ch = 'X';
                           return name;
                         });

}  // namespace
