/*
 * Declares the operand encoders that the instruction tables point to. Each one takes the row's
 * base opcode and the raw operand text, so a table row can hand its operands to any encoder
 * through one plain function pointer.
 */
#pragma once
// Operand encoders: each parses the operand text of one instruction row,
// checks the operands and emits the finished words.
#include <cstdint>
#include <string>

namespace ostrel {

using Encoder = void (*)(uint16_t opcode, const std::string& operands);

// The macro writes out the shared Encoder signature once for every declaration below, and it is
// undefined after them so it stays inside this header. Each definition must keep exactly this
// signature, or the tables' Encoder fields will not accept it.
#define OSTREL_ENCODER(name) void name(uint16_t opcode, const std::string& operands)
OSTREL_ENCODER(EncodeNone);
OSTREL_ENCODER(EncodeNoneBrinx);
OSTREL_ENCODER(EncodeLiteral);
OSTREL_ENCODER(EncodeFile);
OSTREL_ENCODER(EncodeFileHash);
OSTREL_ENCODER(EncodeFileSetD);
OSTREL_ENCODER(EncodeFileDest);
OSTREL_ENCODER(EncodeBit);
OSTREL_ENCODER(EncodeTris);
OSTREL_ENCODER(EncodeNegf);
OSTREL_ENCODER(EncodeMovlb);
OSTREL_ENCODER(EncodeGotoArlox);
OSTREL_ENCODER(EncodeCallArlox);
OSTREL_ENCODER(EncodeReturnArlox);
OSTREL_ENCODER(EncodeLongJumpArlox);
OSTREL_ENCODER(EncodeCallGotoBrinx);
OSTREL_ENCODER(EncodeSetlat);
OSTREL_ENCODER(EncodeLongJumpBrinx);
OSTREL_ENCODER(EncodeCallGotoCadex);
OSTREL_ENCODER(EncodeLcallCadex);
OSTREL_ENCODER(EncodeMovfp);
OSTREL_ENCODER(EncodeMovpf);
OSTREL_ENCODER(EncodeTablrd);
OSTREL_ENCODER(EncodeTlrd);
OSTREL_ENCODER(EncodeMovlr);
OSTREL_ENCODER(EncodeFileDestAccess);
OSTREL_ENCODER(EncodeFileAccess);
OSTREL_ENCODER(EncodeBitAccess);
OSTREL_ENCODER(EncodeCondBranch);
OSTREL_ENCODER(EncodeRelBranch);
OSTREL_ENCODER(EncodeGotoDurnx);
OSTREL_ENCODER(EncodeCallDurnx);
OSTREL_ENCODER(EncodeMovff);
OSTREL_ENCODER(EncodeTblrd);
OSTREL_ENCODER(EncodeFast);
OSTREL_ENCODER(EncodeLfsr);
OSTREL_ENCODER(EncodeScnendLfsr);
OSTREL_ENCODER(EncodeScnstartLfsr);
#undef OSTREL_ENCODER

}  // namespace ostrel
