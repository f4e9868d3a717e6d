; The DRN104's special function registers that C code names, as global
; symbols at their addresses in the access bank. The compiled code itself
; names STATUS, BSR, WREG, the pointer registers FSR0 to FSR2 with their
; indirect ports, PROD, TABLAT, TBLPTR and the program counter's bytes;
; the program names port B's.

        processor drn104

portb   udata_acs 0xF81
PORTB   res     1
latb    udata_acs 0xF8A
LATB    res     1
trisb   udata_acs 0xF93
TRISB   res     1

core    udata_acs 0xFD8
STATUS  res     1
FSR2
FSR2L   res     1
FSR2H   res     1
PLUSW2  res     1
PREINC2 res     1
POSTDEC2 res    1
POSTINC2 res    1
INDF2   res     1
BSR     res     1
FSR1
FSR1L   res     1
FSR1H   res     1
PLUSW1  res     1
PREINC1 res     1
POSTDEC1 res    1
POSTINC1 res    1
INDF1   res     1
WREG    res     1
FSR0
FSR0L   res     1
FSR0H   res     1
PLUSW0  res     1
PREINC0 res     1
POSTDEC0 res    1
POSTINC0 res    1
INDF0   res     1
        res     3               ; 0xFF0-0xFF2: the interrupt controls
PROD
PRODL   res     1
PRODH   res     1
TABLAT  res     1
TBLPTR
TBLPTRL res     1
TBLPTRH res     1
TBLPTRU res     1
PCL     res     1
PCLATH  res     1
PCLATU  res     1
STKPTR  res     1
TOS     res     3

        global  PORTB, LATB, TRISB
        global  STATUS, FSR2, FSR2L, FSR2H, PLUSW2, PREINC2, POSTDEC2, POSTINC2, INDF2
        global  BSR, FSR1, FSR1L, FSR1H, PLUSW1, PREINC1, POSTDEC1, POSTINC1, INDF1
        global  WREG, FSR0, FSR0L, FSR0H, PLUSW0, PREINC0, POSTDEC0, POSTINC0, INDF0
        global  PROD, PRODL, PRODH, TABLAT, TBLPTR, TBLPTRL, TBLPTRH, TBLPTRU
        global  PCL, PCLATH, PCLATU, STKPTR, TOS

        end
