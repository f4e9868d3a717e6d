#pragma once
// A program as the earlier passes leave it for the object writer: a master
// list of files, sections, variables and functions built by hand, with
// object-code lists in the code sections. write() runs the writer and reads
// the object back through the object library, which must accept it and
// reproduce its bytes exactly.
#include <memory>
#include <string>

#include "compiler/back/emitter.h"
#include "compiler/back/olayer.h"
#include "compiler/front/trnrecords.h"
#include "objfile/cofffile.h"
#include "platform/path.h"
#include "tests/compiler/back/back_fixture.h"
#include "tests/support/cli.h"

// One primary entry as a test expects it.
struct Expected {
  const char* name;
  uint32_t value;
  int16_t scnum;
  uint16_t type;
  int8_t sclass;
  int8_t numaux;
};

inline void expectEntry(const Coff& coff, uint32_t index, const Expected& want) {
  const syment& s = coff.cSymbols.at(index);
  EXPECT_EQ(Coff::getName(s, coff.cStrings), want.name) << "index " << index;
  EXPECT_EQ(+s.n_value, want.value) << want.name;
  EXPECT_EQ(+s.n_scnum, want.scnum) << want.name;
  EXPECT_EQ(+s.n_type, want.type) << want.name;
  EXPECT_EQ(+s.n_sclass, want.sclass) << want.name;
  EXPECT_EQ(+s.n_numaux, want.numaux) << want.name;
}

class Writer : public Back {
 protected:
  void SetUp() override {
    Back::SetUp();
    master_symbol_list = list_create(sizeof(sym_t*));
    object = dir.file("t.o");
    source = platform::fullPath(dir.file("t.c"));
    setObjectFileName(object);
  }
  void TearDown() override {
    list_free(master_symbol_list, nullptr);
    master_symbol_list = nullptr;
    setObjectFileName("");
    Back::TearDown();
  }

  sym_t* entry(int32_t kind, const char* name = nullptr, int32_t line = 0) {
    auto* e = unit_new<sym_t>();
    e->type = kind;
    e->name = name ? unit_strdup(name) : nullptr;
    e->line = line;
    e->file = unit_strdup(source.c_str());
    *static_cast<sym_t**>(list_append(master_symbol_list)) = e;
    return e;
  }
  sym_t* file(const std::string& path) {
    sym_t* e = entry(SYM_FILE, path.c_str());
    return e;
  }
  section_t* section(int32_t kind, const char* name, uint8_t bits = 0, uint32_t address = 0) {
    auto* scn = unit_new<section_t>();
    scn->type = kind;
    scn->name = unit_strdup(name);
    scn->bits = bits;
    scn->address = address;
    scn->entry = entry(SYM_SECTION, name);
    scn->entry->data.scn = scn;
    return scn;
  }
  // A file-scope variable with storage (a definition) unless told otherwise.
  sym_t* variable(const char* name, type_t* type, int32_t sclass = SCLASS_STATIC,
                  int32_t linkage = LINKAGE_EXTERNAL) {
    sym_t* v = entry(VARIABLE, name, 3);
    v->data.var.type = type;
    v->sclass = sclass;
    v->linkage = linkage;
    return v;
  }
  // A symbol that is only referred to: no master entry.
  static sym_t* external(const char* name, type_t* type) {
    sym_t* s = sym(name);
    s->type = VARIABLE;
    s->data.var.type = type;
    s->linkage = LINKAGE_EXTERNAL;
    s->sclass = SCLASS_EXTERN;
    return s;
  }
  // A function's master entries: its symbol and the begin entry now; end()
  // adds the end entry after whatever the body declares.
  sym_t* function(const char* name, int32_t line = 10) {
    sym_t* f = variable(name, function_type(), SCLASS_NONE);
    f->begin_entry = entry(SYM_FUNCTION_BEGIN, nullptr, line);
    f->begin_entry->data.fsym = f;
    return f;
  }
  void end(sym_t* f, int32_t line = 20) {
    f->end_entry = entry(SYM_FUNCTION_END, nullptr, line);
    f->end_entry->data.fsym = f;
  }
  static type_t* function_type() {
    type_t* t = type_create();
    t->type = FUNCTION_TYPE;
    t->location = ROM_LOC;
    t->next = basic_type(BT_VOID, false);
    return t;
  }
  static type_t* derived(int32_t kind, type_t* next, uint32_t count = 0, int location = RAM_LOC) {
    type_t* t = type_create();
    t->type = kind;
    t->location = location;
    t->range = FAR_RANGE;
    t->data.array.count = count;
    t->next = next;
    return t;
  }
  static type_t* uchar(int location = RAM_LOC) { return basic_type(BT_CHAR, false, false, false, location); }

  // Elements appended to a code section's list.
  void code(section_t* scn, ocode_t* oc) { scn->ocode_list = objAppend(scn->ocode_list, oc); }
  void inst(section_t* scn, inst_t* ins, int32_t line = 0) {
    code(scn, objInst(ins, line, line ? source.c_str() : nullptr));
  }
  static ocode_t* label(sym_t* s) {
    ocode_t* oc = objLabel(s, 0, nullptr);
    oc->data.label.used_in_relocation = 1;
    return oc;
  }

  // Runs the writer; returns the object read back, or null when no file was
  // written. What the writer printed is kept in `output`.
  std::unique_ptr<Coff> write() {
    testing::internal::CaptureStdout();
    try {
      emit_write_object_file(object);
    } catch (const compilation_abort&) {
    }
    output = testing::internal::GetCapturedStdout();
    if (!dir.exists("t.o")) return nullptr;
    std::unique_ptr<Coff> coff(Coff::make(object));
    EXPECT_TRUE(coff);
    if (!coff) return nullptr;
    EXPECT_TRUE(coff->verify());
    Coff again(*coff);
    again.cFileName = dir.file("again.o");
    again.preWrite();
    EXPECT_TRUE(again.write());
    EXPECT_EQ(dir.read("again.o"), dir.read("t.o")) << "the object library writes other bytes";
    return coff;
  }

  // The index of the first primary entry with that name.
  static uint32_t indexOf(const Coff& coff, const std::string& name) {
    for (uint32_t i = 0; i < coff.cSymbols.size(); i += 1 + coff.cSymbols[i].n_numaux)
      if (Coff::getName(coff.cSymbols[i], coff.cStrings) == name) return i;
    ADD_FAILURE() << "no symbol " << name;
    return 0;
  }
  static std::string nameAt(const Coff& coff, uint32_t index) {
    return Coff::getName(coff.cSymbols.at(index), coff.cStrings);
  }
  static const std::list<reloc>& relocs(const Coff& coff, const std::string& section) {
    return coff.cRelocs.at(section);
  }

  testsupport::TempDir dir;
  std::string object;
  std::string source;
  std::string output;
};
