; Start-up of a C program: from reset, the software stack pointer FSR1 (the
; next free byte) and the frame pointer FSR2 both start at _stack, which the
; command file's STACK line places; the initialised-data table at _cinit is
; walked and every section is copied from its image in program memory; then
; main is called. Should main return, the program stays at _stop.
;
; The table: a 2-byte count of entries, then per entry the 4-byte image
; address in program memory, the 4-byte data address and the 4-byte count
; of bytes, each least significant byte first.

        processor drn104
        extern  _stack, _cinit, main
        extern  FSR0L, FSR0H, FSR1L, FSR1H, FSR2L, FSR2H, POSTINC0, WREG
        extern  TABLAT, TBLPTRL, TBLPTRH, TBLPTRU
        global  _stop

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
