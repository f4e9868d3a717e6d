; Toggles a port bit, waiting between toggles; relocatable, for the linker.
        processor brinx
        extern  delay
PORTB   equ     6
        code
main    movlw   1
loop    xorwf   PORTB, f
        call    delay
        goto    loop
        global  main
        end
