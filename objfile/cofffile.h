#pragma once
// One object file in memory. A plain value type: every member is open to its
// users, who read and edit them directly; the class adds deep copy, the
// reader (make), the verifier, the dump, the layout and writer, and the
// static operations on names, section kinds and external symbols.
#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "objfile/coff.h"
#include "objfile/data.h"

// Bytes of a file held in memory: from an object's first byte to the end
// of the file, so that the object's positions count from `data`.
struct FileBytes {
  const unsigned char* data;
  uint64_t length;
};

// A section's line numbers: one per source line with code, so a listing's
// worth of them; kept in one block rather than a node each.
using LineNumbers = std::vector<coff_lineno>;

class Coff {
 public:
  enum ScnType {
    SCN_UNKNOWN = 0,
    SCN_CODE = 1,
    SCN_IDATA = 2,
    SCN_UDATA = 3,
    SCN_ROMDATA = 4,
    SCN_ACTREC = 5,
  };

  Coff();
  Coff(const Coff& other);
  Coff& operator=(const Coff& other);
  ~Coff();
  void init(const Coff& other);

  // The tables a reader builds besides the headers, the raw data and the
  // strings. A table left out is still checked against the file, so a
  // damaged one is refused just the same; a converter that never looks at
  // relocations or line numbers is spared building them.
  enum Tables : unsigned {
    NO_TABLES = 0,
    SYMBOLS = 1,
    RELOCATIONS = 2,
    LINE_NUMBERS = 4,
    ALL_TABLES = SYMBOLS | RELOCATIONS | LINE_NUMBERS,
  };

  // Reading. Both return a new object that the caller owns, or null after
  // the reason has been reported through Error. `base` is the position of the
  // object's first byte in the open file (a library member's place).
  static Coff* make(const std::string& fileName, unsigned tables = ALL_TABLES);
  static Coff* make(FILE* file, int32_t base, const std::string& name);
  // The same from bytes already read, which the object may not run past.
  static Coff* make(const FileBytes& bytes, const std::string& name,
                    unsigned tables = ALL_TABLES);

  // Consistency of the tables' references to one another; every problem is
  // reported. True when none was found.
  bool verify() const;

  // Readable dump of the whole object. Adds an empty header or list for a
  // numbered section that lacks one.
  void print(std::ostream& out);

  // Layout and writing. preWrite sets counts, file positions, the time stamp
  // and the magic; size is the length write produces; write(FILE*, offset)
  // writes the headers as they stand. write() writes cFileName and removes
  // it again when anything fails.
  void preWrite();
  uint32_t size() const;
  void fixupAuxFcns();
  bool write();
  bool write(FILE* file, int32_t offset);

  // Counts that do not fit their fields (sections, relocations and line
  // numbers per section, aux entries). Each is reported; true when none.
  bool checkCounts() const;

  // Names against a string table. A missing name is fatal (the program ends).
  static bool needsString(const scnhdr& h);
  static bool needsString(const syment& s);
  static std::string getName(const scnhdr& h, const std::map<int32_t, std::string>& strings);
  static std::string getName(const syment& s, const std::map<int32_t, std::string>& strings);
  static std::string getName(const aux_file& a, const std::map<int32_t, std::string>& strings);
  static void setName(scnhdr& h, const std::map<int32_t, std::string>& strings,
                      const std::string& name);
  static void setName(syment& s, const std::map<int32_t, std::string>& strings,
                      const std::string& name);

  // Section kinds and attributes, external symbols.
  static ScnType getScnType(const scnhdr& h);
  static bool isAbs(const scnhdr& h);
  static bool isShared(const scnhdr& h);
  static bool isOverlay(const scnhdr& h);
  static bool isAccess(const scnhdr& h);
  static void setScnFlags(scnhdr& h, ScnType type, bool absolute, bool shared, bool access);
  static bool isExtDefinition(const syment& s);
  static bool isExtReference(const syment& s);

  std::string cFileName;
  filehdr cFileHdr;
  opthdr cOptHdr;
  std::map<int32_t, std::string> cScnNum;                   // number from 1 -> name
  std::map<std::string, scnhdr> cScnHdr;                    // name -> header
  std::map<std::string, Data> cRawData;                     // name -> bytes
  std::map<std::string, std::list<reloc>> cRelocs;          // name -> relocations
  std::map<std::string, LineNumbers> cLineNums;             // name -> line numbers
  std::vector<syment> cSymbols;                             // every slot, aux included
  std::vector<int> cAuxKinds;                               // AuxKind per slot, 0: primary
  std::map<int32_t, std::string> cStrings;                  // offset from 4 -> text
};

// The string table type, for users that build one.
using StringTable = std::map<int32_t, std::string>;
