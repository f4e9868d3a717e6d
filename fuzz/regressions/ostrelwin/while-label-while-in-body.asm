	processor brinx
	while 1
l while 1
	nop
	endw
	end
