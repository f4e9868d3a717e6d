#pragma once
// The records of the object file format, exactly as they lie in a file:
// packed and little-endian, so each one is read and written by copying its
// bytes whole. Also the flag and code constants, the aux-entry kinds and the
// small predicates over single records. The relocation types have their own
// header, which the instruction database shares.
#include <cstdint>
#include <iosfwd>

#include "LanguageToolShared/reloctype.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "records are copied byte for byte: the host must be little-endian");

// ---- constants -------------------------------------------------------------

constexpr uint16_t COFF_MAGIC = 0x1234;
constexpr uint16_t OPTHDR_SIZE = 16;   // f_opthdr of the current format
constexpr uint32_t FILHSZ = 20;
constexpr uint32_t SCNHSZ = 40;
constexpr uint32_t RELSZ = 12;
constexpr uint32_t LINESZ = 16;
constexpr uint32_t SYMESZ = 18;
constexpr uint32_t GNU_RELSZ = 10;     // old format
constexpr uint32_t GNU_LINESZ = 6;     // old format

// f_flags
constexpr uint16_t F_RELFLG = 0x0001;  // relocation information removed
constexpr uint16_t F_EXEC = 0x0002;    // linked file
constexpr uint16_t F_LNNO = 0x0004;    // line numbers removed
constexpr uint16_t F_LSYMS = 0x0080;   // local symbols removed
constexpr uint16_t F_GENERIC = 0x8000; // made for a core family, not one device

// s_flags: kinds
constexpr uint32_t STYP_TEXT = 0x20;
constexpr uint32_t STYP_DATA = 0x40;
constexpr uint32_t STYP_BSS = 0x80;
constexpr uint32_t STYP_DATA_ROM = 0x100;
constexpr uint32_t STYP_ACTREC = 0x10000;
// s_flags: attributes
constexpr uint32_t STYP_ABS = 0x1000;
constexpr uint32_t STYP_SHARED = 0x2000;
constexpr uint32_t STYP_OVERLAY = 0x4000;
constexpr uint32_t STYP_ACCESS = 0x8000;

// l_flags
constexpr uint16_t LINENO_HASFCN = 0x0001;

// Reserved section numbers.
// A symbol names its section by a signed 16-bit number counted from 1, so
// an object holds at most this many sections.
constexpr int32_t MAX_SCNUM = INT16_MAX;

constexpr int16_t N_UNDEF = 0;
constexpr int16_t N_ABS = -1;
constexpr int16_t N_DEBUG = -2;

// Storage classes.
constexpr int8_t C_AUTO = 1;
constexpr int8_t C_EXT = 2;
constexpr int8_t C_STAT = 3;
constexpr int8_t C_LABEL = 6;
constexpr int8_t C_MOS = 8;
constexpr int8_t C_STRTAG = 10;
constexpr int8_t C_MOU = 11;
constexpr int8_t C_UNTAG = 12;
constexpr int8_t C_ENTAG = 15;
constexpr int8_t C_FIELD = 18;
constexpr int8_t C_BLOCK = 100;
constexpr int8_t C_FCN = 101;
constexpr int8_t C_EOS = 102;
constexpr int8_t C_FILE = 103;
constexpr int8_t C_EOF = 107;
constexpr int8_t C_LIST = 108;
constexpr int8_t C_SECTION = 109;

// n_type: basic types (bits 0-3) and derived types (six 2-bit fields from bit 4).
constexpr uint16_t T_NULL = 0, T_VOID = 1, T_CHAR = 2, T_SHORT = 3, T_INT = 4, T_LONG = 5,
                   T_FLOAT = 6, T_DOUBLE = 7, T_STRUCT = 8, T_UNION = 9, T_ENUM = 10,
                   T_UCHAR = 12, T_USHORT = 13, T_UINT = 14, T_ULONG = 15;
constexpr uint16_t DT_NON = 0, DT_PTR = 1, DT_FCN = 2, DT_ARY = 3;
constexpr int N_DERIVED = 6;

// The derived type k (1 to 6) of a type word, and its basic type.
constexpr unsigned derivedType(uint16_t type, int k) { return (type >> (2 * k + 2)) & 3u; }
constexpr unsigned basicType(uint16_t type) { return type & 15u; }

// The kind of one aux slot of the symbol table; not stored in a file, it
// follows from the slot's symbol (hasAux).
enum AuxKind {
  AUX_NONE = 0,
  AUX_FILE = 1,
  AUX_SCN = 2,
  AUX_TAG = 3,
  AUX_EOS = 4,
  AUX_FCN = 5,
  AUX_ARR = 6,
  AUX_EOBF = 7,
  AUX_BOBF = 8,
  AUX_VAR = 9,
  AUX_FCN_CALLS = 10,
  AUX_FIELD = 11,
};

// ---- records ---------------------------------------------------------------
// A name field holds either up to 8 characters, NUL-filled, or four zero bytes
// and a string-table offset. Both views share the 8 bytes.

#pragma pack(push, 1)

struct filehdr {
  uint16_t f_magic;
  uint16_t f_nscns;
  uint32_t f_timdat;
  uint32_t f_symptr;
  uint32_t f_nsyms;
  uint16_t f_opthdr;
  uint16_t f_flags;
};

struct opthdr {
  uint16_t magic;
  uint16_t vstamp;
  uint32_t proc_type;
  uint32_t rom_width_bits;
  uint32_t ram_width_bits;
};

struct scnhdr {
  union {
    char _s_name[8];
    struct {
      uint32_t _s_zeroes;
      uint32_t _s_offset;
    };
  };
  uint32_t s_paddr;
  uint32_t s_vaddr;
  uint32_t s_size;
  uint32_t s_scnptr;
  uint32_t s_relptr;
  uint32_t s_lnnoptr;
  uint16_t s_nreloc;
  uint16_t s_nlnno;
  uint32_t s_flags;
};

struct reloc {
  uint32_t r_vaddr;
  uint32_t r_symndx;
  int16_t r_offset;
  uint16_t r_type;
};

struct gnu_reloc {
  uint32_t r_vaddr;
  uint32_t r_symndx;
  uint16_t r_type;
};

struct coff_lineno {
  uint32_t l_srcndx;
  uint16_t l_lnno;
  uint32_t l_paddr;
  uint16_t l_flags;
  uint32_t l_fcnndx;
};

struct gnu_lineno {
  union {
    uint32_t l_symndx;
    uint32_t l_paddr;
  };
  uint16_t l_lnno;
};

struct aux_file {
  uint32_t x_offset;
  uint32_t x_incline;
  uint8_t x_flags;
  uint8_t _unused[9];
};

struct aux_scn {
  uint32_t x_scnlen;
  uint16_t x_nreloc;
  uint16_t x_nlinno;
  uint8_t _unused[10];
};

struct aux_tag {
  uint8_t _unused1[6];
  uint16_t x_size;
  uint8_t _unused2[4];
  uint32_t x_endndx;
  uint8_t _unused3[2];
};

struct aux_eos {
  uint32_t x_tagndx;
  uint8_t _unused1[2];
  uint16_t x_size;
  uint8_t _unused2[10];
};

struct aux_fcn {
  uint32_t x_tagndx;
  uint32_t x_size;
  uint32_t x_lnnoptr;
  uint32_t x_endndx;
  int16_t x_actscnum;
};

struct aux_arr {
  uint32_t x_tagndx;
  uint16_t x_lnno;
  uint16_t x_size;
  uint16_t x_dimen[4];
  uint8_t _unused[2];
};

struct aux_eobf {
  uint32_t x_srcndx;
  uint16_t x_lnno;
  uint8_t _unused[12];
};

struct aux_bobf {
  uint32_t x_srcndx;
  uint16_t x_lnno;
  uint8_t _unused1[6];
  uint32_t x_endndx;
  uint8_t _unused2[2];
};

struct aux_var {
  uint32_t x_tagndx;
  uint8_t _unused1[2];
  uint16_t x_size;
  uint8_t _unused2[10];
};

struct aux_field {
  uint8_t _unused1[6];
  uint16_t x_size;
  uint8_t _unused2[10];
};

struct aux_fcn_calls {
  uint32_t x_calleendx;
  uint32_t x_is_interrupt;
  uint8_t _unused[10];
};

// The 18 bytes of one aux entry, read as the record of its kind.
union aux_entry {
  aux_file x_file;
  aux_scn x_scn;
  aux_tag x_tag;
  aux_eos x_eos;
  aux_fcn x_fcn;
  aux_arr x_arr;
  aux_eobf x_eobf;
  aux_bobf x_bobf;
  aux_var x_var;
  aux_fcn_calls x_fcn_calls;
  aux_field x_field;
  uint8_t bytes[18];
};

// One 18-byte slot of the symbol table. A primary slot is read through the
// symbol fields, an aux slot through `aux`; both views cover the same bytes.
struct syment {
  union {
    struct {
      union {
        char _n_name[8];
        struct {
          uint32_t _n_zeroes;
          uint32_t _n_offset;
        };
      };
      uint32_t n_value;
      int16_t n_scnum;
      uint16_t n_type;
      int8_t n_sclass;
      int8_t n_numaux;
    };
    aux_entry aux;
  };
};

#pragma pack(pop)

static_assert(sizeof(filehdr) == 20, "filehdr is 20 bytes");
static_assert(sizeof(opthdr) == 16, "opthdr is 16 bytes");
static_assert(sizeof(scnhdr) == 40, "scnhdr is 40 bytes");
static_assert(sizeof(reloc) == 12, "reloc is 12 bytes");
static_assert(sizeof(gnu_reloc) == 10, "gnu_reloc is 10 bytes");
static_assert(sizeof(coff_lineno) == 16, "coff_lineno is 16 bytes");
static_assert(sizeof(gnu_lineno) == 6, "gnu_lineno is 6 bytes");
static_assert(sizeof(aux_fcn) == 18 && sizeof(aux_arr) == 18 && sizeof(aux_bobf) == 18,
              "aux records are 18 bytes");
static_assert(sizeof(aux_entry) == 18, "aux_entry is 18 bytes");
static_assert(sizeof(syment) == 18, "syment is 18 bytes");

// ---- predicates --------------------------------------------------------------

bool isAry(const syment& s);
bool isFcn(const syment& s);
bool isTag(const syment& s);
bool isField(const syment& s);
bool isVar(const syment& s);
bool isScn(const syment& s);
bool isRelocatable(const syment& s);

// The AuxKind of the symbol's first aux entry (never AUX_FCN_CALLS), as an int.
int hasAux(const syment& s);

bool hasRelocation(const filehdr& h);
bool isExecutable(const filehdr& h);
bool hasLineNumbers(const filehdr& h);
bool hasLocalSymbols(const filehdr& h);

bool hasFcnIndex(const coff_lineno& l);

bool isTextScn(const scnhdr& h);
bool isDataScn(const scnhdr& h);
bool isBssScn(const scnhdr& h);
bool isRomDataScn(const scnhdr& h);
bool isActRecScn(const scnhdr& h);

// A section that occupies bytes on disk when it is not empty. Uninitialised
// data and activation records hold no initial values, so no writer gives
// them bytes and the layout leaves them out alike.
bool hasFileData(const scnhdr& h);

bool operator<(const reloc& a, const reloc& b);
bool operator==(const reloc& a, const reloc& b);
bool operator<(const coff_lineno& a, const coff_lineno& b);
bool operator==(const coff_lineno& a, const coff_lineno& b);

// ---- printers (one record per call, whole lines) -------------------------------

void print(const filehdr& r, std::ostream& out);
void print(const opthdr& r, std::ostream& out);
void print(const scnhdr& r, std::ostream& out);
void print(const gnu_lineno& r, std::ostream& out);
void print(const coff_lineno& r, std::ostream& out);
void print(const reloc& r, std::ostream& out);
void print(const syment& r, std::ostream& out);
void print(const aux_file& r, std::ostream& out);
void print(const aux_scn& r, std::ostream& out);
void print(const aux_tag& r, std::ostream& out);
void print(const aux_eos& r, std::ostream& out);
void print(const aux_fcn& r, std::ostream& out);
void print(const aux_arr& r, std::ostream& out);
void print(const aux_eobf& r, std::ostream& out);
void print(const aux_bobf& r, std::ostream& out);
void print(const aux_var& r, std::ostream& out);
void print(const aux_field& r, std::ostream& out);
void print(const aux_fcn_calls& r, std::ostream& out);
