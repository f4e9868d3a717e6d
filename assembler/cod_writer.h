#pragma once
// The COD debug file and the program image of an absolute assembly. The
// image is kept in memory (byte address to byte) until the finish step
// writes it into the COD file and the hex writer reads it.
#include <cstdint>
#include <map>
#include <string>

namespace ostrel {

void OpenCodFile(const std::string& path);
void CloseCodFile();
void RemoveCodFile();
void OpenLineRefs();

// The placed bytes of pass 2 in absolute mode.
std::map<uint32_t, uint8_t>& ProgramImage();
void WriteImageByte(uint8_t b);

// Set while __CONFIG and __IDLOCS place their words (outside the last program address).
extern bool PlacingConfigWords;

}  // namespace ostrel
