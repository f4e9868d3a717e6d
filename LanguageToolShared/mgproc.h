#pragma once
// Processor database: constant answers about the 200 devices of the device
// list (devices.def). A device is a ProcessorId 1..200 inside a program and
// its 16-bit type code in files. An id outside 1..200 is a caller's bug and
// ends in an assertion.
#include <cstdint>
#include <string>

#include "LanguageToolShared/instset.h"

typedef int32_t ProcessorId;

constexpr ProcessorId kFirstProcessorId = 1;
constexpr ProcessorId kLastProcessorId = 200;

InstSet getInstSet(ProcessorId id);
const char* getDvsProcName(ProcessorId id);
uint16_t getDvsProcType(ProcessorId id);

// The devices whose file select registers must not be loaded with LFSR.
bool hasLfsrCaveat(ProcessorId id);

// The id of a type code. The code must be known: test it with
// isDvsProcTypeSupported first (an unknown code is an assertion).
ProcessorId convertDvsProcType(uint16_t typeCode);
int isDvsProcTypeSupported(uint16_t typeCode);

// 1 and *id set when a device has this name (ASCII case ignored, whole text);
// otherwise 0 and *id untouched.
int convertDvsProcName(const std::string& name, ProcessorId* id);

uint32_t getRomWidth(ProcessorId id);
uint32_t getRamWidth(ProcessorId id);
uint32_t getNumberOfPages(ProcessorId id);
uint32_t getProgramLocations(ProcessorId id);
uint32_t getLocationsPerPage(ProcessorId id);
uint32_t getNumberOfBanks(ProcessorId id);
uint32_t getDataLocations(ProcessorId id);
uint32_t getLocationsPerBank(ProcessorId id);
uint32_t getMaxROMAddr(ProcessorId id);
uint32_t getMaxRAMAddr(ProcessorId id);

// Data-memory bank map: any address is placed, also one past the device's memory.
uint16_t getDataBankNumber(ProcessorId id, uint32_t address);
uint32_t getDataBankOffset(ProcessorId id, uint32_t address);
int isGpr(ProcessorId id, uint32_t address);
