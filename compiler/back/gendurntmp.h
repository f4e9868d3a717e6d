#pragma once
// Compiler temporaries: scratch bytes that code sequences take for the
// values inside one C statement. They come from one static byte array per
// context: one shared by the unit's ordinary functions, one of its own for
// each interrupt function. Allocation restarts for every statement; once a
// statement's code is whole, its temporaries are packed so that those whose
// lives do not meet share bytes, and the array's size is the largest any
// statement needed. A called function may overwrite the shared array, so
// the call rules bracket each call with markers, and tmp_save_and_restore
// replaces them by pushes and pops of the bytes that are live across that
// call.
#include <cstdint>

struct ocode_t;
struct sym_t;

// Offsets of temporary bytes stay below this.
constexpr uint32_t TMP_OFFSET_LIMIT = 4128;

void tmp_enter_main();
void tmp_enter_int();
// sname: the interrupt function's temporary-data section.
void tmp_exit_int(const char* sname);
void tmp_exit_main();

bool tmp_in_int();
sym_t* tmp_get_sym();
// n bytes at the returned offset of the current temp symbol.
uint32_t tmp_alloc(uint32_t n);
// The statement's code whole, before its call markers are replaced: moves
// the temporaries it allocated to packed offsets, rewriting every reference
// in the list. A statement whose code names a byte it did not allocate
// keeps its offsets.
void tmp_pack(ocode_t* list);
// At the end of each statement; returns the array size so far.
uint32_t tmp_clear();

// The statement's list with every marker replaced (the head may change).
ocode_t* tmp_save_and_restore(ocode_t* list);
// tmp_pack then tmp_save_and_restore, reading the list once.
ocode_t* tmp_pack_and_save(ocode_t* list);
