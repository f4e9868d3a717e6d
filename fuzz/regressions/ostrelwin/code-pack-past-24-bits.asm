	processor drn104
	code_pack 0xFFFFFE
	db 1, 2, 3, 4
	dw 5, 6
	data 7
	end
