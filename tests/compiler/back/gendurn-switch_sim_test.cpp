// Switch dispatch on 16-, 24- and 32-bit values run on the test simulator:
// each case label records which case was taken, the default and the end
// of the switch record themselves, and the outcome is compared with the C
// switch at the value's width. Values lie in the access bank, in another
// bank, and (with one case, all that such a value allows) behind FSR0 and
// in program memory.
#include <gtest/gtest.h>

#include <set>

#include "compiler/back/gendurn-switch.h"
#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"
#include "compiler/front/trnrecords.h"
#include "tests/compiler/back/asmtext.h"
#include "tests/compiler/back/gen_fixture.h"
#include "tests/support/sim/harness.h"

namespace {

enum Place { ACCESS_BANK, OTHER_BANK, THROUGH_FSR0, PROGRAM_MEMORY };
const char* const kPlaceNames[] = {"access", "banked", "fsr0", "rom"};

constexpr uint32_t kTookDefault = 0xEE, kTookEnd = 0xDD;

std::string hex(uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", v);
  return text;
}

struct SwitchCase {
  int32_t n;  // bytes of the value
  Place place;
  std::vector<uint32_t> values;  // case values in source order
  bool with_default;
  uint32_t value;  // the controlling value
};

// What C takes: the case equal to the value at its width (its position in
// source order), else the default, else the end.
uint32_t taken(const SwitchCase& c) {
  const uint64_t mask = (uint64_t{1} << (8 * c.n)) - 1;
  for (size_t i = 0; i < c.values.size(); ++i)
    if (((c.values[i] ^ c.value) & mask) == 0) return static_cast<uint32_t>(i);
  return c.with_default ? kTookDefault : kTookEnd;
}

class SwitchRun : public Gen {
 protected:
  switch_info_t* table(const SwitchCase& c, const std::string& tag) {
    auto* t = unit_new<switch_info_t>();
    t->end_label = sym((tag + "e").c_str());
    if (c.with_default) t->default_label = sym((tag + "d").c_str());
    for (size_t i = 0; i < c.values.size(); ++i) {
      auto* entry = unit_new<case_info_t>();
      entry->value = c.values[i];
      entry->label = sym((tag + std::to_string(i)).c_str());
      entry->next = t->cases;  // as the translator adds them: each new one first
      t->cases = entry;
    }
    return t;
  }

  void run(const std::vector<SwitchCase>& cases) {
    AsmText text;
    std::string code, results, rom;
    for (size_t k = 0; k < cases.size(); ++k) {
      const SwitchCase& c = cases[k];
      const std::string tag = "k" + std::to_string(k) + "_";
      const std::string home = c.place == ACCESS_BANK ? "va" : "vb";
      Operand value = c.place == OTHER_BANK ? Operand::banked(sym(home.c_str())) : Operand::access(sym(home.c_str()));
      if (c.place == PROGRAM_MEMORY) {
        const std::string name = "vr" + std::to_string(k);
        rom += name + " data " + hex(c.value & 0xFFFF) + ", " + hex(c.value >> 16) + "\n";
        code += text.render(odurnLoadAddressF(3, ram(TBLPTRLsym), sym(name.c_str()), 0, 1, "t.c"), tag + "p");
        value = Operand::tblptr();
      } else {
        for (int32_t i = 0; i < c.n; ++i)
          code += "        movlw " + hex(c.value >> (8 * i) & 0xFF) + "\n        movff WREG, " + home + "+" +
                  std::to_string(i) + "\n";
      }
      if (c.place == THROUGH_FSR0) {
        code += "        lfsr 0, vb\n";
        value = Operand::fsr0();
      }
      code += "        movlb 0x0F\n";
      switch_info_t* t = table(c, tag);
      ocode_t* dispatch = c.n == 2   ? odurnSwitch16(value, t, 1, "t.c")
                          : c.n == 3 ? odurnSwitch24(value, t, 1, "t.c")
                                     : odurnSwitch32(value, t, 1, "t.c");
      code += text.render(dispatch, tag + "w");
      for (size_t i = 0; i < c.values.size(); ++i)
        code += tag + std::to_string(i) + "\n        movlw " + std::to_string(i) + "\n        bra " + tag + "s\n";
      code += tag + "d\n        movlw " + hex(kTookDefault) + "\n        bra " + tag + "s\n";
      code += tag + "e\n        movlw " + hex(kTookEnd) + "\n";
      code += tag + "s\n        movff WREG, r" + std::to_string(k) + "\n";
      results += "r" + std::to_string(k) + " res 1\n";
    }
    std::set<std::string> externs = text.names();
    externs.insert("WREG");
    for (const char* own : {"va", "vb"}) externs.erase(own);
    for (size_t k = 0; k < cases.size(); ++k) externs.erase("vr" + std::to_string(k));
    std::string source = "        processor durnx\n";
    for (const std::string& name : externs) source += "        extern " + name + "\n";
    source += "        global main\nacsvars udata_acs\nva res 4\nbankvars udata\nvb res 4\nresults udata\n" + results +
              "romvals code\n" + rom + "progcode code\nmain\n" + code + "        return 0\n        end\n";
    sim::Harness harness;
    ASSERT_TRUE(harness.build({{"switch.asm", source}})) << harness.error() << "\n" << source;
    sim::RunResult result = harness.run();
    ASSERT_TRUE(result.reachedStop()) << result.report;
    for (size_t k = 0; k < cases.size(); ++k) {
      const SwitchCase& c = cases[k];
      uint64_t got = 0;
      ASSERT_TRUE(harness.read("r" + std::to_string(k), 1, got));
      EXPECT_EQ(got, taken(c)) << 8 * c.n << "-bit " << kPlaceNames[c.place] << " value " << hex(c.value)
                               << (c.with_default ? " with default" : " without default");
    }
  }
};

TEST_F(SwitchRun, EveryWidthTakesTheCaseCTakes) {
  // Case values that differ from each other in one byte only, so that a
  // test must look at every byte; the promoted constants are 32 bits wide.
  const std::vector<uint32_t> values16 = {0, 0xFFFF, 0x8000, 0x0080, 0x0100, 0x00FF};
  const std::vector<uint32_t> values24 = {0, 0xFFFFFFFF, 0x800000, 0x7FFFFF, 0x010000, 0x000100, 0x1234FF};
  const std::vector<uint32_t> values32 = {0, 0xFFFFFFFF, 0x80000000, 0x7FFFFFFF, 0x01000000, 0x00010000, 0x12345678};
  for (int32_t n : {2, 3, 4}) {
    std::vector<SwitchCase> cases;
    const std::vector<uint32_t>& values = n == 2 ? values16 : n == 3 ? values24 : values32;
    const uint32_t mask = static_cast<uint32_t>((uint64_t{1} << (8 * n)) - 1);
    std::vector<uint32_t> probes = values;
    for (uint32_t v : values) {
      probes.push_back(v ^ 1);                         // differs in byte 0
      probes.push_back(v ^ (1u << (8 * (n - 1))));     // differs in the top byte
    }
    for (Place place : {ACCESS_BANK, OTHER_BANK}) {
      for (bool with_default : {true, false}) {
        for (uint32_t probe : probes) cases.push_back({n, place, values, with_default, probe & mask});
      }
    }
    // A value behind a pointer takes one case.
    for (Place place : {THROUGH_FSR0, PROGRAM_MEMORY}) {
      const uint32_t only = values.back();
      for (uint32_t probe : {only, only ^ 1, only ^ (0x80u << (8 * (n - 1)))})
        cases.push_back({n, place, {only}, place == THROUGH_FSR0, probe & mask});
      cases.push_back({n, place, {}, true, only & mask});
    }
    cases.push_back({n, ACCESS_BANK, {}, false, 0});
    run(cases);
  }
}

}  // namespace
