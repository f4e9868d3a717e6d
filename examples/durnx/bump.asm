; Adds one to the count; kept in a library, linked only because it is called.
        processor drn104
        extern  count
        code
bump    incf    count, f
        return
        global  bump
        end
