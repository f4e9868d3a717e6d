; Shows the count on port B.
        processor drn104
        extern  count
LATB    equ     0xF8A
        code
show    movf    count, w
        movwf   LATB
        return
        global  show
        end
