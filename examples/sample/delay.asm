; A busy-wait delay routine, kept in a library.
        processor brinx
        udata
count   res     1
        code
delay
        banksel count
        clrf    count
wait    decfsz  count, f
        goto    wait
        return
        global  delay
        end
