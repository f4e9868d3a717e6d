; The program's entry: counts without end and shows the count on port B.
; The reset vector jumps to main; bump comes from the library, show from
; the second module.
        processor drn104
        extern  bump, show
        udata_acs
count   res     1
rstvec  code    0x0
        goto    main
        code
main    clrf    count
loop    call    bump
        call    show
        bra     loop
        global  main, count
        end
