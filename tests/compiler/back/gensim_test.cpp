// Generated frames, calls and interrupt entry and exit run on the test
// simulator: the sequences are written as assembler source around a small
// hand-written program, linked with the test start-up and math library, and
// run to the stop label on both stack models. The expected values follow
// from what the program does.
#include <gtest/gtest.h>

#include "compiler/back/gendurn-call.h"
#include "compiler/back/olayer.h"
#include "compiler/front/trnrecords.h"
#include "tests/compiler/back/asmtext.h"
#include "tests/compiler/back/gen_fixture.h"
#include "tests/support/sim/harness.h"

namespace {

// A stack of 0x280 bytes over three banks holds the 300-byte section the
// interrupt function saves.
const char kMultiBankCommands[] =
    "CODEPAGE   NAME=vectors   START=0x0      END=0x29     PROTECTED\n"
    "CODEPAGE   NAME=page      START=0x2A     END=0x7FFF\n"
    "ACCESSBANK NAME=accessram START=0x0      END=0x7F\n"
    "DATABANK   NAME=gpr0      START=0x80     END=0xFF\n"
    "DATABANK   NAME=gprbig    START=0x100    END=0x2FF    PROTECTED\n"
    "DATABANK   NAME=stackram  START=0x300    END=0x5FF\n"
    "ACCESSBANK NAME=accesssfr START=0xF80    END=0xFFF    PROTECTED\n"
    "SECTION    NAME=bigdata   RAM=gprbig\n"
    "STACK      SIZE=0x280     RAM=stackram\n";

struct StackModel {
  const char* name;
  int multi_bank;
  uint32_t section_size;  // a single-bank stack holds less than a bank
};

class Run : public Gen, public ::testing::WithParamInterface<StackModel> {
 protected:
  ocode_t* op(ocode_t* list, inst_t* ins) { return objAppend(list, objInst(ins, 1, "t.c")); }
  // Slot of the i-th argument (0 the first pushed) of a function with p
  // bytes of arguments: below the saved frame pointer.
  int32_t arg(int32_t i, int32_t p) const { return -(GetParam().multi_bank ? 2 : 1) - p + i; }

  std::string program() {
    const uint32_t size = GetParam().section_size;
    AsmText text({{".big", {"big", size}}});
    sym_t* addfn = sym("addfn");
    sym_t* five = sym("five");
    sym_t* nptr = sym("nptr");
    sym_t* fptr = sym("fptr");

    // addfn(a, b): locals at offsets 0 and 5 of a 6-byte frame; a + b in W.
    ocode_t* body = odurnLoadStackW(arg(0, 2), 1, "t.c");
    body = objAppend(body, odurnMoveWToStack(0, 1, "t.c"));
    body = objAppend(body, odurnLoadStackW(arg(1, 2), 1, "t.c"));
    body = objAppend(body, odurnMoveWToStack(5, 1, "t.c"));
    body = objAppend(body, odurnLoadStackW(5, 1, "t.c"));
    body = op(body, idurn_opWF(ADDWF, INDF2sym, 0, 0, 0));
    std::string add_code = text.render(odurnProcessFunction(body, 6, 2, addfn, 1, "t.c", 1, "t.c"), "a");

    // five(...): no locals, 5 bytes of arguments; the last one in W.
    std::string five_code =
        text.render(odurnProcessFunction(odurnLoadStackW(arg(4, 5), 1, "t.c"), 0, 5, five, 1, "t.c", 1, "t.c"), "f");

    // isr: saves v and the section, overwrites them and FSR0.
    sym_t* isr = sym("isr");
    isr->isr_info = unit_new<isr_info_t>();
    isr->isr_info->high_priority = 1;
    auto* v = unit_new<isr_save_t>();
    v->kind = ISR_SAVE_SYMBOL;
    v->sym = sym("v");
    v->size = 2;
    auto* big = unit_new<isr_save_t>();
    big->kind = ISR_SAVE_SECTION;
    big->sym = sym(".big");
    v->next = big;
    big->prev = v;
    isr->isr_info->save_list = v;
    ocode_t* clobber = op(nullptr, idurn_CLRF(v->sym, 0, 0));
    clobber = op(clobber, idurn_CLRF(v->sym, 1, 0));
    // Clears the section through FSR0 with a 16-bit count, and notes its
    // last byte.
    sym_t* count = sym("count");
    sym_t* bigdata = sym("big");
    clobber = objAppend(clobber, odurnLoadFSR(0, bigdata, 0, 1, "t.c"));
    clobber = op(clobber, idurn_MOVLW(static_cast<int32_t>(size & 0xFF)));
    clobber = op(clobber, idurn_MOVWF(count, 0, 0));
    clobber = op(clobber, idurn_MOVLW(static_cast<int32_t>(size >> 8)));
    clobber = op(clobber, idurn_MOVWF(count, 1, 0));
    clobber = op(clobber, idurn_CLRF(POSTINC0sym, 0, 0));
    clobber = op(clobber, idurn_opWF(DECF, count, 0, 1, 0));
    clobber = op(clobber, idurn_MOVLW(0));
    clobber = op(clobber, idurn_opWF(SUBWFB, count, 1, 1, 0));
    clobber = op(clobber, idurn_opWF(MOVF, count, 0, 0, 0));
    clobber = op(clobber, idurn_opWF(IORWF, count, 1, 0, 0));
    clobber = objAppend(clobber, objBNZLiteral(-6, 1, "t.c"));
    clobber = objAppend(clobber, odurnMovFFX(1, ram(bigdata, static_cast<int32_t>(size - 1)), ram(sym("seen")), 1, "t.c"));
    std::string isr_code = text.render(odurnProcessFunction(clobber, 0, 0, isr, 1, "t.c", 1, "t.c"), "i");

    auto push = [](int value) { return "        movlw 0x" + hex(static_cast<uint32_t>(value)) + "\n        movwf POSTINC1, 0\n"; };
    std::string main_code;
    main_code += "        movff FSR1L, sp0\n        movff FSR1H, sp0+1\n";
    main_code += push(5) + push(7) + text.render(odurn_call_direct(addfn, 0, 2, 1, "t.c"), "m1");
    main_code += "        movwf r_direct, 0\n";
    for (int i = 1; i <= 5; ++i) main_code += push(0x40 + i);
    main_code += text.render(odurn_call_direct(five, 0, 5, 1, "t.c"), "m2") + "        movwf r_five, 0\n";
    // A stale PCLATU must not divert a call through a 2-byte pointer.
    main_code += "        movlw 1\n        movwf PCLATU, 0\n";
    main_code += "        movlw low five\n        movwf nptr, 0\n        movlw high five\n        movwf nptr+1, 0\n";
    for (int i = 1; i <= 5; ++i) main_code += push(0x50 + i);
    main_code += text.render(odurn_call_indirect(ram(nptr), 5, 0, 1, "t.c"), "m3") + "        movwf r_near, 0\n";
    main_code +=
        "        banksel fptr\n        movlw low addfn\n        movwf fptr, 1\n        movlw high addfn\n"
        "        movwf fptr+1, 1\n        movlw upper addfn\n        movwf fptr+2, 1\n";
    main_code += push(30) + push(12) + text.render(odurn_call_indirect(bank(fptr), 2, 1, 1, "t.c"), "m4");
    main_code += "        movwf r_far, 0\n";
    main_code += "        movlw 0x34\n        movwf v, 0\n        movlw 0x12\n        movwf v+1, 0\n";
    main_code += "        movlw 0xBC\n        movwf FSR0L, 0\n        movlw 0x0A\n        movwf FSR0H, 0\n";
    main_code += "        call isr, 1\n";
    main_code += "        movff FSR0L, f0\n        movff FSR0H, f0+1\n";
    main_code += "        movff FSR1L, sp1\n        movff FSR1H, sp1+1\n        return 0\n";

    std::set<std::string> own = {"addfn", "five", "isr", "nptr", "fptr", "v", "big", "main", "count", "seen"};
    std::string externs;
    for (const std::string& name : text.names())
      if (!own.count(name)) externs += "        extern " + name + "\n";
    std::string fill;  // big[i] = i & 0xFF
    for (uint32_t i = 0; i < size; ++i) fill += "        db 0x" + hex(i & 0xFF) + "\n";
    return "        processor durnx\n" + externs +
           "        extern FSR1H, FSR0H\n"
           "        global main, r_direct, r_five, r_near, r_far, v, big, seen, f0, sp0, sp1\n"
           "acsvars udata_acs\nr_direct res 1\nr_five res 1\nr_near res 1\nr_far res 1\nv res 2\nseen res 1\n"
           "f0 res 2\nsp0 res 2\nsp1 res 2\nnptr res 2\ncount res 2\n"
           "bankvars udata\nfptr res 3\n"
           "bigdata idata\nbig\n" +
           fill + "progcode code\nmain\n" + main_code + "addfn\n" + add_code + "five\n" + five_code + "isr\n" +
           isr_code + "        end\n";
  }
  static std::string hex(uint32_t v) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X", v);
    return text;
  }
};

TEST_P(Run, FramesCallsAndInterruptEntryKeepWhatTheyMust) {
  stack_multi_bank_flag = GetParam().multi_bank;
  sim::Harness::Options options;
  if (GetParam().multi_bank) options.commandFileText = kMultiBankCommands;
  sim::Harness harness(options);
  const std::string source = program();
  ASSERT_TRUE(harness.build({{"main.asm", source}})) << harness.error() << "\n" << source;
  sim::RunResult result = harness.run();
  ASSERT_TRUE(result.reachedStop()) << result.report;
  const uint32_t last = GetParam().section_size - 1;
  uint64_t sp0 = 0;
  ASSERT_TRUE(harness.read("sp0", 2, sp0));
  EXPECT_EQ(harness.check({
                {"r_direct", 1, 5 + 7},
                {"r_five", 1, 0x45},
                {"r_near", 1, 0x55},
                {"r_far", 1, 30 + 12},
                {"v", 2, 0x1234},
                {"seen", 1, 0},
                {"f0", 2, 0x0ABC},
                {"sp1", 2, static_cast<int64_t>(sp0)},
            }),
            std::vector<std::string>{});
  // The section is back as it was: big[i] = i & 0xFF.
  sim::SymbolPlace place;
  std::string error;
  ASSERT_TRUE(harness.program().find("big", place, error)) << error;
  for (uint32_t i : {0u, 1u, 255u, 256u, last}) {
    if (i > last) continue;
    EXPECT_EQ(harness.machine().peek(static_cast<uint16_t>(place.address + i)), i & 0xFF) << "big[" << i << "]";
  }
}

INSTANTIATE_TEST_SUITE_P(StackModels, Run,
                         ::testing::Values(StackModel{"SingleBank", 0, 40}, StackModel{"MultiBank", 1, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
