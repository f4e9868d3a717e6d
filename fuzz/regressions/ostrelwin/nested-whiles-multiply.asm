	processor brinx
	while 1
	while 1
	while 1
	while 1
	while 1
	while 1
	while 1
	while 1
x set 1
	endw
	endw
	endw
	endw
	endw
	endw
	endw
	endw
	end
