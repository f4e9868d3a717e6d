#pragma once
// The object writer's element writers: each appends the symbol-table
// entries of one program element at the table's current end (emitstate.h).
#include <cstdint>
#include <string>
#include <vector>

struct initializer_t;
struct inst_t;
struct su_member_t;
struct sym_t;
struct tag_t;
struct type_t;

// Links between entries that the walk keeps while it appends them.
struct emit_walk_t {
  int64_t previousFile = -1;  // index of the last ".file" entry
  uint32_t sourceFileIndex = 0;  // of the first ".file" entry
  int64_t previousBfAux = -1;  // aux slot of the last ".bf"
  int64_t previousTagAux = -1;  // aux slot of the last tag
  uint32_t unnamedMembers = 0;
  std::vector<uint32_t> openBlocks;  // aux slots of ".bb" entries not yet closed
  struct forward_tag_t {
    const tag_t* tag;
    uint32_t aux;
  };
  std::vector<forward_tag_t> forwardTags;  // aux entries waiting for a tag's index
  // The file of the last line record and its ".file" index: a run of
  // instructions from one file looks its full path up once.
  const char* lineFile = nullptr;
  uint32_t lineFileIndex = 0;
};

// The module's walk state; reset by each emit_write_object_file.
emit_walk_t& emit_walk();

void s_source_file_begin(const char* name, uint32_t incline, uint8_t flags);
void s_source_file_end();
void s_function_begin(const sym_t* entry, const sym_t* function);
void s_function_end(const sym_t* entry);
void s_block_begin(const sym_t* entry);
void s_block_end(const sym_t* entry);
void s_instruction(const inst_t* ins, int32_t line, const char* file, uint32_t function);

void s_variable(const sym_t* sym, const initializer_t* init);
void s_process_tag_type(const type_t* type);
void s_define_sue_tag(const tag_t* tag);
void s_sue_member(const su_member_t* member, int32_t kind);
// Appends the aux entry that the entry's type calls for, if any.
void s_add_aux_arr_or_sue_var(const type_t* type, uint32_t entry, const char* name);

// Appends a primary entry with its name; returns its index.
uint32_t s_append_entry(const char* name, uint32_t value, int16_t scnum, uint16_t type, int8_t sclass);
// Appends an aux slot to the entry and counts it in n_numaux; returns the slot.
uint32_t s_append_aux(uint32_t entry);
// A size for a 16-bit aux field; a larger one is posted as an error.
uint16_t s_aux_size(uint32_t size, const char* name);
