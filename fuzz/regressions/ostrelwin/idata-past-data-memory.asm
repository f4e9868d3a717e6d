	processor drn104
	idata 0xFFE
	db 1, 2, 3, 4
	dw 5
	end
