// Reads through pointers from C, at every width, through every kind of
// pointer (near and far data, near and far program memory), the pointer
// held in the access bank, in another bank or in the frame (at offset 0 and
// further on), into the access bank and another bank; pointers to pointers;
// addresses of locals in both stack models; addresses plus constants on
// either side. Expected values are the initialisers' elements, by hand.
#include <string>
#include <vector>

#include "tests/compiler/e2e/program.h"

namespace {

using e2e::hex;

struct Width {
  const char* name;
  const char* type;
  int bytes;
};

const Width kWidths[] = {{"w8", "unsigned char", 1},
                         {"w16", "unsigned int", 2},
                         {"w24", "unsigned short long", 3},
                         {"w32", "unsigned long", 4},
                         {"wX", "struct S", 6}};

// Element i of a width's table: bytes that differ by element and by byte.
int64_t element(int width, int i) {
  int64_t v = 0;
  for (int k = kWidths[width].bytes - 1; k >= 0; --k) v = v << 8 | (0x10 * (width + 1) + 4 * i + k);
  return v;
}

std::string initialiser(int width, int i) {
  const int64_t v = element(width, i);
  return kWidths[width].bytes == 6 ? e2e::structureInitialiser(v) : hex(v);
}

struct Kind {
  const char* what;
  const char* qualifier;  // of the pointed-to type
  const char* section;    // around the tables, or "" for none
  const char* storage;    // before each table
};

const Kind kKinds[] = {
    {"near data", "near ", "#pragma idata access near_tables\n", "near "},
    {"far data", "", "", ""},
    {"near program memory", "rom ", "", "rom "},
    {"far program memory", "far rom ", "", "far rom "},
};

// For one kind of pointer: every width read through a pointer held in the
// access bank (into another bank), in another bank (into the access bank),
// in the frame at offset 0 and further on, and straight from a constant
// address on either side of the addition.
e2e::Program throughPointers(const Kind& kind) {
  const std::string byte = std::string(kind.qualifier) + "unsigned char *";
  std::string tables = e2e::kStructure + std::string(kind.section);
  std::string access = "#pragma udata access near_vars\n" + byte + "near pa;\n";
  std::string banked = byte + "pb;\n";
  std::string body = "  " + byte + "pf0;\n  " + byte + "pf;\n";
  e2e::Program program{kind.what, "", {}};
  for (int w = 0; w < static_cast<int>(std::size(kWidths)); ++w) {
    const Width& width = kWidths[w];
    const std::string t = width.type;
    const std::string table = std::string("t") + width.name;
    const std::string cast = "*(" + std::string(kind.qualifier) + t + " *)";
    tables += std::string(kind.storage) + t + " " + table + "[3] = {" + initialiser(w, 0) + ", " +
              initialiser(w, 1) + ", " + initialiser(w, 2) + "};\n";
    const std::string r = std::string("r") + width.name;
    access += "near " + t + " " + r + "_pb;\n";
    banked += t + " " + r + "_pa, " + r + "_pf0, " + r + "_pf, " + r + "_left, " + r + "_right;\n";
    body += "  pa = (" + byte + ")(" + table + " + 1);\n";
    body += "  pb = (" + byte + ")&" + table + "[2];\n";
    body += "  pf0 = (" + byte + ")" + table + ";\n";
    body += "  pf = (" + byte + ")(2 + " + table + ");\n";
    body += "  " + r + "_pa = " + cast + "pa;\n";
    body += "  " + r + "_pb = " + cast + "pb;\n";
    body += "  " + r + "_pf0 = " + cast + "pf0;\n";
    body += "  " + r + "_pf = " + cast + "pf;\n";
    body += "  " + r + "_left = *(1 + " + table + ");\n";
    body += "  " + r + "_right = *(" + table + " + 2);\n";
    for (const auto& [suffix, i] : std::vector<std::pair<const char*, int>>{
             {"_pa", 1}, {"_pb", 2}, {"_pf0", 0}, {"_pf", 2}, {"_left", 1}, {"_right", 2}})
      program.expected.push_back({r + suffix, width.bytes, element(w, i)});
  }
  if (*kind.section) tables += "#pragma idata\n";
  program.source = tables + access + "#pragma udata\n" + banked + "void main(void) {\n" + body + "}\n";
  return program;
}

class ThroughPointers : public ::testing::TestWithParam<Kind> {};

TEST_P(ThroughPointers, EveryWidthFromEveryPointerPlace) { e2e::runProgram(throughPointers(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Kinds, ThroughPointers, ::testing::ValuesIn(kKinds), [](const auto& info) {
  std::string name;
  for (const char* c = info.param.what; *c; ++c) name += *c == ' ' ? '_' : *c;
  return name;
});

// Addresses that the linker patches into initialised data are kept off the
// last bytes of their section: it refuses a byte-wide patch there.
TEST(PointerPrograms, PointersToPointersInDataAndProgramMemory) {
  // Each pointer to a pointer is read into the pointer register that the
  // outer read needs: FSR0 from FSR0 and TBLPTR from TBLPTR (through W, and
  // INDF1 for the middle byte of a far one), and across the two.
  e2e::runProgram({"pointers to pointers",
                   "unsigned int v = 0x1234;\n"
                   "unsigned int *pv;\n"
                   "unsigned int **pp;\n"
                   "rom unsigned long rl = 0x89ABCDEF;\n"
                   "rom unsigned long *rom rpl = &rl;\n"
                   "rom unsigned long *rom *rpp = &rpl;\n"
                   "far rom unsigned short long fl = 0x456789;\n"
                   "far rom unsigned short long *far rom frp = &fl;\n"
                   "far rom unsigned short long *far rom *frpp = &frp;\n"
                   "rom unsigned char rc = 0x5C;\n"
                   "rom unsigned char *pr;\n"
                   "rom unsigned char **dpr;\n"
                   "unsigned char dc = 0xC5;\n"
                   "unsigned char *rom rpd = &dc;\n"
                   "rom unsigned char after = 0;\n"
                   "unsigned char *rom *prd;\n"
                   "unsigned int r1, r6;\n"
                   "unsigned long r2;\n"
                   "unsigned short long r3;\n"
                   "unsigned char r4, r5;\n"
                   "void main(void) {\n"
                   "  unsigned int **lpp;\n"
                   "  pv = &v;\n"
                   "  pp = &pv;\n"
                   "  pr = &rc;\n"
                   "  dpr = &pr;\n"
                   "  prd = &rpd;\n"
                   "  lpp = pp;\n"
                   "  r1 = **pp;\n"
                   "  r2 = **rpp;\n"
                   "  r3 = **frpp;\n"
                   "  r4 = **dpr;\n"
                   "  r5 = **prd;\n"
                   "  r6 = **lpp;\n"
                   "}\n",
                   {{"r1", 2, 0x1234},
                    {"r2", 4, 0x89ABCDEF},
                    {"r3", 3, 0x456789},
                    {"r4", 1, 0x5C},
                    {"r5", 1, 0xC5},
                    {"r6", 2, 0x1234}}});
}

// The address of a local, stored into the access bank, another bank and
// the frame, read and written through. Under -ls the stack starts just
// below a bank boundary, so the frame runs over it and the high byte of an
// address takes the carry.
TEST(PointerPrograms, AddressesOfLocalsInBothStackModels) {
  const e2e::Program program{"addresses of locals",
                             "unsigned char *pa, *pb;\n"
                             "#pragma udata access near_vars\n"
                             "unsigned char *near qa;\n"
                             "#pragma udata\n"
                             "unsigned char r0, r1, r2, r3, r4, r5, r6;\n"
                             "void main(void) {\n"
                             "  unsigned char buf[40];\n"
                             "  unsigned char *lp;\n"
                             "  unsigned char *lq;\n"
                             "  buf[0] = 0x11;\n"
                             "  buf[5] = 0x55;\n"
                             "  buf[20] = 0x20;\n"
                             "  buf[39] = 0x39;\n"
                             "  pa = &buf[5];\n"
                             "  qa = &buf[20];\n"
                             "  lp = &buf[39];\n"
                             "  pb = buf;\n"
                             "  lq = buf;\n"
                             "  r0 = *pb;\n"
                             "  r1 = *pa;\n"
                             "  r2 = *qa;\n"
                             "  r3 = *lp;\n"
                             "  r4 = *lq;\n"
                             "  *qa = 0x66;\n"
                             "  *lp = 0x77;\n"
                             "  r5 = buf[20];\n"
                             "  r6 = buf[39];\n"
                             "}\n",
                             {{"r0", 1, 0x11},
                              {"r1", 1, 0x55},
                              {"r2", 1, 0x20},
                              {"r3", 1, 0x39},
                              {"r4", 1, 0x11},
                              {"r5", 1, 0x66},
                              {"r6", 1, 0x77}}};
  e2e::runProgram(program);
  e2e::runProgram(program, e2e::largeStack());
}

// Parameters lie below the frame pointer: a pointer parameter read through,
// the address of a parameter (its offset negative, so the high byte of the
// address always takes the carry). An assembly main pushes the arguments,
// the last one first, and calls f.
TEST(PointerPrograms, ParametersAndTheirAddresses) {
  const char* const caller =
      "        processor durnx\n"
      "        extern f, tgt, POSTINC1, POSTDEC1\n"
      "        global main\n"
      "callercode code\n"
      "main\n"
      "        movlw 0x34\n"
      "        movwf POSTINC1, 0\n"
      "        movlw 0x12\n"
      "        movwf POSTINC1, 0\n"
      "        movlw low tgt\n"
      "        movwf POSTINC1, 0\n"
      "        movlw high tgt\n"
      "        movwf POSTINC1, 0\n"
      "        call f, 0\n"
      "        movf POSTDEC1, 1, 0\n"
      "        movf POSTDEC1, 1, 0\n"
      "        movf POSTDEC1, 1, 0\n"
      "        movf POSTDEC1, 1, 0\n"
      "        return 0\n"
      "        end\n";
  const e2e::Program program{"parameters",
                             "unsigned char tgt = 0x5A;\n"
                             "unsigned char **pp;\n"
                             "unsigned char r1, r2, r3;\n"
                             "unsigned int r4;\n"
                             "void f(unsigned char *p, unsigned int v) {\n"
                             "  unsigned char *q;\n"
                             "  r1 = *p;\n"
                             "  pp = &p;\n"
                             "  r2 = **pp;\n"
                             "  q = (unsigned char *)&v;\n"
                             "  r3 = *q;\n"
                             "  r4 = *(unsigned int *)q;\n"
                             "}\n",
                             {{"r1", 1, 0x5A}, {"r2", 1, 0x5A}, {"r3", 1, 0x34}, {"r4", 2, 0x1234}},
                             {{"caller.asm", caller}}};
  e2e::runProgram(program);
  e2e::runProgram(program, e2e::largeStack());
}

// A byte member read into W through a structure pointer variable: PLUSW0
// adds W signed, so members from offset 128 on are reached by adding the
// offset to FSR0.
TEST(PointerPrograms, ByteMembersThroughAPointerAtEveryOffset) {
  e2e::runProgram({"members through a pointer",
                   "struct Big {\n"
                   "  unsigned char m0, pad1[4], m5, pad2[121], m127, m128, pad3[71], m200;\n"
                   "};\n"
                   "#pragma idata bigdata\n"
                   "struct Big big = {0xA0, {1, 2, 3, 4}, 0xA5, {6}, 0xAF, 0xB0, {0x81}, 0xC8};\n"
                   "#pragma idata\n"
                   "struct Big *q;\n"
                   "unsigned char r0, r5, r127, r128, r200;\n"
                   "void main(void) {\n"
                   "  q = &big;\n"
                   "  r0 = q->m0;\n"
                   "  r5 = q->m5;\n"
                   "  r127 = q->m127;\n"
                   "  r128 = q->m128;\n"
                   "  r200 = q->m200;\n"
                   "}\n",
                   {{"r0", 1, 0xA0}, {"r5", 1, 0xA5}, {"r127", 1, 0xAF}, {"r128", 1, 0xB0}, {"r200", 1, 0xC8}}});
}

// A near program-memory address sets TBLPTRL and TBLPTRH; after a far read
// from above 64 Kbytes, TBLPTRU must not send it to the upper page.
TEST(PointerPrograms, NearProgramMemoryReadsAfterAFarReadAbove64K) {
  sim::Harness::Options bigRom;
  bigRom.commandFile = sim::CommandFile::LargeProgram;
  bigRom.compilerOptions = {"-p=DRN137"};
  e2e::runProgram({"near after far",
                   "#pragma romdata high = 0x10000\n"
                   "far rom unsigned char hi[2] = {0x77, 0x78};\n"
                   "far rom unsigned int hiw = 0xBEEF;\n"
                   "far rom unsigned long hil = 0x01020304;\n"
                   "#pragma romdata\n"
                   "rom unsigned char lo[2] = {0x33, 0x34};\n"
                   "rom unsigned int low = 0x1357;\n"
                   "rom unsigned long lol = 0x0A0B0C0D;\n"
                   "rom unsigned char *np;\n"
                   "rom unsigned char *rom rnp = &lo[1];\n"
                   "rom unsigned char after = 0;\n"
                   "rom unsigned char *rom *npp;\n"
                   "unsigned char r1, r2, r3, r4, r7;\n"
                   "unsigned int r5, r6;\n"
                   "unsigned long r8, r9;\n"
                   "void main(void) {\n"
                   "  np = &lo[1];\n"
                   "  npp = &rnp;\n"
                   "  r1 = hi[0];\n"
                   "  r2 = lo[0];\n"
                   "  r3 = hi[1];\n"
                   "  r4 = *np;\n"
                   "  r5 = hiw;\n"
                   "  r6 = low;\n"
                   "  r8 = hil;\n"
                   "  r7 = **npp;\n"
                   "  r8 = hil;\n"
                   "  r9 = lol;\n"
                   "}\n",
                   {{"r1", 1, 0x77},
                    {"r2", 1, 0x33},
                    {"r3", 1, 0x78},
                    {"r4", 1, 0x34},
                    {"r5", 2, 0xBEEF},
                    {"r6", 2, 0x1357},
                    {"r7", 1, 0x34},
                    {"r8", 4, 0x01020304},
                    {"r9", 4, 0x0A0B0C0D}}},
                  bigRom);
}

// Addresses converted to integers of every width and back: the value read
// through the address after the round trip, and the bytes above an address
// zero.
TEST(PointerPrograms, AddressesAsIntegersAndBack) {
  e2e::runProgram({"addresses as integers",
                   "unsigned char x = 0x3C;\n"
                   "far rom unsigned char ft[2] = {0x4D, 0x5E};\n"
                   "unsigned long l1, l2;\n"
                   "unsigned short long s1;\n"
                   "unsigned int i1;\n"
                   "unsigned char r1, r2, r3, r4, u1, u2, u3;\n"
                   "void main(void) {\n"
                   "  l1 = (unsigned long)&x;\n"
                   "  l2 = (unsigned long)&ft[1];\n"
                   "  s1 = (unsigned short long)&x;\n"
                   "  i1 = (unsigned int)ft;\n"
                   "  r1 = *(unsigned char *)(unsigned int)l1;\n"
                   "  r2 = *(far rom unsigned char *)(unsigned short long)l2;\n"
                   "  r3 = *(unsigned char *)(unsigned int)s1;\n"
                   "  r4 = *(rom unsigned char *)i1;\n"
                   "  u1 = *((unsigned char *)&l1 + 3);\n"
                   "  u2 = *((unsigned char *)&l2 + 3);\n"
                   "  u3 = *((unsigned char *)&s1 + 2);\n"
                   "}\n",
                   {{"r1", 1, 0x3C},
                    {"r2", 1, 0x5E},
                    {"r3", 1, 0x3C},
                    {"r4", 1, 0x4D},
                    {"u1", 1, 0},
                    {"u2", 1, 0},
                    {"u3", 1, 0}},
                   {},
                   {},
                   0xA5});
}

}  // namespace
