#pragma once
// The enhanced core's special function registers that the simulator models,
// by data address, and the bits of STATUS, INTCON and RCON it reads.
#include <cstdint>

namespace sim {

// The three pointer registers each own a block of seven addresses: the low
// and high bytes, then PLUSW, PREINC, POSTDEC, POSTINC and INDF. The blocks of
// FSR2, FSR1 and FSR0 start at these addresses.
constexpr uint16_t kFsr2Block = 0xFD9;
constexpr uint16_t kFsr1Block = 0xFE1;
constexpr uint16_t kFsr0Block = 0xFE9;
constexpr uint16_t kFsrLow = 0, kFsrHigh = 1, kPlusW = 2, kPreInc = 3, kPostDec = 4, kPostInc = 5, kIndf = 6;
constexpr int kPointerRegisters = 3;
constexpr uint16_t fsrBlock(int n) { return n == 0 ? kFsr0Block : n == 1 ? kFsr1Block : kFsr2Block; }

// The access bank's upper part maps onto the registers' page.
constexpr uint16_t kRegisterPage = 0xF00;

constexpr uint16_t RCON = 0xFD0;
constexpr uint16_t STATUS = 0xFD8;
constexpr uint16_t FSR2L = kFsr2Block + kFsrLow, FSR2H = kFsr2Block + kFsrHigh;
constexpr uint16_t PLUSW2 = kFsr2Block + kPlusW, PREINC2 = kFsr2Block + kPreInc;
constexpr uint16_t POSTDEC2 = kFsr2Block + kPostDec, POSTINC2 = kFsr2Block + kPostInc;
constexpr uint16_t INDF2 = kFsr2Block + kIndf;
constexpr uint16_t BSR = 0xFE0;
constexpr uint16_t FSR1L = kFsr1Block + kFsrLow, FSR1H = kFsr1Block + kFsrHigh;
constexpr uint16_t PLUSW1 = kFsr1Block + kPlusW, PREINC1 = kFsr1Block + kPreInc;
constexpr uint16_t POSTDEC1 = kFsr1Block + kPostDec, POSTINC1 = kFsr1Block + kPostInc;
constexpr uint16_t INDF1 = kFsr1Block + kIndf;
constexpr uint16_t WREG = 0xFE8;
constexpr uint16_t FSR0L = kFsr0Block + kFsrLow, FSR0H = kFsr0Block + kFsrHigh;
constexpr uint16_t PLUSW0 = kFsr0Block + kPlusW, PREINC0 = kFsr0Block + kPreInc;
constexpr uint16_t POSTDEC0 = kFsr0Block + kPostDec, POSTINC0 = kFsr0Block + kPostInc;
constexpr uint16_t INDF0 = kFsr0Block + kIndf;
constexpr uint16_t INTCON = 0xFF2;
constexpr uint16_t PRODL = 0xFF3, PRODH = 0xFF4;
constexpr uint16_t TABLAT = 0xFF5;
constexpr uint16_t TBLPTRL = 0xFF6, TBLPTRH = 0xFF7, TBLPTRU = 0xFF8;
constexpr uint16_t PCL = 0xFF9, PCLATH = 0xFFA, PCLATU = 0xFFB;
constexpr uint16_t STKPTR = 0xFFC;
constexpr uint16_t TOSL = 0xFFD, TOSH = 0xFFE, TOSU = 0xFFF;

// Port B's registers, kept as plain bytes so that a program can drive a
// port: what it writes reads back, and no pin changes on its own.
constexpr uint16_t PORTB = 0xF81, LATB = 0xF8A, TRISB = 0xF93;

// The modelled block runs from STATUS to the top of data memory, less the
// two registers below INTCON that nothing here needs, plus RCON.
constexpr uint16_t kFirstModelledSfr = STATUS;
constexpr uint16_t kFirstUnmodelledGap = 0xFF0, kLastUnmodelledGap = INTCON - 1;
constexpr uint16_t kLastDataAddress = 0xFFF;
constexpr uint32_t kDataSpace = 0x1000;

// STATUS
constexpr uint8_t kCarry = 0x01, kDigitCarry = 0x02, kZero = 0x04, kOverflow = 0x08, kNegative = 0x10;
// INTCON: global enable (high priority), low-priority enable
constexpr uint8_t kGieHigh = 0x80, kGieLow = 0x40;
// RCON: interrupt priorities in use
constexpr uint8_t kIpen = 0x80;

// Interrupt vectors.
constexpr uint32_t kHighVector = 0x0008;
constexpr uint32_t kLowVector = 0x0018;

}  // namespace sim
