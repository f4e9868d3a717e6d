// Structure members from C: at offsets 0, 1, 255, 256 and 300 where a
// structure of that size can lie (another bank, through FSR0, near and far
// program memory), and at the first and last offsets of structures in the
// access bank and the stack frame; members of members through a pointer;
// and member addresses. Run under both stack models.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/compiler/select/cprogram.h"

namespace {

// m0 to m300 at their offsets; w302 an int at 302, l304 a long at 304, and
// in at 308 a structure of 6 bytes.
const char kBig[] =
    "struct In { char x; int y; short long z; };\n"
    "struct Big { char m0; char m1; char pad1[253]; char m255; char m256; char pad2[43]; char m300;\n"
    "  char pad3; int w302; long l304; struct In in; };\n";

TEST(Members, AtEveryOffsetOfEveryPlace) {
  const std::string source =
      std::string(kBig) +
      "struct Small { char s0; char s1; char pad[17]; char s19; int w20; };\n"
      "struct Frame { char f0; char f1; char pad[97]; char f99; int w100; };\n"
      "#pragma udata access acs\n"
      "near struct Small ns;\n"
      "#pragma udata\n"
      "#pragma udata bigdata\n"
      "struct Big gb;\n"
      "#pragma udata\n"
      "struct Big *bp;\n"
      "rom struct Big rb = {0x10, 0x11, {0}, 0x12, 0x13, {0}, 0x14, 0, 0x1516, 0x191A1B1C, {0x1D, 0x1E1F, 0x202122}};\n"
      "far rom struct Big fb = {0x30, 0x31, {0}, 0x32, 0x33, {0}, 0x34, 0, 0x3536, 0x393A3B3C,\n"
      "  {0x3D, 0x3E3F, 0x404142}};\n"
      "rom struct Big *rbp;\n"
      "far rom struct Big *fbp;\n"
      "char a0, a1, a19, b0, b1, b255, b256, b300, c0, c1, c255, c256, c300, d0, d1, d255, d256, d300;\n"
      "char e0, e1, e255, e256, e300, f0, f1, f99, inx;\n"
      "int a20, b302, c302, d302, e302, f100, iny; long b304, c304, d304, e304; short long inz;\n"
      "struct In cin, din, ein;\n"
      "void frame(void) {\n"
      "  struct Frame l;\n"
      "  l.f0 = 0x50; l.f1 = 0x51; l.f99 = 0x52; l.w100 = 0x5354;\n"
      "  f0 = l.f0; f1 = l.f1; f99 = l.f99; f100 = l.w100;\n"
      "}\n"
      // gb lies at the start of a bank, its bytes from 256 on in the next.
      // Each bank's stores are in a function of their own: within one block
      // the bank optimizer takes every byte of a variable for one bank.
      "void firstBank(void) { gb.m0 = 0x70; gb.m1 = 0x71; gb.m255 = 0x72; }\n"
      "void nextBank(void) {\n"
      "  gb.m256 = 0x73; gb.m300 = 0x74; gb.w302 = 0x7576; gb.l304 = 0x7778797A; gb.in.x = 0x7B;\n"
      "  gb.in.y = 0x7C7D; gb.in.z = 0x7E7F80;\n"
      "}\n"
      "void main(void) {\n"
      "  ns.s0 = 0x60; ns.s1 = 0x61; ns.s19 = 0x62; ns.w20 = 0x6364;\n"
      "  a0 = ns.s0; a1 = ns.s1; a19 = ns.s19; a20 = ns.w20;\n"
      "  firstBank(); nextBank();\n"
      "  b0 = gb.m0; b1 = gb.m1; b255 = gb.m255; b256 = gb.m256; b300 = gb.m300; b302 = gb.w302;\n"
      "  b304 = gb.l304;\n"
      // Through FSR0: the stores above read back, and stores through the pointer.
      "  bp = &gb;\n"
      "  c0 = bp->m0; c1 = bp->m1; c255 = bp->m255; c256 = bp->m256; c300 = bp->m300; c302 = bp->w302;\n"
      "  c304 = bp->l304; cin = bp->in; inx = bp->in.x; iny = bp->in.y; inz = bp->in.z;\n"
      "  bp->m255 = 0x81; bp->m300 = 0x82; bp->w302 = 0x8384;\n"
      // Near and far program memory, named and through a pointer.
      "  rbp = &rb; fbp = &fb;\n"
      "  d0 = rbp->m0; d1 = rbp->m1; d255 = rbp->m255; d256 = rbp->m256; d300 = rbp->m300;\n"
      "  d302 = rbp->w302; d304 = rbp->l304; din = rbp->in;\n"
      "  e0 = fbp->m0; e1 = fbp->m1; e255 = fbp->m255; e256 = fb.m256; e300 = fbp->m300;\n"
      "  e302 = fbp->w302; e304 = fb.l304; ein = fbp->in;\n"
      "  frame();\n"
      "}\n";
  const std::vector<sim::Expected> rows = {
      {"a0", 1, 0x60},         {"a1", 1, 0x61},         {"a19", 1, 0x62},        {"a20", 2, 0x6364},
      {"b0", 1, 0x70},         {"b1", 1, 0x71},         {"b255", 1, 0x72},       {"b256", 1, 0x73},
      {"b300", 1, 0x74},       {"b302", 2, 0x7576},     {"b304", 4, 0x7778797A}, {"c0", 1, 0x70},
      {"c1", 1, 0x71},         {"c255", 1, 0x72},       {"c256", 1, 0x73},       {"c300", 1, 0x74},
      {"c302", 2, 0x7576},     {"c304", 4, 0x7778797A}, {"cin", 6, 0x7E7F807C7D7B}, {"inx", 1, 0x7B},
      {"iny", 2, 0x7C7D},      {"inz", 3, 0x7E7F80},
      {"d0", 1, 0x10},         {"d1", 1, 0x11},         {"d255", 1, 0x12},       {"d256", 1, 0x13},
      {"d300", 1, 0x14},       {"d302", 2, 0x1516},     {"d304", 4, 0x191A1B1C}, {"din", 6, 0x2021221E1F1D},
      {"e0", 1, 0x30},         {"e1", 1, 0x31},         {"e255", 1, 0x32},       {"e256", 1, 0x33},
      {"e300", 1, 0x34},       {"e302", 2, 0x3536},     {"e304", 4, 0x393A3B3C}, {"ein", 6, 0x4041423E3F3D},
      {"f0", 1, 0x50},         {"f1", 1, 0x51},         {"f99", 1, 0x52},        {"f100", 2, 0x5354},
  };
  for (const cprogram::StackModel* model : cprogram::kStackModels) {
    std::unique_ptr<sim::Harness> harness = cprogram::run(*model, source, rows);
    if (!harness) continue;
    // The stores through the pointer, read at the structure's own address.
    const sim::Machine& m = harness->machine();
    const uint32_t gb = cprogram::addressOf(*harness, "gb");
    EXPECT_EQ(m.peek(static_cast<uint16_t>(gb + 255)), 0x81);
    EXPECT_EQ(m.peek(static_cast<uint16_t>(gb + 300)), 0x82);
    EXPECT_EQ(m.peek(static_cast<uint16_t>(gb + 302)) | m.peek(static_cast<uint16_t>(gb + 303)) << 8, 0x8384);
  }
}

// The address of a member through a pointer is the pointer plus the
// member's offset, near and far, read back through that address.
TEST(Members, AddressesOfMembersThroughPointers) {
  const std::string source =
      std::string(kBig) +
      "#pragma udata bigdata\n"
      "struct Big gb;\n"
      "#pragma udata\n"
      "struct Big *bp; char *q0, *q256, *q300; struct In *qin;\n"
      "rom struct Big rb = {1, 2, {0}, 3, 4, {0}, 5, 0, 6, 7, {8, 9, 10}};\n"
      "far rom struct Big fb = {11, 12, {0}, 13, 14, {0}, 15, 0, 16, 17, {18, 19, 20}};\n"
      "rom struct Big *rbp; far rom struct Big *fbp; rom char *rq; far rom char *fq;\n"
      "char v0, v256, v300, vr, vf; char vx;\n"
      "void firstBank(void) { gb.m0 = 0x40; }\n"
      "void nextBank(void) { gb.m256 = 0x41; gb.m300 = 0x42; gb.in.x = 0x43; }\n"
      "void main(void) {\n"
      "  bp = &gb; firstBank(); nextBank();\n"
      "  q0 = &bp->m0; q256 = &bp->m256; q300 = &bp->m300; qin = &bp->in;\n"
      "  v0 = *q0; v256 = *q256; v300 = *q300; vx = qin->x;\n"
      "  rbp = &rb; fbp = &fb; rq = &rbp->m300; fq = &fbp->m256;\n"
      "  vr = *rq; vf = *fq;\n"
      "}\n";
  for (const cprogram::StackModel* model : cprogram::kStackModels) {
    std::unique_ptr<sim::Harness> harness = cprogram::run(
        *model, source,
        {{"v0", 1, 0x40}, {"v256", 1, 0x41}, {"v300", 1, 0x42}, {"vx", 1, 0x43}, {"vr", 1, 5}, {"vf", 1, 14}});
    if (!harness) continue;
    const uint32_t gb = cprogram::addressOf(*harness, "gb");
    EXPECT_EQ(harness->check({{"q256", 2, gb + 256}, {"q300", 2, gb + 300}, {"qin", 2, gb + 308}}),
              std::vector<std::string>{});
    EXPECT_EQ(harness->check({{"rq", 2, cprogram::addressOf(*harness, "rb") + 300},
                              {"fq", 3, cprogram::addressOf(*harness, "fb") + 256}}),
              std::vector<std::string>{});
  }
}

}  // namespace
