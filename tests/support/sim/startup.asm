; Start-up code of the test programs, and the core's registers as global
; symbols for the compiled code that names them.
;
; From reset: the software stack pointer FSR1 (the next free byte) and the
; frame pointer FSR2 both start at _stack; the initialised-data table at
; _cinit is walked and every section is copied from its image; then main is
; called, and the program ends at _stop, where the tests stop it.
; The pointer registers are loaded byte by byte: the default device is one
; of those whose LFSR the assembler warns about.

        processor durnx
        extern  _stack, _cinit, main
        global  _stop

; The registers the compiled code names, at their addresses.
sfr     udata_acs 0xFD8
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
        res     3               ; 0xFF0-0xFF2, not named by the compiler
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

        global  STATUS, FSR2, FSR2L, FSR2H, PLUSW2, PREINC2, POSTDEC2, POSTINC2, INDF2
        global  BSR, FSR1, FSR1L, FSR1H, PLUSW1, PREINC1, POSTDEC1, POSTINC1, INDF1
        global  WREG, FSR0, FSR0L, FSR0H, PLUSW0, PREINC0, POSTDEC0, POSTINC0, INDF0
        global  PROD, PRODL, PRODH, TABLAT, TBLPTR, TBLPTRL, TBLPTRH, TBLPTRU
        global  PCL, PCLATH, PCLATU, STKPTR, TOS

; Scratch of the table walk.
startvars udata_acs
entries res     2               ; entries still to copy
entry                           ; the entry being copied:
image   res     4               ;   image address in program memory
target  res     4               ;   data address
count   res     4               ;   bytes
next    res     3               ; table address of the following entry

resetvector code 0x0
        goto    startup

startcode code
startup
        movlw   low _stack
        movwf   FSR1L, 0
        movwf   FSR2L, 0
        movlw   high _stack
        movwf   FSR1H, 0
        movwf   FSR2H, 0

        movlw   low _cinit
        movwf   TBLPTRL, 0
        movlw   high _cinit
        movwf   TBLPTRH, 0
        movlw   upper _cinit
        movwf   TBLPTRU, 0
        tblrd   *+
        movff   TABLAT, entries
        tblrd   *+
        movff   TABLAT, entries+1

nextentry
        movf    entries, W, 0
        iorwf   entries+1, W, 0
        bz      callmain
        ; the entry's twelve bytes into image, target and count
        movlw   low entry
        movwf   FSR0L, 0
        movlw   high entry
        movwf   FSR0H, 0
        movlw   .12
readentry
        tblrd   *+
        movff   TABLAT, POSTINC0
        decfsz  WREG, F, 0
        bra     readentry
        movff   TBLPTRL, next
        movff   TBLPTRH, next+1
        movff   TBLPTRU, next+2
        ; copy count bytes from image to target
        movff   image, TBLPTRL
        movff   image+1, TBLPTRH
        movff   image+2, TBLPTRU
        movff   target, FSR0L
        movff   target+1, FSR0H
copybyte
        movf    count, W, 0
        iorwf   count+1, W, 0
        iorwf   count+2, W, 0
        iorwf   count+3, W, 0
        bz      copied
        tblrd   *+
        movff   TABLAT, POSTINC0
        decf    count, F, 0
        movlw   0
        subwfb  count+1, F, 0
        subwfb  count+2, F, 0
        subwfb  count+3, F, 0
        bra     copybyte
copied
        movff   next, TBLPTRL
        movff   next+1, TBLPTRH
        movff   next+2, TBLPTRU
        decf    entries, F, 0
        movlw   0
        subwfb  entries+1, F, 0
        bra     nextentry

callmain
        call    main, 0
_stop
        bra     _stop

        end
