	processor brinx
	while 1
	ifdef nothing
	endw
	end
