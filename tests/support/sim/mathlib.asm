; The math library's registers and entry labels. The simulator models every
; routine when execution reaches its label; the RETURN behind it returns.
; Registers lie in the access bank at rising addresses AARGB7 .. AARGB0, AEXP,
; BARGB3 .. BARGB0, BEXP: a value of n bytes starts at register n-1 and its
; most significant byte is register 0. The remainder registers REMBk are
; AARGB(4+k).

        processor durnx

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

ROUTINE macro name
name
        return  0
        global  name
        endm

mathlib code
        ROUTINE FXD0808U
        ROUTINE FXD0808S
        ROUTINE FXD1616U
        ROUTINE FXD1616S
        ROUTINE FXD2424U
        ROUTINE FXD2424S
        ROUTINE FXD3232U
        ROUTINE FXD3232S
        ROUTINE FXM0808U
        ROUTINE FXM0808S
        ROUTINE FXM1616U
        ROUTINE FXM1616S
        ROUTINE FXM2424U
        ROUTINE FXM2424S
        ROUTINE FXM3232U
        ROUTINE FXM3232S
        ROUTINE FXM3232
        ROUTINE FPA32
        ROUTINE FPS32
        ROUTINE FPM32
        ROUTINE FPD32
        ROUTINE INT3232
        ROUTINE INT3224
        ROUTINE INT3216
        ROUTINE INT3208
        ROUTINE FLO3232S
        ROUTINE FLO2432S
        ROUTINE FLO1632S
        ROUTINE FLO0832S
        ROUTINE FLO3232U
        ROUTINE FLO2432U
        ROUTINE FLO1632U
        ROUTINE FLO0832U
        ROUTINE TALTB32
        ROUTINE TALEB32
        ROUTINE TAGTB32
        ROUTINE TAGEB32
        ROUTINE TAEQB32
        ROUTINE pow2x16

        end
