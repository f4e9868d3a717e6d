; Toggles a port bit in a loop on a 14-bit core.
        processor brinx
STATUS  equ     3
PORTB   equ     6
TRISB   equ     0x86
RP0     equ     5
count   equ     0x20

        org     0
start   bsf     STATUS, RP0
        banksel TRISB
        clrf    TRISB & 0x7F
        bcf     STATUS, RP0
loop    movlw   1
        xorwf   PORTB, f
        decfsz  count, f
        goto    loop
        goto    start
        end
