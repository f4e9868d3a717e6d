#pragma once
// The COD debug file of an assembly: the program image by 64 KB window with
// a directory and a memory map for each, and the tables written at the
// finish (symbols, source names, line references, debug messages).
//
// The placed bytes are kept in ProgramImage (the one store of the image and
// of which addresses are used); the COD writer numbers the image blocks in
// the order they are first touched, as the file's layout requires, and
// writes them out when the window is left and at the finish.
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "converters/cod/codrecords.h"

namespace ostrel {

void OpenCodFile(const std::string& path);
// Closes the file; false (after an error box) when writing it failed, and
// the partial file is removed then.
bool CloseCodFile();
void RemoveCodFile();
void SetCodSource(const std::string& sourcePath);

// The placed bytes of pass 2 in absolute mode, by byte address.
std::map<uint32_t, uint8_t>& ProgramImage();
// Forgets the image and its windows (a fresh run without a COD file).
void ResetCodWriter();
void WriteImageByte(uint8_t b);

// Set while __CONFIG and __IDLOCS place their words (outside the last program address).
extern bool PlacingConfigWords;

// Directory fields as the hex writer and the listing show them.
std::string CodSourceField();
std::string CodDateField();
int32_t CodTimeField();
// The windows that hold code (upper 16 bits of their byte addresses), ascending.
std::vector<uint16_t> CodWindows();

// Finish sequence.
void FlushImageCache();
void WriteMemoryMap();
void WriteDirectory();
void ChainDirectories();
void LoadDirectory(uint16_t block);

// The tables of directory 0: the table's first-block field becomes the next
// free block, its blocks are written from there on, and its last-block field
// names the last one written (a table without blocks leaves it as it was).
enum class CodTable { kSymbols, kLongSymbols, kSourceNames, kLines, kMessages };
void WriteCodTable(CodTable table, const std::list<cod::Block>& blocks);

// Line references: one per listing line (pass 2).
void OpenLineRefs();
void AddLineRef();
void WriteLineTable();
void WriteSourceNames();
// BCDIRECT records: a type character and a text (pass 2).
constexpr size_t kMaxDebugText = cod::MAX_VARIABLE_TEXT;
void AddDebugMessage(char type, const std::string& text);
void WriteDebugMessages();

}  // namespace ostrel
