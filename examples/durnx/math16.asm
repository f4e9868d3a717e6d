; The 16-bit multiply and unsigned divide that compiled code calls, and the
; math registers they work in. Copy the routines a program's link asks for.
;
; The registers lie in the access bank at rising addresses AARGB7 .. AARGB0,
; AEXP, BARGB3 .. BARGB0, BEXP. A value of n bytes starts at register n-1
; (its least significant byte) and runs upward to register 0; the remainder
; registers REMBk are AARGB(4+k).
;
;   FXM1616U  AARGB1 times BARGB1 (16 bits each): the 32-bit product from
;             AARGB3 up to AARGB0. Serves signed operands too where only
;             the low 16 bits of the product are kept.
;   FXD1616U  AARGB1 divided by BARGB1, unsigned: the quotient in AARGB1,
;             the remainder from REMB1. A divisor of 0 gives the quotient
;             0xFFFF and the dividend as remainder.
;
; Both keep FSR0 to FSR2, TABLAT, TBLPTR and the divisor; they change W,
; STATUS and PROD.

        processor drn104
        extern  STATUS, WREG, PRODL, PRODH

mathregs udata_acs
AARGB7
REMB3   res     1
AARGB6
REMB2   res     1
AARGB5
REMB1   res     1
AARGB4
REMB0   res     1
AARGB3  res     1
AARGB2  res     1
AARGB1  res     1
AARGB0  res     1
AEXP    res     1
BARGB3  res     1
BARGB2  res     1
BARGB1  res     1
BARGB0  res     1
BEXP    res     1

        global  AARGB7, AARGB6, AARGB5, AARGB4, AARGB3, AARGB2, AARGB1, AARGB0, AEXP
        global  BARGB3, BARGB2, BARGB1, BARGB0, BEXP, REMB3, REMB2, REMB1, REMB0

; Scratch of the routines.
mathtemp udata_acs
alow    res     1               ; the multiplicand, kept while the product
ahigh   res     1               ; overwrites it
bits    res     1               ; quotient bits still to find
triall  res     1               ; low byte of partial remainder less divisor

math16  code

; Adds W times the factor (an 8-bit product) to the product's bytes 1 and
; 2, with the carry into byte 3.
ADDCROSS macro factor
        mulwf   factor, 0
        movf    PRODL, W, 0
        addwf   AARGB2, F, 0
        movf    PRODH, W, 0
        addwfc  AARGB1, F, 0
        clrf    WREG, 0
        addwfc  AARGB0, F, 0
        endm

; Four 8-bit products: aL*bL at bytes 0-1, aH*bH at bytes 2-3, and the two
; cross products added at bytes 1-2 with their carries into byte 3.
FXM1616U
        movff   AARGB1, alow
        movff   AARGB0, ahigh
        movf    alow, W, 0
        mulwf   BARGB1, 0
        movff   PRODL, AARGB3
        movff   PRODH, AARGB2
        movf    ahigh, W, 0
        mulwf   BARGB0, 0
        movff   PRODL, AARGB1
        movff   PRODH, AARGB0
        movf    alow, W, 0
        ADDCROSS BARGB0
        movf    ahigh, W, 0
        ADDCROSS BARGB1
        return  0

; Shift and subtract, sixteen times: each round shifts the dividend's top
; bit into the partial remainder and, where the divisor fits in it,
; subtracts the divisor and sets the quotient bit that the shift freed at
; the dividend's bottom. The partial remainder holds no more bits than the
; dividend has given it, so sixteen bits always hold it.
FXD1616U
        clrf    REMB0, 0
        clrf    REMB1, 0
        movlw   .16
        movwf   bits, 0
divround
        bcf     STATUS, 0, 0
        rlcf    AARGB1, F, 0
        rlcf    AARGB0, F, 0
        rlcf    REMB1, F, 0
        rlcf    REMB0, F, 0
        movf    BARGB1, W, 0
        subwf   REMB1, W, 0
        movwf   triall, 0
        movf    BARGB0, W, 0
        subwfb  REMB0, W, 0
        bnc     nofit
        movwf   REMB0, 0
        movff   triall, REMB1
        bsf     AARGB1, 0, 0
nofit
        decfsz  bits, F, 0
        bra     divround
        return  0

        global  FXM1616U, FXD1616U
        end
