	processor brinx
	include "w.asm"
	end
