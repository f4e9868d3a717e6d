	processor brinx
	if 1
	while 1
	else
	endw
	endif
	end
