// The overlay analysis of activation records: call graph, interrupt edges,
// interference and recursion, the record map, and the packing of records.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "linker/linker.h"
#include "linker/symwalk.h"
#include "tests/linker/linkfixture.h"
#include "tests/objfile/helpers.h"

namespace {

using Access = LinkerTestAccess;

// A DURNX link with one code page and one data bank of 16 bytes.
class Link : public linkertest::LinkFixture {
 public:
  Link() {
    page("page", 0x000, 0x0ff);
    bank("gpr", 0x020, 0x02f);
  }
  void object(const std::string& name, const std::string& text) {
    LinkFixture::object(name, "proc 0x844F\n" + text);
  }
  // The overlay steps as the link runs them; the status with which they
  // ended the program (0 when they did not) and what they printed.
  std::pair<int, std::string> analyse() {
    objtest::TerminateThrows throws;
    objtest::CaptureStdout out;
    try {
      linker.buildCallGraph();
      linker.buildInterferenceGraph();
      linker.buildScnActivationRecordMap();
    } catch (const objtest::Terminated& end) {
      return {end.status, out.text()};
    }
    return {0, out.text()};
  }
  // Function names by symbol record, over every input.
  std::map<const syment*, std::string> names() {
    std::map<const syment*, std::string> result;
    for (const Coff* coff : Access::inputs(linker))
      forEachSymbol(coff->cSymbols, [&](std::size_t, const syment& s, std::size_t) {
        if (isFcn(s)) result[&s] = Coff::getName(s, coff->cStrings);
        return true;
      });
    return result;
  }
  // A graph with names in place of records: "f:a,b" per key with callees.
  std::set<std::string> named(const FuncGraph& graph) {
    auto byRecord = names();
    std::set<std::string> rows;
    for (const auto& entry : graph) {
      std::set<std::string> callees;
      for (const syment* s : entry.second) callees.insert(byRecord[s]);
      std::string row = byRecord[entry.first] + ":";
      for (const auto& c : callees) row += c + (&c == &*callees.rbegin() ? "" : ",");
      if (!entry.second.empty()) rows.insert(row);
    }
    return rows;
  }
};

TEST(CallGraph, InterruptEdges) {
  // main calls a, a calls b; s (low priority) calls c; t is high priority.
  Link link;
  link.object("a.o",
              "section .code code 8\nsection .r actrec 1\n"
              "symbol main ext .code fcn actscn=2 calls=a\n"
              "symbol a ext .code fcn calls=b\nsymbol b static .code fcn\n"
              "symbol s ext .code fcn calls=c interrupt=1\nsymbol c static .code fcn\n"
              "symbol t ext .code fcn interrupt=2\n");
  ASSERT_TRUE(link.readInputs()) << link.error;
  ASSERT_TRUE(link.linker.actRecScnExists());
  EXPECT_EQ(link.analyse().first, 0);
  EXPECT_EQ(link.named(Access::callGraph(link.linker)),
            (std::set<std::string>{"main:a,s,t", "a:b,s,t", "b:s,t", "s:c,t", "c:t"}));
  // Everything each function reaches; nobody reaches itself.
  EXPECT_EQ(link.named(Access::interferenceGraph(link.linker)),
            (std::set<std::string>{"main:a,b,c,s,t", "a:b,c,s,t", "b:c,s,t", "s:c,t", "c:t"}));
}

TEST(CallGraph, CallsIntoAnotherObjectReachTheDefinition) {
  Link link;
  link.object("a.o",
              "section .code code 2\nsection .ra actrec 1\n"
              "symbol main ext .code fcn actscn=2 calls=f\nsymbol f ext undef fcn\n");
  link.object("b.o", "section .code code 2\nsymbol f ext .code fcn calls=g\n"
                     "symbol g static .code fcn\n");
  ASSERT_TRUE(link.readInputs()) << link.error;
  // The pairing of references with definitions, as the symbol step leaves it.
  auto inputs = Access::inputs(link.linker);
  Access::setExtRefDef(link.linker, &inputs.front()->cSymbols[3], &inputs.back()->cSymbols[0]);
  EXPECT_EQ(link.analyse().first, 0);
  EXPECT_EQ(link.named(Access::callGraph(link.linker)),
            (std::set<std::string>{"main:f", "f:g"}));
}

TEST(CallGraph, RefusalsEndTheLink) {
  struct Case {
    const char* title;
    const char* symbols;  // in an object with .code (1) and actrec sections .r1 (2), .r2 (3)
    const char* message;  // empty: no error
  } cases[] = {
      {"no main", "symbol f ext .code fcn actscn=2\n", "unable to resolve symbol 'main'"},
      {"a call through a pointer", "symbol main ext .code fcn actscn=2 calls=*\n",
       "higher order function calls not supported yet in the presence of the overlay storage "
       "class"},
      {"a pointer call in a function without a record",
       "symbol main ext .code fcn actscn=2\nsymbol f static .code fcn calls=*\n",
       "higher order function calls not supported yet in the presence of the overlay storage "
       "class"},
      {"no main comes first", "symbol f ext .code fcn actscn=2 calls=*\n",
       "unable to resolve symbol 'main'"},
      {"a static main is the root", "symbol main static .code fcn actscn=2\n", ""},
      {"direct recursion", "symbol main ext .code fcn actscn=2 calls=f\n"
                           "symbol f ext .code fcn actscn=3 calls=f\n",
       "Recursion not supported for functions with locals of \"overlay\" storage class: f"},
      {"a cycle: the function with a record is named",
       "symbol main ext .code fcn calls=a\nsymbol a static .code fcn calls=b\n"
       "symbol b static .code fcn actscn=2 calls=a\n",
       "Recursion not supported for functions with locals of \"overlay\" storage class: b"},
      {"a cycle without records is allowed",
       "symbol main ext .code fcn actscn=2 calls=a\nsymbol a static .code fcn calls=b\n"
       "symbol b static .code fcn calls=a\n", ""},
      {"an interrupt that calls what it interrupts",
       "symbol main ext .code fcn calls=f\nsymbol f static .code fcn actscn=2\n"
       "symbol s ext .code fcn calls=f interrupt=1\n",
       "Recursion not supported for functions with locals of \"overlay\" storage class: f"},
      {"a record section the file does not have", "symbol main ext .code fcn actscn=9\n",
       "function 'main' in file '%' names section number 9 as its activation record, which that "
       "file does not have."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    Link link;
    link.object("a.o", std::string("section .code code 2\nsection .r1 actrec 1\n"
                                   "section .r2 actrec 1\n") + c.symbols);
    ASSERT_TRUE(link.readInputs()) << link.error;
    auto result = link.analyse();
    std::string message = c.message;
    std::size_t file = message.find('%');
    if (file != std::string::npos) message.replace(file, 1, link.dir.file("a.o"));
    if (message.empty()) {
      EXPECT_EQ(result.first, 0) << result.second;
    } else {
      EXPECT_EQ(result.first, 1);
      EXPECT_EQ(result.second.substr(0, result.second.find('\n') + 1),
                "Error - " + message + "\n");
    }
  }
}

TEST(ActivationRecords, FromObjectsToAddresses) {
  struct Case {
    const char* title;
    const char* symbols;  // .code (1), records .a_main (2, 2 bytes), .a_f (3), .a_g (4)
    std::vector<std::pair<const char*, uint32_t>> placed;
  } cases[] = {
      // Every two of a chain conflict: one after the other, largest first.
      {"a chain", "symbol main ext .code fcn actscn=2 calls=f\n"
                  "symbol f ext .code fcn actscn=3 calls=g\nsymbol g static .code fcn actscn=4\n",
       {{".a_g", 0x20}, {".a_f", 0x23}, {".a_main", 0x26}}},
      // f and g are never active together and share their bytes.
      {"two leaves of main", "symbol main ext .code fcn actscn=2 calls=f,g\n"
                             "symbol f ext .code fcn actscn=3\nsymbol g static .code fcn actscn=4\n",
       {{".a_g", 0x20}, {".a_f", 0x20}, {".a_main", 0x23}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    Link link;
    link.object("a.o", std::string("section .code code 2\nsection .a_main actrec 2\n"
                                   "section .a_f actrec 3\nsection .a_g actrec 3\n") +
                           c.symbols);
    ASSERT_TRUE(link.readInputs()) << link.error;
    ASSERT_EQ(link.analyse().first, 0);
    EXPECT_EQ(Access::actRecFcn(link.linker).size(), 3u);
    ASSERT_TRUE(link.linker.mapSections(link.error)) << link.error;
    ASSERT_TRUE(link.linker.loadSections(link.error)) << link.error;
    for (const auto& p : c.placed) EXPECT_EQ(link.at(p.first), p.second) << p.first;
  }
}

// Packing with the graphs set by hand; functions fa, fb, fc own the records.
class Packing {
 public:
  void bank(uint32_t start, uint32_t end, bool isProtected = false) {
    ASSERT_TRUE(linker.AddDataBank(Memory("b" + std::to_string(start), start, end, ram,
                                          isProtected, false, ""), error));
    Access::setWidths(linker, 8);
  }
  void record(const std::string& name, const syment* owner, uint32_t size) {
    Access::setActRec(linker, name, owner, size);
    records.emplace(name, size);
  }
  bool pack() { return linker.allocateActUnassigned(records, Access::dataBanks(linker), error); }
  uint32_t at(const std::string& section) {
    Memory* memory = Access::placedIn(linker, section);
    return memory ? memory->getAllocatedStart(section) : ~0u;
  }
  uint64_t largestLeft() { return Access::dataBanks(linker).front().largestHole(); }

  syment fa{}, fb{}, fc{};
  Linker linker;
  ScnSizeSet records;
  std::string error;
};

TEST(ActivationRecordPacking, TwoRecordsInOneRange) {
  // Records of 4 and 3 bytes in one free range of 16; interference is
  // given in one direction only and still keeps them apart.
  struct Case {
    bool interfere;
    uint32_t second;       // address of the 3-byte record
    uint64_t largestLeft;  // of the bank after the block
  } cases[] = {{true, 0x44, 9}, {false, 0x40, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.interfere);
    Packing p;
    p.bank(0x40, 0x4f);
    p.record("four", &p.fa, 4);
    p.record("three", &p.fb, 3);
    if (c.interfere) Access::setInterferes(p.linker, &p.fa, &p.fb);
    ASSERT_TRUE(p.pack()) << p.error;
    EXPECT_TRUE(p.records.empty());
    EXPECT_EQ(p.at("four"), 0x40u);
    EXPECT_EQ(p.at("three"), c.second);
    EXPECT_EQ(p.largestLeft(), c.largestLeft);
  }
}

TEST(ActivationRecordPacking, ThirdRecordBesideTwo) {
  // y (4 bytes) at offset 0 and x (4 bytes) at 4 conflict; z (2 bytes)
  // may share x's bytes when it conflicts with y only.
  struct Case {
    bool withBoth;
    uint32_t z;
  } cases[] = {{false, 0x44}, {true, 0x48}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.withBoth);
    Packing p;
    p.bank(0x40, 0x4f);
    p.record("x", &p.fb, 4);
    p.record("y", &p.fa, 4);
    p.record("z", &p.fc, 2);
    Access::setInterferes(p.linker, &p.fa, &p.fb);
    Access::setInterferes(p.linker, &p.fc, &p.fa);
    if (c.withBoth) Access::setInterferes(p.linker, &p.fb, &p.fc);
    ASSERT_TRUE(p.pack()) << p.error;
    EXPECT_EQ(p.at("y"), 0x40u);
    EXPECT_EQ(p.at("x"), 0x44u);
    EXPECT_EQ(p.at("z"), c.z);
  }
}

TEST(ActivationRecordPacking, BlockFilledForTheLargestRangeGoesToTheBestFit) {
  // Free ranges of 16 (0x00-0x0f) and 8 (0x18-0x1f) bytes: the block of 6
  // and 2 bytes is filled against 16 but placed in the 8.
  Packing p;
  p.bank(0x00, 0x1f);
  Access::dataBanks(p.linker).front().allocateAbsSection(".x", 0x10, 8, false);
  p.record("six", &p.fa, 6);
  p.record("two", &p.fb, 2);
  Access::setInterferes(p.linker, &p.fb, &p.fa);
  ASSERT_TRUE(p.pack()) << p.error;
  EXPECT_EQ(p.at("six"), 0x18u);
  EXPECT_EQ(p.at("two"), 0x1eu);
  EXPECT_EQ(p.largestLeft(), 16u);
}

TEST(ActivationRecordPacking, Refusals) {
  struct Case {
    const char* title;
    bool isProtected;
    uint32_t bankEnd;
    const char* message;  // empty: packing succeeds
  } cases[] = {
      {"a protected bank takes no record", true, 0x4f,
       "section 'small' can not fit the section. Section 'small' length=0x00000002"},
      {"the largest record larger than every range", false, 0x44,
       "section 'large' can not fit the section. Section 'large' length=0x00000008"},
      {"holes run out: the smallest record left is named", false, 0x47,
       "section 'small' can not fit the section. Section 'small' length=0x00000002"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    Packing p;
    p.bank(0x40, c.bankEnd, c.isProtected);
    p.record("large", &p.fa, 8);
    p.record("small", &p.fb, 2);
    Access::setInterferes(p.linker, &p.fa, &p.fb);
    EXPECT_FALSE(p.pack());
    EXPECT_EQ(p.error, c.message);
  }
  Packing empty;
  empty.bank(0x40, 0x4f, true);
  EXPECT_TRUE(empty.pack());
}

}  // namespace
